#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QTimer;
class QWidget;

// One progress dialog for a piece of work made of several long loops in a
// row (a file read on its thread, then matched, then named): while a span
// lives, the real progress dialog (ProgressDialog) of every loop is the
// span's one dialog, titled and labelled anew by each loop, so that the
// user sees one dialog from the work's start to its end, never a moment
// without one between two loops. Before its first loop and between loops
// it shows the span's own title and label with a busy bar. It shows once
// the work has lasted 100 milliseconds, as every progress dialog does,
// and goes when the span ends.
//
// A span made while another lives joins it. Progress dialogs that tests
// put in place of the real one are not joined. Made and dropped on the GUI
// thread.
class ProgressSpan
{
public:
    ProgressSpan(QWidget* parent, const QString& title, const QString& label);
    ~ProgressSpan();
    ProgressSpan(const ProgressSpan&) = delete;
    ProgressSpan& operator=(const ProgressSpan&) = delete;

    // The span in force (the outermost), or null.
    static ProgressSpan* current();
    // A box is about to show in the span in force (if any): its dialog
    // hides and shows again only with the next loop, so that the box
    // stands alone.
    static void stepAside();

    // What the real progress dialog of a loop does in a span: the loop
    // begins with its title, label and maximum, changes its label and
    // value, and ends, leaving the dialog up with the span's texts.
    void beginLoop(const QString& title, const QString& label, int maximum);
    void setLabelText(const QString& text);
    void setValue(int value);
    void endLoop();

private:
    struct State;
    // Shows the dialog once the span has lasted its minimum.
    void showWhenDue(bool paintNow);
    // Shows the dialog, made now with the texts in force; paintNow lets it
    // paint while the caller blocks.
    void show(bool paintNow);

    std::unique_ptr<State> d;
};
