#include <Talvo/Storage/Operator.h>

namespace Talvo {
namespace Storage {

Operator::~Operator() { }

} // namespace Storage
} // namespace Talvo
