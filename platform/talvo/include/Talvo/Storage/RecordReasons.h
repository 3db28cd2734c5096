#pragma once

// The texts that the readers and the size bounds give as the reason a
// record is not read, for callers that tell those cases apart.

namespace Talvo {
namespace Storage {

// The message of a record that could not be read because its file changed.
inline const char* const FileChanged = "The file changed on disk after it was opened";
// How the message of a record past a size bound begins, followed by the
// bound: "Too large to read: 1,000,000 atoms (at most 100,000)".
inline const char* const TooLarge = "Too large to read";

} // namespace Storage
} // namespace Talvo
