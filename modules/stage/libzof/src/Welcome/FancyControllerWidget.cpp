/*
 * Fills a start page list from the actions this controller holds and sends a trigger message to an
 * action when its item is pressed. actionsChanged rebuilds the items, and each item's numeric id
 * is its index into listedActions, so the list and the items must be rebuilt together. intercept
 * watches for destroyed actions and blanks their slot and item without renumbering. item_activated
 * receives the list's triggered(int) and turns an id back into an action.
 */
#include "Welcome/FancyControllerWidget.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Welcome/FancyItem.h"

#include <map>

FancyControllerWidget::FancyControllerWidget(QWidget* parent) : FancyItemWidget(parent)
{
    // Items report to FancyItemWidget::pressed(int), which re-emits triggered(int); this
    // connection routes that id into item_activated.
    QObject::connect(this, SIGNAL(triggered(int)), this, SLOT(item_activated(int)));
}

FancyControllerWidget::~FancyControllerWidget() = default;

void FancyControllerWidget::actionsChanged()
{
    clearItems();
    listedActions.clear();

    // Ordered by label; of several actions with one label only the first
    // in the held set's order is listed.
    std::map<QString, Action*> byLabel;
    for (Action* action : Controller::actions())
        byLabel.emplace(action->label(), action);

    for (const auto& entry : byLabel) {
        // The id is the index the action is about to get, so item id and listedActions index
        // always match, e.g. labels "Open", "About", "Open" give "About" id 0 and "Open" id 1.
        addItem(entry.first, QString(), static_cast<int>(listedActions.size()), QString());
        listedActions.push_back(entry.second);
    }
}

bool FancyControllerWidget::intercept(MessageBase& message)
{
    if (message.channel == Channel::Destroyed) {
        Action* dying = static_cast<Message<Action*>&>(message).value;
        for (std::size_t i = 0; i < listedActions.size(); ++i) {
            if (listedActions[i] != dying)
                continue;
            // The slot is set to null rather than erased, so the ids of the other items stay
            // valid.
            listedActions[i] = nullptr;
            for (FancyItem* item : fancyItems) {
                if (item->id() == static_cast<int>(i)) {
                    item->setEnabled(false);
                    item->hide();
                }
            }
        }
    }
    // The message goes on to the controller in every case, and its answer is returned.
    return Controller::intercept(message);
}

const std::vector<Action*>& FancyControllerWidget::listed() const
{
    return listedActions;
}

void FancyControllerWidget::item_activated(int index)
{
    if (index < 0 || index >= static_cast<int>(listedActions.size()))
        return;
    Action* action = listedActions[static_cast<std::size_t>(index)];
    if (!action)
        return;
    // A bare trigger message with no origin is handed straight to the action, not sent through any
    // channel.
    MessageBase message(Channel::Trigger);
    message.origin = nullptr;
    action->receive(message);
}
