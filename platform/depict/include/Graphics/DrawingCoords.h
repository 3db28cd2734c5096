#pragma once

#include <string>

namespace Graphics {

class CompoundLayerData;

// The drawing of one record as text, so that another program can read the
// drawing back: one line per atom primitive in record order,
//
//   X Y SYMBOL SHOWN
//
// (model units, y up; SHOWN 1 when the atom is drawn as a label or a
// skeleton vertex, 0 for a hidden hydrogen), then one line per bond,
//
//   bond I J ORDER STYLE
//
// with I and J atom numbers from 1, ORDER the drawn order 1, 2 or 3 and
// STYLE one of plain, wedge, hash, either; a wedge or hash narrows at I.
// The layer is one the compound drawer has drawn (its hydrogen visibility
// filled).
class DrawingCoords
{
public:
    static std::string lines(const CompoundLayerData& layer);
};

} // namespace Graphics
