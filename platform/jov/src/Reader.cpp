#include <CSRML/Reader.h>

#include "DocumentBuilder.h"
#include "LimitScan.h"
#include "ParallelWork.h"
#include "PieceReader.h"
#include "RootParse.h"
#include "SafeDomParser.h"
#include "XercesSupport.h"

#include <NexaBase/QuotedText.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

namespace {

constexpr int MaxDepth = SafeDomParser::MaxDepth;

std::string megabytes(std::size_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

// A file in UTF-16 or UTF-32 starts with a byte order mark, or else with
// its declaration "<?" in two or four bytes per character; NUL bytes belong
// to its characters.
bool wideEncoding(const unsigned char* data, std::size_t size)
{
    if (size < 4)
        return false;
    const unsigned char* d = data;
    return (d[0] == 0xFE && d[1] == 0xFF) || (d[0] == 0xFF && d[1] == 0xFE) ||
        (d[0] == 0 && d[1] == 0 && d[2] == 0xFE && d[3] == 0xFF) ||
        (d[0] == 0 && d[1] == '<' && d[2] == 0 && d[3] == '?') ||
        (d[0] == '<' && d[1] == 0 && d[2] == '?' && d[3] == 0) ||
        (d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == '<') ||
        (d[0] == '<' && d[1] == 0 && d[2] == 0 && d[3] == 0);
}

// Where the first NUL byte of a file in a byte encoding stands, or "" when
// it holds none. The XML parser would take it for the end of the input.
// firstNul: where the first NUL byte stands (size when there is none), when
// the caller looked already.
std::string nulByte(const char* data, std::size_t size, std::size_t firstNul)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (wideEncoding(bytes, size))
        return std::string();
    if (firstNul == std::string::npos) {
        const void* nul = std::memchr(data, 0, size);
        firstNul = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : size;
    }
    if (firstNul >= size)
        return std::string();
    const std::size_t offset = firstNul;
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (data[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return "The file holds a NUL byte (binary data) at line " + std::to_string(line) + ", column " +
        std::to_string(offset - lineStart + 1) + ".";
}

boost::shared_ptr<const Document> failed(const std::string& path, const ReadProblem& problem)
{
    boost::shared_ptr<Document> doc(new Document(path));
    if (problem.refused)
        doc->setRefusal(problem.why);
    else
        doc->setError(problem.why);
    return doc;
}

// The document of a file that passed the checks on its bytes. Most files
// define their entities before everything else and are read in one pass.
boost::shared_ptr<const Document> readChildren(
    const InputSource& source, const std::string& path, std::size_t maxSubgraphs)
{
    try {
        boost::shared_ptr<Document> doc(new Document(path));
        DocumentBuilder builder(*doc, maxSubgraphs);
        const ReadProblem problem = parseRoot(source, ReadPass::AllInOrder, builder);
        if (!problem.none())
            return failed(path, problem);
        builder.finish();
        return doc;
    } catch (const EntityAfterOtherChildren&) { }
    boost::shared_ptr<Document> doc(new Document(path));
    DocumentBuilder builder(*doc, maxSubgraphs);
    ReadProblem problem = parseRoot(source, ReadPass::EntitiesOnly, builder);
    if (problem.none())
        problem = parseRoot(source, ReadPass::OthersOnly, builder);
    if (!problem.none())
        return failed(path, problem);
    builder.finish();
    return doc;
}

// The bytes of a file from the disk, at most a given number of them: the
// parser reads a file in small pieces rather than from a copy of it whole.
class FileStream : public BinInputStream
{
public:
    FileStream(const std::string& path, XMLSize_t limit) : mIn(path, std::ios::binary), mLeft(limit)
    { }

    XMLFilePos curPos() const override { return mPosition; }
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override
    {
        if (!mIn || mLeft == 0)
            return 0;
        mIn.read(reinterpret_cast<char*>(toFill),
            static_cast<std::streamsize>(std::min(maxToRead, mLeft)));
        const auto read = static_cast<XMLSize_t>(mIn.gcount());
        mPosition += read;
        mLeft -= read;
        return read;
    }
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::ifstream mIn;
    XMLSize_t mLeft;
    XMLFilePos mPosition = 0;
};

class FileSource : public InputSource
{
public:
    FileSource(std::string path, XMLSize_t size)
        : InputSource("csrml"), mPath(std::move(path)), mSize(size)
    { }
    BinInputStream* makeStream() const override { return new FileStream(mPath, mSize); }

private:
    std::string mPath;
    XMLSize_t mSize;
};

// Reads the size bytes of a file, on up to `threads` threads at once, each
// a part, and finds its first NUL byte (firstNul, size when none); false
// when the file holds fewer bytes or cannot be read.
bool readWhole(int file, char* data, std::size_t size, unsigned threads, std::size_t& firstNul)
{
    const std::size_t parts = std::max<std::size_t>(1, size >> 24);
    std::atomic<bool> whole{true};
    std::vector<std::size_t> nulOf(parts, size);
    forEachOnThreads(parts, threads, [&](std::size_t k) {
        std::size_t at = size * k / parts;
        const std::size_t end = size * (k + 1) / parts;
        while (at < end && whole) {
            const ssize_t n = ::pread(file, data + at, end - at, off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                whole = false;
            else
                at += std::size_t(n);
        }
        const std::size_t begin = size * k / parts;
        if (at != end)
            return;
        if (const void* nul = std::memchr(data + begin, 0, end - begin))
            nulOf[k] = std::size_t(static_cast<const char*>(nul) - data);
    });
    firstNul = *std::min_element(nulOf.begin(), nulOf.end());
    return whole;
}

ReadProblem tooLarge(std::size_t maxBytes)
{
    return refusal("The file is larger than " + megabytes(maxBytes) +
        "; CSRML files of that size are not read.");
}

// How a file is read on several threads: in pieces of at least the given
// bytes, some for each thread so that a slow piece holds none up for long.
struct PiecePlan
{
    unsigned threads;
    std::size_t pieceBytes;
    LimitScan::Layout layout;
    std::string head;

    std::size_t bytesFor(std::size_t size) const
    {
        return std::max(pieceBytes, size / (std::max<std::size_t>(threads, 1) * 4));
    }
    // Whether the file is read in pieces; the head is then kept.
    bool inPieces(const char* data)
    {
        if (threads < 2 || !layout.usable || layout.pieces.size() < 2 ||
            layout.rootEnd > PieceReader::MaxHead)
            return false;
        head.assign(data, layout.rootEnd);
        return true;
    }
};

// Why bytes cannot be read as a CSRML file before they are parsed, or none;
// the layout of the root's children for a plan with more than one thread.
ReadProblem checkBytes(const char* data, std::size_t size, std::size_t maxBytes,
    std::size_t maxSubgraphs, PiecePlan& plan, std::size_t firstNul = std::string::npos)
{
    if (size > maxBytes)
        return tooLarge(maxBytes);
    if (size == 0)
        return unreadable("The file is empty.");
    const std::string nul = nulByte(data, size, firstNul);
    if (!nul.empty())
        return unreadable(nul);
    // Elements past the limits, and subgraphs past their number, are refused
    // before the parser spends time and memory on them; the parser and the
    // builder check the same limits for what this pass skips.
    return refusal(LimitScan::check(data, size, MaxDepth, SafeDomParser::MaxAttributes,
        maxSubgraphs, plan.threads > 1 ? &plan.layout : nullptr, plan.bytesFor(size)));
}

boost::shared_ptr<const Document> readSource(
    const InputSource& source, const std::string& path, std::size_t maxSubgraphs)
{
    try {
        return readChildren(source, path, maxSubgraphs);
    } catch (const OutOfMemoryException&) {
        return failed(path, unreadable("The file is too large to be read into memory."));
    } catch (const XMLException& e) {
        return failed(path,
            unreadable("The file cannot be read: " +
                NexaBase::QuotedText::excerpt(xml::toUtf8(e.getMessage()), ParserAccountAtMost) +
                "."));
    } catch (const DOMException& e) {
        return failed(path,
            unreadable("The file cannot be read: " +
                NexaBase::QuotedText::excerpt(xml::toUtf8(e.getMessage()), ParserAccountAtMost) +
                "."));
    } catch (const std::bad_alloc&) {
        return failed(path, unreadable("The file is too large to be read into memory."));
    }
}

} // namespace

boost::shared_ptr<const Document> Reader::readFile(const std::string& path, std::size_t maxBytes,
    std::size_t maxSubgraphs, unsigned threads, std::size_t pieceBytes)
{
    auto fail = [&](const std::string& why) { return failed(path, unreadable(why)); };
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return fail("The file cannot be opened: " + std::string(std::strerror(errno)) + ".");
    if (!S_ISREG(info.st_mode))
        return fail("The path does not name a file.");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return failed(path, tooLarge(maxBytes));
    std::size_t size = 0;
    PiecePlan plan{threads, pieceBytes, {}, {}};
    bool inPieces = false;
    {
        // The checks look at the whole file; the copy is gone before the
        // parser reads the file again in pieces, so that the file and its
        // document are not held at once.
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return fail("The file cannot be opened: " + std::string(std::strerror(errno)) + ".");
        size = static_cast<std::size_t>(info.st_size);
        std::unique_ptr<char[]> data(new char[size]);
        std::size_t firstNul = size;
        const bool whole = readWhole(in, data.get(), size, threads, firstNul);
        ::close(in);
        if (!whole)
            return fail("The file cannot be read.");
        const ReadProblem problem =
            checkBytes(data.get(), size, maxBytes, maxSubgraphs, plan, firstNul);
        if (!problem.none())
            return failed(path, problem);
        inPieces = plan.inPieces(data.get());
    }
    // Only the bytes checked are parsed, should the file grow meanwhile.
    xml::ensureInitialized();
    if (inPieces)
        if (auto doc =
                PieceReader::read(plan.layout, plan.head, nullptr, path, maxSubgraphs, threads))
            return doc;
    const FileSource source(path, size);
    return readSource(source, path, maxSubgraphs);
}

boost::shared_ptr<const Document> Reader::readMemory(const char* data, std::size_t size,
    const std::string& path, std::size_t maxBytes, std::size_t maxSubgraphs, unsigned threads,
    std::size_t pieceBytes)
{
    PiecePlan plan{threads, pieceBytes, {}, {}};
    const ReadProblem problem = checkBytes(data, size, maxBytes, maxSubgraphs, plan);
    if (!problem.none())
        return failed(path, problem);
    xml::ensureInitialized();
    if (plan.inPieces(data))
        if (auto doc = PieceReader::read(plan.layout, plan.head, data, path, maxSubgraphs, threads))
            return doc;
    const MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), size, "csrml", false);
    return readSource(source, path, maxSubgraphs);
}

} // namespace CSRML
