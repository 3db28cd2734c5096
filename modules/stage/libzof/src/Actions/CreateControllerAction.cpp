/*
 * Controllers are kept in insertion order, duplicates included, and never deleted here; a clone
 * copies only the type, so it starts with no controllers.
 */
#include "Actions/CreateControllerAction.h"

CreateControllerAction::CreateControllerAction(const QString& type, QObject* parent)
    : Action(type, parent)
{ }

void CreateControllerAction::addController(Controller* controller)
{
    mControllers.push_back(controller);
}

std::vector<Controller*> CreateControllerAction::queryControllers() const
{
    return mControllers;
}

Action* CreateControllerAction::clone(QObject* parent) const
{
    return new CreateControllerAction(type(), parent);
}
