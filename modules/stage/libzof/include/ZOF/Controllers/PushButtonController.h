#pragma once

#include <ZOF/Controllers/WidgetController.h>

#include <QPushButton>

// A push button whose click triggers the held actions (channel 1). Its
// enabled state, visibility and tooltip follow the actions.
class PushButtonController : public QPushButton, public WidgetController
{
    Q_OBJECT

public:
    explicit PushButtonController(QWidget* parent);

    // Icon size width by height, icon from the icon key.
    void setZOFIcon(const QString& key, int width, int height);
};
