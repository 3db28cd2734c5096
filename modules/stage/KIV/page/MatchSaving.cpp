#include "page/MatchSaving.h"

#include "page/KIVSave.h"
#include "page/MatchSide.h"

#include <ZOF/Dialogs/ProgressDialog.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/RuntimeException.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <functional>
#include <memory>

namespace {

void reportSaveFailure(const QString& name, const QString& reason)
{
    ZOFDialogs::errorMessage(
        QStringLiteral("KIV cannot save this file:<br>") + name.toHtmlEscaped(),
        reason.toHtmlEscaped());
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

void toClipboard(const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

} // namespace

void MatchSaving::saveCompounds(QWidget* page, const MatchSide& compounds)
{
    if (!compounds.sourceValid() || compounds.source()->empty())
        return;
    // Keep the source alive while it is written, whatever the slot's
    // dialogs let happen to the view.
    const Talvo::SharedSource source = compounds.source();
    const QString suffix = QFileInfo(QFile::decodeName(source->path().c_str())).suffix();
    const QString chosen = ZOFDialogs::saveFileName(
        page, QStringLiteral("Save Structure File"), KIVSave::filterFor(suffix), suffix);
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
        saveWithProgress(page, name, QStringLiteral("Saving Structure File"), int(source->size()),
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

void MatchSaving::saveLabels(QWidget* page, const MatchSide& side)
{
    const Talvo::SharedSource source = side.source();
    if (!side.sourceValid() || source->empty())
        return;
    const QString name =
        ZOFDialogs::saveFileName(page, QStringLiteral("Save %1 Names").arg(side.name()),
            QStringLiteral("Text Files (*.*)"), QString());
    if (name.isEmpty())
        return;
    try {
        saveWithProgress(page, name, QStringLiteral("Saving %1 Names").arg(side.name()),
            int(source->size()), [&side](int i, const KIVSave::Sink& sink) {
                const std::string line = side.label(i) + '\n';
                sink(line.data(), line.size());
            });
    } catch (const std::exception& e) {
        reportSaveFailure(name, QString::fromStdString(e.what()));
    }
}

void MatchSaving::copy(const MatchSide& side, int entry, int index)
{
    if (!side.sourceValid() || side.source()->empty())
        return;
    if (entry == 0)
        toClipboard(side.text(index));
    else if (entry == 1)
        toClipboard(side.label(index));
}
