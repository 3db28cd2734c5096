#include <Graphics/CompoundDrawer.h>

#include "AtomLabel.h"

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
// Drawn bond length: at most this share of the smaller side of the area,
// and never longer than kMaxBond pixels, so that small molecules do not
// blow up to fill a large cell.
const double kBondShare = 0.22;
const double kMaxBond = 40.0;
// Model units kept free around the atoms for labels.
const double kPad = 0.9;
// Label font sizes in pixels.
const int kMinFont = 10;
const int kMaxFont = 14;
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

double CompoundDrawer::nameHeight(const QRect& cell)
{
    return std::min(18.0, std::max(11.0, cell.height() * 0.09));
}

void CompoundDrawer::fit(CompoundLayerData& layer) const
{
    const QRectF cell(layer.cell);
    const double margin = std::max(4.0, std::min(cell.width(), cell.height()) * 0.05);
    // A line is kept free above and below the drawing: grids write the
    // record's name under it, the match page writes it above (and its hit
    // number below), and neither may cover atoms.
    const double line = nameHeight(layer.cell);
    layer.area = QRectF(cell.left() + margin, cell.top() + margin + line,
        cell.width() - 2 * margin, cell.height() - 2 * margin - 2 * line);
    if (layer.area.height() < 4)
        layer.area.setHeight(4);
    if (layer.area.width() < 4)
        layer.area.setWidth(4);

    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -minX, maxY = -minX;
    unsigned shown = 0;
    for (unsigned i = 0; i < layer.atomCount(); ++i) {
        if (!layer.atomShown(i))
            continue;
        const auto& p = layer.compound->atoms[i].position;
        minX = std::min(minX, p[0]);
        maxX = std::max(maxX, p[0]);
        minY = std::min(minY, p[1]);
        maxY = std::max(maxY, p[1]);
        ++shown;
    }
    if (!shown) {
        minX = maxX = minY = maxY = 0.0;
    }
    const double w = maxX - minX + kPad, h = maxY - minY + kPad;
    const double side = std::min(layer.area.width(), layer.area.height());
    double scale = std::min(layer.area.width() / w, layer.area.height() / h);
    scale = std::min(scale, std::min(kMaxBond, std::max(8.0, side * kBondShare)));
    const QPointF centre = layer.area.center();
    layer.setTransform(scale,
        QPointF(
            centre.x() - scale * (minX + maxX) / 2.0, centre.y() + scale * (minY + maxY) / 2.0));

    // Labels keep a readable size in every cell: small cells draw shorter
    // bonds instead.
    QFont font;
    font.setPixelSize(std::max(kMinFont, std::min(kMaxFont, int(std::lround(scale * 0.45)))));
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
    for (unsigned i = 0; i < layer.atomCount(); ++i) {
        layer.labels[i] = QRectF();
        layer.flag[i] &= ~CompoundLayerData::Labelled;
        if (!layer.atomShown(i))
            continue;
        layer.flag[i] |= CompoundLayerData::Visible;
        const QPointF p = layer.trans(layer.compound->atoms[i].position);
        add(QRectF(p, QSizeF(0, 0)));
        fontLayer.atom = &layer.compound->atoms[i];
        const QFont font = fonts ? fonts->font(fontLayer) : layer.atomFont;
        const AtomLabel label = AtomLabel::layout(layer, i, font);
        if (label.empty())
            continue;
        layer.flag[i] |= CompoundLayerData::Labelled;
        layer.labels[i] = label.bounds();
        layer.size[i] = std::max(label.symbolRect().width(), label.symbolRect().height());
        add(label.bounds());
    }
    extent = minX <= maxX ? QRectF(QPointF(minX, minY), QPointF(maxX, maxY)) : QRectF();
}

void CompoundDrawer::fitLabels(CompoundLayerData& layer) const
{
    // Labels have a fixed size while the atom positions scale: shrink the
    // bonds until the union of atoms and labels fits the area, then centre
    // that union.
    QRectF extent;
    layoutLabels(layer, extent);
    if (extent.isNull())
        return;
    const QRectF& area = layer.area;
    for (int round = 0; round < 4; ++round) {
        const double s = layer.scale();
        // The extent in model units: the atoms' span scales, the label
        // overhang does not.
        double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
        for (unsigned i = 0; i < layer.atomCount(); ++i) {
            if (!layer.atomShown(i))
                continue;
            const auto& p = layer.compound->atoms[i].position;
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
        const double spanX = (maxX - minX) * s, spanY = (maxY - minY) * s;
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
    fit(layer);

    // Labels first: the drawers of list 0 (bonds, highlighters) need to
    // know how much room each label takes.
    fitLabels(layer);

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
