#pragma once

// Small helpers around Xerces-C shared by the reader's pieces.

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <string>

namespace CSRML {
namespace xml {

// Initialises Xerces-C once for the life of the process, through the core
// library's start-up (NexaBase::ensureXercesInitialised).
void ensureInitialized();

// UTF-8 text of a Xerces string; empty for null.
std::string toUtf8(const XMLCh* text);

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

// The element's local name as UTF-8.
std::string localName(const xercesc::DOMElement& element);

// The attribute's value, and whether the element has it at all.
bool attribute(const xercesc::DOMElement& element, const char* name, std::string& value);

// The element serialised as XML text (no declaration).
std::string serialize(const xercesc::DOMElement& element);

} // namespace xml
} // namespace CSRML
