/*
 * Supplies progress dialogs through a replaceable factory. By default create points at a function
 * that builds a window-modal QProgressDialog with no cancel button. reset() puts that default back
 * after the factory has been swapped.
 */
#include "ProgressDialog.h"

#include <QProgressDialog>

namespace {

class RealProgressDialog : public ProgressDialog
{
public:
    RealProgressDialog(QWidget* parent, const QString& title, const QString& label,
        const QString& cancelText, int maximum)
        : mDialog(label, cancelText, 0, maximum, parent)
    {
        mDialog.setWindowTitle(title);
        mDialog.setWindowModality(Qt::WindowModal);
        mDialog.setCancelButton(nullptr);
        // The dialog appears only once the work is expected to take longer than 100 ms.
        mDialog.setMinimumDuration(100);
    }
    void setLabelText(const QString& text) override { mDialog.setLabelText(text); }
    void setValue(int value) override { mDialog.setValue(value); }

private:
    QProgressDialog mDialog;
};

std::unique_ptr<ProgressDialog> realProgressDialog(QWidget* parent, const QString& title,
    const QString& label, const QString& cancelText, int maximum)
{
    return std::make_unique<RealProgressDialog>(parent, title, label, cancelText, maximum);
}

} // namespace

ProgressDialog::~ProgressDialog() { }

ProgressDialog::Factory ProgressDialog::create = realProgressDialog;

void ProgressDialog::reset()
{
    create = realProgressDialog;
}
