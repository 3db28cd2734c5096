#include <CSRML/Reader.h>

#include "DocumentBuilder.h"
#include "LimitScan.h"
#include "SafeDomParser.h"
#include "XercesSupport.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

namespace {

constexpr int MAX_DEPTH = SafeDomParser::MAX_DEPTH;

bool tooDeep(const DOMNode* root)
{
    int depth = 0;
    const DOMNode* node = root;
    while (node) {
        if (const DOMNode* child = node->getFirstChild()) {
            if (++depth > MAX_DEPTH)
                return true;
            node = child;
            continue;
        }
        while (node && node != root && !node->getNextSibling()) {
            node = node->getParentNode();
            --depth;
        }
        if (!node || node == root)
            break;
        node = node->getNextSibling();
    }
    return false;
}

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

} // namespace

boost::shared_ptr<const Document> Reader::readFile(const std::string& path, std::size_t maxBytes)
{
    auto fail = [&](const std::string& why) {
        boost::shared_ptr<Document> doc(new Document(path));
        doc->setError(why);
        return boost::shared_ptr<const Document>(doc);
    };
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return fail("The file cannot be opened: " + std::string(std::strerror(errno)) + ".");
    if (!S_ISREG(info.st_mode))
        return fail("The path does not name a file.");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return fail("The file is larger than " + megabytes(maxBytes) +
            "; CSRML files of that size are not read.");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("The file cannot be opened: " + std::string(std::strerror(errno)) + ".");
    std::vector<char> data(static_cast<std::size_t>(info.st_size));
    if (!data.empty() && !in.read(data.data(), static_cast<std::streamsize>(data.size())))
        return fail("The file cannot be read.");
    return readMemory(data.data(), data.size(), path, maxBytes);
}

boost::shared_ptr<const Document> Reader::readMemory(
    const char* data, std::size_t size, const std::string& path, std::size_t maxBytes)
{
    boost::shared_ptr<Document> doc(new Document(path));
    if (size > maxBytes) {
        doc->setError("The file is larger than " + megabytes(maxBytes) +
            "; CSRML files of that size are not read.");
        return doc;
    }
    if (size == 0) {
        doc->setError("The file is empty.");
        return doc;
    }
    const std::string nul = nulByte(data, size);
    if (!nul.empty()) {
        doc->setError(nul);
        return doc;
    }
    // Elements past the limits are refused before the parser spends time
    // on them; the parser checks the same limits for what this pass skips.
    const std::string limit =
        LimitScan::check(data, size, MAX_DEPTH, SafeDomParser::MAX_ATTRIBUTES);
    if (!limit.empty()) {
        doc->setError(limit);
        return doc;
    }
    xml::ensureInitialized();
    try {
        SafeDomParser parser;
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), size, "csrml", false);
        try {
            parser.parse(source);
        } catch (const LimitExceeded& e) {
            doc->setError(e.what());
            return doc;
        } catch (const DoctypeRefused&) {
            doc->setError("The file has a DOCTYPE declaration; CSRML files with a DOCTYPE are "
                          "not read.");
            return doc;
        } catch (const SAXParseException&) {
            // Reported through the parser's first error below.
        }
        if (!parser.firstError().empty()) {
            doc->setError("The file is not well-formed XML (" + parser.firstError() + ").");
            return doc;
        }
        const DOMDocument* dom = parser.getDocument();
        const DOMElement* root = dom ? dom->getDocumentElement() : nullptr;
        if (!root) {
            doc->setError("The file holds no XML element.");
            return doc;
        }
        // Elements deeper than the limit were refused while parsing; text
        // inside the deepest ones is still one level too deep.
        if (tooDeep(root)) {
            doc->setError(LimitScan::tooDeep(MAX_DEPTH));
            return doc;
        }
        DocumentBuilder(*doc).build(*root);
    } catch (const OutOfMemoryException&) {
        doc->setError("The file is too large to be read into memory.");
    } catch (const XMLException& e) {
        doc->setError("The file cannot be read: " + xml::toUtf8(e.getMessage()) + ".");
    } catch (const DOMException& e) {
        doc->setError("The file cannot be read: " + xml::toUtf8(e.getMessage()) + ".");
    } catch (const std::bad_alloc&) {
        doc->setError("The file is too large to be read into memory.");
    }
    return doc;
}

} // namespace CSRML
