#pragma once

#include <Graphics/AtomPrimitive.h>
#include <Graphics/BondPrimitive.h>
#include <Graphics/Primitive.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Graphics {

// The drawable form of one record: its atoms and bonds, named atom sets and
// the record's name. index is the record's base index in its source (the
// grid sets it before drawing).
class CompoundPrimitive : public Primitive
{
public:
    CompoundPrimitive();
    ~CompoundPrimitive() override;

    unsigned index;
    std::vector<AtomPrimitive> atoms;
    std::vector<BondPrimitive> bonds;
    std::vector<std::pair<std::set<unsigned>, std::string>> groups;
    std::string name;
};

} // namespace Graphics
