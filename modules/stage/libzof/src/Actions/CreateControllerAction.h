#pragma once

#include <ZOF/Actions/Action.h>

#include <vector>

class Controller;

// An action that carries a list of controllers (not owned) for whoever
// triggers it to place.
class CreateControllerAction : public Action
{
    Q_OBJECT

public:
    CreateControllerAction(const QString& type, QObject* parent);

    void addController(Controller* controller);
    std::vector<Controller*> queryControllers() const;

    Action* clone(QObject* parent) const override;

private:
    std::vector<Controller*> mControllers;
};
