#pragma once

#include <string>

namespace Talvo {

// A file format reader or writer known to the store manager.
class Converter
{
public:
    virtual ~Converter();
    // Upper-case format name ("SDF").
    const std::string& formatName() const { return mFormatName; }

protected:
    explicit Converter(std::string formatName) : mFormatName(std::move(formatName)) { }

private:
    std::string mFormatName;
};

} // namespace Talvo
