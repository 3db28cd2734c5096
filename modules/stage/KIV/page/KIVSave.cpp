/*
 * Supplies the save dialog's filter and the suffixed file name, the display labels and texts of
 * structure and subgraph records with their fallbacks, and the record writer. writeAll hands each
 * record's writer a Sink that passes bytes through the replaceable writeBytes hook in bounded
 * pieces. The first short write latches a shared flag. After that record the temporary file is
 * cancelled and the reason returned; otherwise commit puts the file in place of the target.
 * resetWriteBytes restores the plain device write.
 */
#include "page/KIVSave.h"

#include "model/SubgraphName.h"

#include <CSRML/Subgraph.h>
#include <NexaBase/Any.h>
#include <Talvo/Source.h>

#include <QSaveFile>

#include <algorithm>

namespace {

const char* const compoundNameError = "Structure Name Error :-(";
const char* const subgraphNameError = "Subgraph Name Error :-(";

qint64 deviceWrite(QIODevice& device, const char* bytes, qint64 size)
{
    return device.write(bytes, size);
}

// prefix followed by the record's 1-based position among all records.
std::string positionName(const Talvo::Source& source, int position, const char* prefix)
{
    // A negative position or one the source cannot convert gives "unknown_index"; for example base
    // index 4 gives prefix followed by "5".
    unsigned base = 0;
    if (position < 0 || !source.convertIndexToBaseIndex(static_cast<unsigned>(position), base))
        return std::string(prefix) + "unknown_index";
    return std::string(prefix) + std::to_string(base + 1);
}

} // namespace

namespace KIVSave {

// Every byte the sink writes goes through this hook, so replacing it changes all saving until
// resetWriteBytes.
std::function<qint64(QIODevice&, const char*, qint64)> writeBytes = deviceWrite;

void resetWriteBytes()
{
    writeBytes = deviceWrite;
}

QString filterFor(const QString& suffix)
{
    if (suffix.isEmpty())
        return QStringLiteral("All Files (*.*)");
    return QStringLiteral("%1 Files (*.%2)").arg(suffix.toUpper(), suffix);
}

QString withSuffix(const QString& chosen, const QString& suffix)
{
    // Compared case-sensitively, so "out.SDF" with suffix "sdf" becomes "out.SDF.sdf".
    if (suffix.isEmpty() || chosen.endsWith(QLatin1Char('.') + suffix, Qt::CaseSensitive))
        return chosen;
    return chosen + QLatin1Char('.') + suffix;
}

std::string compoundLabel(const Talvo::Source* source, int position, LabelKey labelKey)
{
    if (!source || source->empty())
        return compoundNameError;
    // The stored value is used only when the key is set, the record has data under it and the
    // value's string form is not empty; every other case falls back to the position name.
    if (position >= 0 && labelKey.isSet() &&
        source->hasData(static_cast<unsigned>(position), labelKey.dataKey())) {
        const std::string label =
            source->getData(static_cast<unsigned>(position), labelKey.dataKey())
                .toString(NexaBase::Any::SEPARATOR);
        if (!label.empty())
            return label;
    }
    return positionName(*source, position, "Structure #");
}

std::string subgraphLabel(const Talvo::Source* source, int position)
{
    if (!source || source->empty())
        return subgraphNameError;
    unsigned base = 0;
    if (position < 0 || !source->convertIndexToBaseIndex(static_cast<unsigned>(position), base))
        return unknownSubgraphName();
    // If the record is not a CSRML::Subgraph the pointer is null and subgraphName gets an empty
    // nick.
    const auto subgraph = source->getRef(static_cast<unsigned>(position)).as<CSRML::Subgraph>();
    return subgraphName(subgraph ? subgraph->getNick() : std::string(), base);
}

std::string compoundText(const Talvo::Source* source, int position)
{
    if (!source || source->empty())
        return compoundNameError;
    // A negative position gives an empty text, not the name error.
    return position < 0 ? std::string() : source->getText(static_cast<unsigned>(position));
}

std::string subgraphText(const Talvo::Source* source, int position)
{
    if (!source || source->empty())
        return subgraphNameError;
    return position < 0 ? std::string() : source->getText(static_cast<unsigned>(position));
}

QString writeAll(const QString& path, int count,
    const std::function<void(int, const Sink&)>& writeRecord,
    const std::function<void(int)>& beforeRecord)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The file cannot be opened for output operations.");
    // Shared by the sink and the loop. Once false, later sink calls write nothing and return
    // false.
    bool written = true;
    const Sink sink = [&file, &written](const char* bytes, std::size_t size) {
        // Handed on in pieces Qt's sizes can hold, whatever the writer's.
        constexpr std::size_t Most = std::size_t(1) << 30;
        // For example, a 3 GiB record goes out as three 1 GiB pieces. The loop stops at the first
        // piece that is written short.
        for (std::size_t done = 0; written && done < size;) {
            const qint64 piece = qint64(std::min(size - done, Most));
            written = writeBytes(file, bytes + done, piece) == piece;
            done += std::size_t(piece);
        }
        return written;
    };
    for (int i = 0; i < count; ++i) {
        if (beforeRecord)
            beforeRecord(i);
        writeRecord(i, sink);
        // Checked after the writer returns, so a writer that ignores the sink's false still ends
        // the save at this record.
        if (!written) {
            const QString reason = file.errorString();
            // Discards the temporary file, leaving any existing file at path unchanged. A throw
            // from writeRecord leaves the file uncommitted, so QSaveFile discards it as well.
            file.cancelWriting();
            return QStringLiteral("Writing record %1 failed: %2").arg(i + 1).arg(reason);
        }
    }
    // Commit also fails if an earlier write error was recorded or if the temporary file cannot
    // replace the target.
    if (!file.commit())
        return QStringLiteral("The file could not be completed: %1").arg(file.errorString());
    return QString();
}

} // namespace KIVSave
