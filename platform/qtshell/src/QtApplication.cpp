/*
 * Creates the one application object lazily from the core library's process arguments, or a
 * one-argument fallback, keeps a map from icon set names to their folders, and catches in notify
 * every exception that escapes the delivery of an event. A caught failure goes to escaped, which
 * logs it at once and, when a handler is set and no failure is pending, queues tellUser to run
 * later from the event loop. mTelling is set by escaped and cleared by tellUser however the
 * handler ends, so only one failure at a time reaches the user.
 */
#include "QtApplication.h"

#include <NexaBase/Logging.h>
#include <NexaBase/System.h>

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <atomic>
#include <exception>

namespace {

// Arguments for a process whose core library was given none.
int& fallbackArgc()
{
    // Static, because the base class keeps a reference to the count: a local would leave it
    // dangling. The count of 1 matches the single name in the array below.
    static int argc = 1;
    return argc;
}

char** fallbackArgv()
{
    static char name[] = "talvo";
    // Null-terminated, as the argument array of main is.
    static char* argv[] = {name, nullptr};
    return argv;
}

} // namespace

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) { }

QtApplication* QtApplication::instance()
{
    // Set once an object is made or found; until then every call repeats the checks below.
    static QtApplication* application = nullptr;
    if (application)
        return application;
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        // qobject_cast gives null for an application object of another class, so the cache stays
        // empty and later calls look again.
        application = qobject_cast<QtApplication*>(existing);
        if (!application)
            qWarning("QtApplication: the process already runs another application object");
        return application;
    }
    // Qt keeps a reference to the count: both live for the whole process.
    NexaBase::System& system = NexaBase::System::instance();
    // A count below one or a null array falls back to the fixed arguments.
    if (system.argc() >= 1 && system.argv())
        application = new QtApplication(system.argc(), system.argv());
    else
        application = new QtApplication(fallbackArgc(), fallbackArgv());
    return application;
}

void QtApplication::setName(const std::string& name)
{
    setApplicationName(QString::fromStdString(name));
}

std::string QtApplication::name() const
{
    return applicationName().toStdString();
}

void QtApplication::initIcons(const QString& resourceFolder)
{
    // cleanPath drops a trailing slash, so ":/icons/default/kiv/" gives the set "kiv" rather than
    // an empty file name.
    QString folder = QDir::cleanPath(resourceFolder);
    const QString set = QFileInfo(folder).fileName();
    if (set.isEmpty()) {
        qWarning("QtApplication: no icon set name in \"%s\"", qPrintable(resourceFolder));
        return;
    }
    // insert replaces the folder of a set already known, so the folder registered last wins.
    mIconSets.insert(set, folder);
}

QString QtApplication::icon(const QString& key) const
{
    const int bar = key.indexOf(QLatin1Char('|'));
    // -1 when there is no bar, 0 when the set part is empty, as in "|tab_plus.svg"; the set lookup
    // below is case-sensitive, so "ZOF" is not found.
    if (bar <= 0) {
        qWarning("QtApplication: \"%s\" is no icon key of the form set|file", qPrintable(key));
        return QString();
    }
    const auto set = mIconSets.constFind(key.left(bar));
    if (set == mIconSets.constEnd()) {
        qWarning("QtApplication: unknown icon set in \"%s\"", qPrintable(key));
        return QString();
    }
    return set.value() + QLatin1Char('/') + key.mid(bar + 1);
}

int QtApplication::exec()
{
    return QApplication::exec();
}

void QtApplication::setFailureHandler(FailureHandler handler)
{
    mFailureHandler = std::move(handler);
}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        escaped(exception.what());
    } catch (...) {
        escaped("an exception of unknown type");
    }
    // Reached only after a catch; false reports the event as not handled.
    return false;
}

// Logged at once, told later: the event's own handling (a mouse grab, a
// nested notify) is over before a box runs its loop.
void QtApplication::escaped(const std::string& text)
{
    NexaBase::Logging::failure() << "An exception escaped the handling of an event: " << text;
    // exchange sets the flag and returns its old value, so only the first failure while none is
    // pending is queued. Without a handler the flag is left untouched.
    if (!mFailureHandler || mTelling.exchange(true))
        return;
    // Queued, so tellUser runs from the loop once the current event is over; the text is captured
    // by value because the exception object no longer exists by then.
    QMetaObject::invokeMethod(
        this, [this, text] { tellUser(text); }, Qt::QueuedConnection);
}

void QtApplication::tellUser(const std::string& text)
{
    // Cleared however the handler ends: it runs inside notify, which
    // catches what it throws.
    struct Done
    {
        std::atomic<bool>& telling;
        // Runs on normal return and when the handler throws.
        ~Done() { telling = false; }
    } done{mTelling};
    // A copy, so a handler that replaces itself through setFailureHandler keeps running on a live
    // function.
    const FailureHandler handler = mFailureHandler;
    if (handler)
        handler(text);
}
