#pragma once

#include <Graphics/SharedPrimitive.h>
#include <Talvo/URId.h>

#include <list>
#include <unordered_map>
#include <utility>

// The generated primitives of the grid's records by record id, least
// recently used ones dropped beyond the limit.
class PrimitiveCache
{
public:
    explicit PrimitiveCache(int limit) : mLimit(limit < 1 ? 1 : limit) { }

    // The primitive of a record, or null; a hit becomes the most recent.
    Graphics::SharedPrimitive find(Talvo::URId id);
    void insert(Talvo::URId id, const Graphics::SharedPrimitive& primitive);
    void clear();
    void setLimit(int limit);
    int limit() const { return mLimit; }
    int size() const { return int(mMap.size()); }

private:
    typedef std::list<std::pair<Talvo::URId, Graphics::SharedPrimitive>> Order;
    void trim();
    int mLimit;
    Order mOrder;
    std::unordered_map<Talvo::URId, Order::iterator> mMap;
};
