/*
 * Adapts the framework's progress dialog to the model's MatchProgress interface. progressDialogOn
 * returns an opener that creates a new dialog on each call and wraps it in DialogProgress. Its
 * idle step handles pending events except user input, so the window repaints while calculations
 * run.
 */
#include "page/MatchCalculationDialogs.h"

#include <ZOF/Dialogs/ProgressDialog.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// The framework's progress dialog as the model's progress.
class DialogProgress : public MatchProgress
{
public:
    explicit DialogProgress(std::unique_ptr<ProgressDialog> dialog) : mDialog(std::move(dialog)) { }
    void setLabelText(const QString& text) override { mDialog->setLabelText(text); }
    void setValue(int value) override { mDialog->setValue(value); }
    void idle() override { windowRepaints()(); }

private:
    std::unique_ptr<ProgressDialog> mDialog;
};

} // namespace

MatchProgress::Idle windowRepaints()
{
    // ExcludeUserInputEvents keeps clicks and keys queued, so no page slot can run in the middle
    // of a loop.
    return [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

MatchProgress::Opener progressDialogOn(QWidget* parent)
{
    return [parent](const QString& title, const QString& label,
               int maximum) -> std::unique_ptr<MatchProgress> {
        return std::make_unique<DialogProgress>(
            ProgressDialog::create(parent, title, label, QString(), maximum));
    };
}
