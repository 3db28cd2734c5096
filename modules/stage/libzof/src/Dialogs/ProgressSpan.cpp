#include <ZOF/Dialogs/ProgressSpan.h>

#include "Dialogs/SteadyProgressDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <climits>

namespace {

// How long a span runs before its dialog shows, as every progress dialog.
constexpr int MinimumDuration = 100; // milliseconds

ProgressSpan* gCurrent = nullptr;

} // namespace

struct ProgressSpan::State
{
    QPointer<QWidget> parent;
    QString title;
    QString label;
    // The loop in force, when one runs.
    bool inLoop = false;
    QString loopTitle;
    QString loopLabel;
    int maximum = 0;
    int value = -1;
    QElapsedTimer since;
    QTimer due;
    // A box stands alone until the next loop.
    bool aside = false;
    // Made when it first shows.
    QPointer<SteadyProgressDialog> dialog;

    // The dialog shows the loop's texts and value, or the span's between
    // loops (a busy bar).
    void apply()
    {
        if (!dialog)
            return;
        dialog->setWindowTitle(inLoop ? loopTitle : title);
        dialog->setLabelText(inLoop ? loopLabel : label);
        dialog->setRange(0, inLoop ? maximum : 0);
        if (inLoop && value >= 0)
            dialog->setValue(value);
    }
};

ProgressSpan::ProgressSpan(QWidget* parent, const QString& title, const QString& label)
{
    if (gCurrent)
        return; // joins the span in force
    d = std::make_unique<State>();
    d->parent = parent;
    d->title = title;
    d->label = label;
    d->since.start();
    // Also while a loop waits on a thread without a value to tell (a file's
    // read), the dialog shows when it is due.
    d->due.setSingleShot(true);
    // The timer may fire a little early: its time is the due time.
    QObject::connect(&d->due, &QTimer::timeout, [this] { show(false); });
    d->due.start(MinimumDuration);
    gCurrent = this;
}

ProgressSpan::~ProgressSpan()
{
    if (!d)
        return;
    gCurrent = nullptr;
    delete d->dialog.data();
}

ProgressSpan* ProgressSpan::current()
{
    return gCurrent;
}

void ProgressSpan::stepAside()
{
    if (!gCurrent)
        return;
    State& state = *gCurrent->d;
    state.aside = true;
    state.due.stop();
    if (state.dialog)
        state.dialog->hide();
}

void ProgressSpan::beginLoop(const QString& title, const QString& label, int maximum)
{
    d->inLoop = true;
    d->aside = false;
    d->loopTitle = title;
    d->loopLabel = label;
    d->maximum = maximum;
    d->value = -1;
    d->apply();
    showWhenDue(true);
}

void ProgressSpan::setLabelText(const QString& text)
{
    d->loopLabel = text;
    if (d->dialog)
        d->dialog->setLabelText(text);
}

void ProgressSpan::setValue(int value)
{
    d->value = value;
    if (d->dialog)
        d->dialog->setValue(value);
    showWhenDue(true);
}

void ProgressSpan::endLoop()
{
    d->inLoop = false;
    d->apply();
    showWhenDue(true);
}

void ProgressSpan::showWhenDue(bool paintNow)
{
    if (d->since.elapsed() >= MinimumDuration)
        show(paintNow);
}

void ProgressSpan::show(bool paintNow)
{
    if (d->aside || (d->dialog && d->dialog->isVisible()))
        return;
    d->due.stop();
    if (!d->dialog) {
        d->dialog = new SteadyProgressDialog(d->parent, d->title, d->label, 0);
        // The span shows and closes it, whatever values its loops reach.
        d->dialog->setMinimumDuration(INT_MAX);
        d->dialog->setAutoReset(false);
        d->dialog->setAutoClose(false);
        d->apply();
    }
    d->dialog->show();
    // Let it map and paint, while the caller may block on its next step;
    // the user's input stays queued.
    if (paintNow)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
