#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/Generator.h>

namespace Graphics {

// Makes the compound primitive of a structure record (a Talvo::Compound):
// one atom primitive per atom in atom order, hydrogens included, so that an
// atom's index is its primitive's index; one bond primitive per bond; the
// payload "const Talvo::Compound*"; the record's name. Positions come from
// the atoms' "A_XY" (the file's 2D coordinates, or computed once when the
// record has none), scaled to a mean heavy-atom bond length of 1 and
// centred; a terminal atom those positions put on a bond it is not part
// of is turned off it (TerminalAtoms). Double bonds in rings are marked to
// be drawn inside the ring.
class TalvoCompoundGenerator : public ComponentImpl<TalvoCompoundGenerator, Generator>
{
public:
    static std::string componentName() { return "TalvoCompoundGenerator"; }
    bool accepts(const std::type_info& objectType) const override;
    SharedPrimitive generate(const boost::shared_ptr<void>& object) override;
};

} // namespace Graphics
