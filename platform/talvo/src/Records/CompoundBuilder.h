#pragma once

// Turns one record into a Talvo::Compound through RDKit, once per record:
// parse without removing hydrogens, sanitize, keep the Kekule bond orders,
// perceive rings (smallest set of smallest rings) and aromaticity, then add
// every implicit hydrogen as an explicit atom after the file's atoms.

#include <Talvo/Compound.h>

#include <memory>
#include <string>
#include <vector>

namespace RDKit {
class Bond;
class RWMol;
} // namespace RDKit

namespace Talvo {

class CompoundBuilder
{
public:
    // Throw NexaBase::RuntimeException when the text cannot be read.
    static std::unique_ptr<Compound> fromMolBlock(const std::string& molBlock);
    static std::unique_ptr<Compound> fromSmiles(
        const std::string& smiles, const std::string& title);
    // Whether the text builds, told without building: the same reading as
    // fromMolBlock and fromSmiles and the same steps that can find a record
    // unreadable (the size bounds, sanitizing), throwing where they throw
    // with the same message. What the build does after those (rings,
    // aromaticity, hybridization, stereochemistry, hydrogens as atoms)
    // refuses no record that passed them, so it is left out. checkMolBlock
    // gives the name the compound would carry as "M_NAME" ("" for none).
    static std::string checkMolBlock(const std::string& molBlock);
    static void checkSmiles(const std::string& smiles);
    // From an RDKit molecule as its parser left it (not sanitized); the
    // molecule is changed on the way.
    static std::unique_ptr<Compound> fromParsed(RDKit::RWMol& mol, const std::string& title);

private:
    // The steps of fromParsed, in their order.
    struct RingFacts;
    static std::vector<unsigned> statedRadicalsOf(const RDKit::RWMol& mol);
    // Copies the rings into the compound.
    static RingFacts perceivedRings(const RDKit::RWMol& mol, Compound& compound);
    static void addAtoms(const RDKit::RWMol& mol, unsigned fileAtomCount,
        const std::vector<unsigned>& statedRadicals, const RingFacts& rings, bool hasFileLayout,
        Compound& compound);
    static void addBonds(const RDKit::RWMol& mol, const std::vector<int>& fileBondOrders,
        const RingFacts& rings, Compound& compound);
    // The double bond geometry RDKit found; true when the bond takes
    // reference atoms (its stereo atoms).
    static bool setGeometry(const RDKit::Bond& rdBond, SigmaSys& bond);
};

} // namespace Talvo
