/*
 * Sets up a widgetless controller of file open actions and attaches signal adapters that either
 * forward a path or open the file dialog first.
 */
#include "Contents/FileOpenController.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Contents/FileOpenDialogSignalAdapter.h>
#include <ZOF/Adapters/MessageChannels.h>

#include <QMetaObject>

FileOpenController::FileOpenController()
{
    setActionType(QString::fromLatin1(ActionType::FILE_OPEN_ACTION));
    setAutoRemove(false);
}

FileOpenController::FileOpenController(QObject* source, const char* signal) : FileOpenController()
{
    addDefaultSignal(source, signal);
}

void FileOpenController::addDefaultSignal(QObject* source, const char* signal)
{
    // A null source, a null signal or an empty signal text adds no adapter.
    if (!source || !signal || !*signal)
        return;
    // SIGNAL() texts start with a code digit.
    const QByteArray signature = QMetaObject::normalizedSignature(signal + 1);
    const QByteArray slot = QMetaObject::normalizedSignature("adapter_slot(const QString&)");
    FileOpenSignalAdapter* adapter = nullptr;
    // Compares the signal's arguments with those of adapter_slot: a signal carrying a QString,
    // such as textChanged(QString), gets the plain path adapter, while clicked() gets the dialog
    // adapter.
    if (QMetaObject::checkConnectArgs(signature.constData(), slot.constData()))
        adapter = new FileOpenSignalAdapter(messageSender(), Channel::Trigger);
    else
        adapter = new FileOpenDialogSignalAdapter(messageSender(), Channel::Trigger);
    messageSender().addSignalAdapter(adapter, source, signal);
}
