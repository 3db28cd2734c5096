/*
 * Binds a controller to actions: updateActions matches the actions a content offers against the
 * type, category and id filters and wires each taken one both ways between senders and receivers.
 * The auto flags decide whether new actions are added and connected and whether unoffered ones are
 * dropped; actionsChanged runs whenever the held set changes. An action's Destroyed message
 * removes it.
 */
#include <ZOF/Controllers/Controller.h>

#include <ZOF/Actions/Action.h>
#include <ZOF/Adapters/MessageChannels.h>

#include <utility>
#include <vector>

Controller::Controller() : mAutoAdd(true), mAutoRemove(true), mAutoConnect(true), mLocal(false) { }

Controller::~Controller()
{
    // A controller is normally erased from its content first; one that dies
    // with its widget still leaves the content, which would otherwise offer
    // actions to freed memory.
    // Taken out first: leaving the content clears the way back.
    const LeaveContent leave = std::move(mLeaveContent);
    // Empty unless setLeaveContent was called.
    if (leave)
        leave(this);
}

void Controller::setLeaveContent(LeaveContent leave)
{
    mLeaveContent = std::move(leave);
}

bool Controller::intercept(MessageBase& message)
{
    // Only the Destroyed message is consumed; its value is the dying action.
    if (message.channel != Channel::Destroyed)
        return false;
    Action* action = static_cast<Message<Action*>&>(message).value;
    disconnect(action);
    mActions.erase(action);
    return true;
}

void Controller::setActionType(const QString& type)
{
    mType = type;
}

void Controller::setActionCategory(const QString& category)
{
    mCategory = category;
}

void Controller::setActionId(const QString& id)
{
    mId = id;
}

QString Controller::actionType() const
{
    return mType;
}

QString Controller::actionCategory() const
{
    return mCategory;
}

QString Controller::actionId() const
{
    return mId;
}

void Controller::updateActions(std::set<Action*>& offered)
{
    // Example: held {A, B}, offered {A, C}, A and C active and C compatible: A is kept, B is what
    // is left and is dropped under autoRemove, C is connected and added, so {A, C} differs from
    // old and actionsChanged runs.
    const std::set<Action*> old = mActions;
    std::vector<Action*> keep;
    std::vector<Action*> drop;
    std::vector<Action*> add;

    for (Action* action : offered) {
        auto held = mActions.find(action);
        if (held != mActions.end()) {
            // Held actions that went inactive are disconnected and not reinserted, whatever
            // autoRemove says.
            mActions.erase(held);
            (action->isActive() ? keep : drop).push_back(action);
        } else if (isCompatible(action) && action->isActive()) {
            add.push_back(action);
        }
    }

    for (Action* action : drop)
        disconnect(action);

    // What is left was held but not offered.
    if (mAutoRemove) {
        // Without autoRemove these stay held and connected although no longer offered.
        for (Action* action : mActions)
            disconnect(action);
        mActions.clear();
    }

    mActions.insert(keep.begin(), keep.end());

    // Without autoAdd new actions are never held; without autoConnect they are held but left
    // unwired.
    if (mAutoAdd) {
        for (Action* action : add) {
            if (mAutoConnect)
                connect(action);
            mActions.insert(action);
        }
    }

    // Compared with the set at entry: a pass that ends with the same actions calls nothing.
    if (mActions != old)
        actionsChanged();
}

bool Controller::isLocal() const
{
    return mLocal;
}

void Controller::setLocal(bool local)
{
    mLocal = local;
}

const std::set<Action*>& Controller::actions() const
{
    return mActions;
}

void Controller::setAutoAdd(bool autoAdd)
{
    mAutoAdd = autoAdd;
}

void Controller::setAutoRemove(bool autoRemove)
{
    mAutoRemove = autoRemove;
}

void Controller::setAutoConnect(bool autoConnect)
{
    mAutoConnect = autoConnect;
}

bool Controller::autoAdd() const
{
    return mAutoAdd;
}

bool Controller::autoRemove() const
{
    return mAutoRemove;
}

bool Controller::autoConnect() const
{
    return mAutoConnect;
}

void Controller::connect(Action* action)
{
    // Two connections: this sender to the action's receiver, and the action's sender back to this
    // receiver.
    QObject::connect(&messageSender(), &MessageSender::send, &action->messageReceiver(),
        &MessageReceiver::receive);
    QObject::connect(&action->messageSender(), &MessageSender::send, &messageReceiver(),
        &MessageReceiver::receive);
}

void Controller::disconnect(Action* action)
{
    QObject::disconnect(&messageSender(), &MessageSender::send, &action->messageReceiver(),
        &MessageReceiver::receive);
    QObject::disconnect(&action->messageSender(), &MessageSender::send, &messageReceiver(),
        &MessageReceiver::receive);
}

bool Controller::isCompatible(Action* action)
{
    // An empty filter matches any action, so a controller with no filters set takes every active
    // offered action.
    return isCompatibleType(action) && isCompatibleCategory(action) && isCompatibleId(action);
}

void Controller::actionsChanged() { }

bool Controller::isCompatibleType(Action* action)
{
    return mType.isEmpty() || mType == action->type();
}

bool Controller::isCompatibleCategory(Action* action)
{
    return mCategory.isEmpty() || mCategory == action->category();
}

bool Controller::isCompatibleId(Action* action)
{
    return mId.isEmpty() || mId == action->id();
}
