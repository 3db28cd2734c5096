#include "PrimitiveCache.h"

Graphics::SharedPrimitive PrimitiveCache::find(Talvo::URId id)
{
    auto it = map_.find(id);
    if (it == map_.end()) return Graphics::SharedPrimitive();
    order_.splice(order_.begin(), order_, it->second);
    return it->second->second;
}

void PrimitiveCache::insert(Talvo::URId id, Graphics::SharedPrimitive const& primitive)
{
    auto it = map_.find(id);
    if (it != map_.end()) {
        it->second->second = primitive;
        order_.splice(order_.begin(), order_, it->second);
        return;
    }
    order_.emplace_front(id, primitive);
    map_[id] = order_.begin();
    trim();
}

void PrimitiveCache::clear()
{
    map_.clear();
    order_.clear();
}

void PrimitiveCache::setLimit(int limit)
{
    limit_ = limit < 1 ? 1 : limit;
    trim();
}

void PrimitiveCache::trim()
{
    while (int(map_.size()) > limit_) {
        map_.erase(order_.back().first);
        order_.pop_back();
    }
}
