#include "sharedfileblock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Open only while the block is mapped: the mapping keeps the file by itself.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    bool isValid() const { return m_fd >= 0; }
    int get() const { return m_fd; }

private:
    int m_fd;
};

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

// A file that another user made, or that others may open, could be read or
// written behind the record's lock.
bool isOwnPrivateFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

SharedFileBlock::SharedFileBlock(const QString &path)
    : m_path(path)
{
}

SharedFileBlock::~SharedFileBlock() = default;

void SharedFileBlock::Unmap::operator()(void *address) const
{
    ::munmap(address, size_t(size));
}

BlockOpening SharedFileBlock::open(qsizetype size)
{
    m_mapping.reset();
    m_error = NoError;
    m_errorString.clear();
    // O_NOFOLLOW: a link at the name would have the record written into
    // whatever it points to. O_NONBLOCK: nothing else at the name (a FIFO)
    // may keep the start waiting; it is refused below.
    const FileDescriptor file(::open(QFile::encodeName(m_path).constData(),
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR));
    if (!file.isValid())
        return fail(OpenError, systemError(m_path, errno), BlockOpening::NotCreated);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return fail(OpenError, systemError(m_path, errno), BlockOpening::NotAttached);
    if (!isOwnPrivateFile(info))
        return fail(NotOwnFileError, QStringLiteral("%1 is not a file of this user's alone").arg(m_path),
                    BlockOpening::NotAttached);

    // An empty file is new, or was left by a start that died before it gave
    // the file its size (both under the lock): either way nobody uses it yet.
    const bool empty = info.st_size == 0;
    const BlockOpening failed = empty ? BlockOpening::NotCreated : BlockOpening::NotAttached;
    // A file of another size holds no block of ours. It is given the block's
    // size in place, never replaced: every process that maps it keeps sharing
    // the one file, and the record's checksum decides what its bytes are worth.
    if (info.st_size != size && ::ftruncate(file.get(), size) != 0)
        return fail(SizeError, systemError(m_path, errno), failed);
    void *address = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, file.get(), 0);
    if (address == MAP_FAILED)
        return fail(MapError, systemError(m_path, errno), failed);
    m_mapping = std::unique_ptr<void, Unmap>(address, Unmap{size});
    return empty ? BlockOpening::Created : BlockOpening::Attached;
}

BlockOpening SharedFileBlock::fail(Error error, const QString &reason, BlockOpening opening)
{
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
    case MapError:
        break;
    }
    return "SharedFileBlock::MapError";
}
