#include <ZOF/Dialogs/ProgressDialog.h>

#include <ZOF/Dialogs/LoopInputGuard.h>
#include <ZOF/Dialogs/ProgressSpan.h>

#include "Dialogs/SteadyProgressDialog.h"

#include <QElapsedTimer>

namespace {

// A loop may report every record of a file of millions: the dialog takes
// the newest label and value a few dozen times a second, since each change
// it takes lays the dialog out and handles the window's events. Inside a
// ProgressSpan the loop's dialog is the span's; else it is the loop's own.
class RealProgressDialog : public ProgressDialog
{
public:
    RealProgressDialog(QWidget* parent, const QString& title, const QString& label,
        const QString& cancelText, int maximum)
        : mSpan(ProgressSpan::current()), mMaximum(maximum)
    {
        // No cancel button: the text is not shown.
        (void)cancelText;
        if (mSpan)
            mSpan->beginLoop(title, label, maximum);
        else
            mDialog = std::make_unique<SteadyProgressDialog>(parent, title, label, maximum);
    }
    ~RealProgressDialog() override
    {
        if (mSpan)
            mSpan->endLoop();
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
        if (mSince.isValid() && mSince.elapsed() < Interval && value < mMaximum)
            return;
        takeLabel();
        if (mSpan)
            mSpan->setValue(value);
        else
            mDialog->setValue(value);
        mSince.start();
    }

private:
    void takeLabel()
    {
        if (mLabelPending) {
            if (mSpan)
                mSpan->setLabelText(mLabel);
            else
                mDialog->setLabelText(mLabel);
        }
        mLabelPending = false;
    }

    static constexpr qint64 Interval = 40; // milliseconds
    ProgressSpan* const mSpan;
    const int mMaximum;
    std::unique_ptr<SteadyProgressDialog> mDialog;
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
