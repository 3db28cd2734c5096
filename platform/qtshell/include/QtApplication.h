#pragma once

#include <QApplication>
#include <QMap>
#include <QString>
#include <string>

// The application object of the process. It is created once, on the first
// call of instance(), from the process arguments, and lives until the
// process ends. Modules register their icon sets with it and name icons by
// keys of the form "set|file".
class QtApplication : public QApplication
{
    Q_OBJECT

public:
    // The application object, created on the first call. Null when the
    // process already runs a Qt application object of another kind.
    static QtApplication* instance();

    void setName(const std::string& name);
    std::string name() const;

    // Registers the icons of a resource folder (":/icons/default/zof") as
    // the set named after the folder's last name ("zof").
    void initIcons(const QString& resourceFolder);
    // The path of an icon key ("zof|tab_plus.svg" gives
    // ":/icons/default/zof/tab_plus.svg"); empty when the set is unknown
    // or the key has no set.
    QString icon(const QString& key) const;

    // Runs the event loop until the application quits; its exit code.
    int exec();

private:
    QtApplication(int& argc, char** argv);

    QMap<QString, QString> mIconSets;
};
