#pragma once

// Why a SMILES text that RDKit could not read is no SMILES text, said in
// the words of a record's reason: a ring bond never closed (its number), an
// element that does not exist (its symbol) or that must stand in brackets,
// a bracket or parenthesis left open or closed without being opened. Asked
// only once RDKit gave no molecule; the text is walked once, left to right,
// and the first fault found is told.

#include <string>

namespace Talvo {

class SmilesDiagnosis
{
public:
    // "ring bond 1 is never closed", "unknown element Xy", ...; empty when
    // the walk finds none of these faults.
    static std::string why(const std::string& smiles);
};

} // namespace Talvo
