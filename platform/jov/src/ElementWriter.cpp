/*
 * Writes a DOM element back out as UTF-8 text, using a Xerces LS serializer whose output goes to
 * an in-memory string. The serializer and its output are made once per writer. Each write reuses
 * the string, so the reference it returns holds only until the next write.
 */
#include "ElementWriter.h"
#include "XercesSupport.h"

#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstddef>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

void ElementWriter::StringTarget::writeChars(
    const XMLByte* const toWrite, const XMLSize_t count, XMLFormatter* const)
{
    text.append(reinterpret_cast<const char*>(toWrite), count);
}

ElementWriter::ElementWriter()
{
    static const xml::XStr ls("LS");
    static const xml::XStr utf8("UTF-8");
    DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(ls.get());
    mWriter.reset(impl->createLSSerializer());
    DOMConfiguration* config = mWriter->getDomConfig();
    // The XML declaration is turned off where the serializer allows it, so the text holds the
    // element alone.
    if (config->canSetParameter(XMLUni::fgDOMXMLDeclaration, false))
        config->setParameter(XMLUni::fgDOMXMLDeclaration, false);
    mOutput.reset(impl->createLSOutput());
    mOutput->setByteStream(&mTarget);
    mOutput->setEncoding(utf8.get());
}

const std::string& ElementWriter::write(const DOMElement& element)
{
    // The buffer is kept for the next element unless it grew large.
    if (mTarget.text.capacity() > (std::size_t(1) << 20))
        std::string().swap(mTarget.text);
    mTarget.text.clear();
    mWriter->write(&element, mOutput.get());
    return mTarget.text;
}

} // namespace CSRML
