/*
 * Builds a Compound from one RDKit molecule: fromMolBlock and fromSmiles parse through
 * RecordParser and hand the molecule to fromParsed, while the check methods run only
 * RecordPreparation::checkReadable on it. fromParsed keeps a fixed order: stated radicals are read
 * before preparation changes them, and ring facts before addHs so that they cover only the file's
 * atoms and bonds. Atoms come next, then bonds, and the double bond reference atoms last. Atoms
 * and bonds keep RDKit's indices, so an index below the file's count names a file atom or bond,
 * and the added hydrogens follow.
 */
#include "Records/CompoundBuilder.h"

#include "Properties/BuiltinProperty.h"
#include "Layout/FileLayout.h"
#include "Records/RecordParser.h"
#include "Records/RecordPreparation.h"
#include "Perception/RecordStereo.h"

#include <NexaBase/ScalarAny.h>

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <tuple>
#include <vector>

namespace Talvo {

// What ring perception found for the file's atoms and bonds, read before
// the hydrogens are added (they join no ring).
struct CompoundBuilder::RingFacts
{
    std::vector<unsigned> sizesOfAtom; // bit k set: the atom is in a ring of k atoms (31: more)
    std::vector<unsigned short> ringCountOfAtom;
    std::vector<unsigned short> smallestRingOfAtom;
    std::vector<char> bondInRing;
};

std::unique_ptr<Compound> CompoundBuilder::fromParsed(RDKit::RWMol& mol, const std::string& title)
{
    // Read before prepare(), which sanitizes the molecule; afterwards the counts would include the
    // radicals sanitizing guessed.
    const std::vector<unsigned> statedRadicals = statedRadicalsOf(mol);
    std::vector<int> fileBondOrders;
    RecordPreparation::prepare(mol, fileBondOrders);

    auto compound = std::make_unique<Compound>();
    // Taken before addHs, so the ring vectors are sized to the file's atoms and bonds only, and
    // the hydrogens added next get indices past their ends.
    const RingFacts rings = perceivedRings(mol, *compound);
    const unsigned fileAtomCount = mol.getNumAtoms();
    const bool hasFileLayout = mol.getNumConformers() > 0 && FileLayout::usable(mol);
    // All hydrogens become explicit atoms; they get coordinates only when the file layout will be
    // copied, so every atom addAtoms reads from the conformer has one.
    RDKit::MolOps::addHs(mol, false, hasFileLayout);

    addAtoms(mol, fileAtomCount, statedRadicals, rings, hasFileLayout, *compound);
    addBonds(mol, fileBondOrders, rings, *compound);
    compound->mPerceived = true;
    // Index of the first added hydrogen: with 5 file atoms, atoms 5 and up are hydrogens from
    // addHs.
    compound->mAddedFrom = fileAtomCount;
    compound->mFileLayoutDropped = !hasFileLayout;
    if (!title.empty())
        compound->store(Builtin::M_NAME, new NexaBase::ScalarAny<std::string>(title));
    return compound;
}

// The unpaired electrons the record states (a Mol block's "M  RAD" and
// RAD=); sanitizing adds those RDKit's valence model guesses for atoms
// short of their hydrogens.
std::vector<unsigned> CompoundBuilder::statedRadicalsOf(const RDKit::RWMol& mol)
{
    std::vector<unsigned> statedRadicals;
    statedRadicals.reserve(mol.getNumAtoms());
    for (const RDKit::Atom* rdAtom : mol.atoms())
        statedRadicals.push_back(rdAtom->getNumRadicalElectrons());
    return statedRadicals;
}

CompoundBuilder::RingFacts CompoundBuilder::perceivedRings(
    const RDKit::RWMol& mol, Compound& compound)
{
    const unsigned atomCount = mol.getNumAtoms();
    const unsigned bondCount = mol.getNumBonds();
    const RDKit::RingInfo* ringInfo = mol.getRingInfo();
    RingFacts facts;
    compound.mRings.reserve(ringInfo->numRings());
    facts.sizesOfAtom.assign(atomCount, 0);
    for (const auto& ring : ringInfo->atomRings()) {
        compound.mRings.emplace_back(ring.begin(), ring.end());
        // A ring of 6 atoms sets bit 6 (value 64); rings of 31 atoms or more all share bit 31, so
        // the shift stays inside 32 bits.
        const unsigned sizeBit = ring.size() < 31 ? static_cast<unsigned>(ring.size()) : 31u;
        for (int atom : ring)
            facts.sizesOfAtom[atom] |= 1u << sizeBit;
    }
    facts.bondInRing.assign(bondCount, 0);
    for (unsigned i = 0; i < bondCount; ++i)
        facts.bondInRing[i] = ringInfo->numBondRings(i) > 0;
    facts.ringCountOfAtom.resize(atomCount);
    facts.smallestRingOfAtom.resize(atomCount);
    for (unsigned i = 0; i < atomCount; ++i) {
        facts.ringCountOfAtom[i] = static_cast<unsigned short>(ringInfo->numAtomRings(i));
        facts.smallestRingOfAtom[i] = static_cast<unsigned short>(ringInfo->minAtomRingSize(i));
    }
    return facts;
}

void CompoundBuilder::addAtoms(const RDKit::RWMol& mol, unsigned fileAtomCount,
    const std::vector<unsigned>& statedRadicals, const RingFacts& rings, bool hasFileLayout,
    Compound& compound)
{
    const unsigned atomCount = mol.getNumAtoms();
    compound.mAtoms.reserve(atomCount);
    const RDKit::Conformer* fileLayout = hasFileLayout ? &mol.getConformer() : nullptr;
    for (unsigned i = 0; i < atomCount; ++i) {
        const RDKit::Atom* rdAtom = mol.getAtomWithIdx(i);
        const bool fromFile = i < fileAtomCount;
        int atomicNumber = rdAtom->getAtomicNum();
        // An atomic number that is negative or past the known elements becomes 0 before Element is
        // built from it.
        if (atomicNumber < 0 || static_cast<unsigned>(atomicNumber) > Element::nKnownElement())
            atomicNumber = 0;
        Talvo::Atom* atom = new Talvo::Atom(&compound, &compound, i, Element(atomicNumber));
        atom->mCharge = rdAtom->getFormalCharge();
        atom->mIsotope = static_cast<int>(rdAtom->getIsotope());
        // A bracket atom of a non-metal short of its hydrogens is a radical
        // ("[CH3]", "[O]"); a metal's valence is no such guide (Mn of
        // permanganate, Cu2+ of a salt), so it keeps only what is stated.
        atom->mRadicals = static_cast<int>(fromFile && atom->mElement.isMetal()
                ? statedRadicals[i]
                : rdAtom->getNumRadicalElectrons());
        atom->mAromatic = rdAtom->getIsAromatic();
        atom->mChirality = RecordStereo::chiralityOf(rdAtom);
        // Ring facts exist only for file atoms; added hydrogens keep the ring values Atom starts
        // with.
        if (fromFile) {
            atom->mNRing = rings.ringCountOfAtom[i];
            atom->mMinRing = rings.smallestRingOfAtom[i];
            atom->mRingSizes = rings.sizesOfAtom[i];
        }
        if (fileLayout) {
            const auto& position = fileLayout->getAtomPos(i);
            atom->mX = position.x;
            atom->mY = position.y;
            atom->mHasXY = true;
        }
        // RDKit's isotope 0 means none stated, so only a set mass number becomes the A_ISOTOPE
        // property.
        if (atom->mIsotope > 0)
            atom->store(Builtin::A_ISOTOPE, new NexaBase::ScalarAny<int>(atom->mIsotope));
        compound.mAtoms.push_back(atom);
    }
}

void CompoundBuilder::addBonds(const RDKit::RWMol& mol, const std::vector<int>& fileBondOrders,
    const RingFacts& rings, Compound& compound)
{
    // bondInRing was sized before addHs, so its length is the file's bond count; bonds to the
    // added hydrogens have larger indices.
    const unsigned fileBondCount = static_cast<unsigned>(rings.bondInRing.size());
    // Filled by index rather than pushed, so each bond sits at its RDKit index whatever order
    // bonds() yields.
    compound.mBonds.assign(mol.getNumBonds(), nullptr);
    // Double bond references, kept as atom indices until every bond exists.
    std::vector<std::tuple<SigmaSys*, int, int>> references;
    for (const RDKit::Bond* rdBond : mol.bonds()) {
        const unsigned i = rdBond->getIdx();
        const bool fromFile = i < fileBondCount;
        Talvo::Atom* begin = compound.mAtoms[rdBond->getBeginAtomIdx()];
        Talvo::Atom* end = compound.mAtoms[rdBond->getEndAtomIdx()];
        // File bonds take the order saved before preparation; a bond to an added hydrogen has none
        // saved, so its Kekule order is taken from RDKit.
        const int order = fromFile ? fileBondOrders[i] : RecordPreparation::kekuleOrder(rdBond);
        SigmaSys* bond =
            new SigmaSys(&compound, &compound, i, begin, end, order, rdBond->getIsAromatic());
        bond->mRing = fromFile && rings.bondInRing[i];
        bond->mFileWedge = RecordStereo::fileWedgeOf(rdBond);
        if (setGeometry(*rdBond, *bond))
            references.emplace_back(bond, rdBond->getStereoAtoms()[0], rdBond->getStereoAtoms()[1]);
        begin->mNeighbors.push_back(end);
        begin->mBonds.push_back(bond);
        end->mNeighbors.push_back(begin);
        end->mBonds.push_back(bond);
        compound.mBonds[i] = bond;
    }
    // Stereo atoms are RDKit atom indices, which match the compound's atom indices because
    // addAtoms pushes atoms in index order.
    for (const auto& [bond, first, second] : references) {
        bond->mReference[0] = compound.mAtoms[first];
        bond->mReference[1] = compound.mAtoms[second];
    }
}

bool CompoundBuilder::setGeometry(const RDKit::Bond& rdBond, SigmaSys& bond)
{
    switch (rdBond.getStereo()) {
    case RDKit::Bond::STEREOZ:
    case RDKit::Bond::STEREOCIS:
    case RDKit::Bond::STEREOE:
    case RDKit::Bond::STEREOTRANS:
        // A cis or trans label without exactly two stereo atoms leaves mGeometry untouched and
        // gives no references.
        if (rdBond.getStereoAtoms().size() != 2)
            return false;
        bond.mGeometry = rdBond.getStereo() == RDKit::Bond::STEREOZ ||
                rdBond.getStereo() == RDKit::Bond::STEREOCIS
            ? SigmaSys::Geometry::Cis
            : SigmaSys::Geometry::Trans;
        return true;
    // Unknown geometry needs no reference atoms, so the result is false even though the geometry
    // is set.
    case RDKit::Bond::STEREOANY:
        bond.mGeometry = SigmaSys::Geometry::Unknown;
        return false;
    default:
        return false;
    }
}

std::unique_ptr<Compound> CompoundBuilder::fromMolBlock(const std::string& molBlock)
{
    std::unique_ptr<Compound> result;
    // The callback builds the compound from the parsed molecule; result is returned as the
    // callback left it, null if it never ran.
    RecordParser::readMolBlock(molBlock,
        [&](RDKit::RWMol& mol, const std::string& title) { result = fromParsed(mol, title); });
    return result;
}

std::string CompoundBuilder::checkMolBlock(const std::string& molBlock)
{
    std::string name;
    RecordParser::readMolBlock(molBlock, [&](RDKit::RWMol& mol, const std::string& title) {
        // Only the readability checks run on the molecule; nothing is built, and the name is the
        // title RecordParser already trimmed.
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

// The parsing helpers of the object model, declared with Compound.
std::unique_ptr<Compound> Compound::fromSmiles(const std::string& smiles)
{
    // An empty title stores no M_NAME, since fromParsed skips it.
    return CompoundBuilder::fromSmiles(smiles, std::string());
}

std::unique_ptr<Compound> Compound::fromMolBlock(const std::string& molBlock)
{
    return CompoundBuilder::fromMolBlock(molBlock);
}

} // namespace Talvo
