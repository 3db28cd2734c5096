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
    // The title line of an SD record (white space at its end removed).
    static std::string sdTitle(const char* data, std::size_t size);
    // The Mol block that RDKit reads: from molBlockStart() through the
    // "M  END" line, carriage returns removed.
    static std::string molBlock(const char* data, std::size_t size);
    // Whether a file's text may hold structures at all: false when it holds
    // a NUL byte or no line a structure reader recognises (an SD file
    // without a counts line; a SMILES file without a line that starts with
    // printable ASCII). Such a file is read only when a record of it parses.
    static bool plausibleSd(const char* data, std::size_t size);
    static bool plausibleLines(const char* data, std::size_t size);
    // The SMILES text and the name of a SMILES line.
    static void splitSmilesLine(
        const char* data, std::size_t size, std::string& smiles, std::string& name);
};

} // namespace Talvo
