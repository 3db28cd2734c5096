#pragma once

#include <string>

namespace Talvo {

// A chemical element, identified by its atomic number. Atomic number 0 is
// the wildcard ("*"), which stands for any atom.
class Element
{
public:
    constexpr Element() : mNumber(0) { }
    constexpr explicit Element(int atomicNumber) : mNumber(atomicNumber) { }

    constexpr int atomicNumber() const { return mNumber; }
    // The element's symbol ("C", "Cl", "*" for the wildcard).
    const std::string& symbol() const;

    constexpr bool operator==(const Element& other) const { return mNumber == other.mNumber; }
    constexpr bool operator!=(const Element& other) const { return mNumber != other.mNumber; }

    // The element of a symbol (exact case, "C", "Cl"; "*" gives the
    // wildcard). Throws NexaBase::RuntimeException for a text that names no
    // element.
    static const Element& BySymbol(const std::string& symbol);
    // The element of an atomic number from 0 to nKnownElement().
    // Throws NexaBase::OutOfBoundException for any other number.
    static const Element& ByNumber(int atomicNumber);
    // The highest atomic number the library knows.
    static unsigned nKnownElement();
    // Whether the element is a metal: every element but hydrogen, the noble
    // gases, the non-metals and the metalloids B, Si, Ge, As, Sb, Te and At
    // (and the wildcard).
    bool isMetal() const;

private:
    int mNumber;
};

inline constexpr Element WILDCARD{0};
inline constexpr Element HYDROGEN{1};
inline constexpr Element HELIUM{2};
inline constexpr Element LITHIUM{3};
inline constexpr Element BERYLLIUM{4};
inline constexpr Element BORON{5};
inline constexpr Element CARBON{6};
inline constexpr Element NITROGEN{7};
inline constexpr Element OXYGEN{8};
inline constexpr Element FLUORINE{9};
inline constexpr Element NEON{10};
inline constexpr Element SODIUM{11};
inline constexpr Element MAGNESIUM{12};
inline constexpr Element ALUMINIUM{13};
inline constexpr Element SILICON{14};
inline constexpr Element PHOSPHORUS{15};
inline constexpr Element SULFUR{16};
inline constexpr Element CHLORINE{17};
inline constexpr Element ARGON{18};
inline constexpr Element POTASSIUM{19};
inline constexpr Element CALCIUM{20};
inline constexpr Element SELENIUM{34};
inline constexpr Element BROMINE{35};
inline constexpr Element IODINE{53};

} // namespace Talvo
