/*
 * Reads, sets and draws cis/trans stereo across cumulated double-bond chains with an odd bond
 * count of three or more. readDirections parses the SMILES text again with '=' turned into '-' to
 * recover "/" and "\" marks on the chain ends' single bonds, and keeps them in a bond property.
 * perceive turns those marks into cis or trans on the chain's middle bond, using canonical ranks
 * to require distinguishable substituents. It does nothing unless readDirections left a mark, so
 * that call must come first. keepInLayout mirrors part of a 2D layout when the drawn sides
 * disagree with a Compound bond's stated geometry.
 */
#include "Perception/CumuleneStereo.h"

#include <Talvo/Atom.h>
#include <Talvo/Compound.h>
#include <Talvo/SigmaSys.h>

#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <GraphMol/new_canon.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Talvo {

namespace {

// The value stored here is an RDKit BondDir cast to unsigned.
const char* const DirectionProperty = "_cumuleneEndDirection";

// Counts only bonds typed DOUBLE; aromatic bonds do not count.
unsigned doubleBonds(const RDKit::ROMol& mol, const RDKit::Atom* atom)
{
    unsigned n = 0;
    for (const RDKit::Bond* b : mol.atomBonds(atom))
        n += b->getBondType() == RDKit::Bond::DOUBLE;
    return n;
}

// An atom inside a cumulated chain: two bonds, both double.
bool inner(const RDKit::ROMol& mol, const RDKit::Atom* atom)
{
    // E.g. the central carbon of C=C=C.
    return atom->getDegree() == 2 && doubleBonds(mol, atom) == 2;
}

// Where a chain of cumulated atoms ends, walking from `at` away from `from`.
unsigned chainEnd(const RDKit::ROMol& mol, unsigned at, unsigned from)
{
    // The guard caps the walk at atom count plus one steps, so a ring of cumulated atoms cannot
    // loop forever. It returns wherever the walk stopped.
    for (unsigned guard = 0; guard <= mol.getNumAtoms(); ++guard) {
        const RDKit::Atom* atom = mol.getAtomWithIdx(at);
        if (!inner(mol, atom))
            return at;
        unsigned next = at;
        // An inner atom has exactly two bonds, so the one not leading back to `from` gives the
        // next atom.
        for (const RDKit::Bond* b : mol.atomBonds(atom))
            if (b->getOtherAtomIdx(at) != from)
                next = b->getOtherAtomIdx(at);
        from = at;
        at = next;
    }
    return at;
}

// +1 when the substituent of a single bond with a direction lies above the
// chain's end, -1 below, 0 without a direction ("/" from the substituent to
// the end climbs, so the substituent lies below).
int side(const RDKit::Bond* single, unsigned end)
{
    unsigned dir = 0;
    if (!single->getPropIfPresent(DirectionProperty, dir))
        return 0;
    // ENDUPRIGHT gives +1, ENDDOWNRIGHT gives -1 and any other value gives 0.
    const int up = dir == RDKit::Bond::ENDUPRIGHT ? 1 : dir == RDKit::Bond::ENDDOWNRIGHT ? -1 : 0;
    // A stored direction reads from the bond's begin atom, so the sign flips when the bond begins
    // at the substituent. ENDUPRIGHT gives +1 when the bond begins at the end and -1 when it
    // begins at the substituent.
    return single->getBeginAtomIdx() == end ? up : -up;
}

} // namespace

std::vector<CumuleneStereo::Chain> CumuleneStereo::oddChains(const RDKit::ROMol& mol)
{
    std::vector<Chain> out;
    for (const RDKit::Atom* start : mol.atoms()) {
        // Only a chain end can start a walk: an atom that is not inner and has exactly one double
        // bond.
        if (inner(mol, start) || doubleBonds(mol, start) != 1)
            continue;
        const RDKit::Bond* first = nullptr;
        for (const RDKit::Bond* b : mol.atomBonds(start))
            if (b->getBondType() == RDKit::Bond::DOUBLE)
                first = b;
        Chain chain;
        chain.atoms.push_back(start->getIdx());
        unsigned at = first->getOtherAtomIdx(start->getIdx()), from = start->getIdx();
        // The size bound stops the walk should it circle a ring.
        while (inner(mol, mol.getAtomWithIdx(at)) && chain.atoms.size() <= mol.getNumAtoms()) {
            chain.atoms.push_back(at);
            unsigned next = at;
            for (const RDKit::Bond* b : mol.atomBonds(mol.getAtomWithIdx(at)))
                if (b->getOtherAtomIdx(at) != from)
                    next = b->getOtherAtomIdx(at);
            from = at;
            at = next;
        }
        chain.atoms.push_back(at);
        // Four atoms of C=C=C=C give 3 bonds and are kept. C=C=C gives 2 and C=C gives 1, and both
        // are skipped.
        const std::size_t bonds = chain.atoms.size() - 1;
        // Each chain once, from its end of lower index; a ring of cumulated
        // atoms has no end.
        if (bonds < 3 || bonds % 2 == 0 || at <= start->getIdx() ||
            doubleBonds(mol, mol.getAtomWithIdx(at)) != 1)
            continue;
        // The middle bond joins atoms[k] and atoms[k+1]. Three bonds give k = 1 and five give k =
        // 2.
        const std::size_t k = bonds / 2;
        chain.middle = mol.getBondBetweenAtoms(chain.atoms[k], chain.atoms[k + 1])->getIdx();
        out.push_back(chain);
    }
    return out;
}

bool CumuleneStereo::hasGeometry(
    const RDKit::ROMol& mol, const Chain& chain, const std::vector<unsigned>& ranks)
{
    // Both ends must carry distinguishable substituents, or the bond has no cis/trans.
    for (int e = 0; e < 2; ++e) {
        const unsigned end = e ? chain.atoms.back() : chain.atoms.front();
        const unsigned along = e ? chain.atoms[chain.atoms.size() - 2] : chain.atoms[1];
        std::vector<unsigned> subs;
        for (const RDKit::Bond* b : mol.atomBonds(mol.getAtomWithIdx(end)))
            if (b->getOtherAtomIdx(end) != along)
                subs.push_back(b->getOtherAtomIdx(end));
        // Hydrogens present as neighbouring atoms are already in subs; this count adds the ones
        // held on the atom itself.
        const unsigned hydrogens = mol.getAtomWithIdx(end)->getTotalNumHs(false);
        // One substituent and one hydrogen, or two substituents of different canonical rank and no
        // hydrogen, count as distinct. An end bearing two methyls has equal ranks and fails. One
        // substituent with no hydrogen fails too.
        const bool different = (subs.size() == 1 && hydrogens == 1) ||
            (subs.size() == 2 && hydrogens == 0 && ranks[subs[0]] != ranks[subs[1]]);
        if (!different)
            return false;
    }
    return true;
}

void CumuleneStereo::readDirections(const std::string& smiles, RDKit::RWMol& mol)
{
    // Without any direction mark there is nothing to read.
    if (smiles.find_first_of("/\\") == std::string::npos)
        return;
    const std::vector<Chain> chains = oddChains(mol);
    if (chains.empty())
        return;
    // The same text with single bonds only: the same atoms and bonds in the
    // same order, and the reader keeps every direction.
    std::string flat = smiles;
    std::replace(flat.begin(), flat.end(), '=', '-');
    // Sanitizing is off so that the flat text parses despite its changed valences, and hydrogens
    // are kept so the atom counts can match.
    RDKit::SmilesParserParams params;
    params.sanitize = false;
    params.removeHs = false;
    params.allowCXSMILES = false;
    params.parseName = false;
    std::unique_ptr<RDKit::RWMol> single;
    try {
        // A parse failure leaves the molecule without direction marks.
        single.reset(RDKit::SmilesToMol(flat, params));
    } catch (const std::exception&) {
        return;
    }
    // Equal counts guard that indices line up; otherwise no direction is read.
    if (!single || single->getNumAtoms() != mol.getNumAtoms() ||
        single->getNumBonds() != mol.getNumBonds())
        return;
    for (const Chain& chain : chains)
        for (unsigned end : {chain.atoms.front(), chain.atoms.back()})
            for (RDKit::Bond* b : mol.atomBonds(mol.getAtomWithIdx(end))) {
                const RDKit::Bond* twin = single->getBondWithIdx(b->getIdx());
                // Begin and end atoms are compared too, so a pair whose indices drifted apart is
                // skipped. Only single bonds receive a mark.
                if (b->getBondType() != RDKit::Bond::SINGLE ||
                    twin->getBeginAtomIdx() != b->getBeginAtomIdx() ||
                    twin->getEndAtomIdx() != b->getEndAtomIdx())
                    continue;
                const RDKit::Bond::BondDir dir = twin->getBondDir();
                // Other directions, including none, are not recorded.
                if (dir == RDKit::Bond::ENDUPRIGHT || dir == RDKit::Bond::ENDDOWNRIGHT)
                    b->setProp(DirectionProperty, unsigned(dir));
            }
}

void CumuleneStereo::perceive(RDKit::RWMol& mol)
{
    bool any = false;
    for (const RDKit::Bond* b : mol.bonds())
        any = any || b->hasProp(DirectionProperty);
    if (!any)
        return;
    const std::vector<Chain> chains = oddChains(mol);
    std::vector<unsigned> ranks;
    // Ties are kept (third argument false), so equal substituents share a rank, which hasGeometry
    // needs. Chirality is left out and isotopes are counted.
    RDKit::Canon::rankMolAtoms(mol, ranks, false, false, true);
    for (const Chain& chain : chains) {
        // -1 and 0 mean that no directed single bond has been found at that end yet.
        int refs[2] = {-1, -1}, sides[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            const unsigned end = e ? chain.atoms.back() : chain.atoms.front();
            const unsigned along = e ? chain.atoms[chain.atoms.size() - 2] : chain.atoms[1];
            for (const RDKit::Bond* b : mol.atomBonds(mol.getAtomWithIdx(end))) {
                const unsigned other = b->getOtherAtomIdx(end);
                if (other == along)
                    continue;
                // A ring bond's direction may be written at a ring closure,
                // which turns its meaning over: it states nothing here.
                const int s = mol.getRingInfo()->numBondRings(b->getIdx()) ? 0 : side(b, end);
                // The first directed single bond at each end is used; later ones are ignored.
                if (s && !sides[e] && b->getBondType() == RDKit::Bond::SINGLE) {
                    sides[e] = s;
                    refs[e] = int(other);
                }
            }
        }
        if (!sides[0] || !sides[1] || !hasGeometry(mol, chain, ranks))
            continue;
        RDKit::Bond* middle = mol.getBondWithIdx(chain.middle);
        // The middle bond's begin atom lies towards the chain's first end
        // when it comes first along the chain.
        const auto at =
            std::find(chain.atoms.begin(), chain.atoms.end(), middle->getBeginAtomIdx());
        const auto to = std::find(chain.atoms.begin(), chain.atoms.end(), middle->getEndAtomIdx());
        // For chain atoms [0,1,2,3] and a middle bond from 2 to 1, `at` comes after `to`, so
        // forward is false. The references are then swapped so that stereoAtoms[0] lies on the
        // begin atom's side.
        const bool forward = at < to;
        RDKit::INT_VECT& stereoAtoms = middle->getStereoAtoms();
        stereoAtoms =
            forward ? RDKit::INT_VECT{refs[0], refs[1]} : RDKit::INT_VECT{refs[1], refs[0]};
        // Equal signs mean the same side: +1 and +1 give cis, while +1 and -1 give trans.
        middle->setStereo(sides[0] == sides[1] ? RDKit::Bond::STEREOCIS : RDKit::Bond::STEREOTRANS);
    }
}

void CumuleneStereo::keepInLayout(
    RDKit::ROMol& mol, const Compound& c, const std::vector<int>& newIndex)
{
    // Without coordinates there is nothing to adjust.
    if (!mol.getNumConformers())
        return;
    RDKit::Conformer& conf = mol.getConformer();
    for (const SigmaSys* b : c.bonds()) {
        const SigmaSys::Geometry g = b->geometry();
        if (g != SigmaSys::Geometry::Cis && g != SigmaSys::Geometry::Trans)
            continue;
        // newIndex maps compound atom indices to mol atoms; a negative value means the atom is not
        // in mol.
        const int p = newIndex[b->firstAtom().index()], q = newIndex[b->secondAtom().index()];
        const int x = newIndex[b->geometryReference(0)->index()];
        const int y = newIndex[b->geometryReference(1)->index()];
        if (p < 0 || q < 0 || x < 0 || y < 0 || mol.getBondBetweenAtoms(unsigned(p), unsigned(x)))
            continue; // not a cumulene's geometry, or a part left out
        // Walks outward from each atom of the middle bond to the chain ends, which the references
        // must be bonded to.
        const unsigned ex = chainEnd(mol, unsigned(p), unsigned(q));
        const unsigned ey = chainEnd(mol, unsigned(q), unsigned(p));
        if (!mol.getBondBetweenAtoms(ex, unsigned(x)) || !mol.getBondBetweenAtoms(ey, unsigned(y)))
            continue;
        const RDGeom::Point3D a = conf.getAtomPos(ex), d = conf.getAtomPos(ey);
        // Ends at the same spot give no line to measure sides against.
        const double dx = d.x - a.x, dy = d.y - a.y, len2 = dx * dx + dy * dy;
        if (len2 < 1e-12)
            continue;
        auto sideOf = [&](unsigned atom) {
            const RDGeom::Point3D r = conf.getAtomPos(atom);
            // The sign of the 2D cross product tells the side of the line through the ends. With
            // a=(0,0) and d=(2,0), the point (1,1) gives cross 2, which is above the 0.004
            // threshold, so +1. Near-collinear points give 0.
            const double cross = dx * (r.y - a.y) - dy * (r.x - a.x);
            return std::fabs(cross) < 1e-3 * len2 ? 0 : (cross > 0 ? 1 : -1);
        };
        const int sx = sideOf(unsigned(x)), sy = sideOf(unsigned(y));
        // A layout that already agrees (same side for cis, opposite sides for trans) is left
        // alone, and so is an undecided side.
        if (!sx || !sy || (sx == sy) == (g == SigmaSys::Geometry::Cis))
            continue;
        // The atoms beyond one end, reached from it without entering the
        // chain; none when they reach the other end (the chain lies in a
        // ring).
        auto beyond = [&](unsigned end, unsigned other) {
            std::vector<char> seen(mol.getNumAtoms(), 0);
            std::vector<unsigned> part, todo;
            seen[end] = 1;
            // Leaving only by non-double bonds keeps the search out of the chain, since an end's
            // chain bond is double.
            for (const RDKit::Bond* nb : mol.atomBonds(mol.getAtomWithIdx(end)))
                if (nb->getBondType() != RDKit::Bond::DOUBLE) {
                    const unsigned n = nb->getOtherAtomIdx(end);
                    if (!seen[n]) {
                        seen[n] = 1;
                        todo.push_back(n);
                    }
                }
            while (!todo.empty()) {
                const unsigned at = todo.back();
                todo.pop_back();
                if (at == other)
                    return std::vector<unsigned>();
                part.push_back(at);
                for (const RDKit::Bond* nb : mol.atomBonds(mol.getAtomWithIdx(at))) {
                    const unsigned n = nb->getOtherAtomIdx(at);
                    if (!seen[n]) {
                        seen[n] = 1;
                        todo.push_back(n);
                    }
                }
            }
            return part;
        };
        // The ey side is mirrored when possible, else the ex side; when both lie in a ring,
        // nothing moves.
        std::vector<unsigned> part = beyond(ey, ex);
        if (part.empty())
            part = beyond(ex, ey);
        for (unsigned atom : part) {
            RDGeom::Point3D r = conf.getAtomPos(atom);
            // Reflects across the line through the ends: t projects r onto it, and the mirror is
            // twice the foot point minus r. With a=(0,0), d=(2,0) and r=(1,1): t=0.5, the foot is
            // (1,0) and r becomes (1,-1). z is unchanged.
            const double t = ((r.x - a.x) * dx + (r.y - a.y) * dy) / len2;
            r.x = 2 * (a.x + t * dx) - r.x;
            r.y = 2 * (a.y + t * dy) - r.y;
            conf.setAtomPos(atom, r);
        }
    }
}

} // namespace Talvo
