/*
 * Tests the CSRML content view and the match page against real files. The checks cover opening and
 * drawing the sample, the error box for unreadable files, the types offered by the file open
 * action, and the hit matrix of the sample against structures. The fixture points TALVO_USER_DIR
 * at a temporary directory and routes error boxes into errors. TearDown restores the variable and
 * the dialogs after destroying the window, in the reverse order of SetUp. The hit matrix test
 * recomputes each row with the fingerprint calculator on a fresh copy of the structure file, then
 * checks named chemistry.
 */
#include "page/CSRMLContentView.h"
#include "page/KIVMatchContent.h"
#include "page/MatchSide.h"
#include "KivTestSupport.h"
#include "model/RecordLabel.h"

#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/History/History.h>
#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <CSRML/Subgraph.h>
#include <Graphics/Component.h>
#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/VectorAny.h>
#include <QtTalvo/ChemGridView.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

const QString Sample = QStringLiteral(HELP_DIR "/kiv_sample_csrml.xml");
const QString Structures = QStringLiteral(STRUCTURE_FIXTURE_DIR "/structures.sdf");

class CSRMLView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kivTestApplication();
        // The temporary directory must exist before it is used as the user directory.
        ASSERT_TRUE(userDir.isValid());
        // A null previousUserDir means the variable was unset, and TearDown then unsets it again.
        if (const char* before = std::getenv("TALVO_USER_DIR"))
            previousUserDir = QByteArray(before);
        ::setenv("TALVO_USER_DIR", QFile::encodeName(userDir.path()).constData(), 1);
        // Error boxes are recorded rather than shown, so tests can count them and check their text
        // and info.
        ZOFDialogs::errorMessage = [this](const QString& text, const QString& info) {
            errors.emplace_back(text, info);
        };
        // The window is made only after the user directory and the error hook are in place.
        window = std::make_unique<ZOF>();
    }
    void TearDown() override
    {
        // The window goes first, before the dialog hooks and the environment it was made under are
        // restored.
        window.reset();
        ZOFDialogs::reset();
        if (previousUserDir.isNull())
            ::unsetenv("TALVO_USER_DIR");
        else
            ::setenv("TALVO_USER_DIR", previousUserDir.constData(), 1);
    }

    QTemporaryDir userDir;
    QByteArray previousUserDir;
    std::vector<std::pair<QString, QString>> errors;
    std::unique_ptr<ZOF> window;
};

// Pixels that are not background white.
int inkPixels(const QImage& image)
{
    // A pixel counts as ink when its gray level is below 200, so near-white antialiasing is not
    // counted.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++ink;
    return ink;
}

} // namespace

TEST_F(CSRMLView, OpensTheSampleFileDrawsItAndRecordsItInTheHistory)
{
    CSRMLContentView view(nullptr);
    view.resize(1000, 800);
    EXPECT_TRUE(view.empty());
    view.openFile(Sample);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(view.contentLabel(), "kiv_sample_csrml.xml");
    ASSERT_TRUE(view.source());
    // The sample file holds 60 records.
    EXPECT_EQ(view.source()->base_size(), 60u);
    const History::Entries entries = ZOF::history()->get(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second, QFileInfo(Sample).absoluteFilePath());
    // No busy cursor is left behind once the open has finished.
    EXPECT_FALSE(QApplication::overrideCursor());

    // Every atom and bond drawer carries its aromatic mark.
    const Graphics::SharedDrawer root = view.drawer();
    // Walks the root's first list and, inside each component, that component's first list. It
    // counts the aromatic atom drawer under AtomDrawer only when its font slot is filled, and the
    // aromatic bond drawer under BondDrawer. One of each gives 2.
    int marked = 0;
    for (unsigned i = 0; i < root->list_size(0); ++i) {
        const Graphics::SharedComponent c = root->list_get(0, int(i));
        for (unsigned j = 0; c && j < c->list_size(0); ++j) {
            const std::string name = c->list_get(0, int(j))->name();
            if ((c->name() == "AtomDrawer" && name == "CSRMLAromaticAtomDrawer" &&
                    c->list_get(0, int(j))->attribute_exists(0)) ||
                (c->name() == "BondDrawer" && name == "CSRMLAromaticBondDrawer"))
                ++marked;
        }
    }
    EXPECT_EQ(marked, 2);
    // Hydrogens on carbon are part of a pattern and drawn.
    EXPECT_EQ(root->attribute_get(1)->name(), "CSRMLSubgraphHydrogenVisible");

    // The grid as a chemist sees it, kept for a look.
    view.show();
    // Lets the shown view paint before it is grabbed.
    QApplication::processEvents();
    const QImage shot = view.grab().toImage();
    QDir().mkpath(RENDER_DIR);
    shot.save(QStringLiteral(RENDER_DIR "/csrml_sample_grid.png"));
    // More than 2000 ink pixels rules out a blank or nearly blank grid.
    EXPECT_GT(inkPixels(shot), 2000);
}

TEST_F(CSRMLView, UnreadableFilesShowTheErrorBoxAndStayOutOfTheHistory)
{
    // One case is an existing empty file; the other is a path that does not exist.
    const QString empty = writeFile(userDir, "empty.xml", "");
    const QString missing = userDir.path() + "/missing.csrml";
    // The reader's reason follows the box's own sentence.
    const std::pair<QString, QString> cases[] = {{empty, "The file is empty."},
        {missing, "The file cannot be opened: No such file or directory."}};
    for (const auto& c : cases) {
        const QString& path = c.first;
        SCOPED_TRACE(path.toStdString());
        errors.clear();
        // The history is read before the open, and after it must be unchanged.
        const History::Entries before = ZOF::history()->get();
        CSRMLContentView view(nullptr);
        view.openFile(path);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, "KIV cannot open this file:<br>" + path);
        EXPECT_EQ(errors[0].second, "The file seems to be empty or not readable.<br>" + c.second);
        EXPECT_TRUE(view.empty());
        // Even a failed open leaves the view with a source and with the file name as its label.
        ASSERT_TRUE(view.source());
        EXPECT_EQ(view.contentLabel(), QFileInfo(path).fileName());
        EXPECT_EQ(ZOF::history()->get(), before);
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}

TEST_F(CSRMLView, FileOpenActionOffersTheCsrmlTypes)
{
    std::unique_ptr<QObject> owner(new QObject);
    // The action is parented to owner, so deleting owner also deletes it.
    FileOpenAction* action = CSRMLContentView::createFileOpenAction(owner.get(), nullptr);
    EXPECT_EQ(action->parent(), owner.get());
    const FileOpenAction::FileTypes types = action->fileTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types.at("CSRML Files"), (std::set<QString>{"csrml"}));
    EXPECT_EQ(types.at("All CSRML Files"), (std::set<QString>{"csrml", "xml"}));
}

TEST_F(CSRMLView, HitMatrixOfTheSampleAgainstRealStructures)
{
    auto* page = new KIVMatchContent(nullptr);
    window->addContent(page);
    // Captures every progress dialog opened while the two files load.
    ProgressCapture progress;
    page->openCSRMLFile(Sample);
    page->openCompFile(Structures);
    ASSERT_TRUE(errors.empty());
    Talvo::SharedSource subgraphs = page->subgraphSide().source();
    Talvo::SharedSource structures = page->compoundSide().source();
    const KIVMatches* record = page->model().find(subgraphs, structures);
    ASSERT_TRUE(record);
    const KIVMatches& m = *record;
    const LabelKey key = page->compoundSide().labelKey();
    QStringList texts;
    // Only the second label of each "Precalculating Matches" dialog is kept. A single text for the
    // pair shows the calculation ran once.
    for (const ProgressRecord& dialog : progress.dialogs)
        if (dialog.title == "Precalculating Matches")
            texts << dialog.labels.value(1);
    EXPECT_EQ(
        texts, QStringList{"kiv_sample_csrml.xml versus structures.sdf\nProcessing Structure 1"});

    // The hit matrix has one column per subgraph URId and one row per structure URId, counting 0
    // through maxURId inclusive.
    ASSERT_EQ(m.hits.nColumns(), subgraphs->maxURId() + 1);
    ASSERT_EQ(m.hits.nRows(), structures->maxURId() + 1);

    // Each row is what the fingerprint calculator gives when run directly on
    // a fresh copy of the structure file.
    Talvo::PropertyManager& pm = Talvo::PropertyManager::instance();
    // Configures the fingerprint calculator with the sample as its CSRML_FILE, then takes the key
    // of M_FINGERPRINT under that configuration.
    Talvo::CalculatorDescription d = pm.createCalculatorDescription("CalcFingerprint", "1.0");
    dynamic_cast<NexaBase::AnyDataHolder<std::string>&>(*d.getParameter("CSRML_FILE"))
        .setValue(QFile::encodeName(Sample).toStdString());
    const Talvo::PropertyKey fp = pm.getCalculablePropertyKey("M_FINGERPRINT", d);
    Talvo::Source fresh;
    ASSERT_TRUE(fresh.append(QFile::encodeName(Structures).toStdString()));
    int valid = 0;
    // For each URId the expected row is the fingerprint's bits, cut to the matrix width. An
    // invalid ref, or one without a chemical object, expects all zeros. The stored hit count must
    // equal the row's sum.
    for (Talvo::URId r = 0; r <= fresh.maxURId(); ++r) {
        const Talvo::Source::Ref ref = fresh.getRefByURId(r);
        std::vector<int> expected(m.hits.nColumns(), 0);
        if (ref.valid() && ref.chemObj()) {
            ++valid;
            const NexaBase::Any& bits = *ref->getProperty(fp);
            for (unsigned c = 0; c < bits.size() && c < m.hits.nColumns(); ++c)
                expected[c] = bits[c].toBool() ? 1 : 0;
        }
        std::vector<int> got;
        int sum = 0;
        for (unsigned c = 0; c < m.hits.nColumns(); ++c) {
            got.push_back(m.hits.at(r, c));
            sum += got.back();
        }
        EXPECT_EQ(got, expected) << "structure " << r;
        EXPECT_EQ(m.structureHitCounts[r], sum);
    }
    // More than five valid structures, so the row comparison is not carried by empty rows alone.
    EXPECT_GT(valid, 5);

    // And the chemistry a chemist expects of it.
    std::map<std::string, unsigned> column;
    // Maps each subgraph nick to its column and each structure label to its row, so hits can be
    // looked up by name.
    for (Talvo::URId c = 0; c <= subgraphs->maxURId(); ++c)
        if (auto g = subgraphs->getRefByURId(c).as<CSRML::Subgraph>())
            column[g->getNick()] = c;
    std::map<std::string, unsigned> rowOf;
    for (Talvo::URId r = 0; r <= structures->maxURId(); ++r)
        rowOf[recordLabel(*structures, r, key).toStdString()] = r;
    auto hit = [&](const char* structure, const char* subgraph) {
        return m.hits.at(rowOf.at(structure), column.at(subgraph));
    };
    EXPECT_EQ(hit("benzene", "Benzene Ring"), 1);
    EXPECT_EQ(hit("benzene", "Pyridine"), 0);
    EXPECT_EQ(hit("pyridine", "Pyridine"), 1);
    EXPECT_EQ(hit("benzonitrile", "Nitrile"), 1);
    EXPECT_EQ(hit("benzonitrile", "Benzene Ring"), 1);
    EXPECT_EQ(hit("paracetamol", "Amide"), 1);
    EXPECT_EQ(hit("paracetamol", "Carboxylic Acid"), 0);
}
