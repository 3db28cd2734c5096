#pragma once

#include <CSRML/AnnotationEntity.h>
#include <CSRML/Subgraph.h>

#include <boost/shared_ptr.hpp>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace CSRML {

// The contents of one CSRML file: its annotation entities and subgraphs in
// document order, with what the reader had to say about the file.
// A document that could not be read holds no subgraphs and an error text.
class Document {
public:
    explicit Document(std::string path);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& getPath() const { return m_path; }
    const std::vector<Subgraph>& getSubgraphs() const { return m_subgraphs; }
    const std::deque<AnnotationEntity>& getAnnotationEntities() const { return m_entities; }

    // Position of the subgraph with this identifier, or -1.
    int findSubgraph(const std::string& id) const;

    // Empty when the file was read; else why it was not.
    const std::string& getError() const { return m_error; }
    // One line per kind of problem found in the file (not one per record).
    const std::vector<std::string>& getWarnings() const { return m_warnings; }

    // The subgraph at a position, sharing ownership of this document, so that
    // the subgraph keeps the document alive.
    static boost::shared_ptr<const Subgraph> shareSubgraph(
        const boost::shared_ptr<const Document>& document, std::size_t position);

    // Building, used by the reader.
    const AnnotationEntity* addEntity(const std::string& id, const std::string& featureKey);
    const AnnotationEntity* findEntity(const std::string& id) const;
    Subgraph& addSubgraph(Subgraph subgraph);
    Subgraph& subgraph(std::size_t position) { return m_subgraphs[position]; }
    void setError(const std::string& error);
    void addWarning(const std::string& warning) { m_warnings.push_back(warning); }
    void indexSubgraphs();

private:
    std::string m_path;
    std::deque<AnnotationEntity> m_entities;
    std::map<std::string, const AnnotationEntity*> m_entityIndex;
    std::vector<Subgraph> m_subgraphs;
    std::map<std::string, int> m_subgraphIndex;
    std::string m_error;
    std::vector<std::string> m_warnings;
};

} // namespace CSRML
