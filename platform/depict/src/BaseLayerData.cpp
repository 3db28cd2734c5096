/*
 * Maps model points to painter points through an optional affine matrix, and back through its
 * inverse; with no matrix set, coordinates pass through unchanged.
 */
#include <Graphics/BaseLayerData.h>

namespace Graphics {

BaseLayerData::BaseLayerData() : forward(nullptr), inverse(nullptr) { }
BaseLayerData::~BaseLayerData() { }

QPointF BaseLayerData::trans(const Math::Vector<double, 2u, Math::DummyVectorAllocator>& p) const
{
    if (!forward)
        return QPointF(p[0], p[1]);
    // Only rows 0 and 1 apply, so a pure translation with m(0,2) = 5 maps (1, 2) to (6, 2).
    const AffineMatrix& m = *forward;
    return QPointF(
        m(0, 0) * p[0] + m(0, 1) * p[1] + m(0, 2), m(1, 0) * p[0] + m(1, 1) * p[1] + m(1, 2));
}

Math::Vector<double, 2u, Math::DummyVectorAllocator> BaseLayerData::itrans(const QPointF& p) const
{
    if (!inverse)
        return Math::Vector<double, 2u, Math::DummyVectorAllocator>(p.x(), p.y());
    const AffineMatrix& m = *inverse;
    return Math::Vector<double, 2u, Math::DummyVectorAllocator>(
        m(0, 0) * p.x() + m(0, 1) * p.y() + m(0, 2), m(1, 0) * p.x() + m(1, 1) * p.y() + m(1, 2));
}

} // namespace Graphics
