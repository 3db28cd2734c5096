#pragma once

#include <Talvo/Converter.h>
#include <Talvo/FileType.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace Talvo {

// The file types of structures that sources read: MDL SD files (sdf, sd),
// MDL Mol files (mol) and SMILES files (smi), with their converters.
class StoreManager
{
public:
    static StoreManager& instance();

    // Names of the file types that hold objects of the given type
    // (typeid(Talvo::Compound) or typeid(Talvo::ChemObj)); readable and
    // writable ask for types that can be read and written (every type here
    // can both: records are saved as the text they were read from).
    std::set<std::string> getFileTypeNames(
        const std::type_info& objectType, bool readable, bool writable) const;
    // Throws NexaBase::RuntimeException for a name that names no type.
    const FileType& getFileType(const std::string& name) const;
    // The converter of an upper-case format name, or null.
    const Converter* getConverter(const std::string& formatName) const;
    // The file type of a suffix (any case), or null.
    const FileType* getFileTypeBySuffix(const std::string& suffix) const;

    ~StoreManager();

private:
    StoreManager();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Talvo
