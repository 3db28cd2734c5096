#include <ZOF/Dialogs/ZOFDialogs.h>

#include <ZOF/Dialogs/ProgressSpan.h>

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

// The texts of a box are rich text whatever they hold: left to guess, Qt
// takes a text for plain when no tag stands before its first line end, and
// would then show an escaped '&' as "&amp;" or a "<br>" after a line end
// in a file name as written.
QString asRichText(const QString& text)
{
    return text.isEmpty() ? text : QStringLiteral("<qt>") + text + QStringLiteral("</qt>");
}

void realErrorMessage(const QString& text, const QString& informativeText)
{
    ProgressSpan::stepAside();
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("KIV"));
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::RichText);
    box.setText(text);
    // The informative text has no format of its own to set.
    box.setInformativeText(asRichText(informativeText));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool realYesCancelQuestion(const QString& text)
{
    ProgressSpan::stepAside();
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("KIV"));
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::RichText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

QString realOpenFileName(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, QString(), filter);
}

QString realSaveFileName(
    QWidget* parent, const QString& caption, const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool realOpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

int realExecDialog(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace

std::function<void(const QString&, const QString&)> ZOFDialogs::errorMessage = realErrorMessage;
std::function<bool(const QString&)> ZOFDialogs::yesCancelQuestion = realYesCancelQuestion;
std::function<QString(const QString&, const QString&)> ZOFDialogs::openFileName = realOpenFileName;
std::function<QString(QWidget*, const QString&, const QString&, const QString&)>
    ZOFDialogs::saveFileName = realSaveFileName;
std::function<bool(const QUrl&)> ZOFDialogs::openUrl = realOpenUrl;
std::function<int(QDialog&)> ZOFDialogs::execDialog = realExecDialog;

void ZOFDialogs::reset()
{
    errorMessage = realErrorMessage;
    yesCancelQuestion = realYesCancelQuestion;
    openFileName = realOpenFileName;
    saveFileName = realSaveFileName;
    openUrl = realOpenUrl;
    execDialog = realExecDialog;
}
