#pragma once

// The structure file types the library reads, one row each: the store
// manager's file type (name, text shown to users, format name, suffixes)
// and the record provider that reads files of those suffixes. Adding a
// file type is adding a row here.

#include <Talvo/Storage/RecordProvider.h>
#include "Files/SdRecordProvider.h"
#include "Files/SmilesRecordProvider.h"

#include <string>
#include <vector>

namespace Talvo {

struct StructureFileType
{
    const char* name;
    const char* displayText;
    const char* formatName;
    std::vector<std::string> suffixes; // lower case, without dot
    Storage::RecordProviderFactory provider;
};

inline const std::vector<StructureFileType>& structureFileTypes()
{
    static const std::vector<StructureFileType> rows = {
        {"SDF", "MDL SD Files", "SDF", {"sdf", "sd"}, &SdRecordProvider::open},
        {"MOL", "MDL Mol Files", "MOL", {"mol"}, &SdRecordProvider::open},
        {"SMILES", "SMILES Files", "SMI", {"smi"}, &SmilesRecordProvider::open},
    };
    return rows;
}

} // namespace Talvo
