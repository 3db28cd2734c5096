#pragma once

#include <QObject>

class QWidget;

// Stands a styled arrow button in for one of the tab bar's own scroll
// buttons: the scroll button is never drawn, and the arrow button follows
// its visibility and enabled state.
class TabScrollEventFiler : public QObject
{
    Q_OBJECT

public:
    TabScrollEventFiler(QObject* parent, QWidget* arrowButton, QWidget* scrollButton);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mArrow;
    QWidget* mScroll;
};
