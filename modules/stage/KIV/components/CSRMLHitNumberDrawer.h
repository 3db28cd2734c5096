#pragma once

#include "model/KIVMatches.h"

#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>
#include <Talvo/SharedSource.h>

#include <QMutex>

namespace Graphics {

// Writes a record's hit count into the lower left corner of its cell: for a
// subgraph the number of structures that contain it, for a structure the
// number of subgraphs it contains. The counts belong to the bound match
// record; without one (or for a record the counts do not reach) nothing is
// drawn. Derived names the concrete class for the reflection operations.
template<class Derived>
class HitNumberDrawerBase : public ComponentImpl<Derived, LayerComponent<CompoundLayerData>>
{
public:
    // Binds the side's source and the count vector of the current match
    // record; an empty source and null unbind.
    void setContext(const Talvo::SharedSource& source, const KIVMatches::Counts* counts)
    {
        QMutexLocker lock(&mMutex);
        mSource = source;
        mCounts = counts;
    }
    Talvo::SharedSource source()
    {
        QMutexLocker lock(&mMutex);
        return mSource;
    }
    const KIVMatches::Counts* counts()
    {
        QMutexLocker lock(&mMutex);
        return mCounts;
    }

    void draw(CompoundLayerData& layer) override;

private:
    Talvo::SharedSource mSource;
    const KIVMatches::Counts* mCounts = nullptr;
    QMutex mMutex;
};

class CSRMLHitNumberDrawer : public HitNumberDrawerBase<CSRMLHitNumberDrawer>
{
public:
    static std::string componentName() { return "CSRMLHitNumberDrawer"; }
};

// Twins of the hit-number drawer under their own names.
class CSRMLCompoundHitNumberDrawer : public HitNumberDrawerBase<CSRMLCompoundHitNumberDrawer>
{
public:
    static std::string componentName() { return "CSRMLCompoundHitNumberDrawer"; }
};

class CSRMLSubgraphHitNumberDrawer : public HitNumberDrawerBase<CSRMLSubgraphHitNumberDrawer>
{
public:
    static std::string componentName() { return "CSRMLSubgraphHitNumberDrawer"; }
};

extern template class HitNumberDrawerBase<CSRMLHitNumberDrawer>;
extern template class HitNumberDrawerBase<CSRMLCompoundHitNumberDrawer>;
extern template class HitNumberDrawerBase<CSRMLSubgraphHitNumberDrawer>;

} // namespace Graphics
