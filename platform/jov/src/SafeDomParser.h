#pragma once

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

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

// A DOM parser that reads nothing but the bytes it is given: no DTD, no
// schema, no external entity, no XInclude; any DOCTYPE ends the parse.
// Keeps the first error with its line and column.
class SafeDomParser : public xercesc::XercesDOMParser
{
public:
    SafeDomParser();

    // Empty when no error was reported.
    const std::string& firstError() const { return mHandlers.firstError; }

    void doctypeDecl(const xercesc::DTDElementDecl& elemDecl, const XMLCh* const publicId,
        const XMLCh* const systemId, const bool hasIntSubset,
        const bool hasExtSubset = false) override;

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
