// Saving what the page shows, copying one record to the clipboard, and the
// start page's entries: the tutorial, the example files and the two "open"
// entries.
#include "page/KIVMatchContent.h"

#include "page/KIVSave.h"
#include "page/MatchSide.h"

#include "page/CSRMLContentView.h"
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Dialogs/ProgressDialog.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/RuntimeException.h>
#include <NexaBase/System.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>

namespace {

const char* const Tutorial = "kiv_tutorial.pdf";
const char* const SampleSubgraphs = "kiv_sample_csrml.xml";
const char* const SampleStructures = "kiv_sample_structures.sdf";

void reportSaveFailure(const QString& name, const QString& reason)
{
    ZOFDialogs::errorMessage(
        QStringLiteral("KIV cannot save this file:<br>") + name.toHtmlEscaped(),
        reason.toHtmlEscaped());
}

void reportOpenFailure(const QString& path, const QString& reason)
{
    ZOFDialogs::errorMessage(
        QStringLiteral("KIV cannot open this file:<br>") + path.toHtmlEscaped(), reason);
}

// Writes count records into name under a progress dialog titled title; an
// existing file is replaced only once every record was written. Shows the
// error box and returns false when the file could not be saved.
bool saveWithProgress(QWidget* parent, const QString& name, const QString& title, int count,
    const std::function<void(int, const KIVSave::Sink&)>& writeRecord)
{
    std::unique_ptr<ProgressDialog> progress =
        ProgressDialog::create(parent, title, title, QString(), count);
    QString error;
    try {
        error = KIVSave::writeAll(name, count, writeRecord, [&progress](int i) {
            progress->setLabelText(QStringLiteral("Writing Record ") + QString::number(i + 1));
            progress->setValue(i);
        });
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    progress->setValue(count);
    if (!error.isEmpty()) {
        reportSaveFailure(name, error);
        return false;
    }
    return true;
}

QString helpFile(const char* name)
{
    const QString dir = QFile::decodeName(NexaBase::System::instance().helpDir().c_str());
    return QDir(dir).filePath(QString::fromLatin1(name));
}

void toClipboard(const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

} // namespace

std::string KIVMatchContent::getCompoundLabel(int position) const
{
    return mCompound->label(position);
}

std::string KIVMatchContent::getSubgraphLabel(int position) const
{
    return mSubgraph->label(position);
}

std::string KIVMatchContent::getCompoundText(int position) const
{
    return mCompound->text(position);
}

std::string KIVMatchContent::getSubgraphText(int position) const
{
    return mSubgraph->text(position);
}

std::string KIVMatchContent::label(const MatchSide& side, int position) const
{
    return &side == mSubgraph.get() ? getSubgraphLabel(position) : getCompoundLabel(position);
}

std::string KIVMatchContent::text(const MatchSide& side, int position) const
{
    return &side == mSubgraph.get() ? getSubgraphText(position) : getCompoundText(position);
}

void KIVMatchContent::slot_save_compounds()
{
    if (!currentCompoundSourceValid() || mCompound->source()->empty())
        return;
    // Keep the source alive while it is written, whatever the slot's
    // dialogs let happen to the view.
    const Talvo::SharedSource source = mCompound->source();
    const QString suffix = QFileInfo(QFile::decodeName(source->path().c_str())).suffix();
    const QString chosen = ZOFDialogs::saveFileName(
        this, QStringLiteral("Save Structure File"), KIVSave::filterFor(suffix), suffix);
    if (chosen.isEmpty())
        return;
    const QString name = KIVSave::withSuffix(chosen, suffix);
    // The dialog asked about the name chosen; a file under the longer name
    // is replaced only when the user agrees.
    if (name != chosen && QFileInfo::exists(name) &&
        !ZOFDialogs::yesCancelQuestion(
            QStringLiteral("The file %1 already exists.<br>Do you want to replace it?")
                .arg(name.toHtmlEscaped())))
        return;
    try {
        saveWithProgress(this, name, QStringLiteral("Saving Structure File"), int(source->size()),
            [&source](int i, const KIVSave::Sink& sink) {
                // Straight from the structure file, piece by piece: a record
                // of any size is saved without being held. A file changed on
                // disk gives no bytes: saving on would write empty or cut
                // records.
                if (!source->copyText(unsigned(i), sink) && source->fileChanged())
                    throw NexaBase::RuntimeException(
                        "The structure file changed on disk after it was opened.");
            });
    } catch (const std::exception& e) {
        reportSaveFailure(name, QString::fromStdString(e.what()));
    }
}

void KIVMatchContent::saveLabels(const MatchSide& side)
{
    const Talvo::SharedSource source = side.source();
    if (!currentSourceValid(side) || source->empty())
        return;
    const QString name =
        ZOFDialogs::saveFileName(this, QStringLiteral("Save %1 Names").arg(side.name()),
            QStringLiteral("Text Files (*.*)"), QString());
    if (name.isEmpty())
        return;
    try {
        saveWithProgress(this, name, QStringLiteral("Saving %1 Names").arg(side.name()),
            int(source->size()), [this, &side](int i, const KIVSave::Sink& sink) {
                const std::string line = label(side, i) + '\n';
                sink(line.data(), line.size());
            });
    } catch (const std::exception& e) {
        reportSaveFailure(name, QString::fromStdString(e.what()));
    }
}

void KIVMatchContent::slot_save_compound_labels()
{
    saveLabels(*mCompound);
}

void KIVMatchContent::slot_save_subgraph_labels()
{
    saveLabels(*mSubgraph);
}

void KIVMatchContent::copy(const MatchSide& side, int entry, int index)
{
    if (!currentSourceValid(side) || side.source()->empty())
        return;
    if (entry == 0)
        toClipboard(text(side, index));
    else if (entry == 1)
        toClipboard(label(side, index));
}

void KIVMatchContent::copy_compound(int entry, int index)
{
    copy(*mCompound, entry, index);
}

void KIVMatchContent::copy_subgraph(int entry, int index)
{
    copy(*mSubgraph, entry, index);
}

void KIVMatchContent::open_help()
{
    const QString path = helpFile(Tutorial);
    if (!QFileInfo(path).isFile()) {
        reportOpenFailure(path, QStringLiteral("The file seems to be missing."));
        return;
    }
    if (!ZOFDialogs::openUrl(QUrl::fromLocalFile(path)))
        reportOpenFailure(path, QStringLiteral("A suitable PDF viewer is missing."));
}

void KIVMatchContent::open_example()
{
    // A missing example is told as a missing tutorial is; the other one
    // still opens.
    const QString subgraphs = helpFile(SampleSubgraphs);
    if (QFileInfo(subgraphs).isFile())
        openCSRMLFile(subgraphs);
    else
        reportOpenFailure(subgraphs, QStringLiteral("The file seems to be missing."));
    const QString structures = helpFile(SampleStructures);
    if (QFileInfo(structures).isFile())
        openCompFile(structures);
    else
        reportOpenFailure(structures, QStringLiteral("The file seems to be missing."));
}

void KIVMatchContent::welcome_open_csrml()
{
    emit welcome_open_csrml_signal();
}

void KIVMatchContent::welcome_open_comp()
{
    emit welcome_open_comp_signal();
}
