#pragma once

// Texts of very large structure records, made at run time for the tests and
// benchmarks of the size bounds (never kept as files).

#include <cstddef>
#include <string>

namespace HugeRecords {

// An SD record of one carbon atom (V2000).
inline std::string sdAtom(const std::string& name)
{
    return name +
        "\n  test\n\n  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "M  END\n$$$$\n";
}

// The header of a V3000 record up to its atom block.
inline std::string v3000Head(const std::string& name, std::size_t atoms, std::size_t bonds)
{
    return name + "\n  test\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\n" +
        "M  V30 COUNTS " + std::to_string(atoms) + " " + std::to_string(bonds) +
        " 0 0 0\nM  V30 BEGIN ATOM\n";
}

inline std::string v3000Tail()
{
    return "M  V30 END BOND\nM  V30 END CTAB\nM  END\n$$$$\n";
}

// A chain of carbon atoms laid out on a line.
inline std::string v3000Chain(std::size_t atoms)
{
    std::string s = v3000Head("chain", atoms, atoms - 1);
    for (std::size_t i = 1; i <= atoms; ++i)
        s += "M  V30 " + std::to_string(i) + " C " + std::to_string(i) + ".5 0 0 0\n";
    s += "M  V30 END ATOM\nM  V30 BEGIN BOND\n";
    for (std::size_t i = 1; i < atoms; ++i)
        s += "M  V30 " + std::to_string(i) + " 1 " + std::to_string(i) + " " +
            std::to_string(i + 1) + "\n";
    return s + v3000Tail();
}

// A ladder of fused four-membered rings: two rails of `rungs` atoms and
// one rung at each position; one ring system of 2 * rungs atoms.
inline std::string v3000Ladder(std::size_t rungs)
{
    std::string s = v3000Head("ladder", 2 * rungs, 3 * rungs - 2);
    for (std::size_t i = 0; i < 2 * rungs; ++i)
        s += "M  V30 " + std::to_string(i + 1) + " C " + std::to_string(i / 2) + ".5 " +
            (i % 2 ? "1.5" : "0") + " 0 0\n";
    s += "M  V30 END ATOM\nM  V30 BEGIN BOND\n";
    std::size_t bond = 0;
    auto add = [&](std::size_t a, std::size_t b) {
        s += "M  V30 " + std::to_string(++bond) + " 1 " + std::to_string(a) + " " +
            std::to_string(b) + "\n";
    };
    for (std::size_t i = 0; i < rungs; ++i) {
        add(2 * i + 1, 2 * i + 2);
        if (i + 1 < rungs) {
            add(2 * i + 1, 2 * i + 3);
            add(2 * i + 2, 2 * i + 4);
        }
    }
    return s + v3000Tail();
}

// A V3000 record whose COUNTS line declares more than it holds.
inline std::string v3000Counts(std::size_t atoms, std::size_t bonds)
{
    return v3000Head("counts", atoms, bonds) + "M  V30 1 C 0 0 0 0\nM  V30 END ATOM\n" +
        "M  V30 BEGIN BOND\n" + v3000Tail();
}

// The same ladder as SMILES: C1C2...; each rung closes a ring with the
// rung before it.
inline std::string smilesLadder(std::size_t rungs)
{
    // Rails a and b; ring closure marks 1 and 2 alternate, so that at most
    // two are open at a time: a_i(b_i) with a_i bonded to a_{i+1} and b_i
    // to b_{i+1} through a closure.
    std::string s;
    for (std::size_t i = 0; i < rungs; ++i) {
        const char mark = i % 2 ? '2' : '1';
        const char last = i % 2 ? '1' : '2';
        s += "C";
        if (i > 0)
            s += "(C" + std::string(1, last) + std::string(i + 1 < rungs ? 1 : 0, mark) + ")";
        else
            s += "(C" + std::string(1, mark) + ")";
    }
    return s;
}

} // namespace HugeRecords
