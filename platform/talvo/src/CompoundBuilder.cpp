#include "CompoundBuilder.h"

#include "BuiltinProperty.h"
#include "LargeStackThread.h"
#include "RDKitGuard.h"
#include "RecordLimits.h"
#include "RingSystems.h"

#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <RDGeneral/RDLog.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <istream>
#include <streambuf>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Talvo {

namespace {

// RDKit writes its complaints about unreadable records to the error stream;
// the library reports them through its own exceptions instead.
struct QuietRDKit
{
    QuietRDKit()
    {
        boost::logging::disable_logs("rdApp.error");
        boost::logging::disable_logs("rdApp.warning");
        boost::logging::disable_logs("rdApp.info");
    }
};

void quietRDKit()
{
    static const QuietRDKit quiet;
    (void)quiet;
}

// Z values below this are noise of a flat layout.
const double FlatNoise = 1e-4;
// Atoms closer than this share of the mean bond length are on top of each
// other.
const double CoincidentShare = 0.1;

int kekuleOrder(const RDKit::Bond* b)
{
    switch (b->getBondType()) {
    case RDKit::Bond::DOUBLE:
        return 2;
    case RDKit::Bond::TRIPLE:
        return 3;
    default:
        return 1;
    }
}

// Whether the file's positions make a drawing: some atom off the origin,
// flat (a 3D record seen from above hides rings and bonds), and no two atoms
// other than hydrogens on top of each other (two rings stacked look like
// one). Other
// records get a computed layout.
bool usableLayout(const RDKit::ROMol& mol)
{
    const RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    bool offOrigin = false;
    for (unsigned i = 0; i < n; ++i) {
        const RDGeom::Point3D& p = conf.getAtomPos(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
        if (std::fabs(p.z) > FlatNoise)
            return false;
        offOrigin = offOrigin || p.x != 0.0 || p.y != 0.0;
    }
    if (!offOrigin)
        return false;
    double sum = 0.0;
    unsigned counted = 0;
    auto heavy = [&](unsigned i) { return mol.getAtomWithIdx(i)->getAtomicNum() != 1; };
    for (const RDKit::Bond* b : mol.bonds()) {
        if (!heavy(b->getBeginAtomIdx()) || !heavy(b->getEndAtomIdx()))
            continue;
        const double d =
            (conf.getAtomPos(b->getBeginAtomIdx()) - conf.getAtomPos(b->getEndAtomIdx())).length();
        if (d > 0.0) {
            sum += d;
            ++counted;
        }
    }
    if (!counted)
        return true;
    // Atoms are binned on a grid of the threshold's size: a close pair lies
    // in the same or a neighbouring cell, so the check stays linear.
    const double limit = CoincidentShare * sum / counted;
    std::unordered_map<std::int64_t, std::vector<unsigned>> cells;
    cells.reserve(n);
    auto key = [](std::int64_t cx, std::int64_t cy) { return cx * 4000037 + cy; };
    for (unsigned i = 0; i < n; ++i) {
        if (!heavy(i))
            continue;
        const RDGeom::Point3D& p = conf.getAtomPos(i);
        const auto cx = static_cast<std::int64_t>(std::floor(p.x / limit));
        const auto cy = static_cast<std::int64_t>(std::floor(p.y / limit));
        for (std::int64_t ox = -1; ox <= 1; ++ox)
            for (std::int64_t oy = -1; oy <= 1; ++oy) {
                auto it = cells.find(key(cx + ox, cy + oy));
                if (it == cells.end())
                    continue;
                for (unsigned j : it->second) {
                    const RDGeom::Point3D& q = conf.getAtomPos(j);
                    if (std::hypot(p.x - q.x, p.y - q.y) < limit)
                        return false;
                }
            }
        cells[key(cx, cy)].push_back(i);
    }
    return true;
}

// Stereochemistry as RDKit's own readers perceive it: atom configurations
// from SMILES, a Mol block's wedges or its 3D positions (set by the parser),
// double-bond geometry from SMILES bond directions or the positions, then
// the specifications that describe no real stereo element dropped. Records
// without any stereo information are left alone.
void perceiveStereo(RDKit::RWMol& mol)
{
    bool any = false;
    for (const RDKit::Atom* a : mol.atoms())
        any = any || a->getChiralTag() == RDKit::Atom::CHI_TETRAHEDRAL_CW ||
            a->getChiralTag() == RDKit::Atom::CHI_TETRAHEDRAL_CCW;
    for (const RDKit::Bond* b : mol.bonds())
        any = any || b->getBondDir() != RDKit::Bond::NONE ||
            b->getStereo() != RDKit::Bond::STEREONONE ||
            b->hasProp(RDKit::common_properties::_UnknownStereo);
    if (!any)
        return;
    if (mol.getNumConformers()) {
        // The Mol block reader read the geometry before the rings were
        // known: ring double bonds are no stereo bonds.
        RDKit::MolOps::clearSingleBondDirFlags(mol);
        RDKit::MolOps::detectBondStereochemistry(mol);
    }
    RDKit::MolOps::assignStereochemistry(mol, true, true);
}

Atom::Chirality chiralityOf(const RDKit::Atom* a)
{
    switch (a->getChiralTag()) {
    case RDKit::Atom::CHI_TETRAHEDRAL_CW:
        return Atom::Chirality::Clockwise;
    case RDKit::Atom::CHI_TETRAHEDRAL_CCW:
        return Atom::Chirality::Anticlockwise;
    default:
        return Atom::Chirality::Unspecified;
    }
}

// The wedge of a single bond in the Mol block: V2000 bond stereo, V3000 CFG.
SigmaSys::FileWedge fileWedgeOf(const RDKit::Bond* b)
{
    if (b->getBondType() != RDKit::Bond::SINGLE)
        return SigmaSys::FileWedge::None;
    unsigned v = 0;
    if (b->getPropIfPresent(RDKit::common_properties::_MolFileBondStereo, v))
        return v == 1 ? SigmaSys::FileWedge::Wedge
            : v == 6  ? SigmaSys::FileWedge::Hash
            : v == 4  ? SigmaSys::FileWedge::Either
                      : SigmaSys::FileWedge::None;
    if (b->getPropIfPresent(RDKit::common_properties::_MolFileBondCfg, v))
        return v == 1 ? SigmaSys::FileWedge::Wedge
            : v == 3  ? SigmaSys::FileWedge::Hash
            : v == 2  ? SigmaSys::FileWedge::Either
                      : SigmaSys::FileWedge::None;
    return SigmaSys::FileWedge::None;
}

} // namespace

namespace {

// The steps of the build that can find a record unreadable, in the order of
// the build: the ring system bound, sanitizing (valences, Kekule form,
// radicals, hydrogens; rings are the plain smallest set, no
// symmetrisation; conjugation is not needed) and the bound on atoms with
// hydrogens. What the build does to a molecule that passed these (ring
// perception, aromaticity, hybridization, stereochemistry) finds no record
// unreadable, so the check of a record runs these and nothing more. Throws
// where RDKit finds the record unreadable.
void checkReadable(RDKit::RWMol& mol)
{
    using namespace RDKit;
    quietRDKit();
    // Ring finding (in sanitizing, Kekule assignment and below) grows fast
    // with the size of a ring system, so that is bounded before.
    if (mol.getNumAtoms() > RecordLimits::MaxRingSystemAtoms) {
        std::vector<RingSystems::Edge> edges;
        edges.reserve(mol.getNumBonds());
        for (const RDKit::Bond* b : mol.bonds())
            edges.emplace_back(b->getBeginAtomIdx(), b->getEndAtomIdx());
        RecordLimits::checkRingSystem(RingSystems::largestAtoms(mol.getNumAtoms(), edges));
    }
    unsigned failed = 0;
    unsigned ops = MolOps::SANITIZE_ALL ^ MolOps::SANITIZE_SYMMRINGS ^
        MolOps::SANITIZE_SETAROMATICITY ^ MolOps::SANITIZE_SETCONJUGATION ^
        MolOps::SANITIZE_SETHYBRIDIZATION ^ MolOps::SANITIZE_CLEANUPCHIRALITY;
    MolOps::sanitizeMol(mol, failed, ops);
    // Each hydrogen becomes an atom in the build: a few bracket atoms can
    // ask for any number of them.
    std::size_t withHydrogens = mol.getNumAtoms();
    for (const RDKit::Atom* a : mol.atoms())
        withHydrogens += a->getTotalNumHs(false);
    RecordLimits::checkWithHydrogens(withHydrogens);
}

// Everything the build does to the RDKit molecule before it makes the
// compound: checkReadable, then rings, aromaticity, hybridization and
// stereochemistry. The Kekule bond orders are taken into orders (by bond
// index) before aromaticity changes them.
void prepare(RDKit::RWMol& mol, std::vector<int>& orders)
{
    using namespace RDKit;
    checkReadable(mol);
    if (!mol.getRingInfo()->isInitialized())
        MolOps::findSSSR(mol);
    // Bonds are visited by iteration: looking one up by its index walks the
    // bond list, which would make the build quadratic in the bond count.
    orders.assign(mol.getNumBonds(), 1);
    for (const RDKit::Bond* b : mol.bonds())
        orders[b->getIdx()] = kekuleOrder(b);
    MolOps::setAromaticity(mol);
    MolOps::setHybridization(mol);
    perceiveStereo(mol);
}

} // namespace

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
    prepare(mol, orders);

    const unsigned nHeavy = mol.getNumAtoms();
    const unsigned nBond0 = mol.getNumBonds();

    auto c = std::make_unique<Compound>();
    const RingInfo* ri = mol.getRingInfo();
    c->mRings.reserve(ri->numRings());
    std::vector<unsigned> sizes(nHeavy, 0);
    for (const auto& ring : ri->atomRings()) {
        c->mRings.emplace_back(ring.begin(), ring.end());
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
    const bool hasXY = inFile && usableLayout(mol);
    MolOps::addHs(mol, false, hasXY);

    const unsigned n = mol.getNumAtoms();
    c->mAtoms.reserve(n);
    const Conformer* conf = hasXY ? &mol.getConformer() : nullptr;
    for (unsigned i = 0; i < n; ++i) {
        const RDKit::Atom* ra = mol.getAtomWithIdx(i);
        int z = ra->getAtomicNum();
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
        a->mChirality = chiralityOf(ra);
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
        if (a->mIsotope > 0)
            a->store(Builtin::A_ISOTOPE, new NexaBase::ScalarAny<int>(a->mIsotope));
        c->mAtoms.push_back(a);
    }
    const unsigned nb = mol.getNumBonds();
    c->mBonds.reserve(nb);
    c->mBonds.assign(nb, nullptr);
    std::vector<std::tuple<SigmaSys*, int, int>> references;
    for (const RDKit::Bond* rb : mol.bonds()) {
        const unsigned i = rb->getIdx();
        Talvo::Atom* f = c->mAtoms[rb->getBeginAtomIdx()];
        Talvo::Atom* s = c->mAtoms[rb->getEndAtomIdx()];
        int order = i < nBond0 ? orders[i] : kekuleOrder(rb);
        SigmaSys* b = new SigmaSys(c.get(), i, f, s, order, rb->getIsAromatic());
        b->mRing = i < nBond0 && ringBond[i];
        b->mFileWedge = fileWedgeOf(rb);
        switch (rb->getStereo()) {
        case RDKit::Bond::STEREOZ:
        case RDKit::Bond::STEREOCIS:
        case RDKit::Bond::STEREOE:
        case RDKit::Bond::STEREOTRANS:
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
    for (const auto& [bond, first, second] : references) {
        bond->mReference[0] = c->mAtoms[first];
        bond->mReference[1] = c->mAtoms[second];
    }
    c->mPerceived = true;
    c->mAddedFrom = nHeavy;
    c->mFileLayoutDropped = !hasXY;
    if (!title.empty())
        c->store(Builtin::M_NAME, new NexaBase::ScalarAny<std::string>(title));
    return c;
}

namespace {

// Reads a text in place as a stream: RDKit's reader of a string copies it
// into a stream of its own, a large block per record.
class TextBuffer : public std::streambuf
{
public:
    void reset(const std::string& text)
    {
        char* p = const_cast<char*>(text.data());
        setg(p, p, p + text.size());
    }

protected:
    pos_type seekoff(
        off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        const off_type base = dir == std::ios_base::beg ? 0
            : dir == std::ios_base::cur                 ? gptr() - eback()
                                                        : egptr() - eback();
        const off_type to = base + off;
        if (to < 0 || to > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + to, egptr());
        return pos_type(to);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override
    {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

// The SMILES text as an error quotes it: the reasons of invalid records are
// kept, so a long text is cut.
std::string quoted(const std::string& smiles)
{
    const std::size_t shown = 200;
    return smiles.size() <= shown ? smiles : smiles.substr(0, shown) + "...";
}

// Runs the reading of a record of that many atoms where the stack is large
// enough for it.
void withStackFor(std::size_t atoms, const std::function<void()>& work)
{
    if (atoms > LargeStackThread::AtomsOnCallingThread)
        LargeStackThread::run(work);
    else
        work();
}

// Reads a Mol block as RDKit's parser leaves it (not sanitized) and hands
// the molecule and its title to use; the check and the build read alike.
// A block past the size bounds is refused before RDKit sees it.
template<class Use>
void readMolBlock(const std::string& molBlock, Use&& use)
{
    RecordLimits::Counts counts;
    RecordLimits::checkMolBlock(molBlock, counts);
    quietRDKit();
    withStackFor(counts.atoms, [&] {
        // One stream per thread, reset for each record.
        thread_local TextBuffer buffer;
        thread_local std::istream stream(&buffer);
        guardRDKit([&] {
            buffer.reset(molBlock);
            stream.clear();
            unsigned line = 0;
            std::unique_ptr<RDKit::RWMol> mol(
                RDKit::MolDataStreamToMol(stream, line, false, false, true));
            if (!mol)
                throw NexaBase::RuntimeException("Not a readable Mol block");
            std::string title;
            mol->getPropIfPresent(RDKit::common_properties::_Name, title);
            // Trailing blanks and line ends of the title line are not part of the name.
            while (!title.empty() &&
                (title.back() == ' ' || title.back() == '\t' || title.back() == '\r'))
                title.pop_back();
            use(*mol, title);
        });
    });
}

// Reads a SMILES text as RDKit's parser leaves it (not sanitized).
template<class Use>
void readSmiles(const std::string& smiles, Use&& use)
{
    // RDKit would read the text only up to a NUL byte and build a part of
    // the structure.
    if (smiles.find('\0') != std::string::npos)
        throw NexaBase::RuntimeException("The SMILES text holds a NUL byte");
    const RecordLimits::Counts counts = RecordLimits::smilesCounts(smiles);
    RecordLimits::check(counts);
    quietRDKit();
    withStackFor(counts.atoms, [&] {
        guardRDKit([&] {
            RDKit::SmilesParserParams params;
            params.sanitize = false;
            params.removeHs = false;
            params.allowCXSMILES = false;
            params.parseName = false;
            std::unique_ptr<RDKit::RWMol> mol(RDKit::SmilesToMol(smiles, params));
            if (!mol)
                throw NexaBase::RuntimeException(
                    "Not a readable SMILES text: '" + quoted(smiles) + "'");
            use(*mol);
        });
    });
}

} // namespace

std::unique_ptr<Compound> CompoundBuilder::fromMolBlock(const std::string& molBlock)
{
    std::unique_ptr<Compound> result;
    readMolBlock(molBlock,
        [&](RDKit::RWMol& mol, const std::string& title) { result = fromParsed(mol, title); });
    return result;
}

std::string CompoundBuilder::checkMolBlock(const std::string& molBlock)
{
    std::string name;
    readMolBlock(molBlock, [&](RDKit::RWMol& mol, const std::string& title) {
        checkReadable(mol);
        name = title;
    });
    return name;
}

std::unique_ptr<Compound> CompoundBuilder::fromSmiles(
    const std::string& smiles, const std::string& title)
{
    std::unique_ptr<Compound> result;
    readSmiles(smiles, [&](RDKit::RWMol& mol) { result = fromParsed(mol, title); });
    return result;
}

void CompoundBuilder::checkSmiles(const std::string& smiles)
{
    readSmiles(smiles, [](RDKit::RWMol& mol) { checkReadable(mol); });
}

} // namespace Talvo
