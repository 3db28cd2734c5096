#include "Contents/FileAccess.h"

#include <QFile>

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

// Where a link points, as written in the link.
QString linkTarget(const QByteArray& name)
{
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
        if (error != ENOENT && error != ENOTDIR)
            return cannotBeOpened(error);
        struct stat link;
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

} // namespace FileAccess
