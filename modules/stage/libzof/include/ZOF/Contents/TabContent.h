#pragma once

#include <ZOF/Contents/SplitModes.h>
#include <ZOF/Contents/TabContentStyle.h>
#include <ZOF/Contents/WidgetContent.h>

class Action;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class TabContentBar;
class TabContentFrame;

// A container that shows its child contents as pages of a stack under a
// bar holding a tab bar or a combo box and areas for controller widgets.
// It owns a close action and a split action: a splitable tab content can
// move its current page into a new pane beside itself, and removes its
// pane again when its last page is closed.
class TabContent : public WidgetContent, public SplitModes
{
    Q_OBJECT

public:
    enum Mode { Tabs = 0, Combo = 1, Auto = 2 };
    enum ControllerWidgetPosition {
        LeftOfTabs = 0,
        RightOfTabs = 1,
        BarRight = 2,
        AbovePages = 3,
        BelowPages = 4
    };
    enum ControllerWidgetAlignment { Prepend = 0, Append = 1 };

    // The split modes, TabContent::SplitHorizontal and the rest, are those
    // of SplitModes.

    explicit TabContent(QWidget* parent = nullptr);
    ~TabContent() override;

    Mode mode() const;
    void setMode(Mode mode);
    bool splitable() const;
    void setSplitable(bool splitable);
    // Shown in the page area while there is no page; not owned.
    void setVoid(QWidget* widget);
    QWidget* voidWidget() const;

    int count() const;
    int indexOf(WidgetContent* content) const;
    WidgetContent* content(int index) const;
    int currentIndex() const;
    WidgetContent* currentContent() const;
    void setCurrentContent(WidgetContent* content);

    void addContent(WidgetContent* content);
    // An index below 0 or not below the page count appends.
    void insertContent(int index, WidgetContent* content);
    // Takes the page out; the caller keeps it.
    void removeContent(WidgetContent* content);

    void addContentControllerWidget(QWidget* widget, ControllerWidgetPosition position,
        bool fixedHeight, bool styled, ControllerWidgetAlignment alignment);
    void addContentControllerWidgetBefore(
        QWidget* widget, QWidget* before, bool fixedHeight, bool styled);
    void removeContentControllerWidget(QWidget* widget);

    void block();
    void unblock();

    void updateBar();
    void updateCloseButtons();
    void updateSplitTabAction();

    void setContentLabel(const QString& label) override;
    // A new empty tab content of the same kind, label, icon and flags.
    virtual TabContent* clone(QWidget* parent);
    void parentContentChanged() override;
    // Takes this pane out of its split; see the rules in the source.
    virtual void closeThis();

    // The widgets of the bar, for the controllers and pages built on it.
    QLabel* emptyLabel() const;
    QTabBar* tabBar() const;
    QComboBox* comboBox() const;
    QStackedWidget* pageStack() const;
    Action* closeAction() const;

public slots:
    void setCurrentIndex(int index);
    virtual void closeCurrentTab();
    void splitCurrent(uint split_mode);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Gives the page the keyboard focus when it takes keys (a grid).
    static void focusPage(WidgetContent* page);

private:
    // The steps of the constructor: the inner widget with the bar and the
    // page frame, the close and split actions, the buttons of the bar.
    void buildWidgets();
    void buildActions();
    void buildButtons();
    // Moves the page into a new clone of this tab content.
    TabContent* movePageToClone(WidgetContent* page, QWidget* cloneParent);

    Mode mMode;
    bool mSplitable;
    Action* mCloseAction;
    QWidget* mInner;
    TabContentBar* mBar;
    TabContentFrame* mFrame;
    // The frame's page stack.
    QStackedWidget* mStack;
};
