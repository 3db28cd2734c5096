#include <Graphics/BondDrawer.h>

#include "LabelGrid.h"

#include <Graphics/CompoundPrimitive.h>

#include "StereoBondShapes.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Graphics {

namespace {

// The part of a->b outside both label rectangles. Where the labels would
// leave less than the visible stretch, both cuts are scaled back so that
// the segment keeps it: a bond between two labels never vanishes. The
// drawer's layout (longer bonds, smaller labels) keeps that last resort
// rare.
bool clip(const QRectF& ra, const QRectF& rb, QPointF& a, QPointF& b, int fontPixels)
{
    double ta = BondDrawer::exitAt(ra, a, b);
    double tb = BondDrawer::exitAt(rb, b, a);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return false;
    const double keep = BondDrawer::visibleStretch(len, fontPixels) / len;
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

bool BondDrawer::inside(const QRectF& r, const QPointF& a, const QPointF& b, double& t0, double& t1)
{
    if (r.isEmpty())
        return false;
    // Liang-Barsky: the parameters of a + t (b - a), t in [0, 1], inside r.
    t0 = 0.0;
    t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(p[k]) < 1e-12) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t1 > t0;
}

// How far along a->b the segment leaves the rectangle around a: the lines
// of a double or triple bond start beside the atom and may run through a
// corner of its label without starting inside it.
double BondDrawer::exitAt(const QRectF& r, const QPointF& a, const QPointF& b)
{
    double t0, t1;
    if (!inside(r, a, b, t0, t1) || t0 >= 0.5)
        return 0.0;
    return t1;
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
    const LabelGrid labels(layer.labels);
    for (const BondPrimitive& bond : layer.compound->bonds) {
        if (bond.first >= n || bond.second >= n || bond.first == bond.second)
            continue;
        if (!layer.atomShown(bond.first) || !layer.atomShown(bond.second))
            continue;
        drawBond(layer, bond, labels);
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

double BondDrawer::visibleStretch(double length, int fontPixels)
{
    const double least = fontPixels <= CompoundLayerData::SmallestFont ? 3.0 : MinVisible;
    return std::min(length, std::max(length / 3.0, least));
}

double BondDrawer::lineGap(double bondLength)
{
    return std::max(2.5, std::min(MaxLineGap, bondLength * 0.18));
}

std::vector<QLineF> BondDrawer::lines(const CompoundLayerData& layer, const BondPrimitive& bond)
{
    std::vector<QLineF> out;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    const QPointF A = layer.trans(atoms[bond.first].position);
    const QPointF B = layer.trans(atoms[bond.second].position);
    const bool labelA = !layer.labels[bond.first].isEmpty();
    const bool labelB = !layer.labels[bond.second].isEmpty();
    const double len = std::hypot(B.x() - A.x(), B.y() - A.y());
    if (len < 1e-6)
        return out;
    const QPointF d = (B - A) / len;
    const QPointF normal(-d.y(), d.x());
    const double bondLength = layer.scale();
    const double gap = lineGap(bondLength);
    const double shrink = std::min(len * 0.25, bondLength * 0.14);

    // A line beside the bond, shortened at ends without a label.
    auto inner = [&](double offset) {
        QPointF a = A + normal * offset;
        QPointF b = B + normal * offset;
        if (!labelA)
            a += d * shrink;
        if (!labelB)
            b -= d * shrink;
        out.emplace_back(a, b);
    };

    if (bond.type == BondPrimitive::Triple) {
        out.emplace_back(A, B);
        inner(gap);
        inner(-gap);
        return out;
    }
    if (bond.type != BondPrimitive::Double) {
        out.emplace_back(A, B);
        return out;
    }
    if (bond.stereo == BondPrimitive::Either) {
        // Unknown geometry: the two lines cross.
        out.emplace_back(A + normal * (gap / 2), B - normal * (gap / 2));
        out.emplace_back(A - normal * (gap / 2), B + normal * (gap / 2));
        return out;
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
        out.emplace_back(A + normal * (gap / 2), B + normal * (gap / 2));
        out.emplace_back(A - normal * (gap / 2), B - normal * (gap / 2));
    } else {
        out.emplace_back(A, B);
        inner(side * gap);
    }
    return out;
}

double BondDrawer::shortfall(const CompoundLayerData& layer, const BondPrimitive& bond)
{
    const QRectF& ra = layer.labels[bond.first];
    const QRectF& rb = layer.labels[bond.second];
    if (ra.isEmpty() && rb.isEmpty())
        return 0.0;
    double worst = 0.0;
    for (const QLineF& l : lines(layer, bond)) {
        const double len = l.length();
        if (len < 1e-9)
            continue;
        const double keep = visibleStretch(len, layer.atomFont.pixelSize()) / len;
        const double cut = exitAt(ra, l.p1(), l.p2()) + exitAt(rb, l.p2(), l.p1());
        worst = std::max(worst, (cut - (1.0 - keep)) * len);
    }
    return worst;
}

void BondDrawer::drawBond(
    CompoundLayerData& layer, const BondPrimitive& bond, const LabelGrid& labels) const
{
    QPainter& painter = *layer.painter;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    const QPointF A = layer.trans(atoms[bond.first].position);
    const QPointF B = layer.trans(atoms[bond.second].position);
    const QRectF ra = layer.labels[bond.first];
    const QRectF rb = layer.labels[bond.second];
    const double bondLength = layer.scale();
    const double gap = lineGap(bondLength);

    // Lines grow with the bonds up to a width that still reads beside
    // labels of the readable sizes (a small molecule in a large cell).
    QPen pen(QColor(20, 20, 20), std::min(MaxLineWidth, std::max(1.0, bondLength * 0.045)),
        Qt::SolidLine, Qt::RoundCap);
    if (bond.type == BondPrimitive::Any)
        pen.setStyle(Qt::DashLine);
    if (bond.type == BondPrimitive::Query)
        pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Labels of other atoms that lie near the bond: a line passing one of
    // them leaves a gap around its glyphs.
    std::vector<const QRectF*> others;
    const double wide = std::max(gap, std::max(2.0, bondLength * 0.11)) + 1.0;
    const QRectF reach = QRectF(A, B).normalized().adjusted(-wide, -wide, wide, wide);
    std::vector<unsigned> candidates;
    labels.near(reach, candidates);
    for (unsigned i : candidates)
        if (i != bond.first && i != bond.second && !layer.labels[i].isEmpty() &&
            layer.labels[i].intersects(reach))
            others.push_back(&layer.labels[i]);

    if (bond.type == BondPrimitive::Single && bond.stereo != BondPrimitive::Plain) {
        QPointF a = A, b = B;
        if (!clip(ra, rb, a, b, layer.atomFont.pixelSize()))
            return;
        const double halfWidth = std::max(2.0, bondLength * 0.11);
        // The wide end stays clear of the label it points at.
        const double length = QLineF(a, b).length();
        const QPointF along = (b - a) / std::max(length, 1e-9);
        const QPointF across(-along.y() * halfWidth, along.x() * halfWidth);
        const double keep = visibleStretch(length, layer.atomFont.pixelSize());
        for (double cut = 0.0; !rb.isEmpty() && cut + 1.0 < length - keep &&
             (rb.contains(b + across) || rb.contains(b - across));
             cut += 1.0)
            b -= along;
        // A wedge, hash or wavy line passing another atom's label leaves a
        // gap around it, as a line does.
        if (!others.empty()) {
            QPainterPath room;
            room.addRect(reach);
            for (const QRectF* r : others) {
                QPainterPath label;
                label.addRect(*r);
                room = room.subtracted(label);
            }
            painter.save();
            painter.setClipPath(room, Qt::IntersectClip);
        }
        if (bond.stereo == BondPrimitive::Wedge)
            StereoBondShapes::wedge(painter, a, b, halfWidth);
        else if (bond.stereo == BondPrimitive::Hash)
            StereoBondShapes::hash(painter, a, b, halfWidth);
        else
            StereoBondShapes::wavy(painter, a, b, halfWidth * 0.8);
        if (!others.empty())
            painter.restore();
        return;
    }

    for (const QLineF& l : lines(layer, bond)) {
        QPointF a = l.p1(), b = l.p2();
        if (!clip(ra, rb, a, b, layer.atomFont.pixelSize()))
            continue;
        std::vector<std::pair<double, double>> pieces{{0.0, 1.0}};
        for (const QRectF* r : others) {
            double t0, t1;
            if (!inside(*r, a, b, t0, t1))
                continue;
            std::vector<std::pair<double, double>> rest;
            for (const auto& piece : pieces) {
                if (t0 > piece.first)
                    rest.emplace_back(piece.first, std::min(piece.second, t0));
                if (t1 < piece.second)
                    rest.emplace_back(std::max(piece.first, t1), piece.second);
            }
            pieces.swap(rest);
        }
        // A sliver that a passing label leaves is dropped; a line that no
        // label cuts is drawn however short it is, so that a layout whose
        // bonds fall below a pixel (a chain of some hundred atoms) still
        // shows its skeleton.
        const double length = QLineF(a, b).length();
        const bool whole = pieces.size() == 1 && pieces[0].first == 0.0 && pieces[0].second == 1.0;
        for (const auto& piece : pieces)
            if (whole || (piece.second - piece.first) * length > 1.0)
                painter.drawLine(QLineF(a + (b - a) * piece.first, a + (b - a) * piece.second));
    }
}

} // namespace Graphics
