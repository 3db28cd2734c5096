/*
 * Keeps record primitives in a list, most recent first, with a map from id to list node. Both find
 * and insert splice the node to the front, and trim drops from the back until the map fits the
 * limit.
 */
#include "PrimitiveCache.h"

Graphics::SharedPrimitive PrimitiveCache::find(Talvo::URId id)
{
    auto it = mMap.find(id);
    if (it == mMap.end())
        return Graphics::SharedPrimitive();
    mOrder.splice(mOrder.begin(), mOrder, it->second);
    return it->second->second;
}

void PrimitiveCache::insert(Talvo::URId id, const Graphics::SharedPrimitive& primitive)
{
    auto it = mMap.find(id);
    if (it != mMap.end()) {
        it->second->second = primitive;
        mOrder.splice(mOrder.begin(), mOrder, it->second);
        return;
    }
    mOrder.emplace_front(id, primitive);
    mMap[id] = mOrder.begin();
    trim();
}

void PrimitiveCache::clear()
{
    mMap.clear();
    mOrder.clear();
}

void PrimitiveCache::setLimit(int limit)
{
    mLimit = limit < 1 ? 1 : limit;
    trim();
}

void PrimitiveCache::trim()
{
    while (int(mMap.size()) > mLimit) {
        // The map entry is erased first, while the back node still holds the id to erase it by.
        mMap.erase(mOrder.back().first);
        mOrder.pop_back();
    }
}
