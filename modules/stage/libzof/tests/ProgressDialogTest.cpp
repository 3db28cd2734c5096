// The real progress dialog of long loops: a loop that reports every record
// must not lay the dialog out for each, yet the dialog shows the newest
// text and value; the user cannot dismiss it, and the loops of one piece of
// work share one dialog.

#include <ZOF/Dialogs/ProgressDialog.h>
#include <ZOF/Dialogs/ProgressSpan.h>
#include <ZOF/Dialogs/ZOFDialogs.h>
#include "TestApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(ProgressDialogTest, ShowsTheNewestTextAndValueAMomentLater)
{
    testApplication();
    ProgressDialog::reset();
    QWidget page;
    std::unique_ptr<ProgressDialog> progress =
        ProgressDialog::create(&page, "Scanning", "", "", 100000);
    auto* dialog = page.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Scanning");
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    progress->setLabelText("Processing Structure 1");
    progress->setValue(0);
    EXPECT_EQ(dialog->labelText(), "Processing Structure 1");
    EXPECT_EQ(dialog->value(), 0);
    for (int i = 1; i < 50000; ++i) {
        progress->setLabelText("Processing Structure " + QString::number(i + 1));
        progress->setValue(i);
    }
    QTest::qWait(60);
    progress->setLabelText("Processing Structure 50001");
    progress->setValue(50000);
    EXPECT_EQ(dialog->labelText(), "Processing Structure 50001");
    EXPECT_EQ(dialog->value(), 50000);
}

TEST(ProgressDialogTest, TheMaximumGoesThroughAtOnceAndEndsTheDialog)
{
    testApplication();
    ProgressDialog::reset();
    QWidget page;
    std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(&page, "Saving", "", "", 10);
    auto* dialog = page.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    progress->setValue(0);
    progress->setLabelText("Writing the last record");
    progress->setValue(10);
    EXPECT_EQ(dialog->labelText(), "Writing the last record");
    EXPECT_EQ(dialog->value(), -1); // a dialog that reached its maximum resets itself
}

namespace {

// Waits for the condition while the window's events are handled, for a
// minute at most.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer since;
    since.start();
    while (!condition() && since.elapsed() < 60000)
        QTest::qWait(5);
    return condition();
}

QProgressDialog* shownDialog(QWidget& page)
{
    for (QProgressDialog* dialog : page.findChildren<QProgressDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

// The user cannot dismiss the dialog of a running loop: Escape, closing it
// and rejecting it leave it up, and the loop's routine ends it.
TEST(ProgressDialogTest, EscapeAndClosingLeaveTheDialogUp)
{
    testApplication();
    ProgressDialog::reset();
    QWidget page;
    page.show();
    std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(&page, "Saving", "", "", 10);
    progress->setValue(0);
    ASSERT_TRUE(waitFor([&page] { return shownDialog(page) != nullptr; }));
    QProgressDialog* dialog = shownDialog(page);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->close());
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    progress->setValue(5);
    EXPECT_EQ(dialog->value(), 5);
    progress.reset();
    EXPECT_EQ(shownDialog(page), nullptr);
}

// Loops in a span share one dialog: it shows once the span has lasted its
// minimum, takes each loop's texts, stays up with the span's own texts and
// a busy bar between loops and goes with the span.
TEST(ProgressDialogTest, LoopsInASpanShareOneDialogThatStaysUpBetweenThem)
{
    testApplication();
    ProgressDialog::reset();
    QWidget page;
    page.show();
    {
        // A span over before its minimum shows nothing.
        const ProgressSpan quick(&page, "Opening File", "Opening a.xml");
        ProgressDialog::create(&page, "Opening File", "Reading a.xml", "", 0)->setValue(0);
    }
    EXPECT_TRUE(page.findChildren<QProgressDialog*>().isEmpty());

    QProgressDialog* dialog = nullptr;
    {
        const ProgressSpan span(&page, "Opening File", "Opening a.xml");
        {
            std::unique_ptr<ProgressDialog> reading =
                ProgressDialog::create(&page, "Opening File", "Reading a.xml", "", 0);
            reading->setValue(0);
            ASSERT_TRUE(waitFor([&page] { return shownDialog(page) != nullptr; }));
            dialog = shownDialog(page);
            EXPECT_EQ(dialog->labelText(), "Reading a.xml");
            QTest::keyClick(dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible());
        }
        // Between the loops: the span's texts, a busy bar.
        EXPECT_EQ(shownDialog(page), dialog);
        EXPECT_EQ(dialog->windowTitle(), "Opening File");
        EXPECT_EQ(dialog->labelText(), "Opening a.xml");
        EXPECT_EQ(dialog->maximum(), 0);
        {
            // A span opened meanwhile joins this one.
            const ProgressSpan inner(&page, "Other", "Other");
            std::unique_ptr<ProgressDialog> matching =
                ProgressDialog::create(&page, "Precalculating Matches", "a versus b", "", 3);
            matching->setValue(0);
            matching->setLabelText("a versus b\nProcessing Structure 4");
            matching->setValue(3);
            EXPECT_EQ(page.findChildren<QProgressDialog*>().size(), 1);
            EXPECT_EQ(shownDialog(page), dialog);
            EXPECT_EQ(dialog->windowTitle(), "Precalculating Matches");
            EXPECT_EQ(dialog->labelText(), "a versus b\nProcessing Structure 4");
            EXPECT_EQ(dialog->maximum(), 3);
        }
        // Its maximum reached, the loop's dialog stays for the span.
        EXPECT_EQ(shownDialog(page), dialog);
    }
    EXPECT_TRUE(page.findChildren<QProgressDialog*>().isEmpty());
}

// A box shown in a span stands alone: the span's dialog hides while it is
// up and shows again with the next loop.
TEST(ProgressDialogTest, ABoxInASpanStandsAlone)
{
    testApplication();
    ProgressDialog::reset();
    // The real box, answered below; the one in place before comes back.
    struct RealBox
    {
        decltype(ZOFDialogs::errorMessage) before = ZOFDialogs::errorMessage;
        RealBox()
        {
            const auto question = ZOFDialogs::yesCancelQuestion;
            const auto open = ZOFDialogs::openFileName;
            const auto save = ZOFDialogs::saveFileName;
            const auto url = ZOFDialogs::openUrl;
            const auto exec = ZOFDialogs::execDialog;
            ZOFDialogs::reset();
            ZOFDialogs::yesCancelQuestion = question;
            ZOFDialogs::openFileName = open;
            ZOFDialogs::saveFileName = save;
            ZOFDialogs::openUrl = url;
            ZOFDialogs::execDialog = exec;
        }
        ~RealBox() { ZOFDialogs::errorMessage = before; }
    } realBox;
    QWidget page;
    page.show();
    const ProgressSpan span(&page, "Opening File", "Opening a.xml");
    ProgressDialog::create(&page, "Opening File", "Reading a.xml", "", 0)->setValue(0);
    ASSERT_TRUE(waitFor([&page] { return shownDialog(page) != nullptr; }));

    bool boxShown = false;
    bool progressShown = true;
    // Once the box is up: what shows, then the box is answered.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                boxShown = true;
                progressShown = shownDialog(page) != nullptr;
                box->done(QMessageBox::Ok);
            }
    });
    ZOFDialogs::errorMessage("KIV cannot open this file:", "The file seems to be empty.");
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(shownDialog(page), nullptr);

    std::unique_ptr<ProgressDialog> next =
        ProgressDialog::create(&page, "Precalculating Matches", "a versus b", "", 3);
    next->setValue(0);
    EXPECT_NE(shownDialog(page), nullptr);
}
