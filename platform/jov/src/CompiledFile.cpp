#include <CSRML/CompiledFile.h>

#include <GraphMol/ROMol.h>

#include <utility>

namespace CSRML {

CompiledFile::CompiledFile(boost::shared_ptr<const Document> document)
    : mDocument(std::move(document))
{
    std::set<std::string> ignored;
    std::size_t tooLarge = 0;
    mQueries.reserve(mDocument->getSubgraphs().size());
    for (const Subgraph& s : mDocument->getSubgraphs()) {
        mQueries.emplace_back(s, &ignored);
        tooLarge += mQueries.back().tooLarge();
    }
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
    std::vector<bool> bits(mQueries.size());
    for (std::size_t i = 0; i < mQueries.size(); ++i)
        bits[i] = mQueries[i].mayOccurIn(profile) && mQueries[i].occursIn(molecule);
    return bits;
}

} // namespace CSRML
