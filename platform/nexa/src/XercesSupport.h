#pragma once
// Internal helpers of the core library's XML code on Xerces-C.
#include <string>
#include <xercesc/dom/DOM.hpp>
#include "NexaBase/XMLNode.h"
#include "NexaBase/XercesPlatform.h"

namespace NexaBase {
namespace XercesSupport {

// UTF-8 text to the parser's UTF-16 text and back. Throws RuntimeException
// on text that is no valid UTF-8.
std::u16string toXml(const std::string& utf8);
std::string fromXml(const XMLCh* text);

inline xercesc::DOMElement* element(const XMLNode& node)
{
    return static_cast<xercesc::DOMElement*>(node.element());
}

// The message of a Xerces exception as UTF-8.
std::string message(const xercesc::DOMException& e);
std::string message(const xercesc::XMLException& e);

} // namespace XercesSupport
} // namespace NexaBase
