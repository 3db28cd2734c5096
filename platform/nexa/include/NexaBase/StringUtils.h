#pragma once

#include <NexaBase/Any.h>

#include <string>
#include <vector>

namespace NexaBase {

// escape(text, separator) and trim(text) are declared with Any.
//
// List escaping: escape() doubles every backslash and puts a backslash in
// front of every occurrence of the separator. unescape() undoes it (a
// backslash takes the next character literally; a lone trailing backslash
// is dropped), and splitEscaped() cuts a list text at the separators that
// are not escaped, leaving the pieces escaped.
std::string unescape(const std::string& text);
std::vector<std::string> splitEscaped(const std::string& text, const std::string& separator);

// Upper-case copy of a text (ASCII letters; other bytes unchanged).
std::string toUpper(const std::string& text);

// The pieces of text between the occurrences of separator, in order; empty
// pieces are kept, so joining them with separator gives the text back. An
// empty separator gives the text as the one piece.
std::vector<std::string> split(const std::string& text, const std::string& separator);

} // namespace NexaBase
