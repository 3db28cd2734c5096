#include "XercesSupport.h"

#include <NexaBase/XercesPlatform.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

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
    if (!text || !*text)
        return std::string();
    TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

XStr::XStr(const char* text) : mText(XMLString::transcode(text)) { }

XStr::~XStr()
{
    XMLString::release(&mText);
}

std::string localName(const DOMElement& element)
{
    const XMLCh* name = element.getLocalName();
    return toUtf8(name ? name : element.getTagName());
}

bool attribute(const DOMElement& element, const char* name, std::string& value)
{
    const XStr key(name);
    const DOMAttr* node = element.getAttributeNode(key.get());
    if (!node) {
        value.clear();
        return false;
    }
    value = toUtf8(node->getValue());
    return true;
}

std::string serialize(const DOMElement& element)
{
    static const XStr ls("LS");
    DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(ls.get());
    std::unique_ptr<DOMLSSerializer, void (*)(DOMLSSerializer*)> writer(
        impl->createLSSerializer(), [](DOMLSSerializer* w) { w->release(); });
    DOMConfiguration* config = writer->getDomConfig();
    if (config->canSetParameter(XMLUni::fgDOMXMLDeclaration, false))
        config->setParameter(XMLUni::fgDOMXMLDeclaration, false);
    XMLCh* text = writer->writeToString(&element);
    std::string out = toUtf8(text);
    XMLString::release(&text);
    return out;
}

} // namespace xml
} // namespace CSRML
