/*
 * Turns a molecule RDKit has parsed into a Compound. fromParsed records the stated radicals,
 * prepares the molecule to obtain bond orders, and reads ring data before hydrogens are added. It
 * then adds hydrogens and creates one Talvo atom per RDKit atom and one bond per RDKit bond, with
 * the same indices, wiring neighbours and double-bond references. The Mol block and SMILES entry
 * points hand each parsed molecule either to fromParsed or, in the check variants, only to
 * RecordPreparation::checkReadable.
 */
#include "CompoundBuilder.h"

#include "BuiltinProperty.h"
#include "FileLayout.h"
#include "RecordParser.h"
#include "RecordPreparation.h"
#include "RecordStereo.h"

#include <NexaBase/ScalarAny.h>

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <tuple>
#include <vector>

namespace Talvo {

std::unique_ptr<Compound> CompoundBuilder::fromParsed(RDKit::RWMol& mol, const std::string& title)
{
    using namespace RDKit;
    // The unpaired electrons the record states (a Mol block's "M  RAD" and
    // RAD=); sanitizing adds those RDKit's valence model guesses for atoms
    // short of their hydrogens.
    std::vector<unsigned> statedRadicals;
    statedRadicals.reserve(mol.getNumAtoms());
    for (const RDKit::Atom* ra : mol.atoms())
        statedRadicals.push_back(ra->getNumRadicalElectrons());
    std::vector<int> orders;
    // This must run before ring data is read and before addHs; orders is indexed by bond index and
    // covers only the bonds that exist now.
    RecordPreparation::prepare(mol, orders);

    // These counts are taken before addHs; added hydrogens and their bonds get indices from here
    // on, which is how the loops below tell them apart.
    const unsigned nHeavy = mol.getNumAtoms();
    const unsigned nBond0 = mol.getNumBonds();

    auto c = std::make_unique<Compound>();
    const RingInfo* ri = mol.getRingInfo();
    c->mRings.reserve(ri->numRings());
    std::vector<unsigned> sizes(nHeavy, 0);
    for (const auto& ring : ri->atomRings()) {
        c->mRings.emplace_back(ring.begin(), ring.end());
        // Ring sizes form a bit mask, with bit k for a ring of k atoms and bit 31 shared by every
        // ring of 31 or more atoms. An atom in a 5-ring and a 6-ring gets 0x60.
        unsigned bit = ring.size() < 31 ? static_cast<unsigned>(ring.size()) : 31u;
        for (int a : ring)
            sizes[a] |= 1u << bit;
    }
    std::vector<char> ringBond(nBond0, 0);
    for (unsigned i = 0; i < nBond0; ++i)
        ringBond[i] = ri->numBondRings(i) > 0;
    std::vector<unsigned short> nRing(nHeavy), minRing(nHeavy);
    for (unsigned i = 0; i < nHeavy; ++i) {
        nRing[i] = static_cast<unsigned short>(ri->numAtomRings(i));
        minRing[i] = static_cast<unsigned short>(ri->minAtomRingSize(i));
    }

    const bool inFile = mol.getNumConformers() > 0;
    const bool hasXY = inFile && FileLayout::usable(mol);
    // Added hydrogens get coordinates only when the file layout is used, so every atom has a
    // position whenever any does.
    MolOps::addHs(mol, false, hasXY);

    const unsigned n = mol.getNumAtoms();
    c->mAtoms.reserve(n);
    const Conformer* conf = hasXY ? &mol.getConformer() : nullptr;
    for (unsigned i = 0; i < n; ++i) {
        const RDKit::Atom* ra = mol.getAtomWithIdx(i);
        int z = ra->getAtomicNum();
        // An atomic number outside the known range becomes 0.
        if (z < 0 || static_cast<unsigned>(z) > Element::nKnownElement())
            z = 0;
        Talvo::Atom* a = new Talvo::Atom(c.get(), i, Element(z));
        a->mCharge = ra->getFormalCharge();
        a->mIsotope = static_cast<int>(ra->getIsotope());
        // A bracket atom of a non-metal short of its hydrogens is a radical
        // ("[CH3]", "[O]"); a metal's valence is no such guide (Mn of
        // permanganate, Cu2+ of a salt), so it keeps only what is stated.
        a->mRadicals = static_cast<int>(
            i < nHeavy && a->mElement.isMetal() ? statedRadicals[i] : ra->getNumRadicalElectrons());
        a->mAromatic = ra->getIsAromatic();
        a->mChirality = RecordStereo::chiralityOf(ra);
        // Ring data exists only for the atoms present before addHs.
        if (i < nHeavy) {
            a->mNRing = nRing[i];
            a->mMinRing = minRing[i];
            a->mRingSizes = sizes[i];
        }
        if (conf) {
            const auto& p = conf->getAtomPos(i);
            a->mX = p.x;
            a->mY = p.y;
            a->mHasXY = true;
        }
        // The isotope is stored as a property only when it is set; 0 means none.
        if (a->mIsotope > 0)
            a->store(Builtin::A_ISOTOPE, new NexaBase::ScalarAny<int>(a->mIsotope));
        c->mAtoms.push_back(a);
    }
    const unsigned nb = mol.getNumBonds();
    c->mBonds.reserve(nb);
    // The list is filled by bond index rather than appended, so mBonds[i] matches RDKit's bond i
    // whatever order bonds() visits the bonds in.
    c->mBonds.assign(nb, nullptr);
    std::vector<std::tuple<SigmaSys*, int, int>> references;
    for (const RDKit::Bond* rb : mol.bonds()) {
        const unsigned i = rb->getIdx();
        Talvo::Atom* f = c->mAtoms[rb->getBeginAtomIdx()];
        Talvo::Atom* s = c->mAtoms[rb->getEndAtomIdx()];
        // Bonds added with the hydrogens have no prepared order and take their Kekulé order.
        int order = i < nBond0 ? orders[i] : RecordPreparation::kekuleOrder(rb);
        SigmaSys* b = new SigmaSys(c.get(), i, f, s, order, rb->getIsAromatic());
        b->mRing = i < nBond0 && ringBond[i];
        b->mFileWedge = RecordStereo::fileWedgeOf(rb);
        switch (rb->getStereo()) {
        case RDKit::Bond::STEREOZ:
        case RDKit::Bond::STEREOCIS:
        case RDKit::Bond::STEREOE:
        case RDKit::Bond::STEREOTRANS:
            // Without exactly two reference atoms the bond keeps its default geometry.
            if (rb->getStereoAtoms().size() == 2) {
                const RDKit::Bond::BondStereo st = rb->getStereo();
                b->mGeometry = st == RDKit::Bond::STEREOZ || st == RDKit::Bond::STEREOCIS
                    ? SigmaSys::Geometry::Cis
                    : SigmaSys::Geometry::Trans;
                // Kept as atom indices until every atom exists.
                references.emplace_back(b, rb->getStereoAtoms()[0], rb->getStereoAtoms()[1]);
            }
            break;
        case RDKit::Bond::STEREOANY:
            b->mGeometry = SigmaSys::Geometry::Unknown;
            break;
        default:
            break;
        }
        f->mNeighbors.push_back(s);
        f->mBonds.push_back(b);
        s->mNeighbors.push_back(f);
        s->mBonds.push_back(b);
        c->mBonds[i] = b;
    }
    // By this second pass mAtoms holds every atom, added hydrogens included, so each stored index
    // resolves.
    for (const auto& [bond, first, second] : references) {
        bond->mReference[0] = c->mAtoms[first];
        bond->mReference[1] = c->mAtoms[second];
    }
    c->mPerceived = true;
    // The atoms from index nHeavy on are the hydrogens addHs added.
    c->mAddedFrom = nHeavy;
    c->mFileLayoutDropped = !hasXY;
    if (!title.empty())
        c->store(Builtin::M_NAME, new NexaBase::ScalarAny<std::string>(title));
    return c;
}

std::unique_ptr<Compound> CompoundBuilder::fromMolBlock(const std::string& molBlock)
{
    std::unique_ptr<Compound> result;
    RecordParser::readMolBlock(molBlock,
        [&](RDKit::RWMol& mol, const std::string& title) { result = fromParsed(mol, title); });
    return result;
}

std::string CompoundBuilder::checkMolBlock(const std::string& molBlock)
{
    std::string name;
    RecordParser::readMolBlock(molBlock, [&](RDKit::RWMol& mol, const std::string& title) {
        RecordPreparation::checkReadable(mol);
        name = title;
    });
    return name;
}

std::unique_ptr<Compound> CompoundBuilder::fromSmiles(
    const std::string& smiles, const std::string& title)
{
    std::unique_ptr<Compound> result;
    RecordParser::readSmiles(smiles, [&](RDKit::RWMol& mol) { result = fromParsed(mol, title); });
    return result;
}

void CompoundBuilder::checkSmiles(const std::string& smiles)
{
    RecordParser::readSmiles(
        smiles, [](RDKit::RWMol& mol) { RecordPreparation::checkReadable(mol); });
}

} // namespace Talvo
