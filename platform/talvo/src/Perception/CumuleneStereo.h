#pragma once

#include <string>
#include <vector>

namespace RDKit {
class ROMol;
class RWMol;
} // namespace RDKit

namespace Talvo {

class Compound;

// The geometry of cumulenes with an odd number of cumulated double bonds
// (butatriene, hexapentaene): the substituents of the chain's two ends lie
// in one plane, cis or trans as at a double bond. RDKit reads no such
// geometry (its SMILES reader drops the bond directions beside a cumulated
// chain); this class reads it from the SMILES directions, keeps it on the
// chain's middle bond, whose references are then the substituents at the
// chain's ends rather than neighbours of the bond, and keeps it in a
// computed layout. Allenes (an even number) have no such geometry.
class CumuleneStereo
{
public:
    // The chains of an odd number (3 or more) of cumulated double bonds:
    // atoms from one end to the other, and the middle bond.
    struct Chain
    {
        std::vector<unsigned> atoms;
        unsigned middle = 0;
    };
    static std::vector<Chain> oddChains(const RDKit::ROMol& mol);
    // Whether each end of the chain has two different substituents (a
    // hydrogen count included), so that the chain has a geometry; ranks are
    // RDKit's atom ranks without ties broken.
    static bool hasGeometry(
        const RDKit::ROMol& mol, const Chain& chain, const std::vector<unsigned>& ranks);

    // Keeps, as a property of each single bond at the end of such a chain,
    // the direction ("/" or "\") the SMILES text gives it. Does nothing for
    // a text without directions or a molecule without such a chain, and
    // leaves the molecule as it is where the text cannot be read again.
    static void readDirections(const std::string& smiles, RDKit::RWMol& mol);

    // Puts the geometry the kept directions state on each chain's middle
    // bond (STEREOCIS or STEREOTRANS, its stereo atoms the substituents of
    // the end on the side of the bond's begin atom, then of the other end),
    // where each end has two different substituents. Runs after RDKit's own
    // stereo perception, which would drop it. The molecule's rings are known.
    static void perceive(RDKit::RWMol& mol);

    // A computed layout (the molecule's conformer; newIndex maps compound
    // atoms to atoms of mol, -1 for those left out) that draws a stated
    // cumulene geometry the other way round is mended by mirroring the part
    // beyond one end of the chain across the chain's line. A chain whose
    // ends are joined by a ring is left as it is.
    static void keepInLayout(
        RDKit::ROMol& mol, const Compound& c, const std::vector<int>& newIndex);
};

} // namespace Talvo
