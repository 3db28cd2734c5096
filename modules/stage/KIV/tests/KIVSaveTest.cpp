/*
 * Tests KIVSave on its own, without a window. It covers file-dialog filters and the suffix rule,
 * and the label fallbacks for structures (view position against file position) and subgraphs
 * (nick). It checks that writeAll writes shown records byte for byte, even over their own source
 * file. It checks that a failed or throwing write leaves the old file and no temporary beside it,
 * and that unwritable targets report an error. Tests replace KIVSave::writeBytes to simulate a
 * failing stream, and the fixture's TearDown restores it.
 */
#include "page/KIVSave.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <boost/make_shared.hpp>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Three SDF records: the first titled "first", the second with an empty title line and an ID
// field, the third titled "third".
const char* const threeRecords =
    "first\n  test\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n"
    "$$$$\n"
    "\n  test\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n"
    "> <ID>\n2\n\n$$$$\n"
    "third\n  test\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n"
    "$$$$\n";

// Three subgraphs covering the three nick cases: a set nick ("Alpha"), an empty nick, and no nick
// attribute.
const char* const csrml = "<csrml>\n"
                          "  <subgraph id=\"a\" nick=\"Alpha\"><structure id=\"s1\">"
                          "<atom id=\"a1\" element=\"C\" x=\"0\" y=\"0\"/></structure></subgraph>\n"
                          "  <subgraph id=\"b\" nick=\"\"><structure id=\"s2\">"
                          "<atom id=\"a1\" element=\"N\" x=\"0\" y=\"0\"/></structure></subgraph>\n"
                          "  <subgraph id=\"c\"><structure id=\"s3\">"
                          "<atom id=\"a1\" element=\"O\" x=\"0\" y=\"0\"/></structure></subgraph>\n"
                          "</csrml>\n";

class KIVSaveTest : public ::testing::Test
{
protected:
    // Restores the real writer so a stream injected by one test cannot reach the next.
    void TearDown() override { KIVSave::resetWriteBytes(); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as "<missing>", so a comparison with expected
        // contents fails instead of matching an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    boost::shared_ptr<Talvo::Source> load(const QString& path)
    {
        auto source = boost::make_shared<Talvo::Source>();
        EXPECT_TRUE(source->append(path.toStdString()));
        return source;
    }

    static std::function<void(int, const KIVSave::Sink&)> textsOf(const Talvo::Source& source)
    {
        // Captures the source by reference, so the returned function must not outlive it.
        return [&source](int i, const KIVSave::Sink& sink) {
            source.copyText(static_cast<unsigned>(i), sink);
        };
    }

    // Every record the same text.
    static std::function<void(int, const KIVSave::Sink&)> each(const char* text)
    {
        // Passes the text without its terminating zero.
        return [text](int, const KIVSave::Sink& sink) { sink(text, qstrlen(text)); };
    }

    QTemporaryDir dir;
};

} // namespace

TEST(KIVSaveNames, FilterAndSuffixFollowTheSourceFile)
{
    EXPECT_EQ(KIVSave::filterFor("sdf"), QStringLiteral("SDF Files (*.sdf)"));
    EXPECT_EQ(KIVSave::filterFor(""), QStringLiteral("All Files (*.*)"));
    const struct
    {
        const char* chosen;
        const char* suffix;
        const char* saved;
    } cases[] = {
        {"/d/out", "sdf", "/d/out.sdf"},
        {"/d/out.sdf", "sdf", "/d/out.sdf"},
        {"/d/out.SDF", "sdf", "/d/out.SDF.sdf"}, // the comparison is case-sensitive
        {"/d/outsdf", "sdf", "/d/outsdf.sdf"}, // a suffix needs its dot
        {"/d/out", "", "/d/out"},
        {"/d/out.txt", "", "/d/out.txt"},
    };
    // Each case traces chosen name plus source suffix to the saved name. For example, "/d/out"
    // with "sdf" gains ".sdf", while an empty suffix leaves the name untouched.
    for (const auto& c : cases)
        EXPECT_EQ(KIVSave::withSuffix(c.chosen, c.suffix), QString::fromLatin1(c.saved))
            << c.chosen;
}

TEST_F(KIVSaveTest, StructureNamesFallBackToTheirPositionInTheFile)
{
    auto source = load(write("three.sdf", threeRecords));
    const LabelKey label = LabelKey::column();
    source->setData(0, label.dataKey(), NexaBase::ScalarAny<std::string>("Aspirin"));
    source->setData(1, label.dataKey(), NexaBase::ScalarAny<std::string>(""));
    // Showing records 2 and 3 only: positions are those of the view, the
    // fallback counts all records of the file.
    source->setFilteredView({1, 2});
    // Position 0 of the view is record 1, whose label is empty, so the fallback uses its 1-based
    // file position, #2.
    EXPECT_EQ(KIVSave::compoundLabel(source.get(), 0, label), "Structure #2");
    EXPECT_EQ(KIVSave::compoundLabel(source.get(), 1, label), "Structure #3");
    // Position 2 is beyond the two-record view, so there is no file position to name.
    EXPECT_EQ(KIVSave::compoundLabel(source.get(), 2, label), "Structure #unknown_index");
    source->clearFilteredView();
    EXPECT_EQ(KIVSave::compoundLabel(source.get(), 0, label), "Aspirin");

    EXPECT_EQ(KIVSave::compoundLabel(nullptr, 0, label), "Structure Name Error :-(");
    EXPECT_EQ(KIVSave::compoundText(nullptr, 0), "Structure Name Error :-(");
    EXPECT_EQ(KIVSave::compoundText(source.get(), 0), source->getText(0));
}

TEST_F(KIVSaveTest, SubgraphNamesComeFromTheirNick)
{
    auto source = load(write("three.xml", csrml));
    ASSERT_EQ(source->size(), 3u);
    // The label column is not consulted for subgraphs.
    source->setData(2, Talvo::Source::getDataKey("LABEL"), NexaBase::ScalarAny<std::string>("x"));
    EXPECT_EQ(KIVSave::subgraphLabel(source.get(), 0), "Alpha");
    // An empty nick falls back just like a missing one.
    EXPECT_EQ(KIVSave::subgraphLabel(source.get(), 1), "Subgraph #2");
    EXPECT_EQ(KIVSave::subgraphLabel(source.get(), 2), "Subgraph #3");
    EXPECT_EQ(KIVSave::subgraphLabel(source.get(), 5), "Subgraph #unknown_index");
    EXPECT_EQ(KIVSave::subgraphLabel(nullptr, 0), "Subgraph Name Error :-(");
    EXPECT_EQ(KIVSave::subgraphText(nullptr, 0), "Subgraph Name Error :-(");
}

TEST_F(KIVSaveTest, SavesTheShownRecordsByteForByteAlsoOverTheirSource)
{
    for (const char* name : {"three.sdf", "three.smi"}) {
        // The SMILES variant uses CRLF line ends and no final newline, so any rewriting of line
        // ends would show in the byte comparison.
        const QByteArray original = QByteArray(name).endsWith(".smi")
            ? QByteArray("CCO ethanol\r\nc1ccccc1 benzene\r\nCC(=O)O acetic acid")
            : QByteArray(threeRecords);
        const QString path = write(name, original);
        auto source = load(path);
        ASSERT_EQ(source->size(), 3u) << name;
        // Only records 0 and 2 are shown. The save writes positions 0 and 1 of that view over
        // `path`, the very file the source was loaded from.
        source->setFilteredView({0, 2});
        const QByteArray expected =
            QByteArray::fromStdString(source->getText(0) + source->getText(1));

        QList<int> announced;
        const QString error =
            KIVSave::writeAll(path, 2, textsOf(*source), [&announced](int i) { announced << i; });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(read(path), expected) << name;
        // The progress callback receives each written position in order.
        EXPECT_EQ(announced, (QList<int>{0, 1}));
        EXPECT_FALSE(expected.isEmpty());
    }
}

TEST_F(KIVSaveTest, AFailedSaveLeavesTheOldFileAsItWas)
{
    const QString target = write("old.sdf", "old contents");
    // A stream that fails at the second record, as a full disk would.
    int calls = 0;
    KIVSave::writeBytes = [&calls](QIODevice& device, const char* bytes, qint64 size) -> qint64 {
        return ++calls == 2 ? -1 : device.write(bytes, size);
    };
    // With the second of three writes failing, writeAll reports an error instead of replacing the
    // target.
    EXPECT_FALSE(KIVSave::writeAll(target, 3, each("record\n"), nullptr).isEmpty());
    EXPECT_EQ(read(target), QByteArray("old contents"));

    // A record whose text cannot be had ends the save the same way.
    KIVSave::resetWriteBytes();
    const auto throwing = [](int i, const KIVSave::Sink& sink) {
        if (i == 1)
            throw std::runtime_error("no text");
        sink("record\n", 7);
    };
    // The exception propagates out of writeAll, and the old file still stands afterwards.
    EXPECT_THROW(KIVSave::writeAll(target, 3, throwing, nullptr), std::runtime_error);
    EXPECT_EQ(read(target), QByteArray("old contents"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.sdf"});
}

TEST_F(KIVSaveTest, AnUnwritableTargetIsReportedAndLeftAlone)
{
    QDir(dir.path()).mkdir("folder");
    // The first target lies in a folder that does not exist; the second names an existing
    // directory.
    for (const QString& target : {dir.filePath("missing/out.sdf"), dir.filePath("folder")}) {
        const QString error = KIVSave::writeAll(target, 1, each("x"), nullptr);
        EXPECT_FALSE(error.isEmpty()) << target.toStdString();
    }
    // The failed write did not remove or replace the directory.
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
}
