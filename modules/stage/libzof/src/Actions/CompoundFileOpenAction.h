#pragma once

#include <ZOF/Actions/FileOpenAction.h>

#include <functional>
#include <string>
#include <vector>

namespace Talvo {
class FileType;
}

// The file open action of structure files: its file types are those of
// the chemistry library's store manager that a converter reads into
// chemical objects, computed anew on every call, plus "All Molecule Files"
// with every such suffix.
class CompoundFileOpenAction : public FileOpenAction
{
    Q_OBJECT

public:
    static const char* const AllMoleculeFiles;

    explicit CompoundFileOpenAction(QObject* parent);

    Action* clone(QObject* parent) const override;
    FileTypes fileTypes() const override;
    bool canHandleSuffix(const QString& suffix) const override;

    // The file types from records of the store manager: a type is used when
    // readsChemObjects answers true for its upper-case format name and it
    // lists a suffix.
    static FileTypes fromFileTypes(const std::vector<const Talvo::FileType*>& types,
        const std::function<bool(const std::string&)>& readsChemObjects);
};
