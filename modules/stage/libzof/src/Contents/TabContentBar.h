#pragma once

#include <QFrame>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QString;
class QTabBar;

// The bar of a tab content, object name "TabContent_bar". From left to
// right: an area for controller widgets, the empty label (the tab content's
// own label, shown while it has no page), the tab bar and the combo box (one
// entry each per page), a second area, a spacer and the third area at the
// right end. The bar shows what its tab content tells it: the tab content
// keeps the entries in step with its pages and chooses between the tab bar
// and the combo box.
class TabContentBar : public QFrame
{
    Q_OBJECT

public:
    // The areas for controller widgets, from left to right.
    enum Area { LeftOfTabs = 0, RightOfTabs = 1, BarRight = 2 };

    explicit TabContentBar(QWidget* parent);

    QLabel* emptyLabel() const;
    QTabBar* tabBar() const;
    QComboBox* comboBox() const;

    // Puts the widget behind the others of the area (append) or before them.
    // fixedHeight gives it the bar's height, styled the bar-button sheet.
    void addToArea(QWidget* widget, Area area, bool fixedHeight, bool styled, bool append);
    // Puts the widget just before `before` in the area that holds it, with
    // the flags as above; false, and the widget left alone, when no area
    // holds `before`.
    bool insertBefore(QWidget* widget, QWidget* before, bool fixedHeight, bool styled);
    // Takes the widget out of every area; it is not deleted.
    void removeFromAreas(QWidget* widget);

    // A page's entry: a tab and a combo item with its label, at index.
    void insertEntry(int index, const QString& label);
    void removeEntry(int index);
    void setCurrentEntry(int index);
    // The tab bar's current index.
    int currentEntry() const;

    // Blocks and unblocks the signals of the tab bar and the combo box.
    void block();
    void unblock();

    // Without pages only the empty label is shown; with pages the tab bar
    // (tabs) or the combo box.
    void showEmpty();
    void showEntries(bool tabs);

    // Two styled arrow buttons, left and right of the tabs, stand in for
    // the tab bar's own scroll buttons, which are never drawn. The event
    // filters that pair them belong to filterOwner.
    void addScrollArrows(QObject* filterOwner);

private:
    void prepareWidget(QWidget* widget, bool fixedHeight, bool styled);

    QLabel* mEmpty;
    QTabBar* mTabs;
    QComboBox* mCombo;
    QHBoxLayout* mAreas[3];
};
