#pragma once

#include "RecordProvider.h"
#include "RecordScanner.h"

namespace Talvo {

// Records of an MDL SD file, or the one record of a Mol file.
class SdRecordProvider : public Storage::RecordProvider
{
public:
    SdRecordProvider(std::string content);
    static std::unique_ptr<Storage::RecordProvider> open(const std::string& path);

    std::size_t count() const override { return mSpans.size(); }
    std::string text(std::size_t index) const override;
    std::string title(std::size_t index) const override;
    Storage::RecordObject load(std::size_t index) const override;
    bool plausible() const override;

private:
    std::string mContent;
    std::vector<RecordSpan> mSpans;
};

} // namespace Talvo
