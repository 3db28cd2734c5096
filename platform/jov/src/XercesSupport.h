#pragma once

// Small helpers around Xerces-C shared by the reader's pieces.

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>

namespace CSRML {
namespace xml {

// Initialises Xerces-C once for the life of the process, through the core
// library's start-up (NexaBase::ensureXercesInitialised).
void ensureInitialized();

// UTF-8 text of a Xerces string; empty for null. Converted in place, without
// a transcoder: Xerces strings are UTF-16, and a surrogate without its
// partner (which the parser never lets through) becomes U+FFFD.
std::string toUtf8(const XMLCh* text);
std::string toUtf8(const XMLCh* text, std::size_t length);

// A Xerces string made from ASCII text, released with the object.
class XStr
{
public:
    explicit XStr(const char* text);
    ~XStr();
    XStr(const XStr&) = delete;
    XStr& operator=(const XStr&) = delete;
    const XMLCh* get() const { return mText; }

private:
    XMLCh* mText;
};

// Whether the Xerces string equals the ASCII text.
bool equals(const XMLCh* text, const char* ascii);

// The element's local name as UTF-8.
std::string localName(const xercesc::DOMElement& element);

// Whether the element's local name (as localName gives it) is the ASCII
// text, compared without a copy.
bool hasLocalName(const xercesc::DOMElement& element, const char* ascii);

// The attribute's value, and whether the element has it at all. The name is
// ASCII.
bool attribute(const xercesc::DOMElement& element, const char* name, std::string& value);

} // namespace xml
} // namespace CSRML
