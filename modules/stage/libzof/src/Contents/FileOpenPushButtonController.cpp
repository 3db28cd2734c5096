/*
 * A push button whose click opens the file dialog for the file open actions it holds, keeping
 * those actions when the content offers fewer.
 */
#include <ZOF/Contents/FileOpenPushButtonController.h>

#include <ZOF/Actions/ActionVocabulary.h>
#include "Adapters/EnabledAndVisible.h"
#include <ZOF/Contents/FileOpenDialogSignalAdapter.h>
#include <ZOF/Adapters/MessageChannels.h>

FileOpenPushButtonController::FileOpenPushButtonController(QWidget* parent) : QPushButton(parent)
{
    setActionType(QString::fromLatin1(ActionType::FILE_OPEN_ACTION));
    setAutoRemove(false);
    messageSender().addSignalAdapter(
        new FileOpenDialogSignalAdapter(messageSender(), Channel::Trigger), this,
        SIGNAL(clicked()));
    receiveEnabledAndVisible(messageReceiver(), this);
}
