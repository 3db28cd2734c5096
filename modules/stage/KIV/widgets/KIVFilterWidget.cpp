/*
 * Builds the selection filter frame and converts between the combo's zero-based positions and the
 * one-based filter values used elsewhere. A user's choice travels from the combo's activated
 * signal through filter_changed_slot, which adds 1, to filter_changed and then to the receiver's
 * slot. setFilter and setEntry subtract 1 again on the way in. The label's context menu is the
 * only source of switch_me.
 */
#include "widgets/KIVFilterWidget.h"

#include "widgets/KIVStyle.h"
#include <ZOF/Window/ZOF.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

KIVFilterWidget::KIVFilterWidget(QWidget* parent, const QString& name, const QString& other,
    QObject* receiver, const char* filterSlot, const char* switchSlot)
    : QFrame(parent), mName(name), mLabel(nullptr), mCombo(nullptr)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    setObjectName(QStringLiteral("filter_frame"));
    setStyleSheet(ZOF::expand(QString::fromLatin1(style_filter_frame)));
    auto* layout = new QHBoxLayout(this);
    mLabel = new QLabel(QStringLiteral("Filter %1s ").arg(name), this);
    mCombo = new QComboBox(this);
    // Adds one item per table row, in table order, each worded for the other side.
    for (const FilterEntryRow& row : filterEntryTable())
        mCombo->addItem(filterEntryText(row.entry, other));
    layout->addWidget(mLabel);
    layout->addWidget(mCombo);
    // activated fires only on a user's choice, so setFilter and setEntry never emit
    // filter_changed.
    connect(mCombo, SIGNAL(activated(int)), this, SLOT(filter_changed_slot(int)));
    setEnabled(false);
    if (receiver && filterSlot)
        connect(this, SIGNAL(filter_changed(int)), receiver, filterSlot);
    if (receiver && switchSlot)
        connect(this, SIGNAL(switch_me()), receiver, switchSlot);
}

void KIVFilterWidget::setFilter(int v)
{
    // Value 1 selects the first item. Value 0 gives index -1, which leaves the combo with no
    // current item.
    mCombo->setCurrentIndex(v - 1);
}

int KIVFilterWidget::filter() const
{
    return mCombo->currentIndex() + 1;
}

FilterEntry KIVFilterWidget::entryOf(int v)
{
    return filterEntryAt(v - 1);
}

void KIVFilterWidget::setEntry(FilterEntry entry)
{
    setFilter(filterEntryIndex(entry) + 1);
}

FilterEntry KIVFilterWidget::entry() const
{
    return entryOf(filter());
}

void KIVFilterWidget::filter_changed_slot(int index)
{
    emit filter_changed(index + 1);
}

void KIVFilterWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Right-clicks outside the label get no menu. event->pos() and the label's geometry are both
    // in this frame's coordinates.
    if (!mLabel->geometry().contains(event->pos()))
        return;
    QMenu menu(this);
    QAction* entry = menu.addAction(QStringLiteral("Switch \"Filter by Selection\" GUI Elements"));
    // Only choosing the action emits switch_me. Dismissing the menu leaves the event unaccepted.
    if (menu.exec(event->globalPos()) == entry) {
        emit switch_me();
        event->accept();
    }
}
