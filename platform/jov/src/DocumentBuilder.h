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
    // Reads a part of a file: its subgraphs, numbered from firstPosition,
    // into their places in `file` (made beforehand with
    // Document::resizeSubgraphs; parts read at once fill different places),
    // the texts and the entities they make into `part`, the entities of the
    // file looked up in `file` (which no one changes meanwhile). The part's
    // problems are added to the file's builder with addPart, and its texts
    // and entities to the file with Document::adoptRest, one part after the
    // other in file order. A subgraph past the places ends the reading
    // (LimitExceeded).
    DocumentBuilder(
        Document& part, Document& file, std::size_t maxSubgraphs, std::size_t firstPosition);

    // An <annotationEntity> child of the root.
    void readEntity(const xercesc::DOMElement& element);
    // Any other child of the root: a subgraph, or an element CSRML does not
    // know.
    void readChild(const xercesc::DOMElement& element);
    // After the last child: the file's error when it holds no subgraph,
    // else unique ids, the index of the subgraphs and the warnings.
    // The ids and the index on up to `threads` threads.
    void finish(unsigned threads = 1);

    // The subgraphs read so far.
    std::size_t subgraphsRead() const { return mPosition - mFirstPosition; }
    // Adds the problems of a part read after all this builder read so far.
    void addPart(const DocumentBuilder& part) { mTally.addAll(part.mTally); }

private:
    void readSubgraph(const xercesc::DOMElement& element, std::size_t position);
    Structure readStructure(const xercesc::DOMElement& element, const std::string& where);
    void readAnnotations(
        const xercesc::DOMElement& element, AnnotatedObject& target, const std::string& where);
    double readCoordinate(
        const xercesc::DOMElement& element, const char* name, const std::string& where);
    static std::string checkStructure(const Structure& structure);
    void assignUniqueIds(unsigned threads);
    void unknownElement(const xercesc::DOMElement& element, const std::string& where);

    Document& mDocument;
    const Document& mEntities;
    // Where a part's subgraphs go; null when they are added to mDocument.
    Document* mPlaces = nullptr;
    ProblemTally mTally;
    ElementWriter mWriter;
    std::size_t mMaxSubgraphs;
    std::size_t mFirstPosition = 0;
    std::size_t mPosition = 0;
};

} // namespace CSRML
