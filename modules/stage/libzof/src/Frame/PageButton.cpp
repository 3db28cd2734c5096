/*
 * Pairs one WidgetContent with a checkable push button inside a frame whose object name is built
 * from the page's address. Toggling the button restyles the frame, using the top or plain checked
 * sheet chosen by setTop, and checking it emits pageChosen. setChecked blocks the button's
 * signals, so it neither changes the frame's sheet nor emits.
 */
#include "Frame/PageButton.h"

#include <ZOF/Contents/WidgetContent.h>
#include "Style/ZOFSheets.h"

#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QPushButton>

PageButton::PageButton(WidgetContent* page, QWidget* parent)
    : QFrame(parent), mPage(page), mButton(new QPushButton(this)), mTop(false)
{
    mButton->setCheckable(true);
    // Ignored lets the frame's limits of 60 to 120 by 60 alone size the button.
    mButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mButton->setText(page ? page->contentLabel() : QString());
    mButton->setStyleSheet(QString::fromLatin1(style_ZOFPage));

    setObjectName(nameFor(page));
    setStyleSheet(QString::fromLatin1(style_ZOFPageFrame));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mButton);
    setMinimumSize(60, 60);
    setMaximumSize(120, 60);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);

    connect(mButton, &QPushButton::toggled, this, &PageButton::activate_page);
}

QString PageButton::nameFor(const WidgetContent* page)
{
    // The address is that of the page's QWidget part, in lower-case hex; a null page gives
    // "page_button_0".
    return QStringLiteral("page_button_") +
        QString::number(reinterpret_cast<quintptr>(static_cast<const QWidget*>(page)), 16);
}

QPushButton* PageButton::button() const
{
    return mButton;
}

WidgetContent* PageButton::page() const
{
    return mPage;
}

bool PageButton::isTop() const
{
    return mTop;
}

void PageButton::setTop(bool top)
{
    mTop = top;
    mButton->setStyleSheet(QString::fromLatin1(top ? style_ZOFPageTop : style_ZOFPage));
}

void PageButton::setChecked(bool checked)
{
    const QSignalBlocker blocker(mButton);
    mButton->setChecked(checked);
}

void PageButton::setContent(WidgetContent* page)
{
    mPage = page;
    setObjectName(nameFor(page));
}

void PageButton::activate_page(bool checked)
{
    if (!checked) {
        setStyleSheet(QString::fromLatin1(style_ZOFPageFrame));
        return;
    }
    setStyleSheet(
        QString::fromLatin1(mTop ? style_ZOFPageFrameCheckedTop : style_ZOFPageFrameChecked));
    emit pageChosen(mPage);
}
