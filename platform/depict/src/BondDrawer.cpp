#include <Graphics/BondDrawer.h>

#include <Graphics/CompoundPrimitive.h>

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Graphics {

namespace {

// How far along a->b the segment leaves the rectangle around a (0 when a
// lies outside it or the rectangle is empty).
double exitAt(QRectF const& r, QPointF const& a, QPointF const& b)
{
    if (r.isEmpty() || !r.contains(a)) return 0.0;
    double const dx = b.x() - a.x(), dy = b.y() - a.y();
    double t = 1.0;
    if (dx > 1e-12) t = std::min(t, (r.right() - a.x()) / dx);
    if (dx < -1e-12) t = std::min(t, (r.left() - a.x()) / dx);
    if (dy > 1e-12) t = std::min(t, (r.bottom() - a.y()) / dy);
    if (dy < -1e-12) t = std::min(t, (r.top() - a.y()) / dy);
    return std::max(0.0, t);
}

// The part of a->b outside both label rectangles; false when nothing is left.
bool clip(QRectF const& ra, QRectF const& rb, QPointF& a, QPointF& b)
{
    double const ta = exitAt(ra, a, b);
    double const tb = exitAt(rb, b, a);
    if (ta + tb >= 1.0) return false;
    QPointF const d = b - a;
    QPointF const na = a + d * ta;
    QPointF const nb = b - d * tb;
    a = na;
    b = nb;
    return true;
}

double cross(QPointF const& u, QPointF const& v) { return u.x() * v.y() - u.y() * v.x(); }

} // namespace

BondDrawer::BondDrawer()
{
    mSlots.addList("BOND_DRAWERS", ComponentSlots::family<LayerComponent<BondLayerData> >());
}

void BondDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.compound || !layer.painter) return;
    BondLayerData bondLayer(layer);
    std::vector<SharedComponent> const& children = mSlots.entries(0);
    unsigned const n = layer.atomCount();
    for (BondPrimitive const& bond : layer.compound->bonds) {
        if (bond.first >= n || bond.second >= n || bond.first == bond.second) continue;
        if (!layer.atomShown(bond.first) || !layer.atomShown(bond.second)) continue;
        drawBond(layer, bond);
        bondLayer.bond = &bond;
        for (SharedComponent const& c : children) {
            if (LayerComponent<BondLayerData>* child = dynamic_cast<LayerComponent<BondLayerData>*>(c.get())) {
                layer.painter->save();
                try {
                    child->draw(bondLayer);
                } catch (...) {
                    layer.painter->restore();
                    throw;
                }
                layer.painter->restore();
            }
        }
    }
}

void BondDrawer::drawBond(CompoundLayerData& layer, BondPrimitive const& bond) const
{
    QPainter& painter = *layer.painter;
    std::vector<AtomPrimitive> const& atoms = layer.compound->atoms;
    QPointF const A = layer.trans(atoms[bond.first].position);
    QPointF const B = layer.trans(atoms[bond.second].position);
    QRectF const ra = layer.labels[bond.first];
    QRectF const rb = layer.labels[bond.second];
    double const len = std::hypot(B.x() - A.x(), B.y() - A.y());
    if (len < 1e-6) return;
    QPointF const d = (B - A) / len;
    QPointF const normal(-d.y(), d.x());
    double const bondLength = layer.scale();
    double const gap = std::max(2.5, bondLength * 0.18);
    double const shrink = std::min(len * 0.25, bondLength * 0.14);

    QPen pen(QColor(20, 20, 20), std::max(1.0, bondLength * 0.045), Qt::SolidLine, Qt::RoundCap);
    if (bond.type == BondPrimitive::Any) pen.setStyle(Qt::DashLine);
    if (bond.type == BondPrimitive::Query) pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);

    auto line = [&](QPointF a, QPointF b) {
        if (clip(ra, rb, a, b)) painter.drawLine(QLineF(a, b));
    };
    // A line beside the bond, shortened at ends without a label.
    auto inner = [&](double offset) {
        QPointF a = A + normal * offset;
        QPointF b = B + normal * offset;
        if (ra.isEmpty()) a += d * shrink;
        if (rb.isEmpty()) b -= d * shrink;
        line(a, b);
    };

    if (bond.type == BondPrimitive::Triple) {
        line(A, B);
        inner(gap);
        inner(-gap);
        return;
    }
    if (bond.type != BondPrimitive::Double) {
        line(A, B);
        return;
    }

    int side = bond.side;
    if (side == BondPrimitive::Left || side == BondPrimitive::Right) {
        // The side is given in model coordinates: find where it lies on the
        // painter (the y axis turns over).
        auto const& pa = atoms[bond.first].position;
        auto const& pb = atoms[bond.second].position;
        Math::Vector<double, 2u, Math::DummyVectorAllocator> mid = (pa + pb) * 0.5;
        Math::Vector<double, 2u, Math::DummyVectorAllocator> left(-(pb[1] - pa[1]), pb[0] - pa[0]);
        QPointF const probe = layer.trans(mid + left * (0.25 * side)) - layer.trans(mid);
        side = cross(d, probe) > 0 ? 1 : -1;
    } else if (side == BondPrimitive::Unknown) {
        // Towards the side with more neighbours; centred at a terminal atom.
        int sum = 0;
        bool terminal = false;
        for (unsigned end : {bond.first, bond.second}) {
            unsigned const other = end == bond.first ? bond.second : bond.first;
            int count = 0;
            for (unsigned nb : layer.neighbours[end]) {
                if (nb == other || !layer.atomShown(nb)) continue;
                ++count;
                double const c = cross(d, layer.trans(atoms[nb].position) - A);
                sum += c > 1e-9 ? 1 : (c < -1e-9 ? -1 : 0);
            }
            if (!count) terminal = true;
        }
        side = terminal || sum == 0 ? 0 : (sum > 0 ? 1 : -1);
    } else {
        side = 0;
    }

    if (side == 0) {
        line(A + normal * (gap / 2), B + normal * (gap / 2));
        line(A - normal * (gap / 2), B - normal * (gap / 2));
    } else {
        line(A, B);
        inner(side * gap);
    }
}

} // namespace Graphics
