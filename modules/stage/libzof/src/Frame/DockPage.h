#pragma once

#include <QFrame>

class DockTab;
class QPushButton;

// A page of the dock bar with its button. Created under the dock bar that
// stands (the main window's), so the window must exist first. Its button
// asks the page's tab to show it.
class DockPage : public QFrame
{
    Q_OBJECT

public:
    DockPage(const QString& name, const QString& id);

    QString dockId() const;
    QString dockName() const;
    QPushButton* dockButton() const;
    DockTab* dockTab() const;
    void setDockTab(DockTab* tab);
    bool dockVisible() const;
    // Shows or hides the page and its button.
    void setDockVisible(bool visible);

    // The widget new pages and their buttons are created under: the dock
    // bar sets itself while it stands.
    static QWidget* home();
    static void setHome(QWidget* bar);

signals:
    // The page's button was clicked: its tab shows the page.
    void showRequested(DockPage* page);

public slots:
    void buttonClicked();

private:
    bool mDockVisible;
    QString mId;
    QString mName;
    DockTab* mTab;
    QPushButton* mButton;
    static QWidget* mHome;
};
