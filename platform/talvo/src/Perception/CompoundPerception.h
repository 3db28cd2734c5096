#pragma once

// Ring and aromaticity perception for a compound that already exists (one
// built by hand): its rings, the ring counts and sizes of its atoms, which
// bonds lie in rings and which atoms and bonds are aromatic.

namespace Talvo {

class Compound;

class CompoundPerception
{
public:
    // Aromaticity the compound's bonds state is kept (their atoms become
    // aromatic); otherwise RDKit's is taken, none where it cannot tell.
    static void perceive(Compound& compound);
};

} // namespace Talvo
