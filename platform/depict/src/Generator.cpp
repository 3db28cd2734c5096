/*
 * By default a generator accepts objects of every type.
 */
#include <Graphics/Generator.h>

namespace Graphics {

bool Generator::accepts(const std::type_info&) const
{
    return true;
}

} // namespace Graphics
