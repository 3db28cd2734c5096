/*
 * Keeps the process-wide table of structure file types and their converters, built once from
 * structureFileTypes() when instance() is first called. Lookups go by type name, format name or
 * file suffix.
 */
#include <Talvo/StoreManager.h>

#include <Talvo/ChemObj.h>
#include <Talvo/Compound.h>
#include <Talvo/ToChemObjectConverter.h>

#include "StructureFileTypes.h"

#include <NexaBase/RuntimeException.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace Talvo {

struct StoreManager::Impl
{
    std::map<std::string, FileType> types;
    std::map<std::string, std::unique_ptr<Converter>> converters;
};

Converter::~Converter() { }

StoreManager& StoreManager::instance()
{
    static StoreManager manager;
    return manager;
}

StoreManager::StoreManager() : d(new Impl)
{
    // Types sharing a format name share one converter slot, so the last row's converter stands. A
    // repeated type name keeps its first FileType, because emplace does not overwrite.
    for (const StructureFileType& row : structureFileTypes()) {
        FileType t(row.name, row.displayText, row.formatName, row.suffixes);
        d->converters[t.formatName()].reset(new ToChemObjectConverter<ChemObj>(t.formatName()));
        d->types.emplace(t.name(), std::move(t));
    }
}

StoreManager::~StoreManager() { }

std::set<std::string> StoreManager::getFileTypeNames(
    const std::type_info& objectType, bool readable, bool writable) const
{
    std::set<std::string> names;
    // Every type is offered for both reading and writing, so the flags only decide between all
    // names and none.
    if (objectType != typeid(Compound) && objectType != typeid(ChemObj))
        return names;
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
    return it->second;
}

const Converter* StoreManager::getConverter(const std::string& formatName) const
{
    auto it = d->converters.find(formatName);
    return it == d->converters.end() ? nullptr : it->second.get();
}

const FileType* StoreManager::getFileTypeBySuffix(const std::string& suffix) const
{
    // Only the asked suffix is lowercased; stored suffixes are compared as they are. Types are
    // searched in name order, and the first match wins.
    std::string s = suffix;
    std::transform(s.begin(), s.end(), s.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& t : d->types)
        for (const std::string& x : t.second.suffixes())
            if (x == s)
                return &t.second;
    return nullptr;
}

} // namespace Talvo
