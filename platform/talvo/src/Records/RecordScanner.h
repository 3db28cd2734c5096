#pragma once

// Record boundaries of MDL SD files (and Mol files, one record), and the
// parts of one record that the reader needs, found without parsing.

#include <cstddef>
#include <string>
#include <vector>

namespace Talvo {

struct RecordSpan
{
    std::size_t begin;
    std::size_t end; // one past the last byte
};

// Finds record boundaries in a file read piece by piece. step() sees the
// bytes not yet consumed, which start at file offset base, and returns how
// many it consumed; the rest comes again in front of the next bytes of the
// file. With last set, the file ends with these bytes and all are consumed.
class RecordStream
{
public:
    explicit RecordStream(std::vector<RecordSpan>& spans) : mSpans(spans) { }
    // SD records (see RecordScanner::scanSd).
    std::size_t sdStep(const char* data, std::size_t size, std::size_t base, bool last);
    // Line records (see RecordScanner::scanLines); notes recognised lines.
    std::size_t lineStep(const char* data, std::size_t size, std::size_t base, bool last);

    // The byte in front of the unconsumed ones ('\n' at the file's start);
    // the caller sets it when it drops consumed bytes.
    char before = '\n';
    // A line was seen that starts with printable ASCII (line records), or
    // the caller found a counts line (SD records).
    bool recognised = false;

    // SD records of one piece of a file that starts at a line start and
    // ends after a line end (or at the file's end), scanned apart from the
    // pieces before it: the first "$$$$" line does not end a record of its
    // own but is noted in firstEnd (one past its line, or npos when the
    // piece has none) with firstText telling whether text stood before it
    // in the piece; the text after the last "$$$$" line is noted in
    // tailStart() and tailText() instead of making a record. The caller
    // joins the pieces (RecordPieces).
    bool piece = false;
    std::size_t firstEnd = std::size_t(-1);
    bool firstText = false;
    std::size_t tailStart() const { return mRecordStart; }
    bool tailText() const { return mRecordHasText; }
    // Sets where the first record of the bytes to come starts.
    void startAt(std::size_t offset) { mRecordStart = offset; }

private:
    std::vector<RecordSpan>& mSpans;
    std::size_t mRecordStart = 0;
    bool mRecordHasText = false;
};

// Frees the memory of a buffer kept per thread once it grew past what
// ordinary records need, so that one huge record does not stay resident.
inline void releaseIfLarge(std::string& buffer)
{
    if (buffer.capacity() > (std::size_t(1) << 20))
        std::string().swap(buffer);
}

class RecordScanner
{
public:
    // Records end with a "$$$$" line (trailing blanks and a carriage return
    // allowed), which belongs to the record. Stretches holding only white
    // space are no records; text after the last "$$$$" that holds more is
    // a record (a truncated file).
    static std::vector<RecordSpan> scanSd(const char* data, std::size_t size);
    // Lines of a SMILES file: one record per line that holds more than
    // white space; the record's text includes its line end.
    static std::vector<RecordSpan> scanLines(const char* data, std::size_t size);

    // Where the Mol block of an SD record starts: three lines before its
    // counts line ("V2000" or "V3000"), so that junk or blank lines in front
    // of a record do not spoil it. 0 when no counts line is found or it
    // stands too early.
    static std::size_t molBlockStart(const char* data, std::size_t size);
    // The title line of an SD record as its compound names it: carriage
    // returns removed, then blanks at its end.
    static std::string sdTitle(const char* data, std::size_t size);
    // The Mol block that RDKit reads: from molBlockStart() through the
    // "M  END" line, carriage returns removed.
    static std::string molBlock(const char* data, std::size_t size);
    // The same into block, whose memory is reused.
    static void molBlock(const char* data, std::size_t size, std::string& block);
    // The SMILES text and the name of a SMILES line.
    static void splitSmilesLine(
        const char* data, std::size_t size, std::string& smiles, std::string& name);
    // The same for a line read piece by piece: where the SMILES text ends
    // in this piece (its first blank after the text), or npos when it goes
    // on past it; started tells whether the text began in a piece before.
    static std::size_t smilesTextEnd(const char* data, std::size_t size, bool& started);
    // The name of a SMILES line from the text that follows its SMILES text.
    static std::string smilesName(const char* data, std::size_t size);
};

} // namespace Talvo
