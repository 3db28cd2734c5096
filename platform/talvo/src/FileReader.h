#ifndef TALVO_SRC_FILEREADER_H
#define TALVO_SRC_FILEREADER_H

#include <string>

namespace Talvo {

// Reads a whole regular file into memory. False for a missing, unreadable
// or non-regular file (a directory, a device).
bool readRegularFile(std::string const& path, std::string& content);

} // namespace Talvo

#endif
