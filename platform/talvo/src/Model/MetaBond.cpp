/*
 * Keeps a bond description's order and the positions of its two atoms.
 */
#include <Talvo/MetaBond.h>

namespace Talvo {

MetaBond::MetaBond(int order, unsigned first, unsigned second)
    : order(order), first(first), second(second)
{ }

} // namespace Talvo
