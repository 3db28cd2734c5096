#pragma once

#include "model/RecordIdSet.h"

#include <Talvo/CalculatorDescription.h>
#include <Talvo/PropertyKey.h>
#include <Talvo/SharedSource.h>

#include <boost/weak_ptr.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Talvo {
class Source;
}

// The keys under which the chemistry library gives the atom groups that
// the subgraphs of one CSRML file match in a structure ("CalcJOV",
// "M_JOV_MATCHING_GROUPS"). Subgraphs whose matching atoms and bonds are
// written alike compile into one query and match the same atoms in every
// structure: they form one class, and the class's groups are read under
// one key, that of its first subgraph. A key is made when a structure
// drawing first asks for it, for its class only, so that highlighting a
// file of millions of subgraphs makes no key per subgraph (every key stays
// with the property manager for good).
//
// A subgraph's class is found from its definition the first time it is
// asked for (classify() finds many at once) and kept as a number per
// subgraph. The source is not held: once it is gone, no subgraph not yet
// classified has a class. GUI thread only.
class SubgraphGroupKeys
{
public:
    // No class: the subgraph is not in the file (or the file is gone); its
    // groups are not drawn.
    static constexpr unsigned NoClass = ~0u;

    // The keys of the subgraphs of the source. Throws
    // NexaBase::WrongTypeException when the calculator "CalcJOV" takes no
    // text "CSRML_FILE" or "RULE".
    explicit SubgraphGroupKeys(const Talvo::SharedSource& subgraphs);
    // Keys given for good: the subgraphs of one key are a class.
    explicit SubgraphGroupKeys(const std::map<unsigned int, Talvo::PropertyKey>& keys);

    // The subgraph's class, found now when it was not known.
    unsigned classOf(unsigned subgraph);
    // Finds the classes of these subgraphs now, in the order of their ids,
    // so that drawing finds them at once; idle (when set) runs every some
    // ten thousand subgraphs, where the page lets the window repaint.
    void classify(const RecordIdSet& subgraphs, const std::function<void()>& idle = {});
    // The key of the class, made when first asked for; null for NoClass.
    const Talvo::PropertyKey* key(unsigned groupClass);
    // The classes found so far.
    std::size_t classes() const { return mFirst.size(); }

private:
    unsigned findClass(unsigned subgraph);
    // The text a subgraph's query is compiled from; false when the source
    // or the subgraph is gone.
    bool definition(unsigned subgraph, std::string& text) const;
    const std::string* definitionOf(unsigned groupClass, std::string& scratch) const;

    boost::weak_ptr<Talvo::Source> mSource;
    Talvo::CalculatorDescription mDescription;
    // Per subgraph id: its class, or Unknown.
    std::vector<unsigned> mClassOf;
    // Per class: its first subgraph, its key (invalid until made) and the
    // next class whose definition has the same hash.
    std::vector<unsigned> mFirst;
    std::vector<Talvo::PropertyKey> mKeys;
    std::vector<unsigned> mNextWithHash;
    // The first class of each hash of a definition.
    std::unordered_map<std::size_t, unsigned> mByHash;
    // The definitions of the first classes, kept so that a subgraph of a
    // known class is told without its class's first subgraph being read
    // again; a file of millions of distinct subgraphs keeps a few thousand.
    std::vector<std::string> mKeptDefinitions;
};
