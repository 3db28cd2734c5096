#pragma once

// Whether the positions a record's file gives make a drawing, or the record
// gets a computed layout instead.

namespace RDKit {
class ROMol;
}

namespace Talvo {

class FileLayout
{
public:
    // True when the molecule's conformer (it must have one) is usable as a
    // drawing: every position finite, some atom off the origin, flat (a 3D
    // record seen from above hides rings and bonds), and no two atoms other
    // than hydrogens on top of each other (two rings stacked look like one):
    // closer than a tenth of the mean length of the bonds between such atoms
    // (not looked for when no such bond has a length). Linear in the atom
    // and bond counts.
    static bool usable(const RDKit::ROMol& mol);
};

} // namespace Talvo
