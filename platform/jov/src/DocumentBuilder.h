#pragma once

#include "ProblemTally.h"

#include <CSRML/Document.h>

#include <xercesc/dom/DOMElement.hpp>

#include <string>

namespace CSRML {

// Turns a parsed DOM into a document: reads the elements by local name,
// checks every subgraph and gathers the file's warnings.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(Document& document);

    void build(const xercesc::DOMElement& root);

private:
    void readEntities(const xercesc::DOMElement& root);
    void readSubgraph(const xercesc::DOMElement& element, std::size_t position);
    Structure readStructure(const xercesc::DOMElement& element, const std::string& where);
    void readAnnotations(
        const xercesc::DOMElement& element, AnnotatedObject& target, const std::string& where);
    double readCoordinate(
        const xercesc::DOMElement& element, const char* name, const std::string& where);
    static std::string checkStructure(const Structure& structure);
    void assignUniqueIds();
    void unknownElement(const xercesc::DOMElement& element, const std::string& where);

    Document& mDocument;
    ProblemTally mTally;
};

} // namespace CSRML
