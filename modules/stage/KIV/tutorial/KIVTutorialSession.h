#pragma once

#include "model/FilterEntry.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class KIVMatchContent;
class ZOF;

// A main window with the start page, the browse page and the subgraph match
// page, driven the way a user drives it (clicks on cells, entries picked in
// the filter boxes, text typed into the name filters), for the pictures of
// the tutorial. It runs on the offscreen platform; every error box the
// window would show is kept in errors().
class KIVTutorialSession
{
public:
    // helpDir holds the example files that the start page entry opens.
    KIVTutorialSession(const QString& helpDir, const QSize& windowSize);
    ~KIVTutorialSession();
    KIVTutorialSession(const KIVTutorialSession&) = delete;
    KIVTutorialSession& operator=(const KIVTutorialSession&) = delete;

    void showStartPage();
    // The start page's entry "Open Example Files for Subgraph Match".
    void openExamples();
    // Clicks the cells at these positions of the current subgraph or
    // structure grid: the first plainly, the others with Ctrl held.
    void pickSubgraphs(const std::vector<int>& positions);
    void pickStructures(const std::vector<int>& positions);
    // Opens the filter box below the subgraphs (it filters the structures)
    // or below the structures (it filters the subgraphs) and picks the entry.
    void chooseStructureFilter(FilterEntry entry);
    void chooseSubgraphFilter(FilterEntry entry);
    // Types into the structure side's name filter.
    void typeStructurePattern(const QString& text);

    // The whole window as it is shown.
    QImage window();
    // The part of the window covered by the structure or subgraph grid's
    // first cells, count of them in a row.
    QImage structureCells(int count);
    QImage subgraphCells(int count);

    KIVMatchContent* page() const { return mPage; }
    const QStringList& errors() const { return mErrors; }

private:
    void settle();

    std::unique_ptr<ZOF> mWindow;
    KIVMatchContent* mPage = nullptr;
    QStringList mErrors;
};
