/*
 * Checks the compound content view that shows structure files in a grid. Loading fills the view,
 * its source and the history, while a failed load gives one error box and leaves the history
 * alone. The layout and navigation actions answer from the grid and drive it, and each structure
 * fixture renders visible ink. ViewTest records error boxes through ZOFDialogs::errorMessage from
 * SetUp to TearDown, and make gives each check a fresh view.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Controllers/IndexNavigationController.h>
#include <ZOF/Controllers/ScrollBarController.h>
#include <ZOF/History/History.h>
#include "TestApplication.h"
#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/RecordProvider.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>

namespace {

// Fixture files are found under the directory named by the STRUCTURE_FIXTURE_DIR macro.
QString fixture(const char* name)
{
    return QString(STRUCTURE_FIXTURE_DIR) + "/" + name;
}

// The first n records of the drug fixtures as a file of its own.
QString firstRecords(const QTemporaryDir& dir, int n, const QString& name)
{
    // Copies whole lines of drugs.sdf until a line starting with $$$$ closes a record, n times
    // over. At the end of the input each remaining pass stops at once, so the result holds fewer
    // records if the fixture has fewer.
    QFile in(fixture("drugs.sdf"));
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        QByteArray line;
        do {
            line = in.readLine();
            out += line;
        } while (!line.startsWith("$$$$") && !in.atEnd());
    }
    const QString path = dir.path() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(out);
    return path;
}

// Sends an int reference on the channel and returns what the action wrote into it; -99 stays when
// nothing answers.
int ask(Action* action, int channel)
{
    int value = -99;
    Message<int&> request(value, channel);
    action->receive(request);
    return value;
}

struct Errors
{
    // Holds the text and informative text of each error box, in the order they were raised.
    std::vector<std::pair<QString, QString>> shown;
};

struct ViewTest : ::testing::Test
{
    void SetUp() override
    {
        testApplication();
        window.reset(new ZOF);
        // Error boxes are recorded instead of shown, so tests can check their texts without a
        // modal dialog.
        ZOFDialogs::errorMessage = [this](const QString& text, const QString& info) {
            errors.shown.emplace_back(text, info);
        };
    }
    void TearDown() override
    {
        // The view goes before the window. The dialogs are reset so that the recorder, which
        // captures this, is no longer called once the fixture is gone.
        view.reset();
        window.reset();
        ZOFDialogs::reset();
    }
    // Replacing view destroys any previous view before the new one is sized.
    CompoundContentView& make()
    {
        view.reset(new CompoundContentView(nullptr));
        view->resize(900, 700);
        return *view;
    }
    std::unique_ptr<ZOF> window;
    std::unique_ptr<CompoundContentView> view;
    Errors errors;
    QTemporaryDir dir;
};

} // namespace

// A view with no file is empty and has no source. After ten records load, the label is the file
// name, the drawer is the grid's, the newest history entry is the absolute path, and no override
// cursor is left.
TEST_F(ViewTest, OpeningAFileFillsTheViewAndTheHistory)
{
    CompoundContentView& v = make();
    EXPECT_TRUE(v.empty());
    EXPECT_FALSE(v.source());
    // A name with a character beyond ASCII still opens.
    const QString path = firstRecords(dir, 10, QString::fromUtf8("Wirkstoffe \u00e4\u00df.sdf"));
    v.openFile(path);
    EXPECT_FALSE(v.empty());
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(v.contentLabel(), QFileInfo(path).fileName());
    ASSERT_TRUE(v.source());
    EXPECT_EQ(v.source()->size(), 10u);
    EXPECT_EQ(v.drawer(), v.gridView()->drawer());
    History::Entries const entries = ZOF::history()->get(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second, QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(QApplication::overrideCursor());
}

// A reader that fails while it reads its file.
class FailingProvider : public Talvo::Storage::RecordProvider
{
public:
    // count throws with markup in its message, and the expected reason shows that message escaped.
    std::size_t count() const override { throw std::runtime_error("The index <broke> & stopped."); }
    std::string text(std::size_t) const override { return std::string(); }
    Talvo::Storage::RecordObject load(std::size_t) const override
    {
        return Talvo::Storage::RecordObject();
    }
};

TEST_F(ViewTest, UnreadableFilesShowOneErrorBoxAndLeaveTheHistoryAlone)
{
    // The provider is registered for the suffix failing and its factory ignores the path, so
    // index.failing need not exist for count to be reached.
    Talvo::Storage::registerRecordProvider({"failing"}, [](const std::string&) {
        return std::unique_ptr<Talvo::Storage::RecordProvider>(new FailingProvider);
    });
    const QString odd = dir.path() + "/<b>bold</b> & empty.sdf";
    // This open fails for the reason given in the case list below, so the path names no file.
    QFile(odd).open(QIODevice::WriteOnly);
    // Random bytes under a structure file's suffix.
    const QString binary = dir.path() + "/noise.sdf";
    {
        QFile f(binary);
        f.open(QIODevice::WriteOnly);
        QByteArray noise;
        // A fixed formula fills 4096 bytes; i = 0 gives 0, so the data holds at least one NUL
        // byte.
        for (unsigned i = 0; i < 4096; ++i)
            noise.append(char((i * 2654435761u) >> 13));
        f.write(noise);
    }
    // The reader's reason follows the sentence on a line of its own.
    struct Case
    {
        QString path;
        QString shownPath;
        QString reason;
    } const cases[] = {
        {fixture("empty.sdf"), fixture("empty.sdf"), "The file is empty."},
        {dir.path() + "/missing.sdf", dir.path() + "/missing.sdf",
            "The file cannot be opened: No such file or directory."},
        // The "/" of "</b>" makes a folder of "<b>bold<", which is missing.
        {odd, dir.path().toHtmlEscaped() + "/&lt;b&gt;bold&lt;/b&gt; &amp; empty.sdf",
            "The file cannot be opened: No such file or directory."},
        {binary, binary,
            "The file holds NUL bytes (binary data). None of its records can be read."},
        {dir.path() + "/index.failing", dir.path() + "/index.failing",
            "The index &lt;broke&gt; &amp; stopped."},
    };
    // Each case expects exactly one box. Its text is the sentence, <br> and the HTML-escaped path,
    // and its informative text is a fixed sentence, <br> and the reason. The view stays empty but
    // still takes the file name as label, the history equals its snapshot, and no override cursor
    // is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        History::Entries const before = ZOF::history()->get();
        errors.shown.clear();
        CompoundContentView& v = make();
        v.openFile(c.path);
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_EQ(errors.shown[0].first, "KIV cannot open this file:<br>" + c.shownPath);
        EXPECT_EQ(
            errors.shown[0].second, "The file seems to be empty or not readable.<br>" + c.reason);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(v.contentLabel(), QFileInfo(c.path).fileName());
        EXPECT_EQ(ZOF::history()->get(), before);
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}

// All three display actions start active. Type 3 is out of range and changes neither the grid nor
// the actions. Types 1, 2 and 0 each leave only the matching display action active, and the choice
// action reports that type as current.
TEST_F(ViewTest, LayoutTypeChoosesOneDisplayAction)
{
    CompoundContentView& v = make();
    Action* const display[] = {v.layoutSizeAction(), v.layoutDensityAction(), v.layoutAreaAction()};
    for (Action* a : display)
        EXPECT_TRUE(a->isActive());

    const int before = v.gridView()->layoutType();
    v.setGridLayoutType(3);
    for (Action* a : display)
        EXPECT_TRUE(a->isActive());
    EXPECT_EQ(v.gridView()->layoutType(), before);

    for (int type : {1, 2, 0}) {
        SCOPED_TRACE(type);
        v.setGridLayoutType(type);
        EXPECT_EQ(v.gridView()->layoutType(), type);
        EXPECT_EQ(ask(v.layoutTypeAction(), ChoiceChannel::Current), type);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(display[i]->isActive(), i == type);
    }

    // The choices are appended to what the list already holds, so "earlier" stays first.
    QStringList choices{"earlier"};
    Message<QStringList&> request(choices, ChoiceChannel::Choices);
    v.layoutTypeAction()->receive(request);
    EXPECT_EQ(choices, (QStringList{"earlier", "Cells Fixed", "Cell Density", "Cell Area"}));

    // Display values: set through channel 1, fixed ranges.
    Message<int> density(500, Channel::Trigger);
    // 500 lies above the density maximum, so the value ends at 200. The ranges are 1 to 200 for
    // density and 100 to 1000 for area.
    v.layoutDensityAction()->receive(density);
    EXPECT_EQ(ask(v.layoutDensityAction(), IndexChannel::Current), 200);
    EXPECT_EQ(ask(v.layoutDensityAction(), IndexChannel::Minimum), 1);
    EXPECT_EQ(ask(v.layoutDensityAction(), IndexChannel::Maximum), 200);
    EXPECT_EQ(ask(v.layoutAreaAction(), IndexChannel::Minimum), 100);
    EXPECT_EQ(ask(v.layoutAreaAction(), IndexChannel::Maximum), 1000);
}

// Ten records give a count of 10 and indices 0 to 9, stepped by the grid's line step. The spin box
// counts from 1, so a value of 5 sets grid index 4 and the scroll bar follows.
TEST_F(ViewTest, NavigationActionAnswersFromTheGridAndDrivesIt)
{
    CompoundContentView& v = make();
    v.show();
    v.openFile(firstRecords(dir, 10, "ten.sdf"));
    Action* nav = v.navigationAction();
    EXPECT_EQ(ask(nav, IndexChannel::Count), 10);
    EXPECT_EQ(ask(nav, IndexChannel::Maximum), 9);
    EXPECT_EQ(ask(nav, IndexChannel::Minimum), 0);
    EXPECT_EQ(ask(nav, IndexChannel::SingleStep), v.gridView()->lineStep());

    IndexNavigationController* bar = v.navigationController();
    EXPECT_EQ(bar->spinBox()->text(), "1 / 10");
    bar->findChild<QSpinBox*>()->setValue(5);
    EXPECT_EQ(v.gridView()->currentIndex(), 4);
    EXPECT_EQ(bar->spinBox()->text(), "5 / 10");
    EXPECT_EQ(v.scrollBarController()->value(), 4);
    // Unclamped positions from the bar end at the last record.
    for (int i = 0; i < 5; ++i) {
        QPushButton* forwards = bar->button("Page Forwards");
        if (forwards->isEnabled())
            forwards->click();
    }
    EXPECT_EQ(v.gridView()->currentIndex(), 9);
    EXPECT_FALSE(bar->button("Last")->isEnabled());

    QSignalSpy selection(&v, SIGNAL(selectionChanged()));
    // A click in the first visible cell emits selectionChanged exactly once.
    QTest::mouseClick(v.gridView(), Qt::LeftButton, Qt::NoModifier,
        v.gridView()->cellRect(v.gridView()->firstVisibleIndex()).center());
    EXPECT_EQ(selection.count(), 1);
}

// Each fixture is shown at 1000 by 720, rendered onto a white image and saved as a PNG under
// RENDER_DIR.
TEST_F(ViewTest, RendersEachStructureFixture)
{
    QDir().mkpath(RENDER_DIR);
    for (const char* file : {"structures.sdf", "structures.smi", "drugs.sdf"}) {
        SCOPED_TRACE(file);
        CompoundContentView& v = make();
        v.resize(1000, 720);
        v.show();
        v.openFile(fixture(file));
        ASSERT_FALSE(v.empty());
        QImage image(v.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        v.render(&image);
        EXPECT_TRUE(image.save(QString("%1/%2.png").arg(RENDER_DIR, file)));
        // cellRect is in grid coordinates, so it is moved by the grid's offset within the view to
        // match the rendered image.
        const QRect cell =
            v.gridView()->cellRect(0).translated(v.gridView()->mapTo(&v, QPoint(0, 0)));
        int ink = 0;
        for (int y = cell.top(); y < cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.right(); ++x)
                if (qGray(image.pixel(x, y)) < 120)
                    ++ink;
        // More than 50 pixels darker than gray 120 inside cell 0 show that the first structure was
        // drawn.
        EXPECT_GT(ink, 50);
    }
}
