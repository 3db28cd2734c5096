#include <CSRML/Document.h>

#include <utility>

namespace CSRML {

Document::Document(std::string path) : m_path(std::move(path)) {}

int Document::findSubgraph(const std::string& id) const
{
    const auto it = m_subgraphIndex.find(id);
    return it == m_subgraphIndex.end() ? -1 : it->second;
}

boost::shared_ptr<const Subgraph> Document::shareSubgraph(
    const boost::shared_ptr<const Document>& document, std::size_t position)
{
    if (!document || position >= document->m_subgraphs.size())
        return boost::shared_ptr<const Subgraph>();
    return boost::shared_ptr<const Subgraph>(document, &document->m_subgraphs[position]);
}

const AnnotationEntity* Document::addEntity(const std::string& id, const std::string& featureKey)
{
    m_entities.emplace_back(id, featureKey);
    const AnnotationEntity* entity = &m_entities.back();
    if (!id.empty())
        m_entityIndex.emplace(id, entity);
    return entity;
}

const AnnotationEntity* Document::findEntity(const std::string& id) const
{
    const auto it = m_entityIndex.find(id);
    return it == m_entityIndex.end() ? nullptr : it->second;
}

Subgraph& Document::addSubgraph(Subgraph subgraph)
{
    m_subgraphs.push_back(std::move(subgraph));
    return m_subgraphs.back();
}

void Document::setError(const std::string& error)
{
    m_error = error;
    m_subgraphs.clear();
    m_subgraphIndex.clear();
}

void Document::indexSubgraphs()
{
    m_subgraphIndex.clear();
    for (std::size_t i = 0; i < m_subgraphs.size(); ++i)
        m_subgraphIndex.emplace(m_subgraphs[i].getId(), static_cast<int>(i));
}

} // namespace CSRML
