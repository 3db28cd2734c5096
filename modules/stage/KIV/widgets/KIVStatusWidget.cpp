/*
 * Shows one side's counts as a wrapped rich-text line and fixes the label's height to that of a
 * hidden ruler laid out with the widest counts. setStatus replaces the text, and it recomputes the
 * height only when the loaded count changes. A resize of the label also recomputes the height
 * through the event filter, because the wrapped height depends on the width.
 */
#include "widgets/KIVStatusWidget.h"

#include "widgets/KIVStyle.h"
#include <ZOF/Window/ZOF.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

KIVStatusWidget::KIVStatusWidget(QWidget* parent, const QString& name, const QString& other)
    : QFrame(parent), mName(name), mLabel(nullptr)
{
    Q_UNUSED(other);
    setObjectName(QStringLiteral("summary_frame"));
    setStyleSheet(ZOF::expand(QString::fromLatin1(style_summary_frame)));
    auto* layout = new QVBoxLayout(this);
    mLabel = new QLabel(this);
    mLabel->setWordWrap(true);
    mLabel->setTextFormat(Qt::RichText);
    layout->addWidget(mLabel);
    mRuler = new QLabel(this);
    mRuler->setWordWrap(true);
    mRuler->setTextFormat(Qt::RichText);
    mRuler->hide();
    mLabel->installEventFilter(this);
    // Starts hidden, because a loaded count of 0 hides the frame.
    setStatus(0, 0, 0, 0);
}

void KIVStatusWidget::setStatus(int loaded, int selected, int matched, int coverage)
{
    // Zero hides the frame but keeps the old text and mLoaded. A later count equal to the last
    // nonzero one therefore does not refit.
    if (loaded == 0) {
        hide();
        return;
    }
    mLabel->setText(statusText(mName, loaded, selected, matched, coverage));
    if (loaded != mLoaded) {
        mLoaded = loaded;
        fitHeight();
    }
    show();
}

bool KIVStatusWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLabel && event->type() == QEvent::Resize)
        fitHeight();
    return QFrame::eventFilter(watched, event);
}

void KIVStatusWidget::fitHeight()
{
    // Every count shown is at most the number loaded; the fullest line
    // writes each with as many digits as the largest count of a file of up
    // to 10 million records, or of the file loaded when it holds more.
    int widest = 9999999;
    // Example: with 12345678 loaded, widest grows from 9999999 to 99999999 and then stops. The
    // bound keeps widest * 10 + 9 within int.
    while (widest < mLoaded && widest <= (std::numeric_limits<int>::max() - 9) / 10)
        widest = widest * 10 + 9;
    // All four counts are at least 0 here, so every part of the line is laid out.
    mRuler->setText(statusText(mName, widest, widest, widest, widest));
    mRuler->ensurePolished();
    // Polishing first applies the ruler's style, so its font matches before heightForWidth wraps
    // it at the label's current width.
    const int height = mRuler->heightForWidth(mLabel->width());
    // Skips a height already fixed, so the resize that setFixedHeight itself causes ends in the
    // next call.
    if (height > 0 && (height != mLabel->minimumHeight() || height != mLabel->maximumHeight()))
        mLabel->setFixedHeight(height);
}

QString KIVStatusWidget::statusText(
    const QString& name, int loaded, int selected, int matched, int coverage)
{
    // Each nobr keeps a caption with its number when the line wraps.
    QString text = QStringLiteral("%1s <nobr>Loaded: <b>%2</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
                                  "<b>%3</b></nobr>&nbsp;&nbsp;")
                       .arg(name)
                       .arg(loaded)
                       .arg(selected);
    // Example: statusText("Subgraph", 5, 2, -1, 3) shows Loaded, Selected and Coverage, but no
    // Matched.
    if (matched >= 0)
        text += QStringLiteral(" <nobr>Matched: <b>%1</b></nobr>&nbsp;&nbsp;").arg(matched);
    if (coverage >= 0)
        text += QStringLiteral(" <nobr>Coverage: <b>%1</b></nobr>").arg(coverage);
    return text;
}

QString KIVStatusWidget::text() const
{
    return mLabel->text();
}
