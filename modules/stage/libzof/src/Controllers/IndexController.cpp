/*
 * Caches index state: channels from Current upward go into mIndex and refresh the display; lower
 * channels go to the base.
 */
#include <ZOF/Controllers/IndexController.h>

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageBase.h>

IndexController::IndexController(std::initializer_list<int> requested) : mRequested(requested) { }

bool IndexController::intercept(MessageBase& message)
{
    if (message.channel < IndexChannel::Current)
        return Controller::intercept(message);
    mIndex.take(message);
    updateStatus();
    return true;
}

void IndexController::actionsChanged()
{
    // With no actions the cache is cleared; otherwise the requested channels are asked for.
    if (Controller::actions().empty())
        initStatus();
    else
        mIndex.request(messageSender(), mRequested);
    updateStatus();
}

void IndexController::initStatus()
{
    mIndex.clear();
}
