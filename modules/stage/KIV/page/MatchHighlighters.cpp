#include "page/MatchHighlighters.h"

#include "components/CSRMLCompoundHighlighter2.h"
#include "components/CSRMLSpecialHydrogenVisible2.h"
#include "components/CSRMLSubgraphHighlighter.h"
#include "components/KIVColorTable.h"
#include "model/CalculatorParameters.h"

#include <ZOF/Dialogs/ZOFDialogs.h>

#include <CSRML/Subgraph.h>
#include <NexaBase/ExceptionBase.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <boost/make_shared.hpp>

MatchHighlighters::MatchHighlighters() : mColors(KIVColorTable::colors())
{
    mHydrogenRule = boost::make_shared<Graphics::CSRMLSpecialHydrogenVisible2>();
    mSubgraphHighlighter = boost::make_shared<Graphics::CSRMLSubgraphHighlighter>();
    mCompoundHighlighter = boost::make_shared<Graphics::CSRMLCompoundHighlighter2>();
    mCompoundHighlighter->setColors(mColors);
    mSubgraphHighlighter->setColors(mColors);
}

MatchHighlighters::~MatchHighlighters() = default;

void MatchHighlighters::updateSubgraphKeys(
    MatchModel& model, const Talvo::Source* subgraphs, bool fresh)
{
    MatchModel::SubgraphKeys& keys = model.subgraphKeys();
    if (fresh)
        keys.clear();
    if (subgraphs) {
        Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
        Talvo::CalculatorDescription description =
            manager.createCalculatorDescription("CalcJOV", "1.0");
        setTextParameter(description, "CSRML_FILE", subgraphs->path());
        for (const unsigned id : model.highlighted(MatchModel::SubgraphSide)) {
            if (keys.count(id))
                continue;
            const boost::shared_ptr<CSRML::Subgraph> subgraph =
                subgraphs->getRefByURId(id).as<CSRML::Subgraph>();
            if (!subgraph)
                continue;
            setTextParameter(description, "RULE", subgraph->getId());
            keys[id] = manager.getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", description);
        }
    }
    mCompoundHighlighter->setKeys(keys);
    mHydrogenRule->setKeys(keys);
}

void MatchHighlighters::refreshSubgraphKeys(
    MatchModel& model, const Talvo::Source* subgraphs, bool fresh)
{
    try {
        updateSubgraphKeys(model, subgraphs, fresh);
    } catch (const NexaBase::ExceptionBase& e) {
        // Without keys the structures are filtered but not marked.
        model.subgraphKeys().clear();
        ZOFDialogs::errorMessage(QStringLiteral("KIV cannot mark the matched atoms."),
            QString::fromStdString(e.what()).toHtmlEscaped());
    }
}

void MatchHighlighters::follow(MatchModel::Side side, const Talvo::SharedSource& source)
{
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
    mCompoundHighlighter->setHighlight(compounds, subgraphs);
    mHydrogenRule->setHighlight(compounds, subgraphs);
}

void MatchHighlighters::bind(const KIVMatches* record)
{
    mCompoundHighlighter->setMatches(record);
    mHydrogenRule->setMatches(record);
}
