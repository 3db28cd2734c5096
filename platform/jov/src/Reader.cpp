#include <CSRML/Reader.h>

#include "DocumentBuilder.h"
#include "LimitScan.h"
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

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

namespace {

constexpr int MaxDepth = SafeDomParser::MaxDepth;
// Characters shown of the parser's account of a file that is not
// well-formed.
constexpr std::size_t ParserAccountAtMost = 300;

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
std::string nulByte(const char* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (wideEncoding(bytes, size))
        return std::string();
    const void* nul = std::memchr(data, 0, size);
    if (!nul)
        return std::string();
    const std::size_t offset = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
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

// Why a file is not read: the sentence, and whether the file was refused
// for a bound or a construct rather than found empty or unreadable. An
// empty sentence: nothing against the file.
struct Problem
{
    std::string why;
    bool refused = false;

    bool none() const { return why.empty(); }
};

Problem unreadable(std::string why)
{
    return Problem{std::move(why), false};
}

Problem refusal(std::string why)
{
    return Problem{std::move(why), true};
}

boost::shared_ptr<const Document> failed(const std::string& path, const Problem& problem)
{
    boost::shared_ptr<Document> doc(new Document(path));
    if (problem.refused)
        doc->setRefusal(problem.why);
    else
        doc->setError(problem.why);
    return doc;
}

// Which children of the root one parse hands to the builder.
enum class Pass {
    AllInOrder, // every child as it comes; ends when an entity follows other children
    EntitiesOnly,
    OthersOnly
};

// Ends a parse of every child in order: the entities of the file have to be
// read before the other children, so the file is read again in two passes.
struct EntityAfterOtherChildren
{ };

bool isEntity(const XMLCh* localName)
{
    return xml::equals(localName, "annotationEntity");
}

// One parse of the file, handing the children of its root to the builder as
// the pass says. None when the file was read, else why not.
Problem parse(const InputSource& source, Pass pass, DocumentBuilder& builder)
{
    bool otherChildSeen = false;
    SafeDomParser parser(
        [&](const DOMElement& root, const XMLCh* localName) {
            if (!xml::hasLocalName(root, "csrml"))
                return false;
            switch (pass) {
            case Pass::EntitiesOnly:
                return isEntity(localName);
            case Pass::OthersOnly:
                return !isEntity(localName);
            default:
                return true;
            }
        },
        [&](const DOMElement& child) {
            if (!isEntity(child.getLocalName())) {
                otherChildSeen = true;
                builder.readChild(child);
            } else if (pass == Pass::AllInOrder && otherChildSeen) {
                throw EntityAfterOtherChildren();
            } else {
                builder.readEntity(child);
            }
        });
    try {
        parser.parse(source);
    } catch (const LimitExceeded& e) {
        return refusal(e.what());
    } catch (const DoctypeRefused&) {
        return refusal(
            "The file has a DOCTYPE declaration; CSRML files with a DOCTYPE are not read.");
    } catch (const SAXParseException&) {
        // Reported through the parser's first error below.
    }
    // The parser's account quotes names from the file.
    if (!parser.firstError().empty())
        return unreadable("The file is not well-formed XML (" +
            NexaBase::QuotedText::excerpt(parser.firstError(), ParserAccountAtMost) + ").");
    const DOMDocument* dom = parser.getDocument();
    const DOMElement* root = dom ? dom->getDocumentElement() : nullptr;
    if (!root)
        return unreadable("The file holds no XML element.");
    const std::string rootName = xml::localName(*root);
    if (rootName != "csrml")
        return unreadable("The root element is " +
            NexaBase::QuotedText::quoted(rootName, '<', '>') + ", not <csrml>.");
    return Problem();
}

// The document of a file that passed the checks on its bytes. Most files
// define their entities before everything else and are read in one pass.
boost::shared_ptr<const Document> readChildren(
    const InputSource& source, const std::string& path, std::size_t maxSubgraphs)
{
    try {
        boost::shared_ptr<Document> doc(new Document(path));
        DocumentBuilder builder(*doc, maxSubgraphs);
        const Problem problem = parse(source, Pass::AllInOrder, builder);
        if (!problem.none())
            return failed(path, problem);
        builder.finish();
        return doc;
    } catch (const EntityAfterOtherChildren&) { }
    boost::shared_ptr<Document> doc(new Document(path));
    DocumentBuilder builder(*doc, maxSubgraphs);
    Problem problem = parse(source, Pass::EntitiesOnly, builder);
    if (problem.none())
        problem = parse(source, Pass::OthersOnly, builder);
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

Problem tooLarge(std::size_t maxBytes)
{
    return refusal("The file is larger than " + megabytes(maxBytes) +
        "; CSRML files of that size are not read.");
}

// Why bytes cannot be read as a CSRML file before they are parsed, or none.
Problem checkBytes(
    const char* data, std::size_t size, std::size_t maxBytes, std::size_t maxSubgraphs)
{
    if (size > maxBytes)
        return tooLarge(maxBytes);
    if (size == 0)
        return unreadable("The file is empty.");
    const std::string nul = nulByte(data, size);
    if (!nul.empty())
        return unreadable(nul);
    // Elements past the limits, and subgraphs past their number, are refused
    // before the parser spends time and memory on them; the parser and the
    // builder check the same limits for what this pass skips.
    return refusal(
        LimitScan::check(data, size, MaxDepth, SafeDomParser::MaxAttributes, maxSubgraphs));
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

boost::shared_ptr<const Document> Reader::readFile(
    const std::string& path, std::size_t maxBytes, std::size_t maxSubgraphs)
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
    {
        // The checks look at the whole file; the copy is gone before the
        // parser reads the file again in pieces, so that the file and its
        // document are not held at once.
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return fail("The file cannot be opened: " + std::string(std::strerror(errno)) + ".");
        std::vector<char> data(static_cast<std::size_t>(info.st_size));
        if (!data.empty() && !in.read(data.data(), static_cast<std::streamsize>(data.size())))
            return fail("The file cannot be read.");
        const Problem problem = checkBytes(data.data(), data.size(), maxBytes, maxSubgraphs);
        if (!problem.none())
            return failed(path, problem);
        size = data.size();
    }
    // Only the bytes checked are parsed, should the file grow meanwhile.
    xml::ensureInitialized();
    const FileSource source(path, size);
    return readSource(source, path, maxSubgraphs);
}

boost::shared_ptr<const Document> Reader::readMemory(const char* data, std::size_t size,
    const std::string& path, std::size_t maxBytes, std::size_t maxSubgraphs)
{
    const Problem problem = checkBytes(data, size, maxBytes, maxSubgraphs);
    if (!problem.none())
        return failed(path, problem);
    xml::ensureInitialized();
    const MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), size, "csrml", false);
    return readSource(source, path, maxSubgraphs);
}

} // namespace CSRML
