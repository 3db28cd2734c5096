/*
 * Holds a parsed file: its subgraphs in file order, its annotation entities in blocks of deques so
 * their addresses stay fixed, and the texts of its subgraphs packed into large char blocks.
 * indexSubgraphs sorts the positions by id for the binary search in findSubgraph, so it must run
 * once the ids are final. The parts of a file read side by side fill places made beforehand by
 * resizeSubgraphs and hand over their texts and entities through adoptRest. setError and
 * setRefusal drop the subgraphs and texts but keep the entities.
 */
#include <CSRML/Document.h>

#include "ParallelWork.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace CSRML {

Document::Document(std::string path) : mPath(std::move(path))
{
    // This is the first entity block; addEntity always appends to the last block, so one must
    // exist.
    mEntities.emplace_back(new std::deque<AnnotationEntity>());
}

namespace {

// Texts of subgraphs are kept in blocks of this size; a longer text gets a
// block of its own.
constexpr std::size_t TextBlockSize = std::size_t(1) << 20;

} // namespace

int Document::findSubgraph(const std::string& id) const
{
    // This relies on mSubgraphOrder from indexSubgraphs; while that is empty, every lookup gives
    // -1. Among equal ids the sort is stable, so the earliest in file order is found.
    const auto it = std::lower_bound(mSubgraphOrder.begin(), mSubgraphOrder.end(), id,
        [this](std::uint32_t s, const std::string& key) { return mSubgraphs[s].getId() < key; });
    return it != mSubgraphOrder.end() && mSubgraphs[*it].getId() == id ? static_cast<int>(*it) : -1;
}

boost::shared_ptr<const Subgraph> Document::shareSubgraph(
    const boost::shared_ptr<const Document>& document, std::size_t position)
{
    if (!document || position >= document->mSubgraphs.size())
        return boost::shared_ptr<const Subgraph>();
    // The aliasing constructor shares ownership of the whole document, so the document stays alive
    // while the subgraph pointer is held.
    return boost::shared_ptr<const Subgraph>(document, &document->mSubgraphs[position]);
}

std::vector<const AnnotationEntity*> Document::getAnnotationEntities() const
{
    std::vector<const AnnotationEntity*> all;
    for (const auto& block : mEntities)
        for (const AnnotationEntity& entity : *block)
            all.push_back(&entity);
    return all;
}

const AnnotationEntity* Document::addEntity(const std::string& id, const std::string& featureKey)
{
    // A deque leaves existing elements in place on emplace_back, so pointers returned earlier stay
    // valid.
    mEntities.back()->emplace_back(id, featureKey);
    const AnnotationEntity* entity = &mEntities.back()->back();
    // Entities without an id, made for a bare feature key, are stored but cannot be found; for a
    // repeated id, emplace keeps the first entry.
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
    mRefused = false;
    // Swapping with an empty vector releases the memory, which clear would keep.
    std::vector<Subgraph>().swap(mSubgraphs);
    std::vector<std::uint32_t>().swap(mSubgraphOrder);
    mTextBlocks.clear();
    mTextBlockUsed = mTextBlockSize = 0;
}

void Document::setRefusal(const std::string& reason)
{
    setError(reason);
    // Set after setError, which clears the flag, so only a refusal leaves it true.
    mRefused = true;
}

void Document::indexSubgraphs(unsigned threads)
{
    mSubgraphOrder.resize(mSubgraphs.size());
    for (std::size_t i = 0; i < mSubgraphs.size(); ++i)
        mSubgraphOrder[i] = static_cast<std::uint32_t>(i);
    stableSortOnThreads(mSubgraphOrder, threads, [this](std::uint32_t a, std::uint32_t b) {
        return mSubgraphs[a].getId() < mSubgraphs[b].getId();
    });
}

void Document::resizeSubgraphs(std::size_t count, unsigned threads)
{
    mSubgraphs.reserve(count);
    // The room's pages are taken from the system on every thread at once,
    // rather than one at a time as the subgraphs are placed in it.
    const std::size_t bytes = (mSubgraphs.capacity() - mSubgraphs.size()) * sizeof(Subgraph);
    auto* room = reinterpret_cast<unsigned char*>(mSubgraphs.data() + mSubgraphs.size());
    const std::size_t pieces = bytes >> 24;
    forEachOnThreads(pieces, threads, [&](std::size_t k) {
        const std::size_t begin = bytes * k / pieces;
        std::memset(room + begin, 0, bytes * (k + 1) / pieces - begin);
    });
    // These empty subgraphs are the places that parts later overwrite by position.
    while (mSubgraphs.size() < count)
        mSubgraphs.emplace_back(std::string(), std::string());
}

void Document::adoptRest(Document& part)
{
    // A part's texts and entities are reached by pointers from its
    // subgraphs: the blocks move, what they hold stays.
    for (auto& block : part.mTextBlocks)
        mTextBlocks.insert(mTextBlocks.end() - (mTextBlocks.empty() ? 0 : 1), std::move(block));
    part.mTextBlocks.clear();
    for (auto& block : part.mEntities)
        if (!block->empty())
            mEntities.push_back(std::move(block));
    part.mEntities.clear();
}

const char* Document::keepText(const std::string& text)
{
    // A 3 MiB text gets a 3 MiB block of its own. A 100-byte text goes into the current 1 MiB
    // block, or into a fresh one when fewer than 100 bytes are left. Texts are copied without a
    // terminating zero, so callers must keep the length.
    if (text.size() > TextBlockSize) {
        // A long text has a block of its own, before the current one.
        std::unique_ptr<char[]> block(new char[text.size()]);
        text.copy(block.get(), text.size());
        const char* kept = block.get();
        mTextBlocks.insert(mTextBlocks.end() - (mTextBlocks.empty() ? 0 : 1), std::move(block));
        return kept;
    }
    if (mTextBlocks.empty() || mTextBlockSize - mTextBlockUsed < text.size()) {
        mTextBlocks.emplace_back(new char[TextBlockSize]);
        mTextBlockUsed = 0;
        mTextBlockSize = TextBlockSize;
    }
    char* kept = mTextBlocks.back().get() + mTextBlockUsed;
    text.copy(kept, text.size());
    mTextBlockUsed += text.size();
    return kept;
}

} // namespace CSRML
