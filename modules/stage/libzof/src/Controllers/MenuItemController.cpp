/*
 * Mirrors the held actions as menu entries and keeps a map from each action to its entry.
 * actionsChanged rebuilds every entry. intercept keeps an entry's enabled state in step with its
 * action and removes the entry when its action is destroyed. A triggered entry is looked up in the
 * map and sends a trigger message to its own action alone.
 */
#include "Controllers/MenuItemController.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>

#include <QAction>
#include <QMenu>

MenuItemController::MenuItemController(QMenu* menu)
    : QObject(menu), menu(menu), placeholder(nullptr)
{
    // The placeholder is added first, so entries later inserted before it all sit above it.
    placeholder = menu->addAction(QStringLiteral("Save"));
    placeholder->setEnabled(false);
}

QAction* MenuItemController::placeholderEntry() const
{
    return placeholder;
}

QAction* MenuItemController::entry(const Action* action) const
{
    auto it = actionEntries.find(action);
    return it == actionEntries.end() ? nullptr : it->second;
}

bool MenuItemController::intercept(MessageBase& message)
{
    if (message.channel == Channel::Enabled) {
        auto* action = dynamic_cast<Action*>(message.origin);
        // Enabled messages whose origin is not a held action fall through to the base controller.
        if (QAction* item = action ? entry(action) : nullptr) {
            item->setEnabled(static_cast<Message<bool>&>(message).value);
            return true;
        }
    }
    if (message.channel == Channel::Destroyed) {
        // The entry must not reach the dying action: it goes at once.
        Action* action = static_cast<Message<Action*>&>(message).value;
        auto it = actionEntries.find(action);
        if (it != actionEntries.end()) {
            QAction* item = it->second;
            actionEntries.erase(it);
            menu->removeAction(item);
            item->deleteLater();
            placeholder->setVisible(actionEntries.empty());
        }
    }
    // Destroyed messages still reach the base controller after the entry is removed.
    return Controller::intercept(message);
}

void MenuItemController::menu_qaction_triggered()
{
    auto* item = qobject_cast<QAction*>(sender());
    if (!item)
        return;
    for (const auto& entry : actionEntries) {
        if (entry.second != item)
            continue;
        MessageBase message(Channel::Trigger);
        message.origin = this;
        // The map's key is a const pointer, so it is cast back to deliver the message.
        const_cast<Action*>(entry.first)->receive(message);
        return;
    }
}

void MenuItemController::actionsChanged()
{
    for (const auto& entry : actionEntries) {
        menu->removeAction(entry.second);
        entry.second->deleteLater();
    }
    actionEntries.clear();

    for (Action* action : actions()) {
        auto* item = new QAction(action->label(), menu);
        menu->insertAction(placeholder, item);
        actionEntries[action] = item;
        item->setEnabled(action->isEnabled());
        QObject::connect(
            item, &QAction::triggered, this, &MenuItemController::menu_qaction_triggered);
    }
    placeholder->setVisible(actionEntries.empty());
}
