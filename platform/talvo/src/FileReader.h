#pragma once

#include <string>

namespace Talvo {

// Reads a whole regular file into memory. False for a missing, unreadable
// or non-regular file (a directory, a device).
bool readRegularFile(const std::string& path, std::string& content);

} // namespace Talvo
