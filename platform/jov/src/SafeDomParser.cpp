#include "SafeDomParser.h"
#include "LimitScan.h"
#include "XercesSupport.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>

#include <sstream>
#include <utility>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

namespace {

// What the scratch document builds before it is dropped (a DOM takes some
// 80 bytes for each): a few megabytes, enough for a hundred small children.
constexpr std::size_t ScratchBudget = std::size_t(1) << 15;

} // namespace

SafeDomParser::SafeDomParser(ChildFilter wanted, ChildHandler take)
    : mWanted(std::move(wanted)), mTake(std::move(take))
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

SafeDomParser::~SafeDomParser()
{
    // A parse that ended inside a child leaves the scratch document current.
    if (mOwnDocument)
        fDocument = mOwnDocument;
    mOwnDocument = nullptr;
    dropScratch();
}

void SafeDomParser::enterScratch()
{
    if (!mScratch) {
        mScratch = DOMImplementation::getImplementation()->createDocument();
        static_cast<DOMDocumentImpl*>(mScratch)->setErrorChecking(false);
        static const XMLCh standIn[] = {'x', 0};
        mScratchParent = mScratch->createElement(standIn);
        mScratch->appendChild(mScratchParent);
        mScratchUse = 0;
    }
    mOwnDocument = fDocument;
    fDocument = static_cast<DOMDocumentImpl*>(mScratch);
    fCurrentParent = mScratchParent;
    fCurrentNode = mScratchParent;
}

void SafeDomParser::leaveScratch()
{
    fDocument = mOwnDocument;
    mOwnDocument = nullptr;
    DOMElement* root = fDocument->getDocumentElement();
    fCurrentParent = root;
    fCurrentNode = root;
    if (mScratchUse > ScratchBudget)
        dropScratch();
}

void SafeDomParser::dropScratch()
{
    if (mScratch)
        mScratch->release();
    mScratch = nullptr;
    mScratchParent = nullptr;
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
    if (attrCount > MaxAttributes)
        throw LimitExceeded(LimitScan::tooManyAttributes(MaxAttributes));
    // The root element is level 0, and an element's level is the number of
    // its open ancestors, whatever comes before it inside its parent: the
    // same count as LimitScan's.
    const std::size_t level = mOpenElements;
    if (level > std::size_t(MaxDepth))
        throw LimitExceeded(LimitScan::tooDeep(MaxDepth));
    if (level == 1) {
        const DOMElement* root = getDocument() ? getDocument()->getDocumentElement() : nullptr;
        mSkipping = !root || !mWanted || !mWanted(*root, elemDecl.getBaseName());
    }
    ++mOpenElements;
    if (mSkipping) {
        if (isEmpty)
            endElement(elemDecl, urlId, isRoot, elemPrefix);
        return;
    }
    if (level >= 1) {
        mScratchUse += 1 + attrCount;
        for (XMLSize_t i = 0; i < attrCount; ++i)
            mScratchUse += XMLString::stringLen(attrList.elementAt(i)->getValue());
    }
    if (level == 1)
        enterScratch();
    // Ends an empty element through endElement.
    XercesDOMParser::startElement(
        elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
}

void SafeDomParser::endElement(const XMLElementDecl& elemDecl, const unsigned int urlId,
    const bool isRoot, const XMLCh* const elemPrefix)
{
    if (mOpenElements > 0)
        --mOpenElements;
    const std::size_t level = mOpenElements;
    if (mSkipping) {
        if (level == 1)
            mSkipping = false;
        return;
    }
    XercesDOMParser::endElement(elemDecl, urlId, isRoot, elemPrefix);
    if (level != 1)
        return;
    // The element just ended is the current node, its parent the stand-in.
    // It stays there until the scratch document is dropped: releasing it
    // alone would give no memory back.
    if (mTake)
        mTake(*static_cast<const DOMElement*>(fCurrentNode));
    leaveScratch();
}

bool SafeDomParser::contentNode()
{
    if (mOpenElements == 0)
        return true; // before or after the root: the parser's own affair
    return !mSkipping && mOpenElements > 1;
}

void SafeDomParser::docCharacters(
    const XMLCh* const chars, const XMLSize_t length, const bool cdataSection)
{
    if (!contentNode())
        return;
    mScratchUse += length;
    XercesDOMParser::docCharacters(chars, length, cdataSection);
}

void SafeDomParser::docPI(const XMLCh* const target, const XMLCh* const data)
{
    if (contentNode())
        XercesDOMParser::docPI(target, data);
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
