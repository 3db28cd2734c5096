#pragma once

#include "Files/FileRecordProvider.h"

namespace Talvo {

// Records of an MDL SD file, or the one record of a Mol file.
class SdRecordProvider : public FileRecordProvider
{
public:
    explicit SdRecordProvider(std::unique_ptr<RecordFile> file);
    static std::unique_ptr<Storage::RecordProvider> open(const std::string& path);
    std::string title(std::size_t index) const override;
    Storage::RecordObject load(std::size_t index) const override;
    bool check(std::size_t index, bool& valid, std::string& name) const override;
};

} // namespace Talvo
