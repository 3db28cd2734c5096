/*
 * Shortens text for messages to a number of characters, counting UTF-8 lead bytes. A cut is marked
 * with "..." and the full length in characters.
 */
#include <NexaBase/QuotedText.h>
#include <NexaBase/ThousandsGrouping.h>

namespace NexaBase {

namespace {

// A UTF-8 continuation byte belongs to the character before it.
bool continues(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string lengthNote(std::size_t length)
{
    return " (" + groupedThousands(length) + " characters)";
}

} // namespace

std::size_t QuotedText::cutAt(const std::string& text, std::size_t atMost, std::size_t& length)
{
    // A text of at most atMost bytes holds at most atMost characters.
    length = 0;
    // length stays 0 here; callers use it only when a cut was made.
    if (text.size() <= atMost)
        return text.size();
    std::size_t cut = text.size();
    // Example with atMost 3 and "añbcd" (six bytes): the lead byte of the fourth character, 'c' at
    // byte 4, becomes the cut, and length ends at 5, giving "añb... (5 characters)".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continues(text[i]))
            continue;
        if (length == atMost)
            cut = i;
        ++length;
    }
    return cut;
}

std::string QuotedText::quoted(const std::string& text, char quote)
{
    return quoted(text, quote, quote);
}

std::string QuotedText::quoted(const std::string& text, char open, char close)
{
    std::size_t length = 0;
    const std::size_t cut = cutAt(text, ShownAtMost, length);
    if (cut == text.size())
        return open + text + close;
    return open + text.substr(0, cut) + "..." + close + lengthNote(length);
}

std::string QuotedText::excerpt(const std::string& text, std::size_t atMost)
{
    std::size_t length = 0;
    const std::size_t cut = cutAt(text, atMost, length);
    if (cut == text.size())
        return text;
    return text.substr(0, cut) + "..." + lengthNote(length);
}

} // namespace NexaBase
