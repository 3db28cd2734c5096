/*
 * Maps atomic numbers to element symbols and back through one table, built on first use and shared
 * by every lookup, and tells metals from the rest. Index 0 holds the wildcard "*", so atomic
 * number z sits at index z. Lookup by symbol throws on unknown text and lookup by number throws
 * outside the table, while symbol() falls back to the wildcard's symbol.
 */
#include <Talvo/Element.h>

#include <NexaBase/QuotedText.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/RuntimeException.h>

#include <array>
#include <string>
#include <unordered_map>

namespace Talvo {

namespace {

const char* const Symbols[] = {"*", "H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na",
    "Mg", "Al", "Si", "P", "S", "Cl", "Ar", "K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co",
    "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y", "Zr", "Nb", "Mo", "Tc",
    "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I", "Xe", "Cs", "Ba", "La", "Ce", "Pr",
    "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W", "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa",
    "U", "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh",
    "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

// Counts the wildcard too, so it is one more than the real elements: "*" plus H through Og gives
// 119 entries.
constexpr unsigned Count = sizeof(Symbols) / sizeof(Symbols[0]);

// elements[z] is the Element of number z, symbols[z] its text and bySymbol the reverse map. The
// map matches exact text, so "he" is not found while "He" is.
struct Table
{
    std::array<Element, Count> elements;
    std::array<std::string, Count> symbols;
    std::unordered_map<std::string, unsigned> bySymbol;
    Table()
    {
        for (unsigned z = 0; z < Count; ++z) {
            elements[z] = Element(static_cast<int>(z));
            symbols[z] = Symbols[z];
            bySymbol.emplace(symbols[z], z);
        }
    }
};

const Table& table()
{
    // A function-local static is built on the first call, and C++11 makes that first construction
    // thread-safe.
    static const Table t;
    return t;
}

} // namespace

const std::string& Element::symbol() const
{
    const Table& t = table();
    // Out-of-range numbers, negative ones included, give the wildcard's symbol instead of
    // throwing.
    if (mNumber < 0 || static_cast<unsigned>(mNumber) >= Count)
        return t.symbols[0];
    return t.symbols[mNumber];
}

const Element& Element::BySymbol(const std::string& symbol)
{
    const Table& t = table();
    auto it = t.bySymbol.find(symbol);
    if (it == t.bySymbol.end())
        throw NexaBase::RuntimeException(
            "Unknown element symbol " + NexaBase::QuotedText::quoted(symbol, '\''));
    // The reference points into the static table and stays valid for the rest of the program.
    return t.elements[it->second];
}

const Element& Element::ByNumber(int atomicNumber)
{
    if (atomicNumber < 0 || static_cast<unsigned>(atomicNumber) >= Count)
        throw NexaBase::OutOfBoundException(Count, atomicNumber, "Unknown atomic number.");
    return table().elements[atomicNumber];
}

unsigned Element::nKnownElement()
{
    // Leaves out the wildcard at index 0.
    return Count - 1;
}

bool Element::isMetal() const
{
    // The wildcard and the listed nonmetals give false, and every other number inside the table
    // gives true. For example, 3 (Li) gives true, while -1 and 200 reach the default case and give
    // false.
    switch (mNumber) {
    case 0: // the wildcard
    case 1: // H
    case 2: // He
    case 5: // B
    case 6: // C
    case 7: // N
    case 8: // O
    case 9: // F
    case 10: // Ne
    case 14: // Si
    case 15: // P
    case 16: // S
    case 17: // Cl
    case 18: // Ar
    case 32: // Ge
    case 33: // As
    case 34: // Se
    case 35: // Br
    case 36: // Kr
    case 51: // Sb
    case 52: // Te
    case 53: // I
    case 54: // Xe
    case 85: // At
    case 86: // Rn
    case 117: // Ts
    case 118: // Og
        return false;
    default:
        return mNumber > 0 && static_cast<unsigned>(mNumber) < Count;
    }
}

} // namespace Talvo
