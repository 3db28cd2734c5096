/*
 * Decides where a dropped file goes by asking the page's own file open actions. firstLocalFile
 * keeps only the first URL of a uri-list drop. target tries the CSRML category's action before the
 * COMP one, so a suffix that both accept goes to the subgraphs.
 */
#include "page/FileDrop.h"

#include "page/KIVActionVocabulary.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Contents/Content.h>
#include <ZOF/Actions/FileOpenAction.h>

#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

namespace {

bool accepts(const Content& page, const char* category, const QString& path)
{
    // A page without an action of that category, or with one that is not a FileOpenAction, accepts
    // nothing.
    const auto* open = dynamic_cast<const FileOpenAction*>(page.action(
        QString::fromLatin1(ActionType::FILE_OPEN_ACTION), QString::fromLatin1(category), false));
    // The suffix is the part after the last dot, so "a.tar.xml" is checked as "xml".
    return open && open->canHandleSuffix(QFileInfo(path).suffix());
}

} // namespace

QString FileDrop::firstLocalFile(const QMimeData* data)
{
    // A drop without a URI list, such as plain text, gives an empty path.
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return QString();
    const QList<QUrl> urls = data->urls();
    // toLocalFile gives an empty string for a URL that is not a local file, and target then
    // answers None.
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

FileDrop::Target FileDrop::target(const Content& page, const QString& path)
{
    if (path.isEmpty())
        return None;
    if (accepts(page, KIVActionCategory::CSRML, path))
        return Subgraphs;
    if (accepts(page, KIVActionCategory::COMP, path))
        return Structures;
    return None;
}
