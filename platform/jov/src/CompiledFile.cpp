#include <CSRML/CompiledFile.h>

#include <GraphMol/ROMol.h>

#include <unordered_map>
#include <utility>

namespace CSRML {

CompiledFile::CompiledFile(boost::shared_ptr<const Document> document)
    : mDocument(std::move(document))
{
    std::set<std::string> ignored;
    std::size_t tooLarge = 0;
    // Queries by what they are compiled from; the empty text is the query
    // that never matches.
    std::unordered_map<std::string, std::uint32_t> known{{std::string(), 0}};
    mQueries.emplace_back();
    mQueryOf.reserve(mDocument->getSubgraphs().size());
    for (const Subgraph& s : mDocument->getSubgraphs()) {
        const auto found =
            known.emplace(SubgraphQuery::compiledFrom(s), std::uint32_t(mQueries.size()));
        if (found.second)
            mQueries.emplace_back(s, &ignored);
        mQueryOf.push_back(found.first->second);
        tooLarge += mQueries[found.first->second].tooLarge();
    }
    mQueries.shrink_to_fit();
    mWarnings = mDocument->getWarnings();
    if (tooLarge > 0)
        mWarnings.push_back(std::to_string(tooLarge) +
            (tooLarge == 1 ? " subgraph has" : " subgraphs have") + " more than " +
            std::to_string(SubgraphQuery::MaxQueryAtoms) + " atoms and never matches.");
    if (!ignored.empty()) {
        std::string keys;
        for (const std::string& k : ignored)
            keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
        mWarnings.push_back(
            "Matching ignores these feature keys of atoms and bonds: " + keys + ".");
    }
}

std::vector<bool> CompiledFile::fingerprint(const RDKit::ROMol& molecule) const
{
    const AtomClassProfile profile = AtomClassProfile::of(molecule);
    // Per distinct query: 0 not yet searched, 1 absent, 2 present.
    std::vector<unsigned char> found(mQueries.size(), 0);
    std::vector<bool> bits(mQueryOf.size());
    for (std::size_t i = 0; i < mQueryOf.size(); ++i) {
        const std::uint32_t q = mQueryOf[i];
        if (found[q] == 0)
            found[q] = mQueries[q].mayOccurIn(profile) && mQueries[q].occursIn(molecule) ? 2 : 1;
        bits[i] = found[q] == 2;
    }
    return bits;
}

} // namespace CSRML
