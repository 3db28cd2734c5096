#include <Graphics/Generator.h>

namespace Graphics {

bool Generator::accepts(std::type_info const&) const { return true; }

} // namespace Graphics
