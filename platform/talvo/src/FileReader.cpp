/*
 * Reads a whole regular file into a string, after rejecting an empty path, a failed stat or
 * anything but a regular file before opening.
 */
#include "FileReader.h"

#include <cstdio>
#include <sys/stat.h>

namespace Talvo {

bool readRegularFile(const std::string& path, std::string& content)
{
    content.clear();
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    // The stat size serves only as a capacity hint; the loop reads until fread gives 0, so a file
    // that grew or shrank is still read to its end.
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        content.append(buffer, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    // On a read error the partial content is dropped, so the caller gets either the whole file or
    // an empty string.
    if (!ok)
        content.clear();
    return ok;
}

} // namespace Talvo
