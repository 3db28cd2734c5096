/*
 * Builds the store manager's file types and converters from the structure file type table, one
 * entry per row, kept by type name. Objects of type Compound or ChemObj get every type's name,
 * other object types get none. Lookups by format name or suffix scan the entries in name order and
 * return the first match.
 */
#include <Talvo/StoreManager.h>

#include <Talvo/ChemObj.h>
#include <Talvo/Compound.h>
#include <Talvo/ToChemObjectConverter.h>

#include "Files/StructureFileTypes.h"

#include <NexaBase/RuntimeException.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace Talvo {

// One file type per row of the table, beside the converter of its format:
// every structure format reads chemical objects.
struct StoreManager::Impl
{
    struct Entry
    {
        explicit Entry(const StructureFileType& row)
            : type(row.name, row.displayText, row.formatName, row.suffixes),
              converter(row.formatName)
        { }
        FileType type;
        ToChemObjectConverter<ChemObj> converter;
    };
    // emplace keeps the first row when two rows share a name.
    std::map<std::string, Entry> types; // by file type name
};

Converter::~Converter() { }

StoreManager& StoreManager::instance()
{
    static StoreManager manager;
    return manager;
}

StoreManager::StoreManager() : d(new Impl)
{
    for (const StructureFileType& row : structureFileTypes())
        d->types.emplace(row.name, Impl::Entry(row));
}

StoreManager::~StoreManager() { }

std::set<std::string> StoreManager::getFileTypeNames(
    const std::type_info& objectType, bool readable, bool writable) const
{
    std::set<std::string> names;
    if (objectType != typeid(Compound) && objectType != typeid(ChemObj))
        return names;
    // Unless both flags are false, every type name is returned whichever flag is set.
    if (!readable && !writable)
        return names;
    for (const auto& t : d->types)
        names.insert(t.first);
    return names;
}

const FileType& StoreManager::getFileType(const std::string& name) const
{
    auto it = d->types.find(name);
    if (it == d->types.end())
        throw NexaBase::RuntimeException("Unknown file type '" + name + "'");
    return it->second.type;
}

const Converter* StoreManager::getConverter(const std::string& formatName) const
{
    // A linear scan in name order, so with two types sharing a format name the converter of the
    // first name wins.
    for (const auto& t : d->types)
        if (t.second.type.formatName() == formatName)
            return &t.second.converter;
    return nullptr;
}

const FileType* StoreManager::getFileTypeBySuffix(const std::string& suffix) const
{
    // Lowered to match the table's suffixes, which are lower case, so "SDF" finds the "sdf" type.
    std::string s = suffix;
    std::transform(s.begin(), s.end(), s.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& t : d->types)
        for (const std::string& x : t.second.type.suffixes())
            if (x == s)
                return &t.second.type;
    return nullptr;
}

} // namespace Talvo
