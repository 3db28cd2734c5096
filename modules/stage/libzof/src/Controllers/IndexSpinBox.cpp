/*
 * Shows zero-based index values in a one-based spin box: current, minimum and maximum each gain 1,
 * and the suffix always shows the count. For example, maximum 0 with count 1 disables the box and
 * shows "1 / 1".
 */
#include "Controllers/IndexSpinBox.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace IndexSpinBox {

void show(QSpinBox& box, int current, int minimum, int maximum, int count)
{
    const QSignalBlocker blocker(box);
    if (maximum < 1) {
        box.setEnabled(false);
        if (count != 0) {
            box.setMaximum(count);
            box.setValue(count);
        } else {
            box.setMinimum(0);
            box.setValue(0);
        }
    } else {
        box.setEnabled(true);
        box.setValue(current + 1);
        box.setMinimum(minimum + 1);
        box.setMaximum(maximum + 1);
        box.setValue(current + 1);
    }
    box.setSuffix(QString(" / %1").arg(count));
}

} // namespace IndexSpinBox
