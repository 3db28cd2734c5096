// The match page's saving, clipboard and start page entries, through the
// dialog, viewer and progress seams.
#include "KIVPageFixture.h"
#include "page/KIVSave.h"
#include "KivTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>

namespace {

// Three structures, two of them matching the pattern "asp"; the one in the
// middle has no title, so its name comes from the file's order.
const char* const ThreeRecords =
    "aspirin\n  kiv_tests\n\n"
    "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
    "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "M  END\n> <ID>\n1\n\n$$$$\n"
    "caffeine\n  kiv_tests\n\n"
    "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
    "    0.0000    0.0000    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "M  END\n$$$$\n"
    "aspartame\n  kiv_tests\n\n"
    "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
    "    0.0000    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "M  END\n$$$$\n";

// Fixture for the saving tests. It sends the save dialog through a recording lambda and keeps
// TALVO_HELP_DIR so that a test can point the help folder elsewhere and have it put back
// afterwards.
class KIVPageSaveTest : public KIVPageTest
{
protected:
    void SetUp() override
    {
        KIVPageTest::SetUp();
        // The save seam records caption, filter and default suffix, joined by " | ". It returns
        // whatever saveTo holds at the time of the call, so a test picks the target by assigning
        // saveTo before it calls a slot. An empty saveTo acts as a cancelled dialog, as the
        // cancellation test relies on.
        ZOFDialogs::saveFileName = [this](QWidget*, const QString& caption, const QString& filter,
                                       const QString& defaultSuffix) {
            saveCalls << caption + " | " + filter + " | " + defaultSuffix;
            return saveTo;
        };
        // The old value is remembered only when the variable is set. A null previousHelpDir
        // therefore means it was unset, and TearDown then unsets it instead of setting an empty
        // value.
        if (const char* before = std::getenv("TALVO_HELP_DIR"))
            previousHelpDir = QByteArray(before);
    }

    void TearDown() override
    {
        // The real write function is put back before the base teardown, so a stub that a test put
        // into KIVSave::writeBytes never outlives that test.
        KIVSave::resetWriteBytes();
        if (previousHelpDir.isNull())
            ::unsetenv("TALVO_HELP_DIR");
        else
            ::setenv("TALVO_HELP_DIR", previousHelpDir.constData(), 1);
        KIVPageTest::TearDown();
    }

    // An overwrite flag of 1 replaces any earlier value. QFile::encodeName turns the path into the
    // file system's own encoding.
    static void setHelpDir(const QString& dir)
    {
        ::setenv("TALVO_HELP_DIR", QFile::encodeName(dir).constData(), 1);
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // An unopenable file reads as "<missing>" rather than as empty bytes, so it never equals
        // an expected empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Opens the structures and leaves aspirin and aspartame shown.
    void openFiltered(const QString& path)
    {
        // The pattern is cleared and the change announced before opening, so a pattern left from
        // an earlier loop pass cannot hide records before the size check. The empty argument shows
        // that the page reads the pattern from the line edit itself.
        page->compoundSide().patternFrame()->lineEdit()->clear();
        page->compound_pattern_changed(QString());
        page->openCompFile(path);
        ASSERT_EQ(3u, page->compoundSide().source()->size());
        page->compoundSide().patternFrame()->lineEdit()->setText(QStringLiteral("asp"));
        page->compound_pattern_changed(QString());
        // Record ids 0 and 2 are aspirin and aspartame; caffeine, id 1, does not contain "asp".
        ASSERT_EQ((std::vector<unsigned>{0, 2}), shown(page->compoundSide().source()));
    }

    QStringList saveCalls;
    QString saveTo;
    QByteArray previousHelpDir;
};

// A record of the file as it stands there, from its first line to its end.
QByteArray recordOf(const QByteArray& file, const char* firstLine, const char* last)
{
    // The slice runs from the first occurrence of firstLine to the end of the first `last` found
    // at or after it, so the terminator is included. For example, "aspirin" with "$$$$\n" gives
    // from = 0, and the slice ends just after the first "$$$$\n".
    const int from = file.indexOf(firstLine);
    const int to = file.indexOf(last, from) + int(qstrlen(last));
    return file.mid(from, to - from);
}

TEST_F(KIVPageSaveTest, SavesTheShownStructuresByteForByteInTheFormatRead)
{
    // In each case the file name's suffix picks the format, text is the whole file, and
    // shownRecords are the exact bytes the two shown records should save as.
    const struct
    {
        const char* name;
        QByteArray text;
        QByteArray shownRecords;
    } cases[] = {
        {"three.sdf", ThreeRecords,
            recordOf(ThreeRecords, "aspirin", "$$$$\n") +
                recordOf(ThreeRecords, "aspartame", "$$$$\n")},
        // Line ends and a last line without one stay as they were.
        {"three.smi",
            "CC(=O)Oc1ccccc1C(=O)O aspirin\r\nCn1cnc2c1c(=O)n(C)c(=O)n2C caffeine\r\n"
            "NC(CC(=O)O)C(=O)NC(Cc1ccccc1)C(=O)OC aspartame",
            "CC(=O)Oc1ccccc1C(=O)O aspirin\r\nNC(CC(=O)O)C(=O)NC(Cc1ccccc1)C(=O)OC aspartame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = write(QString::fromLatin1(c.name), c.text);
        openFiltered(source);
        const QString suffix = QFileInfo(source).suffix();
        // The folder's files are counted before saving, so the last check can prove that exactly
        // one file was added.
        const int before = QDir(files.path()).entryList(QDir::Files).size();
        ProgressCapture progress;

        // The chosen name has no suffix, so the page appends "." plus the source's suffix, as the
        // read of saveTo + "." + suffix checks.
        saveTo = files.filePath(QStringLiteral("out"));
        page->slot_save_compounds();
        // takeLast both reads and removes the recorded call. For three.sdf the expected text is
        // "Save Structure File | SDF Files (*.sdf) | sdf".
        EXPECT_EQ(saveCalls.takeLast(),
            QStringLiteral("Save Structure File | %1 Files (*.%2) | %2")
                .arg(suffix.toUpper(), suffix));
        EXPECT_EQ(read(saveTo + "." + suffix), c.shownRecords);
        EXPECT_EQ(progress.record.title, QStringLiteral("Saving Structure File"));
        // The maximum is 2 because only the two shown records are written, not all three loaded.
        // The labels are the title followed by one "Writing Record n" per record.
        EXPECT_EQ(progress.record.maximum, 2);
        EXPECT_EQ(progress.record.labels,
            (QStringList{"Saving Structure File", "Writing Record 1", "Writing Record 2"}));

        // Over the file the records came from: the view goes on showing them.
        saveTo = source;
        // This saves over the very file the records were read from. getCompoundText takes
        // positions among the shown records, so 0 and 1 must still give aspirin and aspartame once
        // the file is rewritten.
        page->slot_save_compounds();
        EXPECT_EQ(read(source), c.shownRecords);
        EXPECT_EQ(QByteArray::fromStdString(page->getCompoundText(0) + page->getCompoundText(1)),
            c.shownRecords);
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
        // Only the saved file came in: no temporary file stays behind.
        EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), before + 1);
    }
}

TEST_F(KIVPageSaveTest, SavesTheNamesOfTheShownRecordsOneALine)
{
    write("three.sdf", ThreeRecords);
    openFiltered(files.filePath("three.sdf"));
    ProgressCapture progress;
    saveTo = files.filePath(QStringLiteral("names"));
    page->slot_save_compound_labels();
    // The filter is "*.*" and the default suffix is empty, so saveTo is used exactly as returned,
    // with nothing appended.
    EXPECT_EQ(saveCalls.takeLast(), QStringLiteral("Save Structure Names | Text Files (*.*) | "));
    // Each shown record's name is written followed by "\n"; caffeine is left out because the
    // pattern hides it.
    EXPECT_EQ(read(saveTo), QByteArray("aspirin\naspartame\n"));
    EXPECT_EQ(progress.record.title, QStringLiteral("Saving Structure Names"));
    EXPECT_EQ(progress.record.labels.last(), QStringLiteral("Writing Record 2"));

    // A subgraph without nick is named by its place in the file.
    const QString subgraphs =
        writeFile(files, "nicks.csrml", csrmlText({"Carbonyl", "", "", "Ring"}));
    // The subgraph file has four entries, two with an empty nick. Their names use 1-based places,
    // so the second and third entries become "Subgraph #2" and "Subgraph #3".
    page->openCSRMLFile(subgraphs);
    page->slot_save_subgraph_labels();
    EXPECT_EQ(saveCalls.takeLast(), QStringLiteral("Save Subgraph Names | Text Files (*.*) | "));
    EXPECT_EQ(read(saveTo), QByteArray("Carbonyl\nSubgraph #2\nSubgraph #3\nRing\n"));
    // The same ProgressCapture spans both saves, so its record holds the latest run.
    EXPECT_EQ(progress.record.title, QStringLiteral("Saving Subgraph Names"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(KIVPageSaveTest, ALongerNameThanTheDialogAskedAboutIsReplacedOnlyWhenTheUserAgrees)
{
    page->openCompFile(write("three.sdf", ThreeRecords));
    const QString longer = write("out.SDF.sdf", "kept");
    // The dialog returns "out.SDF" with default suffix "sdf". The page still appends ".sdf"
    // because the existing suffix differs in case, and it asks itself about overwriting
    // "out.SDF.sdf", which the dialog never asked about.
    saveTo = files.filePath("out.SDF");
    answerYes = false;
    page->slot_save_compounds();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("out.SDF.sdf")) << questions[0].toStdString();
    EXPECT_EQ(read(longer), QByteArray("kept"));
    // Answering no writes nothing, neither the longer name nor the name the dialog returned.
    EXPECT_FALSE(QFileInfo::exists(saveTo));

    answerYes = true;
    page->slot_save_compounds();
    // Answering yes writes every record, since no pattern is set, so the file equals ThreeRecords
    // byte for byte.
    EXPECT_EQ(read(longer), QByteArray(ThreeRecords));

    // A name the dialog itself asked about is not asked about again.
    saveTo = longer;
    page->slot_save_compounds();
    // The count stays at two: one question from each of the first two saves, none from this one.
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(KIVPageSaveTest, NothingIsSavedOrShownWithoutRecordsOrWhenTheDialogIsCancelled)
{
    // With nothing open, each slot returns before it opens a dialog.
    page->slot_save_compounds();
    page->slot_save_compound_labels();
    page->slot_save_subgraph_labels();
    EXPECT_TRUE(saveCalls.isEmpty());

    page->openCompFile(write("three.sdf", ThreeRecords));
    page->openCSRMLFile(subgraphFile);
    // An empty saveTo stands for Cancel. Each slot asks once, which gives three recorded calls,
    // and then writes nothing.
    saveTo.clear();
    page->slot_save_compounds();
    page->slot_save_compound_labels();
    page->slot_save_subgraph_labels();
    EXPECT_EQ(saveCalls.size(), 3);
    EXPECT_TRUE(errors.isEmpty());
    // No file appears in the folder beyond those already written.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(KIVPageSaveTest, AFailedSaveShowsWhyAndKeepsTheOldFile)
{
    page->openCompFile(write("three.sdf", ThreeRecords));
    page->openCSRMLFile(subgraphFile);
    // The two unwritable targets are a plain file in the place of a parent folder, and a folder
    // named like an output file.
    write("notafolder", "plain file");
    QDir(files.path()).mkdir("folder.sdf");
    const QString old = write("old.sdf", "old contents");
    // Plain functions rather than pointers to members: g++ 12 with
    // -fsanitize=undefined reads an uninitialised temporary when it checks
    // `(page->*slot)()` for a non-virtual slot, and reports a vptr fault.
    using Save = void (*)(KIVMatchContent*);
    const Save saves[] = {[](KIVMatchContent* p) { p->slot_save_compounds(); },
        [](KIVMatchContent* p) { p->slot_save_compound_labels(); },
        [](KIVMatchContent* p) { p->slot_save_subgraph_labels(); }};
    for (Save save : saves) {
        // A folder that cannot be made, and a folder in the target's place.
        for (const QString& target :
            {files.filePath("notafolder/out.sdf"), files.filePath("folder.sdf")}) {
            saveTo = target;
            save(page);
            ASSERT_EQ(errors.size(), 1) << target.toStdString();
            // The page's error text is the fixed prefix, the target path after "<br>", and the
            // reason after " | ".
            EXPECT_EQ(errors.takeFirst(),
                "KIV cannot save this file:<br>" + target +
                    " | The file cannot be opened for output operations.");
        }
        // The failed attempt leaves the folder standing as a folder.
        EXPECT_TRUE(QFileInfo(files.filePath("folder.sdf")).isDir());

        // A stream that fails at the second record, as a full disk would.
        int calls = 0;
        // The counter starts at 0 on each pass. The second write returns -1 and every other write
        // goes to the device.
        KIVSave::writeBytes = [&calls](
                                  QIODevice& device, const char* bytes, qint64 size) -> qint64 {
            return ++calls == 2 ? -1 : device.write(bytes, size);
        };
        saveTo = old;
        save(page);
        KIVSave::resetWriteBytes();
        ASSERT_EQ(errors.size(), 1);
        // Only the prefix is checked; the reason after " | " is left open.
        EXPECT_TRUE(errors.takeFirst().startsWith("KIV cannot save this file:<br>" + old + " | "));
        // The failing write leaves the existing file's bytes as they were.
        EXPECT_EQ(read(old), QByteArray("old contents"));
    }
}

// Whether two files hold the same bytes, read a piece at a time.
bool sameBytes(const QString& a, const QString& b)
{
    QFile one(a);
    QFile two(b);
    // Equal sizes are required before any bytes are compared. After that check both reads return
    // chunks of the same length, 1 << 20 = 1 MiB each.
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly) ||
        one.size() != two.size())
        return false;
    while (!one.atEnd())
        if (one.read(1 << 20) != two.read(1 << 20))
            return false;
    return true;
}

TEST_F(KIVPageSaveTest, ARecordPastTheByteBoundIsSavedByteForByte)
{
    // Between two small records, one whose data field is larger than a
    // record may be to be read (64 MiB).
    const QString path = files.filePath("huge.sdf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recordOf(ThreeRecords, "aspirin", "$$$$\n"));
        // A record with zero atoms and bonds, whose data field follows.
        file.write("huge\n  kiv_tests\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\n"
                   "M  END\n> <FIELD>\n");
        // Each line is 1023 'x' plus '\n', which is 1024 bytes. 1024 lines make a 1 MiB block, and
        // 65 blocks make a 65 MiB field, past the 64 MiB bound.
        const QByteArray line = QByteArray(1023, 'x') + '\n';
        const QByteArray block = line.repeated(1024);
        for (int i = 0; i < 65; ++i)
            file.write(block);
        file.write("\n$$$$\n");
        file.write(recordOf(ThreeRecords, "caffeine", "$$$$\n"));
    }
    page->openCompFile(path);
    // All three records are counted even though one is larger than the bound.
    ASSERT_EQ(page->compoundSide().source()->size(), 3u);
    saveTo = files.filePath("out.sdf");
    page->slot_save_compounds();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // No pattern is set, so every record is saved in file order and the output must equal the
    // source exactly.
    EXPECT_TRUE(sameBytes(path, saveTo));
}

TEST_F(KIVPageSaveTest, AStructureFileChangedOnDiskIsNotSavedAsEmptyRecords)
{
    const QString source = write("three.sdf", ThreeRecords);
    page->openCompFile(source);
    const QString old = write("old.sdf", "old contents");
    // Changed in place: the records' texts can no longer be had.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Cutting the file to 10 bytes keeps only the start of aspirin's title line, so the records
    // the page read are no longer in the file.
    file.resize(10);
    file.close();
    saveTo = old;
    page->slot_save_compounds();
    // Exactly one error carries this reason, and the old file keeps its contents.
    EXPECT_EQ(errors,
        QStringList{"KIV cannot save this file:<br>" + old +
            " | The structure file changed on disk after it was opened."});
    EXPECT_EQ(read(old), QByteArray("old contents"));
}

TEST_F(KIVPageSaveTest, CopiesTheTextOrTheNameOfTheChosenCell)
{
    // The shown records start at the second one of the file; names are
    // UTF-8.
    page->openCompFile(write("names.smi", "C methane\nNCCC(=O)O \xce\xb2-alanine\nO\n"));
    page->compoundSide().patternFrame()->lineEdit()->setText(QStringLiteral("alanine"));
    page->compound_pattern_changed(QString());
    page->openCSRMLFile(subgraphFile);
    QClipboard* clipboard = QApplication::clipboard();
    const struct
    {
        bool subgraph;
        int entry;
        int index;
        QString expected;
    } cases[] = {
        {false, 0, 0, QStringLiteral("NCCC(=O)O \u03b2-alanine\n")},
        {false, 1, 0, QStringLiteral("\u03b2-alanine")},
        {true, 0, 1, QString::fromStdString(page->subgraphSide().source()->getText(1))},
        {true, 1, 1, QStringLiteral("Oxygen")},
        {false, 2, 0, QStringLiteral("unchanged")},
        {true, -1, 0, QStringLiteral("unchanged")},
    };
    for (const auto& c : cases) {
        // The clipboard is reset before each case, so "unchanged" afterwards shows that the call
        // copied nothing.
        clipboard->setText(QStringLiteral("unchanged"));
        if (c.subgraph)
            page->copy_subgraph(c.entry, c.index);
        else
            page->copy_compound(c.entry, c.index);
        EXPECT_EQ(clipboard->text(), c.expected) << c.subgraph << " " << c.entry;
    }
    // A structure without title is named by its place in the file.
    page->compoundSide().patternFrame()->lineEdit()->clear();
    page->compound_pattern_changed(QString());
    // With the pattern cleared, index 2 is the untitled "O" record. Its name uses its 1-based
    // place in the file, 3.
    page->copy_compound(1, 2);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Structure #3"));
}

TEST_F(KIVPageSaveTest, TheTutorialIsHandedToTheViewerOrWhyNotIsShown)
{
    // The help folder starts empty, so the tutorial is missing at first.
    QTemporaryDir help;
    setHelpDir(help.path());
    const QString tutorial = QDir(help.path()).filePath("kiv_tutorial.pdf");
    QList<QUrl> opened;
    bool viewerOpens = false;
    // The URL seam records every URL it is given and reports success as viewerOpens says.
    ZOFDialogs::openUrl = [&](const QUrl& url) {
        opened << url;
        return viewerOpens;
    };

    page->open_help();
    // A missing file is reported before any viewer is asked.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(errors.takeFirst(),
        "KIV cannot open this file:<br>" + tutorial + " | The file seems to be missing.");

    // An empty file is enough; only its presence matters to open_help.
    QFile(tutorial).open(QIODevice::WriteOnly);
    page->open_help();
    EXPECT_EQ(errors.takeFirst(),
        "KIV cannot open this file:<br>" + tutorial + " | A suitable PDF viewer is missing.");

    viewerOpens = true;
    page->open_help();
    EXPECT_TRUE(errors.isEmpty());
    // The viewer is asked only on the second and third calls, both times with the tutorial's local
    // file URL.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(tutorial), QUrl::fromLocalFile(tutorial)}));
}

TEST_F(KIVPageSaveTest, TheExamplesOpenIntoBothTabsAndMatch)
{
    // A missing example is told as a missing tutorial is, and the other
    // one still opens.
    QTemporaryDir help;
    setHelpDir(help.path());
    const QString sampleSubgraphs = QDir(help.path()).filePath("kiv_sample_csrml.xml");
    const QString sampleStructures = QDir(help.path()).filePath("kiv_sample_structures.sdf");
    const QString missing = " | The file seems to be missing.";
    // With both samples missing, each gets its own error, subgraphs first, and neither tab gets a
    // view.
    page->open_example();
    EXPECT_EQ(page->currentSubgraphView(), nullptr);
    EXPECT_EQ(page->currentCompoundView(), nullptr);
    EXPECT_EQ(errors,
        (QStringList{"KIV cannot open this file:<br>" + sampleSubgraphs + missing,
            "KIV cannot open this file:<br>" + sampleStructures + missing}));
    errors.clear();
    // With only the structures sample copied, the structure tab opens while the subgraph error
    // still appears.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(HELP_DIR "/kiv_sample_structures.sdf"), sampleStructures));
    page->open_example();
    EXPECT_EQ(page->currentSubgraphView(), nullptr);
    EXPECT_NE(page->currentCompoundView(), nullptr);
    EXPECT_EQ(errors, QStringList{"KIV cannot open this file:<br>" + sampleSubgraphs + missing});
    errors.clear();
    // Closing that tab lets the last run end with exactly one view per tab.
    page->compoundSide().tab()->closeCurrentTab();

    setHelpDir(QStringLiteral(HELP_DIR));
    page->open_example();
    ASSERT_NE(page->currentSubgraphView(), nullptr);
    ASSERT_NE(page->currentCompoundView(), nullptr);
    EXPECT_EQ(page->subgraphSide().tab()->childContents().size(), 1);
    EXPECT_EQ(page->compoundSide().tab()->childContents().size(), 1);
    // matches() is keyed first by the subgraph side's matchKey and then by the structure side's,
    // which picks out the record for this pair of files.
    const KIVMatchContent::Matches& record = page->model()
                                                 .matches()
                                                 .at(page->subgraphSide().matchKey())
                                                 .at(page->compoundSide().matchKey());
    const int subgraphs = int(page->subgraphSide().source()->base_size());
    // Most subgraphs occur in some structure, some in none.
    EXPECT_GT(record.matchedSubgraphs, subgraphs / 2);
    EXPECT_LT(record.matchedSubgraphs, subgraphs);
    EXPECT_GT(record.matchedStructures, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(KIVPageSaveTest, TheStartPagesOpenEntriesOpenTheTabsFileDialogs)
{
    // fileToChoose is what the fixture's open dialog hands back. Each welcome entry opens one
    // dialog, which makes the two captions.
    fileToChoose = subgraphFile;
    page->welcome_open_csrml();
    ASSERT_NE(page->currentSubgraphView(), nullptr);
    fileToChoose = structureFile;
    page->welcome_open_comp();
    ASSERT_NE(page->currentCompoundView(), nullptr);
    EXPECT_EQ(dialogCaptions.size(), 2);
    // base_size counts every record of structureFile, 4, whatever a filter shows.
    EXPECT_EQ(page->compoundSide().source()->base_size(), 4u);
}

} // namespace
