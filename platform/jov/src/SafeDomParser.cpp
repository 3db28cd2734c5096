#include "SafeDomParser.h"
#include "LimitScan.h"
#include "XercesSupport.h"

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>

#include <sstream>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

SafeDomParser::SafeDomParser()
{
    setValidationScheme(Val_Never);
    setDoNamespaces(true);
    setDoSchema(false);
    setLoadSchema(false);
    setValidationSchemaFullChecking(false);
    setLoadExternalDTD(false);
    setSkipDTDValidation(true);
    setDisableDefaultEntityResolution(true);
    setCreateEntityReferenceNodes(false);
    setDoXInclude(false);
    setCreateCommentNodes(false);
    setErrorHandler(&mHandlers);
    setEntityResolver(&mHandlers);
}

void SafeDomParser::doctypeDecl(
    const DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool, const bool)
{
    throw DoctypeRefused();
}

void SafeDomParser::startElement(const XMLElementDecl& elemDecl, const unsigned int urlId,
    const XMLCh* const elemPrefix, const RefVectorOf<XMLAttr>& attrList, const XMLSize_t attrCount,
    const bool isEmpty, const bool isRoot)
{
    if (attrCount > MAX_ATTRIBUTES)
        throw LimitExceeded(LimitScan::tooManyAttributes(MAX_ATTRIBUTES));
    // The root element is level 0; the walk up is short, as no deeper
    // element is ever added.
    int depth = 0;
    if (!isRoot)
        for (const DOMNode* n = getCurrentNode(); n && n->getNodeType() != DOMNode::DOCUMENT_NODE;
             n = n->getParentNode())
            ++depth;
    if (depth > MAX_DEPTH)
        throw LimitExceeded(LimitScan::tooDeep(MAX_DEPTH));
    XercesDOMParser::startElement(
        elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
}

void SafeDomParser::Handlers::warning(const SAXParseException&) { }

void SafeDomParser::Handlers::error(const SAXParseException& e)
{
    remember(e);
}

void SafeDomParser::Handlers::fatalError(const SAXParseException& e)
{
    remember(e);
    throw e;
}

void SafeDomParser::Handlers::resetErrors()
{
    firstError.clear();
}

InputSource* SafeDomParser::Handlers::resolveEntity(const XMLCh* const, const XMLCh* const)
{
    // Whatever an entity or DTD points to is replaced by nothing.
    static const XMLByte nothing[] = {0};
    return new MemBufInputSource(nothing, 0, "nothing", false);
}

void SafeDomParser::Handlers::remember(const SAXParseException& e)
{
    if (!firstError.empty())
        return;
    std::ostringstream text;
    text << "line " << e.getLineNumber() << ", column " << e.getColumnNumber() << ": "
         << xml::toUtf8(e.getMessage());
    firstError = text.str();
}

} // namespace CSRML
