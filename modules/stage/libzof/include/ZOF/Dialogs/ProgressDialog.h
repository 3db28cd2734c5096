#pragma once

#include <QString>

#include <functional>
#include <memory>

class LoopInputGuard;
class QWidget;

// The progress dialog of a long loop that runs inside a slot: window-modal
// to its parent, without a cancel button, shown only when the loop lasts
// longer than 100 milliseconds. The loop's routine makes one through
// create(), updates label and value, and drops it when it returns; the user
// cannot dismiss it meanwhile (Escape and closing it are ignored). Inside a
// ProgressSpan the real dialog of every loop is the span's one dialog.
// Tests put their own factory in place to read the texts without a display.
//
// Every progress dialog, whatever factory made it, holds a LoopInputGuard
// for its lifetime: from the loop's first instant, before the dialog shows,
// the user's input reaches no widget of the window.
class ProgressDialog
{
public:
    ProgressDialog();
    virtual ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;
    virtual void setLabelText(const QString& text) = 0;
    virtual void setValue(int value) = 0;

    using Factory = std::function<std::unique_ptr<ProgressDialog>(QWidget* parent,
        const QString& title, const QString& label, const QString& cancelText, int maximum)>;
    // The factory every routine goes through.
    static Factory create;
    // Puts the real dialog back.
    static void reset();

private:
    std::unique_ptr<LoopInputGuard> mGuard;
};
