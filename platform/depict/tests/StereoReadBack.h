#pragma once

// Reads a drawing's stereochemistry back as a chemist reads it and compares
// it, stereo element by stereo element, with the record's own: shared by
// the drawing tests and the read-back over the NCI set (bench/grid).
//
// A drawing is drawn through the default drawer tree and written as its
// DrawingCoords lines; it is read back by RDKit's Mol block reader: the
// shown atoms at their drawn positions, the drawn bond orders, wedges,
// hashes and wavy bonds (a wavy bond at a double bond makes its geometry
// unknown, at a centre its configuration), hidden hydrogens as hydrogen
// counts. The record is read by RDKit on its own from the record's text.
// Each stereocentre and each double bond of stated geometry of the record
// (as RDKit perceives them) is then drawn as stated, lost (drawn as
// unknown or with no geometry) or drawn as the other isomer.
//
// Needs a QGuiApplication (fonts) before draw().

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DrawingCoords.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>

#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <GraphMol/SmilesParse/SmilesWrite.h>

#include <boost/shared_ptr.hpp>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace StereoReadBack {

// A record drawn through the default tree, and the drawing as text.
struct Drawing
{
    boost::shared_ptr<Graphics::CompoundPrimitive> prim;
    std::vector<std::string> lines;
};

inline boost::shared_ptr<void> held(std::unique_ptr<Talvo::Compound> compound)
{
    return boost::shared_ptr<void>(
        compound.release(), [](void* p) { delete static_cast<Talvo::Compound*>(p); });
}

inline Drawing draw(boost::shared_ptr<void> compound)
{
    Drawing d;
    Graphics::TalvoCompoundGenerator generator;
    d.prim = boost::dynamic_pointer_cast<Graphics::CompoundPrimitive>(generator.generate(compound));
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics::CompoundLayerData layer;
    layer.painter = &painter;
    layer.cell = QRect(0, 0, 240, 240);
    layer.compound = d.prim.get();
    Graphics::CompoundDrawer().draw(layer);
    painter.end();
    std::istringstream in(Graphics::DrawingCoords::lines(layer));
    for (std::string line; std::getline(in, line);)
        d.lines.push_back(line);
    return d;
}

// The drawing as an RDKit molecule with its stereochemistry perceived from
// the drawn positions and marks; hidden hydrogens become hydrogen counts,
// or with everyHydrogen are read as shown at their positions (a page that
// shows hydrogens). drawnAtom, when given, receives for each atom of the
// drawing (in drawing order, from 0) its atom in the molecule, -1 when
// hidden. Null when the drawing does not read as a molecule.
inline std::unique_ptr<RDKit::RWMol> drawnMolecule(
    const Drawing& d, bool everyHydrogen = false, std::vector<int>* drawnAtom = nullptr)
{
    struct A
    {
        double x, y;
        std::string symbol;
        bool shown;
    };
    std::vector<A> atoms;
    std::vector<std::vector<std::string>> bonds;
    for (const std::string& line : d.lines) {
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string s; in >> s;)
            w.push_back(s);
        if (w.size() == 5 && w[0] == "bond")
            bonds.push_back(w);
        else if (w.size() == 4)
            atoms.push_back(
                A{std::stod(w[0]), std::stod(w[1]), w[2], everyHydrogen || w[3] == "1"});
    }
    std::vector<int> index(atoms.size(), -1), hydrogens;
    int n = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i)
        if (atoms[i].shown) {
            index[i] = n++;
            hydrogens.push_back(0);
        }
    std::ostringstream block, bondLines;
    int nBonds = 0;
    for (const auto& w : bonds) {
        const int i = index[std::stoul(w[1]) - 1], j = index[std::stoul(w[2]) - 1];
        if (i < 0 || j < 0) {
            if (i >= 0 || j >= 0)
                ++hydrogens[i < 0 ? j : i];
            continue;
        }
        const int order = std::stoi(w[3]);
        const int stereo = w[4] == "wedge" ? 1
            : w[4] == "hash"               ? 6
            : w[4] == "either"             ? (order == 2 ? 3 : 4)
                                           : 0;
        char line[64];
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d\n", i + 1, j + 1, order, stereo);
        bondLines << line;
        ++nBonds;
    }
    if (n > 999 || nBonds > 999)
        return nullptr;
    char counts[64];
    std::snprintf(counts, sizeof counts, "%3d%3d  0  0  0  0  0  0  0  0999 V2000\n", n, nBonds);
    block << "\n  test\n\n" << counts;
    for (const A& a : atoms)
        if (a.shown) {
            char line[96];
            std::snprintf(line, sizeof line,
                "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n", a.x, a.y, 0.0,
                a.symbol.c_str());
            block << line;
        }
    block << bondLines.str();
    // Charges and isotopes as the labels show them, one line per atom.
    for (std::size_t i = 0; i < atoms.size() && i < d.prim->atoms.size(); ++i) {
        if (index[i] < 0)
            continue;
        char line[64];
        if (d.prim->atoms[i].charge) {
            std::snprintf(
                line, sizeof line, "M  CHG  1%4d%4d\n", index[i] + 1, d.prim->atoms[i].charge);
            block << line;
        }
        if (d.prim->atoms[i].isotope) {
            std::snprintf(
                line, sizeof line, "M  ISO  1%4d%4d\n", index[i] + 1, d.prim->atoms[i].isotope);
            block << line;
        }
    }
    block << "M  END\n";
    std::unique_ptr<RDKit::RWMol> mol;
    try {
        mol.reset(RDKit::MolBlockToMol(block.str(), false, false));
        if (!mol)
            return nullptr;
        for (int k = 0; k < n; ++k) {
            RDKit::Atom* atom = mol->getAtomWithIdx(unsigned(k));
            atom->setNoImplicit(true);
            atom->setNumExplicitHs(unsigned(hydrogens[k]));
        }
        // As the Mol block reader does after sanitizing: double-bond
        // geometry needs the rings.
        RDKit::MolOps::sanitizeMol(*mol);
        RDKit::MolOps::clearSingleBondDirFlags(*mol);
        RDKit::MolOps::detectBondStereochemistry(*mol);
        RDKit::MolOps::assignStereochemistry(*mol, true, true);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (drawnAtom)
        *drawnAtom = index;
    return mol;
}

// An N-H+ has no configuration (it inverts through its free base): its
// chiral tag is dropped, so that perception drops that of a centre that is
// one only through it too.
inline void dropAmmoniumConfigurations(RDKit::RWMol& mol)
{
    for (RDKit::Atom* atom : mol.atoms())
        if (atom->getAtomicNum() == 7 && atom->getFormalCharge() > 0 && atom->getTotalNumHs(true))
            atom->setChiralTag(RDKit::Atom::CHI_UNSPECIFIED);
}

// Canonical isomeric SMILES without hydrogen atoms; stereo marks on atoms
// and bonds that are no stereo element are dropped, an N-H+'s too.
inline std::string canonical(RDKit::RWMol& mol)
{
    dropAmmoniumConfigurations(mol);
    RDKit::MolOps::RemoveHsParameters params;
    params.removeDefiningBondStereo = true;
    RDKit::MolOps::removeHs(mol, params, false);
    RDKit::MolOps::assignStereochemistry(mol, true, true);
    return RDKit::MolToSmiles(mol, true);
}

inline std::string readBack(const Drawing& d, bool everyHydrogen = false)
{
    std::unique_ptr<RDKit::RWMol> mol = drawnMolecule(d, everyHydrogen);
    return mol ? canonical(*mol) : "unreadable";
}

// A record's text as RDKit reads it on its own, every atom of the text
// kept in its order (the drawing's first atoms), its stereochemistry
// perceived; an N-H+ has no configuration (it inverts through its free
// base), and neither has a centre that is one only through it. Null when
// RDKit does not read it.
inline std::unique_ptr<RDKit::RWMol> recordMolecule(const std::string& text, bool smiles)
{
    std::unique_ptr<RDKit::RWMol> mol;
    try {
        if (smiles) {
            RDKit::SmilesParserParams params;
            params.removeHs = false;
            std::istringstream in(text);
            std::string first;
            in >> first;
            mol.reset(RDKit::SmilesToMol(first, params));
        } else {
            mol.reset(RDKit::MolBlockToMol(text, true, false));
        }
        if (!mol)
            return nullptr;
        dropAmmoniumConfigurations(*mol);
        RDKit::MolOps::assignStereochemistry(*mol, true, true);
    } catch (const std::exception&) {
        return nullptr;
    }
    return mol;
}

enum class Read { AsStated, Lost, Other };

// One stereo element of the record and how the drawing shows it.
struct Element
{
    std::string what; // "centre 3" or "double bond 4=5", atoms from 1
    Read read;
};

// The atoms of a molecule as the record's atoms: the record atom each
// stands for, and -1 for a plain hydrogen (one bond, no isotope), which
// stands for any hydrogen of its neighbour.
struct AtomKeys
{
    const RDKit::ROMol& mol;
    std::vector<int> recordAtom; // -1 for an atom not of the record

    int key(unsigned atom) const
    {
        const RDKit::Atom* a = mol.getAtomWithIdx(atom);
        if (a->getAtomicNum() == 1 && a->getDegree() == 1 && a->getIsotope() == 0)
            return -1;
        return atom < recordAtom.size() ? recordAtom[atom] : -1;
    }

    // The neighbours' keys in the order of the atom's bonds.
    std::vector<int> neighbours(unsigned atom) const
    {
        std::vector<int> out;
        for (const RDKit::Bond* b : mol.atomBonds(mol.getAtomWithIdx(atom)))
            out.push_back(key(b->getOtherAtomIdx(atom)));
        return out;
    }

    // A double bond's stereo atoms as keys, in the order of the record's
    // ends, and whether they lie on one side; false when the bond has no
    // geometry.
    bool geometry(const RDKit::Bond& b, int firstEnd, int keys[2], bool& cis) const
    {
        const RDKit::Bond::BondStereo st = b.getStereo();
        if (b.getStereoAtoms().size() != 2 ||
            (st != RDKit::Bond::STEREOE && st != RDKit::Bond::STEREOZ &&
                st != RDKit::Bond::STEREOCIS && st != RDKit::Bond::STEREOTRANS))
            return false;
        cis = st == RDKit::Bond::STEREOZ || st == RDKit::Bond::STEREOCIS;
        keys[0] = key(unsigned(b.getStereoAtoms()[0]));
        keys[1] = key(unsigned(b.getStereoAtoms()[1]));
        if (key(b.getBeginAtomIdx()) != firstEnd)
            std::swap(keys[0], keys[1]);
        return true;
    }
};

// Parity of the permutation that takes the order `from` to the order `to`;
// false as well where they do not hold the same elements.
inline bool oddPermutation(std::vector<int> from, const std::vector<int>& to)
{
    bool odd = false;
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
        if (from[i] == to[i])
            continue;
        auto it = std::find(from.begin() + std::ptrdiff_t(i) + 1, from.end(), to[i]);
        if (it == from.end())
            return false;
        std::iter_swap(from.begin() + std::ptrdiff_t(i), it);
        odd = !odd;
    }
    return odd;
}

// The record's stereocentres (a configured atom RDKit keeps as one) and
// double bonds of stated geometry, and how the drawing reads each: the
// configuration compared by the order of the same neighbours, the geometry
// by the side of the same neighbours, every hydrogen made an atom on both
// sides. The drawing's first atoms are the record's own, in order. Empty
// for a drawing that does not read (readable false).
inline std::vector<Element> compare(
    const RDKit::ROMol& recordIn, const Drawing& d, bool* readable = nullptr)
{
    std::vector<int> drawnAtom;
    std::unique_ptr<RDKit::RWMol> drawnIn = drawnMolecule(d, false, &drawnAtom);
    if (readable)
        *readable = drawnIn != nullptr;
    std::vector<Element> out;
    if (!drawnIn)
        return out;
    RDKit::RWMol record(recordIn), drawn(*drawnIn);
    RDKit::MolOps::addHs(record);
    RDKit::MolOps::addHs(drawn);
    std::vector<int> identity(recordIn.getNumAtoms());
    for (unsigned a = 0; a < identity.size(); ++a)
        identity[a] = int(a);
    std::vector<int> drawnToRecord(drawn.getNumAtoms(), -1);
    for (std::size_t i = 0; i < drawnAtom.size(); ++i)
        if (drawnAtom[i] >= 0 && i < identity.size())
            drawnToRecord[unsigned(drawnAtom[i])] = int(i);
    const AtomKeys own{record, identity}, seen{drawn, drawnToRecord};
    auto drawnOf = [&](unsigned atom) { return atom < drawnAtom.size() ? drawnAtom[atom] : -1; };
    for (const RDKit::Atom* a : recordIn.atoms()) {
        const RDKit::Atom::ChiralType tag = a->getChiralTag();
        if (tag != RDKit::Atom::CHI_TETRAHEDRAL_CW && tag != RDKit::Atom::CHI_TETRAHEDRAL_CCW)
            continue;
        Element e{"centre " + std::to_string(a->getIdx() + 1), Read::Lost};
        const int k = drawnOf(a->getIdx());
        const RDKit::Atom::ChiralType drawnTag = k >= 0
            ? drawn.getAtomWithIdx(unsigned(k))->getChiralTag()
            : RDKit::Atom::CHI_UNSPECIFIED;
        if (drawnTag == RDKit::Atom::CHI_TETRAHEDRAL_CW ||
            drawnTag == RDKit::Atom::CHI_TETRAHEDRAL_CCW) {
            const std::vector<int> from = own.neighbours(a->getIdx());
            const std::vector<int> to = seen.neighbours(unsigned(k));
            std::vector<int> fromSorted = from, toSorted = to;
            std::sort(fromSorted.begin(), fromSorted.end());
            std::sort(toSorted.begin(), toSorted.end());
            const bool same = (drawnTag == tag) != oddPermutation(from, to);
            e.read = fromSorted == toSorted && same ? Read::AsStated : Read::Other;
        }
        out.push_back(e);
    }
    for (const RDKit::Bond* b : recordIn.bonds()) {
        int ownKeys[2], seenKeys[2];
        bool ownCis = false, seenCis = false;
        const int first = int(b->getBeginAtomIdx());
        if (b->getBondType() != RDKit::Bond::DOUBLE ||
            !own.geometry(*record.getBondWithIdx(b->getIdx()), first, ownKeys, ownCis))
            continue;
        Element e{"double bond " + std::to_string(b->getBeginAtomIdx() + 1) + "=" +
                std::to_string(b->getEndAtomIdx() + 1),
            Read::Lost};
        const int p = drawnOf(b->getBeginAtomIdx()), q = drawnOf(b->getEndAtomIdx());
        const RDKit::Bond* db =
            p >= 0 && q >= 0 ? drawn.getBondBetweenAtoms(unsigned(p), unsigned(q)) : nullptr;
        if (db && seen.geometry(*db, first, seenKeys, seenCis)) {
            // The same neighbour at an end, or the other one (of two).
            seenCis = seenCis != (seenKeys[0] != ownKeys[0]);
            seenCis = seenCis != (seenKeys[1] != ownKeys[1]);
            e.read = seenCis == ownCis ? Read::AsStated : Read::Other;
        }
        out.push_back(e);
    }
    return out;
}

} // namespace StereoReadBack
