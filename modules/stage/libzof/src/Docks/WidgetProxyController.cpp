/*
 * Wraps a widget in a grid layout and, when that widget is a Controller, forwards every Controller
 * call to it; otherwise each call falls back to the proxy's own Controller base. A content holding
 * the proxy therefore offers actions, settings and compatibility checks to the wrapped controller.
 * connect and disconnect wire the action's message sender and receiver to the wrapped controller's
 * pair, in both directions. The destructor leaves the content first, so the release runs through
 * these overrides.
 */
#include "Docks/WidgetProxyController.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Contents/Content.h>

#include <QGridLayout>

WidgetProxyController::WidgetProxyController(QWidget* widget, QWidget* parent)
    : QWidget(parent), mTarget(dynamic_cast<Controller*>(widget))
{
    auto* layout = new QGridLayout(this);
    if (widget) {
        widget->setParent(this);
        layout->addWidget(widget, 1, 1);
    }
}

WidgetProxyController::~WidgetProxyController()
{
    // Leave the content while whole, so the wrapped controller lets go of
    // its actions through the forwarding updateActions.
    if (Content* owner = content())
        owner->eraseContentController(this);
}

Controller* WidgetProxyController::target() const
{
    return mTarget;
}

void WidgetProxyController::setActionType(const QString& type)
{
    if (mTarget)
        mTarget->setActionType(type);
    else
        Controller::setActionType(type);
}

void WidgetProxyController::setActionCategory(const QString& category)
{
    if (mTarget)
        mTarget->setActionCategory(category);
    else
        Controller::setActionCategory(category);
}

void WidgetProxyController::updateActions(std::set<Action*>& offered)
{
    if (mTarget)
        mTarget->updateActions(offered);
    else
        Controller::updateActions(offered);
}

bool WidgetProxyController::isLocal() const
{
    return mTarget ? mTarget->isLocal() : Controller::isLocal();
}

void WidgetProxyController::setLocal(bool local)
{
    if (mTarget)
        mTarget->setLocal(local);
    else
        Controller::setLocal(local);
}

const std::set<Action*>& WidgetProxyController::actions() const
{
    // With a target this is the wrapped controller's set, and the proxy's own base set is not
    // consulted.
    return mTarget ? mTarget->actions() : Controller::actions();
}

void WidgetProxyController::setAutoAdd(bool autoAdd)
{
    if (mTarget)
        mTarget->setAutoAdd(autoAdd);
    else
        Controller::setAutoAdd(autoAdd);
}

void WidgetProxyController::setAutoRemove(bool autoRemove)
{
    if (mTarget)
        mTarget->setAutoRemove(autoRemove);
    else
        Controller::setAutoRemove(autoRemove);
}

void WidgetProxyController::setAutoConnect(bool autoConnect)
{
    if (mTarget)
        mTarget->setAutoConnect(autoConnect);
    else
        Controller::setAutoConnect(autoConnect);
}

void WidgetProxyController::connect(Action* action)
{
    if (!mTarget) {
        Controller::connect(action);
        return;
    }
    // The wrapped controller's sender goes to the action's receiver, and the action's sender back
    // to the wrapped controller's receiver. Messages therefore pass between the action and the
    // widget, never through the proxy.
    QObject::connect(&mTarget->messageSender(), &MessageSender::send, &action->messageReceiver(),
        &MessageReceiver::receive);
    QObject::connect(&action->messageSender(), &MessageSender::send, &mTarget->messageReceiver(),
        &MessageReceiver::receive);
}

void WidgetProxyController::disconnect(Action* action)
{
    if (!mTarget) {
        Controller::disconnect(action);
        return;
    }
    // Removes exactly the two links connect made and leaves the action's other connections in
    // place.
    QObject::disconnect(&mTarget->messageSender(), &MessageSender::send, &action->messageReceiver(),
        &MessageReceiver::receive);
    QObject::disconnect(&action->messageSender(), &MessageSender::send, &mTarget->messageReceiver(),
        &MessageReceiver::receive);
}

bool WidgetProxyController::isCompatible(Action* action)
{
    return mTarget ? mTarget->isCompatible(action) : Controller::isCompatible(action);
}
