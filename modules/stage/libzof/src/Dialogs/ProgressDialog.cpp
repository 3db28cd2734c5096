#include <ZOF/Dialogs/ProgressDialog.h>

#include <ZOF/Dialogs/LoopInputGuard.h>

#include <QElapsedTimer>
#include <QProgressDialog>

namespace {

// A loop may report every record of a file of millions: the dialog takes
// the newest label and value a few dozen times a second, since each change
// it takes lays the dialog out and handles the window's events.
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
        mDialog.setMinimumDuration(100);
    }
    // Until the first value the texts go through at once; then the newest
    // goes with the next value that is due.
    void setLabelText(const QString& text) override
    {
        mLabel = text;
        mLabelPending = true;
        if (!mSince.isValid())
            takeLabel();
    }
    void setValue(int value) override
    {
        // The first value goes through at once: it starts the dialog's clock
        // for its minimum duration. The maximum always goes through, so that
        // the dialog closes and shows its last text when the work is done.
        if (mSince.isValid() && mSince.elapsed() < Interval && value < mDialog.maximum())
            return;
        takeLabel();
        mDialog.setValue(value);
        mSince.start();
    }

private:
    void takeLabel()
    {
        if (mLabelPending)
            mDialog.setLabelText(mLabel);
        mLabelPending = false;
    }

    static constexpr qint64 Interval = 40; // milliseconds
    QProgressDialog mDialog;
    QString mLabel;
    bool mLabelPending = false;
    QElapsedTimer mSince;
};

std::unique_ptr<ProgressDialog> realProgressDialog(QWidget* parent, const QString& title,
    const QString& label, const QString& cancelText, int maximum)
{
    return std::make_unique<RealProgressDialog>(parent, title, label, cancelText, maximum);
}

} // namespace

ProgressDialog::ProgressDialog() : mGuard(std::make_unique<LoopInputGuard>()) { }

ProgressDialog::~ProgressDialog() = default;

ProgressDialog::Factory ProgressDialog::create = realProgressDialog;

void ProgressDialog::reset()
{
    create = realProgressDialog;
}
