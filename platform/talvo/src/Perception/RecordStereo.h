#pragma once

// The stereochemistry of a record: perceived on the RDKit molecule as
// RDKit's own readers do, then read per atom and per bond for the compound.

#include <Talvo/Atom.h>
#include <Talvo/SigmaSys.h>

namespace RDKit {
class Atom;
class Bond;
class RWMol;
} // namespace RDKit

namespace Talvo {

class RecordStereo
{
public:
    // Perceives the stereochemistry of a sanitized molecule whose rings are
    // known: atom configurations from SMILES, a Mol block's wedges or its 3D
    // positions (set by the parser), double-bond geometry from SMILES bond
    // directions or the positions, then the stereo marks on atoms and bonds
    // that are no real stereo element dropped: so are the configurations of
    // protonated nitrogens (an N-H+, which inverts through its free base)
    // and of centres that are stereocentres only through one. The geometry
    // of a cumulene with an odd number of double bonds is read as
    // CumuleneStereo::perceive reads it. A molecule
    // without any stereo information (no tetrahedral tag, bond direction,
    // bond stereo or unknown-stereo mark) is left alone.
    static void perceive(RDKit::RWMol& mol);
    // A nitrogen with a positive charge and a hydrogen (an atom or a count).
    static bool protonatedNitrogen(const RDKit::Atom* atom);
    // The atom's tetrahedral configuration as perceived; Unspecified for
    // every other tag.
    static Atom::Chirality chiralityOf(const RDKit::Atom* atom);
    // The wedge a single bond has in the Mol block: V2000 bond stereo
    // (1 wedge, 6 hash, 4 either), else V3000 CFG (1 wedge, 3 hash,
    // 2 either); None for any other value, any other bond type and a bond
    // not read from a Mol block.
    static SigmaSys::FileWedge fileWedgeOf(const RDKit::Bond* bond);
};

} // namespace Talvo
