#pragma once

#include <ZOF/Controllers/IndexController.h>

#include <QSpinBox>

// A spin box over an "INDEX_ACTION" that shows positions counted from 1
// with the item count as suffix (" / 10"); a typed position goes out on
// channel 1 counted from 0.
class SpinBoxController : public QSpinBox, public IndexController
{
    Q_OBJECT

public:
    explicit SpinBoxController(QWidget* parent);

    void updateStatus() override;

signals:
    void currentIndexChangedSignal(int index);

public slots:
    void currentIndexChangedSlot(int index);
};
