#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QObject>
#include <map>

class QAction;
class QMenu;

// One entry in an existing menu per held action, above a disabled "Save"
// placeholder that shows while no action is held. Choosing an entry
// triggers only its own action.
class MenuItemController : public QObject, public Controller
{
    Q_OBJECT

public:
    explicit MenuItemController(QMenu* menu);

    void actionsChanged() override;
    bool intercept(MessageBase& message) override;

    QAction* placeholderEntry() const;
    // The entry of a held action, or null.
    QAction* entry(const Action* action) const;

public slots:
    void menu_qaction_triggered();

private:
    QMenu* menu;
    QAction* placeholder;
    std::map<const Action*, QAction*> actionEntries;
};
