#pragma once

#include <CSRML/Structure.h>

#include <memory>
#include <string>
#include <vector>

namespace CSRML {

// One subgraph definition of a CSRML file: an identifier (unique within its
// document), a display name and its structures.
//
// An invalid subgraph (a bond that does not join two distinct atoms of its
// structure, a second bond between the same atoms, a repeated atom or bond
// identifier) stays in the document so that record positions stay aligned
// with the file, but it never matches.
//
// A subgraph read from a file keeps its XML text in its document: a copy of
// it is used while the document lives (Document::shareSubgraph hands out
// subgraphs that keep it alive).
class Subgraph
{
public:
    Subgraph(std::string id, std::string nick);

    const std::string& getId() const { return mId; }
    const std::string& getNick() const { return mNick; }
    const std::vector<Structure>& getStructures() const { return mStructures; }

    bool isValid() const { return !mProblem; }
    // Why the subgraph is invalid; empty when it is valid.
    const std::string& getProblem() const;

    // The subgraph's element as XML text, as read from the file.
    std::string getXml() const { return std::string(mXml, mXmlSize); }

    void setId(const std::string& id) { mId = id; }
    void setProblem(const std::string& problem);
    // The text stays where it is for as long as the subgraph: its document
    // keeps the texts of its subgraphs (Document::keepText).
    void setXml(const char* xml, std::size_t size)
    {
        mXml = xml;
        mXmlSize = size;
    }
    void addStructure(Structure structure) { mStructures.push_back(std::move(structure)); }
    // Once the structures are all added: gives back the room they grew by.
    void finishStructures() { mStructures.shrink_to_fit(); }

private:
    std::string mId;
    std::string mNick;
    std::vector<Structure> mStructures;
    // Null for a valid subgraph, as most are.
    std::shared_ptr<const std::string> mProblem;
    const char* mXml = "";
    std::size_t mXmlSize = 0;
};

} // namespace CSRML
