#include <CSRML/Document.h>

#include <utility>

namespace CSRML {

Document::Document(std::string path) : mPath(std::move(path)) { }

int Document::findSubgraph(const std::string& id) const
{
    const auto it = mSubgraphIndex.find(id);
    return it == mSubgraphIndex.end() ? -1 : it->second;
}

boost::shared_ptr<const Subgraph> Document::shareSubgraph(
    const boost::shared_ptr<const Document>& document, std::size_t position)
{
    if (!document || position >= document->mSubgraphs.size())
        return boost::shared_ptr<const Subgraph>();
    return boost::shared_ptr<const Subgraph>(document, &document->mSubgraphs[position]);
}

const AnnotationEntity* Document::addEntity(const std::string& id, const std::string& featureKey)
{
    mEntities.emplace_back(id, featureKey);
    const AnnotationEntity* entity = &mEntities.back();
    if (!id.empty())
        mEntityIndex.emplace(id, entity);
    return entity;
}

const AnnotationEntity* Document::findEntity(const std::string& id) const
{
    const auto it = mEntityIndex.find(id);
    return it == mEntityIndex.end() ? nullptr : it->second;
}

Subgraph& Document::addSubgraph(Subgraph subgraph)
{
    mSubgraphs.push_back(std::move(subgraph));
    return mSubgraphs.back();
}

void Document::setError(const std::string& error)
{
    mError = error;
    mSubgraphs.clear();
    mSubgraphIndex.clear();
}

void Document::indexSubgraphs()
{
    mSubgraphIndex.clear();
    for (std::size_t i = 0; i < mSubgraphs.size(); ++i)
        mSubgraphIndex.emplace(mSubgraphs[i].getId(), static_cast<int>(i));
}

} // namespace CSRML
