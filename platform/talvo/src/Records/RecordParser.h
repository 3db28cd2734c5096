#pragma once

// Reads one record's text into an RDKit molecule as RDKit's parser leaves
// it (not sanitized, hydrogens kept), for the build and the check of a
// record alike. A text past the size bounds is refused before RDKit sees
// it; a record of many atoms is read on a large stack (LargeStackThread).
// RDKit's logs are silenced first.

#include <functional>
#include <string>

namespace RDKit {
class RWMol;
}

namespace Talvo {

class RecordParser
{
public:
    // Reads a Mol block and hands the molecule and its title (the first
    // line, without trailing blanks, tabs and carriage returns) to use. The
    // molecule lives only during the call. Throws
    // NexaBase::RuntimeException past a bound, "Not a readable Mol block"
    // when RDKit gives no molecule, and RDKit's failures (also those of use)
    // in sentences of ours: "Not a readable Mol block on line 6: a number
    // there cannot be read", "Not a valid structure: atom 1 (C) has more
    // bonds than its element allows"; RDKit's own text follows in
    // parentheses where ours can say no more.
    static void readMolBlock(const std::string& molBlock,
        const std::function<void(RDKit::RWMol&, const std::string&)>& use);
    // Reads a SMILES text (no CXSMILES extensions, no name after it) and
    // hands the molecule to use. Throws NexaBase::RuntimeException for a
    // text holding a NUL byte ("The SMILES text holds a NUL byte"), past a
    // bound, "Not a readable SMILES text 'C1CC': ring bond 1 is never
    // closed" when RDKit gives no molecule (the text cut after 200
    // characters, and why as SmilesDiagnosis.h finds it; "Not a readable
    // SMILES text: 'C!C'" where the text does not show why), and RDKit's
    // failures as readMolBlock does. A list of atoms in a reason names the
    // first ten.
    static void readSmiles(
        const std::string& smiles, const std::function<void(RDKit::RWMol&)>& use);
};

} // namespace Talvo
