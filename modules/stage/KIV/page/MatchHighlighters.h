#pragma once

#include "model/KIVMatches.h"
#include "model/MatchModel.h"

#include <Talvo/SharedSource.h>

#include <QColor>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace Talvo {
class Source;
}

namespace Graphics {
class CSRMLCompoundHighlighter2;
class CSRMLSpecialHydrogenVisible2;
class CSRMLSubgraphHighlighter;
} // namespace Graphics

// The match page's shared highlight components, which every view of a side
// draws through: the subgraph highlighter (the subgraph cells filled with
// their colour), the structure highlighter and the hydrogen rule (the
// matched atoms of the highlighted structures marked), with the table of
// subgraph colours they share. They follow the current sources, the
// highlight sets of the match model, the current pair's record and the
// matched-group keys of the highlighted subgraphs. Each component takes
// its own lock in its setters. GUI thread only.
class MatchHighlighters
{
public:
    // The colour table, then the components: the hydrogen rule, the subgraph
    // highlighter and the structure highlighter, both highlighters with the
    // colours.
    MatchHighlighters();
    ~MatchHighlighters();

    MatchHighlighters(const MatchHighlighters&) = delete;
    MatchHighlighters& operator=(const MatchHighlighters&) = delete;

    const std::vector<QColor>& colors() const { return mColors; }
    const boost::shared_ptr<Graphics::CSRMLSubgraphHighlighter>& subgraphHighlighter() const
    {
        return mSubgraphHighlighter;
    }
    const boost::shared_ptr<Graphics::CSRMLCompoundHighlighter2>& compoundHighlighter() const
    {
        return mCompoundHighlighter;
    }
    const boost::shared_ptr<Graphics::CSRMLSpecialHydrogenVisible2>& hydrogenRule() const
    {
        return mHydrogenRule;
    }

    // The keys of the matched atom groups of the model's highlighted
    // subgraphs of `subgraphs` (null: none), for the structure highlighter
    // and the hydrogen rule: only those are drawn, and a key is made once
    // per subgraph of the current file, when the subgraph is first
    // highlighted (every key stays with the property manager for good).
    // With fresh, the keys of an earlier file go first. Throws what the
    // property manager throws.
    void updateSubgraphKeys(MatchModel& model, const Talvo::Source* subgraphs, bool fresh);
    // updateSubgraphKeys; a failure is told in the error box and leaves the
    // structures filtered but not marked.
    void refreshSubgraphKeys(MatchModel& model, const Talvo::Source* subgraphs, bool fresh);

    // The components that follow the side's current source get it.
    void follow(MatchModel::Side side, const Talvo::SharedSource& source);
    // The model's highlight sets, drawn.
    void show(const MatchModel& model);
    // The current pair's record (null without both current views).
    void bind(const KIVMatches* record);

private:
    std::vector<QColor> mColors;
    boost::shared_ptr<Graphics::CSRMLSpecialHydrogenVisible2> mHydrogenRule;
    boost::shared_ptr<Graphics::CSRMLSubgraphHighlighter> mSubgraphHighlighter;
    boost::shared_ptr<Graphics::CSRMLCompoundHighlighter2> mCompoundHighlighter;
};
