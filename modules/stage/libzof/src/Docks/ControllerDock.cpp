/*
 * Builds a scrollable column of input widgets, one for each held action of the dock's category,
 * and keeps it in step with the actions the Controller part holds. actionsChanged compares the
 * held set with mProxies. It drops proxies whose action is gone and wraps a new combo box or
 * slider in a WidgetProxyController for each new action of a known type. intercept drops a proxy
 * as soon as its action reports destruction. Each proxy is registered with the main window as a
 * content controller; dropProxy unregisters it before deleting it later.
 */
#include "Docks/ControllerDock.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Controllers/ComboBoxController.h"
#include "Controllers/SliderController.h"
#include "Docks/WidgetProxyController.h"
#include <ZOF/Window/ZOF.h>

#include <QBoxLayout>
#include <QScrollArea>

#include <vector>

// Removes the scroll area's border and background, so the widgets sit directly on the page.
const char* const style_ControllerDockScroller =
    "QFrame#ControllerDockScroller {  border: none;  background: transparent;}";

ControllerDock::ControllerDock(const QString& name, const QString& category)
    : DockPage(name, category), mInnerLayout(nullptr), mScroller(nullptr), mInnerWidget(nullptr)
{
    setActionCategory(category);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mScroller = new QScrollArea(this);
    mScroller->setObjectName(QStringLiteral("ControllerDockScroller"));
    mScroller->setStyleSheet(QString::fromLatin1(style_ControllerDockScroller));
    mScroller->setWidgetResizable(true);
    layout->addWidget(mScroller);

    mInnerWidget = new QWidget(mScroller);
    // Ignored width makes the inner widget follow the scroll area's width without asking for its
    // own; Maximum height keeps it from growing past its size hint.
    mInnerWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    mInnerLayout = new QVBoxLayout(mInnerWidget);
    mScroller->setWidget(mInnerWidget);

    // With no main window yet, this constructor registers the dock nowhere, and no actions reach
    // it from a window.
    if (ZOF* window = ZOF::instance())
        window->addContentController(this);
}

ControllerDock::~ControllerDock()
{
    // Leave the window while the dock is whole; the proxies leave it as
    // they die with the inner widget.
    if (Content* owner = content())
        owner->eraseContentController(this);
}

const std::map<Action*, WidgetProxyController*>& ControllerDock::proxies() const
{
    return mProxies;
}

bool ControllerDock::intercept(MessageBase& message)
{
    if (message.channel == Channel::Destroyed) {
        // The message carries the dying action's address; here it serves only as a map key and is
        // never dereferenced.
        Action* action = static_cast<Message<Action*>&>(message).value;
        auto entry = mProxies.find(action);
        if (entry != mProxies.end())
            dropProxy(entry);
    }
    // After the proxy is dropped, the Destroyed message still goes on to the base handler.
    return Controller::intercept(message);
}

void ControllerDock::dropProxy(std::map<Action*, WidgetProxyController*>::iterator entry)
{
    WidgetProxyController* proxy = entry->second;
    mProxies.erase(entry);
    // Unregistered while the proxy is still whole, so the window stops offering it actions before
    // it goes.
    if (Content* owner = proxy->content())
        owner->eraseContentController(proxy);
    proxy->hide();
    // Deleted once control returns to the event loop, so a proxy still on the call stack is not
    // destroyed under itself.
    proxy->deleteLater();
}

void ControllerDock::actionsChanged()
{
    const std::set<Action*>& held = Controller::actions();

    // Collected first and dropped after the loop, because dropProxy erases from mProxies and would
    // invalidate the loop's iterator.
    std::vector<Action*> gone;
    for (const auto& entry : mProxies)
        if (!held.count(entry.first))
            gone.push_back(entry.first);
    for (Action* action : gone)
        dropProxy(mProxies.find(action));

    ZOF* window = ZOF::instance();
    // Example: held {A combo, B index, C other} with mProxies {A, D}. D was dropped above, A is
    // kept, and B gets a slider. C is skipped on every call because it never enters mProxies.
    for (Action* action : held) {
        if (mProxies.count(action))
            continue;
        QWidget* widget = nullptr;
        if (action->type() == QLatin1String(ActionType::CHOISE_STRINGLIST_ACTION)) {
            auto* combo = new ComboBoxController(nullptr);
            combo->setActionId(action->id());
            widget = combo;
        } else if (action->type() == QLatin1String(ActionType::INDEX_ACTION)) {
            auto* slider = new SliderController(nullptr);
            slider->setOrientation(Qt::Horizontal);
            slider->setActionId(action->id());
            widget = slider;
        } else {
            continue;
        }
        // The widget is created without a parent; the proxy re-parents it, and the proxy itself is
        // owned by mInnerWidget.
        auto* proxy = new WidgetProxyController(widget, mInnerWidget);
        mProxies[action] = proxy;
        mInnerLayout->addWidget(proxy);
        if (window)
            window->addContentController(proxy);
    }
}
