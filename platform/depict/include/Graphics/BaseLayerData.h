#pragma once

#include <Math/Matrix.h>
#include <Math/Vector.h>

#include <QPointF>

namespace Graphics {

typedef Math::Matrix<double, 2u, 3u, Math::DummyMatrixAllocator> AffineMatrix;

// Maps model positions to painter positions and back through two 2 x 3
// affine matrices held by pointer: (m00 x + m01 y + m02, m10 x + m11 y + m12).
class BaseLayerData
{
public:
    BaseLayerData();
    virtual ~BaseLayerData();

    virtual QPointF trans(const Math::Vector<double, 2u, Math::DummyVectorAllocator>& p) const;
    virtual Math::Vector<double, 2u, Math::DummyVectorAllocator> itrans(const QPointF& p) const;

    const AffineMatrix* forward;
    const AffineMatrix* inverse;
};

} // namespace Graphics
