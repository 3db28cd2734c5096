#pragma once

#include "model/KIVMatches.h"
#include "model/MatchModel.h"
#include "model/MatchProgress.h"

#include <Talvo/SharedSource.h>

#include <QColor>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <memory>
#include <utility>
#include <vector>

class SubgraphGroupKeys;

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
// matched-group keys of the current subgraph file. Each component takes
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

    // The keys of the matched atom groups of the subgraph file (null:
    // none), for the structure highlighter and the hydrogen rule: a key is
    // made when a drawing first asks for it, one per class of alike
    // subgraphs (SubgraphGroupKeys), never one per highlighted subgraph.
    // With fresh, the keys follow the file; in any case the classes of the
    // model's highlighted subgraphs are found now (idle runs meanwhile),
    // so that drawing finds them at once. Throws what the property manager
    // throws.
    void updateSubgraphKeys(const MatchModel& model, const Talvo::SharedSource& subgraphs,
        bool fresh, const MatchProgress::Idle& idle = {});
    // updateSubgraphKeys; a failure is told in the error box and leaves the
    // structures filtered but not marked.
    void refreshSubgraphKeys(const MatchModel& model, const Talvo::SharedSource& subgraphs,
        bool fresh, const MatchProgress::Idle& idle = {});

    // The components that follow the side's current source get it.
    void follow(MatchModel::Side side, const Talvo::SharedSource& source);
    // The model's highlight sets, drawn.
    void show(const MatchModel& model);
    // The current pair's record (null without both current views).
    void bind(const KIVMatches* record);

private:
    // The keys of the file, those found before kept while its source lives.
    std::shared_ptr<SubgraphGroupKeys> keysOf(const Talvo::SharedSource& subgraphs);
    void useKeys(const std::shared_ptr<SubgraphGroupKeys>& keys);

    std::vector<QColor> mColors;
    std::shared_ptr<SubgraphGroupKeys> mKeys;
    std::vector<std::pair<boost::weak_ptr<Talvo::Source>, std::shared_ptr<SubgraphGroupKeys>>>
        mKeysOfFiles;
    boost::shared_ptr<Graphics::CSRMLSpecialHydrogenVisible2> mHydrogenRule;
    boost::shared_ptr<Graphics::CSRMLSubgraphHighlighter> mSubgraphHighlighter;
    boost::shared_ptr<Graphics::CSRMLCompoundHighlighter2> mCompoundHighlighter;
};
