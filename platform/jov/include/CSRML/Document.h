#pragma once

#include <CSRML/AnnotationEntity.h>
#include <CSRML/Subgraph.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CSRML {

// The contents of one CSRML file: its annotation entities and subgraphs in
// document order, with what the reader had to say about the file.
// A document that could not be read holds no subgraphs and an error text.
class Document
{
public:
    explicit Document(std::string path);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& getPath() const { return mPath; }
    const std::vector<Subgraph>& getSubgraphs() const { return mSubgraphs; }
    // Every annotation entity, in the order the reader made them: those the
    // file defines, then those of annotations that name a feature key alone.
    std::vector<const AnnotationEntity*> getAnnotationEntities() const;

    // Position of the subgraph with this identifier, or -1.
    int findSubgraph(const std::string& id) const;

    // Empty when the file was read; else why it was not.
    const std::string& getError() const { return mError; }
    // True when the file was refused for the bound or the construct its
    // error names (its size, its number of subgraphs, its nesting, an
    // element's attributes, a DOCTYPE); false when it was read, or is empty
    // or cannot be read as a CSRML file (missing, binary, not well-formed,
    // another root, no subgraph).
    bool isRefused() const { return mRefused; }
    // One line per kind of problem found in the file (not one per record).
    const std::vector<std::string>& getWarnings() const { return mWarnings; }

    // The subgraph at a position, sharing ownership of this document, so that
    // the subgraph keeps the document alive.
    static boost::shared_ptr<const Subgraph> shareSubgraph(
        const boost::shared_ptr<const Document>& document, std::size_t position);

    // Building, used by the reader.
    const AnnotationEntity* addEntity(const std::string& id, const std::string& featureKey);
    const AnnotationEntity* findEntity(const std::string& id) const;
    Subgraph& addSubgraph(Subgraph subgraph);
    Subgraph& subgraph(std::size_t position) { return mSubgraphs[position]; }
    void setError(const std::string& error);
    // setError for a file refused (isRefused()).
    void setRefusal(const std::string& reason);
    void addWarning(const std::string& warning) { mWarnings.push_back(warning); }
    void indexSubgraphs(unsigned threads = 1);
    // A copy of the text that stays where it is while the document lives:
    // the texts of all subgraphs are kept in a few large blocks rather than
    // one allocation each.
    const char* keepText(const std::string& text);
    // Places for a number of subgraphs, empty ones until the reader of a
    // part of the file fills them (subgraph(position)); their memory is
    // first touched on up to `threads` threads.
    void resizeSubgraphs(std::size_t count, unsigned threads = 1);
    // Takes over the texts and entities that the reader of a part of the
    // same file kept in a document of its own for that part's subgraphs;
    // they stay where they are. Parts are taken over in file order.
    void adoptRest(Document& part);

private:
    std::string mPath;
    // Blocks of entities; an entity is added to the last. Blocks of parts
    // are taken over whole, so that no entity moves.
    std::vector<std::unique_ptr<std::deque<AnnotationEntity>>> mEntities;
    std::map<std::string, const AnnotationEntity*> mEntityIndex;
    std::vector<Subgraph> mSubgraphs;
    // Positions of the subgraphs ordered by identifier.
    std::vector<std::uint32_t> mSubgraphOrder;
    // Blocks of kept texts; texts are added to the last one while it has
    // room.
    std::vector<std::unique_ptr<char[]>> mTextBlocks;
    std::size_t mTextBlockUsed = 0;
    std::size_t mTextBlockSize = 0;
    std::string mError;
    bool mRefused = false;
    std::vector<std::string> mWarnings;
};

} // namespace CSRML
