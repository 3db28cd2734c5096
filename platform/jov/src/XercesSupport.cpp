/*
 * Moves text between Xerces UTF-16 strings and std::string without a transcoder. toUtf8 encodes
 * each code unit, or each surrogate pair, straight into UTF-8 bytes. equals, hasLocalName and
 * attribute widen ASCII byte by byte to compare or look up names. XStr owns a transcoded copy of
 * ASCII text and releases it when destroyed.
 */
#include "XercesSupport.h"

#include <NexaBase/XercesPlatform.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdint>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {
namespace xml {

// The core library owns the one start-up of Xerces for the process.
void ensureInitialized()
{
    NexaBase::ensureXercesInitialised();
}

std::string toUtf8(const XMLCh* text)
{
    // Null or empty strings give an empty result without measuring their length.
    if (!text || !*text)
        return std::string();
    return toUtf8(text, XMLString::stringLen(text));
}

std::string toUtf8(const XMLCh* text, std::size_t length)
{
    std::string out;
    if (!text)
        return out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        std::uint32_t c = text[i];
        // One byte for U+0000 to U+007F.
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        // Two bytes. For example, 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
            continue;
        }
        // A high surrogate followed by a low one forms a single code point. A low surrogate first,
        // or a high one with no low one after it, is unpaired.
        if (c >= 0xD800 && c <= 0xDFFF) {
            const bool paired =
                c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!paired) {
                out += "\xEF\xBF\xBD";
                continue;
            }
            // For example, 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written
            // as four bytes. The increment of i also consumes the low surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (std::uint32_t(text[++i]) - 0xDC00);
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
            continue;
        }
        // Three bytes for the rest of the basic plane outside the surrogates.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

XStr::XStr(const char* text) : mText(XMLString::transcode(text)) { }

XStr::~XStr()
{
    XMLString::release(&mText);
}

bool equals(const XMLCh* text, const char* ascii)
{
    // A null string equals only empty ASCII text.
    if (!text)
        return !*ascii;
    for (; *ascii; ++text, ++ascii)
        if (*text != XMLCh(static_cast<unsigned char>(*ascii)))
            return false;
    // The Xerces string must end here too, so a longer string never matches on a shared prefix.
    return *text == 0;
}

std::string localName(const DOMElement& element)
{
    // When the element has no local name, its tag name stands in.
    const XMLCh* name = element.getLocalName();
    return toUtf8(name ? name : element.getTagName());
}

bool hasLocalName(const DOMElement& element, const char* ascii)
{
    const XMLCh* name = element.getLocalName();
    return equals(name ? name : element.getTagName(), ascii);
}

bool attribute(const DOMElement& element, const char* name, std::string& value)
{
    // Attribute names of CSRML are short ASCII words: widened in place
    // rather than through a transcoder; a longer name is widened whole.
    std::basic_string<XMLCh> key;
    for (std::size_t i = 0; name[i]; ++i)
        key.push_back(XMLCh(static_cast<unsigned char>(name[i])));
    const DOMAttr* node = element.getAttributeNode(key.c_str());
    // Clears the value on a missing attribute, so the caller never keeps text from an earlier
    // call.
    if (!node) {
        value.clear();
        return false;
    }
    value = toUtf8(node->getValue());
    return true;
}

} // namespace xml
} // namespace CSRML
