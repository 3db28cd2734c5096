#ifndef NEXABASE_STRINGUTILS_H
#define NEXABASE_STRINGUTILS_H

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
std::string unescape(std::string const& text);
std::vector<std::string> splitEscaped(std::string const& text, std::string const& separator);

// Upper-case copy of a text (ASCII letters; other bytes unchanged).
std::string toUpper(std::string const& text);

// The pieces of text between the occurrences of separator, in order; empty
// pieces are kept, so joining them with separator gives the text back. An
// empty separator gives the text as the one piece.
std::vector<std::string> split(std::string const& text, std::string const& separator);

} // namespace NexaBase

#endif
