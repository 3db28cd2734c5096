#pragma once

#include <QApplication>
#include <QMap>
#include <QString>
#include <atomic>
#include <functional>
#include <string>

// The application object of the process. It is created once, on the first
// call of instance(), from the process arguments, and lives until the
// process ends. Modules register their icon sets with it and name icons by
// keys of the form "set|file".
//
// It is the one boundary of the event loop for exceptions: one that escapes
// the handling of an event (an event handler, a slot run from the loop, a
// timer) ends at notify(). Its text is written to the core library's
// failure log, the event counts as not handled, and the loop goes on. The
// user is then told once, through the failure handler, after the event
// has been dealt with (the framework shows its error box there); while
// that is pending or shown, a further exception is logged only.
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

    // Tells the user of an exception that escaped an event, given its text;
    // it may run a modal box. None (the default, and an empty function):
    // the failure is logged only.
    typedef std::function<void(const std::string& text)> FailureHandler;
    void setFailureHandler(FailureHandler handler);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QtApplication(int& argc, char** argv);
    void escaped(const std::string& text);
    void tellUser(const std::string& text);

    QMap<QString, QString> mIconSets;
    FailureHandler mFailureHandler;
    // A failure is being told to the user (queued or its box shown).
    // An event loop of another thread may meet a failure too.
    std::atomic<bool> mTelling{false};
};
