#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QSlider>

// A horizontal slider over an "INDEX_ACTION": it follows the action's
// value, range and steps and sends the value the user picks on channel 1.
class SliderController : public QSlider, public Controller
{
    Q_OBJECT

public:
    explicit SliderController(QWidget* parent);

    bool intercept(MessageBase& message) override;
    void actionsChanged() override;
};
