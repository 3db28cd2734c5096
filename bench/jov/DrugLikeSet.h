#pragma once

#include <string>

// Writes an SD file of drug-like structures made from common ring cores and
// substituents, the same every time, unless the file exists already.
class DrugLikeSet
{
public:
    static void write(const std::string& path, unsigned count);
};
