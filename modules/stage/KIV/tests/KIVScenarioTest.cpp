// A chemist's session on the match page, driven through its widgets: the
// sample subgraphs and the sample structures opened from the tabs' buttons,
// subgraphs picked in their grid, the structure filter chosen in its combo
// box, then structures picked and the subgraph side filtered by them. The
// expected sets come from the command-line calculator, not from the page.
#include "KIVPageFixture.h"

#include "components/CSRMLHitNumberDrawer.h"
#include "widgets/KIVStatusWidget.h"

#include <Graphics/Component.h>
#include <Graphics/CompoundDrawer.h>
#include <QtTalvo/ChemGridView.h>

#include <QAbstractItemView>
#include <QFileInfo>
#include <QList>
#include <QUrl>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

using Ids = std::vector<unsigned>;
using IdSet = KIVMatchContent::IdSet;

// The fingerprint of every structure of a file against every subgraph, as
// `talvo calc CalcFingerprint` prints it: one row of 0/1 per record.
struct Fingerprints
{
    std::vector<std::string> names;
    std::vector<std::vector<bool>> rows;

    Ids structuresWithAny(const IdSet& subgraphs) const
    {
        Ids ids;
        for (unsigned r = 0; r < rows.size(); ++r)
            for (unsigned s : subgraphs)
                if (rows[r].at(s)) {
                    ids.push_back(r);
                    break;
                }
        return ids;
    }
    Ids subgraphsInAny(const IdSet& structures) const
    {
        Ids ids;
        for (unsigned s = 0; s < rows.front().size(); ++s)
            for (unsigned r : structures)
                if (rows.at(r)[s]) {
                    ids.push_back(s);
                    break;
                }
        return ids;
    }
    std::vector<int> hitsPerSubgraph() const
    {
        std::vector<int> counts(rows.front().size(), 0);
        for (const auto& row : rows)
            for (std::size_t s = 0; s < row.size(); ++s)
                counts[s] += row[s];
        return counts;
    }
    int structuresWithAHit() const
    {
        int n = 0;
        for (const auto& row : rows)
            n += std::find(row.begin(), row.end(), true) != row.end();
        return n;
    }
    int subgraphsWithAHit() const
    {
        int n = 0;
        for (int count : hitsPerSubgraph())
            n += count > 0;
        return n;
    }
};

bool runCalc(const QString& subgraphs, const QString& structures, Fingerprints& out)
{
    const std::string command = "env -u TALVO_MODULES '" + std::string(TALVO_BUILD_DIR) +
        "/bin/talvo' calc CalcFingerprint M_FINGERPRINT 'CSRML_FILE=" + subgraphs.toStdString() +
        "' '" + structures.toStdString() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (fields.size() != 2)
            return false;
        out.names.push_back(fields[0].toStdString());
        std::vector<bool> row;
        for (const QString& bit : fields[1].split(';'))
            row.push_back(bit == QLatin1String("1"));
        out.rows.push_back(row);
    }
    return !out.rows.empty();
}

// The status line a side shows for those counts (its texts are checked
// case by case in KIVFramesTest).
QString statusText(const char* side, int loaded, int selected, int matched, int coverage)
{
    return KIVStatusWidget::statusText(QLatin1String(side), loaded, selected, matched, coverage);
}

std::vector<int> counts(const KIVMatches::Counts* counts)
{
    return counts ? std::vector<int>(counts->begin(), counts->end()) : std::vector<int>();
}

// The hit-number drawer that a view draws through.
boost::shared_ptr<Graphics::CSRMLHitNumberDrawer> hitNumbers(ChemContentView* view)
{
    Graphics::SharedDrawer drawer = view->drawer();
    for (unsigned i = 0; drawer && i < drawer->list_size(0); ++i)
        if (auto found =
                boost::dynamic_pointer_cast<Graphics::CSRMLHitNumberDrawer>(drawer->list_get(0, i)))
            return found;
    return {};
}

// Pixels of a cell within a small distance of a colour.
int pixelsNear(const QImage& image, const QRect& cell, const QColor& colour)
{
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                9)
                ++n;
        }
    return n;
}

class KIVScenarioTest : public KIVPageTest
{
protected:
    void SetUp() override
    {
        KIVPageTest::SetUp();
        window->resize(1400, 900);
        window->setCurrentContent(page);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The user clicks a button that asks for a file and picks this one.
    void openThrough(QWidget* button, const QString& path)
    {
        fileToChoose = path;
        ASSERT_TRUE(qobject_cast<QPushButton*>(button));
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The user clicks the cells at these positions, the first plainly, the
    // others with Ctrl held.
    static void pick(ChemGridView* grid, const std::vector<int>& positions)
    {
        QCoreApplication::processEvents();
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        for (int position : positions) {
            const QRect cell = grid->cellRect(position);
            ASSERT_FALSE(cell.isEmpty()) << "cell " << position << " is not on screen";
            // Well inside the cell, away from the copy icon in its corner.
            QTest::mouseClick(grid, Qt::LeftButton, modifiers, cell.center());
            modifiers = Qt::ControlModifier;
        }
    }

    // The user opens the combo box and clicks the entry.
    static void pickEntry(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QCoreApplication::processEvents();
        const QRect item = list->visualRect(list->model()->index(index, 0));
        ASSERT_FALSE(item.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QCoreApplication::processEvents();
        ASSERT_EQ(index, combo->currentIndex());
    }
};

TEST_F(KIVScenarioTest, SamplesFilterAndHighlightEachOtherBothWays)
{
    const QString subgraphs = QStringLiteral(HELP_DIR "/kiv_sample_csrml.xml");
    const QString structures = QStringLiteral(HELP_DIR "/kiv_sample_structures.sdf");
    if (!std::filesystem::exists(TALVO_BUILD_DIR "/bin/talvo"))
        GTEST_SKIP() << "no talvo program in " TALVO_BUILD_DIR;
    Fingerprints expected;
    ASSERT_TRUE(runCalc(subgraphs, structures, expected));
    ASSERT_EQ(60u, expected.rows.front().size());

    openThrough(page->subgraphSide().tab()->voidWidget(), subgraphs);
    openThrough(page->compoundSide().tab()->voidWidget(), structures);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    CSRMLContentView* subgraphView = page->currentSubgraphView();
    CompoundContentView* compoundView = page->currentCompoundView();
    ASSERT_TRUE(subgraphView && compoundView);
    // The label stands above each drawing, so both grids keep that line free.
    for (ChemContentView* view : {static_cast<ChemContentView*>(subgraphView),
             static_cast<ChemContentView*>(compoundView)}) {
        auto root = boost::dynamic_pointer_cast<Graphics::CompoundDrawer>(view->drawer());
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->lineAbove());
    }
    const Talvo::SharedSource& subgraphSource = page->subgraphSide().source();
    const Talvo::SharedSource& compoundSource = page->compoundSide().source();
    ASSERT_EQ(expected.rows.size(), compoundSource->base_size());
    const int structureCount = int(expected.rows.size());
    const int coverage = expected.structuresWithAHit();
    const int subgraphCoverage = expected.subgraphsWithAHit();

    // The numbers under the subgraphs are the structures containing each;
    // under each structure the number of subgraphs it contains.
    auto subgraphNumbers = hitNumbers(subgraphView);
    auto compoundNumbers = hitNumbers(compoundView);
    ASSERT_TRUE(subgraphNumbers && compoundNumbers);
    EXPECT_EQ(expected.hitsPerSubgraph(), counts(subgraphNumbers->counts()));
    std::vector<int> perStructure;
    for (const auto& row : expected.rows)
        perStructure.push_back(int(std::count(row.begin(), row.end(), true)));
    EXPECT_EQ(perStructure, counts(compoundNumbers->counts()));
    EXPECT_EQ(statusText("Subgraph", 60, 0, -1, subgraphCoverage),
        page->subgraphSide().statusFrame()->text());
    EXPECT_EQ(statusText("Structure", structureCount, 0, -1, coverage),
        page->compoundSide().statusFrame()->text());
    EXPECT_TRUE(page->subgraphSide().statusFrame()->isVisible());
    EXPECT_TRUE(page->compoundSide().statusFrame()->isVisible());

    // Alcohol and Phenol picked in the subgraph grid; the structure filter
    // starts on "Containing All Selected Subgraphs (AND)".
    pick(subgraphView->gridView(), {0, 1});
    EXPECT_EQ((IdSet{0, 1}), page->subgraphSide().selected());
    Ids both;
    for (unsigned r = 0; r < expected.rows.size(); ++r)
        if (expected.rows[r][0] && expected.rows[r][1])
            both.push_back(r);
    EXPECT_EQ(both, shown(compoundSource));

    pickEntry(page->compoundSide().filterFrame()->comboBox(),
        QStringLiteral("Containing Any Selected Subgraph (OR)"));
    const Ids either = expected.structuresWithAny({0, 1});
    ASSERT_GT(either.size(), both.size());
    EXPECT_EQ(either, shown(compoundSource));
    EXPECT_EQ(IdSet(either.begin(), either.end()), page->compoundSide().highlighted());
    EXPECT_EQ((IdSet{0, 1}), page->subgraphSide().highlighted());
    EXPECT_EQ(statusText("Structure", structureCount, 0, int(either.size()), coverage),
        page->compoundSide().statusFrame()->text());
    EXPECT_EQ(statusText("Subgraph", 60, 2, -1, subgraphCoverage),
        page->subgraphSide().statusFrame()->text());

    // On screen: the picked subgraph cells are tinted in their colours, the
    // first structure's cell has the match background and the matched
    // atoms are covered in the colour of a subgraph it contains.
    QCoreApplication::processEvents();
    const QImage subgraphImage = subgraphView->gridView()->grab().toImage();
    for (int s : {0, 1}) {
        const QColor c = page->colors()[s];
        const QColor tint((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
        EXPECT_GT(pixelsNear(subgraphImage, subgraphView->gridView()->cellRect(s), tint), 200) << s;
    }
    const QImage compoundImage = compoundView->gridView()->grab().toImage();
    const QRect firstCell = compoundView->gridView()->cellRect(0);
    EXPECT_GT(pixelsNear(compoundImage, firstCell, QColor(243, 247, 250)), 200);
    const int hitBy = expected.rows[either.front()][0] ? 0 : 1;
    const QColor group = page->colors()[hitBy];
    const QColor disc((group.red() + 243) / 2, (group.green() + 247) / 2, (group.blue() + 250) / 2);
    EXPECT_GT(pixelsNear(compoundImage, firstCell, disc), 20);

    // The other way: the first two structures shown are picked, and the
    // subgraphs are filtered by "Containing Any Selected Structure (OR)".
    pick(compoundView->gridView(), {0, 1});
    const IdSet pickedStructures{either[0], either[1]};
    EXPECT_EQ(pickedStructures, page->compoundSide().selected());
    pickEntry(page->subgraphSide().filterFrame()->comboBox(),
        QStringLiteral("Containing Any Selected Structure (OR)"));
    // Only one side is filtered by selection: the structures show again.
    EXPECT_EQ(4, page->compoundSide().filterFrame()->comboBox()->currentIndex());
    EXPECT_EQ(size_t(structureCount), compoundSource->size());
    const Ids contained = expected.subgraphsInAny(pickedStructures);
    ASSERT_FALSE(contained.empty());
    EXPECT_EQ(contained, shown(subgraphSource));
    EXPECT_EQ(pickedStructures, page->compoundSide().highlighted());
    EXPECT_EQ(IdSet(contained.begin(), contained.end()), page->subgraphSide().highlighted());
    EXPECT_EQ(statusText("Subgraph", 60, 2, int(contained.size()), subgraphCoverage),
        page->subgraphSide().statusFrame()->text());
    EXPECT_EQ(statusText("Structure", structureCount, 2, -1, coverage),
        page->compoundSide().statusFrame()->text());
    // The picked structures keep their names in the label column.
    void* label = Talvo::Source::getDataKey("LABEL");
    for (unsigned r : pickedStructures)
        EXPECT_EQ(expected.names[r],
            compoundSource->getDataByURId(r, label).toString(NexaBase::Any::SEPARATOR));
}

} // namespace

namespace {

// The start page's tutorial entry opens the PDF that the build wrote into
// its help folder: a real document with pages.
TEST_F(KIVPageTest, TheTutorialOfTheBuildOpensFromTheHelpFolder)
{
    const QString helpDir = QStringLiteral(TALVO_BUILD_DIR "/share/talvo/help");
    QFile pdf(helpDir + QStringLiteral("/kiv_tutorial.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);

    const QByteArray before = qgetenv("TALVO_HELP_DIR");
    qputenv("TALVO_HELP_DIR", QFile::encodeName(helpDir));
    QList<QUrl> opened;
    ZOFDialogs::openUrl = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    page->open_help();
    if (before.isNull())
        qunsetenv("TALVO_HELP_DIR");
    else
        qputenv("TALVO_HELP_DIR", before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(1, opened.size());
    EXPECT_EQ(QFileInfo(pdf.fileName()).absoluteFilePath(),
        QFileInfo(opened.front().toLocalFile()).absoluteFilePath());
}

} // namespace
