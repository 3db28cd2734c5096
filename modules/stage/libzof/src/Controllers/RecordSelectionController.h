#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QFrame>

class LineEditController;
class PushButtonController;
class QHBoxLayout;
class QVBoxLayout;

// A bar of three selection buttons (all, none, invert) and a pattern
// field, each shown only while an action of its kind is held.
class RecordSelectionController : public QFrame, public Controller
{
    Q_OBJECT

public:
    explicit RecordSelectionController(QWidget* parent);

    bool isCompatibleType(Action* action) override;
    void actionsChanged() override;

    PushButtonController* selectAll() const { return selectAllButton; }
    PushButtonController* selectNone() const { return selectNoneButton; }
    PushButtonController* selectInvert() const { return selectInvertButton; }
    LineEditController* pattern() const { return patternEdit; }

private:
    QVBoxLayout* rootLayout;
    QHBoxLayout* buttonRow;
    PushButtonController* selectAllButton;
    PushButtonController* selectNoneButton;
    PushButtonController* selectInvertButton;
    LineEditController* patternEdit;
};
