#include "sharedfileblock.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// A holder keeps the lock for a few steps; the next look comes soon after.
constexpr long kLockPollNs = 5 * 1000 * 1000;

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

// A file that another user made could be read or written behind the record's
// lock; a second name of the file is some other file of the user's, which
// sizing the block would cut short.
bool isOwnSingleFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

// Where flock answers so, the file system keeps no locks at all.
bool meansNoLocks(int error)
{
    return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

void pauseForLock()
{
    const timespec pause{0, kLockPollNs};
    ::nanosleep(&pause, nullptr);
}

} // namespace

SharedFileBlock::SharedFileBlock(const QString &path)
    : m_path(path)
{
}

SharedFileBlock::~SharedFileBlock()
{
    m_mapping.reset();
    closeFile();
}

void SharedFileBlock::Unmap::operator()(void *address) const
{
    ::munmap(address, size_t(size));
}

void SharedFileBlock::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

BlockOpening SharedFileBlock::open(qsizetype size, int patienceMs)
{
    m_mapping.reset();
    closeFile();
    m_error = NoError;
    m_errorString.clear();
    // O_NOFOLLOW: a link at the name would have the record written into
    // whatever it points to. O_NONBLOCK: nothing else at the name (a FIFO)
    // may keep the start waiting; it is refused below.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                  kOwnerOnly);
    if (m_fd < 0)
        return fail(OpenError, systemError(m_path, errno), BlockOpening::NotCreated);
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return fail(OpenError, systemError(m_path, errno), BlockOpening::NotAttached);
    if (!isOwnSingleFile(info))
        return fail(NotOwnFileError, QStringLiteral("%1 is not a file of this user's alone").arg(m_path),
                    BlockOpening::NotAttached);
    // The user's own file in the user's own closed folder, left wider by an
    // earlier version or by hand: nobody else can reach it to open it now.
    if ((info.st_mode & 07777) != kOwnerOnly && ::fchmod(m_fd, kOwnerOnly) != 0)
        return fail(NotOwnFileError, systemError(m_path, errno), BlockOpening::NotAttached);
    if (!lock(patienceMs)) {
        const BlockOpening opening = m_error == NoLocksError ? BlockOpening::NoLocks : BlockOpening::NotCreated;
        return fail(m_error, m_errorString, opening);
    }
    return attach(size);
}

// Lock held: the size of an empty file is set by the one start that finds it
// empty.
BlockOpening SharedFileBlock::attach(qsizetype size)
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return fail(OpenError, systemError(m_path, errno), BlockOpening::NotAttached);
    // An empty file is new, or was left by a start that died before it gave
    // the file its size (both under the lock): either way nobody uses it yet.
    const bool empty = info.st_size == 0;
    const BlockOpening failed = empty ? BlockOpening::NotCreated : BlockOpening::NotAttached;
    // A file of another size holds no block of ours. It is given the block's
    // size in place, never replaced: every process that maps it keeps sharing
    // the one file, and the record's checksum decides what its bytes are worth.
    if (info.st_size > size && ::ftruncate(m_fd, size) != 0)
        return fail(SizeError, systemError(m_path, errno), failed);
    // The pages come before the mapping: a write through the mapping of a
    // sparse file kills the process with SIGBUS where the disk has no page
    // left for it. A full disk is an error the start can report; it leaves a
    // new file empty, so the next start takes it for new again rather than
    // for a record some writer broke.
    int error = 0;
    while ((error = ::posix_fallocate(m_fd, 0, size)) == EINTR) {
    }
    if (error != 0) {
        if (empty) {
            // Where even this fails, the checksum still tells the bytes apart.
            [[maybe_unused]] const int emptied = ::ftruncate(m_fd, 0);
        }
        return fail(SizeError, systemError(m_path, error), failed);
    }
    void *address = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (address == MAP_FAILED)
        return fail(MapError, systemError(m_path, errno), failed);
    m_mapping = std::unique_ptr<void, Unmap>(address, Unmap{size});
    return empty ? BlockOpening::Created : BlockOpening::Attached;
}

bool SharedFileBlock::tryLock()
{
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool SharedFileBlock::lock(int patienceMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (tryLock())
            return true;
        const int error = errno;
        if (error != EWOULDBLOCK) {
            m_error = meansNoLocks(error) ? NoLocksError : LockError;
            m_errorString = systemError(m_path, error);
            return false;
        }
        // A holder this slow is no start at work (one that hangs): the start
        // fails instead of hanging as well.
        if (timer.elapsed() >= patienceMs) {
            m_error = LockError;
            m_errorString = QStringLiteral("%1 is held by another process").arg(m_path);
            return false;
        }
        pauseForLock();
    }
}

void SharedFileBlock::unlock()
{
    ::flock(m_fd, LOCK_UN);
}

BlockOpening SharedFileBlock::fail(Error error, const QString &reason, BlockOpening opening)
{
    m_mapping.reset();
    closeFile();
    m_error = error;
    m_errorString = reason;
    return opening;
}

const char *SharedFileBlock::errorName() const
{
    switch (m_error) {
    case NoError:
        return "SharedFileBlock::NoError";
    case OpenError:
        return "SharedFileBlock::OpenError";
    case NotOwnFileError:
        return "SharedFileBlock::NotOwnFileError";
    case SizeError:
        return "SharedFileBlock::SizeError";
    case LockError:
        return "SharedFileBlock::LockError";
    case NoLocksError:
        return "SharedFileBlock::NoLocksError";
    case MapError:
        break;
    }
    return "SharedFileBlock::MapError";
}
