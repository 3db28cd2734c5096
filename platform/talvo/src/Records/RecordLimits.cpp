#include "Records/RecordLimits.h"

#include "Perception/RingSystems.h"

#include <Talvo/Storage/RecordReasons.h>

#include <NexaBase/RuntimeException.h>
#include <NexaBase/ThousandsGrouping.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <unordered_map>
#include <vector>

namespace Talvo {

namespace {

std::size_t saturatedAdd(std::size_t a, std::size_t b)
{
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max()
                                                           : a + b;
}

// A whole number at text[pos] (after blanks); it stays at its largest
// value when it would overflow. Moves pos past it.
std::size_t number(const std::string& text, std::size_t& pos)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    std::size_t value = 0;
    const std::size_t most = std::numeric_limits<std::size_t>::max();
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        const std::size_t digit = std::size_t(text[pos] - '0');
        value = value > (most - digit) / 10 ? most : value * 10 + digit;
        ++pos;
    }
    return value;
}

const char V30[] = "M  V30 ";
const std::size_t V30Length = sizeof V30 - 1;

// Calls visit with each V3000 line of a block without its "M  V30 " prefix;
// a line that ends with '-' goes on in the next one and is handed over
// joined.
template<class Visit>
void forEachV3000Line(const std::string& block, Visit&& visit)
{
    std::string logical;
    bool pending = false;
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find('\n', pos);
        if (end == std::string::npos)
            end = block.size();
        if (block.compare(pos, V30Length, V30) == 0) {
            const std::size_t from = pos + V30Length;
            std::size_t stop = end;
            while (stop > from && (block[stop - 1] == ' ' || block[stop - 1] == '\r'))
                --stop;
            const bool goesOn = stop > from && block[stop - 1] == '-';
            logical.append(block, from, stop - from - (goesOn ? 1 : 0));
            pending = true;
            if (!goesOn) {
                visit(logical);
                logical.clear();
                pending = false;
            }
        } else if (pending) {
            visit(logical);
            logical.clear();
            pending = false;
        }
        pos = end + 1;
    }
    if (pending)
        visit(logical);
}

} // namespace

RecordLimits::Counts RecordLimits::molBlockCounts(const std::string& block)
{
    // Every "M  V30 COUNTS" line counts (a block may hold more than one
    // connection table).
    Counts counts;
    forEachV3000Line(block, [&](const std::string& line) {
        std::size_t p = line.find_first_not_of(' ');
        if (p != std::string::npos && line.compare(p, 6, "COUNTS") == 0) {
            p += 6;
            counts.atoms = saturatedAdd(counts.atoms, number(line, p));
            counts.bonds = saturatedAdd(counts.bonds, number(line, p));
        }
    });
    return counts;
}

RingSystems::Systems RecordLimits::molBlockRingSystems(const std::string& block)
{
    // Bond lines "index type first second ..." between BEGIN BOND and END
    // BOND; the atoms are named by their index numbers, which hold within
    // one connection table.
    RingSystems::Systems systems;
    std::unordered_map<std::size_t, std::size_t> nodes;
    std::vector<RingSystems::Edge> edges;
    bool inBonds = false;
    auto node = [&](std::size_t label) { return nodes.emplace(label, nodes.size()).first->second; };
    auto finish = [&] {
        const RingSystems::Systems found = RingSystems::find(nodes.size(), edges);
        systems.nodes.insert(systems.nodes.end(), found.nodes.begin(), found.nodes.end());
        systems.rings.insert(systems.rings.end(), found.rings.begin(), found.rings.end());
        nodes.clear();
        edges.clear();
    };
    forEachV3000Line(block, [&](const std::string& line) {
        const std::size_t p = line.find_first_not_of(' ');
        if (p == std::string::npos)
            return;
        if (line.compare(p, 10, "BEGIN BOND") == 0) {
            inBonds = true;
        } else if (line.compare(p, 8, "END BOND") == 0) {
            inBonds = false;
        } else if (line.compare(p, 10, "BEGIN CTAB") == 0) {
            finish();
        } else if (inBonds) {
            std::size_t at = p;
            number(line, at);
            number(line, at);
            const std::size_t first = number(line, at);
            const std::size_t second = number(line, at);
            edges.emplace_back(node(first), node(second));
        }
    });
    finish();
    return systems;
}

RecordLimits::Counts RecordLimits::smilesCounts(const std::string& smiles)
{
    // An atom starts with an upper case letter (Cl and Br count once), an
    // aromatic lower case one or '*', or is one bracket atom. A bond joins
    // two atoms written one after the other, or two ring closure marks.
    Counts counts;
    std::size_t closures = 0;
    bool inBracket = false;
    for (std::size_t i = 0; i < smiles.size(); ++i) {
        const char c = smiles[i];
        if (inBracket) {
            inBracket = c != ']';
        } else if (c == '[') {
            inBracket = true;
            ++counts.atoms;
        } else if ((c >= 'A' && c <= 'Z') || c == '*' || c == 'b' || c == 'c' || c == 'n' ||
            c == 'o' || c == 'p' || c == 's') {
            ++counts.atoms;
        } else if (c >= '0' && c <= '9') {
            ++closures;
        } else if (c == '%') {
            // One mark of two digits, or of any digits in parentheses.
            ++closures;
            if (i + 1 < smiles.size() && smiles[i + 1] == '(') {
                const std::size_t close = smiles.find(')', i);
                i = close == std::string::npos ? smiles.size() : close;
            } else {
                for (int d = 0;
                     d < 2 && i + 1 < smiles.size() && smiles[i + 1] >= '0' && smiles[i + 1] <= '9';
                     ++d)
                    ++i;
            }
        }
    }
    counts.rings = closures / 2;
    counts.bonds = counts.atoms + counts.rings;
    return counts;
}

std::string RecordLimits::tooLarge(std::size_t count, const std::string& what, std::size_t bound)
{
    return std::string(Storage::TooLarge) + ": " + NexaBase::groupedThousands(count) + " " + what +
        " (at most " + NexaBase::groupedThousands(bound) + ")";
}

void RecordLimits::checkBytes(std::size_t bytes)
{
    if (bytes > MaxRecordBytes)
        throw NexaBase::RuntimeException(tooLarge(bytes, "bytes", MaxRecordBytes));
}

void RecordLimits::check(const Counts& counts)
{
    if (counts.atoms > MaxAtoms)
        throw NexaBase::RuntimeException(tooLarge(counts.atoms, "atoms", MaxAtoms));
    if (counts.bonds > MaxBonds)
        throw NexaBase::RuntimeException(tooLarge(counts.bonds, "bonds", MaxBonds));
    checkRings(counts.rings);
}

void RecordLimits::checkRingSystem(std::size_t atoms)
{
    if (atoms > MaxRingSystemAtoms)
        throw NexaBase::RuntimeException(
            tooLarge(atoms, "atoms in one ring system", MaxRingSystemAtoms));
}

void RecordLimits::checkRings(std::size_t rings)
{
    if (rings > MaxRings)
        throw NexaBase::RuntimeException(tooLarge(rings, "rings", MaxRings));
}

void RecordLimits::checkRingSystems(const RingSystems::Systems& systems)
{
    std::size_t largest = 0;
    std::size_t large = 0;
    for (const std::size_t atoms : systems.nodes) {
        largest = std::max(largest, atoms);
        if (atoms > LargeRingSystemAtoms)
            large += atoms;
    }
    std::size_t rings = 0;
    for (const std::size_t inSystem : systems.rings)
        rings += inSystem;
    checkRings(rings);
    checkRingSystem(largest);
    if (large > MaxLargeRingSystemsAtoms)
        throw NexaBase::RuntimeException(tooLarge(large,
            "atoms in ring systems of more than " +
                NexaBase::groupedThousands(LargeRingSystemAtoms) + " atoms",
            MaxLargeRingSystemsAtoms));
}

void RecordLimits::checkMolBlock(const std::string& molBlock, Counts& counts)
{
    counts = molBlockCounts(molBlock);
    check(counts);
    // Ring systems cannot hold more atoms than the block.
    if (counts.atoms > LargeRingSystemAtoms)
        checkRingSystems(molBlockRingSystems(molBlock));
}

void RecordLimits::checkWithHydrogens(std::size_t atoms)
{
    if (atoms > MaxAtomsWithHydrogens)
        throw NexaBase::RuntimeException(
            tooLarge(atoms, "atoms with hydrogens", MaxAtomsWithHydrogens));
}

} // namespace Talvo
