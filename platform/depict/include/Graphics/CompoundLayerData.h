#pragma once

#include <Graphics/BaseLayerData.h>

#include <QFont>
#include <QRect>
#include <QRectF>

#include <vector>

class QPainter;

namespace Graphics {

class CompoundPrimitive;

// What the drawers of one cell share: the painter, the cell, the compound
// primitive and, per atom primitive, the drawn label size, a flag, the
// neighbour list and the hydrogen visibility bit.
class CompoundLayerData : public BaseLayerData
{
public:
    // Bits of flag. The Hydrogens bits, when set, choose the side of an
    // atom label's hydrogens (otherwise the free side left or right).
    enum {
        Visible = 1,
        Labelled = 2,
        HydrogensRight = 4,
        HydrogensLeft = 8,
        HydrogensAbove = 16,
        HydrogensBelow = 32,
        HydrogenSides = HydrogensRight | HydrogensLeft | HydrogensAbove | HydrogensBelow
    };

    // The smallest size, in pixels, that the root drawer gives the atom
    // labels (atomFont), for cells too small for the readable sizes.
    static constexpr int SmallestFont = 7;

    CompoundLayerData();
    CompoundLayerData(const CompoundLayerData& other);
    CompoundLayerData& operator=(const CompoundLayerData& other);
    ~CompoundLayerData() override;

    // Model to painter: a uniform scale (painter pixels per model unit, the
    // drawn bond length) with y turned downwards, then a shift.
    void setTransform(double scale, const QPointF& offset);
    double scale() const { return mScale; }

    // Sizes the per-atom tables for the compound primitive, every entry at
    // its start value, and fills the neighbour lists from its bonds.
    void resetAtoms();
    unsigned atomCount() const { return unsigned(size.size()); }
    // A hydrogen is drawn only when its bit is set; other atoms always.
    bool atomShown(unsigned index) const;

    QPainter* painter;
    QRect cell;
    // The part of the cell the structure is fitted into.
    QRectF area;
    // The part of the cell where the grid puts its overlay icons, empty
    // when it has none. The record's name is written clear of it, so that
    // an icon never hides a letter of the name.
    QRect overlay;
    CompoundPrimitive* compound;
    std::vector<double> size;
    std::vector<int> flag;
    std::vector<std::vector<unsigned>> neighbours;
    // How many double bonds each atom has.
    std::vector<unsigned> doubleBonds;
    std::vector<bool> hydrogenVisible;
    // Painter rectangle of each atom's label; empty for unlabelled atoms.
    std::vector<QRectF> labels;
    // Base font for atom labels, sized to the drawn bond length.
    QFont atomFont;

private:
    void point();
    AffineMatrix mForward;
    AffineMatrix mInverse;
    double mScale;
};

} // namespace Graphics
