#pragma once

#include <ZOF/Controllers/Controller.h>
#include "Frame/DockPage.h"

#include <map>

class QScrollArea;
class QVBoxLayout;
class WidgetProxyController;

extern const char* const style_ControllerDockScroller;

// A dock page that shows one input widget per held action of its
// category: a combo box for a "CHOISE_STRINGLIST_ACTION", a horizontal
// slider for an "INDEX_ACTION"; other types get none. The dock holds the
// main window's offered actions as one of its content controllers; each
// input widget sits in a WidgetProxyController that is a content
// controller of the window too and picks its action by type and id.
class ControllerDock : public DockPage, public Controller
{
    Q_OBJECT

public:
    ControllerDock(const QString& name, const QString& category);
    ~ControllerDock() override;

    // Drops the proxy of a destroyed action at once (channel -2), so that
    // no stale entry can reach it; every other message goes on to
    // Controller::intercept.
    bool intercept(MessageBase& message) override;
    void actionsChanged() override;

    // The shown input widgets' proxies, by action address.
    const std::map<Action*, WidgetProxyController*>& proxies() const;

private:
    void dropProxy(std::map<Action*, WidgetProxyController*>::iterator entry);

    QVBoxLayout* mInnerLayout;
    QScrollArea* mScroller;
    std::map<Action*, WidgetProxyController*> mProxies;
    QWidget* mInnerWidget;
};
