#include "LimitScan.h"

#include <NexaBase/ThousandsGrouping.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace CSRML {

namespace {

// Position just past the first occurrence of the text at or after from, or
// npos when it does not occur.
std::size_t after(const char* data, std::size_t size, std::size_t from, const char* text)
{
    const std::size_t length = std::strlen(text);
    const char* end = data + size;
    const char* found = std::search(data + std::min(from, size), end, text, text + length);
    return found == end ? std::string::npos : std::size_t(found - data) + length;
}

bool startsWith(const char* data, std::size_t size, std::size_t at, const char* text)
{
    const std::size_t length = std::strlen(text);
    return at + length <= size && std::memcmp(data + at, text, length) == 0;
}

// Whether markup delimiters are single ASCII bytes: no UTF-16 or UTF-32 byte
// order mark or NUL byte at the start, and no declared encoding beyond
// UTF-8, ASCII and the ISO 8859 family.
bool asciiCompatible(const char* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (size >= 2 &&
        ((bytes[0] == 0xFE && bytes[1] == 0xFF) || (bytes[0] == 0xFF && bytes[1] == 0xFE)))
        return false;
    for (std::size_t i = 0; i < size && i < 4; ++i)
        if (bytes[i] == 0)
            return false;
    std::size_t start = startsWith(data, size, 0, "\xEF\xBB\xBF") ? 3 : 0;
    if (!startsWith(data, size, start, "<?xml"))
        return true;
    const std::size_t end = after(data, size, start, "?>");
    if (end == std::string::npos)
        return false;
    const std::string declaration(data + start, end - start);
    const std::size_t key = declaration.find("encoding");
    if (key == std::string::npos)
        return true;
    const std::size_t quote = declaration.find_first_of("\"'", key);
    if (quote == std::string::npos)
        return false;
    const std::size_t close = declaration.find(declaration[quote], quote + 1);
    if (close == std::string::npos)
        return false;
    std::string name = declaration.substr(quote + 1, close - quote - 1);
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name == "utf-8" || name == "us-ascii" || name == "ascii" ||
        name.compare(0, 9, "iso-8859-") == 0 || name == "latin1";
}

// Whether the start tag at `at` (its '<') names an element of the local
// name: the name runs to a blank, '/' or '>', a prefix ends at its ':'.
bool hasLocalName(const char* data, std::size_t size, std::size_t at, const char* localName)
{
    std::size_t end = at + 1;
    while (end < size && !std::strchr(" \t\r\n/>", data[end]))
        ++end;
    std::size_t start = at + 1;
    for (std::size_t k = start; k < end; ++k)
        if (data[k] == ':')
            start = k + 1;
    const std::size_t length = std::strlen(localName);
    return end - start == length && std::memcmp(data + start, localName, length) == 0;
}

} // namespace

std::string LimitScan::tooManySubgraphs(std::size_t maxSubgraphs)
{
    return "The file holds more than " + NexaBase::groupedThousands(maxSubgraphs) +
        (maxSubgraphs == 1 ? " subgraph" : " subgraphs") + "; CSRML files with more are not read.";
}

std::string LimitScan::tooDeep(int maxDepth)
{
    return "The file nests elements deeper than " + std::to_string(maxDepth) +
        " levels; CSRML files nested deeper are not read.";
}

std::string LimitScan::tooManyAttributes(std::size_t maxAttributes)
{
    return "An element has more than " + std::to_string(maxAttributes) +
        " attributes; CSRML files with such elements are not read.";
}

std::string LimitScan::check(const char* data, std::size_t size, int maxDepth,
    std::size_t maxAttributes, std::size_t maxSubgraphs, Layout* layout, std::size_t pieceBytes)
{
    Layout found;
    if (!asciiCompatible(data, size))
        return std::string();
    // Open elements: the ancestors of the next element.
    long depth = 0;
    // Whether the root is <csrml>, and the <subgraph> children it has so far.
    bool csrmlRoot = false;
    std::size_t subgraphs = 0;
    // What rules out reading the children in pieces; where the root ends.
    bool inPieces = layout != nullptr;
    bool rootSeen = false;
    std::size_t rootClosed = 0;
    std::size_t i = 0;
    while (i < size) {
        const void* open = std::memchr(data + i, '<', size - i);
        if (!open)
            break;
        i = std::size_t(static_cast<const char*>(open) - data);
        if (startsWith(data, size, i, "<?"))
            i = after(data, size, i, "?>");
        else if (startsWith(data, size, i, "<!--"))
            i = after(data, size, i, "-->");
        else if (startsWith(data, size, i, "<![CDATA["))
            i = after(data, size, i, "]]>");
        else if (startsWith(data, size, i, "<!"))
            return std::string(); // a DOCTYPE, or markup for the parser to refuse
        else if (startsWith(data, size, i, "</")) {
            --depth;
            const std::size_t tag = i;
            i = after(data, size, i, ">");
            if (inPieces && depth == 0 && i != std::string::npos) {
                // The root's end tag: its name, then blanks at most.
                const std::string& name = found.rootName;
                std::size_t k = tag + 2;
                inPieces = startsWith(data, size, k, name.c_str());
                for (k += name.size(); inPieces && k + 1 < i; ++k)
                    inPieces = data[k] != 0 && std::strchr(" \t\r\n", data[k]) != nullptr;
                found.contentEnd = tag;
                rootClosed = i;
            } else if (depth < 0) {
                inPieces = false;
            }
        } else {
            if (depth > maxDepth)
                return tooDeep(maxDepth);
            const bool subgraph =
                depth == 1 && csrmlRoot && hasLocalName(data, size, i, "subgraph");
            if (depth == 0)
                csrmlRoot = hasLocalName(data, size, i, "csrml");
            else if (subgraph && ++subgraphs > maxSubgraphs)
                return tooManySubgraphs(maxSubgraphs);
            if (inPieces && depth == 0) {
                inPieces = !rootSeen && csrmlRoot;
                rootSeen = true;
                std::size_t end = i + 1;
                while (end < size && !std::strchr(" \t\r\n/>", data[end]))
                    ++end;
                found.rootName.assign(data + i + 1, end - i - 1);
            } else if (inPieces && depth == 1) {
                const bool entity = hasLocalName(data, size, i, "annotationEntity");
                if (entity && !found.pieces.empty())
                    inPieces = false;
                else if (!entity &&
                    (found.pieces.empty() || i - found.pieces.back().begin >= pieceBytes))
                    found.pieces.push_back(Layout::Piece{i, subgraphs - (subgraph ? 1 : 0)});
            }
            // A start tag: one '=' outside quotes per attribute.
            std::size_t attributes = 0;
            char quote = 0;
            std::size_t j = i + 1;
            for (; j < size; ++j) {
                const char c = data[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++attributes > maxAttributes)
                        return tooManyAttributes(maxAttributes);
                } else if (c == '>') {
                    break;
                } else if (c == '<') {
                    return std::string(); // not well-formed: the parser says where
                }
            }
            if (j >= size) {
                inPieces = false;
                break;
            }
            if (data[j - 1] != '/')
                ++depth;
            else if (depth == 0)
                inPieces = false; // an empty root
            if (depth == 1 && inPieces && found.rootEnd == 0)
                found.rootEnd = j + 1;
            i = j + 1;
        }
        if (i == std::string::npos) {
            inPieces = false;
            break;
        }
    }
    if (inPieces && rootClosed > 0 && !found.pieces.empty()) {
        // Nothing but blanks after the root.
        std::size_t k = rootClosed;
        while (k < size && std::strchr(" \t\r\n", data[k]) && data[k] != 0)
            ++k;
        if (k == size) {
            found.usable = true;
            found.othersBegin = found.pieces.front().begin;
            found.subgraphs = subgraphs;
            *layout = std::move(found);
        }
    }
    return std::string();
}

} // namespace CSRML
