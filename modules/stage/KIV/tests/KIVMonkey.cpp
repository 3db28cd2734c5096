/*
 * Drives the KIV match page with seeded random gestures and checks it after each one. The
 * constructor writes a pool of sample files, some well-formed and some broken, truncated, huge or
 * junk. It then builds a window holding the match page and replaces every dialog and progress hook
 * with seeded answers, so a seed gives the same session each time. run picks weighted gestures,
 * settles the event queue around each, and then checks three things: message boxes, grid selection
 * rules, and each side's shown records, selection and status line against the match record and its
 * filters. The first failure is kept with its seed, step and recent gestures, and it ends the run.
 */
#include "KIVMonkey.h"

#include "page/CSRMLContentView.h"
#include "page/KIVMatchContent.h"
#include "page/MatchSide.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Contents/ChemContentView.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/Dialogs/ProgressDialog.h>
#include <ZOF/Module/StandardPages.h>
#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/Any.h>
#include <QtApplication.h>
#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace {

// A progress dialog that shows nothing: the loops run as they would
// before their dialog appears.
class SilentProgress : public ProgressDialog
{
public:
    void setLabelText(const QString&) override { }
    void setValue(int) override { }
};

// Formats record ids for failure messages as "{3 7 9}". After 40 ids the rest become "...", so 45
// ids give 40 numbers and then "...".
QString ids(const std::vector<unsigned>& list)
{
    QStringList texts;
    for (unsigned id : list)
        texts << QString::number(id);
    if (texts.size() > 40)
        texts = texts.mid(0, 40) << QStringLiteral("...");
    return QLatin1Char('{') + texts.join(QLatin1Char(' ')) + QLatin1Char('}');
}

// A null value stands for a variable that was not set, as buildWindow records it, so the variable
// is removed rather than set to an empty value.
void restoreEnv(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// The boxes a file gesture may show: the file cannot be opened, read,
// matched or saved, the tutorial cannot be shown.
bool isFileBox(const QString& text)
{
    // Matched against the start of each box's main text. run stores a box as "text | informative",
    // so the prefix check still sees the main text first.
    static const char* const starts[] = {
        "KIV cannot open this file", "KIV cannot save this file", "KIV cannot match this file"};
    for (const char* start : starts)
        if (text.startsWith(QLatin1String(start)))
            return true;
    return false;
}

// Typed into line edits by typePattern. They mix wildcard forms, plain fragments and lone special
// characters, and the same list is drawn from for every edit.
const char* const Patterns[] = {"A", "al*", "*ol", "?", "p???ane", "[", "*", "x", "Carb", "ine",
    "1", "%1", "\\", "e", "Di", "NN", "o*o", "??????????"};

// Pairs a key with the name that note writes into the trace and into findings.
struct Key
{
    Qt::Key key;
    const char* name;
};
// Key_A is always sent with Control by gridKey. Space is the one key treated as not moving the
// current record.
const Key GridKeys[] = {{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}, {Qt::Key_Space, "Space"}, {Qt::Key_A, "A"}};
const Key ComboKeys[] = {{Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}};
// 120 is one standard wheel notch, so the list mixes fractions and multiples of a notch in both
// directions.
const int WheelDeltas[] = {120, -120, 30, -30, 60, -60, 240, -240, 360, -360, 15};
// Runs from a large size down to a cramped 420x360, so layouts are exercised when they have little
// room.
const QSize WindowSizes[] = {
    {1200, 800}, {1400, 900}, {900, 600}, {700, 500}, {420, 360}, {1600, 1000}};

} // namespace

// Each entry holds a name, a weight, the gesture method, and whether the gesture may show a file
// box. The weights sum to 96, so "click a cell" is drawn 22 times in 96 on average. Only button
// clicks, menu entries and file drops may show boxes, and only those that isFileBox accepts.
const std::vector<KIVMonkey::Gesture>& KIVMonkey::gestures()
{
    static const std::vector<Gesture> table = {
        {"click a cell", 22, &KIVMonkey::clickCell, false},
        {"click a cell's copy icon", 3, &KIVMonkey::clickOverlay, false},
        {"press a key in a grid", 14, &KIVMonkey::gridKey, false},
        {"turn the wheel over a grid", 6, &KIVMonkey::wheel, false},
        {"type a name pattern", 8, &KIVMonkey::typePattern, false},
        {"step a combo box", 8, &KIVMonkey::comboKey, false},
        {"click a button", 16, &KIVMonkey::clickButton, true},
        {"choose from a button's menu", 5, &KIVMonkey::menuButton, true},
        {"click a tab", 6, &KIVMonkey::clickTab, false},
        {"resize the window", 2, &KIVMonkey::resizeWindow, false},
        {"drop a file", 2, &KIVMonkey::dropFile, true},
        {"switch the page", 4, &KIVMonkey::switchPage, false},
    };
    return table;
}

// Seed 0 leaves the state at the first constant, which is nonzero. A zero xorshift state stays
// zero forever.
KIVMonkey::KIVMonkey(std::uint32_t seed)
    : mState(0x9e3779b97f4a7c15ull ^ (std::uint64_t(seed) * 0xbf58476d1ce4e5b9ull)), mSeed(seed)
{
    // Discards four outputs to stir the mixed seed before any value is used.
    for (int i = 0; i < 4; ++i)
        next();
    // writeFiles draws random bytes for junk.sdf, so it runs before buildWindow for the sequence
    // to stay the same per seed. The pool it fills must also exist before the file hooks answer.
    writeFiles();
    buildWindow();
}

KIVMonkey::~KIVMonkey()
{
    // Objects queued with deleteLater are deleted before the window. The second pass deletes those
    // queued while the window was torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete mWindow;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The dialog hooks capture this, so they are reset before the monkey goes away. The
    // environment is then put back as it was found.
    ZOFDialogs::reset();
    ProgressDialog::reset();
    restoreEnv("TALVO_USER_DIR", mPreviousUserDir);
    restoreEnv("TALVO_HELP_DIR", mPreviousHelpDir);
}

std::uint32_t KIVMonkey::next()
{
    // xorshift64*: the same numbers on every machine for a seed.
    mState ^= mState >> 12;
    mState ^= mState << 25;
    mState ^= mState >> 27;
    // Returns the high 32 bits of the multiplied state, since those mix better than the low ones.
    return std::uint32_t((mState * 0x2545f4914f6cdd1dull) >> 32);
}

int KIVMonkey::below(int n)
{
    // Gives 0 for n of zero or less, so an empty range still yields an index. Otherwise the result
    // is in [0, n), e.g. below(100) lies in 0..99.
    return n > 0 ? int(next() % std::uint32_t(n)) : 0;
}

bool KIVMonkey::chance(int percent)
{
    // One roll in 0..99: chance(35) is true for rolls 0 through 34.
    return below(100) < percent;
}

void KIVMonkey::writeFiles()
{
    // Writes into the temporary folder mFiles and adds each path to mPool, the set that file
    // dialogs and drops draw from.
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        const QString path = QDir(mFiles.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        mPool << path;
    };
    // A one-atom subgraph reused as the valid part of several files.
    const QByteArray carbon =
        "<subgraph id=\"c\" nick=\"Carbon\"><structure id=\"c1\">"
        "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/></structure></subgraph>";
    const QByteArray head = "<?xml version=\"1.0\"?>\n<csrml>\n";
    write(QStringLiteral("atoms.csrml"),
        head + carbon +
            "<subgraph id=\"o\" nick=\"Oxygen\"><structure id=\"o1\">"
            "<atom id=\"a1\" element=\"O\" x=\"1\" y=\"1\"/></structure></subgraph>"
            "<subgraph id=\"n\" nick=\"Nitrogen\"><structure id=\"n1\">"
            "<atom id=\"a1\" element=\"N\" x=\"1\" y=\"1\"/></structure></subgraph></csrml>\n");
    // Holds one valid subgraph, then a bond naming an absent atom, an empty nick and a repeated
    // atom id.
    write(QStringLiteral("broken.csrml"),
        head + carbon +
            "<subgraph id=\"co\" nick=\"Broken bond\"><structure id=\"s\">"
            "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/>"
            "<atom id=\"a2\" element=\"O\" x=\"2\" y=\"1\"/>"
            "<bond id=\"b1\" atomRefs=\"a1 a99\"/></structure></subgraph>"
            "<subgraph id=\"cc\" nick=\"\"><structure id=\"t\">"
            "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/>"
            "<atom id=\"a1\" element=\"C\" x=\"2\" y=\"1\"/></structure></subgraph></csrml>\n");
    // Only the first 70 bytes of the carbon subgraph, with no closing tag, so parsing stops
    // mid-element.
    write(QStringLiteral("cut.xml"), head + carbon.left(70));
    // A 20000-character nick before a normal subgraph.
    write(QStringLiteral("hugenick.csrml"),
        head + "<subgraph id=\"h\" nick=\"" + QByteArray(20000, 'H') +
            "\"><structure id=\"h1\"><atom id=\"a1\" element=\"N\" x=\"1\" y=\"1\"/>"
            "</structure></subgraph>" +
            carbon + "</csrml>\n");
    write(QStringLiteral("small.smi"), "C methane\nCO methanol\nCN methylamine\nO water\n");
    write(QStringLiteral("other.smi"), "CCO ethanol\nN ammonia\nc1ccccc1O phenol\n");
    // Unreadable SMILES lines and a blank line mixed with readable ones, so a reader must skip bad
    // lines and keep the rest.
    write(QStringLiteral("invalid.smi"),
        "C methane\nC1CC open ring\nC[Xy]C unknown element\n((( parentheses\nCCO ethanol\n\n"
        "c1cccc1 no Kekule form\nc1ccccc1 benzene\n");
    // A 60000-character name on the first line, then a short normal line.
    write(QStringLiteral("hugename.smi"), "CCO " + QByteArray(60000, 'x') + "\nCN short\n");
    write(QStringLiteral("empty.sdf"), QByteArray());
    QByteArray junk;
    // The 4096 bytes come from the seeded generator, so the junk is the same for a given seed.
    for (int i = 0; i < 4096; ++i)
        junk.append(char(next() & 0xff));
    write(QStringLiteral("junk.sdf"), junk);
    write(QStringLiteral("notes.txt"), "a plain text file\n");
    // Adds two sample files from the help folder, a path never written, and the folder itself, so
    // dialogs may hand over a missing file or a directory.
    mPool << QStringLiteral(HELP_DIR "/kiv_sample_csrml.xml")
          << QStringLiteral(HELP_DIR "/kiv_sample_structures.sdf")
          << QDir(mFiles.path()).filePath(QStringLiteral("gone.sdf")) << mFiles.path();
}

void KIVMonkey::buildWindow()
{
    QtApplication* application = QtApplication::instance();
    application->initIcons(QStringLiteral(":/icons/default/zof"));
    application->initIcons(QStringLiteral(":/icons/default/kiv"));
    mPreviousUserDir = qgetenv("TALVO_USER_DIR");
    // Stores a null array when the variable is unset, so restoreEnv can tell "unset" from "set to
    // empty".
    if (!qEnvironmentVariableIsSet("TALVO_USER_DIR"))
        mPreviousUserDir = QByteArray();
    mPreviousHelpDir = qgetenv("TALVO_HELP_DIR");
    if (!qEnvironmentVariableIsSet("TALVO_HELP_DIR"))
        mPreviousHelpDir = QByteArray();
    // Points the user folder at the temporary mUserDir, so anything written there lands in that
    // folder.
    qputenv("TALVO_USER_DIR", QFile::encodeName(mUserDir.path()));
    qputenv("TALVO_HELP_DIR", QByteArray(HELP_DIR));

    // Error boxes are collected instead of shown. run judges them after the gesture, and mBoxes is
    // cleared before each step.
    ZOFDialogs::errorMessage = [this](const QString& text, const QString& informative) {
        mBoxes << text + QStringLiteral(" | ") + informative;
    };
    ZOFDialogs::yesCancelQuestion = [this](const QString&) { return chance(50); };
    ZOFDialogs::openFileName = [this](const QString&, const QString& filter) {
        return chooseFile(filter);
    };
    // Draws below(10): 0 or 1 cancels (20%), 2 names the folder itself, 3 names a path in a
    // missing folder, and 4 through 9 name saved0..saved2.sdf. mSaves cycles those three names, so
    // later saves overwrite earlier files.
    ZOFDialogs::saveFileName = [this](QWidget*, const QString&, const QString&, const QString&) {
        const int choice = below(10);
        if (choice < 2)
            return QString();
        if (choice == 2)
            return mFiles.path();
        if (choice == 3)
            return QDir(mFiles.path()).filePath(QStringLiteral("no/such/folder/saved.sdf"));
        return QDir(mFiles.path()).filePath(QStringLiteral("saved%1.sdf").arg(mSaves++ % 3));
    };
    ZOFDialogs::openUrl = [this](const QUrl&) { return chance(50); };
    // Every modal dialog returns 0 at once without being shown.
    ZOFDialogs::execDialog = [](QDialog&) { return 0; };
    ProgressDialog::create = [](QWidget*, const QString&, const QString&, const QString&, int) {
        return std::unique_ptr<ProgressDialog>(new SilentProgress);
    };

    // As the modules build it: the match module's view prototype and page
    // in its init, then the framework's standard pages in its run.
    mWindow = new ZOF;
    mWindow->registerContentView(new CSRMLContentView(nullptr));
    mPage = new KIVMatchContent(nullptr);
    mWindow->addContent(mPage);
    addStandardPages(mWindow);
    mWindow->resize(1200, 800);
    mWindow->show();
    // A failure here sets mFinding, so run will do no steps.
    if (!QTest::qWaitForWindowExposed(mWindow))
        fail(QStringLiteral("the window was never shown"));
    // Set after the standard pages are added, so the match page is current when the first gesture
    // starts.
    mWindow->setCurrentContent(mPage);
    settle();
}

QString KIVMonkey::chooseFile(const QString& filter)
{
    // About 12% of requests are cancelled. Of the rest, 60% take a path whose suffix fits the
    // filter, if any does.
    if (chance(12))
        return QString(); // cancelled
    QStringList fitting;
    // Pulls suffixes out of a filter such as "Structures (*.sdf *.smi)", giving sdf and smi, in
    // lower case.
    QRegularExpression suffix(QStringLiteral("\\*\\.(\\w+)"));
    QStringList suffixes;
    for (auto match = suffix.globalMatch(filter); match.hasNext();)
        suffixes << match.next().captured(1).toLower();
    for (const QString& path : mPool)
        if (suffixes.contains(QFileInfo(path).suffix().toLower()))
            fitting << path;
    if (!fitting.isEmpty() && chance(60))
        return fitting[below(fitting.size())];
    // Falls back to any pool entry, which may be a wrong type, a missing file or the folder.
    return mPool[below(mPool.size())];
}

template<class T>
std::vector<T*> KIVMonkey::reachable() const
{
    std::vector<T*> found;
    for (T* widget : mWindow->findChildren<T*>())
        if (widget->isVisible() && widget->isEnabled() && widget->window() == mWindow)
            found.push_back(widget);
    return found;
}

std::vector<ChemGridView*> KIVMonkey::grids() const
{
    std::vector<ChemGridView*> found;
    for (ChemGridView* grid : reachable<ChemGridView>())
        if (grid->source() && grid->sourceSize() > 0)
            found.push_back(grid);
    return found;
}

void KIVMonkey::settle()
{
    // Three rounds let work posted by one round run in the next, and deferred deletions happen
    // before the next gesture touches widgets.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Closes popups a gesture left open, which would otherwise take the next gesture's input.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The copy icon's menu answers from the seed.
    for (ChemGridView* grid : mWindow->findChildren<ChemGridView*>())
        grid->setMenuChooser([this](const QStringList& entries, const QPoint&) {
            // Answers in -1..size-1: with three entries, below(4) gives 0..3, so the answer is -1,
            // 0, 1 or 2.
            return below(entries.size() + 1) - 1;
        });
}

void KIVMonkey::note(const QString& what)
{
    // Adds detail to the gesture name. That detail appears in the trace, the trail and any
    // finding.
    mGesture += QStringLiteral(": ") + what;
}

std::string KIVMonkey::run(int steps, std::chrono::steady_clock::time_point deadline)
{
    const std::vector<Gesture>& table = gestures();
    int total = 0;
    for (const Gesture& g : table)
        total += g.weight;
    const bool trace = qEnvironmentVariableIsSet("KIV_MONKEY_TRACE");
    // mStep is a member, so a later call resumes counting where the last one stopped. The loop
    // ends at the step count, the deadline or the first finding.
    for (; mStep < steps && mFinding.empty(); ++mStep) {
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        // Walks the weights: a roll of 30 passes "click a cell" (22) and leaves 8, passes the copy
        // icon (3) and leaves 5, and 5 < 14 picks the grid key.
        int roll = below(total);
        const Gesture* gesture = &table.front();
        for (const Gesture& g : table) {
            if (roll < g.weight) {
                gesture = &g;
                break;
            }
            roll -= g.weight;
        }
        mGesture = QString::fromLatin1(gesture->name);
        mBoxes.clear();
        const auto started = std::chrono::steady_clock::now();
        // An exception from a gesture or from settling becomes a finding instead of ending the
        // test.
        try {
            settle();
            (this->*gesture->run)();
            settle();
        } catch (const std::exception& e) {
            fail(QStringLiteral("an exception escaped: ") + QString::fromLocal8Bit(e.what()));
        } catch (...) {
            fail(QStringLiteral("an exception of unknown type escaped"));
        }
        if (trace)
            fprintf(stderr, "monkey seed %u step %d (%.2f s): %s\n", mSeed, mStep,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                mGesture.toLocal8Bit().constData());
        // Any box fails unless this gesture may show boxes and the box is a file box.
        for (const QString& box : mBoxes)
            if (!gesture->mayShowBox || !isFileBox(box))
                fail(QStringLiteral("unexpected box: ") + box);
        if (mFinding.empty())
            check();
        // Pushed after the checks, so a finding's list of earlier gestures leaves out the one that
        // failed. Only the last 25 are kept.
        mTrail.push_back(mGesture);
        if (mTrail.size() > 25)
            mTrail.pop_front();
    }
    return mFinding;
}

void KIVMonkey::fail(const QString& what)
{
    // Only the first failure is kept. Later calls in the same step are ignored.
    if (!mFinding.empty())
        return;
    QString text = QStringLiteral("seed %1, step %2 (%3): %4\nthe gestures before it:\n")
                       .arg(mSeed)
                       .arg(mStep)
                       .arg(mGesture, what);
    for (const QString& earlier : mTrail)
        text += QStringLiteral("  ") + earlier + QLatin1Char('\n');
    mFinding = text.toStdString();
}

// ---- gestures ----

KIVMonkey::GridState KIVMonkey::gridState(ChemGridView* grid) const
{
    // Returns an empty state when the grid has no source.
    GridState state;
    state.grid = grid;
    const Talvo::SharedSource source = grid->source();
    if (!source)
        return state;
    void* key = Talvo::Source::getDataKey("SELECTED");
    // Lists ids in display order by converting each position. Positions that fail to convert are
    // skipped.
    for (unsigned p = 0; p < source->size(); ++p) {
        Talvo::URId id = 0;
        if (source->convertIndexToURId(p, id))
            state.shown.push_back(id);
    }
    // Reads the selection over all records, including those the filter hides.
    for (Talvo::URId id : source->allURIds())
        if (source->hasDataByURId(id, key) && source->getDataByURId(id, key).toBool())
            state.selected.insert(id);
    return state;
}

void KIVMonkey::checkGridGesture(const GridState& before, int position, bool range)
{
    QPointer<ChemGridView> grid(before.grid);
    if (!grid)
        return;
    // A record may become selected only if it was shown before the gesture. Records that were
    // already selected may stay selected while hidden.
    const GridState after = gridState(grid);
    const std::set<unsigned> shown(before.shown.begin(), before.shown.end());
    for (unsigned id : after.selected)
        if (!before.selected.count(id) && !shown.count(id))
            return fail(QStringLiteral("record %1 was selected while the grid did not show it; "
                                       "shown %2")
                            .arg(id)
                            .arg(ids(before.shown)));
    // The range check runs only for Shift-without-Control gestures that reached a valid shown
    // position.
    if (!range || position < 0 || position >= int(after.shown.size()))
        return;
    // A range from the anchor: the selected records are one run of shown
    // positions through the one reached.
    std::vector<int> positions;
    for (int p = 0; p < int(after.shown.size()); ++p)
        if (after.selected.count(after.shown[std::size_t(p)]))
            positions.push_back(p);
    // For shown positions {3,4,5} reaching 4, 5-3+1 == 3 and 3 <= 4 <= 5, so this passes. {3,5}
    // fails because 5-3+1 is 3, not 2. The last term fails when any selected record is not shown.
    const bool run = !positions.empty() &&
        positions.back() - positions.front() + 1 == int(positions.size()) &&
        positions.front() <= position && position <= positions.back() &&
        int(positions.size()) == int(after.selected.size());
    if (!run)
        fail(QStringLiteral("a range to position %1 selected %2 of shown %3")
                 .arg(position)
                 .arg(ids(std::vector<unsigned>(after.selected.begin(), after.selected.end())),
                     ids(after.shown)));
}

namespace {

// The positions whose cells are on screen.
std::vector<int> visiblePositions(ChemGridView* grid)
{
    std::vector<int> positions;
    // Starts at the first visible index, clamped to 0, and stops at the first cell with an empty
    // rectangle.
    for (int p = std::max(0, grid->firstVisibleIndex()); p < grid->sourceSize(); ++p) {
        if (grid->cellRect(p).isEmpty())
            break;
        positions.push_back(p);
    }
    return positions;
}

Qt::KeyboardModifiers modifiersOf(int roll)
{
    // Half plain, then Shift, Control, both.
    if (roll < 50)
        return Qt::NoModifier;
    if (roll < 70)
        return Qt::ShiftModifier;
    if (roll < 90)
        return Qt::ControlModifier;
    return Qt::ShiftModifier | Qt::ControlModifier;
}

QString modifierText(Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    return text;
}

QString describe(QWidget* widget)
{
    // Builds a label from the class name, button text, object name and up to 40 characters of
    // tooltip.
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        if (!button->text().isEmpty())
            text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" #") + widget->objectName();
    if (!widget->toolTip().isEmpty())
        text += QStringLiteral(" (") + widget->toolTip().left(40) + QLatin1Char(')');
    return text;
}

} // namespace

ChemGridView* KIVMonkey::pickShownCell(int& position)
{
    ChemGridView* grid = pick(grids());
    if (!grid)
        return nullptr;
    const std::vector<int> positions = visiblePositions(grid);
    if (positions.empty())
        return nullptr;
    // position is written only when a grid is returned.
    position = positions[std::size_t(below(int(positions.size())))];
    return grid;
}

void KIVMonkey::clickCell()
{
    int position = -1;
    ChemGridView* grid = pickShownCell(position);
    if (!grid)
        return;
    const Qt::KeyboardModifiers modifiers = modifiersOf(below(100));
    note(QStringLiteral("%1click at %2 of %3")
             .arg(modifierText(modifiers))
             .arg(position)
             .arg(grid->sourceSize()));
    const GridState before = gridState(grid);
    const QRect cell = grid->cellRect(position);
    QTest::mouseClick(grid, Qt::LeftButton, modifiers, cell.center());
    // Only Shift without Control extends a range from the anchor, so only that case is held to the
    // range rule.
    checkGridGesture(
        before, position, (modifiers & Qt::ShiftModifier) && !(modifiers & Qt::ControlModifier));
}

void KIVMonkey::clickOverlay()
{
    int position = -1;
    ChemGridView* grid = pickShownCell(position);
    if (!grid)
        return;
    // Uses the first overlay of the cell, which the gesture table calls the copy icon. Cells
    // without one are skipped.
    const QRect icon = grid->overlayRect(position, 0);
    if (icon.isEmpty())
        return;
    note(QStringLiteral("at %1").arg(position));
    const GridState before = gridState(grid);
    // The grid sees the pointer over the icon before the click arrives.
    QTest::mouseMove(grid, icon.center());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, icon.center());
    checkGridGesture(before, -1, false);
}

void KIVMonkey::gridKey()
{
    ChemGridView* grid = pick(grids());
    if (!grid)
        return;
    const Key& key = GridKeys[below(int(std::size(GridKeys)))];
    Qt::KeyboardModifiers modifiers = modifiersOf(below(100));
    // Key_A is sent as Ctrl+A whatever modifiers were drawn.
    if (key.key == Qt::Key_A)
        modifiers = Qt::ControlModifier;
    note(QStringLiteral("%1%2 at %3 of %4")
             .arg(modifierText(modifiers), QLatin1String(key.name))
             .arg(grid->currentIndex())
             .arg(grid->sourceSize()));
    const GridState before = gridState(grid);
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, key.key, modifiers);
    const bool move = key.key != Qt::Key_Space;
    // The current index after the key is the position reached. Space does not move, so it never
    // triggers the range check.
    checkGridGesture(before, grid->currentIndex(),
        move && (modifiers & Qt::ShiftModifier) && !(modifiers & Qt::ControlModifier));
}

void KIVMonkey::wheel()
{
    ChemGridView* grid = pick(grids());
    if (!grid)
        return;
    const int delta = WheelDeltas[below(int(std::size(WheelDeltas)))];
    note(QStringLiteral("%1 at %2 of %3")
             .arg(delta)
             .arg(grid->firstVisibleIndex())
             .arg(grid->sourceSize()));
    const GridState before = gridState(grid);
    const QPoint at = grid->rect().center();
    // A vertical angle delta at the grid's centre with no buttons or modifiers, sent straight to
    // the grid.
    QWheelEvent event(QPointF(at), QPointF(grid->mapToGlobal(at)), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid, &event);
    checkGridGesture(before, -1, false);
}

void KIVMonkey::typePattern()
{
    QLineEdit* edit = pick(reachable<QLineEdit>());
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    // In 35% of cases the edit is only cleared. Otherwise half the time the old text is replaced
    // and half the time the pattern is appended at the end.
    if (chance(35)) {
        note(QStringLiteral("cleared"));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        if (chance(50)) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClick(edit, Qt::Key_End);
        }
        const QString text = QString::fromLatin1(Patterns[below(int(std::size(Patterns)))]);
        // Records the text as it was before typing.
        note(QStringLiteral("\"%1\" into \"%2\"").arg(text, edit->text()));
        QTest::keyClicks(edit, text);
    }
    // Return follows in 30% of cases, for edits that act only on Return.
    if (chance(30))
        QTest::keyClick(edit, Qt::Key_Return);
}

void KIVMonkey::comboKey()
{
    QComboBox* combo = pick(reachable<QComboBox>());
    if (!combo)
        return;
    const Key& key = ComboKeys[below(int(std::size(ComboKeys)))];
    note(QStringLiteral("%1 on %2 at \"%3\"")
             .arg(QLatin1String(key.name), describe(combo), combo->currentText()));
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, key.key);
}

void KIVMonkey::clickButton()
{
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : reachable<QAbstractButton>()) {
        auto* push = qobject_cast<QPushButton*>(button);
        // Buttons with menus are left to menuButton.
        if (push && push->menu())
            continue; // menuButton()
        buttons.push_back(button);
    }
    clickOneOf(buttons);
}

void KIVMonkey::menuButton()
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : reachable<QPushButton>())
        if (button->menu())
            buttons.push_back(button);
    QPushButton* button = pick(buttons);
    if (!button)
        return;
    QMenu* menu = button->menu();
    // Goes down at most two levels. An entry chosen at the second level that has its own submenu
    // is not opened, and nothing is clicked.
    for (int depth = 0; menu && depth < 2; ++depth) {
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        QCoreApplication::processEvents();
        std::vector<QAction*> entries;
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
                action->text() != QLatin1String("Exit TALVO"))
                entries.push_back(action);
        QAction* entry = pick(entries);
        if (!entry) {
            note(describe(button) + QStringLiteral(" (no entry)"));
            menu->close();
            return;
        }
        note(describe(button) + QStringLiteral(" \"") + entry->text() + QLatin1Char('"'));
        if (entry->menu()) {
            menu->close();
            menu = entry->menu();
            continue;
        }
        // An entry with no geometry in the menu is triggered directly, without a click.
        const QRect place = menu->actionGeometry(entry);
        if (place.isEmpty())
            entry->trigger();
        else
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
        return;
    }
}

void KIVMonkey::clickTab()
{
    QTabBar* bar = pick(reachable<QTabBar>());
    if (!bar || bar->count() == 0)
        return;
    const int index = below(bar->count());
    const QRect place = bar->tabRect(index);
    // Skips tabs whose centre lies outside the bar, such as ones scrolled out of view.
    if (place.isEmpty() || !bar->rect().contains(place.center()))
        return;
    note(QStringLiteral("\"%1\" of %2").arg(bar->tabText(index)).arg(bar->count()));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
}

void KIVMonkey::resizeWindow()
{
    const QSize size = WindowSizes[below(int(std::size(WindowSizes)))];
    note(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    mWindow->resize(size);
}

void KIVMonkey::dropFile()
{
    WidgetContent* target = mWindow->currentContent();
    if (!target || !target->acceptDrops())
        return;
    const QString path = mPool[below(mPool.size())];
    note(QFileInfo(path).fileName() + QStringLiteral(" on ") + target->contentLabel().simplified());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    // Sends the drag-enter first, as a real drag does. The drop follows only when the content
    // accepts the enter.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void KIVMonkey::switchPage()
{
    std::vector<QAbstractButton*> pages;
    for (QAbstractButton* button : reachable<QAbstractButton>())
        if (QLatin1String(button->metaObject()->className()) == QLatin1String("PageButton"))
            pages.push_back(button);
    clickOneOf(pages);
}

void KIVMonkey::clickOneOf(const std::vector<QAbstractButton*>& buttons)
{
    QAbstractButton* button = pick(buttons);
    if (!button)
        return;
    note(describe(button));
    QTest::mouseClick(button, Qt::LeftButton);
}

// ---- checks ----

void KIVMonkey::check()
{
    // A closed window is a finding. Otherwise each side is checked against the other, once in each
    // direction.
    if (!mWindow->isVisible())
        return fail(QStringLiteral("the window closed"));
    checkSide(mPage->subgraphSide(), mPage->compoundSide());
    checkSide(mPage->compoundSide(), mPage->subgraphSide());
}

void KIVMonkey::checkSide(const MatchSide& side, const MatchSide& other)
{
    if (!mFinding.empty())
        return;
    const QString name = side.name();
    ChemContentView* view = side.view();
    // The view the side holds must be the tab's current page. Both may be null.
    auto* current = dynamic_cast<ChemContentView*>(side.tab()->currentContent());
    if (view != current)
        return fail(name + QStringLiteral(" side: its view is not the tab's current page"));
    if (!view) {
        if (!side.statusFrame()->isHidden())
            fail(name + QStringLiteral(" side: a status line without a view"));
        return;
    }
    const Talvo::SharedSource& source = side.source();
    if (!source || source != view->source())
        return fail(name + QStringLiteral(" side: its source is not its view's"));

    void* selectedKey = Talvo::Source::getDataKey("SELECTED");
    void* labelKey = Talvo::Source::getDataKey("LABEL");
    const auto selectedIn = [selectedKey](const Talvo::Source& records) {
        std::set<unsigned> selected;
        for (Talvo::URId id : records.allURIds())
            if (records.hasDataByURId(id, selectedKey) &&
                records.getDataByURId(id, selectedKey).toBool())
                selected.insert(id);
        return selected;
    };
    const std::set<unsigned> selected = selectedIn(*source);
    // The page's own record of the selection must equal the SELECTED flags in the source.
    if (selected != side.selected())
        return fail(name +
            QStringLiteral(" side: the page's selection %1 is not the grid's %2")
                .arg(ids({side.selected().begin(), side.selected().end()}),
                    ids({selected.begin(), selected.end()})));
    const std::set<unsigned> otherSelected =
        other.view() && other.source() ? selectedIn(*other.source()) : std::set<unsigned>();

    const bool subgraphs = side.side() == MatchModel::SubgraphSide;
    // The match record for the two sides' current keys. It is null when no match exists, and then
    // no record counts as a hit.
    const KIVMatches* record =
        mPage->model().find(mPage->subgraphSide().matchKey(), mPage->compoundSide().matchKey());
    // Whether the record of this side's id matches the other side's id.
    const auto hit = [record, subgraphs](unsigned id, unsigned otherId) {
        if (!record)
            return false;
        // Rows of hits index compound ids and columns index subgraph ids, so the subgraph side
        // swaps the arguments.
        return (subgraphs ? record->hits.at(otherId, id) : record->hits.at(id, otherId)) != 0;
    };

    const FilterEntry entry = side.filterFrame()->entry();
    const QString pattern = side.patternFrame()->pattern();
    // A filter entry takes effect only when the other side has a selection. With no selection on
    // the other side, no record is filtered out.
    const bool bySelection = entry != FilterEntry::NoFilter && !otherSelected.empty();
    // The pattern is wrapped in stars, so it matches anywhere, case-insensitively: "ol" becomes
    // "*ol*" and matches "methanol".
    const QRegExp expression(
        QStringLiteral("*%1*").arg(pattern), Qt::CaseInsensitive, QRegExp::Wildcard);
    std::vector<unsigned> expected;
    for (Talvo::URId id : source->allURIds()) {
        if (!pattern.isEmpty()) {
            const QString label = source->hasDataByURId(id, labelKey)
                ? QString::fromStdString(
                      source->getDataByURId(id, labelKey).toString(NexaBase::Any::SEPARATOR))
                : QString();
            if (!expression.exactMatch(label))
                continue;
        }
        if (bySelection) {
            int hits = 0;
            for (unsigned otherId : otherSelected)
                hits += hit(id, otherId);
            const int all = int(otherSelected.size());
            // With three records selected on the other side and a record hitting two of them, the
            // record passes ContainingAny and NotContainingAll and fails the other two entries.
            const bool passes = entry == FilterEntry::ContainingAll ? hits == all
                : entry == FilterEntry::ContainingAny               ? hits > 0
                : entry == FilterEntry::NotContainingAll            ? hits < all
                                                                    : hits == 0;
            if (!passes)
                continue;
        }
        expected.push_back(id);
    }
    std::vector<unsigned> shown;
    for (unsigned p = 0; p < source->size(); ++p) {
        Talvo::URId id = 0;
        if (source->convertIndexToURId(p, id))
            shown.push_back(id);
    }
    // The comparison depends on order, so the shown records must follow the order allURIds gives.
    if (shown != expected)
        return fail(name +
            QStringLiteral(" side shows %1, the match record and its filter "
                           "(entry %2, pattern \"%3\", other selection %4) give %5")
                .arg(ids(shown))
                .arg(int(entry))
                .arg(pattern, ids({otherSelected.begin(), otherSelected.end()}), ids(expected)));

    // Stays -1 without another view. Otherwise it counts this side's ids that hit at least one id
    // across, and it is 0 when there is no record.
    int coverage = -1;
    if (other.view()) {
        coverage = 0;
        if (record) {
            const unsigned count = subgraphs ? record->hits.nColumns() : record->hits.nRows();
            const unsigned across = subgraphs ? record->hits.nRows() : record->hits.nColumns();
            for (unsigned id = 0; id < count; ++id)
                for (unsigned k = 0; k < across; ++k)
                    if (hit(id, k)) {
                        ++coverage;
                        break;
                    }
        }
    }
    const bool filtered = !pattern.isEmpty() || bySelection;
    // The shown count goes into the status only while a pattern or selection filter is active.
    // Otherwise -1 is passed.
    const QString text = KIVStatusWidget::statusText(name, int(source->base_size()),
        int(selected.size()), filtered ? int(source->size()) : -1, coverage);
    if (side.statusFrame()->text() != text || side.statusFrame()->isHidden())
        return fail(name +
            QStringLiteral(" side's status line \"%1\"%2, the model gives \"%3\"")
                .arg(side.statusFrame()->text(),
                    side.statusFrame()->isHidden() ? QStringLiteral(" (hidden)") : QString(),
                    text));
    ChemGridView* grid = view->gridView();
    if (grid->sourceSize() != int(source->size()))
        return fail(name +
            QStringLiteral(" grid counts %1 records, its source shows %2")
                .arg(grid->sourceSize())
                .arg(source->size()));
    // With zero records only index 0 is allowed. Otherwise the index must lie in 0..size-1.
    if (grid->currentIndex() < 0 || grid->currentIndex() > std::max(0, int(source->size()) - 1))
        return fail(name +
            QStringLiteral(" grid's current record %1 is outside its %2 records")
                .arg(grid->currentIndex())
                .arg(source->size()));
}
