// Compares the drawn layouts with RDKit's two layout engines over whole
// sets: the NCI SMILES set, the drawing fixtures (their SMILES and the
// structures of their SD records, laid out afresh) and a set of hard layouts
// (cages, propellanes, cucurbiturils, paddlewheels and other metal
// complexes, cycloparaphenylenes, circulenes, helicenes, large natural
// products). For every record it counts, as the layout choice does, the
// shown atoms hidden (piled within 0.3 bond or within 0.2 bond of a bond
// they are not part of) and the bond crossings of our drawing, of RDKit's
// depictor and of RDKit's CoordGen, each at a mean bond of the depictor's
// length, and the ratio of the longest to the shortest bond not to a metal.
// Printed per set: the records hiding more atoms than the better engine,
// crossing more bonds than it, and drawn with bonds more than 3 times
// unequal where an engine draws them more evenly; each is named with
// TALVO_BENCH_LIST=1. Then the time per record of our layout beside the
// depictor's. TALVO_BENCH_SD=FILE writes our layouts there as SD records.
//
//   talvo_layout_sets [nci|fixtures|hard|FILE.smi ...]
//
// Goals: no record hides more atoms than the better engine; crossings no
// more than the better engine on 99.7% of NCI; no uneven drawing where an
// engine is even.

#include <Talvo/Compound.h>
#include <Talvo/Element.h>
#include <Talvo/PropertyManager.h>

#include "Layout/CompoundLayout.h"
#include "Layout/LayoutChoice.h"

#include <NexaBase/Any.h>

#include <GraphMol/CoordGen.h>
#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/FileParsers/MolSupplier.h>
#include <GraphMol/FileParsers/MolWriters.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <GraphMol/SmilesParse/SmilesWrite.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::chrono::steady_clock Clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using Entry = std::pair<std::string, std::string>; // SMILES, name

std::vector<Entry> readSmiles(const std::string& path)
{
    std::vector<Entry> entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string smi, name;
        if (fields >> smi) {
            fields >> name;
            entries.emplace_back(smi, name);
        }
    }
    return entries;
}

// The structures of an SD file's records as SMILES texts.
std::vector<Entry> readSd(const std::string& path)
{
    std::vector<Entry> entries;
    try {
        RDKit::SDMolSupplier supplier(path, true, false);
        while (!supplier.atEnd()) {
            std::unique_ptr<RDKit::ROMol> mol;
            try {
                mol.reset(supplier.next());
            } catch (const std::exception&) { }
            if (!mol)
                continue;
            std::string name;
            mol->getPropIfPresent("_Name", name);
            entries.emplace_back(RDKit::MolToSmiles(*mol), name);
        }
    } catch (const std::exception&) { }
    return entries;
}

// Scales the conformer so that its mean bond is the depictor's.
void toDepictorBondLength(RDKit::ROMol& mol)
{
    RDKit::Conformer& conf = mol.getConformer();
    double sum = 0.0;
    for (const RDKit::Bond* b : mol.bonds()) {
        const RDGeom::Point3D d =
            conf.getAtomPos(b->getBeginAtomIdx()) - conf.getAtomPos(b->getEndAtomIdx());
        sum += std::hypot(d.x, d.y);
    }
    if (!mol.getNumBonds() || sum <= 1e-9)
        return;
    const double factor = RDDepict::BOND_LEN * mol.getNumBonds() / sum;
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a) {
        const RDGeom::Point3D p = conf.getAtomPos(a);
        conf.setAtomPos(a, RDGeom::Point3D(p.x * factor, p.y * factor, 0.0));
    }
}

struct Measure
{
    unsigned hidden = 0;
    unsigned crossings = 0;
    double spread = 1.0; // longest bond over shortest, bonds to a metal aside
};

Measure measure(RDKit::ROMol& mol)
{
    toDepictorBondLength(mol);
    const Talvo::LayoutChoice::Clarity c = Talvo::LayoutChoice::clarity(mol);
    Measure m;
    m.hidden = c.hidden;
    m.crossings = c.crossings;
    double shortest = std::numeric_limits<double>::infinity(), longest = 0.0;
    const RDKit::Conformer& conf = mol.getConformer();
    for (const RDKit::Bond* b : mol.bonds()) {
        if (Talvo::Element(int(b->getBeginAtom()->getAtomicNum())).isMetal() ||
            Talvo::Element(int(b->getEndAtom()->getAtomicNum())).isMetal())
            continue;
        const RDGeom::Point3D d =
            conf.getAtomPos(b->getBeginAtomIdx()) - conf.getAtomPos(b->getEndAtomIdx());
        const double len = std::hypot(d.x, d.y);
        shortest = std::min(shortest, len);
        longest = std::max(longest, len);
    }
    if (longest > 0.0)
        m.spread = shortest > 1e-9 ? longest / shortest : std::numeric_limits<double>::infinity();
    return m;
}

// Our layout of the SMILES text read into RDKit's molecule of the same text
// (the compound's first atoms are its atoms, in its order).
bool ours(const std::string& smi, RDKit::RWMol& mol, Measure& out, double& ms)
{
    std::unique_ptr<Talvo::Compound> c;
    try {
        c = Talvo::Compound::fromSmiles(smi);
    } catch (const std::exception&) { }
    if (!c || c->atoms().empty() || c->layoutTooLarge() || c->nAtom() < mol.getNumAtoms())
        return false;
    const Clock::time_point start = Clock::now();
    Talvo::CompoundLayout::computePositions(*c);
    ms = msSince(start);
    RDKit::Conformer& conf = mol.getConformer();
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a) {
        const Talvo::Atom& atom = c->getAtomByIndex(a);
        if (atom.element().atomicNumber() != int(mol.getAtomWithIdx(a)->getAtomicNum()))
            return false;
        const NexaBase::Any& v = *atom.getProperty(
            Talvo::PropertyManager::instance().getCalculablePropertyKey("A_XY", "", ""));
        conf.setAtomPos(a, RDGeom::Point3D(v[0].toDouble(), v[1].toDouble(), 0.0));
    }
    out = measure(mol);
    return true;
}

void compare(const std::string& set, const std::vector<Entry>& entries)
{
    const bool list = std::getenv("TALVO_BENCH_LIST") != nullptr;
    std::unique_ptr<RDKit::SDWriter> layouts;
    if (const char* path = std::getenv("TALVO_BENCH_SD"))
        layouts.reset(new RDKit::SDWriter(path));
    unsigned records = 0, moreHidden = 0, moreCrossings = 0, beaten = 0, uneven = 0;
    double ourMs = 0.0, depictorMs = 0.0;
    for (const auto& [smi, name] : entries) {
        std::unique_ptr<RDKit::RWMol> mol;
        try {
            mol.reset(RDKit::SmilesToMol(smi));
        } catch (const std::exception&) { }
        if (!mol || mol->getNumAtoms() < 2)
            continue;
        Measure depictor, coordGen, drawn;
        try {
            const Clock::time_point start = Clock::now();
            RDDepict::compute2DCoords(*mol);
            depictorMs += msSince(start);
            RDKit::RWMol other(*mol);
            depictor = measure(*mol);
            RDKit::CoordGen::addCoords(other);
            coordGen = measure(other);
        } catch (const std::exception&) {
            continue;
        }
        double ms = 0.0;
        if (!ours(smi, *mol, drawn, ms))
            continue;
        ++records;
        ourMs += ms;
        if (layouts) {
            mol->setProp("_Name", name);
            layouts->write(*mol);
        }
        const bool hides = drawn.hidden > std::min(depictor.hidden, coordGen.hidden);
        const bool crosses = drawn.crossings > std::min(depictor.crossings, coordGen.crossings);
        // An engine's layout hides no more atoms and crosses fewer bonds.
        auto better = [&](const Measure& e) {
            return e.hidden <= drawn.hidden && e.crossings < drawn.crossings;
        };
        const bool outdone = better(depictor) || better(coordGen);
        const bool unequal =
            drawn.spread > 3.0 && std::min(depictor.spread, coordGen.spread) < drawn.spread - 1e-6;
        moreHidden += hides;
        moreCrossings += crosses;
        beaten += outdone;
        uneven += unequal;
        if (list && (hides || crosses || unequal))
            std::printf(
                "  %s%s%s %s %s: ours %u hidden %u crossings spread %.1f; depictor %u/%u/%.1f; "
                "CoordGen %u/%u/%.1f\n",
                hides ? "H" : "", outdone ? "X" : (crosses ? "x" : ""), unequal ? "S" : "",
                set.c_str(), name.c_str(), drawn.hidden, drawn.crossings, drawn.spread,
                depictor.hidden, depictor.crossings, depictor.spread, coordGen.hidden,
                coordGen.crossings, coordGen.spread);
    }
    std::printf("%s (%u records): %u hide more atoms (H) and %u (%.2f%%) cross more bonds (x) "
                "than the better of RDKit's depictor and CoordGen, %u (%.2f%%) more than an "
                "engine's layout hiding no more (X); %u drawn with bonds more than 3 times "
                "unequal where an engine is more even (S); layout %.3f ms per record against the "
                "depictor's %.3f ms (%.2fx)\n",
        set.c_str(), records, moreHidden, moreCrossings,
        100.0 * moreCrossings / std::max(1u, records), beaten,
        100.0 * beaten / std::max(1u, records), uneven, ourMs / std::max(1u, records),
        depictorMs / std::max(1u, records), ourMs / std::max(1e-9, depictorMs));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> sets(argv + 1, argv + argc);
    if (sets.empty())
        sets = {"hard", "fixtures", "nci"};
    for (const std::string& set : sets) {
        if (set == "nci") {
            compare("NCI", readSmiles(std::string(RDKIT_DATA_DIR) + "/Data/NCI/first_5K.smi"));
        } else if (set == "hard") {
            compare("hard layouts", readSmiles(HARD_LAYOUTS));
        } else if (set == "fixtures") {
            std::vector<Entry> all;
            for (const char* file :
                {"structures.smi", "stereo_cases.smi", "metals.smi", "radicals.smi"}) {
                const std::vector<Entry> some = readSmiles(std::string(FIXTURE_DIR) + "/" + file);
                all.insert(all.end(), some.begin(), some.end());
            }
            for (const char* file : {"structures.sdf", "drugs.sdf", "cases.sdf", "metals.sdf",
                     "stereo_cases.sdf", "radicals.sdf", "protonated_amines.sdf"}) {
                const std::vector<Entry> some = readSd(std::string(FIXTURE_DIR) + "/" + file);
                all.insert(all.end(), some.begin(), some.end());
            }
            compare("drawing fixtures", all);
        } else {
            compare(set, readSmiles(set));
        }
    }
    return 0;
}
