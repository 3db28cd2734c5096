/*
 * Action keeps its type, category, id, scope and active flag as plain fields, and its enabled,
 * visible, label, icon and tooltip states as channel values stored through setData. Each getter
 * starts from the stored channel value and then sends a reference message through the action's
 * receiver, so a slot filed on that channel can change the answer. The two explicit instantiations
 * emit the code of ChannelData for bool and QString here.
 */
#include <ZOF/Actions/Action.h>

#include <ZOF/Adapters/MessageChannels.h>

template class ChannelData<bool>;
template class ChannelData<QString>;

Action::Action(const QString& type, QObject* parent) : Action(type, QString(), parent) { }

Action::Action(const QString& type, const QString& category, QObject* parent)
    : QObject(parent), mType(type), mCategory(category), mActive(true), mScope(ScopeActivePath)
{
    // Stored as channel values from the start, so the getters find them without any receiver slot.
    setEnabled(true);
    setVisible(true);
}

Action::~Action()
{
    // Dispatched first, while the action's channel values still exist.
    Message<Action*> message(this, Channel::Destroyed);
    messageSender().dispatch(message);
    for (auto& entry : mChannelValues)
        delete entry.second;
}

// Only the type is carried over: category, id, scope, channel values and adapters are not, and the
// clone starts enabled and visible.
Action* Action::clone(QObject* parent) const
{
    return new Action(mType, parent);
}

QString Action::type() const
{
    return mType;
}

QString Action::category() const
{
    return mCategory;
}

QString Action::id() const
{
    return mId;
}

void Action::setCategory(const QString& category)
{
    mCategory = category;
}

void Action::setId(const QString& id)
{
    mId = id;
}

Action::Scope Action::scope() const
{
    return mScope;
}

void Action::setScope(Scope scope)
{
    mScope = scope;
}

bool Action::isActive() const
{
    return mActive;
}

void Action::setActive(bool active)
{
    mActive = active;
}

void Action::setEnabled(bool enabled)
{
    setData<bool>(enabled, Channel::Enabled);
}

void Action::setVisible(bool visible)
{
    setData<bool>(visible, Channel::Visible);
}

void Action::setLabel(const QString& label)
{
    setData<QString>(label, Channel::Label);
}

void Action::setIcon(const QString& iconKey)
{
    setData<QString>(iconKey, Channel::Icon);
}

void Action::setTooltip(const QString& tooltip)
{
    setData<QString>(tooltip, Channel::Tooltip);
}

template<class T>
T Action::query(int channel) const
{
    // A channel never set, or set with another type, yields the default (false or empty) unless a
    // receiver writes one; for example, label() on a fresh action with no slot on Label is empty.
    T value{};
    auto it = mChannelValues.find(channel);
    if (it != mChannelValues.end()) {
        if (auto* data = dynamic_cast<const ChannelData<T>*>(it->second))
            value = data->value;
    }
    // The message holds a reference to value, so a slot adapter on this channel can overwrite it
    // before it is returned.
    Message<T&> message(value, channel);
    // Asking does not change the action; the receiver is only borrowed.
    const_cast<MessageReceiver&>(messageReceiver()).receive(message);
    return value;
}

QString Action::label() const
{
    return query<QString>(Channel::Label);
}

QString Action::icon() const
{
    return query<QString>(Channel::Icon);
}

QString Action::tooltip() const
{
    return query<QString>(Channel::Tooltip);
}

bool Action::isEnabled() const
{
    return query<bool>(Channel::Enabled);
}

bool Action::isVisible() const
{
    return query<bool>(Channel::Visible);
}

// Goes through the action's own receiver, whose interceptor sees the message before the channel's
// adapter.
void Action::receive(MessageBase& message)
{
    messageReceiver().receive(message);
}
