#pragma once

#include <QSplitter>
#include <map>

class DockPage;

// The right pane of the main window: a vertical splitter of dock tabs.
// Pages are filed by their dock id (not owned).
class DockBar : public QSplitter
{
    Q_OBJECT

public:
    // New dock pages are created under the dock bar built last, while it
    // stands.
    explicit DockBar(QWidget* parent);
    ~DockBar() override;

    // Adds the page in a new tab; a page filed under the same id before is
    // replaced in the map and stays in its tab.
    DockPage* addDockPage(DockPage* page);
    // Adds the page to the tab of the page filed under otherId, or in a new
    // tab when no page is filed so.
    DockPage* addDockPage(DockPage* page, const QString& otherId);

    DockPage* dockPage(const QString& id) const;

private:
    std::map<QString, DockPage*> mPages;
};
