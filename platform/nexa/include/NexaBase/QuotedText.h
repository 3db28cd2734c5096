#pragma once

#include <cstddef>
#include <string>

namespace NexaBase {

// A text from a file or a user (an id, a nick, a name, a SMILES text, a
// command-line word) as a warning, a reason or a box quotes it: whole up to
// ShownAtMost characters; a longer one is cut there, at a character boundary
// of its UTF-8, with "..." and its full length, so that no message line
// grows with the text it quotes:
//     "iiii...iiii..." (10,485,760 characters)
class QuotedText
{
public:
    // Characters (UTF-8 code points; a byte that is not valid UTF-8 counts
    // as one) shown of a longer text.
    static constexpr std::size_t ShownAtMost = 100;

    // The text between two quote characters, cut as above.
    static std::string quoted(const std::string& text, char quote = '"');
    // Between open and close: an element name as <name>.
    static std::string quoted(const std::string& text, char open, char close);
    // The text without quotes, cut as above ("iiii... (10,485,760
    // characters)"); for a toolkit's message that may hold a file's text,
    // atMost a larger bound.
    static std::string excerpt(const std::string& text, std::size_t atMost = ShownAtMost);

private:
    // Where the text is cut (its size when it is not), and its length.
    static std::size_t cutAt(const std::string& text, std::size_t atMost, std::size_t& length);
};

} // namespace NexaBase
