#pragma once

#include <ZOF/Controllers/Controller.h>
#include <ZOF/Controllers/IndexState.h>

#include <QSpinBox>

// A spin box over an "INDEX_ACTION" that shows positions counted from 1
// with the item count as suffix (" / 10"); a typed position goes out on
// channel 1 counted from 0.
class SpinBoxController : public QSpinBox, public Controller
{
    Q_OBJECT

public:
    explicit SpinBoxController(QWidget* parent);

    bool intercept(MessageBase& message) override;
    void actionsChanged() override;
    void updateStatus();
    void initStatus();

signals:
    void currentIndexChangedSignal(int index);

public slots:
    void currentIndexChangedSlot(int index);

private:
    IndexState mIndex;
};
