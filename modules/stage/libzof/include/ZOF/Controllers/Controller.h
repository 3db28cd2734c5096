#pragma once

#include <ZOF/Adapters/MessageHub.h>

#include <QString>
#include <functional>
#include <set>

class Action;

// The widget side of the action protocol. A controller holds the actions of
// its content that pass its type, category and id filters (an empty filter
// passes everything), keeps itself connected to them, and reconciles what
// it holds with every offer its content makes.
class Controller : public MessageHub
{
public:
    Controller();
    ~Controller() override;

    // Channel -2: the action is dying; disconnect and forget it.
    bool intercept(MessageBase& message) override;

    // The setters only store; they take effect at the next offer.
    virtual void setActionType(const QString& type);
    virtual void setActionCategory(const QString& category);
    virtual void setActionId(const QString& id);
    QString actionType() const;
    QString actionCategory() const;
    QString actionId() const;

    virtual void updateActions(std::set<Action*>& offered);

    virtual bool isLocal() const;
    virtual void setLocal(bool local);
    virtual const std::set<Action*>& actions() const;
    virtual void setAutoAdd(bool autoAdd);
    virtual void setAutoRemove(bool autoRemove);
    virtual void setAutoConnect(bool autoConnect);
    bool autoAdd() const;
    bool autoRemove() const;
    bool autoConnect() const;

    // How a controller that dies first leaves its content. Content and
    // controller are tied both ways (the content offers its actions to its
    // controllers; a controller must not stay filed there once freed): the
    // content that adds a controller hands it this way back, and takes it
    // away as it erases the controller, so that controllers need not know
    // the content tree. Empty while the controller is in no content.
    using LeaveContent = std::function<void(Controller*)>;
    void setLeaveContent(LeaveContent leave);

    // Connects this controller's sender to the action's receiver and the
    // action's sender to this controller's receiver.
    virtual void connect(Action* action);
    virtual void disconnect(Action* action);

    virtual bool isCompatible(Action* action);
    // Called once after updateActions changed the held set.
    virtual void actionsChanged();
    virtual bool isCompatibleType(Action* action);
    virtual bool isCompatibleCategory(Action* action);
    virtual bool isCompatibleId(Action* action);

private:
    QString mType;
    QString mCategory;
    QString mId;
    std::set<Action*> mActions;
    bool mAutoAdd;
    bool mAutoRemove;
    bool mAutoConnect;
    bool mLocal;
    LeaveContent mLeaveContent;
};
