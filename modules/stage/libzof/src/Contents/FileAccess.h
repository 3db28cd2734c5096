#pragma once

#include <QString>

#include <set>

class Controller;
class FileOpenAction;

// Whether a path names a file that can be opened for reading, and if not,
// why, in the words of the error boxes.
namespace FileAccess {

// Empty when the path names a readable regular file (or a link to one);
// otherwise the reason as rich text for the informative text of a box:
// "The file seems to be missing.", "The file is a link to a missing
// file:<br>TARGET", "The path names a folder, not a file.", "The file is
// not a regular file." (a device, a FIFO, a socket), or "The file cannot be
// opened: " with the system's reason ("Permission denied.").
QString whyNotReadable(const QString& path);

// The file open actions a controller holds, in address order.
std::set<FileOpenAction*> openActions(const Controller& controller);
// Whether one of the actions opens files of this suffix.
bool opensSuffix(const std::set<FileOpenAction*>& actions, const QString& suffix);

// The sentence for a file whose kind (its suffix) no page opens: "No page
// opens .dat files." (or "files without a suffix").
QString noPageOpens(const QString& suffix);
// The informative text of the box for such a file, as rich text: that
// sentence and the suffixes the actions open. anywhere: the actions are
// every page's (the main window's); else they are those of one place,
// which says so.
QString kindNotOpened(
    const QString& suffix, const std::set<FileOpenAction*>& actions, bool anywhere);

} // namespace FileAccess
