/*
 * Implements an atom's bond lookups, the built-in properties it computes on demand, and the
 * setters that change its stored values. The mNeighbors and mBonds lists run in parallel, so bond
 * i joins the atom to neighbour i. Ring and aromatic values first ask the atom's whole to run
 * perception, and positions ask it to run layout. Each setter drops or replaces the cached
 * property value that matches the field it changes.
 */
#include <Talvo/Atom.h>

#include <Talvo/Group.h>

#include "Properties/BuiltinProperty.h"

#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>

namespace Talvo {

Atom::Atom(Compound* compound, const ChemObj* whole, unsigned index, Element element)
    : ChemObj(whole), mCompound(compound), mIndex(index), mElement(element)
{ }

bool Atom::hasBondWith(const Atom& other) const
{
    for (const Atom* n : mNeighbors)
        if (n == &other)
            return true;
    return false;
}

// The bond is found by its position in the neighbour list. It throws RuntimeException when the two
// atoms are not bonded.
SigmaSys& Atom::getBondWith(const Atom& other) const
{
    for (std::size_t i = 0; i < mNeighbors.size(); ++i)
        if (mNeighbors[i] == &other)
            return *mBonds[i];
    throw NexaBase::RuntimeException("Atoms " + std::to_string(mIndex) + " and " +
        std::to_string(other.mIndex) + " are not bonded");
}

// Returns false for keys this atom cannot compute, and also for the isotope of an unlabelled atom,
// which lets the caller report the property as unavailable.
bool Atom::computeOwnProperty(const PropertyKey& key) const
{
    using namespace Builtin;
    switch (key.id()) {
    case A_FORMALCHARGE:
        store(key.id(), new NexaBase::ScalarAny<int>(mCharge));
        return true;
    case A_ISOTOPE:
        // Present only on isotope-labelled atoms.
        if (mIsotope <= 0)
            return false;
        store(key.id(), new NexaBase::ScalarAny<int>(mIsotope));
        return true;
    case A_G_NEIGHBORS:
        store(key.id(), new NexaBase::ScalarAny<Group>(Group(mNeighbors)));
        return true;
    case A_AROMATIC:
        // requireWholeWork runs perception on the owning compound, so the ring and aromatic fields
        // read below are current.
        requireWholeWork(WholeWork::Perception);
        store(key.id(), new NexaBase::ScalarAny<bool>(mAromatic));
        return true;
    case A_NRING:
        requireWholeWork(WholeWork::Perception);
        store(key.id(), new NexaBase::ScalarAny<int>(mNRing));
        return true;
    case A_RINGSIZE:
        requireWholeWork(WholeWork::Perception);
        store(key.id(), new NexaBase::ScalarAny<int>(mMinRing));
        return true;
    case A_IN3RING:
    case A_IN4RING:
    case A_IN5RING:
    case A_IN6RING:
    case A_IN7RING: {
        requireWholeWork(WholeWork::Perception);
        // Maps A_IN3RING to A_IN7RING onto sizes 3 to 7, and tests bit n of mRingSizes. A_IN5RING,
        // for example, tests bit 5.
        unsigned size = 3 + (key.id() - A_IN3RING);
        store(key.id(), new NexaBase::ScalarAny<bool>(((mRingSizes >> size) & 1u) != 0));
        return true;
    }
    case A_XY: {
        requireWholeWork(WholeWork::Positions);
        // The value is a two-element vector that holds x first and y second.
        auto* xy = new NexaBase::VectorAny(NexaBase::ScalarAny<double>());
        xy->push_back(new NexaBase::ScalarAny<double>(mX));
        xy->push_back(new NexaBase::ScalarAny<double>(mY));
        store(key.id(), xy);
        return true;
    }
    default:
        return false;
    }
}

} // namespace Talvo

namespace Talvo {

void Atom::setFormalCharge(int charge)
{
    mCharge = charge;
    // Storing null drops the cached value, so the next read gives the new charge.
    store(Builtin::A_FORMALCHARGE, nullptr);
}

void Atom::setIsotope(int massNumber)
{
    // A mass number of zero or below clears the label. For example, -1 is stored as 0 and the
    // property is removed.
    mIsotope = massNumber > 0 ? massNumber : 0;
    // Stored right away: callers test the label's presence without computing.
    store(Builtin::A_ISOTOPE, mIsotope > 0 ? new NexaBase::ScalarAny<int>(mIsotope) : nullptr);
}

void Atom::setPosition(double x, double y)
{
    mX = x;
    mY = y;
    mHasXY = true;
    // Drops the cached A_XY value so that readers of the property see the new coordinates.
    store(Builtin::A_XY, nullptr);
}

} // namespace Talvo
