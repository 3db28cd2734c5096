/*
 * Builds the shared highlight components and keeps them in step with the match model. follow gives
 * each side's source to the components of that side, show passes the model's highlight sets, and
 * bind passes the current pair's record. Subgraph group keys are cached per subgraph file behind
 * weak pointers, so a file's keys are reused while its source lives. They are classified against
 * the highlighted subgraphs before drawing.
 */
#include "page/MatchHighlighters.h"

#include "components/CSRMLCompoundHighlighter2.h"
#include "components/CSRMLSpecialHydrogenVisible2.h"
#include "components/CSRMLSubgraphHighlighter.h"
#include "components/KIVColorTable.h"
#include "model/SubgraphGroupKeys.h"

#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/ExceptionBase.h>
#include <Talvo/Source.h>

#include <boost/make_shared.hpp>

// Both highlighters receive the same colour table; the hydrogen rule is given none.
MatchHighlighters::MatchHighlighters() : mColors(KIVColorTable::colors())
{
    mHydrogenRule = boost::make_shared<Graphics::CSRMLSpecialHydrogenVisible2>();
    mSubgraphHighlighter = boost::make_shared<Graphics::CSRMLSubgraphHighlighter>();
    mCompoundHighlighter = boost::make_shared<Graphics::CSRMLCompoundHighlighter2>();
    mCompoundHighlighter->setColors(mColors);
    mSubgraphHighlighter->setColors(mColors);
}

MatchHighlighters::~MatchHighlighters() = default;

std::shared_ptr<SubgraphGroupKeys> MatchHighlighters::keysOf(const Talvo::SharedSource& subgraphs)
{
    std::shared_ptr<SubgraphGroupKeys> found;
    auto kept = mKeysOfFiles.begin();
    // One pass both looks up and compacts the cache: live entries move forward to kept and expired
    // ones are skipped. For example, with [expired, B, C] and C requested, B moves to slot 0, C to
    // slot 1, found takes C's keys, and the erase leaves two entries.
    for (auto it = mKeysOfFiles.begin(); it != mKeysOfFiles.end(); ++it) {
        const Talvo::SharedSource source = it->first.lock();
        if (!source)
            continue;
        if (source == subgraphs)
            found = it->second;
        *kept++ = std::move(*it);
    }
    mKeysOfFiles.erase(kept, mKeysOfFiles.end());
    // A file seen for the first time, or whose earlier source expired, gets new keys that are
    // remembered here.
    if (!found) {
        found = std::make_shared<SubgraphGroupKeys>(subgraphs);
        mKeysOfFiles.emplace_back(subgraphs, found);
    }
    return found;
}

void MatchHighlighters::useKeys(const std::shared_ptr<SubgraphGroupKeys>& keys)
{
    mKeys = keys;
    mCompoundHighlighter->setGroupKeys(keys);
    mHydrogenRule->setGroupKeys(keys);
}

void MatchHighlighters::updateSubgraphKeys(const MatchModel& model,
    const Talvo::SharedSource& subgraphs, bool fresh, const MatchProgress::Idle& idle)
{
    // Without fresh the current keys stay even if subgraphs changed; a null subgraph source clears
    // them.
    if (fresh)
        useKeys(subgraphs ? keysOf(subgraphs) : nullptr);
    if (mKeys)
        mKeys->classify(model.highlighted(MatchModel::SubgraphSide), idle);
}

void MatchHighlighters::refreshSubgraphKeys(const MatchModel& model,
    const Talvo::SharedSource& subgraphs, bool fresh, const MatchProgress::Idle& idle)
{
    try {
        updateSubgraphKeys(model, subgraphs, fresh, idle);
    } catch (const NexaBase::ExceptionBase& e) {
        // Without keys the structures are filtered but not marked.
        useKeys(nullptr);
        ZOFDialogs::errorMessage(QStringLiteral("KIV cannot mark the matched atoms."),
            QString::fromStdString(e.what()).toHtmlEscaped());
    }
}

void MatchHighlighters::follow(MatchModel::Side side, const Talvo::SharedSource& source)
{
    // The subgraph side feeds only the subgraph highlighter; the compound side feeds both the
    // structure highlighter and the hydrogen rule.
    if (side == MatchModel::SubgraphSide) {
        mSubgraphHighlighter->setSource(source);
        return;
    }
    mCompoundHighlighter->setSource(source);
    mHydrogenRule->setSource(source);
}

void MatchHighlighters::show(const MatchModel& model)
{
    const MatchModel::IdSet& subgraphs = model.highlighted(MatchModel::SubgraphSide);
    const MatchModel::IdSet& compounds = model.highlighted(MatchModel::CompoundSide);
    mSubgraphHighlighter->setHighlight(subgraphs);
    // The compound components also get the subgraph set, because which atoms are marked depends on
    // which subgraphs are highlighted.
    mCompoundHighlighter->setHighlight(compounds, subgraphs);
    mHydrogenRule->setHighlight(compounds, subgraphs);
}

void MatchHighlighters::bind(const KIVMatches* record)
{
    mCompoundHighlighter->setMatches(record);
    mHydrogenRule->setMatches(record);
}
