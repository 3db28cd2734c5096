/*
 * Keeps the given atomic number in the description's element field.
 */
#include <Talvo/MetaAtom.h>

namespace Talvo {

MetaAtom::MetaAtom(int element) : element(element) { }

} // namespace Talvo
