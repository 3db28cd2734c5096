/*
 * A key without a description returns a static empty string, so a reference can always be
 * returned.
 */
#include <Talvo/PropertyKey.h>

namespace Talvo {

const std::string& PropertyKey::name() const
{
    static const std::string none;
    return mDesc ? mDesc->name() : none;
}

} // namespace Talvo
