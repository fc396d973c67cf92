#include "regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool statRegular(const struct stat &info)
{
    return S_ISREG(info.st_mode);
}

// A descriptor of path for reading, or -1. Nothing but a regular file is
// opened by name: a look first, so that no device sees an open (a tape
// rewinds, a terminal becomes ours), then a non-blocking open whose result is
// checked again, for the path may have changed in between.
int openRegularDescriptor(const QByteArray &path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0 || !statRegular(info))
        return -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !statRegular(info) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

RegularFile::RegularFile(const QString &path)
    : QFile(path)
    , m_path(path)
{
}

RegularFile::~RegularFile() = default;

bool RegularFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ~(ReadOnly | Unbuffered | Text)) != 0 || !(mode & ReadOnly)) {
        setErrorString(QStringLiteral("Opened for reading only"));
        return false;
    }
    const int fd = openRegularDescriptor(QFile::encodeName(m_path));
    if (fd < 0) {
        setErrorString(QStringLiteral("Not a readable regular file"));
        return false;
    }
    if (!QFile::open(fd, mode, AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QString RegularFile::fileName() const
{
    return m_path;
}

bool isNonRegularFile(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !statRegular(info);
}
