#pragma once

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageHub.h>
#include <ZOF/Actions/ChannelData.h>

#include <QObject>
#include <QString>
#include <map>

// A named operation of a content. Controllers find it by type, category
// and id and talk to it only through messages. The content that creates
// the action files the slot adapters of the operation on its receiver and
// the signal adapters of its announcements on its sender.
//
// The action caches the last value set on each standard channel, so that a
// late controller can ask for the current state.
class Action : public QObject, public MessageHub
{
    Q_OBJECT

public:
    // Which ancestors of the action's content offer it.
    enum Scope : quint32 {
        // Offered also while its content is an inactive sibling.
        ScopeGlobal = 0,
        // Offered only while its content lies on the active path.
        ScopeActivePath = 0x80000000u
    };

    Action(const QString& type, QObject* parent);
    Action(const QString& type, const QString& category, QObject* parent);
    // Announces the destruction on channel -2 while the action is whole.
    ~Action() override;

    // A plain action of the same type; nothing else is copied.
    virtual Action* clone(QObject* parent) const;

    virtual QString type() const;
    virtual QString category() const;
    virtual QString id() const;
    void setCategory(const QString& category);
    void setId(const QString& id);

    Scope scope() const;
    void setScope(Scope scope);

    // Only the flag: no message is sent.
    bool isActive() const;
    void setActive(bool active);

    // Dispatches Message<T>(value, channel) to the connected controllers,
    // then caches the value for the channel.
    template<class T>
    void setData(const T& value, int channel);

    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setLabel(const QString& label);
    void setIcon(const QString& iconKey);
    void setTooltip(const QString& tooltip);

    // Each getter starts from the cached value and asks the action's own
    // receiver, where a content may have filed an answering adapter.
    QString label() const;
    QString icon() const;
    QString tooltip() const;
    bool isEnabled() const;
    bool isVisible() const;

    // Hands the message straight to the action's own receiver.
    void receive(MessageBase& message);

private:
    template<class T>
    T query(int channel) const;

    QString mType;
    QString mCategory;
    QString mId;
    bool mActive;
    std::map<int, ChannelDataBase*> mChannelValues;
    Scope mScope;
};

template<class T>
void Action::setData(const T& value, int channel)
{
    Message<T> message(value, channel);
    messageSender().dispatch(message);

    ChannelDataBase*& slot = mChannelValues[channel];
    if (auto* data = dynamic_cast<ChannelData<T>*>(slot)) {
        data->value = value;
        return;
    }
    delete slot;
    slot = new ChannelData<T>(value);
}
