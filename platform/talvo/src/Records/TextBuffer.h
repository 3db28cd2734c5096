#pragma once

// Reads a text in place as a stream: RDKit's reader of a string copies it
// into a stream of its own, a large block per record.

#include <ios>
#include <streambuf>
#include <string>

namespace Talvo {

class TextBuffer : public std::streambuf
{
public:
    // Reads text from its start; the text must outlive the reading and
    // stay unchanged. Nothing is ever written through the buffer.
    void reset(const std::string& text);

protected:
    // Seeks within the text for reading; a position outside it, or a seek
    // for writing, fails (-1) and leaves the position where it was.
    pos_type seekoff(
        off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
};

} // namespace Talvo
