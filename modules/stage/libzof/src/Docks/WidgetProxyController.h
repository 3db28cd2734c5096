#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QWidget>

// Hosts a controller widget and stands in for it as a Controller: a content
// that holds the proxy offers its actions to the wrapped controller, which
// holds, connects and shows them itself. The proxy's own Controller part
// holds no actions.
class WidgetProxyController : public QWidget, public Controller
{
    Q_OBJECT

public:
    // The widget is re-parented to the proxy; it should be a controller
    // widget. Without one the proxy acts as a plain Controller.
    WidgetProxyController(QWidget* widget, QWidget* parent);
    ~WidgetProxyController() override;

    // The wrapped controller, or null.
    Controller* target() const;

    void setActionType(const QString& type) override;
    void setActionCategory(const QString& category) override;
    void updateActions(std::set<Action*>& offered) override;
    bool isLocal() const override;
    void setLocal(bool local) override;
    const std::set<Action*>& actions() const override;
    void setAutoAdd(bool autoAdd) override;
    void setAutoRemove(bool autoRemove) override;
    void setAutoConnect(bool autoConnect) override;
    // The connections Controller::connect makes, made for the wrapped
    // controller's hub.
    void connect(Action* action) override;
    void disconnect(Action* action) override;
    bool isCompatible(Action* action) override;

private:
    Controller* mTarget;
};
