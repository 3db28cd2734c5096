/*
 * Turns a MetaCompound description into a new Compound. It first rejects bonds naming missing
 * atoms, self-bonds and repeated atom pairs, then marks bonds lying inside a pi system as
 * aromatic. Next it adds atoms and bonds in description order and copies each object's properties
 * as clones. On request it also appends hydrogens, counted by running the same description through
 * RDKit's valence model. The caller receives ownership of the Compound.
 */
#include <Talvo/Modifier2.h>

#include <Talvo/Compound.h>
#include <Talvo/Element.h>
#include <Talvo/MetaCompound.h>

#include <NexaBase/Any.h>
#include <NexaBase/RuntimeException.h>

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <memory>
#include <set>
#include <utility>

namespace Talvo {

namespace {

void copyProperties(const MetaChemObj& from, ChemObj& to)
{
    // Values are cloned, so the description keeps ownership of its own.
    for (const auto& p : from.properties)
        if (p.second)
            to.setProperty(p.first, p.second->clone());
}

// Bonds both of whose atoms lie in one pi system are aromatic.
std::vector<bool> aromaticBonds(const MetaCompound& meta)
{
    std::vector<bool> aromatic(meta.bonds.size(), false);
    // Each bond is tested against each pi system. A bond is marked only when both of its atoms are
    // in the same pi system, so a bond joining two different pi systems stays unmarked.
    for (const MetaPiSys& pi : meta.piSystems)
        for (std::size_t i = 0; i < meta.bonds.size(); ++i)
            if (pi.atoms.count(meta.bonds[i].first) && pi.atoms.count(meta.bonds[i].second))
                aromatic[i] = true;
    return aromatic;
}

// Number of hydrogens each atom needs for its usual valence, by RDKit's
// valence model.
std::vector<unsigned> missingHydrogens(const MetaCompound& meta, const std::vector<bool>& aromatic)
{
    RDKit::RWMol mol;
    for (const MetaAtom& a : meta.atoms) {
        // Atoms go in in description order, so RDKit index i is meta atom i. The third argument
        // hands ownership of the new atom to mol.
        auto* atom = new RDKit::Atom(a.element);
        atom->setFormalCharge(a.charge);
        mol.addAtom(atom, false, true);
    }
    for (std::size_t i = 0; i < meta.bonds.size(); ++i) {
        const MetaBond& b = meta.bonds[i];
        // Aromaticity wins over order. Any order other than 2 or 3, including 0 or 4, becomes
        // single.
        RDKit::Bond::BondType type = aromatic[i] ? RDKit::Bond::AROMATIC
            : b.order == 2                       ? RDKit::Bond::DOUBLE
            : b.order == 3                       ? RDKit::Bond::TRIPLE
                                                 : RDKit::Bond::SINGLE;
        mol.addBond(b.first, b.second, type);
        if (aromatic[i]) {
            // The flag is set on the bond and on both atoms so that sanitization treats the ring
            // as aromatic.
            mol.getBondBetweenAtoms(b.first, b.second)->setIsAromatic(true);
            mol.getAtomWithIdx(b.first)->setIsAromatic(true);
            mol.getAtomWithIdx(b.second)->setIsAromatic(true);
        }
    }
    std::vector<unsigned> counts(meta.atoms.size(), 0);
    try {
        unsigned failed = 0;
        // The XOR clears only the property check from the full sanitization, and failed receives
        // the step that failed.
        RDKit::MolOps::sanitizeMol(
            mol, failed, RDKit::MolOps::SANITIZE_ALL ^ RDKit::MolOps::SANITIZE_PROPERTIES);
    } catch (...) {
        // Keep what the valence model says without a full check.
    }
    // The non-strict update computes implicit valence without throwing on an unusual valence, so
    // counts still come out after a failed sanitization.
    mol.updatePropertyCache(false);
    for (unsigned i = 0; i < mol.getNumAtoms(); ++i)
        counts[i] = mol.getAtomWithIdx(i)->getTotalNumHs();
    return counts;
}

} // namespace

Compound* Modifier2::toCompound(const MetaCompound& meta, bool addHydrogens)
{
    // Every bond is checked before anything is built. Bonds (0,1) and (1,0) collide because minmax
    // maps both to (0,1).
    const std::size_t n = meta.atoms.size();
    std::set<std::pair<unsigned, unsigned>> seen;
    for (const MetaBond& b : meta.bonds) {
        if (b.first >= n || b.second >= n)
            throw NexaBase::RuntimeException("Meta compound bond names atom " +
                std::to_string(b.first >= n ? b.first : b.second) + " of " + std::to_string(n) +
                " atoms.");
        if (b.first == b.second)
            throw NexaBase::RuntimeException(
                "Meta compound bond joins atom " + std::to_string(b.first) + " to itself.");
        if (!seen.insert(std::minmax(b.first, b.second)).second)
            throw NexaBase::RuntimeException("Meta compound has two bonds between atoms " +
                std::to_string(b.first) + " and " + std::to_string(b.second) + ".");
    }
    const std::vector<bool> aromatic = aromaticBonds(meta);

    // The unique_ptr frees the partial compound when ByNumber throws on an atomic number outside
    // the table.
    std::unique_ptr<Compound> compound(new Compound());
    for (const MetaAtom& a : meta.atoms) {
        // Atoms are added in description order, which the bond loop's getAtomByIndex lookups by
        // meta position rely on.
        Atom& atom = compound->addAtom(Element::ByNumber(a.element));
        atom.setFormalCharge(a.charge);
        atom.setIsotope(a.isotope);
        copyProperties(a, atom);
    }
    for (std::size_t i = 0; i < meta.bonds.size(); ++i) {
        const MetaBond& b = meta.bonds[i];
        SigmaSys& bond = compound->addSigmaSys(compound->getAtomByIndex(b.first),
            compound->getAtomByIndex(b.second), b.order, aromatic[i]);
        copyProperties(b, bond);
    }
    if (addHydrogens) {
        const std::vector<unsigned> hydrogens = missingHydrogens(meta, aromatic);
        // Set to the number of meta atoms before any hydrogen is appended.
        compound->mAddedFrom = unsigned(n);
        // Each hydrogen is a new H atom joined by a single bond. A carbon with one single bond
        // whose count comes out as 3 gets three such atoms.
        for (std::size_t i = 0; i < n; ++i)
            for (unsigned h = 0; h < hydrogens[i]; ++h)
                compound->addSigmaSys(
                    compound->getAtomByIndex(unsigned(i)), compound->addAtom(HYDROGEN), 1);
    }
    // Compound-level properties are copied last, after all atoms and bonds exist.
    copyProperties(meta, *compound);
    return compound.release();
}

} // namespace Talvo
