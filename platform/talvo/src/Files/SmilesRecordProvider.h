#pragma once

#include "Files/FileRecordProvider.h"

namespace Talvo {

// Records of a SMILES file: one structure per line, "SMILES name".
class SmilesRecordProvider : public FileRecordProvider
{
public:
    explicit SmilesRecordProvider(std::unique_ptr<RecordFile> file);
    static std::unique_ptr<Storage::RecordProvider> open(const std::string& path);
    std::string title(std::size_t index) const override;
    Storage::RecordObject load(std::size_t index) const override;
    bool check(std::size_t index, bool& valid, std::string& name) const override;
};

} // namespace Talvo
