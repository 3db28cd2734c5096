#pragma once

// The memory this process holds, as the kernel accounts it.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when absent.
inline long statusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    return -1;
}
