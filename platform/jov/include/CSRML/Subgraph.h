#pragma once

#include <CSRML/Structure.h>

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
class Subgraph {
public:
    Subgraph(std::string id, std::string nick);

    const std::string& getId() const { return m_id; }
    const std::string& getNick() const { return m_nick; }
    const std::vector<Structure>& getStructures() const { return m_structures; }

    bool isValid() const { return m_problem.empty(); }
    // Why the subgraph is invalid; empty when it is valid.
    const std::string& getProblem() const { return m_problem; }

    // The subgraph's element as XML text, as read from the file.
    const std::string& getXml() const { return m_xml; }

    void setId(const std::string& id) { m_id = id; }
    void setProblem(const std::string& problem) { m_problem = problem; }
    void setXml(std::string xml) { m_xml = std::move(xml); }
    void addStructure(Structure structure) { m_structures.push_back(std::move(structure)); }

private:
    std::string m_id;
    std::string m_nick;
    std::vector<Structure> m_structures;
    std::string m_problem;
    std::string m_xml;
};

} // namespace CSRML
