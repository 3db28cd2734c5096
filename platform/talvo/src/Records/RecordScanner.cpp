#include "Records/RecordScanner.h"

#include <algorithm>
#include <cstring>

namespace Talvo {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool onlyWhite(const char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (!isBlank(p[i]))
            return false;
    return true;
}

// End of the line that starts at pos (index of its '\n', or size).
std::size_t lineEnd(const char* data, std::size_t size, std::size_t pos)
{
    const void* nl = std::memchr(data + pos, '\n', size - pos);
    return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - data) : size;
}

// Length of a line without its trailing blanks and carriage return.
std::size_t trimmedLength(const char* line, std::size_t n)
{
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t' || line[n - 1] == '\r'))
        --n;
    return n;
}

// The version tag stands in columns 34 to 39 of a counts line; a little
// slack allows for sloppy writers without taking title lines for counts lines.
bool isCountsLine(const char* line, std::size_t n)
{
    for (std::size_t i = 28; i + 5 <= n && i < 60; ++i)
        if (line[i] == 'V' &&
            (std::memcmp(line + i, "V2000", 5) == 0 || std::memcmp(line + i, "V3000", 5) == 0))
            return true;
    return false;
}

// The first "$$$$" in [data, data + size): '$' is rare in SD files, and
// looking for one byte is faster than for four.
const char* findTerminator(const char* data, std::size_t size)
{
    const char* const end = data + size;
    for (const char* p = data; end - p >= 4;) {
        p = static_cast<const char*>(std::memchr(p, '$', std::size_t(end - p) - 3));
        if (p == nullptr)
            return nullptr;
        if (p[1] == '$' && p[2] == '$' && p[3] == '$')
            return p;
        ++p;
    }
    return nullptr;
}

} // namespace

// Records end with a "$$$$" line (trailing blanks and a carriage return
// allowed), which belongs to the record; stretches holding only white
// space are no records; text after the last "$$$$" is a record.
std::size_t RecordStream::sdStep(const char* data, std::size_t size, std::size_t base, bool last)
{
    std::size_t pos = 0;
    for (;;) {
        const char* hit = findTerminator(data + pos, size - pos);
        if (hit == nullptr) {
            // A "$$$$" may begin in the last three bytes.
            const std::size_t keep = last ? 0 : std::min<std::size_t>(3, size - pos);
            const std::size_t upto = size - keep;
            if (!mRecordHasText && !onlyWhite(data + pos, upto - pos))
                mRecordHasText = true;
            if (last && mRecordHasText && !piece)
                mSpans.push_back({mRecordStart, base + size});
            return upto;
        }
        const std::size_t at = static_cast<std::size_t>(hit - data);
        if (!mRecordHasText && !onlyWhite(data + pos, at - pos))
            mRecordHasText = true;
        const char* nl = static_cast<const char*>(std::memchr(hit + 4, '\n', size - at - 4));
        // More bytes are waited for only while the line may still be a
        // "$$$$" line: a long line that merely starts so is not held.
        if (nl == nullptr && !last && onlyWhite(hit + 4, size - at - 4))
            return at;
        const std::size_t end = nl ? static_cast<std::size_t>(nl - data) : size;
        const std::size_t next = nl ? end + 1 : size;
        bool terminator = (at == 0 ? before : data[at - 1]) == '\n';
        for (std::size_t i = at + 4; terminator && i < end; ++i)
            terminator = data[i] == ' ' || data[i] == '\t' || data[i] == '\r';
        if (terminator) {
            if (piece && firstEnd == std::size_t(-1)) {
                firstEnd = base + next;
                firstText = mRecordHasText;
            } else if (mRecordHasText) {
                mSpans.push_back({mRecordStart, base + next});
            }
            mRecordStart = base + next;
            mRecordHasText = false;
            pos = next;
        } else {
            mRecordHasText = true;
            pos = at + 4;
        }
    }
}

// Lines: one record per line that holds more than white space, with its
// line end. A line is recognised when it starts with printable ASCII. A
// line is consumed as its bytes come, whatever its length: only where it
// began and whether it held text so far are kept.
std::size_t RecordStream::lineStep(const char* data, std::size_t size, std::size_t base, bool last)
{
    std::size_t pos = 0;
    while (pos < size) {
        const char* nl = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
        const std::size_t end = nl ? static_cast<std::size_t>(nl - data) : size;
        if (!mRecordHasText) {
            std::size_t i = pos;
            while (i < end && isBlank(data[i]))
                ++i;
            if (i < end) {
                mRecordHasText = true;
                if (!recognised && data[i] > ' ' && data[i] < 0x7f)
                    recognised = true;
            }
        }
        if (nl == nullptr)
            break;
        const std::size_t next = end + 1;
        if (mRecordHasText)
            mSpans.push_back({mRecordStart, base + next});
        mRecordStart = base + next;
        mRecordHasText = false;
        pos = next;
    }
    if (last && mRecordHasText) {
        mSpans.push_back({mRecordStart, base + size});
        mRecordStart = base + size;
        mRecordHasText = false;
    }
    return size;
}

std::vector<RecordSpan> RecordScanner::scanSd(const char* data, std::size_t size)
{
    std::vector<RecordSpan> spans;
    RecordStream(spans).sdStep(data, size, 0, true);
    return spans;
}

std::vector<RecordSpan> RecordScanner::scanLines(const char* data, std::size_t size)
{
    std::vector<RecordSpan> spans;
    RecordStream(spans).lineStep(data, size, 0, true);
    return spans;
}

std::size_t RecordScanner::molBlockStart(const char* data, std::size_t size)
{
    // Offsets of the last three line starts before the counts line.
    std::size_t starts[4] = {0, 0, 0, 0};
    std::size_t lines = 0;
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t end = lineEnd(data, size, pos);
        starts[lines % 4] = pos;
        if (isCountsLine(data + pos, end - pos))
            return lines >= 3 ? starts[(lines - 3) % 4] : 0;
        ++lines;
        pos = end < size ? end + 1 : size;
        // Counts lines stand near the top; do not read a whole junk block.
        if (lines > 1000)
            break;
    }
    return 0;
}

std::string RecordScanner::sdTitle(const char* data, std::size_t size)
{
    // The title as the built compound names it: the Mol block that RDKit
    // reads has every carriage return removed, also those inside the line.
    std::size_t start = molBlockStart(data, size);
    std::size_t end = lineEnd(data, size, start);
    std::string title;
    title.reserve(end - start);
    for (std::size_t i = start; i < end; ++i)
        if (data[i] != '\r')
            title.push_back(data[i]);
    title.resize(trimmedLength(title.data(), title.size()));
    return title;
}

std::string RecordScanner::molBlock(const char* data, std::size_t size)
{
    std::string block;
    molBlock(data, size, block);
    return block;
}

void RecordScanner::molBlock(const char* data, std::size_t size, std::string& block)
{
    std::size_t start = molBlockStart(data, size);
    std::size_t stop = size;
    std::size_t pos = start;
    while (pos < size) {
        std::size_t end = lineEnd(data, size, pos);
        std::size_t next = end < size ? end + 1 : size;
        std::size_t n = trimmedLength(data + pos, end - pos);
        if (n == 6 && std::memcmp(data + pos, "M  END", 6) == 0) {
            stop = next;
            break;
        }
        pos = next;
    }
    block.clear();
    block.reserve(stop - start + 1);
    // Copied in runs between carriage returns, which most files lack.
    const char* from = data + start;
    const char* const to = data + stop;
    while (from < to) {
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', std::size_t(to - from)));
        const char* runEnd = cr ? cr : to;
        block.append(from, std::size_t(runEnd - from));
        from = cr ? cr + 1 : to;
    }
    if (block.empty() || block.back() != '\n')
        block.push_back('\n');
}

void RecordScanner::splitSmilesLine(
    const char* data, std::size_t size, std::string& smiles, std::string& name)
{
    std::size_t i = 0;
    while (i < size && isBlank(data[i]))
        ++i;
    std::size_t s = i;
    while (i < size && !isBlank(data[i]))
        ++i;
    smiles.assign(data + s, i - s);
    name = smilesName(data + i, size - i);
}

std::size_t RecordScanner::smilesTextEnd(const char* data, std::size_t size, bool& started)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (!isBlank(data[i]))
            started = true;
        else if (started)
            return i;
    }
    return std::string::npos;
}

std::string RecordScanner::smilesName(const char* data, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && (data[i] == ' ' || data[i] == '\t'))
        ++i;
    std::size_t e = size;
    while (e > i && isBlank(data[e - 1]))
        --e;
    return std::string(data + i, e - i);
}

} // namespace Talvo
