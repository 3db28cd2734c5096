#pragma once

#include <QString>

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

} // namespace FileAccess
