/*
 * Routes the program's dialogs through four replaceable std::function hooks: an error box, a
 * yes/cancel question, an open-file chooser and running a given dialog. Each hook starts at a Qt
 * implementation, and reset() assigns all four back.
 */
#include "ZOFDialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

void realErrorMessage(const QString& text, const QString& informativeText)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("KIV"));
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool realYesCancelQuestion(const QString& text)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("KIV"));
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    // True only for Yes; any other outcome, such as Cancel, gives false.
    return box.exec() == QMessageBox::Yes;
}

QString realOpenFileName(const QString& caption, const QString& filter)
{
    // The chooser has no parent and no start directory; an empty string means the user cancelled.
    return QFileDialog::getOpenFileName(nullptr, caption, QString(), filter);
}

int realExecDialog(QDialog& dialog)
{
    // Returns the dialog's result code, e.g. QDialog::Accepted.
    return dialog.exec();
}

} // namespace

std::function<void(const QString&, const QString&)> ZOFDialogs::errorMessage = realErrorMessage;
std::function<bool(const QString&)> ZOFDialogs::yesCancelQuestion = realYesCancelQuestion;
std::function<QString(const QString&, const QString&)> ZOFDialogs::openFileName = realOpenFileName;
std::function<int(QDialog&)> ZOFDialogs::execDialog = realExecDialog;

void ZOFDialogs::reset()
{
    errorMessage = realErrorMessage;
    yesCancelQuestion = realYesCancelQuestion;
    openFileName = realOpenFileName;
    execDialog = realExecDialog;
}
