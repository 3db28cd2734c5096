#pragma once

#include "Style/Style.h"

#include <ZOF/History/History.h>
#include <ZOF/Window/ZOF.h>

#include <QMap>
#include <set>

class ContentView;
class DockBar;
class FileOpenController;
class HistoryMenu;
class MenuItemController;
class PageButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class StartButton;
class WidgetContent;

// The private part of the main window: its widgets, style variables, recent
// files and view prototypes, and how its pages are shown. It is a class of
// the window's own, defined where the window's class is complete, so this
// header is the window's private half beside <ZOF/Window/ZOF.h>, named like it and
// included only by the window's sources.
class ZOF::Implementation
{
public:
    explicit Implementation(ZOF* window);
    ~Implementation();

    // Builds the window's widgets: splitter, central widget, side column,
    // start button, page buttons, page stack and dock bar.
    void setup();
    // The start button with its menu, in the side column.
    void setupMenu();

    // Brings the page at index to the front: dock bar, stack, page button
    // and central background. Does not activate the page.
    void showPage(int index);
    // The page button of that page among the pages widget's children.
    PageButton* pageButton(WidgetContent* page) const;
    // Files a new page button for the page at index (-1 appends).
    PageButton* createPageButton(WidgetContent* page, int index);

    ZOF* window;
    // The window's style variables, current while the window lives.
    Style::Variables style;

    // Created with the window, before its widgets.
    History history;

    QSplitter* splitter = nullptr;
    DockBar* dockBar = nullptr;
    QWidget* central = nullptr;
    QHBoxLayout* centralLayout = nullptr;
    QVBoxLayout* sideColumn = nullptr;
    QStackedWidget* stack = nullptr;
    QFrame* side = nullptr;
    QFrame* sideSpacer = nullptr;
    QWidget* pages = nullptr;
    QVBoxLayout* pagesLayout = nullptr;
    QButtonGroup* pageGroup = nullptr;

    std::set<ContentView*> prototypes;

    FileOpenController* fileOpenController = nullptr;
    StartButton* startButton = nullptr;
    QMenu* startMenu = nullptr;
    HistoryMenu* historyMenu = nullptr;
    MenuItemController* saveController = nullptr;
};
