#include <Graphics/CompoundDrawer.h>

#include "LabelGrid.h"

#include "AtomLabel.h"

#include <Graphics/CellLabel.h>

#include <Graphics/AtomCompoundFont.h>
#include <Graphics/AtomDrawer.h>
#include <Graphics/AtomLayerData.h>
#include <Graphics/BondDrawer.h>
#include <Graphics/CompoundNameDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/CompoundSelectionDrawer.h>
#include <Graphics/DefaultHydrogenVisible.h>
#include <Graphics/FontComponent.h>
#include <Graphics/HydrogenVisible.h>

#include <boost/make_shared.hpp>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Graphics {

namespace {
// The cell's largest bond length: a share of the smaller side of the
// area (never below LeastBond pixels), so that a small molecule fills its
// cell as far as bonds that long allow, in a large cell as in a small one.
const double BondShare = 0.3;
const double LeastBond = 8.0;
// Model units kept free around the atoms for labels.
const double Pad = 0.9;
// A side of a label within this cosine of a wedge, hash or wavy bond is
// taken for its hydrogens.
const double StereoSideCosine = 0.35;
// Label font sizes in pixels.
const int MinFont = 10;
const int MaxFont = 14;

// Where the shown atoms lie, in model units; all zero when none is shown.
struct AtomBounds
{
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
};

AtomBounds shownAtomBounds(const CompoundLayerData& layer)
{
    AtomBounds b;
    bool any = false;
    for (unsigned i = 0; i < layer.atomCount(); ++i) {
        if (!layer.atomShown(i))
            continue;
        const auto& p = layer.compound->atoms[i].position;
        if (!any) {
            b.minX = b.maxX = p[0];
            b.minY = b.maxY = p[1];
            any = true;
            continue;
        }
        b.minX = std::min(b.minX, p[0]);
        b.maxX = std::max(b.maxX, p[0]);
        b.minY = std::min(b.minY, p[1]);
        b.maxY = std::max(b.maxY, p[1]);
    }
    return b;
}
} // namespace

CompoundDrawer::CompoundDrawer()
{
    mSlots.addAttribute("FONT", ComponentSlots::family<FontComponent<AtomLayerData>>(),
        boost::make_shared<AtomCompoundFont>());
    mSlots.addAttribute("HYDROGEN_VISIBLE", ComponentSlots::family<HydrogenVisible>(),
        boost::make_shared<DefaultHydrogenVisible>());
    mSlots.addList("DRAWERS", ComponentSlots::family<LayerComponent<CompoundLayerData>>());
    mSlots.add(0, boost::make_shared<CompoundSelectionDrawer>());
    mSlots.add(0, boost::make_shared<BondDrawer>());
    mSlots.add(0, boost::make_shared<AtomDrawer>());
    mSlots.add(0, boost::make_shared<CompoundNameDrawer>());
}

CompoundDrawer::Room CompoundDrawer::labelRoom(CompoundLayerData& layer) const
{
    const QRectF cell(layer.cell);
    const double margin = std::max(4.0, std::min(cell.width(), cell.height()) * 0.05);
    const double line = CompoundNameDrawer::nameHeight(layer.cell);
    Room room{cell.top() + margin + (mLineAbove ? line : 0.0), cell.bottom() + 1 - margin - line};
    // A label above the middle of the cell pushes the drawing down, one
    // below it pushes it up, with a gap of LabelGap pixels.
    for (const SharedComponent& c : mSlots.entries(0)) {
        CellLabel* label = dynamic_cast<CellLabel*>(c.get());
        if (!label)
            continue;
        const QRectF r = label->labelRect(layer);
        if (r.isEmpty())
            continue;
        if (r.center().y() < cell.center().y())
            room.top = std::max(room.top, r.bottom() + LabelGap);
        else
            room.bottom = std::min(room.bottom, r.top() - LabelGap);
    }
    return room;
}

void CompoundDrawer::fit(CompoundLayerData& layer, const Room& room, int largestFont) const
{
    const QRectF cell(layer.cell);
    const double margin = std::max(4.0, std::min(cell.width(), cell.height()) * 0.05);
    layer.area =
        QRectF(cell.left() + margin, room.top, cell.width() - 2 * margin, room.bottom - room.top);
    if (layer.area.height() < 4)
        layer.area.setHeight(4);
    if (layer.area.width() < 4)
        layer.area.setWidth(4);

    const auto [minX, maxX, minY, maxY] = shownAtomBounds(layer);
    const double w = maxX - minX + Pad, h = maxY - minY + Pad;
    const double side = std::min(layer.area.width(), layer.area.height());
    double scale = std::min(layer.area.width() / w, layer.area.height() / h);
    scale = std::min(scale, std::max(LeastBond, side * BondShare));
    const QPointF centre = layer.area.center();
    layer.setTransform(scale,
        QPointF(
            centre.x() - scale * (minX + maxX) / 2.0, centre.y() + scale * (minY + maxY) / 2.0));

    // Labels keep a readable size in every cell: small cells draw shorter
    // bonds instead.
    QFont font;
    font.setPixelSize(std::min(
        largestFont, std::max(MinFont, std::min(MaxFont, int(std::lround(scale * 0.45))))));
    layer.atomFont = font;
}

void CompoundDrawer::layoutLabels(CompoundLayerData& layer, QRectF& extent) const
{
    AtomLayerData fontLayer(layer);
    FontComponent<AtomLayerData>* fonts =
        dynamic_cast<FontComponent<AtomLayerData>*>(mSlots.attribute(0).get());
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    auto add = [&](const QRectF& r) {
        minX = std::min(minX, r.left());
        minY = std::min(minY, r.top());
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    };
    std::vector<int> hydrogens(layer.atomCount(), 0);
    auto fontOf = [&](unsigned i) {
        fontLayer.atom = &layer.compound->atoms[i];
        return fonts ? fonts->font(fontLayer) : layer.atomFont;
    };
    for (unsigned i = 0; i < layer.atomCount(); ++i) {
        layer.labels[i] = QRectF();
        layer.flag[i] &= ~CompoundLayerData::Labelled;
        if (!layer.atomShown(i))
            continue;
        layer.flag[i] |= CompoundLayerData::Visible;
        const QPointF p = layer.trans(layer.compound->atoms[i].position);
        add(QRectF(p, QSizeF(0, 0)));
        const AtomLabel label = AtomLabel::layout(layer, i, fontOf(i));
        if (label.empty())
            continue;
        layer.flag[i] |= CompoundLayerData::Labelled;
        layer.labels[i] = label.bounds();
        layer.size[i] = std::max(label.symbolRect().width(), label.symbolRect().height());
        hydrogens[i] = label.hydrogens();
    }

    // A label whose hydrogens run into another label writes them on another
    // side (above or below, or the other way along the line), the freest
    // first; a side a bond leaves towards counts as taken.
    LabelGrid grid(layer.labels);
    std::vector<unsigned> near;
    auto overlapCount = [&](unsigned i, const QRectF& r) {
        int count = 0;
        grid.near(r, near);
        for (unsigned j : near) {
            if (j == i || layer.labels[j].isEmpty())
                continue;
            const QRectF both = r.intersected(layer.labels[j]);
            count += both.width() > 0.0 && both.height() > 0.0;
        }
        return count;
    };
    // A wedge, hash or wavy bond is wider than a line: hydrogens written
    // towards it run into it at a wider angle than into a plain bond.
    std::vector<std::vector<unsigned>> stereoNeighbours(layer.atomCount());
    for (const BondPrimitive& bond : layer.compound->bonds)
        if (bond.stereo != BondPrimitive::Plain && bond.first < layer.atomCount() &&
            bond.second < layer.atomCount()) {
            stereoNeighbours[bond.first].push_back(bond.second);
            stereoNeighbours[bond.second].push_back(bond.first);
        }
    const int sides[] = {CompoundLayerData::HydrogensRight, CompoundLayerData::HydrogensLeft,
        CompoundLayerData::HydrogensAbove, CompoundLayerData::HydrogensBelow};
    const QPointF directions[] = {QPointF(1, 0), QPointF(-1, 0), QPointF(0, -1), QPointF(0, 1)};
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (unsigned i = 0; i < layer.atomCount(); ++i) {
            if (!hydrogens[i] || !overlapCount(i, layer.labels[i]))
                continue;
            const QPointF p = layer.trans(layer.compound->atoms[i].position);
            double taken[4] = {-1, -1, -1, -1};
            for (unsigned n : layer.neighbours[i]) {
                if (!layer.atomShown(n))
                    continue;
                const QPointF q = layer.trans(layer.compound->atoms[n].position) - p;
                const double len = std::hypot(q.x(), q.y());
                if (len < 1e-9)
                    continue;
                const bool stereo = std::find(stereoNeighbours[i].begin(),
                                        stereoNeighbours[i].end(), n) != stereoNeighbours[i].end();
                for (int k = 0; k < 4; ++k) {
                    const double along =
                        (q.x() * directions[k].x() + q.y() * directions[k].y()) / len;
                    // A side within about 70 degrees of a stereo bond counts
                    // as taken as one along a plain bond.
                    taken[k] = std::max(taken[k], stereo && along > StereoSideCosine ? 1.0 : along);
                }
            }
            const int before = layer.flag[i];
            const QFont font = fontOf(i);
            int best = overlapCount(i, layer.labels[i]);
            int bestFlag = before;
            QRectF bestBox = layer.labels[i];
            for (int k = 0; k < 4; ++k) {
                layer.flag[i] = (before & ~CompoundLayerData::HydrogenSides) | sides[k];
                const QRectF box = AtomLabel::layout(layer, i, font).bounds();
                const int cost = overlapCount(i, box) + (taken[k] > 0.8 ? 1 : 0);
                if (cost < best ||
                    (cost == best && bestFlag != before &&
                        taken[k] < taken[std::find(sides, sides + 4,
                                             bestFlag & CompoundLayerData::HydrogenSides) -
                                       sides])) {
                    best = cost;
                    bestFlag = layer.flag[i];
                    bestBox = box;
                }
            }
            layer.flag[i] = bestFlag;
            if (bestBox != layer.labels[i])
                grid.add(i, bestBox);
            layer.labels[i] = bestBox;
            moved = moved || bestFlag != before;
        }
        if (!moved)
            break;
    }
    for (unsigned i = 0; i < layer.atomCount(); ++i)
        if (!layer.labels[i].isEmpty())
            add(layer.labels[i]);
    extent = minX <= maxX ? QRectF(QPointF(minX, minY), QPointF(maxX, maxY)) : QRectF();
}

double CompoundDrawer::separatingFactor(const CompoundLayerData& layer)
{
    // Labels keep their size when the bonds scale by f: two labels come apart
    // along x once f * (distance of the atoms along x) exceeds the label
    // extents towards each other (likewise along y); one axis is enough.
    double need = 1.0;
    // Pairs of labels that overlap, each once (a before b).
    const LabelGrid grid(layer.labels);
    std::vector<unsigned> near;
    for (unsigned a = 0; a < layer.atomCount(); ++a) {
        if (layer.labels[a].isEmpty())
            continue;
        grid.near(layer.labels[a], near);
        for (unsigned b : near) {
            if (b <= a)
                continue;
            const QRectF& ra = layer.labels[a];
            const QRectF& rb = layer.labels[b];
            const QRectF both = ra.intersected(rb);
            if (both.width() <= 0.0 || both.height() <= 0.0)
                continue;
            const QPointF pa = layer.trans(layer.compound->atoms[a].position);
            const QPointF pb = layer.trans(layer.compound->atoms[b].position);
            double f = std::numeric_limits<double>::infinity();
            const double dx = pb.x() - pa.x(), dy = pb.y() - pa.y();
            // Room each label takes towards the other, from its atom.
            if (std::fabs(dx) > 0.5) {
                const double reach = dx > 0 ? (ra.right() - pa.x()) + (pb.x() - rb.left())
                                            : (pa.x() - ra.left()) + (rb.right() - pb.x());
                f = std::min(f, (reach + 1.0) / std::fabs(dx));
            }
            if (std::fabs(dy) > 0.5) {
                const double reach = dy > 0 ? (ra.bottom() - pa.y()) + (pb.y() - rb.top())
                                            : (pa.y() - ra.top()) + (rb.bottom() - pb.y());
                f = std::min(f, (reach + 1.0) / std::fabs(dy));
            }
            need = std::max(need, f);
        }
    }
    // A bond keeps a visible stretch clear of its labels: the labels' cut
    // does not scale, the bond does.
    const unsigned n = layer.atomCount();
    for (const BondPrimitive& bond : layer.compound->bonds) {
        if (bond.first >= n || bond.second >= n || !layer.atomShown(bond.first) ||
            !layer.atomShown(bond.second))
            continue;
        const QRectF& ra = layer.labels[bond.first];
        const QRectF& rb = layer.labels[bond.second];
        if (ra.isEmpty() && rb.isEmpty())
            continue;
        for (const QLineF& l : BondDrawer::lines(layer, bond)) {
            const double len = l.length();
            if (len < 0.5)
                continue;
            const double cut =
                (BondDrawer::exitAt(ra, l.p1(), l.p2()) + BondDrawer::exitAt(rb, l.p2(), l.p1())) *
                len;
            need = std::max(need, std::max(1.5 * cut, cut + BondDrawer::MinVisible) / len);
        }
    }
    return need;
}

double CompoundDrawer::medianBond(const CompoundLayerData& layer)
{
    std::vector<double> lengths;
    const unsigned n = layer.atomCount();
    for (const BondPrimitive& bond : layer.compound->bonds)
        if (bond.first < n && bond.second < n && layer.atomShown(bond.first) &&
            layer.atomShown(bond.second))
            lengths.push_back((layer.compound->atoms[bond.first].position -
                layer.compound->atoms[bond.second].position)
                                  .norm());
    if (lengths.empty())
        return 0.0;
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    return lengths[lengths.size() / 2];
}

bool CompoundDrawer::crowded(const CompoundLayerData& layer)
{
    // Labelled atoms that the layout puts closer than CrowdedPair bonds
    // crowd their labels at any size that can still be read: smaller labels
    // for the whole cell do not mend them, so they are left out here.
    const double close = CrowdedPair * medianBond(layer);
    auto apart = [&](unsigned a, unsigned b) {
        return (layer.compound->atoms[a].position - layer.compound->atoms[b].position).norm() >=
            close;
    };
    // The glyphs' own boxes: the labels without the pixel of room kept
    // around them for the bonds.
    const LabelGrid grid(layer.labels);
    std::vector<unsigned> near;
    for (unsigned a = 0; a < layer.atomCount(); ++a) {
        if (layer.labels[a].isEmpty())
            continue;
        const QRectF ra = layer.labels[a].adjusted(1, 1, -1, -1);
        grid.near(layer.labels[a], near);
        for (unsigned b : near) {
            if (b <= a || layer.labels[b].isEmpty() || !apart(a, b))
                continue;
            const QRectF both = ra.intersected(layer.labels[b].adjusted(1, 1, -1, -1));
            if (both.width() > 0.0 && both.height() > 0.0)
                return true;
        }
    }
    // A bond that short to one label is another matter: a smaller label cuts
    // less of it, and without that its lines would run over the label to
    // keep their visible stretch. Only a bond between two labels on one
    // another is left out.
    auto bothLabelled = [&](const BondPrimitive& bond) {
        return !layer.labels[bond.first].isEmpty() && !layer.labels[bond.second].isEmpty();
    };
    const unsigned n = layer.atomCount();
    for (const BondPrimitive& bond : layer.compound->bonds)
        if (bond.first < n && bond.second < n && layer.atomShown(bond.first) &&
            layer.atomShown(bond.second) &&
            (apart(bond.first, bond.second) || !bothLabelled(bond)) &&
            BondDrawer::shortfall(layer, bond) > 0.25)
            return true;
    return false;
}

void CompoundDrawer::fitLabels(CompoundLayerData& layer) const
{
    // Labels have a fixed size while the atom positions scale: lengthen the
    // bonds where labels would overlap and the area has room, shrink them
    // until the union of atoms and labels fits the area, then centre that
    // union.
    QRectF extent;
    layoutLabels(layer, extent);
    if (extent.isNull())
        return;
    const QRectF& area = layer.area;
    const double grow = separatingFactor(layer);
    if (grow > 1.0 && std::isfinite(grow)) {
        const double s = layer.scale();
        const AtomBounds b = shownAtomBounds(layer);
        const double spanX = (b.maxX - b.minX) * s, spanY = (b.maxY - b.minY) * s;
        double room = grow;
        if (spanX > 1e-9)
            room = std::min(room, (area.width() - (extent.width() - spanX)) / spanX);
        if (spanY > 1e-9)
            room = std::min(room, (area.height() - (extent.height() - spanY)) / spanY);
        if (room > 1.0) {
            const QPointF origin =
                layer.trans(Math::Vector<double, 2u, Math::DummyVectorAllocator>(0.0, 0.0));
            const QPointF centre = extent.center();
            layer.setTransform(s * room, area.center() + (origin - centre) * room);
            layoutLabels(layer, extent);
        }
    }
    for (int round = 0; round < 4; ++round) {
        const double s = layer.scale();
        // The extent in model units: the atoms' span scales, the label
        // overhang does not.
        const AtomBounds b = shownAtomBounds(layer);
        const double spanX = (b.maxX - b.minX) * s, spanY = (b.maxY - b.minY) * s;
        const double overX = std::max(0.0, extent.width() - spanX);
        const double overY = std::max(0.0, extent.height() - spanY);
        double scale = s;
        if (extent.width() > area.width() + 0.5 && spanX > 1e-9)
            scale = std::min(scale, s * std::max(0.0, area.width() - overX) / spanX);
        if (extent.height() > area.height() + 0.5 && spanY > 1e-9)
            scale = std::min(scale, s * std::max(0.0, area.height() - overY) / spanY);
        scale = std::max(scale, 2.0);
        const QPointF shift = area.center() - extent.center();
        if (scale >= s - 1e-9 && std::fabs(shift.x()) < 0.5 && std::fabs(shift.y()) < 0.5)
            return;
        // Keep the union's centre on the area's centre under the new scale.
        const double f = scale / s;
        const QPointF origin =
            layer.trans(Math::Vector<double, 2u, Math::DummyVectorAllocator>(0.0, 0.0));
        const QPointF centre = extent.center();
        const QPointF newOrigin = area.center() + (origin - centre) * f;
        layer.setTransform(scale, newOrigin);
        layoutLabels(layer, extent);
    }
}

void CompoundDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.compound || !layer.painter)
        return;
    layer.resetAtoms();

    if (SharedComponent c = mSlots.attribute(1)) {
        if (HydrogenVisible* rule = dynamic_cast<HydrogenVisible*>(c.get()))
            rule->visible(layer);
    }
    // A hydrogen that carries a stereo bond is drawn: without it the wedge
    // would be lost.
    for (const BondPrimitive& b : layer.compound->bonds)
        if (b.stereo != BondPrimitive::Plain)
            for (unsigned end : {b.first, b.second})
                if (end < layer.hydrogenVisible.size())
                    layer.hydrogenVisible[end] = true;
    // Labels first: the drawers of list 0 (bonds, highlighters) need to
    // know how much room each label takes. Where the cell is too small for
    // the labels to keep apart at the readable size, they get smaller, one
    // pixel at a time, down to the smallest size.
    const Room room = labelRoom(layer);
    fit(layer, room, MaxFont);
    fitLabels(layer);
    for (int size = layer.atomFont.pixelSize() - 1; size >= SmallestFont && crowded(layer);
         --size) {
        fit(layer, room, size);
        fitLabels(layer);
    }

    for (const SharedComponent& c : mSlots.entries(0)) {
        LayerComponent<CompoundLayerData>* drawer =
            dynamic_cast<LayerComponent<CompoundLayerData>*>(c.get());
        if (!drawer)
            continue;
        layer.painter->save();
        try {
            drawer->draw(layer);
        } catch (...) {
            layer.painter->restore();
            throw;
        }
        layer.painter->restore();
    }

    if (!layer.compound->text.empty()) {
        layer.painter->save();
        layer.painter->setPen(QColor(170, 0, 0));
        QFont font;
        font.setPixelSize(12);
        layer.painter->setFont(font);
        layer.painter->drawText(layer.area, Qt::AlignCenter | Qt::TextWordWrap,
            QString::fromStdString(layer.compound->text));
        layer.painter->restore();
    }
}

} // namespace Graphics
