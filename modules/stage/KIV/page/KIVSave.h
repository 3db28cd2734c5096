#pragma once

#include "model/LabelKey.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class QIODevice;

namespace Talvo {
class Source;
}

// What the match page needs to save and copy the records it shows: the save
// dialog's filter and the name a chosen path becomes, the display names of
// structure and subgraph records with their fallbacks, and a writer that
// replaces its target only once every record was written.
namespace KIVSave {

// "SDF Files (*.sdf)" for "sdf"; "All Files (*.*)" for no suffix.
QString filterFor(const QString& suffix);
// The chosen name with ".suffix" appended unless it already ends in that
// suffix (compared case-sensitively); unchanged for an empty suffix.
QString withSuffix(const QString& chosen, const QString& suffix);

// A structure's name: its value under the label key, else "Structure #"
// with its 1-based position among all records ("Structure #unknown_index"
// when the position is out of range). "Structure Name Error :-(" without a
// source or with an empty one.
std::string compoundLabel(const Talvo::Source* source, int position, LabelKey labelKey);
// A subgraph's name (subgraphName: its nick, else "Subgraph #" with its
// 1-based position among all records), or "Subgraph #unknown_index" for a
// position out of range. "Subgraph Name Error :-(" without a source or with
// an empty one.
std::string subgraphLabel(const Talvo::Source* source, int position);
// The record's text as it stood in its file, or the side's name error.
std::string compoundText(const Talvo::Source* source, int position);
std::string subgraphText(const Talvo::Source* source, int position);

// Where the bytes of a record go, in as many pieces as the record's writer
// likes; false once they could not be written.
using Sink = std::function<bool(const char* bytes, std::size_t size)>;

// Writes count records, writeRecord(i, sink) for i from 0, into a temporary
// file beside path and renames it over path once all of them were written;
// before each record beforeRecord(i) is called. A writer that cannot give
// its record throws, which ends the save. Empty on success, else why the
// file could not be saved; on failure (and on a throw) an existing file at
// path is left as it was.
QString writeAll(const QString& path, int count,
    const std::function<void(int, const Sink&)>& writeRecord,
    const std::function<void(int)>& beforeRecord);

// The one place bytes reach the file; tests put in one that fails.
extern std::function<qint64(QIODevice& device, const char* bytes, qint64 size)> writeBytes;
void resetWriteBytes();

} // namespace KIVSave
