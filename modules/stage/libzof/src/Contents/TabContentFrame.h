#pragma once

#include <QFrame>

class QStackedWidget;
class QVBoxLayout;

// The page area of a tab content, object name "TabContent_frame": the page
// stack, with room above and below it for controller widgets, and the void
// widget, shown in the stack's place while there is no page.
class TabContentFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TabContentFrame(QWidget* parent);

    QStackedWidget* pageStack() const;

    // The widget shown while there is no page, centred below the stack; not
    // owned. The one before it is taken out of the frame and hidden.
    void setVoid(QWidget* widget);
    QWidget* voidWidget() const;
    // Shows the stack, or without pages the void widget in its place when
    // there is one.
    void showPages(bool hasPages);

    // Controller widgets: first in the frame, above the stack, or last.
    void addAbove(QWidget* widget);
    void addBelow(QWidget* widget);
    // Puts the widget just before `before`; false, and the widget left
    // alone, when the frame does not hold `before`.
    bool insertBefore(QWidget* widget, QWidget* before);
    // Takes the widget out of the frame; it is not deleted.
    void remove(QWidget* widget);

private:
    QVBoxLayout* mLayout;
    QStackedWidget* mStack;
    QWidget* mVoid;
};
