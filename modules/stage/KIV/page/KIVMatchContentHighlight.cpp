// Highlighting on the match page: which records are highlighted, the
// matched-group keys of the subgraphs, and binding the current pair's
// record to the drawing components.
#include "page/KIVMatchContent.h"

#include "components/CSRMLCompoundHighlighter2.h"
#include "components/CSRMLSpecialHydrogenVisible2.h"
#include "components/CSRMLSubgraphHighlighter.h"
#include "model/CalculatorParameters.h"
#include "page/MatchSide.h"

#include <ZOF/Dialogs/ZOFDialogs.h>

#include <CSRML/Subgraph.h>
#include <NexaBase/ExceptionBase.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <string>

void KIVMatchContent::updateSubgraphKeys(bool fresh)
{
    SubgraphKeys& keys = mModel.subgraphKeys();
    // Without fresh, keys already made for a subgraph id are kept, and only newly highlighted ids
    // get one.
    if (fresh)
        keys.clear();
    const Talvo::SharedSource& source = mSubgraph->source();
    if (currentSubgraphSourceValid()) {
        Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
        // One CalcJOV 1.0 description is built with the file path. Each pass overwrites RULE with
        // that subgraph's id and then asks for the property key.
        Talvo::CalculatorDescription description =
            manager.createCalculatorDescription("CalcJOV", "1.0");
        setTextParameter(description, "CSRML_FILE", source->path());
        // Only highlighted subgraphs get keys. An id whose reference is not a CSRML subgraph is
        // skipped.
        for (const unsigned id : mModel.highlighted(MatchModel::SubgraphSide)) {
            if (keys.count(id))
                continue;
            const boost::shared_ptr<CSRML::Subgraph> subgraph =
                source->getRefByURId(id).as<CSRML::Subgraph>();
            if (!subgraph)
                continue;
            setTextParameter(description, "RULE", subgraph->getId());
            keys[id] = manager.getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", description);
        }
    }
    // Both components get the map even when the source is not valid; in that case it holds only
    // the keys that were kept.
    mCompoundHighlighter->setKeys(keys);
    mHydrogenRule->setKeys(keys);
}

void KIVMatchContent::refreshSubgraphKeys(bool fresh)
{
    try {
        // A calculator error leaves no partial key map: the keys are cleared and the error box
        // shows the escaped message.
        updateSubgraphKeys(fresh);
    } catch (const NexaBase::ExceptionBase& e) {
        // Without keys the structures are filtered but not marked.
        mModel.subgraphKeys().clear();
        ZOFDialogs::errorMessage(QStringLiteral("KIV cannot mark the matched atoms."),
            QString::fromStdString(e.what()).toHtmlEscaped());
    }
}

void KIVMatchContent::updateHighlight()
{
    mModel.updateHighlight(currentMatches(), mSubgraph->filterEntry(), mCompound->filterEntry());
    // false keeps the keys of subgraphs that are still highlighted, so only newly highlighted ones
    // are calculated. This must follow the model's update because the loop reads its highlighted
    // set.
    refreshSubgraphKeys(false);
    const IdSet& subgraphs = mModel.highlighted(MatchModel::SubgraphSide);
    const IdSet& compounds = mModel.highlighted(MatchModel::CompoundSide);
    mSubgraphHighlighter->setHighlight(subgraphs);
    // The compound highlighter and the hydrogen rule both need the highlighted structures and the
    // highlighted subgraphs.
    mCompoundHighlighter->setHighlight(compounds, subgraphs);
    mHydrogenRule->setHighlight(compounds, subgraphs);
}

void KIVMatchContent::updateContext()
{
    // All four components read the same record, so they are rebound together.
    const Matches* record = currentMatches();
    mSubgraph->bindCounts(record);
    mCompound->bindCounts(record);
    mCompoundHighlighter->setMatches(record);
    mHydrogenRule->setMatches(record);
}
