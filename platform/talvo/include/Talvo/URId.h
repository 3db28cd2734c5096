#pragma once

namespace Talvo {

// Record id of a source: stable, from 0 to Source::maxURId(), one per record
// read, never shifted by filters.
typedef unsigned int URId;

} // namespace Talvo
