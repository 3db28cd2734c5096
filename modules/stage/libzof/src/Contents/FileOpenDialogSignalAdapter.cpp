/*
 * Asks for a file in a dialog whose filter lists the file types of the candidate actions, then
 * passes the chosen path on to the path adapter's slot.
 */
#include <ZOF/Contents/FileOpenDialogSignalAdapter.h>

#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

FileOpenDialogSignalAdapter::FileOpenDialogSignalAdapter(MessageSender& sender, int channel)
    : FileOpenSignalAdapter(sender, channel)
{ }

const char* FileOpenDialogSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot_dialog());
}

QString FileOpenDialogSignalAdapter::filterText() const
{
    FileOpenAction::FileTypes merged;
    for (FileOpenAction* action : candidates())
        for (const auto& type : action->fileTypes())
            merged.insert(type); // the first action's set for a name wins

    QString filter;
    for (const auto& type : merged) {
        filter += type.first;
        bool first = true;
        for (const QString& suffix : type.second) {
            // A type named Data with the suffixes dat and txt gives "Data (*.dat *.txt);;".
            filter += QString::fromLatin1(first ? " (*.%1" : " *.%1").arg(suffix);
            first = false;
        }
        filter += QStringLiteral(");;");
    }
    return filter;
}

void FileOpenDialogSignalAdapter::adapter_slot_dialog()
{
    if (candidates().empty())
        return;
    const QString path = ZOFDialogs::openFileName(QStringLiteral("Open File"), filterText());
    // A cancelled dialog gives an empty path, which adapter_slot ignores.
    adapter_slot(path);
}
