#pragma once

#include "RecordFile.h"
#include <Talvo/Storage/RecordProvider.h>

namespace Talvo {

// Records of an MDL SD file, or the one record of a Mol file.
class SdRecordProvider : public Storage::RecordProvider
{
public:
    explicit SdRecordProvider(std::unique_ptr<RecordFile> file);
    static std::unique_ptr<Storage::RecordProvider> open(const std::string& path);
    std::size_t count() const override { return mFile->count(); }
    std::string text(std::size_t index) const override;
    std::string title(std::size_t index) const override;
    Storage::RecordObject load(std::size_t index) const override;
    bool check(std::size_t index, bool& valid, std::string& name) const override;
    bool plausible() const override { return mFile->plausible(); }
    bool changed() const override { return mFile->changed(); }

private:
    std::unique_ptr<RecordFile> mFile;
};

} // namespace Talvo
