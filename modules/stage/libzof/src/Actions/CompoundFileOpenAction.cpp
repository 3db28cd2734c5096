/*
 * Builds the file types of structure files from the store manager's compound records, keeping
 * those whose converter yields chemical objects, and checks suffixes against that list. Nothing is
 * cached: both fileTypes() and canHandleSuffix() rebuild the list on every call.
 */
#include "Actions/CompoundFileOpenAction.h"

#include <NexaBase/StringUtils.h>
#include <Talvo/ChemObj.h>
#include <Talvo/Compound.h>
#include <Talvo/FileType.h>
#include <Talvo/StoreManager.h>
#include <Talvo/ToChemObjectConverter.h>

#include <typeinfo>

const char* const CompoundFileOpenAction::AllMoleculeFiles = "All Molecule Files";

CompoundFileOpenAction::CompoundFileOpenAction(QObject* parent) : FileOpenAction(parent) { }

Action* CompoundFileOpenAction::clone(QObject* parent) const
{
    return new CompoundFileOpenAction(parent);
}

FileOpenAction::FileTypes CompoundFileOpenAction::fromFileTypes(
    const std::vector<const Talvo::FileType*>& types,
    const std::function<bool(const std::string&)>& readsChemObjects)
{
    FileTypes result;
    for (const Talvo::FileType* type : types) {
        // A null record or one without suffixes adds nothing, not even to the all-files entry.
        if (!type || type->suffixes().empty())
            continue;
        if (!readsChemObjects(NexaBase::toUpper(type->formatName())))
            continue;
        const QString display = QString::fromStdString(type->displayText());
        for (const std::string& suffix : type->suffixes()) {
            // Stored lower-case so that typesAccept finds it in any case: a type listing "MOL"
            // puts "mol" under its display text and under "All Molecule Files", and
            // canHandleSuffix("Mol") then matches through toLower.
            const QString lower = QString::fromStdString(suffix).toLower();
            result[display].insert(lower);
            result[QString::fromLatin1(AllMoleculeFiles)].insert(lower);
        }
    }
    return result;
}

FileOpenAction::FileTypes CompoundFileOpenAction::fileTypes() const
{
    const Talvo::StoreManager& manager = Talvo::StoreManager::instance();
    std::vector<const Talvo::FileType*> types;
    try {
        for (const std::string& name :
            manager.getFileTypeNames(typeid(Talvo::Compound), true, true))
            types.push_back(&manager.getFileType(name));
    } catch (const std::exception&) {
        // A name without a record leaves the types gathered so far.
    }
    // A type whose converter is missing or of another kind returns null from the cast and is
    // dropped.
    return fromFileTypes(types, [&manager](const std::string& format) {
        return dynamic_cast<const Talvo::ToChemObjectConverter<Talvo::ChemObj>*>(
                   manager.getConverter(format)) != nullptr;
    });
}

bool CompoundFileOpenAction::canHandleSuffix(const QString& suffix) const
{
    return typesAccept(fileTypes(), suffix);
}
