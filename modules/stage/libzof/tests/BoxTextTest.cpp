// A file name with markup characters shows in an error box as it is written:
// the boxes' texts are rich text with every user text escaped, and the real
// boxes read them as rich text whatever they hold.

#include "Contents/TextContentView.h"
#include "WindowFixture.h"
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/History/History.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {

// What a label shows of its text: rich text rendered, plain text as it is.
QString shownText(const QLabel& label)
{
    const bool rich = label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// What a rich text shows.
QString rendered(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The texts of the labels of the box that opens while run runs, as shown.
QStringList shownInNextBox(const std::function<void()>& run)
{
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown << shownText(*label);
        box->done(QMessageBox::Cancel);
    });
    run();
    return shown;
}

class BoxTextTest : public WindowTest
{
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_F(BoxTextTest, APathWithMarkupCharactersIsShownAsWritten)
{
    ASSERT_TRUE(dir.isValid());
    const QString odd = dir.filePath(QStringLiteral("a<b>c &amp; d&e"));
    struct Case
    {
        const char* what;
        std::function<void()> run;
        QString text; // the box's text as the seam receives it
        QString shownInformative; // what its informative text shows
    } const cases[] = {
        {"a text file that cannot be read", [&] { TextContentView().openFile(odd + ".txt"); },
            "KIV cannot open this file:<br>" + (odd + ".txt").toHtmlEscaped(),
            "The file seems to be empty or not readable."},
        {"a structure file that cannot be read",
            [&] { CompoundContentView(nullptr).openFile(odd + ".sdf"); },
            "KIV cannot open this file:<br>" + (odd + ".sdf").toHtmlEscaped(),
            "The file seems to be empty or not readable."},
        {"a history in such a folder that cannot be written",
            [&] {
                // The history file links to a file in a folder that does
                // not exist.
                ASSERT_TRUE(QDir().mkpath(odd));
                setUserDir(odd);
                ASSERT_EQ(::symlink(QFile::encodeName(odd + "/missing/zof_history.xml").constData(),
                              QFile::encodeName(odd + "/zof_history.xml").constData()),
                    0);
                History().add(QStringLiteral("/a.sdf"));
            },
            "TALVO cannot save the list of recently used files:<br>" +
                (odd + "/zof_history.xml").toHtmlEscaped(),
            "The file links to " + odd +
                "/missing/zof_history.xml, which cannot be opened for writing (No such file or "
                "directory)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        c.run();
        ASSERT_EQ(errors.size(), 1);
        const int split = errors[0].indexOf(QStringLiteral(" | "));
        EXPECT_EQ(errors[0].left(split), c.text);
        const QString informative = rendered(errors[0].mid(split + 3));
        EXPECT_TRUE(informative.contains(c.shownInformative)) << informative.toStdString();
    }
}

TEST_F(BoxTextTest, TheRealBoxesShowTheirTextsAsRichText)
{
    ZOFDialogs::reset();
    // A '&' alone, and a line end before the first tag, would make Qt take
    // the texts for plain ones.
    const QStringList error = shownInNextBox([] {
        ZOFDialogs::errorMessage(QStringLiteral("KIV cannot open this file:<br>/a/x&amp;.sdf"),
            QStringLiteral("/a/x&amp;.sdf: cannot be read."));
    });
    EXPECT_TRUE(error.contains(rendered(QStringLiteral("KIV cannot open this file:<br>/a/x&.sdf"))))
        << error.join('|').toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("/a/x&.sdf: cannot be read.")))
        << error.join('|').toStdString();
    const QStringList question = shownInNextBox([] {
        ZOFDialogs::yesCancelQuestion(QStringLiteral(
            "The file /a/new\nline&amp;.sdf already exists.<br>Do you want to replace it?"));
    });
    ASSERT_EQ(question.size(), 1) << question.join('|').toStdString();
    EXPECT_FALSE(question[0].contains(QStringLiteral("<br>"))) << question[0].toStdString();
    EXPECT_TRUE(question[0].contains(QStringLiteral("line&.sdf"))) << question[0].toStdString();
}
