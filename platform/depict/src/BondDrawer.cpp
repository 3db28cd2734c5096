#include <Graphics/BondDrawer.h>

#include <Graphics/CompoundPrimitive.h>

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Graphics {

namespace {

// The part of a->b outside both label rectangles. Where the labels would
// leave less than a visible segment (a third of the line, or kMinVisible
// pixels when the line is long enough), both cuts are scaled back so that
// the segment keeps that length: a bond between two labels never vanishes.
const double kMinVisible = BondDrawer::kMinVisible;

bool clip(const QRectF& ra, const QRectF& rb, QPointF& a, QPointF& b)
{
    double ta = BondDrawer::exitAt(ra, a, b);
    double tb = BondDrawer::exitAt(rb, b, a);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return false;
    const double keep = std::min(1.0, std::max(1.0 / 3.0, kMinVisible / len));
    if (ta + tb > 1.0 - keep) {
        const double f = (1.0 - keep) / (ta + tb);
        ta *= f;
        tb *= f;
    }
    const QPointF na = a + d * ta;
    const QPointF nb = b - d * tb;
    a = na;
    b = nb;
    return true;
}

double cross(const QPointF& u, const QPointF& v)
{
    return u.x() * v.y() - u.y() * v.x();
}

} // namespace

// How far along a->b the segment leaves the rectangle around a (0 when a
// lies outside it or the rectangle is empty).
double BondDrawer::exitAt(const QRectF& r, const QPointF& a, const QPointF& b)
{
    if (r.isEmpty() || !r.contains(a))
        return 0.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t = 1.0;
    if (dx > 1e-12)
        t = std::min(t, (r.right() - a.x()) / dx);
    if (dx < -1e-12)
        t = std::min(t, (r.left() - a.x()) / dx);
    if (dy > 1e-12)
        t = std::min(t, (r.bottom() - a.y()) / dy);
    if (dy < -1e-12)
        t = std::min(t, (r.top() - a.y()) / dy);
    return std::max(0.0, t);
}

BondDrawer::BondDrawer()
{
    mSlots.addList("BOND_DRAWERS", ComponentSlots::family<LayerComponent<BondLayerData>>());
}

void BondDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.compound || !layer.painter)
        return;
    BondLayerData bondLayer(layer);
    const std::vector<SharedComponent>& children = mSlots.entries(0);
    const unsigned n = layer.atomCount();
    for (const BondPrimitive& bond : layer.compound->bonds) {
        if (bond.first >= n || bond.second >= n || bond.first == bond.second)
            continue;
        if (!layer.atomShown(bond.first) || !layer.atomShown(bond.second))
            continue;
        drawBond(layer, bond);
        bondLayer.bond = &bond;
        for (const SharedComponent& c : children) {
            if (LayerComponent<BondLayerData>* child =
                    dynamic_cast<LayerComponent<BondLayerData>*>(c.get())) {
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

void BondDrawer::drawBond(CompoundLayerData& layer, const BondPrimitive& bond) const
{
    QPainter& painter = *layer.painter;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    const QPointF A = layer.trans(atoms[bond.first].position);
    const QPointF B = layer.trans(atoms[bond.second].position);
    const QRectF ra = layer.labels[bond.first];
    const QRectF rb = layer.labels[bond.second];
    const double len = std::hypot(B.x() - A.x(), B.y() - A.y());
    if (len < 1e-6)
        return;
    const QPointF d = (B - A) / len;
    const QPointF normal(-d.y(), d.x());
    const double bondLength = layer.scale();
    const double gap = std::max(2.5, bondLength * 0.18);
    const double shrink = std::min(len * 0.25, bondLength * 0.14);

    QPen pen(QColor(20, 20, 20), std::max(1.0, bondLength * 0.045), Qt::SolidLine, Qt::RoundCap);
    if (bond.type == BondPrimitive::Any)
        pen.setStyle(Qt::DashLine);
    if (bond.type == BondPrimitive::Query)
        pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);

    auto line = [&](QPointF a, QPointF b) {
        if (clip(ra, rb, a, b))
            painter.drawLine(QLineF(a, b));
    };
    // A line beside the bond, shortened at ends without a label.
    auto inner = [&](double offset) {
        QPointF a = A + normal * offset;
        QPointF b = B + normal * offset;
        if (ra.isEmpty())
            a += d * shrink;
        if (rb.isEmpty())
            b -= d * shrink;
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
        const auto& pa = atoms[bond.first].position;
        const auto& pb = atoms[bond.second].position;
        Math::Vector<double, 2u, Math::DummyVectorAllocator> mid = (pa + pb) * 0.5;
        Math::Vector<double, 2u, Math::DummyVectorAllocator> left(-(pb[1] - pa[1]), pb[0] - pa[0]);
        const QPointF probe = layer.trans(mid + left * (0.25 * side)) - layer.trans(mid);
        side = cross(d, probe) > 0 ? 1 : -1;
    } else if (side == BondPrimitive::Unknown) {
        // Towards the side with more neighbours; centred at a terminal atom.
        int sum = 0;
        bool terminal = false;
        for (unsigned end : {bond.first, bond.second}) {
            const unsigned other = end == bond.first ? bond.second : bond.first;
            int count = 0;
            for (unsigned nb : layer.neighbours[end]) {
                if (nb == other || !layer.atomShown(nb))
                    continue;
                ++count;
                const double c = cross(d, layer.trans(atoms[nb].position) - A);
                sum += c > 1e-9 ? 1 : (c < -1e-9 ? -1 : 0);
            }
            if (!count)
                terminal = true;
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
