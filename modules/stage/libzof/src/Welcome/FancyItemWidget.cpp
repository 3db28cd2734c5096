/*
 * Holds a caption label above a vertical column of FancyItem entries and re-emits each item's
 * press as its own triggered signal. Items are added through one of two addItem overloads, which
 * pick whether an item reports a number or a string, and both go through insertItem. fancyItems
 * tracks the current items for clearItems and for subclasses, while items() reads the layout to
 * keep the order of addition. clearItems must come before a rebuild, or old items remain in the
 * column.
 */
#include "Welcome/FancyItemWidget.h"

#include "Welcome/FancyItem.h"
#include <ZOF/Welcome/WelcomeParts.h>

#include <QLabel>
#include <QVBoxLayout>

FancyItemWidget::FancyItemWidget(QWidget* parent) : QWidget(parent)
{
    // Maximum vertical policy keeps the list no taller than its items need.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    itemLayout = new QVBoxLayout(this);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    itemLayout->setSpacing(4);

    // The caption is always the first widget in the layout; items follow it.
    mCaption = WelcomeParts::captionLabel(QStringLiteral("Caption"), this);
    itemLayout->addWidget(mCaption);
}

FancyItemWidget::~FancyItemWidget() = default;

void FancyItemWidget::setCaption(const QString& text)
{
    mCaption->setText(text);
    mCaption->show();
}

QString FancyItemWidget::caption() const
{
    return mCaption->text();
}

FancyItem* FancyItemWidget::insertItem(FancyItem* item, const QString& tooltip)
{
    item->setToolTip(tooltip);
    itemLayout->addWidget(item, 0);
    item->show();
    // The set is ordered by pointer, not by insertion, which is why items() reads the layout
    // instead.
    fancyItems.insert(item);
    return item;
}

FancyItem* FancyItemWidget::addItem(
    const QString& title, const QString& description, int id, const QString& tooltip)
{
    // The id must be 0 or more, since a negative one makes the item report its empty id string
    // instead of this number.
    auto* item = new FancyItem(this, title, description, id, QString());
    connect(item, SIGNAL(triggered(int)), this, SLOT(pressed(int)));
    return insertItem(item, tooltip);
}

FancyItem* FancyItemWidget::addItem(const QString& title, const QString& description,
    const QString& idString, const QString& tooltip)
{
    // An id of -1 makes the item report its id string.
    auto* item = new FancyItem(this, title, description, -1, idString);
    connect(item, SIGNAL(triggered(QString)), this, SLOT(pressed(QString)));
    return insertItem(item, tooltip);
}

void FancyItemWidget::clearItems()
{
    for (FancyItem* item : fancyItems) {
        // Out of the layout and out of sight at once; deleted later.
        itemLayout->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    fancyItems.clear();
}

QList<FancyItem*> FancyItemWidget::items() const
{
    QList<FancyItem*> result;
    for (int i = 0; i < itemLayout->count(); ++i)
        if (auto* item = qobject_cast<FancyItem*>(itemLayout->itemAt(i)->widget()))
            result.append(item);
    return result;
}

void FancyItemWidget::pressed(int id)
{
    emit triggered(id);
}

void FancyItemWidget::pressed(const QString& id_string)
{
    emit triggered(id_string);
}
