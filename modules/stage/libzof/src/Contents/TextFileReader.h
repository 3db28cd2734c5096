#pragma once

#include <QString>

// Reads a text file for the text views.
namespace TextFileReader {

// Reads the file into text. The bytes up to the first NUL byte are decoded
// as UTF-8; a file that is not valid UTF-8 is decoded in the locale's 8-bit
// encoding (Latin-1 under a UTF-8 locale). False when the file cannot be
// opened for reading.
bool read(const QString& path, QString& text);

// The decoding above, for bytes already read.
QString decode(const QByteArray& bytes);

} // namespace TextFileReader
