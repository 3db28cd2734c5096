#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ChemGridView;
class KIVMatchContent;
class MatchSide;
class QAbstractButton;
class QWidget;
class ZOF;

// Random input for the whole window: the main window as the modules build it
// (start page, browse page, the match page), shown offscreen, fed seeded
// gestures through its widgets: clicks with and without Shift and Control,
// keys, wheel steps, name patterns, filter entries, buttons, menus, tabs,
// drops, window sizes, on the sample files and on small hostile ones. Every
// dialog goes through the test seams, so nothing waits. After each gesture
// it checks that nothing escaped, that every box came from a file gesture,
// that each side's status line and shown records agree with the match
// record, and that the grid's gesture selected nothing it does not show.
//
// The same seed gives the same gestures; nothing here depends on time but
// the deadline that ends a run.
class KIVMonkey
{
public:
    // A window of its own with its own user folder and files.
    explicit KIVMonkey(std::uint32_t seed);
    ~KIVMonkey();
    KIVMonkey(const KIVMonkey&) = delete;
    KIVMonkey& operator=(const KIVMonkey&) = delete;

    // Runs gestures until `steps` are done or the deadline passes; returns
    // the finding ("" for none): the step, the gesture, what was wrong and
    // the gestures before it.
    std::string run(int steps, std::chrono::steady_clock::time_point deadline);
    int stepsDone() const { return mStep; }

private:
    struct Gesture
    {
        const char* name;
        int weight;
        void (KIVMonkey::*run)();
        // Whether the gesture may show an error box (opening, saving).
        bool mayShowBox;
    };
    static const std::vector<Gesture>& gestures();

    // Random choices.
    std::uint32_t next();
    int below(int n);
    bool chance(int percent);
    template<class T>
    T* pick(const std::vector<T*>& items)
    {
        return items.empty() ? nullptr : items[std::size_t(below(int(items.size())))];
    }
    // A random grid and a random position of it whose cell is on screen;
    // null when no grid shows a cell.
    ChemGridView* pickShownCell(int& position);

    void buildWindow();
    void writeFiles();
    QString chooseFile(const QString& filter);

    // The gestures.
    void clickCell();
    void clickOverlay();
    void gridKey();
    void wheel();
    void typePattern();
    void comboKey();
    void clickButton();
    // Clicks one of the buttons, chosen at random; none when there are none.
    void clickOneOf(const std::vector<QAbstractButton*>& buttons);
    void menuButton();
    void clickTab();
    void resizeWindow();
    void dropFile();
    void switchPage();

    // Widgets the user can reach now: shown, enabled, in the window.
    template<class T>
    std::vector<T*> reachable() const;
    std::vector<ChemGridView*> grids() const;
    void settle();
    void note(const QString& what);

    // The checks after a gesture; a finding goes into mFinding.
    void check();
    void checkSide(const MatchSide& side, const MatchSide& other);
    void fail(const QString& what);
    // The grid gesture's before and after: what the grid showed and
    // selected.
    struct GridState
    {
        ChemGridView* grid = nullptr;
        std::vector<unsigned> shown;
        std::set<unsigned> selected;
    };
    GridState gridState(ChemGridView* grid) const;
    void checkGridGesture(const GridState& before, int position, bool range);

    std::uint64_t mState;
    std::uint32_t mSeed;
    QTemporaryDir mFiles;
    QTemporaryDir mUserDir;
    QByteArray mPreviousUserDir;
    QByteArray mPreviousHelpDir;
    QStringList mPool;
    ZOF* mWindow = nullptr;
    KIVMatchContent* mPage = nullptr;
    int mStep = 0;
    int mSaves = 0;
    QString mGesture;
    std::deque<QString> mTrail;
    QStringList mBoxes;
    std::string mFinding;
};
