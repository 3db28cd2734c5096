#pragma once

#include <ZOF/Actions/Action.h>

#include <QString>
#include <map>
#include <set>

// The action of a content that opens files: a "FILE_OPEN_ACTION" that knows
// its file types (a display name per type with its suffixes, without dot)
// and receives the path to open as a Message<QString> on channel 1.
class FileOpenAction : public Action
{
    Q_OBJECT

public:
    using FileTypes = std::map<QString, std::set<QString>>;

    explicit FileOpenAction(QObject* parent);

    // A new action of the same kind without file types.
    Action* clone(QObject* parent) const override;

    virtual FileTypes fileTypes() const;
    // True when a type holds the suffix in upper or in lower case.
    virtual bool canHandleSuffix(const QString& suffix) const;

    void addFileType(const QString& suffix, const QString& typeName);
    void setFileTypes(const FileTypes& types);
    // Binds channel 1 through a QStringSlotAdapter to that slot of the
    // receiver, so that an arriving path calls slot(path); the slot may be
    // given with or without the code digit of SLOT(). Nothing happens
    // unless both are given.
    void bindOpenSlot(QObject* receiver, const char* slot);

protected:
    static bool typesAccept(const FileTypes& types, const QString& suffix);

private:
    FileTypes mFileTypes;
};
