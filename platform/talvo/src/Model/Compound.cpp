/*
 * Holds a compound's atoms and bonds, which it owns as raw pointers and deletes in destroy. The
 * position of each in mAtoms or mBonds equals its index. Copying rebuilds atoms, bonds, the paired
 * neighbour and bond lists, rings and flags, then clones every property so that group values point
 * at the copy's atoms. Adding an atom or bond clears the perceived and positioned flags.
 * computeOwnProperty computes ring groups, connected fragments and the complexity index.
 */
#include <Talvo/Compound.h>

#include <Talvo/Group.h>
#include <Talvo/GroupContainer.h>

#include "Properties/BuiltinProperty.h"
#include "Model/Complexity.h"

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

#include <unordered_map>

namespace Talvo {

namespace {

// Points the atoms of a group of one compound at the atoms of the same
// index in another.
void remap(Group& group, const Compound& from, const Compound& to)
{
    // Atoms of from whose index exists in to are swapped for to's atom of that index, and any
    // other atom is kept as it was.
    Group mapped;
    for (Atom* a : group) {
        if (a->owner() == &from && a->index() < to.nAtom())
            mapped.addAtom(to.getAtomByIndex(a->index()));
        else
            mapped.addAtom(*a);
    }
    group = mapped;
}

// A copy of a stored value; group values are pointed at the copy's atoms.
NexaBase::Any* cloneFor(const NexaBase::Any* value, const Compound& from, const Compound& to)
{
    // Group and GroupContainer values are remapped after cloning, and every other value is a plain
    // clone.
    NexaBase::Any* c = value->clone();
    if (auto* g = dynamic_cast<NexaBase::AnyDataHolder<Group>*>(c))
        remap(g->value(), from, to);
    else if (auto* gs = dynamic_cast<NexaBase::AnyDataHolder<GroupContainer>*>(c))
        for (Group& g : gs->value())
            remap(g, from, to);
    return c;
}

// The heavy atoms of the compound and the bonds between them, for the
// complexity index; reading a bond's aromaticity runs the perception.
HeavyAtomGraph heavyAtomGraph(const Compound& compound)
{
    HeavyAtomGraph graph;
    // Hydrogens map to -1, and heavy atoms are renumbered from 0 in atom order. For example, H, C,
    // O map to -1, 0, 1.
    std::vector<int> heavyIndex(compound.nAtom(), -1);
    for (const Atom* a : compound.atoms())
        if (a->element() != HYDROGEN) {
            heavyIndex[a->index()] = static_cast<int>(graph.atomicNumbers.size());
            graph.atomicNumbers.push_back(a->element().atomicNumber());
        }
    // With no heavy atoms, bonds stays empty and bertzComplexity returns 0.
    if (graph.atomicNumbers.empty())
        return graph;

    const PropertyKey orderKey = builtinKey(Builtin::B_BOORD);
    const PropertyKey aromaticKey = builtinKey(Builtin::B_AROMATIC);
    graph.bonds.resize(graph.atomicNumbers.size());
    for (const SigmaSys* b : compound.bonds()) {
        int i = heavyIndex[b->firstAtom().index()];
        int j = heavyIndex[b->secondAtom().index()];
        // Bonds to hydrogen are left out.
        if (i < 0 || j < 0)
            continue;
        // An aromatic bond counts 1.5 whatever its stored order.
        double o = b->getProperty(aromaticKey)->toBool()
            ? 1.5
            : static_cast<double>(b->getProperty(orderKey)->toInt());
        graph.bonds[i].emplace_back(j, o);
        graph.bonds[j].emplace_back(i, o);
    }
    return graph;
}

} // namespace

Compound::Compound() { }

Compound::Compound(const Compound& other) : ChemObj()
{
    copyFrom(other);
}

Compound& Compound::operator=(const Compound& other)
{
    // The self-check matters because destroy would empty the source before the copy.
    if (this != &other) {
        destroy();
        copyFrom(other);
    }
    return *this;
}

Compound::~Compound()
{
    destroy();
}

// Bonds are deleted before the atoms they point to. Setting mAddedFrom to ~0u means no atom index
// reaches it, so no atom counts as added to a file's layout.
void Compound::destroy()
{
    for (SigmaSys* b : mBonds)
        delete b;
    for (Atom* a : mAtoms)
        delete a;
    mBonds.clear();
    mAtoms.clear();
    mRings.clear();
    clearProperties();
    mPerceived = false;
    mPositioned = false;
    mLayoutComputed = false;
    mAddedFrom = ~0u;
    mFileLayoutDropped = false;
}

void Compound::copyFrom(const Compound& o)
{
    mAtoms.reserve(o.mAtoms.size());
    for (const Atom* a : o.mAtoms) {
        // Each new atom has this compound as both its owner and its whole, so whole work and
        // property lookups reach the copy.
        Atom* n = new Atom(this, this, a->mIndex, a->mElement);
        n->mCharge = a->mCharge;
        n->mIsotope = a->mIsotope;
        n->mRadicals = a->mRadicals;
        n->mChirality = a->mChirality;
        n->mX = a->mX;
        n->mY = a->mY;
        n->mHasXY = a->mHasXY;
        n->mAromatic = a->mAromatic;
        n->mNRing = a->mNRing;
        n->mMinRing = a->mMinRing;
        n->mRingSizes = a->mRingSizes;
        mAtoms.push_back(n);
    }
    mBonds.reserve(o.mBonds.size());
    for (const SigmaSys* b : o.mBonds) {
        // Endpoints are found by index, which relies on each atom's index equalling its position
        // in mAtoms.
        Atom* f = mAtoms[b->mFirst->mIndex];
        Atom* s = mAtoms[b->mSecond->mIndex];
        SigmaSys* n = new SigmaSys(this, this, b->mIndex, f, s, b->mOrder, b->mAromatic);
        n->mRing = b->mRing;
        n->mGeometry = b->mGeometry;
        // Stereo reference atoms are pointed at the copy's atoms of the same index.
        for (int end = 0; end < 2; ++end)
            if (b->mReference[end])
                n->mReference[end] = mAtoms[b->mReference[end]->mIndex];
        n->mFileWedge = b->mFileWedge;
        f->mNeighbors.push_back(s);
        f->mBonds.push_back(n);
        s->mNeighbors.push_back(f);
        s->mBonds.push_back(n);
        mBonds.push_back(n);
    }
    // Neighbour order follows the original, which need not be bond order.
    for (std::size_t i = 0; i < mAtoms.size(); ++i) {
        const Atom* a = o.mAtoms[i];
        Atom* n = mAtoms[i];
        n->mNeighbors.clear();
        n->mBonds.clear();
        // mNeighbors[k] and mBonds[k] stay paired, as getBondWith requires.
        for (std::size_t k = 0; k < a->mNeighbors.size(); ++k) {
            n->mNeighbors.push_back(mAtoms[a->mNeighbors[k]->mIndex]);
            n->mBonds.push_back(mBonds[a->mBonds[k]->mIndex]);
        }
    }
    mRings = o.mRings;
    mPerceived = o.mPerceived;
    mPositioned = o.mPositioned;
    mLayoutComputed = o.mLayoutComputed;
    mAddedFrom = o.mAddedFrom;
    mFileLayoutDropped = o.mFileLayoutDropped;

    // Properties are copied last, once every atom and bond exists, so remap can find the matching
    // atoms.
    o.forEachProperty([&](unsigned id, NexaBase::Any* v) { store(id, cloneFor(v, o, *this)); });
    for (std::size_t i = 0; i < mAtoms.size(); ++i)
        o.mAtoms[i]->forEachProperty(
            [&](unsigned id, NexaBase::Any* v) { mAtoms[i]->store(id, cloneFor(v, o, *this)); });
    for (std::size_t i = 0; i < mBonds.size(); ++i)
        o.mBonds[i]->forEachProperty(
            [&](unsigned id, NexaBase::Any* v) { mBonds[i]->store(id, cloneFor(v, o, *this)); });
}

Atom& Compound::getAtomByIndex(unsigned index) const
{
    // An index past the end throws OutOfBoundException.
    if (index >= mAtoms.size())
        throw NexaBase::OutOfBoundException(
            static_cast<long>(mAtoms.size()), index, "No such atom.");
    return *mAtoms[index];
}

SigmaSys& Compound::getSigmaSysByIndex(unsigned index) const
{
    if (index >= mBonds.size())
        throw NexaBase::OutOfBoundException(
            static_cast<long>(mBonds.size()), index, "No such bond.");
    return *mBonds[index];
}

Atom& Compound::addAtom(const Element& element)
{
    // The new atom's index is the current atom count, which keeps index equal to position.
    Atom* a = new Atom(this, this, static_cast<unsigned>(mAtoms.size()), element);
    mAtoms.push_back(a);
    mPerceived = false;
    mPositioned = false;
    return *a;
}

SigmaSys& Compound::addSigmaSys(Atom& first, Atom& second, int order, bool aromatic)
{
    // All checks run before anything is created, so a failed call leaves the compound unchanged.
    if (first.owner() != this || second.owner() != this)
        throw NexaBase::RuntimeException("A bond must join two atoms of its own compound");
    if (&first == &second)
        throw NexaBase::RuntimeException("A bond must join two different atoms");
    if (first.hasBondWith(second))
        throw NexaBase::RuntimeException("Atoms " + std::to_string(first.index()) + " and " +
            std::to_string(second.index()) + " are bonded already");
    SigmaSys* b = new SigmaSys(
        this, this, static_cast<unsigned>(mBonds.size()), &first, &second, order, aromatic);
    mBonds.push_back(b);
    first.mNeighbors.push_back(&second);
    first.mBonds.push_back(b);
    second.mNeighbors.push_back(&first);
    second.mBonds.push_back(b);
    mPerceived = false;
    mPositioned = false;
    return *b;
}

void Compound::doWholeWork(WholeWork work) const
{
    // Any work other than Perception runs positions.
    if (work == WholeWork::Perception)
        ensurePerception();
    else
        ensurePositions();
}

// Two atoms that both lie at (0,0) are complete but all-zero, so they need a layout. An empty
// compound also needs one, since complete starts false.
bool Compound::needsLayout() const
{
    bool complete = !mAtoms.empty();
    bool nonZero = false;
    for (const Atom* a : mAtoms) {
        complete = complete && a->mHasXY;
        nonZero = nonZero || a->mX != 0.0 || a->mY != 0.0;
    }
    // A single atom at the origin is a fine depiction; several are not.
    return !complete || (!nonZero && mAtoms.size() > 1);
}

unsigned Compound::heavyAtomCount() const
{
    unsigned n = 0;
    for (const Atom* a : mAtoms)
        n += a->mElement != HYDROGEN;
    return n;
}

bool Compound::layoutTooLarge() const
{
    // Both conditions must hold, so a large compound that already has usable coordinates is not
    // too large.
    return heavyAtomCount() > MaxLaidOutAtoms && needsLayout();
}

bool Compound::computeOwnProperty(const PropertyKey& key) const
{
    using namespace Builtin;
    switch (key.id()) {
    case M_G_SSSR: {
        ensurePerception();
        GroupContainer rings;
        // Each ring of mRings becomes one group, in stored order.
        for (const auto& ring : mRings) {
            Group g;
            for (unsigned i : ring)
                g.addAtom(*mAtoms[i]);
            rings.add(std::move(g));
        }
        store(key.id(), new NexaBase::ScalarAny<GroupContainer>(rings));
        return true;
    }
    case M_G_FRAGMENTS: {
        // Connected parts of the graph, hydrogens included; atoms of a
        // fragment in the order they are reached from its lowest atom.
        GroupContainer fragments;
        std::vector<char> seen(mAtoms.size(), 0);
        std::vector<Atom*> todo;
        for (Atom* start : mAtoms) {
            if (seen[start->mIndex])
                continue;
            Group g;
            todo.assign(1, start);
            // Atoms are marked when pushed rather than when popped, so no atom enters the stack
            // twice.
            seen[start->mIndex] = 1;
            while (!todo.empty()) {
                Atom* a = todo.back();
                todo.pop_back();
                g.addAtom(*a);
                for (Atom* n : a->mNeighbors)
                    if (!seen[n->mIndex]) {
                        seen[n->mIndex] = 1;
                        todo.push_back(n);
                    }
            }
            fragments.add(std::move(g));
        }
        store(key.id(), new NexaBase::ScalarAny<GroupContainer>(fragments));
        return true;
    }
    case M_COMPLEXITY:
        // A compound without heavy atoms scores 0.
        store(key.id(), new NexaBase::ScalarAny<double>(bertzComplexity(heavyAtomGraph(*this))));
        return true;
    default:
        return false;
    }
}

// fromSmiles and fromMolBlock stand with the reader they call
// (Records/CompoundBuilder.cpp), ensurePerception and ensurePositions with
// the work they run (Perception/CompoundPerception.cpp,
// Layout/CompoundLayout.cpp): the object model includes no reader and no
// RDKit work.

} // namespace Talvo
