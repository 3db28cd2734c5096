/*
 * Builds the rich-text reasons shown in error boxes when a path cannot be opened, and the
 * sentences for files whose suffix no open action handles. whyNotReadable checks the path with
 * stat, then with lstat for a dangling link, then with a real non-blocking open, and returns an
 * empty string only when all of these pass. openActions collects a controller's FileOpenAction
 * objects, which opensSuffix and kindNotOpened then query; kindNotOpened joins their known
 * suffixes into a sorted list.
 */
#include "Contents/FileAccess.h"

#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Controllers/Controller.h>

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAccess {

namespace {

QString cannotBeOpened(int error)
{
    return QStringLiteral("The file cannot be opened: %1.")
        .arg(QString::fromLocal8Bit(std::strerror(error)).toHtmlEscaped());
}

// ".dat files", as the sentences name a kind of file.
QString filesOfKind(const QString& suffix)
{
    return suffix.isEmpty() ? QStringLiteral("files without a suffix")
                            : QStringLiteral(".%1 files").arg(suffix.toHtmlEscaped());
}

// Where a link points, as written in the link.
QString linkTarget(const QByteArray& name)
{
    // A fixed 4096-byte buffer: readlink adds no terminator, so only the returned length is
    // decoded, and a failed readlink gives an empty target.
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
    return length < 0 ? QString() : QFile::decodeName(target.left(int(length)));
}

} // namespace

QString whyNotReadable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return QStringLiteral("The file seems to be missing.");
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        // Only "no such entry" errors mean missing; any other error, such as EACCES, is shown as
        // the system's reason.
        if (error != ENOENT && error != ENOTDIR)
            return cannotBeOpened(error);
        struct stat link;
        // stat follows links, so a link whose target is gone looks missing; lstat tells the
        // dangling link apart.
        if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return QStringLiteral("The file is a link to a missing file:<br>") +
                linkTarget(name).toHtmlEscaped();
        return QStringLiteral("The file seems to be missing.");
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("The path names a folder, not a file.");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("The file is not a regular file.");
    // Opened as the views will open it; O_NONBLOCK in case the file was
    // replaced by a FIFO since the check above.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannotBeOpened(errno);
    ::close(fd);
    return QString();
}

std::set<FileOpenAction*> openActions(const Controller& controller)
{
    std::set<FileOpenAction*> found;
    for (Action* action : controller.actions())
        if (auto* open = dynamic_cast<FileOpenAction*>(action))
            found.insert(open);
    return found;
}

bool opensSuffix(const std::set<FileOpenAction*>& actions, const QString& suffix)
{
    for (FileOpenAction* action : actions)
        if (action->canHandleSuffix(suffix))
            return true;
    return false;
}

QString noPageOpens(const QString& suffix)
{
    return QStringLiteral("No page opens %1.").arg(filesOfKind(suffix));
}

QString kindNotOpened(
    const QString& suffix, const std::set<FileOpenAction*>& actions, bool anywhere)
{
    // The set sorts and removes duplicates, so a suffix listed by several actions, or in several
    // cases, appears once.
    std::set<QString> opened;
    for (FileOpenAction* action : actions)
        for (const auto& type : action->fileTypes())
            for (const QString& known : type.second)
                opened.insert(QLatin1Char('.') + known.toLower().toHtmlEscaped());
    QStringList names(opened.begin(), opened.end());
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    // With the suffixes .a, .b and .c this gives ".a, .b and .c"; with only .a it is ".a".
    const QString list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + " and " + last;
    QString sentence = anywhere
        ? noPageOpens(suffix)
        : QStringLiteral("%1 are not opened here.").arg(filesOfKind(suffix));
    // Capitalises the lower-case start of "files without a suffix" and ".dat files are not opened
    // here".
    sentence[0] = sentence[0].toUpper();
    if (list.isEmpty())
        return sentence;
    return sentence +
        (anywhere ? QStringLiteral(" The pages open %1 files.")
                  : QStringLiteral(" Here %1 files open."))
            .arg(list);
}

} // namespace FileAccess
