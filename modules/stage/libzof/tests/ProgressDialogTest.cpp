// The real progress dialog of long loops: a loop that reports every record
// must not lay the dialog out for each, yet the dialog shows the newest
// text and value.

#include <ZOF/Dialogs/ProgressDialog.h>
#include "TestApplication.h"

#include <QProgressDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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
