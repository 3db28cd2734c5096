/*
 * Holds the state for drawing one compound: the painter, the cell and drawing area, per-atom
 * arrays and a model-to-pixel transform kept as a forward and an inverse matrix. Construction,
 * copying and setTransform all end in point(), so the forward and inverse pointers refer to this
 * object's own matrices. resetAtoms must run before the per-atom arrays are indexed, because it
 * sizes each of them to the atom count and rebuilds adjacency from the bonds.
 */
#include <Graphics/CompoundLayerData.h>

#include <Graphics/CompoundPrimitive.h>

namespace Graphics {

CompoundLayerData::CompoundLayerData() : painter(nullptr), compound(nullptr), mScale(1.0)
{
    setTransform(1.0, QPointF());
}

// The base's matrix pointers must point at this object's own matrices, so
// the copy goes through the assignment, which re-points them.
CompoundLayerData::CompoundLayerData(const CompoundLayerData& other) : CompoundLayerData()
{
    *this = other;
}

CompoundLayerData& CompoundLayerData::operator=(const CompoundLayerData& other)
{
    if (this == &other)
        return *this;
    painter = other.painter;
    cell = other.cell;
    area = other.area;
    overlay = other.overlay;
    compound = other.compound;
    size = other.size;
    flag = other.flag;
    neighbours = other.neighbours;
    doubleBonds = other.doubleBonds;
    hydrogenVisible = other.hydrogenVisible;
    labels = other.labels;
    atomFont = other.atomFont;
    mForward = other.mForward;
    mInverse = other.mInverse;
    mScale = other.mScale;
    point();
    return *this;
}

CompoundLayerData::~CompoundLayerData() { }

void CompoundLayerData::point()
{
    forward = &mForward;
    inverse = &mInverse;
}

void CompoundLayerData::setTransform(double scale, const QPointF& offset)
{
    // A scale that is not positive, including NaN, falls back to 1, so the inverse never divides
    // by zero.
    if (!(scale > 0.0))
        scale = 1.0;
    mScale = scale;
    mForward(0, 0) = scale;
    mForward(0, 1) = 0.0;
    mForward(0, 2) = offset.x();
    mForward(1, 0) = 0.0;
    // The y row is negated because model y grows upwards and pixel y grows downwards. With scale
    // 10 and offset (100, 200), model (1, 2) maps to (110, 180). The inverse maps it back: 110/10
    // - 10 = 1 and -180/10 + 20 = 2.
    mForward(1, 1) = -scale;
    mForward(1, 2) = offset.y();
    mInverse(0, 0) = 1.0 / scale;
    mInverse(0, 1) = 0.0;
    mInverse(0, 2) = -offset.x() / scale;
    mInverse(1, 0) = 0.0;
    mInverse(1, 1) = -1.0 / scale;
    mInverse(1, 2) = offset.y() / scale;
    point();
}

void CompoundLayerData::resetAtoms()
{
    const unsigned n = compound ? unsigned(compound->atoms.size()) : 0u;
    size.assign(n, 0.0);
    flag.assign(n, 0);
    neighbours.assign(n, std::vector<unsigned>());
    doubleBonds.assign(n, 0);
    hydrogenVisible.assign(n, false);
    labels.assign(n, QRectF());
    if (!compound)
        return;
    for (const BondPrimitive& b : compound->bonds) {
        // Skipping bonds with an end out of range or a loop keeps every neighbour index in range.
        // A duplicate bond is still added twice and counted twice.
        if (b.first >= n || b.second >= n || b.first == b.second)
            continue;
        neighbours[b.first].push_back(b.second);
        neighbours[b.second].push_back(b.first);
        if (b.type == BondPrimitive::Double) {
            ++doubleBonds[b.first];
            ++doubleBonds[b.second];
        }
    }
}

bool CompoundLayerData::atomShown(unsigned index) const
{
    if (!compound || index >= compound->atoms.size())
        return false;
    // An atom whose element is not 1 is always shown. An atom of element 1 is shown only when its
    // hydrogenVisible entry is set, and that entry does not exist until resetAtoms sizes the
    // array.
    return compound->atoms[index].element != 1 ||
        (index < hydrogenVisible.size() && hydrogenVisible[index]);
}

} // namespace Graphics
