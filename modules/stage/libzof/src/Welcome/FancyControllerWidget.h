#pragma once

#include <ZOF/Controllers/Controller.h>
#include "Welcome/FancyItemWidget.h"

#include <vector>

class Action;

// A start page list that is also a controller: it lists the actions it
// holds, sorted by label with equal labels shown once, and triggers an
// action when its item is pressed.
class FancyControllerWidget : public FancyItemWidget, public Controller
{
    Q_OBJECT

public:
    explicit FancyControllerWidget(QWidget* parent = nullptr);
    ~FancyControllerWidget() override;

    void actionsChanged() override;
    // A destroyed action leaves the list at once, before the controller
    // forgets it.
    bool intercept(MessageBase& message) override;

    // The listed actions by item id; a destroyed one is null.
    const std::vector<Action*>& listed() const;

public slots:
    void item_activated(int index);

private:
    std::vector<Action*> listedActions;
};
