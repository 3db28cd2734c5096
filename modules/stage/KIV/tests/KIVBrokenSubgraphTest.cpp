// What the match page says about subgraph files it cannot use, about
// subgraphs that never match, and the name of a subgraph without a nick.
#include "KIVPageFixture.h"
#include "KivTestSupport.h"

#include <Graphics/Generator.h>
#include <Graphics/Primitive.h>
#include <QtTalvo/ChemGridView.h>

#include <QApplication>
#include <QFile>
#include <QImage>

#include <cstring>
#include <string>

namespace {

const char* const Carbon = "<subgraph id=\"c\" nick=\"Carbon\"><structure id=\"c1\">"
                           "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/></structure></subgraph>";

std::string csrml(const std::string& subgraphs)
{
    return "<?xml version=\"1.0\"?>\n<csrml>\n" + subgraphs + "\n</csrml>\n";
}

std::string truncatedSample()
{
    QFile sample(QStringLiteral(HELP_DIR "/kiv_sample_csrml.xml"));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    return sample.read(12000).toStdString();
}

struct BrokenFile
{
    const char* what;
    std::string text;
    // The reader's reason as the error box shows it (HTML), or "" when the
    // file opens and its second subgraph's cell says why it cannot be used.
    std::string boxReason;
    const char* cellReason;
};

} // namespace

TEST_F(KIVPageTest, BrokenSubgraphFilesAndInvalidSubgraphsSayWhy)
{
    const std::string nulText = csrml(std::string(Carbon) + std::string(1, '\0'));
    const BrokenFile cases[] = {
        {"truncated", truncatedSample(), "The file is not well-formed XML (line ", nullptr},
        {"NUL byte", nulText,
            "The file holds a NUL byte (binary data) at line 3, column " +
                std::to_string(std::strlen(Carbon) + 1) + ".",
            nullptr},
        {"no subgraph", csrml("<annotationEntity id=\"SSM\" featureKey=\"substructureMatch\"/>"),
            "The file holds no subgraph.", nullptr},
        {"another root", "<molecules/>",
            "The root element is &lt;molecules&gt;, not &lt;csrml&gt;.", nullptr},
        {"bond to a missing atom",
            csrml(std::string(Carbon) +
                "<subgraph id=\"co\" nick=\"Broken bond\"><structure id=\"s\">"
                "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/>"
                "<atom id=\"a2\" element=\"O\" x=\"2\" y=\"1\"/>"
                "<bond id=\"b1\" atomRefs=\"a1 a99\"/></structure></subgraph>"),
            "", "bond \"b1\" names the unknown atom \"a99\""},
        {"repeated atom id",
            csrml(std::string(Carbon) +
                "<subgraph id=\"cc\" nick=\"Twice a1\"><structure id=\"s\">"
                "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/>"
                "<atom id=\"a1\" element=\"C\" x=\"2\" y=\"1\"/></structure></subgraph>"),
            "", "the atom id \"a1\" is repeated"},
    };
    page->openCompFile(structureFile);
    int file = 0;
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        const int viewsBefore = page->subgraphSide().tab()->count();
        const QString path = writeFile(files, QStringLiteral("broken%1.csrml").arg(++file), c.text);
        page->openCSRMLFile(path);
        if (!c.boxReason.empty()) {
            ASSERT_EQ(1, errors.size());
            const QString box = QStringLiteral("KIV cannot open this file:<br>") + path +
                QStringLiteral(" | The file seems to be empty or not readable.<br>");
            EXPECT_TRUE(errors[0].startsWith(box)) << errors[0].toStdString();
            EXPECT_TRUE(errors[0].mid(box.size()).startsWith(QString::fromStdString(c.boxReason)))
                << errors[0].toStdString();
            EXPECT_EQ(viewsBefore, page->subgraphSide().tab()->count());
            continue;
        }
        // The file opens; the invalid subgraph keeps its place in the list
        // and in the matrix, matches nothing, and its cell tells why.
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
        ASSERT_EQ(viewsBefore + 1, page->subgraphSide().tab()->count());
        CSRMLContentView* view = page->currentSubgraphView();
        const Talvo::SharedSource source = view->source();
        ASSERT_EQ(2u, source->base_size());
        const KIVMatches& pair =
            page->model().matches().at(view->source()).at(page->compoundSide().matchKey());
        ASSERT_EQ(2u, pair.subgraphHitCounts.size());
        EXPECT_EQ(3, pair.subgraphHitCounts[0]);
        EXPECT_EQ(0, pair.subgraphHitCounts[1]);
        Graphics::Generator* generator = view->gridView()->generator();
        EXPECT_EQ("", generator->generate(source->getRefByURId(0).object())->text);
        EXPECT_EQ(std::string("This subgraph cannot be used:\n") + c.cellReason,
            generator->generate(source->getRefByURId(1).object())->text);
    }
}

// A file refused for a bound or a construct is neither empty nor
// unreadable: its box gives the reason alone.
TEST_F(KIVPageTest, RefusedSubgraphFilesGiveTheirReasonAlone)
{
    std::string nested = "<csrml>";
    for (int level = 0; level < 65; ++level)
        nested += "<x>";
    struct Refused
    {
        const char* what;
        std::string text; // "" for a file past the size bound
        const char* reason;
    } const cases[] = {
        {"a DOCTYPE", "<?xml version=\"1.0\"?><!DOCTYPE csrml><csrml/>",
            "The file has a DOCTYPE declaration; CSRML files with a DOCTYPE are not read."},
        {"nested 65 levels", nested,
            "The file nests elements deeper than 64 levels; CSRML files nested deeper are not "
            "read."},
        {"over 256 MiB", "",
            "The file is larger than 256 MiB; CSRML files of that size are not read."},
    };
    int file = 0;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        const QString path =
            writeFile(files, QStringLiteral("refused%1.csrml").arg(++file), c.text);
        if (c.text.empty()) {
            // Sparse: the size alone refuses it, before a byte is read.
            QFile large(path);
            ASSERT_TRUE(large.resize((qint64(256) << 20) + 1));
        }
        page->openCSRMLFile(path);
        ASSERT_EQ(1, errors.size());
        EXPECT_EQ(QStringLiteral("KIV cannot open this file:<br>") + path + QStringLiteral(" | ") +
                QString::fromLatin1(c.reason),
            errors[0]);
        EXPECT_EQ(0, page->subgraphSide().tab()->count());
    }
}

// The grid, the name pattern and the saved names give a subgraph without a
// nick the same name: its place in the file.
TEST_F(KIVPageTest, ASubgraphWithoutNickIsShownFoundAndSavedByOneName)
{
    window->resize(1200, 800);
    window->show();
    ProgressCapture progress;
    const QString saveTo = files.filePath(QStringLiteral("names.txt"));
    ZOFDialogs::saveFileName = [&](QWidget*, const QString&, const QString&, const QString&) {
        return saveTo;
    };
    auto cellImage = [this](int position) {
        QApplication::processEvents();
        ChemGridView* grid = page->currentSubgraphView()->gridView();
        return grid->grab().toImage().copy(grid->cellRect(position));
    };

    page->openCSRMLFile(writeFile(files, "nameless.csrml", csrmlText({"Carbonyl", "", "Ring"})));
    const QImage nameless = cellImage(1);

    QLineEdit* pattern = page->subgraphSide().patternFrame()->lineEdit();
    pattern->setText(QStringLiteral("subgraph #2"));
    page->subgraph_pattern_changed(pattern->text());
    EXPECT_EQ((std::vector<unsigned>{1}), shown(page->subgraphSide().source()));
    page->slot_save_subgraph_labels();
    QFile saved(saveTo);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("Subgraph #2\n"), saved.readAll());
    pattern->clear();
    page->subgraph_pattern_changed(QString());

    // Its cell looks exactly like that of a subgraph whose nick is the name.
    page->openCSRMLFile(
        writeFile(files, "named.csrml", csrmlText({"Carbonyl", "Subgraph #2", "Ring"})));
    EXPECT_EQ(nameless, cellImage(1));
    page->openCSRMLFile(
        writeFile(files, "renamed.csrml", csrmlText({"Carbonyl", "Subgraph #3", "Ring"})));
    EXPECT_NE(nameless, cellImage(1));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
