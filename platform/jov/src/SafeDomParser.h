#pragma once

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace CSRML {

// Thrown from inside the scanner as soon as a DOCTYPE shows up, before its
// internal subset or any entity is looked at.
class DoctypeRefused : public std::runtime_error
{
public:
    DoctypeRefused() : std::runtime_error("doctype") { }
};

// Thrown from inside the scanner as soon as an element passes one of the
// parser's limits, before its attributes reach the DOM.
class LimitExceeded : public std::runtime_error
{
public:
    explicit LimitExceeded(const std::string& what) : std::runtime_error(what) { }
};

// A DOM parser that reads nothing but the bytes it is given: no DTD, no
// schema, no external entity, no XInclude; any DOCTYPE ends the parse, and
// so does an element nested deeper than MaxDepth (the root is level 0,
// each element one level below its parent, whatever precedes it) or with more than
// MaxAttributes attributes (entities beyond the predefined ones cannot
// occur without a DOCTYPE). Keeps the first error with its line and column.
//
// The parser streams the children of the root element: the DOM holds the
// root and at most one child element of it at a time, so that its memory
// follows the largest child rather than the file. Each child element that
// the filter wants is built in a scratch document, handed to the handler
// once complete, and then dropped; the other children, and text directly
// inside the root, are never built. The limits hold for every element and
// node all the same.
class SafeDomParser : public xercesc::XercesDOMParser
{
public:
    // Deeper nesting has no meaning in CSRML; refusing it keeps recursive
    // work on hostile files off the stack limit.
    static constexpr int MaxDepth = 64;
    // Far beyond any CSRML element; the DOM adds attributes in time
    // quadratic in their number.
    static constexpr std::size_t MaxAttributes = 1000;

    // Whether a child element of the root, by its local name, is to be built.
    using ChildFilter =
        std::function<bool(const xercesc::DOMElement& root, const XMLCh* localName)>;
    // Receives a child element of the root, complete with all it holds.
    using ChildHandler = std::function<void(const xercesc::DOMElement& child)>;

    SafeDomParser(ChildFilter wanted, ChildHandler take);
    ~SafeDomParser() override;
    SafeDomParser(const SafeDomParser&) = delete;
    SafeDomParser& operator=(const SafeDomParser&) = delete;

    // Empty when no error was reported.
    const std::string& firstError() const { return mHandlers.firstError; }

    void doctypeDecl(const xercesc::DTDElementDecl& elemDecl, const XMLCh* const publicId,
        const XMLCh* const systemId, const bool hasIntSubset,
        const bool hasExtSubset = false) override;
    void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId,
        const XMLCh* const elemPrefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList,
        const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override;
    void endElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId,
        const bool isRoot, const XMLCh* const elemPrefix) override;
    void docCharacters(
        const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override;
    void docPI(const XMLCh* const target, const XMLCh* const data) override;

private:
    // Collects errors and answers every entity request with nothing.
    class Handlers : public xercesc::ErrorHandler, public xercesc::EntityResolver
    {
    public:
        void warning(const xercesc::SAXParseException& e) override;
        void error(const xercesc::SAXParseException& e) override;
        void fatalError(const xercesc::SAXParseException& e) override;
        void resetErrors() override;
        xercesc::InputSource* resolveEntity(
            const XMLCh* const publicId, const XMLCh* const systemId) override;

        std::string firstError;

    private:
        void remember(const xercesc::SAXParseException& e);
    };

    // Whether a text or instruction node at the current place is to be built.
    bool contentNode();
    // Building a child of the root in the scratch document, and back.
    void enterScratch();
    void leaveScratch();
    void dropScratch();

    Handlers mHandlers;
    ChildFilter mWanted;
    ChildHandler mTake;
    // The number of open elements, the root included.
    std::size_t mOpenElements = 0;
    // Whether the open child element of the root is one that is not built.
    bool mSkipping = false;
    // Children of the root are built in the scratch document under a stand-in
    // parent; Xerces never reuses the memory of released nodes, so the
    // scratch document is dropped whenever it has held enough, and its
    // memory with it.
    xercesc::DOMDocument* mScratch = nullptr;
    xercesc::DOMElement* mScratchParent = nullptr;
    // The parse's own document while a child is built in the scratch one.
    xercesc::DOMDocumentImpl* mOwnDocument = nullptr;
    // Nodes, attributes and characters built in the scratch document.
    std::size_t mScratchUse = 0;
};

} // namespace CSRML
