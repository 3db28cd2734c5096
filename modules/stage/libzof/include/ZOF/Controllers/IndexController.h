#pragma once

#include <ZOF/Controllers/Controller.h>
#include <ZOF/Controllers/IndexState.h>

#include <initializer_list>
#include <vector>

// What the controllers that keep an "INDEX_ACTION"'s position share (the
// spin box and the navigation bar): a message on an index channel is taken
// into the state and shown, any other is the controller's; when the actions
// change, the state is asked for again on the channels the controller
// shows, or cleared when no action is left, and shown.
class IndexController : public Controller
{
public:
    // The index channels asked for, in that order.
    explicit IndexController(std::initializer_list<int> requested);

    bool intercept(MessageBase& message) override;
    void actionsChanged() override;
    // Shows the state.
    virtual void updateStatus() = 0;
    // Back to the state without an action.
    void initStatus();

protected:
    IndexState mIndex;

private:
    std::vector<int> mRequested;
};
