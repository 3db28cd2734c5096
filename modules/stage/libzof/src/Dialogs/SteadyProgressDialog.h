#pragma once

#include <QProgressDialog>

class QCloseEvent;
class QKeyEvent;

// The window of a long loop's progress: window-modal to its parent,
// without a cancel button. The user cannot dismiss it while the work runs:
// Escape, closing it from the window's frame and every other way to reject
// it are ignored, as the input guard ignores clicks, so that the work
// never goes on out of view and nothing of the gesture lands later. It goes
// when the work's routine drops it.
class SteadyProgressDialog : public QProgressDialog
{
public:
    SteadyProgressDialog(QWidget* parent, const QString& title, const QString& label, int maximum);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
