/*
 * Serves a string's bytes to a std::istream without copying them: reset() points the get area at
 * the text, and seeks move the read position only within it.
 */
#include "Records/TextBuffer.h"

namespace Talvo {

void TextBuffer::reset(const std::string& text)
{
    // setg takes non-const pointers, but the buffer only ever reads through them.
    char* p = const_cast<char*>(text.data());
    setg(p, p, p + text.size());
}

TextBuffer::pos_type TextBuffer::seekoff(
    off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in))
        return pos_type(off_type(-1));
    // The base is 0, the read position or the text's length; e.g. cur at 4 with off -1 seeks to 3.
    const off_type base = dir == std::ios_base::beg ? 0
        : dir == std::ios_base::cur                 ? gptr() - eback()
                                                    : egptr() - eback();
    const off_type to = base + off;
    if (to < 0 || to > egptr() - eback())
        return pos_type(off_type(-1));
    setg(eback(), eback() + to, egptr());
    return pos_type(to);
}

TextBuffer::pos_type TextBuffer::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

} // namespace Talvo
