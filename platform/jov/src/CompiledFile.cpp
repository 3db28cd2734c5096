#include <CSRML/CompiledFile.h>

#include <GraphMol/ROMol.h>

#include <utility>

namespace CSRML {

CompiledFile::CompiledFile(boost::shared_ptr<const Document> document)
    : m_document(std::move(document))
{
    std::set<std::string> ignored;
    m_queries.reserve(m_document->getSubgraphs().size());
    for (const Subgraph& s : m_document->getSubgraphs())
        m_queries.emplace_back(s, &ignored);
    m_warnings = m_document->getWarnings();
    if (!ignored.empty()) {
        std::string keys;
        for (const std::string& k : ignored)
            keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
        m_warnings.push_back("Matching ignores these feature keys of atoms and bonds: " + keys +
                             ".");
    }
}

std::vector<bool> CompiledFile::fingerprint(const RDKit::ROMol& molecule) const
{
    std::vector<unsigned> elements;
    for (const RDKit::Atom* atom : molecule.atoms()) {
        const unsigned n = static_cast<unsigned>(atom->getAtomicNum());
        if (n >= elements.size())
            elements.resize(n + 1, 0);
        ++elements[n];
    }
    std::vector<bool> bits(m_queries.size());
    for (std::size_t i = 0; i < m_queries.size(); ++i)
        bits[i] = m_queries[i].mayOccurIn(elements) && m_queries[i].occursIn(molecule);
    return bits;
}

} // namespace CSRML
