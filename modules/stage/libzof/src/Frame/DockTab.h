#pragma once

#include <QWidget>

class DockPage;
class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;

// One tab of the dock bar: a row of dock buttons over a stack of pages.
class DockTab : public QWidget
{
    Q_OBJECT

public:
    explicit DockTab(QWidget* parent);

    void addDockPage(DockPage* page);
    // Takes the page and its button out; neither is deleted.
    void removeDockPage(DockPage* page);
    void showDockPage(DockPage* page);

    QStackedWidget* pageStack() const;

private:
    QHBoxLayout* mButtonRow;
    QStackedWidget* mStack;
    QButtonGroup* mGroup;
};
