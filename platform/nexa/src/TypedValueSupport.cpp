// Outside members of the typed value family: the default list separator,
// list escaping, trimming, readable type names and the out-of-bound message.
#include <NexaBase/Any.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/StringUtils.h>
#include <NexaBase/System.h>
#include <NexaBase/WrongTypeException.h>

namespace NexaBase {

// The default list separator, used when an empty separator is passed.
std::string const Any::SEPARATOR = ";";

std::string WrongTypeException::demangle(const std::type_info& type)
{
    return System::demangle(type);
}

// The index and size are appended to the text, e.g. size 3 and index 5 give "text (index 5, size
// 3)".
OutOfBoundException::OutOfBoundException(long size, long index, const std::string& text)
    : RuntimeException(
          text + " (index " + std::to_string(index) + ", size " + std::to_string(size) + ")"),
      mSize(size),
      mIndex(index)
{ }

// Doubles each backslash and puts a backslash before each separator, e.g. with ";" the text a;b\c
// becomes a\;b\\c; an empty separator escapes only backslashes.
std::string escape(const std::string& text, const std::string& separator)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\\') {
            out += "\\\\";
            ++i;
        } else if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
            out += '\\';
            out += separator;
            i += separator.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Drops each backslash and keeps the next character as it is, whatever the separator; a lone
// trailing backslash is dropped.
std::string unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            if (++i < text.size())
                out += text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits only at unescaped separators and keeps escape pairs in the pieces, which still need
// unescape; the result always has at least one piece, so "" gives one empty piece and "a;;b" gives
// "a", "", "b".
std::vector<std::string> splitEscaped(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\\') {
            piece += text[i++];
            if (i < text.size())
                piece += text[i++];
        } else if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
            pieces.push_back(piece);
            piece.clear();
            i += separator.size();
        } else {
            piece += text[i++];
        }
    }
    pieces.push_back(piece);
    return pieces;
}

void trim(std::string& text)
{
    static const char* const blanks = " \t\n\r\f\v";
    std::size_t const first = text.find_first_not_of(blanks);
    // Text made only of blanks becomes empty.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    std::size_t const last = text.find_last_not_of(blanks);
    text = text.substr(first, last - first + 1);
}

std::string toUpper(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        // Only ASCII letters change; other bytes, including UTF-8 sequences, are kept.
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return out;
}

std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    // An empty separator gives the whole text as its only piece.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        // Escapes are not honoured here, and a trailing separator yields a trailing empty piece.
        std::size_t const at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

} // namespace NexaBase
