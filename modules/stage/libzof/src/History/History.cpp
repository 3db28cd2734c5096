#include <ZOF/History/History.h>

#include "History/XMLHistoryEntry.h"
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/Logging.h>
#include <NexaBase/Serialization.h>
#include <NexaBase/StringUtils.h>
#include <NexaBase/System.h>
#include <NexaBase/XMLFile.h>
#include <NexaBase/XMLParser.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <typeinfo>
#include <vector>

using NexaBase::XMLNode;
using NexaBase::Serialization::Detail::XMLHistoryEntry;
namespace Ser = NexaBase::Serialization;

const char* const History::FileName = "zof_history.xml";

namespace {

// Written with minutes; the earlier form without them and ISO 8601 are
// still read.
const char* const DateFormat = "yyyy:MM:dd:hh:mm:ss:zzz";
const char* const OldDateFormat = "yyyy:MM:dd:hh:ss:zzz";
const char* const ContainerName = "Entries";
const char* const ContainerType = "std::vector<XMLHistoryEntry>";
const char* const GenericElement = "StdContainerElement";
const char* const StringType = "std::string";

std::string recordType()
{
    return Ser::normedType(NexaBase::System::demangle(typeid(XMLHistoryEntry)));
}

std::string recordElementName()
{
    const std::vector<std::string> parts = NexaBase::split(recordType(), "::");
    const std::string last = parts.empty() ? std::string() : parts.back();
    return last.empty() ? std::string(GenericElement) : last;
}

QDateTime parseDateTime(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, QString::fromLatin1(DateFormat));
    if (!t.isValid())
        t = QDateTime::fromString(text, QString::fromLatin1(OldDateFormat));
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    return t;
}

std::vector<XMLHistoryEntry> collect(const XMLNode& container, const std::string& elementName)
{
    std::vector<XMLHistoryEntry> records;
    const std::string type = recordType();
    for (const XMLNode& child : NexaBase::XMLParser::getChildElements(container)) {
        if (NexaBase::XMLParser::getTagName(child) != elementName)
            continue;
        if (Ser::normedType(NexaBase::XMLParser::getAttribute(child, Ser::DataTypeAttribute)) !=
            type)
            continue;
        XMLHistoryEntry record;
        try {
            record.dateTime = Ser::XMLReadString("DateTime", StringType, child, true);
            record.filePath = Ser::XMLReadString("FilePath", StringType, child, true);
        } catch (const std::exception&) {
            record = XMLHistoryEntry(); // dropped below for its empty date
        }
        records.push_back(record);
    }
    return records;
}

// XML 1.0 has no form for most control characters, nor for U+FFFE and
// U+FFFF: a path holding one cannot be stored in the history file.
bool storableInXml(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

QDateTime midnight(int daysBack)
{
    return QDateTime(QDate::currentDate().addDays(-daysBack), QTime(0, 0));
}

} // namespace

History::History() : QObject(nullptr), mUnreadableFile(false), mWriteFailureShown(false)
{
    read();
}

History::~History() = default;

QString History::filePath()
{
    NexaBase::System& system = NexaBase::System::instance();
    if (!system.haveUserDir())
        return QString();
    return QDir(QString::fromStdString(system.userDir())).filePath(QString::fromLatin1(FileName));
}

void History::add(const QString& path)
{
    QDateTime now = QDateTime::currentDateTime();
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second == path)
            it = entries.erase(it);
        else
            ++it;
    }
    // Each entry keeps its own millisecond, and the new one is the newest
    // even when the clock reads no later than the last entry.
    if (!entries.empty() && !(entries.rbegin()->first < now))
        now = entries.rbegin()->first.addMSecs(1);
    entries[now] = path;
    if (static_cast<int>(entries.size()) > MaxEntries)
        entries.erase(entries.begin());
    write();
    emit historyChanged();
}

History::Entries History::get() const
{
    return entries;
}

History::Entries History::get(int n) const
{
    if (n < 0 || n >= static_cast<int>(entries.size()))
        return entries;
    Entries newest;
    auto it = entries.rbegin();
    for (int i = 0; i < n; ++i, ++it)
        newest.insert(*it);
    return newest;
}

History::Entries History::get(const QDateTime& from, const QDateTime& to) const
{
    Entries range;
    for (auto it = entries.lower_bound(from); it != entries.end() && it->first < to; ++it)
        range.insert(*it);
    return range;
}

History::Entries History::getToday() const
{
    return get(midnight(0), QDateTime::currentDateTime());
}

History::Entries History::getYesterday() const
{
    return get(midnight(1), midnight(0));
}

History::Entries History::getWeek() const
{
    return get(midnight(7), QDateTime::currentDateTime());
}

History::Entries History::getMonth() const
{
    return get(midnight(30), QDateTime::currentDateTime());
}

bool History::keepUnreadableCopy(const QString& path)
{
    // Only a regular file is copied: copying a FIFO would wait for a writer.
    const QFileInfo file(path);
    if (!mUnreadableFile || !file.exists() || !file.isFile())
        return true;
    // A backup kept earlier is left alone: it may hold the last good
    // history, and the file now in the way is only a second bad one.
    const QString backup = path + QStringLiteral(".bak");
    if (!QFileInfo::exists(backup) && !QFile::copy(path, backup))
        return false;
    mUnreadableFile = false;
    return true;
}

void History::write()
{
    const QString path = filePath();
    if (path.isEmpty())
        return;
    // The XML file writes beside the old one under a unique name and then
    // renames over it, so a failed write leaves the old history in place and
    // two running programs never truncate each other's file.
    try {
        if (!keepUnreadableCopy(path))
            throw std::runtime_error("no copy of the unreadable history could be kept");
        {
            NexaBase::XMLFile file(QFile::encodeName(path).toStdString(), true);
            XMLNode node = file.node("Test");
            if (node) {
                XMLNode map = Ser::writeCheckedElement(node, "", "");
                XMLNode container = Ser::writeCheckedElement(map, ContainerName, ContainerType);
                const std::string type = recordType();
                const std::string elementName = recordElementName();
                for (const auto& entry : entries) {
                    // Such an entry stays in memory but is left out of the
                    // file, so that the other entries are still stored.
                    if (!storableInXml(entry.second)) {
                        if (mUnstorableLogged.insert(entry.second).second) {
                            NexaBase::Logging::Stream s = NexaBase::Logging::error();
                            if (s.init())
                                s << "zof_history.xml: a path with a character XML cannot "
                                     "store is not written: "
                                  << entry.second.toUtf8().toPercentEncoding("/").toStdString();
                        }
                        continue;
                    }
                    XMLNode record = Ser::writeCheckedElement(container, elementName, type);
                    Ser::XMLWriteString(
                        entry.first.toString(QString::fromLatin1(DateFormat)).toStdString(),
                        "DateTime", StringType, record, true);
                    Ser::XMLWriteString(
                        entry.second.toUtf8().toStdString(), "FilePath", StringType, record, true);
                }
            }
            file.flush();
        }
    } catch (const std::exception& e) {
        writeFailed(path, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        writeFailed(path, QString());
    }
}

void History::writeFailed(const QString& path, const QString& reason)
{
    NexaBase::Logging::Stream s = NexaBase::Logging::error();
    if (s.init())
        s << "Could not write zof_history.xml";
    // The user is told once: every later add fails the same way (a full
    // disk, a folder without write permission), and the list lives on in
    // memory meanwhile.
    if (mWriteFailureShown)
        return;
    mWriteFailureShown = true;
    QString why = reason;
    if (why.startsWith(path + QStringLiteral(": ")))
        why = QStringLiteral("The file ") + why.mid(path.size() + 2);
    if (!why.isEmpty() && !why.endsWith(QLatin1Char('.')))
        why += QLatin1Char('.');
    ZOFDialogs::errorMessage(
        QStringLiteral("TALVO cannot save the list of recently used files:<br>") +
            path.toHtmlEscaped(),
        (why.isEmpty() ? QString() : why.toHtmlEscaped() + QLatin1Char(' ')) +
            QStringLiteral("The files opened now are remembered until the program ends; the "
                           "file keeps the list it had."));
}

void History::read()
{
    const QString path = filePath();
    if (path.isEmpty())
        return;
    try {
        if (!QFileInfo::exists(path))
            return;
        NexaBase::XMLFile file(QFile::encodeName(path).toStdString(), false);
        // A well-formed file of another layout (another root, section or
        // container) is no history: it is kept as a backup before it is
        // replaced, like a broken one.
        XMLNode node = file.node("Test");
        XMLNode map = node ? Ser::readCheckedElement(node, "", "") : XMLNode();
        XMLNode container =
            map ? Ser::readCheckedElement(map, ContainerName, ContainerType) : XMLNode();
        if (!container)
            throw std::runtime_error("not the layout of a history file");
        std::vector<XMLHistoryEntry> records = collect(container, GenericElement);
        const std::string derived = recordElementName();
        if (records.empty() && derived != GenericElement)
            records = collect(container, derived);
        entries.clear();
        for (const XMLHistoryEntry& record : records) {
            const QDateTime t = parseDateTime(QString::fromUtf8(record.dateTime.c_str()));
            if (!t.isValid())
                continue;
            entries[t] = QString::fromUtf8(record.filePath.c_str());
        }
    } catch (...) {
        mUnreadableFile = true;
        NexaBase::Logging::Stream s = NexaBase::Logging::error();
        if (s.init())
            s << "Could not read zof_history.xml";
    }
}
