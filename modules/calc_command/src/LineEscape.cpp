/*
 * Walks the text once, left to right. ASCII bytes are escaped or copied singly. A byte of 0x80 or
 * more starts a candidate UTF-8 sequence, which is copied whole only when its lead byte, length,
 * continuation bytes and range all check out.
 */
#include "LineEscape.h"

std::string escapeForLine(const std::string& text)
{
    static const char* const Hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto hex = [&out](unsigned char b) {
        out += "\\x";
        out += Hex[b >> 4];
        out += Hex[b & 0xF];
    };
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            hex(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // The length of a well-formed UTF-8 sequence starting here, or 0.
            std::size_t len = c >= 0xC2 && c <= 0xDF ? 2
                : c >= 0xE0 && c <= 0xEF             ? 3
                : c >= 0xF0 && c <= 0xF4             ? 4
                                                     : 0;
            // A lead byte too close to the end cannot finish its sequence, e.g. 0xE2 with only one
            // byte after it.
            if (len > n - i)
                len = 0;
            // Every byte after the lead must have the form 10xxxxxx.
            for (std::size_t k = 1; k < len; ++k)
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                    len = 0;
            if (len >= 3) {
                const unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
                if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) ||
                    (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F))
                    len = 0; // overlong, surrogate or beyond U+10FFFF
            }
            // C2 80 to C2 9F encode U+0080 to U+009F, the C1 controls, so C2 85 becomes \xC2\x85.
            const bool c1Control =
                len == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            // A bad lead byte is escaped alone and scanning goes on at the next byte, so a valid
            // sequence right after it is still copied.
            if (len == 0 || c1Control) {
                for (std::size_t k = 0; k < (c1Control ? 2u : 1u); ++k)
                    hex(static_cast<unsigned char>(text[i + k]));
                i += c1Control ? 2 : 1;
                continue;
            }
            out.append(text, i, len);
            i += len;
            continue;
        }
        ++i;
    }
    return out;
}
