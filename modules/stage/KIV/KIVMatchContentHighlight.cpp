// Highlighting on the match page: which records are highlighted, the
// matched-group keys of the subgraphs, and binding the current pair's
// record to the drawing components.
#include "KIVMatchContent.h"

#include "CSRMLCompoundHighlighter2.h"
#include "CSRMLContentView.h"
#include "CSRMLHitNumberDrawer.h"
#include "CSRMLSpecialHydrogenVisible2.h"
#include "CSRMLSubgraphHighlighter.h"

#include "Contents/CompoundContentView.h"

#include <CSRML/Subgraph.h>
#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/WrongTypeException.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <string>

namespace {

// Sets a text parameter of the description; it must be a text holder.
void setTextParameter(
    Talvo::CalculatorDescription& description, const std::string& name, const std::string& text)
{
    // getParameter gives null when the description has no parameter of that name. Both a missing
    // parameter and one that holds another type are reported as a WrongTypeException that names
    // std::string as the expected type.
    NexaBase::Any* value = description.getParameter(name);
    if (!value)
        throw NexaBase::WrongTypeException(
            "missing parameter " + name, typeid(std::string), std::string());
    auto* holder = dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(value);
    if (!holder)
        throw NexaBase::WrongTypeException(
            value->getBaseTypeString(), typeid(std::string), std::string());
    // The text is written through the holder's reference, so it changes the description itself.
    // updateSubgraphKeys relies on this when it reuses one description for every subgraph.
    holder->value() = text;
}

} // namespace

// Rebuilds the map from each subgraph's URId to a calculable property key, then hands the map to
// the compound highlighter and the hydrogen rule. They get the map even when it is empty.
void KIVMatchContent::updateSubgraphKeys()
{
    // The map is cleared first. With no current subgraph view or source, both components then
    // receive an empty map.
    mSubgraphKeys.clear();
    if (mCurrentSubgraphView && mCurrentSubgraphSource && mCurrentSubgraphSource.use_count() > 0) {
        Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
        // One description serves every subgraph. CSRML_FILE is set once and only RULE changes per
        // subgraph, so the keys differ only by the subgraph's id.
        Talvo::CalculatorDescription description =
            manager.createCalculatorDescription("CalcJOV", "1.0");
        setTextParameter(description, "CSRML_FILE", mCurrentSubgraphSource->path());
        // The loop walks base indices, not the filtered view. An index without a URId, or whose
        // record is not a Subgraph, is skipped and gets no key.
        for (unsigned i = 0; i < mCurrentSubgraphSource->base_size(); ++i) {
            Talvo::URId id = 0;
            if (!mCurrentSubgraphSource->convertBaseIndexToURId(i, id))
                continue;
            const boost::shared_ptr<CSRML::Subgraph> subgraph =
                mCurrentSubgraphSource->getRefByURId(id).as<CSRML::Subgraph>();
            if (!subgraph)
                continue;
            setTextParameter(description, "RULE", subgraph->getId());
            mSubgraphKeys[id] =
                manager.getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", description);
        }
    }
    mCompoundHighlighter->setKeys(mSubgraphKeys);
    mHydrogenRule->setKeys(mSubgraphKeys);
}

// Works out which subgraphs and structures are highlighted from both selections and the current
// pair's hit matrix. The two sets are then pushed to the three drawing components.
void KIVMatchContent::updateHighlight()
{
    // Both sets stay empty when either view or the match record is missing, so every highlight is
    // cleared.
    IdSet subgraphs;
    IdSet compounds;
    const Matches* record = currentMatches();
    if (mCurrentSubgraphView && mCurrentCompoundView && record) {
        // Rows of the matrix are structures and columns are subgraphs, as both lambdas index
        // hits.at(row, column).
        const KIVMatches::HitMatrix& hits = record->hits;
        // Structures hit by some subgraph of the set, and the reverse.
        const auto hitStructures = [&hits](const IdSet& ofSubgraphs) {
            // A row joins the result at the first selected column that hits it. For example, with
            // subgraphs {2,5}, structure 3 is added if hits.at(3,2) or hits.at(3,5) is set.
            IdSet out;
            for (unsigned r = 0; r < hits.nRows(); ++r)
                for (unsigned s : ofSubgraphs)
                    if (hits.at(r, s)) {
                        out.insert(r);
                        break;
                    }
            return out;
        };
        const auto hitSubgraphs = [&hits](const IdSet& ofStructures) {
            IdSet out;
            for (unsigned s = 0; s < hits.nColumns(); ++s)
                for (unsigned c : ofStructures)
                    if (hits.at(c, s)) {
                        out.insert(s);
                        break;
                    }
            return out;
        };
        // When one side is filtered by the other side's selection, only that selection and what it
        // hits are highlighted. Otherwise each side's own selection is joined with what the other
        // side's selection hits.
        if (compoundsFilteredBySubgraphSelection()) {
            subgraphs = mSelectedSubgraphs;
            compounds = hitStructures(subgraphs);
        } else if (subgraphsFilteredByCompoundSelection()) {
            compounds = mSelectedCompounds;
            subgraphs = hitSubgraphs(compounds);
        } else {
            // Example: selected compounds are {1} and selected subgraphs are {4}. If subgraph 4
            // hits structure 7 and structure 1 hits subgraph 2, the compounds become {1,7} and the
            // subgraphs become {2,4}.
            compounds = mSelectedCompounds;
            const IdSet more = hitStructures(mSelectedSubgraphs);
            compounds.insert(more.begin(), more.end());
            subgraphs = mSelectedSubgraphs;
            const IdSet moreSubgraphs = hitSubgraphs(mSelectedCompounds);
            subgraphs.insert(moreSubgraphs.begin(), moreSubgraphs.end());
        }
    }
    mHighlightedSubgraphs = subgraphs;
    mHighlightedCompounds = compounds;
    mSubgraphHighlighter->setHighlight(mHighlightedSubgraphs);
    mCompoundHighlighter->setHighlight(mHighlightedCompounds, mHighlightedSubgraphs);
    mHydrogenRule->setHighlight(mHighlightedCompounds, mHighlightedSubgraphs);
}

// Binds the current pair's record to the hit-number drawers, the compound highlighter and the
// hydrogen rule. Without a full pair they get an empty source and null pointers, so none of them
// reads an old record.
void KIVMatchContent::updateContext()
{
    const Matches* record = currentMatches();
    if (mCurrentSubgraphView && mCurrentCompoundView && record) {
        // The drawers receive pointers into a record held in mMatches. That record must outlive
        // the binding, which is why removing a view unbinds first.
        mSubgraphHitNumbers->setContext(mCurrentSubgraphSource, &record->subgraphHitCounts);
        mCompoundHitNumbers->setContext(mCurrentCompoundSource, &record->structureHitCounts);
        mCompoundHighlighter->setMatches(record);
        mHydrogenRule->setMatches(record);
    } else {
        mSubgraphHitNumbers->setContext(Talvo::SharedSource(), nullptr);
        mCompoundHitNumbers->setContext(Talvo::SharedSource(), nullptr);
        mCompoundHighlighter->setMatches(nullptr);
        mHydrogenRule->setMatches(nullptr);
    }
}
