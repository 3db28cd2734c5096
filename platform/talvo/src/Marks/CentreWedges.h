#pragma once

// The wedges of a drawing: the author's, where the author's layout is
// drawn, or RDKit's chosen on the drawn positions for the stereocentres.

#include <Talvo/StereoMark.h>

#include <vector>

namespace Talvo {

class Compound;

class CentreWedges
{
public:
    using Mark = StereoMark;
    using Style = StereoMark::Style;

    // The author's wedges, where the author's layout is drawn.
    static void authorsWedges(const Compound& c, std::vector<Mark>& marks);

    // RDKit's wedges for the stereocentres at the drawn positions. A ring
    // junction shows its hydrogen with the wedge where the hydrogen has
    // room, and so does a centre left without a wedge, after which the
    // wedges are chosen once more; `hidden` loses the hydrogens shown.
    static void wedgeCentres(
        const Compound& c, std::vector<Mark>& marks, std::vector<char>& hidden);

private:
    // RDKit's wedges for the drawn molecule; returns true when a centre
    // left without a wedge had a hidden hydrogen shown for it, so that the
    // wedging must run again.
    static bool wedgeOnce(const Compound& c, std::vector<Mark>& marks, std::vector<char>& hidden);
};

} // namespace Talvo
