#pragma once

#include "ElementWriter.h"
#include "ProblemTally.h"

#include <CSRML/Document.h>

#include <xercesc/dom/DOMElement.hpp>

#include <string>

namespace CSRML {

// Turns the children of a <csrml> root element into a document: reads the
// elements by local name, checks every subgraph and gathers the file's
// warnings. The children come one at a time, each once complete: first
// every <annotationEntity> of the file in file order, then every other
// child in file order, so that an annotation may name an entity defined
// anywhere in the file.
class DocumentBuilder
{
public:
    // A subgraph past maxSubgraphs ends the reading (LimitExceeded).
    DocumentBuilder(Document& document, std::size_t maxSubgraphs);

    // An <annotationEntity> child of the root.
    void readEntity(const xercesc::DOMElement& element);
    // Any other child of the root: a subgraph, or an element CSRML does not
    // know.
    void readChild(const xercesc::DOMElement& element);
    // After the last child: the file's error when it holds no subgraph,
    // else unique ids, the index of the subgraphs and the warnings.
    void finish();

private:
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
    ElementWriter mWriter;
    std::size_t mMaxSubgraphs;
    std::size_t mPosition = 0;
};

} // namespace CSRML
