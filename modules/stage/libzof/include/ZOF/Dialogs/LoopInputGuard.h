#pragma once

#include <QObject>

class QEvent;

// Keeps the user's input from the window while a long loop runs inside a
// slot, from the loop's first instant on. The loop's progress dialog is
// window-modal, but it shows only once the loop has lasted a while; until
// then (and whenever no modal dialog is up) a click, a key, a wheel turn, a
// drag and drop or a window's close that the window system delivers meanwhile
// is refused before it reaches any widget, so that no slot of the page runs
// while the loop is half done. Once a modal dialog is up, its modality keeps
// the input from the windows below it and the dialog takes its own.
//
// Only spontaneous events are refused: the program's own events go through.
// Made and dropped on the GUI thread.
class LoopInputGuard : public QObject
{
public:
    LoopInputGuard();
    ~LoopInputGuard() override;
    LoopInputGuard(const LoopInputGuard&) = delete;
    LoopInputGuard& operator=(const LoopInputGuard&) = delete;

    // Whether an event is the user's input: what the guard refuses.
    static bool isUserInput(const QEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
