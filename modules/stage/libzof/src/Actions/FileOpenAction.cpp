/*
 * A file open action maps type names to suffix sets, answers whether a suffix is accepted, and
 * passes its Trigger channel to a receiver's slot that takes a QString.
 */
#include <ZOF/Actions/FileOpenAction.h>

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSlotAdapter.h"

#include <QByteArray>

FileOpenAction::FileOpenAction(QObject* parent)
    : Action(QString::fromLatin1(ActionType::FILE_OPEN_ACTION), parent)
{ }

Action* FileOpenAction::clone(QObject* parent) const
{
    return new FileOpenAction(parent);
}

FileOpenAction::FileTypes FileOpenAction::fileTypes() const
{
    return mFileTypes;
}

// A suffix matches when some type lists it in all upper or all lower case: with "mol" stored,
// "MOL" and "Mol" match; with "Mol" stored, no spelling matches.
bool FileOpenAction::typesAccept(const FileTypes& types, const QString& suffix)
{
    const QString upper = suffix.toUpper();
    const QString lower = suffix.toLower();
    for (const auto& type : types)
        if (type.second.count(upper) || type.second.count(lower))
            return true;
    return false;
}

bool FileOpenAction::canHandleSuffix(const QString& suffix) const
{
    return typesAccept(mFileTypes, suffix);
}

void FileOpenAction::addFileType(const QString& suffix, const QString& typeName)
{
    mFileTypes[typeName].insert(suffix);
}

void FileOpenAction::setFileTypes(const FileTypes& types)
{
    if (&types == &mFileTypes)
        return;
    mFileTypes = types;
}

void FileOpenAction::bindOpenSlot(QObject* receiver, const char* slot)
{
    if (!receiver || !slot || !*slot)
        return;
    QByteArray member(slot);
    // Qt's SLOT() puts the code '1' before the name; a bare "open(QString)" gets it here, so both
    // forms connect.
    if (member.at(0) < '0' || member.at(0) > '9')
        member.prepend('1');
    // Filed on Trigger, replacing any adapter there; the receiver still deletes the old one when
    // it ends.
    messageReceiver().addSlotAdapter(
        new QStringSlotAdapter, receiver, member.constData(), Channel::Trigger);
}
