#pragma once

#include <QFrame>

class DockTab;
class QPushButton;

// A page of the dock bar with its button. Created under the main window's
// dock bar, so the window must exist first.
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

public slots:
    void buttonClicked();

private:
    bool mDockVisible;
    QString mId;
    QString mName;
    DockTab* mTab;
    QPushButton* mButton;
};
