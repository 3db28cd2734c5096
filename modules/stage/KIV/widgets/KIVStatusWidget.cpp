#include "widgets/KIVStatusWidget.h"

#include "widgets/KIVStyle.h"
#include <ZOF/Window/ZOF.h>

#include <QLabel>
#include <QVBoxLayout>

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
    setStatus(0, 0, 0, 0);
}

void KIVStatusWidget::setStatus(int loaded, int selected, int matched, int coverage)
{
    if (loaded == 0) {
        hide();
        return;
    }
    mLabel->setText(statusText(mName, loaded, selected, matched, coverage));
    show();
}

QString KIVStatusWidget::statusText(
    const QString& name, int loaded, int selected, int matched, int coverage)
{
    QString text = QStringLiteral("%1s <nobr>Loaded: <b>%2</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
                                  "<b>%3</b></nobr>&nbsp;&nbsp;")
                       .arg(name)
                       .arg(loaded)
                       .arg(selected);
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
