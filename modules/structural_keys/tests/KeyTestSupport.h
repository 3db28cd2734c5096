#pragma once

#include <Talvo/Compound.h>
#include <Talvo/Source.h>

#include <map>
#include <memory>
#include <string>

namespace KeyTest {

// Registers the calculator "CalcMDLKeys" the way the module's init does.
void registerCalculator();

std::string fixture(const std::string& file);

// "M_MDLKEYS" of the compound, computed through the property manager with
// the parameter "Bitlength" set to the text given.
std::string keysOf(Talvo::Compound& compound, const std::string& bitlength);

// The structures of a fixture file, by record name.
class Structures
{
public:
    explicit Structures(const std::string& file);
    // A fresh copy of the named record's compound; fails the test when the
    // file has no such record.
    std::unique_ptr<Talvo::Compound> get(const std::string& name) const;

private:
    Talvo::Source mSource;
    std::map<std::string, Talvo::URId> mIds;
};

// The structures of keys.smi, read once.
const Structures& smiles();

} // namespace KeyTest
