/*
 * Keeps ItemCount reused menu actions in step with a History, refilling them newest first on each
 * historyChanged and hiding unused ones; a chosen action's stored path leaves through
 * triggeredEntry, which the constructor hands to the FileOpenController.
 */
#include "Frame/HistoryMenu.h"

#include "Contents/FileOpenController.h"
#include <ZOF/History/History.h>

#include <QAction>
#include <QFileInfo>

const char* const HistoryMenu::EntryProperty = "HISTORY_ENTRY";

HistoryMenu::HistoryMenu(QWidget* parent, History* history, FileOpenController* opener)
    : QMenu(parent), mHistory(history)
{
    for (int i = 0; i < ItemCount; ++i)
        items.push_back(addAction(QString()));

    if (opener)
        opener->addDefaultSignal(this, SIGNAL(triggeredEntry(QString)));
    if (mHistory)
        connect(mHistory, &History::historyChanged, this, &HistoryMenu::historyChanged);
    connect(this, &QMenu::triggered, this, &HistoryMenu::triggeredItem);
    historyChanged();
}

const std::vector<QAction*>& HistoryMenu::menuItems() const
{
    return items;
}

void HistoryMenu::historyChanged()
{
    // Entries are kept in time order, so reading them backwards puts the newest file in the first
    // action; with 3 entries, actions 0 to 2 show them and the other 7 are hidden.
    const History::Entries newest = mHistory ? mHistory->get(ItemCount) : History::Entries();
    auto entry = newest.rbegin();
    for (QAction* item : items) {
        if (entry == newest.rend()) {
            item->setVisible(false);
            // A cleared path makes triggeredItem ignore a hidden action.
            item->setProperty(EntryProperty, QString());
            continue;
        }
        const QString path = entry->second;
        // "&" in a file name is no mnemonic.
        item->setText(QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setToolTip(path);
        item->setVisible(true);
        item->setProperty(EntryProperty, path);
        ++entry;
    }
}

void HistoryMenu::triggeredItem(QAction* action)
{
    if (!action)
        return;
    const QString path = action->property(EntryProperty).toString();
    if (!path.isEmpty())
        emit triggeredEntry(path);
}
