#pragma once

class QSpinBox;

// What the spin box and navigation bar controllers share: showing the index
// protocol's values in a spin box as one-based "current / count".
namespace IndexSpinBox {

// Writes the values with the spin box's signals blocked. Without a range
// (largest index below 1) the box is disabled and shows the count; the
// value is set again after the range, since an old range may have clamped
// it.
void show(QSpinBox& box, int current, int minimum, int maximum, int count);

} // namespace IndexSpinBox
