#pragma once

namespace RDKit {
class ROMol;
}

namespace Talvo {

// Unfolds bridged ring systems of a computed 2D layout. Two bridges between
// the same two bridgeheads (the ethano bridges of a bicyclo[2.2.n] system)
// can come out drawn on one another, which reads as one double bond. The
// atoms of a bridge meet the rest only at its two bridgeheads, so mirroring
// them across the line through the bridgeheads keeps every bond length:
// the bridge whose mirror image makes the layout clearest is mirrored,
// while one does.
class RingBridges
{
public:
    // Works on the molecule's first conformer; its rings must be perceived.
    static void unfold(RDKit::ROMol& mol);
};

} // namespace Talvo
