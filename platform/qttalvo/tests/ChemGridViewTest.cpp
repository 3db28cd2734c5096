#include <QtTalvo/ChemGridView.h>

#include "NameInk.h"
#include "RecordingDevice.h"

#include <Graphics/CompoundPrimitive.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void ensureApp()
{
    static int argc = 1;
    static char name[] = "qttalvo_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

Talvo::SharedSource open(const QString& path)
{
    Talvo::SharedSource source(new Talvo::Source);
    source->append(QFile::encodeName(path).toStdString());
    return source;
}

Talvo::SharedSource fixture(const char* file)
{
    return open(QString(FIXTURE_DIR) + "/" + file);
}

// A file of many records: the drug fixtures over and over.
QString manyRecords(const QTemporaryDir& dir, int copies)
{
    QFile in(QString(FIXTURE_DIR) + "/drugs.sdf");
    in.open(QIODevice::ReadOnly);
    const QByteArray one = in.readAll();
    const QString path = dir.path() + "/many.sdf";
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    for (int i = 0; i < copies; ++i)
        out.write(one);
    return path;
}

QImage paint(ChemGridView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

int inkIn(const QImage& image, const QRect& r, bool redOnly = false)
{
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!image.valid(x, y))
                continue;
            const QRgb c = image.pixel(x, y);
            if (redOnly ? (qRed(c) > 120 && qGreen(c) < 90 && qBlue(c) < 90) : qGray(c) < 120)
                ++ink;
        }
    return ink;
}

bool selected(Talvo::Source& source, unsigned position)
{
    void* key = Talvo::Source::getDataKey("SELECTED");
    return source.hasData(position, key) && source.getData(position, key).toBool();
}

std::vector<bool> selection(Talvo::Source& source)
{
    std::vector<bool> s;
    for (unsigned i = 0; i < source.size(); ++i)
        s.push_back(selected(source, i));
    return s;
}

// Throws for one record, returns nothing for another.
class BadGenerator : public Graphics::TalvoCompoundGenerator
{
public:
    Graphics::SharedPrimitive generate(const boost::shared_ptr<void>& object) override
    {
        if (++calls == 2)
            throw std::runtime_error("record exploded");
        if (calls == 3)
            return Graphics::SharedPrimitive();
        return TalvoCompoundGenerator::generate(object);
    }
    int calls = 0;
};

struct Grid : ::testing::Test
{
    void SetUp() override
    {
        ensureApp();
        view.reset(new ChemGridView);
        view->setGenerator(new Graphics::TalvoCompoundGenerator);
        view->resize(800, 600);
        view->show();
    }
    std::unique_ptr<ChemGridView> view;
};

} // namespace

class OverlayReceiver : public QObject
{
    Q_OBJECT
public:
    int entry = -1, position = -1;
public slots:
    void chosen(int e, int p)
    {
        entry = e;
        position = p;
    }
    void wrong(QString) { }
};

TEST_F(Grid, FirstPageOfAManyRecordFileGeneratesOnlyWhatIsShown)
{
    QTemporaryDir dir;
    Talvo::SharedSource source = open(manyRecords(dir, 150)); // 3000 records
    ASSERT_EQ(source->size(), 3000u);
    QSignalSpy size(view.get(), SIGNAL(sourceSizeChanged(int)));
    view->setSource(source);
    EXPECT_EQ(view->sourceSize(), 3000);
    EXPECT_EQ(size.count(), 1);
    paint(*view);
    const int page = view->pageStep() + view->lineStep();
    EXPECT_LE(view->generatedCount(), page);
    EXPECT_GT(view->generatedCount(), 0);
    const int generated = view->generatedCount();
    paint(*view);
    EXPECT_EQ(view->generatedCount(), generated); // from the cache

    view->setCacheLimit(1); // never below two screens
    EXPECT_GE(view->cacheLimit(), 2 * page);
    for (int i = 0; i < 3000; i += view->pageStep()) {
        view->setCurrentIndex(i);
        paint(*view);
    }
    EXPECT_LE(view->cachedCount(), view->cacheLimit());
}

TEST_F(Grid, CurrentIndexIsClampedToTheRecords)
{
    Talvo::SharedSource source = fixture("drugs.sdf");
    view->setSource(source);
    struct Case
    {
        int sent, expected;
    } const cases[] = {{-5, 0}, {0, 0}, {7, 7}, {19, 19}, {20, 19}, {1000, 19}};
    for (const Case& c : cases) {
        view->setCurrentIndex(c.sent);
        EXPECT_EQ(view->currentIndex(), c.expected) << c.sent;
    }
    EXPECT_EQ(view->maxIndex(), 19);
    EXPECT_EQ(view->minIndex(), 0);

    view->setSource(Talvo::SharedSource());
    view->setCurrentIndex(3);
    EXPECT_EQ(view->currentIndex(), 0);
    EXPECT_EQ(view->maxIndex(), 0);
    EXPECT_EQ(view->sourceSize(), 0);
    paint(*view);
}

TEST_F(Grid, FilteringKeepsTheCurrentRecordAndTheRangeFollowsTheRowsShown)
{
    Talvo::SharedSource source = fixture("drugs.sdf"); // 20 records, 4 per row, 3 rows shown
    view->setLayoutSize(QSize(200, 200));
    view->setSource(source);
    ASSERT_EQ(view->pageStep(), 12);
    QSignalSpy maxima(view.get(), SIGNAL(maxIndexChanged(int)));
    view->setCurrentIndex(13);
    EXPECT_EQ(view->firstVisibleIndex(), 8); // the last three rows

    auto baseOfCurrent = [&] {
        unsigned base = 0;
        source->convertIndexToBaseIndex(unsigned(view->currentIndex()), base);
        return int(base);
    };
    // Each filter keeps the record the user made current when it is still
    // shown; while it is hidden the next shown record is current, else the
    // last, and the record comes back with the filter.
    struct Case
    {
        std::vector<Talvo::URId> shown;
        int position, record;
    } const cases[] = {{{2, 13, 17}, 1, 13}, {{}, 13, 13}, {{2, 5, 17}, 2, 17},
        {{0, 1, 2, 3, 4}, 4, 4}, {{}, 13, 13}};
    for (const Case& c : cases) {
        if (c.shown.empty())
            source->clearFilteredView();
        else
            source->setFilteredView(c.shown);
        view->updateView();
        const int size = c.shown.empty() ? 20 : int(c.shown.size());
        SCOPED_TRACE(size);
        EXPECT_EQ(view->sourceSize(), size);
        EXPECT_EQ(view->maxIndex(), size - 1);
        ASSERT_FALSE(maxima.isEmpty());
        EXPECT_EQ(maxima.last().at(0).toInt(), size - 1);
        EXPECT_EQ(view->currentIndex(), c.position);
        EXPECT_EQ(baseOfCurrent(), c.record);
        // The current record is on screen; no row beyond the last is.
        EXPECT_FALSE(view->cellRect(view->currentIndex()).isEmpty());
        EXPECT_LE(view->firstVisibleIndex(), std::max(0, (size + 3) / 4 - 3) * 4);
    }
}

TEST_F(Grid, LayoutsKeepTheirRanges)
{
    view->setSource(fixture("drugs.sdf"));
    view->setLayoutSize(QSize(200, 150));
    EXPECT_EQ(view->layoutType(), 0);
    EXPECT_EQ(view->lineStep(), 4);
    EXPECT_EQ(view->pageStep(), 16);
    QSignalSpy line(view.get(), SIGNAL(lineStepChanged(int)));
    view->resize(400, 600);
    EXPECT_EQ(view->lineStep(), 2);
    EXPECT_EQ(line.count(), 1);

    struct Case
    {
        int sent, density, area;
    } const cases[] = {{0, 1, 100}, {1, 1, 100}, {12, 12, 100}, {200, 200, 200}, {450, 200, 450},
        {5000, 200, 1000}};
    for (const Case& c : cases) {
        view->setLayoutDensity(c.sent);
        EXPECT_EQ(view->layoutType(), 1);
        EXPECT_EQ(view->layoutDensity(), c.density) << c.sent;
        EXPECT_LE(view->pageStep(), std::max(1, c.density));
        view->setLayoutArea(c.sent);
        EXPECT_EQ(view->layoutType(), 2);
        EXPECT_EQ(view->layoutArea(), c.area) << c.sent;
    }
}

TEST_F(Grid, UserSelectionIsWrittenIntoTheSelectedColumn)
{
    Talvo::SharedSource source = fixture("drugs.sdf");
    view->setLayoutSize(QSize(200, 200));
    view->setSource(source);
    QSignalSpy changed(view.get(), SIGNAL(selectionChanged()));
    auto centre = [&](int p) { return view->cellRect(p).center(); };

    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(1));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ControlModifier, centre(3));
    std::vector<bool> expected(20, false);
    expected[1] = expected[3] = true;
    EXPECT_EQ(selection(*source), expected);

    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ControlModifier, centre(3));
    expected[3] = false;
    EXPECT_EQ(selection(*source), expected);

    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, centre(5));
    expected.assign(20, false); // from the last ctrl-click on
    for (int i = 3; i <= 5; ++i)
        expected[i] = true;
    EXPECT_EQ(selection(*source), expected);
    EXPECT_EQ(view->currentIndex(), 5);

    QTest::keyClick(view.get(), Qt::Key_Right);
    expected.assign(20, false);
    expected[6] = true;
    EXPECT_EQ(selection(*source), expected);
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier); // 6 .. 6 + 4
    for (int i = 6; i <= 10; ++i)
        expected[i] = true;
    EXPECT_EQ(selection(*source), expected);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection(*source), std::vector<bool>(20, true));
    EXPECT_EQ(changed.count(), 7);

    // The selection shows after updateView.
    const QImage image = paint(*view);
    EXPECT_NE(image.pixel(view->cellRect(0).topLeft() + QPoint(20, 30)), QColor(Qt::white).rgb());
}

// A Shift+click after a name filter reaches from the anchor's record, not
// from its old position, and never beyond the records shown.
TEST_F(Grid, ShiftClickAfterAFilterReachesFromTheAnchorsRecord)
{
    Talvo::SharedSource source = fixture("drugs.sdf");
    view->setLayoutSize(QSize(200, 200));
    view->setSource(source);
    auto centre = [&](int p) { return view->cellRect(p).center(); };
    auto selectedRecords = [&] {
        std::vector<Talvo::URId> ids;
        void* key = Talvo::Source::getDataKey("SELECTED");
        for (Talvo::URId id = 0; id < 20; ++id)
            if (source->hasDataByURId(id, key) && source->getDataByURId(id, key).toBool())
                ids.push_back(id);
        return ids;
    };

    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(5));
    source->setFilteredView({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    view->updateView();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, centre(3));
    EXPECT_EQ(selectedRecords(), (std::vector<Talvo::URId>{5, 6, 7}));

    // The twelfth record clicked, a filter that shows four others: the
    // range starts from the record current now, the last one shown.
    source->clearFilteredView();
    view->updateView();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(11));
    source->setFilteredView({0, 3, 6, 9});
    view->updateView();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, centre(0));
    EXPECT_EQ(selectedRecords(), (std::vector<Talvo::URId>{0, 3, 6, 9}));
    // The anchor stays on that record: Shift+Right reaches from it.
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selectedRecords(), (std::vector<Talvo::URId>{3, 6, 9}));
    EXPECT_EQ(view->currentIndex(), 1);
}

// Wheel steps add up as in a scroll area: a row per 120, the rest kept.
TEST_F(Grid, FineWheelStepsAddUpToRows)
{
    view->setLayoutSize(QSize(200, 200)); // 4 columns, 3 rows shown of 5
    view->setSource(fixture("drugs.sdf"));
    ASSERT_EQ(view->lineStep(), 4);
    auto turn = [&](int angle) {
        const QPointF inside(view->rect().center());
        QWheelEvent event(inside, view->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, angle),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &event);
        return view->firstVisibleIndex();
    };
    const struct
    {
        int angle, firstVisible;
    } turns[] = {
        {-30, 0},
        {-30, 0},
        {-30, 0},
        {-30, 4}, // four fine steps: one row
        {-120, 8}, // one notch: one row, as before
        {-90, 8},
        {60, 8},
        {60, 4}, // a turn back starts afresh
        {-240, 8},
        {-120, 8}, // at the end nothing is kept
        {-90, 8},
        {120, 4},
    };
    for (const auto& t : turns)
        EXPECT_EQ(turn(t.angle), t.firstVisible) << t.angle;
}

TEST_F(Grid, OverlayMenuCallsTheSlotWithEntryAndPosition)
{
    view->setSource(fixture("drugs.sdf"));
    OverlayReceiver receiver;
    EXPECT_FALSE(view->addOverlayAction(
        "qttalvo|chemgrid_copy.svg", "Copy", "Copy", &receiver, SLOT(wrong(QString)), true));
    EXPECT_FALSE(view->addOverlayAction(
        "qttalvo|chemgrid_copy.svg", "Copy", "Copy", &receiver, SLOT(missing(int, int)), true));
    ASSERT_TRUE(view->addOverlayAction("qttalvo|chemgrid_copy.svg", "Copy to Clipboard",
        QStringList{"Copy Structure", "Copy Structure Name"}, &receiver, SLOT(chosen(int, int)),
        true));
    QStringList offered;
    view->setMenuChooser([&](const QStringList& entries, const QPoint&) {
        offered = entries;
        return 1;
    });
    const QRect iconRect = view->overlayRect(2, 0);
    ASSERT_TRUE(view->cellRect(2).contains(iconRect));
    const QPoint icon = iconRect.center();
    QTest::mouseMove(view.get(), icon);
    const QImage image = paint(*view);
    EXPECT_GT(inkIn(image, iconRect), 3);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, icon);
    EXPECT_EQ(offered, (QStringList{"Copy Structure", "Copy Structure Name"}));
    EXPECT_EQ(receiver.entry, 1);
    EXPECT_EQ(receiver.position, 2);
}

// The copy icon covers nothing a cell shows: at the default cell size and
// at a small fixed one, the pixels under the icons of a hovered cell are
// background before the icons are drawn, though the record's name is long
// enough to fill the width of its cell.
TEST_F(Grid, OverlayIconsCoverNoTextOfTheCell)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/long.smi";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("c1ccccc1O " + QByteArray(80, 'W') + "\nCCN " + QByteArray(80, 'M') + "\n");
    file.close();
    view->setSource(open(path));
    OverlayReceiver receiver;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(view->addOverlayAction(
            "qttalvo|chemgrid_copy.svg", "Copy", "Copy", &receiver, SLOT(chosen(int, int)), true));
    for (const QSize cell : {QSize(), QSize(120, 120)}) {
        if (cell.isValid())
            view->setLayoutSize(cell);
        SCOPED_TRACE(view->cellRect(0).width());
        QTest::mouseMove(view.get(), view->cellRect(1).center());
        const QImage plain = paint(*view);
        QTest::mouseMove(view.get(), view->cellRect(0).center());
        const QImage hovered = paint(*view);
        EXPECT_GT(
            inkIn(plain, view->cellRect(0).adjusted(0, view->cellRect(0).height() - 30, 0, 0)),
            50); // the name
        for (int i = 0; i < 2; ++i) {
            const QRect icon = view->overlayRect(0, i);
            ASSERT_FALSE(icon.isEmpty());
            EXPECT_EQ(inkIn(plain, icon), 0) << i;
            EXPECT_GT(inkIn(hovered, icon), 3) << i;
        }
    }
}

TEST_F(Grid, AFilterThatShowsNothingSaysSo)
{
    Talvo::SharedSource source = fixture("drugs.sdf");
    view->setSource(source);
    const QString note = QStringLiteral("No structures match the filter");
    view->setFilteredEmptyNote(note);
    const QRect middle(
        view->width() / 4, view->height() / 3, view->width() / 2, view->height() / 3);
    // Shown records: no note; a filter that leaves nothing: the note; an
    // empty source: a blank grid, as without a note.
    struct Case
    {
        Talvo::SharedSource source;
        bool filteredToNothing;
        bool noteShown;
    } const cases[] = {
        {source, false, false}, {source, true, true}, {fixture("empty.sdf"), false, false}};
    for (const Case& c : cases) {
        view->setSource(c.source);
        if (c.filteredToNothing)
            c.source->setFilteredView({});
        view->updateView();
        EXPECT_EQ(inkIn(paint(*view), middle) > 30, c.noteShown || !c.source->empty())
            << c.filteredToNothing;
        if (c.noteShown) {
            EXPECT_EQ(view->sourceSize(), 0);
            // Without a note the same grid stays blank.
            view->setFilteredEmptyNote(QString());
            EXPECT_EQ(inkIn(paint(*view), view->rect()), 0);
            view->setFilteredEmptyNote(note);
        }
    }
}

TEST_F(Grid, FailingRecordsShowTheirTextAndTheRestIsDrawn)
{
    Talvo::SharedSource source = fixture("structures.sdf");
    ASSERT_EQ(source->size(), 9u);
    BadGenerator* bad = new BadGenerator;
    view->setGenerator(bad);
    view->setLayoutSize(QSize(200, 200));
    view->setSource(source);
    QImage image;
    EXPECT_NO_THROW(image = paint(*view));
    image.save(QString(RENDER_DIR) + "-failing.png");
    // Record 1 threw: its text in red; record 2 gave nothing; the others drew.
    EXPECT_GT(inkIn(image, view->cellRect(1), true), 20);
    EXPECT_GT(inkIn(image, view->cellRect(0)), 20);
    EXPECT_GT(inkIn(image, view->cellRect(3)), 20);
    // The broken record (invalid, no object) keeps its place with a note.
    EXPECT_GT(inkIn(image, view->cellRect(8), true), 20);
}

TEST_F(Grid, RendersTheFixturesForALook)
{
    QDir().mkpath(QFileInfo(RENDER_DIR).path());
    for (const char* file : {"structures.sdf", "structures.smi", "drugs.sdf"}) {
        view->setSource(fixture(file));
        view->setLayoutSize(QSize(200, 200));
        view->resize(1000, 800);
        const QImage image = paint(*view);
        EXPECT_TRUE(image.save(QString(RENDER_DIR) + "-" + file + ".png"));
        EXPECT_GT(inkIn(image, view->cellRect(0)), 50);
    }
}

#include "ChemGridViewTest.moc"

namespace {

// What a grid drew into one cell, from a recording of its painting: the
// texts of five letters and more (names and notes; atom labels and record
// numbers are shorter) and the drawing (bond lines, short texts, discs).
struct CellDrawn
{
    QRectF name, drawing;
    QStringList texts;
};

CellDrawn drawnIn(const RecordingDevice& device, const QRect& cell)
{
    CellDrawn d;
    for (const RecordingDevice::Text& t : device.texts) {
        if (!cell.contains(t.box.center().toPoint()))
            continue;
        d.texts << t.text;
        if (t.text.size() >= 5)
            d.name |= t.box;
        else if (t.text.trimmed().toInt() == 0) // not the record number
            d.drawing |= t.box;
    }
    for (const QLineF& l : device.lines)
        if (cell.contains(l.p1().toPoint()) && cell.contains(l.p2().toPoint()))
            d.drawing |= QRectF(l.p1(), l.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    return d;
}

CellDrawn drawnIn(ChemGridView& view, int position)
{
    RecordingDevice device(view.size());
    view.render(&device);
    return drawnIn(device, view.cellRect(position));
}

const QByteArray SpacedName =
    "N-(3-bromophenyl)-6,7-bis(2-methoxyethoxy)quinazolin-4-amine hydrochloride monohydrate";

// Two records of a brominated drug, with its long name and with a name of
// 100 letters without a space.
QString longNames(const QTemporaryDir& dir)
{
    const QString path = dir.path() + "/names.smi";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray smiles = "COCCOc1cc2ncnc(Nc3cccc(Br)c3)c2cc1OCCOC ";
    file.write(smiles + SpacedName + "\n" + smiles + QByteArray(100, 'W') + "\n");
    return path;
}

} // namespace

// At the default cell size and at 120 pixels, with the copy icon, a long
// name is written below the drawing and apart from it, and the cell's
// tooltip gives it whole.
TEST_F(Grid, LongNamesStandApartFromTheDrawingAndTheTooltipGivesThemWhole)
{
    QTemporaryDir dir;
    view->setSource(open(longNames(dir)));
    OverlayReceiver receiver;
    ASSERT_TRUE(view->addOverlayAction(
        "qttalvo|chemgrid_copy.svg", "Copy", "Copy", &receiver, SLOT(chosen(int, int)), true));
    const QString names[] = {QString::fromLatin1(SpacedName), QString(100, 'W')};
    for (const QSize cell : {QSize(), QSize(120, 120)}) {
        if (cell.isValid())
            view->setLayoutSize(cell);
        for (int position = 0; position < 2; ++position) {
            SCOPED_TRACE(std::to_string(view->cellRect(position).width()) + " px, record " +
                std::to_string(position + 1));
            const CellDrawn d = drawnIn(*view, position);
            ASSERT_FALSE(d.name.isEmpty());
            ASSERT_FALSE(d.drawing.isEmpty());
            EXPECT_FALSE(d.name.intersects(d.drawing));
            EXPECT_FALSE(d.name.intersects(view->overlayRect(position, 0)));
            EXPECT_EQ(view->nameAt(position), names[position]);
        }
    }
    EXPECT_EQ(view->nameAt(2), QString());
    // The tooltip itself, and a name that looks like markup shown as written.
    QHelpEvent help(
        QEvent::ToolTip, view->cellRect(0).center(), view->mapToGlobal(view->cellRect(0).center()));
    QApplication::sendEvent(view.get(), &help);
    EXPECT_EQ(QToolTip::text(), names[0]);
    QToolTip::hideText();
}

// An invalid record's cell says that it holds no structure and why.
TEST_F(Grid, AnInvalidRecordsCellGivesTheReason)
{
    Talvo::SharedSource source = fixture("structures.sdf");
    view->setLayoutSize(QSize(200, 200));
    view->setSource(source);
    Talvo::URId id = 0;
    ASSERT_TRUE(source->convertIndexToURId(8, id));
    ASSERT_FALSE(source->getRefByURId(id).valid());
    const std::string reason = source->getErrorByURId(id);
    ASSERT_FALSE(reason.empty());
    const QString said = drawnIn(*view, 8).texts.join(' ');
    EXPECT_TRUE(said.contains("No structure in this record:")) << said.toStdString();
    const QString firstWord = QString::fromStdString(reason).section(' ', 0, 0);
    EXPECT_TRUE(said.contains(firstWord)) << said.toStdString() << " / " << reason;
}

// Every character of a name shows as painted, at the default cell size and
// at 120 pixels: an underscore, a descender, an accent and a combining mark
// leave ink past what their twin without them leaves (NameInk.h).
TEST_F(Grid, EveryCharacterOfANameIsPainted)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/marks.smi";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const NameInk::Twin& t : NameInk::twins())
        file.write("C " + t.name.toUtf8() + "\nC " + t.twin.toUtf8() + "\n");
    file.close();
    view->setSource(open(path));
    for (const QSize cell : {QSize(), QSize(120, 120)}) {
        if (cell.isValid())
            view->setLayoutSize(cell);
        const QImage image = paint(*view);
        // The name stands in the bottom quarter of its cell, below methane.
        auto rows = [&](int position) {
            // Inside the cell's frame.
            const QRect c = view->cellRect(position).adjusted(2, 2, -2, -2);
            const QRect band(c.left(), c.bottom() - c.height() / 4, c.width(), c.height() / 4);
            std::pair<int, int> r = NameInk::inkRows(image, band);
            return std::make_pair(r.first - c.top(), r.second - c.top());
        };
        for (std::size_t i = 0; i < NameInk::twins().size(); ++i) {
            const NameInk::Twin& t = NameInk::twins()[i];
            SCOPED_TRACE(
                t.name.toStdString() + " in " + std::to_string(view->cellRect(0).width()) + " px");
            ASSERT_EQ(view->nameAt(int(2 * i)), t.name);
            EXPECT_TRUE(NameInk::reachesFurther(t, rows(int(2 * i)), rows(int(2 * i + 1))))
                << rows(int(2 * i)).first << "-" << rows(int(2 * i)).second << " against "
                << rows(int(2 * i + 1)).first << "-" << rows(int(2 * i + 1)).second;
        }
    }
}
