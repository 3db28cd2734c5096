#pragma once

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <cstddef>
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
// so does an element nested deeper than MAX_DEPTH or with more than
// MAX_ATTRIBUTES attributes (entities beyond the predefined ones cannot
// occur without a DOCTYPE). Keeps the first error with its line and column.
class SafeDomParser : public xercesc::XercesDOMParser
{
public:
    // Deeper nesting has no meaning in CSRML; refusing it keeps recursive
    // work on hostile files off the stack limit.
    static constexpr int MAX_DEPTH = 64;
    // Far beyond any CSRML element; the DOM adds attributes in time
    // quadratic in their number.
    static constexpr std::size_t MAX_ATTRIBUTES = 1000;

    SafeDomParser();

    // Empty when no error was reported.
    const std::string& firstError() const { return mHandlers.firstError; }

    void doctypeDecl(const xercesc::DTDElementDecl& elemDecl, const XMLCh* const publicId,
        const XMLCh* const systemId, const bool hasIntSubset,
        const bool hasExtSubset = false) override;
    void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId,
        const XMLCh* const elemPrefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList,
        const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override;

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

    Handlers mHandlers;
};

} // namespace CSRML
