#include "ElementWriter.h"
#include "XercesSupport.h"

#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

ElementWriter::ElementWriter()
{
    static const xml::XStr ls("LS");
    DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(ls.get());
    mWriter.reset(impl->createLSSerializer());
    DOMConfiguration* config = mWriter->getDomConfig();
    if (config->canSetParameter(XMLUni::fgDOMXMLDeclaration, false))
        config->setParameter(XMLUni::fgDOMXMLDeclaration, false);
}

std::string ElementWriter::write(const DOMElement& element)
{
    XMLCh* text = mWriter->writeToString(&element);
    std::string out = xml::toUtf8(text);
    XMLString::release(&text);
    return out;
}

} // namespace CSRML
