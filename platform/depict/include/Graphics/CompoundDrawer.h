#pragma once

#include <QRectF>

#include <Graphics/CompositeImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// The root drawer of a grid cell. It fits the compound into the cell,
// asks its hydrogen rule (attribute 1, "HYDROGEN_VISIBLE") which hydrogens
// are drawn, lays out the atom labels with the font of attribute 0
// ("FONT") at a readable size (10 to 14 pixels, smaller only as far as a
// crowded cell needs for labels to keep apart and bonds to show clear of
// them, down to SmallestFont; labelled atoms the layout itself puts almost
// on one another, closer than CrowdedPair, never make them smaller, while
// a bond that short to one label does), then runs
// the components of list 0 ("DRAWERS") in order and finally writes the
// primitive's error text, if any. Before any of it, the drawers of list 0
// that write a label (CellLabel) say where, and the drawing is fitted
// clear of their lines.
//
// A new instance carries the default tree: list 0 holds
// "CompoundSelectionDrawer", "BondDrawer", "AtomDrawer" and
// "CompoundNameDrawer"; attribute 0 an "AtomCompoundFont", attribute 1 a
// "DefaultHydrogenVisible".
class CompoundDrawer : public CompositeImpl<CompoundDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CompoundDrawer"; }
    CompoundDrawer();
    void draw(CompoundLayerData& layer) override;

    // The smallest label size, in pixels, for cells too small for the
    // readable sizes (the layer's own, which the bond drawer reads too).
    static constexpr int SmallestFont = CompoundLayerData::SmallestFont;
    // Labelled atoms closer than this share of the median bond are crowded
    // by the layout: the labels of the cell are not made smaller for them.
    static constexpr double CrowdedPair = 0.5;
    // The median length of the layer's shown bonds, in model units (0 for
    // none).
    static double medianBond(const CompoundLayerData& layer);

    // Keeps a line of the name's height (CompoundNameDrawer::nameHeight)
    // free above the drawing as well, for a drawer that writes the
    // record's label at the top of the cell.
    void setLineAbove(bool on) { mLineAbove = on; }
    bool lineAbove() const { return mLineAbove; }

    // Pixels kept free between a record's label and the drawing.
    static constexpr double LabelGap = 3.0;

private:
    // The band of the cell, top to bottom, that the drawing may take: the
    // cell without its margins, the line kept for the name below (and
    // above, with lineAbove) and the lines the labels of list 0 take
    // (CellLabel).
    struct Room
    {
        double top, bottom;
    };
    Room labelRoom(CompoundLayerData& layer) const;
    // Scales the compound into the room's part of the cell and sizes the
    // label font to the bond length, at most largestFont pixels.
    void fit(CompoundLayerData& layer, const Room& room, int largestFont) const;

    bool mLineAbove = false;
    // Lays out every label; extent is the union of atoms and labels.
    void layoutLabels(CompoundLayerData& layer, QRectF& extent) const;
    // How much longer the bonds would have to be for no two labels to
    // overlap and every bond to show clear of its labels (1 when nothing
    // needs it).
    static double separatingFactor(const CompoundLayerData& layer);
    // Whether two labels overlap or a bond lacks its visible stretch clear
    // of its labels, leaving out labelled atoms the layout crowds
    // (CrowdedPair).
    static bool crowded(const CompoundLayerData& layer);
    // Refits the transform so that atoms and labels together fit the area.
    void fitLabels(CompoundLayerData& layer) const;
};

} // namespace Graphics
