/*
 * Tests the recent-files history. A History reads its XML file from the user folder when
 * constructed, holds entries in a map from date-time to path sorted oldest first, and writes the
 * file again on each add. Helpers build history files by hand in the serialised format, choosing
 * tag and date text per record, so the reading of old date forms, other record names, long lists
 * and foreign or oversized files can be checked. Other tests force failed writes with a file-size
 * limit, replace the file with symbolic links or a FIFO, and drive the window's history menu. The
 * fixture supplies historyFile(), setUserDir() and the errors shown in the window.
 */
#include "WindowFixture.h"

#include <ZOF/History/History.h>
#include "Frame/HistoryMenu.h"

#include <NexaBase/XMLFile.h>

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds one record under the given tag. Date and path are HTML-escaped so characters such as &
// and < arrive as text, not markup.
QString recordXml(const QString& tag, const QString& dateTime, const QString& path)
{
    return QStringLiteral("<%1 DataType=\"NexaBase::Serialization::Detail::XMLHistoryEntry\">"
                          "<DateTime DataType=\"std::string\">%2</DateTime>"
                          "<FilePath DataType=\"std::string\">%3</FilePath></%1>")
        .arg(tag, dateTime.toHtmlEscaped(), path.toHtmlEscaped());
}

// Wraps records in the root, section and container elements the reader expects; changing any of
// these makes the reader refuse the file.
QString historyXml(const QStringList& records)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Talvo><Test>"
               "<Element DataType=\"\"><Entries DataType=\"std::vector&lt;XMLHistoryEntry&gt;\">") +
        records.join(QString()) + QStringLiteral("</Entries></Element></Test></Talvo>");
}

// If the open fails, ASSERT records a fatal failure and returns from this helper only. The QFile
// closes and flushes when it leaves scope.
void writeText(const QString& file, const QString& text)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// An unopenable or missing file gives an empty array, so it compares like an empty file.
QByteArray readBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The map is sorted by date-time, oldest first, so walking it backwards gives paths newest first.
QStringList newestFirst(const History::Entries& entries)
{
    QStringList paths;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        paths << it->second;
    return paths;
}

using HistoryTest = UserDirTest;

} // namespace

TEST_F(HistoryTest, ReopenedFileMovesToTheFrontAndSurvivesARestart)
{
    const QString a = QStringLiteral("/data/a.sdf");
    // A path with non-ASCII bytes and the XML-special characters & < > must be written and read
    // back unchanged.
    const QString b = QString::fromUtf8("/data/Wasser \xe6\xb0\xb4 & <b>.sdf");
    {
        // This History is destroyed at the closing brace, so the instances below see only what
        // reached the file.
        History history;
        QSignalSpy changed(&history, &History::historyChanged);
        history.add(a);
        history.add(b);
        // Adding a again signals a third change and moves it ahead of b; the history keeps a
        // single entry for a, not two.
        history.add(a);
        EXPECT_EQ(changed.count(), 3);
        EXPECT_EQ(newestFirst(history.get()), (QStringList{a, b}));
    }
    // A new instance reads the file written by the one destroyed above.
    History restarted;
    EXPECT_EQ(newestFirst(restarted.get()), (QStringList{a, b}));
    // Written with minutes: the restart reads the same date-times back.
    History again;
    EXPECT_EQ(again.get(), restarted.get());
    // No .tmp file may remain beside the history after the writes.
    EXPECT_FALSE(QFile::exists(historyFile() + QStringLiteral(".tmp")));
}

TEST_F(HistoryTest, AddKeepsAHundredEntriesEachInItsOwnMillisecond)
{
    History history;
    // 101 adds against a cap of 100: the oldest, /data/0.sdf, is dropped, leaving /data/1.sdf to
    // /data/100.sdf.
    for (int i = 0; i < 101; ++i)
        history.add(QStringLiteral("/data/%1.sdf").arg(i));
    // Many adds fall in one millisecond: none replaces another.
    const History::Entries entries = history.get();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.begin()->second, QStringLiteral("/data/1.sdf"));
    EXPECT_EQ(entries.rbegin()->second, QStringLiteral("/data/100.sdf"));
    // A fresh reader also sees 100, so the cap holds in the file as well as in memory.
    EXPECT_EQ(History().get().size(), 100u);
}

TEST_F(HistoryTest, LongFileIsReadWholeAndOneAddTrimsOne)
{
    QStringList records;
    const QDateTime base(QDate(2012, 5, 23), QTime(8, 0));
    // 120 records one minute apart, written in the colon form with milliseconds, are more than the
    // 100 that the adds above keep.
    for (int i = 0; i < 120; ++i)
        records << recordXml(QStringLiteral("XMLHistoryEntry"),
            base.addSecs(60 * i).toString(QStringLiteral("yyyy:MM:dd:hh:mm:ss:zzz")),
            QStringLiteral("/old/%1.sdf").arg(i));
    writeText(historyFile(), historyXml(records));
    History history;
    EXPECT_EQ(history.get().size(), 120u);
    // The add drops only the oldest record, /old/0.sdf, so the list stays at 120 instead of being
    // cut to 100.
    history.add(QStringLiteral("/new.sdf"));
    const History::Entries entries = history.get();
    EXPECT_EQ(entries.size(), 120u);
    EXPECT_EQ(entries.begin()->second, QStringLiteral("/old/1.sdf"));
    EXPECT_EQ(History().get().size(), 120u);
}

TEST_F(HistoryTest, DateFormsAndRecordNamesThatAreRead)
{
    // Pairs a record tag and date text with the date-time the reader should give it.
    struct Case
    {
        const char* tag;
        const char* text;
        QDateTime expected; // invalid: the record is dropped
    };
    // In the form without minutes, "09:30:250" reads as hour 9, minute 0, second 30 and
    // millisecond 250. An ISO 8601 text without milliseconds is accepted too. Unparsable or empty
    // text drops its record.
    const Case cases[] = {
        {"XMLHistoryEntry", "2012:05:23:10:05:07:123",
            QDateTime(QDate(2012, 5, 23), QTime(10, 5, 7, 123))},
        {"XMLHistoryEntry", "2012:05:23:10:45:07:123",
            QDateTime(QDate(2012, 5, 23), QTime(10, 45, 7, 123))},
        // The form without minutes of older files.
        {"XMLHistoryEntry", "2011:01:02:09:30:250",
            QDateTime(QDate(2011, 1, 2), QTime(9, 0, 30, 250))},
        {"XMLHistoryEntry", "2012-05-23T10:11:12",
            QDateTime(QDate(2012, 5, 23), QTime(10, 11, 12))},
        {"XMLHistoryEntry", "yesterday", QDateTime()},
        {"XMLHistoryEntry", "", QDateTime()},
    };
    QStringList records;
    int n = 0;
    for (const Case& c : cases)
        records << recordXml(QString::fromLatin1(c.tag), QString::fromLatin1(c.text),
            QStringLiteral("/p/%1").arg(n++));
    // Two records the reader must skip: one under an unknown element name, and one with the right
    // name but DataType int and no FilePath.
    records << QStringLiteral("<Other DataType=\"x\"/>")
            << QStringLiteral(
                   "<XMLHistoryEntry DataType=\"int\"><DateTime DataType=\"std::string\">"
                   "2012:05:23:10:05:07:999</DateTime></XMLHistoryEntry>");
    writeText(historyFile(), historyXml(records));

    const History::Entries entries = History().get();
    History::Entries expected;
    n = 0;
    // n advances for every case, kept or dropped, so each expected path carries the number it was
    // written with; /p/4 and /p/5 never appear.
    for (const Case& c : cases) {
        if (c.expected.isValid())
            expected[c.expected] = QStringLiteral("/p/%1").arg(n);
        ++n;
    }
    EXPECT_EQ(entries, expected);

    // Records under the generic element name are read first.
    writeText(historyFile(),
        historyXml({recordXml(QStringLiteral("StdContainerElement"),
                        QStringLiteral("2012:05:23:10:05:07:123"), QStringLiteral("/generic")),
            recordXml(QStringLiteral("XMLHistoryEntry"), QStringLiteral("2012:05:23:10:06:07:123"),
                QStringLiteral("/named"))}));
    // Only /generic is returned even though the named record is a minute newer, so named records
    // are not added when generic ones are present.
    EXPECT_EQ(newestFirst(History().get()), QStringList{"/generic"});
}

TEST_F(HistoryTest, GetByCountAndRange)
{
    History empty;
    // An empty history gives an empty map for any count.
    EXPECT_TRUE(empty.get(3).empty());

    QStringList records;
    const QDateTime t0(QDate(2020, 1, 1), QTime(12, 0));
    // Five entries one second apart: /0 is the oldest and /4 the newest.
    for (int i = 0; i < 5; ++i)
        records << recordXml(QStringLiteral("XMLHistoryEntry"),
            t0.addSecs(i).toString(QStringLiteral("yyyy:MM:dd:hh:mm:ss:zzz")),
            QStringLiteral("/%1").arg(i));
    writeText(historyFile(), historyXml(records));
    History history;
    // A count keeps the newest entries, here /4, /3 and /2.
    EXPECT_EQ(newestFirst(history.get(3)), (QStringList{"/4", "/3", "/2"}));
    EXPECT_TRUE(history.get(0).empty());
    // A negative count returns every entry, and so does a count beyond the size.
    EXPECT_EQ(history.get(-1).size(), 5u);
    EXPECT_EQ(history.get(50).size(), 5u);
    // From t0+1s to t0+3s gives /1 and /2 but not /3, so the start time is included and the end
    // time is not.
    EXPECT_EQ(newestFirst(history.get(t0.addSecs(1), t0.addSecs(3))), (QStringList{"/2", "/1"}));
    // Every entry lies on a past day, so today's selection is empty.
    EXPECT_TRUE(history.getToday().empty());
}

TEST_F(HistoryTest, WithoutUserFolderTheHistoryLivesInMemory)
{
    // /dev/null is a device, not a folder, so no user folder can exist beneath it.
    setUserDir(QStringLiteral("/dev/null/no_user_dir"));
    History history;
    history.add(QStringLiteral("/a"));
    EXPECT_EQ(history.get().size(), 1u);
    // Without a user folder filePath() is empty, and adds are still kept in memory.
    EXPECT_TRUE(History::filePath().isEmpty());
}

TEST_F(HistoryTest, FailedWriteIsLoggedAndLeavesTheOldFile)
{
    {
        // Written while no limit is in force, so the file holds /kept before the writes that fail.
        History history;
        history.add(QStringLiteral("/kept"));
    }
    const QByteArray before = readBytes(historyFile());
    ASSERT_FALSE(before.isEmpty());
    // A file-size limit too small for the new file makes the write fail
    // (with the signal ignored, the write answers an error instead).
    LogCollector log;
    History history;
    {
        // Only the soft limit is lowered. The hard limit stays as it was, so raising the soft
        // limit back to saved is allowed later.
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The old handler is kept so it can be put back once the limit is restored.
        void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = saved;
        // 16 bytes is smaller than any history file written here, so every write under this limit
        // fails.
        tiny.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        history.add(QStringLiteral("/new"));
        // Two failing adds, yet only one message to the user is expected below.
        history.add(QStringLiteral("/newer"));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Could not write zof_history.xml")));
    // Both failed writes keep their entries in memory, alongside the one read from the file.
    EXPECT_EQ(newestFirst(history.get()), (QStringList{"/newer", "/new", "/kept"}));
    // The file on disk is byte for byte the one written before the limit.
    EXPECT_EQ(readBytes(historyFile()), before);
    // The user is told in the window, once, with the system's reason.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(),
        QStringLiteral("TALVO cannot save the list of recently used files:<br>") + historyFile() +
            QStringLiteral(" | The file cannot be written (File too large). The files opened now "
                           "are remembered until the program ends; the file keeps the list it "
                           "had."));
    // With the limit gone, the next add saves the whole list, including the entries from the
    // failed writes, and shows no second message.
    history.add(QStringLiteral("/later"));
    EXPECT_EQ(newestFirst(History().get()), (QStringList{"/later", "/newer", "/new", "/kept"}));
    EXPECT_EQ(errors.size(), 1);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(QFileInfo(historyFile()).path()).entryList(QDir::Files),
        QStringList{QStringLiteral("zof_history.xml")});
}

// A history file that is a symbolic link (to a file kept elsewhere, named
// relatively or not, or not made yet) stays a link: the file it names gets
// the new list.
TEST_F(HistoryTest, ASymlinkedHistoryStaysALinkAndItsTargetIsWritten)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The real file is moved out of the user folder so the history name can become a link to it.
    const QString kept = elsewhere.filePath(QStringLiteral("kept.xml"));
    {
        History history;
        history.add(QStringLiteral("/before"));
    }
    ASSERT_TRUE(QFile::rename(historyFile(), kept));
    const QByteArray before = readBytes(kept);
    // The same target named relative to the user folder, so the link has to be resolved from the
    // folder it lies in.
    const QString relative = QDir(QFileInfo(historyFile()).path()).relativeFilePath(kept);
    // Three links: an absolute one to an existing file, a relative one to it, and one to a file
    // not made yet, which reads as an empty history.
    struct Case
    {
        QString linkTarget;
        bool targetExists;
    } const cases[] = {{kept, true}, {relative, true}, {elsewhere.filePath("new.xml"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linkTarget.toStdString());
        // Each round starts from a fresh link and the same kept file contents.
        QFile::remove(historyFile());
        writeText(kept, QString::fromUtf8(before));
        ASSERT_EQ(::symlink(QFile::encodeName(c.linkTarget).constData(),
                      QFile::encodeName(historyFile()).constData()),
            0);
        History history;
        EXPECT_EQ(
            newestFirst(history.get()), c.targetExists ? QStringList{"/before"} : QStringList());
        history.add(QStringLiteral("/after"));
        // After the add the name is still a link, so the write went to the file it names and did
        // not replace the link.
        EXPECT_TRUE(QFileInfo(historyFile()).isSymLink());
        const QString target = QFileInfo(historyFile()).symLinkTarget();
        // Both sides are made canonical because the relative case stores a target that is not
        // absolute.
        EXPECT_EQ(QFileInfo(target).canonicalFilePath(),
            QFileInfo(QDir(QFileInfo(historyFile()).path()).absoluteFilePath(c.linkTarget))
                .canonicalFilePath());
        EXPECT_EQ(newestFirst(History().get()),
            c.targetExists ? (QStringList{"/after", "/before"}) : QStringList{"/after"});
        // No message reaches the user in any of the three cases.
        EXPECT_TRUE(errors.isEmpty());
    }
    // Nothing but the link was left in the user folder.
    EXPECT_EQ(QDir(QFileInfo(historyFile()).path()).entryList(QDir::Files | QDir::System),
        QStringList{QStringLiteral("zof_history.xml")});
}

// The box tells why the file the history links to cannot be written, not
// the reason of the temporary file made beside it.
TEST_F(HistoryTest, AFailedWriteThroughALinkTellsOfTheFileItNames)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // A name that leaves no room for the temporary name beside it.
    const QString existing = elsewhere.filePath(QString(248, QLatin1Char('h')) + ".xml");
    writeText(existing, QStringLiteral("kept"));
    // The missing subfolder makes this target impossible to open.
    const QString missing = elsewhere.filePath(QStringLiteral("missing/zof_history.xml"));
    struct Case
    {
        QString target;
        QString why;
    } const cases[] = {
        {missing, "cannot be opened for writing (No such file or directory)"},
        {existing, "cannot be replaced: no file can be made beside it (File name too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QFile::remove(historyFile());
        ASSERT_EQ(::symlink(QFile::encodeName(c.target).constData(),
                      QFile::encodeName(historyFile()).constData()),
            0);
        // Cleared in each round so the count below covers only this add.
        errors.clear();
        // A temporary History: constructed, given one add and destroyed in the same statement.
        History().add(QStringLiteral("/a.sdf"));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first(),
            QStringLiteral("TALVO cannot save the list of recently used files:<br>") +
                historyFile() + QStringLiteral(" | The file links to ") + c.target +
                QStringLiteral(", which ") + c.why +
                QStringLiteral(". The files opened now are remembered until the program ends; "
                               "the file keeps the list it had."));
    }
    // The existing target keeps its content, so the failed replace left it untouched.
    EXPECT_EQ(readBytes(existing), QByteArray("kept"));
}

TEST_F(HistoryTest, PathXmlCannotStoreIsLeftOutOfTheFileOnly)
{
    // The control character U+0001 cannot appear in XML 1.0 text, so this path cannot be written
    // into the file.
    const QString odd = QStringLiteral("/data/odd\x01name.sdf");
    LogCollector log;
    {
        History history;
        history.add(odd);
        history.add(QStringLiteral("/data/b.sdf"));
        history.add(QStringLiteral("/data/c.sdf"));
        // It stays in memory while the program runs.
        EXPECT_EQ(newestFirst(history.get()), (QStringList{"/data/c.sdf", "/data/b.sdf", odd}));
    }
    // Leaving the path out is not a write failure. The file is still written, and only one "cannot
    // store" line is logged across the three adds.
    EXPECT_FALSE(log.contains(QStringLiteral("Could not write zof_history.xml")));
    EXPECT_EQ(log.lines().filter(QStringLiteral("cannot store")).size(), 1);
    // A fresh reader gets only the two storable paths.
    EXPECT_EQ(newestFirst(History().get()), (QStringList{"/data/c.sdf", "/data/b.sdf"}));
}

TEST_F(HistoryTest, UnreadableFileIsLoggedAndKeptAsBackup)
{
    // Cut off after the opening tags, so the XML cannot be parsed.
    const QByteArray garbage("<Talvo><Test>broken");
    writeText(historyFile(), QString::fromLatin1(garbage));
    LogCollector log;
    History history;
    EXPECT_TRUE(log.contains(QStringLiteral("Could not read zof_history.xml")));
    EXPECT_TRUE(history.get().empty());
    // Reading leaves the bad file exactly as it was.
    EXPECT_EQ(readBytes(historyFile()), garbage);

    history.add(QStringLiteral("/after"));
    // The first add copies the unreadable contents into a .bak file beside the history before
    // writing the new list.
    EXPECT_EQ(readBytes(historyFile() + QStringLiteral(".bak")), garbage);
    EXPECT_EQ(newestFirst(History().get()), QStringList{"/after"});
}

// Files that are no history of ours: each is refused at once, logged, and
// kept as a backup before the first add replaces it.
TEST_F(HistoryTest, ForeignOrHostileFilesAreRefusedAndKept)
{
    const QString record = recordXml(QStringLiteral("XMLHistoryEntry"),
        QStringLiteral("2012:05:23:10:05:07:123"), QStringLiteral("/old"));
    // One entity of 1000 characters referenced 900 times would expand to 900,000 characters.
    QString entity = QStringLiteral("<!DOCTYPE Talvo [<!ENTITY big \"%1\">]><Talvo><Test>")
                         .arg(QString(1000, QLatin1Char('x')));
    for (int i = 0; i < 900; ++i)
        entity += QStringLiteral("&big;");
    entity += QStringLiteral("</Test></Talvo>");
    QString huge = historyXml({record});
    // Spaces past MaxReadSize keep the XML well formed, so only the size cap can refuse this file.
    huge += QString(int(NexaBase::XMLFile::MaxReadSize), QLatin1Char(' '));
    const struct
    {
        const char* what;
        QString text;
    } cases[] = {
        {"another root",
            QString(historyXml({record}))
                .replace(QStringLiteral("Talvo>"), QStringLiteral("Other>"))},
        {"a renamed section",
            QString(historyXml({record}))
                .replace(QStringLiteral("Test>"), QStringLiteral("Tested>"))},
        {"another container type",
            QString(historyXml({record}))
                .replace(QStringLiteral("std::vector"), QStringLiteral("std::list"))},
        {"an entity referenced 900 times", entity},
        {"a file beyond the size cap", huge},
    };
    // Each case starts with no backup, so any .bak can only come from this case's first add.
    for (const auto& c : cases) {
        QFile::remove(historyFile());
        QFile::remove(historyFile() + QStringLiteral(".bak"));
        writeText(historyFile(), c.text);
        const QByteArray original = readBytes(historyFile());
        LogCollector log;
        History history;
        EXPECT_TRUE(log.contains(QStringLiteral("Could not read zof_history.xml"))) << c.what;
        EXPECT_TRUE(history.get().empty()) << c.what;
        history.add(QStringLiteral("/after"));
        EXPECT_EQ(readBytes(historyFile() + QStringLiteral(".bak")), original) << c.what;
        EXPECT_EQ(newestFirst(History().get()), QStringList{"/after"}) << c.what;
    }
}

TEST_F(HistoryTest, AFifoDoesNotBlockAndAnEarlierBackupIsKept)
{
    writeText(historyFile() + QStringLiteral(".bak"), QStringLiteral("first backup"));
    // A FIFO at the history name. Opening a FIFO for reading waits for a writer, so the
    // constructor returning at all shows it is not read that way.
    ASSERT_EQ(mkfifo(QFile::encodeName(historyFile()).constData(), 0600), 0);
    LogCollector log;
    History history;
    EXPECT_TRUE(log.contains(QStringLiteral("Could not read zof_history.xml")));
    // The FIFO is not copied to .bak, so the earlier backup stays. The add puts a regular file in
    // place of the FIFO.
    history.add(QStringLiteral("/after"));
    EXPECT_EQ(readBytes(historyFile() + QStringLiteral(".bak")), QByteArray("first backup"));
    EXPECT_TRUE(QFileInfo(historyFile()).isFile());

    // A second bad file does not replace the backup either.
    writeText(historyFile(), QStringLiteral("<Talvo><Test>broken"));
    History again;
    again.add(QStringLiteral("/later"));
    EXPECT_EQ(readBytes(historyFile() + QStringLiteral(".bak")), QByteArray("first backup"));
    EXPECT_EQ(newestFirst(History().get()), QStringList{"/later"});
}

TEST_F(WindowTest, HistoryMenuShowsTheTenNewestAndSendsFullPaths)
{
    auto* menu = window->findChild<HistoryMenu*>();
    ASSERT_TRUE(menu);
    // The menu has ten fixed entries, all hidden while the history is empty.
    ASSERT_EQ(menu->menuItems().size(), 10u);
    for (QAction* item : menu->menuItems())
        EXPECT_FALSE(item->isVisible());

    for (const char* path : {"/d/one.sdf", "/d/two.sdf", "/d/three & four.txt", "/d/five.sdf"})
        ZOF::history()->add(QString::fromLatin1(path));
    QStringList shown;
    for (QAction* item : menu->menuItems())
        if (item->isVisible())
            shown << item->text() + QStringLiteral("|") + item->toolTip();
    // Newest first. The text is the file name with & doubled, because a single & in a QAction text
    // marks a shortcut letter; the tool tip keeps the full path as it is.
    EXPECT_EQ(shown,
        (QStringList{"five.sdf|/d/five.sdf", "three && four.txt|/d/three & four.txt",
            "two.sdf|/d/two.sdf", "one.sdf|/d/one.sdf"}));

    QSignalSpy sent(menu, &HistoryMenu::triggeredEntry);
    // The second item is the "three & four" entry, and its full path is sent, not the shown name.
    menu->menuItems()[1]->trigger();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toString(), QStringLiteral("/d/three & four.txt"));
    // Item 7 lies beyond the four entries, so triggering it emits nothing.
    menu->menuItems()[7]->trigger();
    EXPECT_EQ(sent.count(), 1);
}
