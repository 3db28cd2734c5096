/*
 * Writes an SD file of molecules made by putting random picks from a list of substituent SMILES
 * into the X and Y places of random core SMILES. A linear congruential generator with a fixed seed
 * makes the sequence, and so the file, the same on every run. A SMILES that fails to parse is
 * skipped without being counted, so the loop runs until `count` molecules are written. Work goes
 * to a side file that is renamed only when complete.
 */
#include "DrugLikeSet.h"

#include <GraphMol/FileParsers/MolWriters.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Cores with two places, X and Y, for substituents.
const std::vector<std::string> Cores = {
    "c1cc(X)ccc1(Y)",
    "c1cc(X)ncc1(Y)",
    "c1cc2cc(X)ccc2cc1(Y)",
    "C1CC(X)CCN1(Y)",
    "c1cc(X)sc1(Y)",
    "O=C(N(Y))c1ccc(X)cc1",
    "c1nc(X)c2cc(Y)ccc2n1",
    "C(X)C(=O)Nc1ccc(Y)cc1",
    "c1ccc2[nH]c(X)cc2c1(Y)",
    "N1(X)CCN(Y)CC1",
    "c1cc(X)c(Y)o1",
    "C(X)CCC(Y)",
};

const std::vector<std::string> Substituents = {
    "C(=O)O",
    "N",
    "OC",
    "Cl",
    "C(F)(F)F",
    "CC(=O)N",
    "S(=O)(=O)N",
    "c1ccncc1",
    "N1CCOCC1",
    "C#N",
    "[N+](=O)[O-]",
    "OCC",
    "NC(=O)C",
    "C1CC1",
    "CN(C)C",
    "F",
    "Br",
    "O",
    "C(=O)OC",
    "c1ccco1",
    "N1CCNCC1",
    "CCN",
    "S",
    "OC(F)(F)F",
    "C",
    "CC",
    "c1ccccc1",
    "C(=O)N",
    "I",
    "CSC",
};

// Replaces only the first occurrence of `what`; a text without it comes back unchanged.
std::string replaced(std::string text, char what, const std::string& by)
{
    const std::size_t at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, 1, by);
    return text;
}

} // namespace

void DrugLikeSet::write(const std::string& path, unsigned count)
{
    // Any file already at the path is kept as it is, whatever its contents.
    if (std::ifstream(path))
        return;
    // Written aside and renamed when complete, so that a run cut short
    // leaves no partial file to be taken for the whole set.
    const std::string part = path + ".part";
    RDKit::SDWriter writer(part);
    // With this seed the first step gives state 87628868, shifted 342300, and 342300 % 12 = 0, so
    // the first core drawn is the first one.
    std::uint32_t state = 12345;
    auto next = [&state](std::size_t n) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so the lowest eight are
        // dropped before the modulo.
        return std::size_t(state >> 8) % n;
    };
    unsigned written = 0;
    while (written < count) {
        // Each attempt draws in a fixed order (core, then X, then Y), and a failed attempt still
        // uses its three draws, so the sequence stays reproducible.
        std::string smiles = Cores[next(Cores.size())];
        smiles = replaced(smiles, 'X', Substituents[next(Substituents.size())]);
        smiles = replaced(smiles, 'Y', Substituents[next(Substituents.size())]);
        std::unique_ptr<RDKit::ROMol> mol;
        try {
            mol.reset(RDKit::SmilesToMol(smiles));
        } catch (...) {
            continue;
        }
        if (!mol)
            continue;
        // RDKit writes _Name as the SD title line, numbered from 1 in the order written.
        mol->setProp("_Name", "structure " + std::to_string(++written));
        writer.write(*mol);
    }
    // Closing flushes the writer before the rename.
    writer.close();
    std::rename(part.c_str(), path.c_str());
}
