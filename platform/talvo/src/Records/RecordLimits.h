#pragma once

// Bounds on the size of one structure record. A record past a bound is not
// handed to RDKit: it becomes an invalid record (it keeps its id and place)
// whose error names the bound, "Too large to read: 1,000,000 atoms (at most
// 100,000)". Under the bounds a record is built within some hundred
// megabytes and a few seconds; past them one record could take the
// machine's memory or overflow a thread's stack.
//
// The counts are taken from the record's text without parsing it: the
// COUNTS and bond lines of a V3000 Mol block (a V2000 counts line cannot
// write more than 999 atoms), the atom tokens and ring closures of a SMILES
// text (each pair of closure marks one ring). The hydrogens that become
// atoms, the ring systems of a SMILES text and those of a V2000 block are
// counted once the record is parsed, before any ring is looked for.

#include "Perception/RingSystems.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Talvo {

class RecordLimits
{
public:
    // Bytes of one record as it stands in its file.
    static constexpr std::size_t MaxRecordBytes = std::size_t(64) << 20;
    // Atoms as the record writes them.
    static constexpr std::size_t MaxAtoms = 100000;
    // Bonds as the record writes them.
    static constexpr std::size_t MaxBonds = 200000;
    // Atoms once every hydrogen is an atom of its own.
    static constexpr std::size_t MaxAtomsWithHydrogens = 400000;
    // Atoms of one ring system (fused rings, rings sharing atoms): RDKit's
    // ring finding and Kekule assignment take time and memory that grow
    // faster than the square of its size.
    static constexpr std::size_t MaxRingSystemAtoms = 3000;
    // Atoms of all the large ring systems of a record together, a ring
    // system being large past LargeRingSystemAtoms atoms: their rings are
    // found one system at a time, in a time that grows about as the cube of
    // a system's size, so several large systems together cost what one
    // system of their joint size would. Below that size any number of
    // systems is read within seconds.
    static constexpr std::size_t LargeRingSystemAtoms = 400;
    static constexpr std::size_t MaxLargeRingSystemsAtoms = 3000;
    // Rings of a record (bonds less atoms plus one for each piece): RDKit's
    // Kekule assignment, aromaticity and ring closing in SMILES compare
    // every ring with every other, whatever the ring systems.
    static constexpr std::size_t MaxRings = 3000;

    // What a record's text declares, an upper bound of what RDKit builds.
    struct Counts
    {
        std::size_t atoms = 0;
        std::size_t bonds = 0;
        // Pairs of ring closure marks of a SMILES text (0 for a Mol block).
        std::size_t rings = 0;
    };
    static Counts molBlockCounts(const std::string& molBlock);
    static Counts smilesCounts(const std::string& smiles);
    // The ring systems of a V3000 Mol block, from its bond lines (none for a
    // V2000 block).
    static RingSystems::Systems molBlockRingSystems(const std::string& molBlock);

    // Throw NexaBase::RuntimeException with the reason when a count is past
    // its bound.
    static void checkBytes(std::size_t bytes);
    static void check(const Counts& counts);
    static void checkWithHydrogens(std::size_t atoms);
    static void checkRingSystem(std::size_t atoms);
    static void checkRings(std::size_t rings);
    // The ring system bounds and the ring bound.
    static void checkRingSystems(const RingSystems::Systems& systems);
    // All the bounds a Mol block's text shows.
    static void checkMolBlock(const std::string& molBlock, Counts& counts);

    // "Too large to read: 1,000,000 atoms (at most 100,000)".
    static std::string tooLarge(std::size_t count, const std::string& what, std::size_t bound);
};

} // namespace Talvo
