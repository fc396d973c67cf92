#include "lockedtemporary.h"

#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> lockFailure{0};
std::atomic<int> nextWriterLockFailure{0};
std::atomic<int> nextPermissionFailure{0};

// A name clash is all but impossible; so is a clean-up that takes each new
// file before its writer does. A few tries still settle both.
constexpr int creationTries = 16;

constexpr int nameTailLength = 12;

// Sets a lock of `type` on the whole file without waiting: 0, or the errno.
int lockWhole(int handle, short type)
{
    if (const int failure = lockFailure.load())
        return failure;
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    lock.l_pid = 0; // open-file-description locks want 0 here
    int result = 0;
    do {
        result = ::fcntl(handle, F_OFD_SETLK, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// A writer's lock on the temporary it has just made.
int lockAsWriter(int handle)
{
    if (lockFailure.load() == 0) {
        if (const int failure = nextWriterLockFailure.exchange(0))
            return failure;
    }
    return lockWhole(handle, F_WRLCK);
}

// Whether the errno of a lock attempt says that somebody else holds a lock
// (POSIX allows either value).
bool heldByAnother(int error)
{
    return error == EAGAIN || error == EACCES;
}

// Whether it says that this file system keeps no locks at all: a network
// file system mounted without them (ENOLCK), or one that has no lock
// operation (EOPNOTSUPP). Any other failure (EIO from a server, ENOMEM) says
// nothing about the folder, only that this lock could not be had now.
bool noLocksHere(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP; // ENOTSUP is the same value
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether path still names the file open at handle.
bool stillNamed(const char *path, int handle)
{
    struct stat named {};
    struct stat open {};
    return ::lstat(path, &named) == 0 && ::fstat(handle, &open) == 0 && sameFile(named, open);
}

} // namespace

int replacedPermissions(const char *path)
{
    struct stat info {};
    if (::lstat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return int(info.st_mode & 0777);
}

bool mayReplace(const char *path)
{
    struct stat info {};
    if (::lstat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return true;
    return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool takePermissionsFor(const char *file, const char *target, mode_t newFilePermissions)
{
    const int replaced = replacedPermissions(target);
    const mode_t permissions = replaced >= 0 ? mode_t(replaced) : newFilePermissions;
    const int handle = ::open(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    const int failure = nextPermissionFailure.exchange(0);
    const bool set = failure == 0 && ::fchmod(handle, permissions) == 0;
    const int error = failure != 0 ? failure : errno;
    ::close(handle);
    errno = error;
    return set;
}

int createFileWithPermissions(const char *path, int permissions)
{
    // O_EXCL: an entry at the name, a dangling link included, fails the call.
    // The umask, or the folder's default ACL, can only take bits away; fchmod
    // then gives back exactly those of the file to be replaced, before a byte
    // is written. A new file's mode is left to the kernel, which knows both:
    // it gets what any program creating a file there would.
    const mode_t mode = permissions >= 0 ? mode_t(permissions & 0777) : mode_t(0666);
    const int handle = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle < 0 || permissions < 0)
        return handle;
    if (::fchmod(handle, mode) != 0) {
        const int error = errno;
        ::unlink(path);
        ::close(handle);
        errno = error;
        return -1;
    }
    return handle;
}

std::string temporaryNameTail()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string tail;
    for (int i = 0; i < nameTailLength; ++i)
        tail += alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))];
    return tail;
}

LockedTemporary::LockedTemporary(const std::function<std::string()> &makeName, int permissions)
{
    for (int attempt = 0; attempt < creationTries && m_handle < 0; ++attempt) {
        const std::string path = makeName();
        const int handle = createFileWithPermissions(path.c_str(), permissions);
        if (handle < 0) {
            m_error = errno;
            if (m_error == EEXIST)
                continue;
            return;
        }
        const int lockError = lockAsWriter(handle);
        // A clean-up that locked the file first, or removed it before the
        // lock, counts it as left behind: it is the clean-up's now.
        if (heldByAnother(lockError) || !stillNamed(path.c_str(), handle)) {
            ::close(handle);
            m_error = EEXIST;
            continue;
        }
        // Where locks work but this one failed, an unlocked file would look
        // left behind to the clean-up of another run, which could remove it
        // under its writer: no write without it.
        if (lockError != 0 && !noLocksHere(lockError)) {
            ::unlink(path.c_str());
            ::close(handle);
            m_error = lockError;
            m_lockFailed = true;
            return;
        }
        m_path = path;
        m_handle = handle;
        m_error = 0;
    }
}

LockedTemporary::~LockedTemporary()
{
    if (m_handle >= 0)
        ::unlink(m_path.c_str());
    close();
}

bool LockedTemporary::renameTo(const char *target)
{
    // Some file systems (NFS) report a lost write only when the file is
    // closed, and so they do on closing a second descriptor of it; the lock
    // stays with the first.
    const int second = m_handle >= 0 ? ::fcntl(m_handle, F_DUPFD_CLOEXEC, 0) : -1;
    if (second < 0 || ::close(second) != 0 || std::rename(m_path.c_str(), target) != 0)
        return false;
    release();
    return true;
}

void LockedTemporary::release()
{
    close();
}

void LockedTemporary::close()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

LeftTemporary::LeftTemporary(const std::string &path) : m_path(path)
{
    // Without waiting: a FIFO put under such a name must not block the
    // clean-up.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    short lockType = F_RDLCK;
    m_handle = ::open(path.c_str(), O_RDONLY | flags);
    if (m_handle < 0 && errno == EACCES) {
        // A temporary that its owner may not read: one that takes the place
        // of a write-only file has that file's bits from the start. Opened for
        // writing (nothing is written) it takes a writer's lock, which too is
        // had only while no writer holds its own.
        m_handle = ::open(path.c_str(), O_WRONLY | flags);
        lockType = F_WRLCK;
    }
    struct stat info {};
    if (m_handle < 0 || ::fstat(m_handle, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    // Any other failure tells nothing of the writer: the file stays.
    const int error = lockWhole(m_handle, lockType);
    if (error == 0)
        m_writer = TemporaryWriter::Gone;
    else if (noLocksHere(error))
        m_writer = TemporaryWriter::NoLocks;
}

LeftTemporary::~LeftTemporary()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool LeftTemporary::remove()
{
    if (m_writer != TemporaryWriter::Gone || !stillNamed(m_path.c_str(), m_handle))
        return false;
    return ::unlink(m_path.c_str()) == 0;
}

int setTemporaryLockFailure(int error)
{
    return lockFailure.exchange(error);
}

void failNextWriterLock(int error)
{
    nextWriterLockFailure.store(error);
}

void failNextPermissionChange(int error)
{
    nextPermissionFailure.store(error);
}
