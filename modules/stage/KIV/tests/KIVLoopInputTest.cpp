// The user's clicks in the first moments of a long loop, before its
// progress dialog shows, reach no slot of the page: neither a button of a
// tab's bar nor the close button of the tab whose view the loop reads.
// Opening a file shows one progress dialog from the read to the end of the
// match, which Escape and closing leave in place.
#include "KIVPageFixture.h"
#include "ScriptedFingerprint.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Controllers/PushButtonController.h>
#include <ZOF/Dialogs/ProgressDialog.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A progress dialog that does not show yet, as in a loop's first 100 ms;
// the user clicks when the loop shows its first text, or, for a file's
// read, its first value: the read has started on its thread then.
class ClickedProgress : public ProgressDialog
{
public:
    ClickedProgress(std::function<void()>& click, bool atValue) : mClick(click), mAtValue(atValue)
    { }
    void setLabelText(const QString&) override
    {
        if (!mAtValue)
            clickOnce();
    }
    void setValue(int) override
    {
        if (mAtValue)
            clickOnce();
    }

private:
    void clickOnce()
    {
        if (mClick)
            std::exchange(mClick, nullptr)();
    }
    std::function<void()>& mClick;
    const bool mAtValue;
};

// The title of the progress dialog under which a file is read.
const QString ReadingTitle = QStringLiteral("Opening File");

class KIVLoopInputTest : public KIVPageTest
{
protected:
    void SetUp() override
    {
        KIVPageTest::SetUp();
        window->resize(1200, 800);
        window->setCurrentContent(page);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ZOFDialogs::saveFileName = [this](QWidget*, const QString&, const QString&,
                                       const QString&) { return files.filePath("saved.smi"); };
    }
    void TearDown() override
    {
        ProgressDialog::reset();
        KIVPageTest::TearDown();
    }

    static QPushButton* barButton(TabContent* tab, const char* type)
    {
        for (PushButtonController* button : tab->findChildren<PushButtonController*>())
            if (button->actionType() == QLatin1String(type))
                return button;
        return nullptr;
    }

    // Runs the loop; at its first text (or, with reading, at the first
    // value of a file's read) the user clicks "select all" and the close
    // button of the structure tab.
    void runClickedInto(const std::function<void()>& loop, bool reading = false)
    {
        TabContent* tab = page->compoundSide().tab();
        QPushButton* selectAll = barButton(tab, "SELECT_ALL");
        QPushButton* close = barButton(tab, ActionType::CLOSE_TAB_ACTION);
        ASSERT_TRUE(selectAll && selectAll->isEnabled());
        ASSERT_TRUE(close && close->isEnabled());
        bool clicked = false;
        std::function<void()> click = [&] {
            QTest::mouseClick(selectAll, Qt::LeftButton);
            QTest::mouseClick(close, Qt::LeftButton);
            clicked = true;
        };
        ProgressDialog::create = [&click, reading](QWidget*, const QString& title, const QString&,
                                     const QString&, int) {
            return std::unique_ptr<ProgressDialog>(
                new ClickedProgress(click, reading && title == ReadingTitle));
        };
        loop();
        ProgressDialog::reset();
        EXPECT_TRUE(clicked);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(KIVLoopInputTest, ClicksBeforeTheProgressDialogShowsReachNoSlot)
{
    page->openCompFile(structureFile);
    CompoundContentView* structures = page->currentCompoundView();
    ASSERT_NE(structures, nullptr);
    const struct
    {
        const char* loop;
        std::function<void()> run;
        int structureViews; // afterwards
    } cases[] = {
        {"name scanning", [this] { page->openCompFile(otherStructureFile); }, 2},
        {"match calculation", [this] { page->openCSRMLFile(subgraphFile); }, 2},
        {"saving", [this] { page->slot_save_compounds(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        runClickedInto(c.run);
        EXPECT_EQ(page->compoundSide().tab()->childContents().size(), c.structureViews);
        EXPECT_TRUE(page->compoundSide().selected().empty());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
    // The structures were matched whole while the user clicked.
    const KIVMatchContent::Matches& record =
        page->model().matches().at(page->subgraphSide().matchKey()).at(structures->source());
    ASSERT_EQ(record.subgraphHitCounts.size(), 3u);
    EXPECT_EQ(record.subgraphHitCounts[0], 3); // carbon
    EXPECT_EQ(record.subgraphHitCounts[1], 2); // oxygen
    EXPECT_EQ(record.subgraphHitCounts[2], 1); // nitrogen
    // Once the loop is done, the same clicks reach the page.
    QTest::mouseClick(barButton(page->compoundSide().tab(), "SELECT_ALL"), Qt::LeftButton);
    EXPECT_FALSE(page->compoundSide().selected().empty());
}

// A subgraph file is read on a thread of its own under the progress
// dialog; a click in the read's first moments, before the dialog shows,
// never runs, neither then nor once the file is open.
TEST_F(KIVLoopInputTest, ClicksWhileASubgraphFileIsReadReachNoSlot)
{
    page->openCompFile(structureFile);
    ASSERT_NE(page->currentCompoundView(), nullptr);
    runClickedInto([this] { page->openCSRMLFile(subgraphFile); }, true);
    EXPECT_EQ(page->compoundSide().tab()->childContents().size(), 1);
    EXPECT_TRUE(page->compoundSide().selected().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    CSRMLContentView* subgraphs = page->currentSubgraphView();
    ASSERT_NE(subgraphs, nullptr);
    ASSERT_TRUE(subgraphs->source());
    EXPECT_EQ(subgraphs->source()->base_size(), 3u);
    const KIVMatchContent::Matches& record =
        page->model().matches().at(subgraphs->source()).at(page->compoundSide().matchKey());
    EXPECT_EQ(record.matchedSubgraphs, 3);
}

// While a subgraph file is read on its thread and matched against slow
// structures, the window's events are handled every few milliseconds: each
// time, the test looks for the shown progress dialog and presses Escape on
// it and closes it. From the first look that finds one to the last, it is
// the same dialog, shown every time; the file opens and matches whole.
TEST_F(KIVLoopInputTest, OneDialogFromTheReadToTheMatchThatEscapeLeavesInPlace)
{
    ScriptedFingerprintInPlace scripted;
    ProgressDialog::reset();
    std::string slow;
    for (int i = 0; i < 16; ++i)
        slow += "C Slow\n";
    page->openCompFile(write("slow.smi", QByteArray::fromStdString(slow)));
    ASSERT_NE(page->currentCompoundView(), nullptr);
    // Enough subgraphs that the read lasts beyond the dialog's minimum.
    std::string subgraphs = "<csrml>\n";
    for (int i = 0; i < 50000; ++i)
        subgraphs += "<subgraph><structure><atom element=\"C\"/></structure></subgraph>\n";
    const QString file = write("many.xml", QByteArray::fromStdString(subgraphs + "</csrml>\n"));

    // What each look found: the dialog shown then, or null.
    std::vector<QProgressDialog*> looks;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QProgressDialog* shown = nullptr;
        for (QProgressDialog* dialog : window->findChildren<QProgressDialog*>())
            if (dialog->isVisible())
                shown = dialog;
        looks.push_back(shown);
        if (shown) {
            QTest::keyClick(shown, Qt::Key_Escape);
            shown->close();
        }
    });
    look.start(5);
    page->openCSRMLFile(file);
    look.stop();

    const auto first = std::find_if(looks.begin(), looks.end(), [](auto* d) { return d; });
    ASSERT_NE(first, looks.end()) << "no progress dialog showed";
    const auto last = std::find_if(looks.rbegin(), looks.rend(), [](auto* d) { return d; });
    for (auto it = first; it != last.base(); ++it)
        ASSERT_EQ(*it, *first) << "look " << (it - looks.begin()) << " of " << looks.size();
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().isEmpty());

    ASSERT_NE(page->currentSubgraphView(), nullptr);
    EXPECT_EQ(page->currentSubgraphView()->source()->base_size(), 50000u);
    const KIVMatchContent::Matches* record =
        page->model().find(page->subgraphSide().matchKey(), page->compoundSide().matchKey());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->matchedStructures, 16);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// At the subgraph bound's scale (200,000 records on the sides together) a
// letter typed in the pattern box and an entry chosen in a filter frame
// filter under the progress dialog; when the dialog goes, the focus is back
// in the box, so that the next letter typed reaches it.
TEST_F(KIVLoopInputTest, APatternOrEntryOverManyRecordsFiltersUnderTheDialogAndKeepsTheFocus)
{
    std::string subgraphs = "<csrml>\n";
    for (int i = 0; i < 200000; ++i)
        subgraphs += "<subgraph><structure><atom element=\"C\"/></structure></subgraph>\n";
    page->openCompFile(structureFile);
    page->openCSRMLFile(write("many.xml", QByteArray::fromStdString(subgraphs + "</csrml>\n")));
    ASSERT_NE(page->currentSubgraphView(), nullptr);
    ASSERT_EQ(page->currentSubgraphView()->source()->base_size(), 200000u);

    // The real dialog, shown at once as when the loop lasts beyond its
    // minimum, which takes the focus.
    QStringList titles;
    const ProgressDialog::Factory real = ProgressDialog::create;
    ProgressDialog::create = [&](QWidget* parent, const QString& title, const QString& label,
                                 const QString& cancel, int maximum) {
        titles << title;
        std::unique_ptr<ProgressDialog> dialog = real(parent, title, label, cancel, maximum);
        for (QProgressDialog* shown : window->findChildren<QProgressDialog*>())
            shown->show();
        return dialog;
    };
    QLineEdit* box = page->subgraphSide().patternFrame()->lineEdit();
    window->activateWindow();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 60000));
    for (const char* letter : {"1", "2"}) {
        SCOPED_TRACE(letter);
        // The window takes the focus back as its events come in.
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 60000));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(letter));
    }
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(page->model().pattern(MatchModel::SubgraphSide), QStringLiteral("12"));
    EXPECT_EQ(titles, QStringList({"Filtering Subgraphs", "Filtering Subgraphs"}));
    EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 60000));

    titles.clear();
    choose(page->compoundSide().filterFrame(), filterEntryIndex(FilterEntry::ContainingAny));
    EXPECT_EQ(titles, QStringList({"Filtering Structures"}));
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
