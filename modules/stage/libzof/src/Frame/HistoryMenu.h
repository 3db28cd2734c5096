#pragma once

#include <QMenu>
#include <vector>

class FileOpenController;
class History;
class QAction;

// The "Open Recent" menu: up to ten recently opened files, newest first.
// Choosing one sends its full path to the main window's file opening.
class HistoryMenu : public QMenu
{
    Q_OBJECT

public:
    static constexpr int ItemCount = 10;
    static const char* const EntryProperty;

    // The entries of history (none when null); a chosen entry goes to
    // opener (nowhere when null).
    HistoryMenu(QWidget* parent, History* history, FileOpenController* opener);

    const std::vector<QAction*>& menuItems() const;

signals:
    void triggeredEntry(const QString& path);

public slots:
    void historyChanged();
    void triggeredItem(QAction* action);

private:
    std::vector<QAction*> items;
    History* mHistory;
};
