/*
 * Lays out a tab content's page area as a zero-margin vertical column: the page stack, controller
 * widgets added above or below it, and an optional void widget appended centred after them.
 * showPages switches between the stack and the void widget. Without a void widget,
 * showPages(false) leaves the stack as it is.
 */
#include "Contents/TabContentFrame.h"

#include <ZOF/Contents/TabContentStyle.h>
#include "Style/Style.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TabContentFrame::TabContentFrame(QWidget* parent) : QFrame(parent), mVoid(nullptr)
{
    setObjectName(QStringLiteral("TabContent_frame"));
    // Expanding in both directions makes the page area take whatever room its parent gives it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(Style::expand(QString::fromLatin1(style_TabContent_frame)));
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mStack = new QStackedWidget(this);
    // The stack is the first item; addAbove later puts widgets in front of it.
    mLayout->addWidget(mStack, 0);
}

QStackedWidget* TabContentFrame::pageStack() const
{
    return mStack;
}

void TabContentFrame::setVoid(QWidget* widget)
{
    if (mVoid) {
        // The old one stays alive with its owner, out of sight.
        mLayout->removeWidget(mVoid);
        mVoid->hide();
    }
    mVoid = widget;
    // A null widget just clears the void widget.
    if (mVoid)
        mLayout->addWidget(mVoid, 0, Qt::AlignCenter);
}

QWidget* TabContentFrame::voidWidget() const
{
    return mVoid;
}

void TabContentFrame::showPages(bool hasPages)
{
    if (!hasPages) {
        // Without a void widget nothing changes, so the stack stays visible even with no pages.
        if (mVoid) {
            mVoid->show();
            mStack->hide();
        }
        return;
    }
    if (mVoid)
        mVoid->hide();
    mStack->show();
}

void TabContentFrame::addAbove(QWidget* widget)
{
    // Index 0 puts the widget above the stack and above every widget added earlier with addAbove.
    mLayout->insertWidget(0, widget);
}

void TabContentFrame::addBelow(QWidget* widget)
{
    mLayout->addWidget(widget);
}

bool TabContentFrame::insertBefore(QWidget* widget, QWidget* before)
{
    const int index = mLayout->indexOf(before);
    if (index < 0)
        return false;
    mLayout->insertWidget(index, widget);
    return true;
}

void TabContentFrame::remove(QWidget* widget)
{
    // Does nothing when the frame's layout does not hold the widget.
    mLayout->removeWidget(widget);
}
