/*
 * Lays out a caption and then the items in one vertical column. Each addItem creates an XFancyItem
 * parented to the list, connects the item's triggered overload to the list's pressed slot of the
 * same type, and appends the item. The list re-emits through its own overloaded triggered, so
 * users connect to the list rather than to the items.
 */
#include "widgets/XFancyItemWidget.h"

#include "widgets/XFancyItem.h"

#include <ZOF/Welcome/WelcomeParts.h>

#include <QLabel>
#include <QVBoxLayout>

XFancyItemWidget::XFancyItemWidget(QWidget* parent) : QWidget(parent)
{
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(6);

    // The caption shows a fixed placeholder word until setCaption replaces it.
    mCaption = WelcomeParts::captionLabel(QStringLiteral("Caption"), this);
    mLayout->addWidget(mCaption);
}

void XFancyItemWidget::setCaption(const QString& caption)
{
    mCaption->setText(caption);
    // show() makes the caption visible again if anything had hidden it.
    mCaption->show();
}

QString XFancyItemWidget::caption() const
{
    return mCaption->text();
}

XFancyItem* XFancyItemWidget::append(XFancyItem* item)
{
    mLayout->addWidget(item);
    // Items added after the list is visible stay hidden unless shown explicitly.
    item->show();
    return item;
}

XFancyItem* XFancyItemWidget::addItem(const QString& text, const QString& description, int id)
{
    auto* item = new XFancyItem(this, text, description, id, QString());
    // Only the int overload is connected, which matches the id of 0 or more that the item is
    // expected to report.
    connect(item, SIGNAL(triggered(int)), this, SLOT(pressed(int)));
    return append(item);
}

XFancyItem* XFancyItemWidget::addItem(
    const QString& text, const QString& description, const QString& idString)
{
    auto* item = new XFancyItem(this, text, description, -1, idString);
    connect(item, SIGNAL(triggered(QString)), this, SLOT(pressed(QString)));
    return append(item);
}

QList<XFancyItem*> XFancyItemWidget::items() const
{
    QList<XFancyItem*> result;
    // Walks the layout and keeps only item widgets, which skips the caption label. Items are only
    // appended, so the result follows the order of addition.
    for (int i = 0; i < mLayout->count(); ++i)
        if (auto* item = qobject_cast<XFancyItem*>(mLayout->itemAt(i)->widget()))
            result.append(item);
    return result;
}

void XFancyItemWidget::pressed(int id)
{
    emit triggered(id);
}

void XFancyItemWidget::pressed(const QString& id_string)
{
    emit triggered(id_string);
}
