#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QScrollBar>

// A vertical scroll bar over an "INDEX_ACTION": it follows the action's
// position, range and steps and sends the position the user picks on
// channel 1. With auto-hide on it hides itself while the range is empty.
class ScrollBarController : public QScrollBar, public Controller
{
    Q_OBJECT

public:
    explicit ScrollBarController(QWidget* parent);

    void setAutoHide(bool autoHide);
    bool autoHide() const;

    bool intercept(MessageBase& message) override;
    void actionsChanged() override;

private:
    void updateVisibility();
    bool mAutoHide;
};
