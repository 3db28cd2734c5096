#pragma once

#include <Talvo/StereoMark.h>

#include <vector>

namespace Talvo {

class Compound;

// How a 2D drawing of a compound at its positions ("A_XY") shows the
// compound's stereochemistry: one mark per bond, in bond order.
//
// Where the drawing is the file's own 2D layout, the file's wedges are kept
// as the author drew them. Otherwise stereocentres get wedges chosen on the
// drawn positions the way RDKit's WedgeMolBonds chooses them, among the
// bonds to shown atoms: a centre in two rings or more (a ring junction), or
// one left without a wedge, carries its wedge on its hydrogen, which the
// drawing then has to show. A double bond whose geometry the record gives
// as unknown (a file's crossed double bond too), leaves open where the drawn
// positions would state one, or states in a way the computed layout cannot
// draw, stays plain and gets a wavy single bond (Either, narrow at the
// double bond's atom) to one of its substituents: a single bond to a shown
// atom, outside a ring and not to a stereocentre where there is a choice,
// never one that touches another double bond of shown geometry. A double
// bond without such a substituent stays plain, and so does every double
// bond of open or unknown geometry whose rings fix its geometry (a ring of
// fewer than eight atoms, an eight-membered ring with another multiple
// bond, an aromatic or Hueckel-aromatic conjugated ring such as an
// annulene's or a porphyrin's): only where both geometries can exist is an
// open one shown as unknown. A stated geometry the layout cannot draw is
// shown as unknown whatever its rings, never as the other isomer. No
// double bond is marked.
class StereoMarks
{
public:
    using Style = StereoMark::Style;
    using Mark = StereoMark;

    // hidden[i] is true for a hydrogen the drawing leaves out (written
    // into its neighbour's label or not at all); atoms past its end count
    // as shown. Lays the compound out when it has no positions yet and may
    // move the positions of hidden hydrogens beside their wedges: like
    // Compound::ensurePositions, it changes the compound's layout, so the
    // caller holds the compound alone. Throws NexaBase::RuntimeException
    // when RDKit fails.
    static std::vector<Mark> forDrawing(const Compound& compound, const std::vector<bool>& hidden);
};

} // namespace Talvo
