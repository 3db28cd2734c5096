#include "NexaBase/XMLFile.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>
#include "NexaBase/RuntimeException.h"
#include "XercesSupport.h"

using namespace xercesc;
using NexaBase::XercesSupport::fromXml;
using NexaBase::XercesSupport::toXml;

namespace NexaBase {

namespace {

const char* const ROOT_NAME = "Talvo";

// Every external entity and external DTD subset reads as empty text, so
// that parsing a file never opens another file or a network address.
class NoExternalEntities : public EntityResolver
{
public:
    InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override
    {
        static const XMLByte nothing[1] = {0};
        return new MemBufInputSource(nothing, 0, "external entity (not loaded)");
    }
};

// Turns the first error of a parse into an exception.
class ThrowingErrors : public HandlerBase
{
public:
    void warning(const SAXParseException&) override { }
    void error(const SAXParseException& e) override { throw e; }
    void fatalError(const SAXParseException& e) override { throw e; }
};

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

DOMImplementation* implementation()
{
    static const XMLCh ls[] = {u'L', u'S', 0};
    return DOMImplementationRegistry::getDOMImplementation(ls);
}

} // namespace

struct XMLFile::Impl
{
    std::string path;
    bool write = false;
    DOMDocument* document = nullptr;

    ~Impl()
    {
        if (document)
            document->release();
    }

    void parse(const std::string& text)
    {
        XercesDOMParser parser;
        parser.setValidationScheme(XercesDOMParser::Val_Never);
        parser.setDoNamespaces(false);
        parser.setDoSchema(false);
        parser.setLoadExternalDTD(false);
        parser.setCreateEntityReferenceNodes(false);
        parser.setDisableDefaultEntityResolution(true);
        NoExternalEntities resolver;
        parser.setEntityResolver(&resolver);
        SecurityManager limits;
        limits.setEntityExpansionLimit(1000);
        parser.setSecurityManager(&limits);
        ThrowingErrors errors;
        parser.setErrorHandler(&errors);

        MemBufInputSource source(
            reinterpret_cast<const XMLByte*>(text.data()), text.size(), path.c_str());
        try {
            parser.parse(source);
        } catch (const SAXParseException& e) {
            throw RuntimeException(
                path + ":" + std::to_string(e.getLineNumber()) + ": " + fromXml(e.getMessage()));
        } catch (const XMLException& e) {
            throw RuntimeException(path + ": " + XercesSupport::message(e));
        } catch (const DOMException& e) {
            throw RuntimeException(path + ": " + XercesSupport::message(e));
        }
        if (parser.getErrorCount() > 0)
            throw RuntimeException(path + ": not well-formed XML");
        document = parser.adoptDocument();
        if (!document || !document->getDocumentElement())
            throw RuntimeException(path + ": no document element");
    }
};

XMLFile::XMLFile(const std::string& path, bool write) : d(new Impl)
{
    XercesSupport::ensureInitialised();
    d->path = path;
    d->write = write;
    if (write) {
        d->document = implementation()->createDocument(nullptr, toXml(ROOT_NAME).c_str(), nullptr);
        return;
    }
    if (!exists(path))
        return;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RuntimeException(path + ": cannot be opened for reading");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw RuntimeException(path + ": cannot be read");
    d->parse(text);
}

XMLFile::~XMLFile() = default;

const std::string& XMLFile::path() const
{
    return d->path;
}
bool XMLFile::writeMode() const
{
    return d->write;
}

XMLNode XMLFile::node(const std::string& name)
{
    if (!d->document)
        return XMLNode();
    DOMElement* root = d->document->getDocumentElement();
    if (!root)
        return XMLNode();
    const std::u16string tag = toXml(name);
    for (DOMNode* n = root->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == DOMNode::ELEMENT_NODE &&
            XMLString::equals(n->getNodeName(), tag.c_str()))
            return XMLNode(static_cast<DOMElement*>(n));
    }
    if (!d->write)
        return XMLNode();
    try {
        DOMElement* section = d->document->createElement(tag.c_str());
        root->appendChild(section);
        return XMLNode(section);
    } catch (const DOMException& e) {
        throw RuntimeException("\"" + name + "\" is no XML name: " + XercesSupport::message(e));
    }
}

void XMLFile::flush()
{
    if (!d->write || !d->document)
        return;
    std::string bytes;
    try {
        DOMLSSerializer* serializer = implementation()->createLSSerializer();
        DOMConfiguration* config = serializer->getDomConfig();
        if (config->canSetParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true))
            config->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
        DOMLSOutput* output = implementation()->createLSOutput();
        const std::u16string encoding = toXml("UTF-8");
        output->setEncoding(encoding.c_str());
        MemBufFormatTarget target;
        output->setByteStream(&target);
        const bool ok = serializer->write(d->document, output);
        output->release();
        serializer->release();
        if (!ok)
            throw RuntimeException(d->path + ": the document cannot be written as XML");
        bytes.assign(reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen());
    } catch (const DOMException& e) {
        throw RuntimeException(d->path + ": " + XercesSupport::message(e));
    } catch (const XMLException& e) {
        throw RuntimeException(d->path + ": " + XercesSupport::message(e));
    }
    std::ofstream out(d->path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw RuntimeException(d->path + ": cannot be opened for writing");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw RuntimeException(d->path + ": cannot be written");
}

} // namespace NexaBase
