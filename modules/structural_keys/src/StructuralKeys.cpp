#include "StructuralKeys.h"

#include "KeyWalk.h"

namespace Talvo {

namespace {

bool inAny(int z, std::initializer_list<int> set)
{
    for (int x : set)
        if (z == x)
            return true;
    return false;
}

bool between(int z, int low, int high)
{
    return low <= z && z <= high;
}

// The walks of the keys, one row per key as its test reads: each step names
// the atom it reaches, the bond it takes and the walk atoms it must differ
// from. A step that names no atom may come back to A or to an earlier atom.

// A walk that leaves A by a non-ring bond and goes on by a ring bond (A$A!X).
constexpr Step ringExit[] = {any.over(Via::NotRing), any.ne({A}).over(Via::Ring)};
// A walk that leaves A by a non-aromatic bond and goes on by an aromatic one.
constexpr Step aromaticExit[] = {any.over(Via::NotAromatic), any.ne({A}).over(Via::Aromatic)};

constexpr Step walk53[] = {heavy, heavy.ne({A}), heavy.ne({a1}), Q.ne({a2}), H};
constexpr Step walk54[] = {heavy, heavy.ne({A}), Q.ne({a1, A}), H};
constexpr Step walk62[] = {heavy.over(Via::NotRing), heavy.ne({A}).over(Via::Ring)};
constexpr Step walk72[] = {heavy, heavy.ne({A}), O.ne({a1, A})};
constexpr Step walk79[] = {heavy, heavy.ne({A}), N.ne({a1, A})};
constexpr Step walk80[] = {heavy, heavy.ne({A}), heavy.ne({a1}), N.ne({a2})};
constexpr Step walk89[] = {heavy, heavy.ne({A}), heavy.ne({a1}), O.ne({a2})};
constexpr Step walk90[] = {heavy, heavy.ne({A}), C.ne({a1}).ch2EndExcluding({a2})};
constexpr Step walk91[] = {heavy, heavy.ne({A}), heavy.ne({a1}), C.ne({a2}).ch2EndExcluding({a3})};
constexpr Step walk95[] = {heavy, heavy.ne({A}), O.ne({a1})};
constexpr Step walk97[] = {heavy, heavy.ne({A}), heavy.ne({a1, A}), O.ne({a2, a1, A})};
constexpr Step walk104[] = {heavy, C.ne({A}).ch2EndExcluding({a1})};
constexpr Step walk108[] = {
    heavy, heavy.ne({A}), heavy.ne({a1, A}), C.ne({a2, a1, A}).ch2EndExcluding({a3, a2, a1, A})};
constexpr Step walk111[] = {heavy, C.ne({A}).ch2EndExcluding({a1, A})};
constexpr Step walk115[] = {heavy, C.ne({A}).ch2EndExcluding({a1})};
constexpr Step walk116[] = {heavy, heavy.ne({A}), C.ne({a1}).ch2EndExcluding({a2})};
constexpr Step walk128[] = {heavy.over(Via::OrderAtMostOne), heavy.ne({A}), heavy.ne({a1, A}),
    C.ne({a2, a1, A}).ch2EndExcluding({a3, a2, a1, A})};
constexpr Step walk129[] = {
    heavy.over(Via::OrderAtMostOne), heavy.ne({A}), C.ne({a1, A}).ch2EndExcluding({a2, a1, A})};
constexpr Step walk132[] = {heavy, C.ne({A}).ch2EndExcluding({a1, A})};
constexpr Step walk144[] = {
    heavy.over(Via::NotAromatic), any.over(Via::Aromatic), any.over(Via::NotAromatic)};
constexpr Step walk150[] = {any.over(Via::Ring), any.ne({A}).over(Via::NotRing)};

// Keys 163 and 19: six heavy atoms a1 to a6, each differing from the atoms
// before it, a6 allowed to be A. a6 == A closes a six-cycle (key 163); an a6
// next to A closes a seven-cycle (key 19). Only bonds on a cycle of heavy
// atoms can carry a closed walk, so the walk keeps to them: this drops no
// walk that closes.
constexpr Step ringWalk[] = {
    heavy.over(Via::HeavyCycle),
    heavy.ne({A}).over(Via::HeavyCycle),
    heavy.ne({a1, A}).over(Via::HeavyCycle),
    heavy.ne({a2, a1, A}).over(Via::HeavyCycle),
    heavy.ne({a3, a2, a1, A}).over(Via::HeavyCycle),
    heavy.ne({a4, a3, a2, a1}).over(Via::HeavyCycle),
};

} // namespace

StructuralKeys::StructuralKeys(const KeyAtoms& atoms, std::string& bits)
    : mAtoms(atoms), mBits(bits)
{ }

template<class Test>
bool StructuralKeys::anyNb(std::uint32_t i, Test test) const
{
    for (const KeyNeighbour* n = mAtoms.beginNb(i); n != mAtoms.endNb(i); ++n)
        if (test(Nb{mAtoms.atom(n->atom), mAtoms.bond(n->bond), n->atom}))
            return true;
    return false;
}

template<class Value>
unsigned StructuralKeys::sumNb(std::uint32_t i, Value value) const
{
    unsigned sum = 0;
    for (const KeyNeighbour* n = mAtoms.beginNb(i); n != mAtoms.endNb(i); ++n)
        sum += value(Nb{mAtoms.atom(n->atom), mAtoms.bond(n->bond), n->atom});
    return sum;
}

template<class Test>
unsigned StructuralKeys::countNb(std::uint32_t i, Test test) const
{
    return sumNb(i, [&test](const Nb& n) { return test(n) ? 1u : 0u; });
}

unsigned StructuralKeys::hNbExcept(std::uint32_t n, std::uint32_t x) const
{
    // x is a neighbour of n: it is among n's H neighbours when it is an H.
    const unsigned h = mAtoms.atom(n).nb.H;
    return mAtoms.atom(x).isH() ? h - 1 : h;
}

bool StructuralKeys::adjacent(std::uint32_t x, std::uint32_t y) const
{
    return anyNb(x, [y](const Nb& n) { return n.index == y; });
}

void StructuralKeys::atomPass()
{
    for (std::uint32_t i = 0; i < mAtoms.size(); ++i)
        testAtom(i);
}

void StructuralKeys::testAtom(std::uint32_t i)
{
    const KeyAtom& a = mAtoms.atom(i);
    elementKeys(a);
    neighbourKeys(i, a);
    walkKeys(i, a);
}

// Keys that read the atom under test alone: its element and its properties.
void StructuralKeys::elementKeys(const KeyAtom& a)
{
    const int z = a.z;
    key(1, a.isotope);
    key(2, between(z, 104, 118));
    key(3, inAny(z, {32, 33, 34, 50, 51, 52, 82, 83, 84}));
    key(4, between(z, 89, 103));
    key(5, inAny(z, {21, 22, 39, 40, 72}));
    key(6, between(z, 57, 71));
    key(7, inAny(z, {23, 24, 25, 41, 42, 43, 73, 74, 75}));
    key(8, a.isQ() && a.in4Ring);
    key(9, between(z, 26, 28) || between(z, 44, 46) || between(z, 76, 78));
    key(10, inAny(z, {4, 12, 20, 38, 56, 88}));
    key(11, a.ringSize == 4);
    key(12, between(z, 29, 30) || between(z, 47, 48) || between(z, 79, 80));
    key(16, a.isQ() && a.in3Ring);
    key(18, inAny(z, {5, 13, 31, 49, 81}));
    key(20, z == 14);
    key(22, a.ringSize == 3);
    key(27, z == 53);
    key(29, z == 15);
    key(35, inAny(z, {3, 11, 19, 37, 55, 87}));
    key(36, a.isS() && a.inRing);
    key(42, z == 9);
    key(44, !inAny(z, {1, 6, 7, 8, 9, 14, 15, 16, 17, 35, 53}));
    key(46, z == 35);
    key(49, a.charge != 0);
    key(57, a.isO() && a.inRing);
    key(83, a.isQ() && a.in5Ring);
    key(88, z == 16);
    key(96, a.ringSize == 5);
    key(98, a.isQ() && a.in6Ring);
    key(101, a.ringSize > 7);
    key(103, z == 17);
    key(121, a.isN() && a.inRing);
    key(134, a.halogen());
    key(137, !a.isC() && a.inRing);
    key(161, a.isN());
    key(162, a.aromatic);
    key(164, z == 8);
    key(165, a.inRing);
}

// Keys that count or look at the neighbours of the atom under test.
void StructuralKeys::neighbourKeys(std::uint32_t i, const KeyAtom& a)
{
    const NeighbourCounts& nb = a.nb;
    const auto ring = [](const Nb& n) { return n.bond.ring; };
    const auto notRing = [](const Nb& n) { return !n.bond.ring; };
    const auto dbl = [](const Nb& n) { return n.bond.dbl(); };
    const auto cWithOrder = [](int order) {
        return [order](const Nb& n) { return n.atom.isC() && n.bond.order == order; };
    };
    const auto oWithOrder = [](int order) {
        return [order](const Nb& n) { return n.atom.isO() && n.bond.order == order; };
    };
    const auto cDbl = [](const Nb& n) { return n.atom.isC() && n.bond.dbl(); };
    const auto oDbl = [](const Nb& n) { return n.atom.isO() && n.bond.dbl(); };
    const auto ch3 = [](const Nb& n) {
        return n.atom.isC() && n.atom.nb.H == 3;
    }; // C with exactly 3 H
    const auto ch2 = [](const Nb& n) {
        return n.atom.isC() && n.atom.nb.H >= 2;
    }; // C with at least 2 H
    const auto qWithH = [](const Nb& n) { return n.atom.isQ() && n.atom.nb.H >= 1; }; // Q with an H
    const auto qhNb = [&](const Nb& n) {
        return n.atom.isQ() && hNbExcept(n.index, i) >= 1;
    }; // ... not A
    const auto ringDoubleC = [](const Nb& n) {
        return n.atom.isC() && n.bond.order == 2 && !n.bond.aromatic && n.bond.ring;
    };

    if (a.isC()) {
        key(15, nb.O >= 3);
        key(17, anyNb(i, cWithOrder(3)));
        key(21, nb.Q == 2 && countNb(i, cDbl) == 1);
        key(23, nb.N >= 1 && nb.O >= 2);
        key(25, nb.N >= 3);
        {
            const unsigned d = countNb(i, ringDoubleC);
            const unsigned r = countNb(
                i, [&](const Nb& n) { return !ringDoubleC(n) && n.atom.heavy() && n.bond.ring; });
            key(26, d == 1 && r == 2);
        }
        key(28, nb.H == 2 && nb.Q == 2);
        key(34, nb.H == 2 && anyNb(i, [](const Nb& n) { return n.bond.order == 2; }));
        key(37, nb.O == 1 && nb.N == 2);
        key(38, nb.C >= 1 && nb.N >= 2);
        key(50, countNb(i, cWithOrder(1)) == 2 && countNb(i, cWithOrder(2)) == 1);
        key(66, nb.C >= 3 && nb.all == 4);
        key(76, countNb(i, cWithOrder(2)) == 1 && nb.all == 1 + 2); // the C= and two others
        if (!has(82)) {
            const unsigned h = nb.H;
            const unsigned q = countNb(i, qhNb);
            const unsigned r = nb.all - h - q;
            key(82, h >= 2 && q >= 1 && h + q + r == 4);
        }
        key(92, nb.C >= 1 && nb.N >= 1 && nb.O >= 1);
        key(99, anyNb(i, [](const Nb& n) {
            return n.atom.isC() && n.bond.order == 2 && !n.bond.aromatic;
        }));
        key(100, nb.H >= 2 && nb.N >= 1 && nb.all == 4);
        key(109, nb.H >= 2 && nb.O >= 1 && nb.all == 4);
        key(110, nb.N >= 1 && nb.O >= 1);
        key(114, nb.H == 3 && sumNb(i, [](const Nb& n) {
            return n.atom.isC() ? n.atom.nb.H : 0u;
        }) >= 2);
        key(123, nb.O >= 2);
        if (nb.H >= 2) {
            // Key 147; every such C neighbour is a CH2-CH2 pair.
            const unsigned pairs = countNb(i, ch2);
            mCount.ch2ch2Pairs += pairs;
            key(147, pairs >= 1);
        }
        key(152, nb.O >= 1 && nb.C >= 2);
        if (nb.H >= 2 && nb.Q >= 1 && nb.all == 4) {
            key(153, true);
            ++mCount.qch2aCarbons;
        }
        key(155, !a.inRing && nb.H >= 2 && nb.all == 4);
        key(160, nb.H == 3 || nb.H == 4);
        if (nb.H == 3)
            ++mCount.ch3Carbons;
    }

    if (a.isN()) {
        key(13, nb.O >= 1 && nb.C >= 2);
        key(24, anyNb(i, oWithOrder(1)));
        key(41, anyNb(i, cWithOrder(3)));
        key(45, anyNb(i, [&](const Nb& n) { return n.atom.isC() && anyNb(n.index, cDbl); }));
        key(52, nb.N >= 1);
        key(56, nb.O == 2 && nb.C == 1);
        key(63, anyNb(i, oDbl));
        key(65,
            a.aromatic && anyNb(i, [](const Nb& n) { return n.atom.isC() && n.atom.aromatic; }));
        key(70, nb.Q >= 2);
        key(71, nb.O >= 1);
        key(75, countNb(i, ring) >= 1 && countNb(i, notRing) >= 1);
        key(78, anyNb(i, cDbl));
        key(84, nb.H >= 2);
        key(85, nb.C >= 3);
        key(94, nb.Q >= 1);
        key(119, anyNb(i, dbl));
        key(122, nb.all >= 3);
        key(151, nb.H >= 1);
        key(158, anyNb(i, [](const Nb& n) {
            return n.atom.isC() && (n.bond.order == 1 || n.bond.aromatic);
        }));
        ++mCount.nAtoms;
    }

    if (a.isO()) {
        key(102, nb.Q >= 1);
        key(126, countNb(i, notRing) >= 2);
        key(139, nb.H >= 1);
        key(154, anyNb(i, cDbl));
        key(157, anyNb(i, cWithOrder(1)));
        mCount.oMultipleBonds += countNb(i, dbl);
        ++mCount.oAtoms;
    }

    if (a.isS()) {
        key(14, anyNb(i, [](const Nb& n) { return n.atom.isS() && n.bond.order == 1; }));
        key(32, nb.C >= 1 && nb.N >= 1);
        key(33, nb.N >= 1);
        key(39, nb.O == 3);
        key(40, anyNb(i, oWithOrder(1)));
        key(51, nb.C >= 1 && nb.O >= 1);
        key(55, nb.O >= 2);
        key(58, nb.Q >= 2);
        key(60, anyNb(i, oWithOrder(2)));
        key(61, nb.all >= 3);
        key(67, nb.Q >= 1);
        key(73, anyNb(i, dbl));
    }

    if (a.isQ()) {
        key(30, nb.C >= 3 && nb.all >= 4);
        key(48, nb.O >= 3);
        key(68, nb.H >= 1 && anyNb(i, qWithH));
        key(69, anyNb(i, qWithH));
        key(86, countNb(i, ch2) >= 2);
        key(93, anyNb(i, ch3));
        key(124, nb.Q >= 1);
        mCount.qqPairs += nb.Q; // one Q-Q pair per Q neighbour, key 124 set or not
        key(148, nb.all >= 3);
        if (nb.H >= 1)
            ++mCount.qhAtoms;
    }

    if (a.halogen())
        key(31, nb.all > nb.C); // an H neighbour qualifies

    if (!a.isC() && a.inRing)
        ++mCount.ringHeteroAtoms;

    if (a.heavy()) {
        key(43, countNb(i, qhNb) >= 2);
        key(47, nb.N >= 1 && nb.S >= 1);
        key(74, countNb(i, ch3) >= 2);
        key(77, nb.N >= 2);
        key(81, nb.S >= 1 && nb.all >= 3);
        key(105, countNb(i, ring) >= 3);
        key(106, nb.Q >= 3);
        key(107, nb.halogen >= 1 && nb.all >= 3);
        key(112, nb.all >= 4);
        key(117, nb.N >= 1 && nb.O >= 1);
        key(156, nb.N >= 1 && nb.all >= 3);
    }
}

// Keys whose test is a walk from the atom under test. A walk is run only
// while its key is still '0'.
void StructuralKeys::walkKeys(std::uint32_t i, const KeyAtom& a)
{
    KeyWalk walk(mAtoms, i);
    const auto keyWalk = [&](unsigned k, bool gate, const auto& steps) {
        if (gate && !has(k))
            key(k, walk.exists(steps));
    };
    const NeighbourCounts& nb = a.nb;

    keyWalk(53, !a.isC() && nb.H >= 1, walk53);
    keyWalk(54, !a.isC() && nb.H >= 1, walk54);
    keyWalk(59, a.isS(), aromaticExit);
    keyWalk(62, a.heavy() && anyNb(i, [](const Nb& n) { return n.atom.heavy() && n.bond.ring; }),
        walk62);
    keyWalk(64, a.isS(), ringExit);
    keyWalk(72, a.isO(), walk72);
    keyWalk(79, a.isN(), walk79);
    keyWalk(80, a.isN(), walk80);
    keyWalk(87, a.halogen(), ringExit);
    keyWalk(89, a.isO(), walk89);
    keyWalk(90, a.isQ() && nb.H >= 1, walk90);
    keyWalk(91, a.isQ() && nb.H >= 1, walk91);
    keyWalk(95, a.isN(), walk95);
    keyWalk(97, a.isN(), walk97);
    keyWalk(104, a.isQ() && nb.H >= 1, walk104);
    keyWalk(108, a.isC() && nb.H == 3, walk108);
    keyWalk(111, a.isN(), walk111);
    keyWalk(113, a.isO(), aromaticExit);
    keyWalk(115, a.isC() && nb.H == 3, walk115);
    keyWalk(116, a.isC() && nb.H >= 3, walk116);
    keyWalk(128, a.isC() && nb.H >= 2, walk128);
    keyWalk(129, a.isC() && nb.H >= 2, walk129);
    keyWalk(132, a.isO(), walk132);
    keyWalk(133, a.isN(), ringExit);
    keyWalk(135, a.isN(), aromaticExit);
    // Key 143 counts its walks: each one is a ring-to-O pair.
    if (a.isO()) {
        const unsigned pairs = walk.count(ringExit);
        mCount.ringToOPairs += pairs;
        key(143, pairs > 0);
    }
    keyWalk(144, a.z != 0, walk144);
    keyWalk(150, a.z != 0 && countNb(i, [](const Nb& n) { return !n.bond.ring; }) >= 1, walk150);
    if (a.heavy())
        ringWalks(i);
}

// Keys 163 and 19 from one enumeration of the walks of six heavy atoms.
void StructuralKeys::ringWalks(std::uint32_t i)
{
    KeyWalk walk(mAtoms, i);
    bool sevenRing = false;
    unsigned closures = 0;
    walk.run(ringWalk, [&](const std::uint32_t* path) {
        if (path[a6] == i)
            ++closures; // a6 == A: a six-cycle through A
        else if (!sevenRing && adjacent(path[a6], i))
            sevenRing = true; // a7 == A: a seven-cycle through A
        return false;
    });
    key(19, sevenRing);
    key(163, closures > 0);
    mCount.sixRingClosures += closures;
}

void StructuralKeys::afterPass(unsigned aromaticRings, unsigned fragments)
{
    key(118, mCount.ch2ch2Pairs > 3);
    key(120, mCount.ringHeteroAtoms > 1);
    key(125, aromaticRings > 1);
    key(127, mCount.ringToOPairs > 1);
    key(130, mCount.qqPairs > 3);
    key(131, mCount.qhAtoms > 1);
    key(136, mCount.oMultipleBonds > 1);
    key(138, mCount.qch2aCarbons > 1);
    key(140, mCount.oAtoms > 3);
    key(141, mCount.ch3Carbons > 2);
    key(142, mCount.nAtoms > 1);
    key(145, mCount.sixRingClosures > 23);
    key(146, mCount.oAtoms > 2);
    key(149, mCount.ch3Carbons > 1);
    key(159, mCount.oAtoms > 1);
    key(166, fragments >= 2);
}

} // namespace Talvo
