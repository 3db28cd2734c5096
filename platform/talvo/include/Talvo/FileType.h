#pragma once

#include <string>
#include <vector>

namespace Talvo {

// A file type the store manager knows: its name, the text shown to users,
// its format name (the converter's name in upper case) and its suffixes
// (lower case, without dot).
class FileType
{
public:
    FileType(std::string name, std::string displayText, std::string formatName,
        std::vector<std::string> suffixes)
        : mName(std::move(name)),
          mDisplayText(std::move(displayText)),
          mFormatName(std::move(formatName)),
          mSuffixes(std::move(suffixes))
    { }

    const std::string& name() const { return mName; }
    const std::string& displayText() const { return mDisplayText; }
    const std::string& formatName() const { return mFormatName; }
    const std::vector<std::string>& suffixes() const { return mSuffixes; }

private:
    std::string mName;
    std::string mDisplayText;
    std::string mFormatName;
    std::vector<std::string> mSuffixes;
};

} // namespace Talvo
