#include "NexaBase/XMLFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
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

const char* const RootName = "Talvo";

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

// Thrown from inside the scanner as soon as a DOCTYPE shows up, before its
// internal subset or any entity is looked at.
struct DoctypeRefused
{ };

class NoDoctypeParser : public XercesDOMParser
{
public:
    void doctypeDecl(const DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool,
        const bool) override
    {
        throw DoctypeRefused();
    }
};

// Closes a descriptor on every way out.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The whole file, read only when it is a regular file of at most
// XMLFile::MaxReadSize bytes. Opening does not wait on a FIFO or device:
// the descriptor is non-blocking and is checked before the first read. A
// missing file answers false.
bool readRegularFile(const std::string& path, std::string& text)
{
    Descriptor in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        if (errno == ENOENT)
            return false;
        throw RuntimeException(path + ": cannot be opened for reading");
    }
    struct stat st;
    if (::fstat(in.fd, &st) != 0)
        throw RuntimeException(path + ": cannot be read");
    if (!S_ISREG(st.st_mode))
        throw RuntimeException(path + ": not a regular file");
    if (st.st_size > static_cast<off_t>(XMLFile::MaxReadSize))
        throw RuntimeException(
            path + ": larger than " + std::to_string(XMLFile::MaxReadSize) + " bytes");
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw RuntimeException(path + ": cannot be read");
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // The file may have grown since it was measured.
        if (text.size() > XMLFile::MaxReadSize)
            throw RuntimeException(
                path + ": larger than " + std::to_string(XMLFile::MaxReadSize) + " bytes");
    }
    return true;
}

// The file a path names once its symbolic links are followed (a link may
// name another link, or a file that does not exist yet); the path itself
// when it is no link. Too long a chain, a loop among them, throws.
std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::vector<char> target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || std::size_t(n) >= target.size())
            throw RuntimeException(path + ": the symbolic link cannot be read");
        const std::string next(target.data(), std::size_t(n));
        const std::string::size_type slash = current.find_last_of('/');
        current = next.front() == '/' || slash == std::string::npos
            ? next
            : current.substr(0, slash + 1) + next;
    }
    throw RuntimeException(path + ": too many symbolic links");
}

std::string reason(int error)
{
    return std::string(" (") + std::strerror(error) + ")";
}

// What a failure to write a path is told about: the path, or for a
// symbolic link the file it names, whose own failure it is.
std::string writtenFile(const std::string& linkOrFile, const std::string& path)
{
    return path == linkOrFile ? linkOrFile + ":" : linkOrFile + ": links to " + path + ", which";
}

// Writes the bytes beside the file under a unique name, forces them to the
// disk and renames the file over it: a reader, another process writing the
// same path or a crash sees the old file or the new one whole. A path that
// is a symbolic link stays one: the file it names is replaced.
void replaceFile(const std::string& linkOrFile, const std::string& bytes)
{
    const std::string path = followLinks(linkOrFile);
    std::vector<char> name(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    Descriptor out{::mkostemp(name.data(), O_CLOEXEC)};
    if (out.fd < 0) {
        // The reason is the temporary file's: told of a file that exists,
        // it is why nothing can be made beside it.
        const int error = errno;
        struct stat st;
        if (::stat(path.c_str(), &st) == 0)
            throw RuntimeException(writtenFile(linkOrFile, path) +
                " cannot be replaced: no file can be made beside it" + reason(error));
        throw RuntimeException(
            writtenFile(linkOrFile, path) + " cannot be opened for writing" + reason(error));
    }
    const std::string temporary(name.data());
    bool ok = true;
    int error = 0;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(out.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
        else
            error = n < 0 ? errno : ENOSPC;
    }
    if (ok && ::fsync(out.fd) != 0) {
        ok = false;
        error = errno;
    }
    const int fd = out.fd;
    out.fd = -1;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        throw RuntimeException(
            writtenFile(linkOrFile, path) + " cannot be written" + reason(error));
    }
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
        NoDoctypeParser parser;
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
        } catch (const DoctypeRefused&) {
            throw RuntimeException(path + ": a document with a DOCTYPE declaration is refused");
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
    ensureXercesInitialised();
    d->path = path;
    d->write = write;
    if (write) {
        d->document = implementation()->createDocument(nullptr, toXml(RootName).c_str(), nullptr);
        return;
    }
    std::string text;
    if (!readRegularFile(path, text))
        return;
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
    // A document of another root holds no section of ours.
    if (!root || !XMLString::equals(root->getTagName(), toXml(RootName).c_str()))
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
    replaceFile(d->path, bytes);
}

} // namespace NexaBase
