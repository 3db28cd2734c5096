/*
 * Tests MessageHub messaging. Each hub has a MessageSender and a MessageReceiver, and link()
 * connects one hub's send signal to another hub's receive slot. Signal adapters turn a Qt signal
 * into a message on a numbered channel. On the receiving side, slot adapters filed by channel turn
 * the message back into a slot call or an adapter signal. Before any adapter, the owning hub's
 * intercept() may consume a message. Reference messages carry a variable of the caller's that the
 * far side answers into. The receiver and the hub delete the adapters given to them.
 */
#include "Adapters/BoolRefSlotAdapter.h"
#include "Adapters/BoolSignalAdapter.h"
#include "Adapters/BoolSlotAdapter.h"
#include "Adapters/IntRefSignalAdapter.h"
#include "Adapters/IntRefSlotAdapter.h"
#include "Adapters/IntSignalAdapter.h"
#include "Adapters/IntSlotAdapter.h"
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageHub.h>
#include "Adapters/QStringListRefSignalAdapter.h"
#include "Adapters/QStringListRefSlotAdapter.h"
#include "Adapters/QStringListSignalAdapter.h"
#include "Adapters/QStringListSlotAdapter.h"
#include "Adapters/QStringRefSignalAdapter.h"
#include "Adapters/QStringRefSlotAdapter.h"
#include "Adapters/QStringSignalAdapter.h"
#include "Adapters/QStringSlotAdapter.h"
#include "Adapters/RefSlotFixedValueAdapter.h"
#include "Adapters/RefSlotReturnValueAdapter.h"
#include "Adapters/UIntSignalAdapter.h"
#include "Adapters/UIntSlotAdapter.h"
#include "Adapters/VoidSignalAdapter.h"
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include "QtPrinters.h"
#include "SignalSource.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Two hubs wired the way a controller and an action are.
void link(MessageHub& from, MessageHub& to)
{
    // Both hubs live on the test thread, so Qt's default connection calls receive() directly. That
    // is why the tests can see the effects right after dispatch.
    QObject::connect(&from.messageSender(), &MessageSender::send, &to.messageReceiver(),
        &MessageReceiver::receive);
}

// intercept() counts every message it is asked about. It consumes only messages on
// consumedChannel, which is -2 unless changed.
class ConsumingHub : public MessageHub
{
public:
    int consumedChannel = -2;
    int seen = 0;
    bool intercept(MessageBase& message) override
    {
        ++seen;
        return message.channel == consumedChannel;
    }
};

} // namespace

// With nothing connected, dispatch still stamps the sending hub as origin and leaves the channel
// as it was.
TEST(MessageTest, DispatchWithoutReceiverOnlySetsOrigin)
{
    MessageHub hub;
    MessageBase message(3);
    EXPECT_EQ(message.origin, nullptr);
    hub.messageSender().dispatch(message);
    EXPECT_EQ(message.origin, &hub);
    EXPECT_EQ(message.channel, 3);
}

// An adapter filed on channel 1 ignores messages on every other channel, negative ones included.
// It emits once, with the payload, for a channel-1 message.
TEST(MessageTest, AdapterDecodesOnlyItsOwnChannel)
{
    MessageHub sender;
    MessageHub receiver;
    link(sender, receiver);
    auto* adapter = new IntSlotAdapter;
    QSignalSpy spy(adapter, SIGNAL(adapter_signal(int)));
    receiver.addSlot(adapter, 1);

    for (int channel : {2, 0, -1, -2, -3, -5}) {
        Message<int> other(7, channel);
        sender.messageSender().dispatch(other);
    }
    EXPECT_EQ(spy.count(), 0);

    Message<int> mine(42, 1);
    sender.messageSender().dispatch(mine);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 42);
}

// A second adapter filed on the same channel takes its place: slotAdapter(1) returns it, and only
// its target is called. The replaced adapter is not deleted early; it is deleted along with the
// other when the owning hub goes.
TEST(MessageTest, FilingAgainReplacesTheAdapterOfTheChannel)
{
    MessageHub hub;
    SlotTarget first;
    SlotTarget second;
    auto* a = new IntSlotAdapter;
    auto* b = new IntSlotAdapter;
    QPointer<IntSlotAdapter> watchA(a);
    QPointer<IntSlotAdapter> watchB(b);
    {
        MessageHub owner;
        owner.messageReceiver().addSlotAdapter(a, &first, SLOT(onInt(int)), 1);
        owner.messageReceiver().addSlotAdapter(b, &second, SLOT(onInt(int)), 1);
        EXPECT_EQ(owner.messageReceiver().slotAdapter(1), b);

        Message<int> message(5, 1);
        owner.messageReceiver().receive(message);
        EXPECT_EQ(first.calls, 0);
        EXPECT_EQ(second.calls, 1);
        EXPECT_EQ(second.last.toInt(), 5);
    }
    // The receiver owns both, the replaced one included.
    EXPECT_TRUE(watchA.isNull());
    EXPECT_TRUE(watchB.isNull());
}

// The same adapter is filed on channels 1, 2 and 1 again. It is deleted once with the hub, so the
// test ends with a null pointer and no double delete.
TEST(MessageTest, AdapterFiledTwiceIsDeletedOnce)
{
    QPointer<VoidSlotAdapter> watch;
    {
        MessageHub hub;
        auto* adapter = new VoidSlotAdapter;
        watch = adapter;
        hub.addSlot(adapter, 1);
        hub.addSlot(adapter, 2);
        hub.addSlot(adapter, 1);
    }
    EXPECT_TRUE(watch.isNull());
}

// The channel -2 message is consumed by intercept() before the -2 adapter can run. The channel-1
// message passes through. seen is 2 because intercept() is asked about both.
TEST(MessageTest, InterceptConsumesBeforeTheAdapter)
{
    MessageHub sender;
    ConsumingHub receiver;
    link(sender, receiver);
    SlotTarget target;
    receiver.messageReceiver().addSlotAdapter(new VoidSlotAdapter, &target, SLOT(onVoid()), -2);
    receiver.messageReceiver().addSlotAdapter(new VoidSlotAdapter, &target, SLOT(onVoid()), 1);

    MessageBase dying(-2);
    sender.messageSender().dispatch(dying);
    EXPECT_EQ(target.calls, 0);

    MessageBase trigger(1);
    sender.messageSender().dispatch(trigger);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(receiver.seen, 2);

    // Both ends name their owning hub, whose intercept() the receiver asks.
    EXPECT_EQ(receiver.messageReceiver().hub(), &receiver);
    EXPECT_EQ(receiver.messageSender().hub(), &receiver);
}

// Adding the same signal adapter twice keeps a single list entry but connects the signal twice.
// One emit therefore gives two calls.
TEST(MessageTest, SignalAdapterAddedTwiceDispatchesTwice)
{
    MessageHub sender;
    MessageHub receiver;
    link(sender, receiver);
    SlotTarget target;
    receiver.messageReceiver().addSlotAdapter(new VoidSlotAdapter, &target, SLOT(onVoid()), 1);

    SignalSource source;
    auto* adapter = new VoidSignalAdapter(sender.messageSender(), 1);
    sender.messageSender().addSignalAdapter(adapter, &source, SIGNAL(voidSignal()));
    sender.messageSender().addSignalAdapter(adapter, &source, SIGNAL(voidSignal()));
    EXPECT_EQ(sender.messageSender().signalAdapters().size(), 1u);

    emit source.voidSignal();
    EXPECT_EQ(target.calls, 2);
}

// A VoidSlotAdapter fires for a plain message and for messages with an int, a QString or a
// reference payload alike.
TEST(MessageTest, VoidSlotAdapterEmitsForAnyForm)
{
    MessageHub hub;
    auto* adapter = new VoidSlotAdapter;
    QSignalSpy spy(adapter, SIGNAL(adapter_signal()));
    hub.addSlot(adapter, 1);

    MessageBase plain(1);
    Message<int> number(3, 1);
    Message<QString> text(QStringLiteral("x"), 1);
    QStringList list;
    Message<QStringList&> reference(list, 1);
    hub.messageReceiver().receive(plain);
    hub.messageReceiver().receive(number);
    hub.messageReceiver().receive(text);
    hub.messageReceiver().receive(reference);
    EXPECT_EQ(spy.count(), 4);
}

// The asker is linked to two hubs, and both answer into the same int. Qt calls slots in the order
// they were connected, so the second hub writes last and its 20 remains.
TEST(MessageTest, ReferenceQueryKeepsTheAnswerOfTheLastConnectedHub)
{
    MessageHub asker;
    MessageHub first;
    MessageHub second;
    first.addSlot(new RefSlotFixedValueAdapter<int>(10), 3);
    second.addSlot(new RefSlotFixedValueAdapter<int>(20), 3);
    link(asker, first);
    link(asker, second);

    int value = -1;
    Message<int&> query(value, 3);
    asker.messageSender().dispatch(query);
    EXPECT_EQ(value, 20);
}

// Each reference slot adapter passes the message's referenced variable to the slot, which writes
// its answer into it. The channels mix positive, zero and negative values.
TEST(MessageTest, ReferenceSlotAdaptersLetTheSlotAnswer)
{
    MessageHub hub;
    SlotTarget target;
    target.intAnswer = 9;
    target.boolAnswer = true;
    target.stringAnswer = QStringLiteral("answer");
    target.listAnswer = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    MessageReceiver& receiver = hub.messageReceiver();
    receiver.addSlotAdapter(new IntRefSlotAdapter, &target, SLOT(answerInt(int&)), 2);
    receiver.addSlotAdapter(new BoolRefSlotAdapter, &target, SLOT(answerBool(bool&)), 0);
    receiver.addSlotAdapter(new QStringRefSlotAdapter, &target, SLOT(answerString(QString&)), -3);
    receiver.addSlotAdapter(
        new QStringListRefSlotAdapter, &target, SLOT(answerStringList(QStringList&)), 3);

    int number = 0;
    bool flag = false;
    QString text;
    QStringList list;
    Message<int&> m1(number, 2);
    Message<bool&> m2(flag, 0);
    Message<QString&> m3(text, -3);
    Message<QStringList&> m4(list, 3);
    receiver.receive(m1);
    receiver.receive(m2);
    receiver.receive(m3);
    receiver.receive(m4);
    EXPECT_EQ(number, 9);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, QStringLiteral("answer"));
    EXPECT_EQ(list, target.listAnswer);
    EXPECT_EQ(target.calls, 4);
}

// Every value adapter pair carries its payload from a source signal through
// a message to a target slot.
TEST(MessageTest, ValueAdaptersCarryTheirPayloadEndToEnd)
{
    // Each case has factories for a signal adapter bound to the given sender and for a slot
    // adapter, plus the signal and slot signatures, an emitter, and the value the target should
    // record in last.
    struct Case
    {
        const char* name;
        std::function<SignalAdapter*(MessageSender&)> signalAdapter;
        const char* sourceSignal;
        std::function<SlotAdapter*()> slotAdapter;
        const char* targetSlot;
        std::function<void(SignalSource&)> emitter;
        QVariant expected;
    };
    const QStringList list{QStringLiteral("x"), QStringLiteral("y")};
    // The unsigned case uses 4000000000, which is outside the range of int, so a payload cut to
    // int would fail the check.
    const std::vector<Case> cases = {
        {"bool", [](MessageSender& s) { return new BoolSignalAdapter(s, 1); },
            SIGNAL(boolSignal(bool)), [] { return new BoolSlotAdapter; }, SLOT(onBool(bool)),
            [](SignalSource& s) { emit s.boolSignal(true); }, QVariant(true)},
        {"int", [](MessageSender& s) { return new IntSignalAdapter(s, 1); }, SIGNAL(intSignal(int)),
            [] { return new IntSlotAdapter; }, SLOT(onInt(int)),
            [](SignalSource& s) { emit s.intSignal(-17); }, QVariant(-17)},
        {"unsigned", [](MessageSender& s) { return new UIntSignalAdapter(s, 1); },
            SIGNAL(uintSignal(unsigned int)), [] { return new UIntSlotAdapter; },
            SLOT(onUInt(unsigned int)), [](SignalSource& s) { emit s.uintSignal(4000000000u); },
            QVariant(4000000000u)},
        {"string", [](MessageSender& s) { return new QStringSignalAdapter(s, 1); },
            SIGNAL(stringSignal(QString)), [] { return new QStringSlotAdapter; },
            SLOT(onString(QString)),
            [](SignalSource& s) { emit s.stringSignal(QStringLiteral("path/\u00e9.sdf")); },
            QVariant(QStringLiteral("path/\u00e9.sdf"))},
        {"string list", [](MessageSender& s) { return new QStringListSignalAdapter(s, 1); },
            SIGNAL(stringListSignal(QStringList)), [] { return new QStringListSlotAdapter; },
            SLOT(onStringList(QStringList)),
            [list](SignalSource& s) { emit s.stringListSignal(list); }, QVariant(list)},
    };
    // New hubs are built for every case, so channel 1 can be reused without earlier adapters
    // taking part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageHub from;
        MessageHub to;
        link(from, to);
        SignalSource source;
        SlotTarget target;
        from.messageSender().addSignalAdapter(
            c.signalAdapter(from.messageSender()), &source, c.sourceSignal);
        to.messageReceiver().addSlotAdapter(c.slotAdapter(), &target, c.targetSlot, 1);
        c.emitter(source);
        EXPECT_EQ(target.calls, 1);
        EXPECT_EQ(target.last, c.expected);
    }
}

// A reference signal adapter hands the signal's own argument to the far
// side, which answers into it before the signal returns.
TEST(MessageTest, ReferenceSignalAdaptersReturnTheAnswerToTheSignal)
{
    // Each signal is emitted with a local variable. The answer is already in that variable when
    // emit returns, because the whole path runs synchronously.
    MessageHub from;
    MessageHub to;
    link(from, to);
    SignalSource source;
    SlotTarget target;
    target.intAnswer = 31;
    target.stringAnswer = QStringLiteral("label");
    target.listAnswer = QStringList{QStringLiteral("one")};
    MessageSender& sender = from.messageSender();
    sender.addSignalAdapter(
        new IntRefSignalAdapter(sender, 2), &source, SIGNAL(intRefSignal(int&)));
    sender.addSignalAdapter(
        new QStringRefSignalAdapter(sender, -3), &source, SIGNAL(stringRefSignal(QString&)));
    sender.addSignalAdapter(new QStringListRefSignalAdapter(sender, 3), &source,
        SIGNAL(stringListRefSignal(QStringList&)));
    to.messageReceiver().addSlotAdapter(new IntRefSlotAdapter, &target, SLOT(answerInt(int&)), 2);
    to.messageReceiver().addSlotAdapter(
        new QStringRefSlotAdapter, &target, SLOT(answerString(QString&)), -3);
    to.messageReceiver().addSlotAdapter(
        new QStringListRefSlotAdapter, &target, SLOT(answerStringList(QStringList&)), 3);

    int number = 0;
    QString text;
    QStringList list;
    emit source.intRefSignal(number);
    emit source.stringRefSignal(text);
    emit source.stringListRefSignal(list);
    EXPECT_EQ(number, 31);
    EXPECT_EQ(text, QStringLiteral("label"));
    EXPECT_EQ(list, target.listAnswer);
}

TEST(MessageTest, ReturnValueAdapterAnswersWithTheGetter)
{
    // The adapter calls the getter on every query, so changing current to 3 shows in the next
    // answer.
    struct View
    {
        int current = 12;
        int currentIndex() const { return current; }
    } view;
    MessageHub hub;
    hub.addSlot(new RefSlotReturnValueAdapter<View, int>(&view, &View::currentIndex), 2);
    int value = 0;
    Message<int&> query(value, 2);
    hub.messageReceiver().receive(query);
    EXPECT_EQ(value, 12);

    view.current = 3;
    hub.messageReceiver().receive(query);
    EXPECT_EQ(value, 3);
}

TEST(MessageTest, ReturnValueAdapterWithoutGetterThrows)
{
    MessageHub hub;
    // A null object and an empty std::function: the query makes receive() throw
    // std::bad_function_call.
    hub.addSlot(new RefSlotReturnValueAdapter<int, int>(nullptr, {}), 2);
    int value = 0;
    Message<int&> query(value, 2);
    EXPECT_THROW(hub.messageReceiver().receive(query), std::bad_function_call);
}

// The hub deletes both of its adapters. The last emit reaches no deleted adapter, so the test
// passes by not crashing.
TEST(MessageTest, HubOwnsItsAdapters)
{
    QPointer<SignalAdapter> signalAdapter;
    QPointer<SlotAdapter> slotAdapter;
    SignalSource source;
    {
        MessageHub hub;
        signalAdapter = new IntSignalAdapter(hub.messageSender(), 1);
        slotAdapter = new IntSlotAdapter;
        hub.messageSender().addSignalAdapter(signalAdapter, &source, SIGNAL(intSignal(int)));
        hub.addSlot(slotAdapter, 1);
    }
    EXPECT_TRUE(signalAdapter.isNull());
    EXPECT_TRUE(slotAdapter.isNull());
    // The connection went with the adapter.
    emit source.intSignal(1);
}
