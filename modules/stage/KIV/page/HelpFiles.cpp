/*
 * Finds files in the help folder named by the system's help directory and hands the tutorial to
 * the desktop. Both failure cases go through one error box, which shows the HTML-escaped path and
 * a reason. existing checks that the path is a file before anything opens it, so the tutorial and
 * the sample entries share that check and its message.
 */
#include "page/HelpFiles.h"

#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/System.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

const char* const HelpFiles::Tutorial = "kiv_tutorial.pdf";
const char* const HelpFiles::SampleSubgraphs = "kiv_sample_csrml.xml";
const char* const HelpFiles::SampleStructures = "kiv_sample_structures.sdf";

namespace {

void reportOpenFailure(const QString& path, const QString& reason)
{
    ZOFDialogs::errorMessage(
        QStringLiteral("KIV cannot open this file:<br>") + path.toHtmlEscaped(), reason);
}

} // namespace

QString HelpFiles::path(const char* name)
{
    // decodeName turns the 8-bit directory string into a QString in the local file name encoding.
    const QString dir = QFile::decodeName(NexaBase::System::instance().helpDir().c_str());
    return QDir(dir).filePath(QString::fromLatin1(name));
}

void HelpFiles::openTutorial()
{
    const QString tutorial = existing(Tutorial);
    if (tutorial.isEmpty())
        return;
    // openUrl answers false when the desktop hands the URL to no program; that is reported as a
    // missing viewer.
    if (!ZOFDialogs::openUrl(QUrl::fromLocalFile(tutorial)))
        reportOpenFailure(tutorial, QStringLiteral("A suitable PDF viewer is missing."));
}

QString HelpFiles::existing(const char* name)
{
    const QString file = path(name);
    // isFile is false for a directory as well, so a folder with that name counts as missing.
    if (QFileInfo(file).isFile())
        return file;
    reportOpenFailure(file, QStringLiteral("The file seems to be missing."));
    return QString();
}
