#pragma once

#include <QString>

#include <functional>
#include <memory>

// What a long calculation of the match model tells while it runs: one text
// per step and the number of records done. The model opens one through an
// Opener when its loop starts and drops it when the loop ends; the page
// opens the framework's progress dialog, tests and tools may pass their
// own or none.
//
// While a loop waits for its workers it calls idle() every few tens of
// milliseconds: the page handles the window's events there, so that the
// window repaints and the dialog stays live; the model itself knows no
// event loop.
class MatchProgress
{
public:
    // What a waiting loop does between its looks at the workers; empty does
    // nothing.
    using Idle = std::function<void()>;

    virtual ~MatchProgress() = default;
    virtual void setLabelText(const QString& text) = 0;
    virtual void setValue(int value) = 0;
    virtual void idle() { }

    // Opens the progress of one loop: its title, its first text and the
    // value it ends at. An empty opener shows nothing.
    using Opener = std::function<std::unique_ptr<MatchProgress>(
        const QString& title, const QString& label, int maximum)>;

    // The opener's progress, or one that shows nothing without an opener.
    static std::unique_ptr<MatchProgress> open(
        const Opener& opener, const QString& title, const QString& label, int maximum);
};
