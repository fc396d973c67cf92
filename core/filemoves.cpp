#include "filemoves.h"

#include "atomicimagewrite.h"
#include "lockedtemporary.h"
#include "regularfile.h"
#include "staletemporaries.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QMutex seamLock;
FileMoveSeam currentSeamValue;

FileMoveSeam currentSeam()
{
    const QMutexLocker locker(&seamLock);
    return currentSeamValue;
}

void aboutToTakeName(const FileMoveSeam &seam, const QByteArray &target)
{
    if (seam.beforeTakingName)
        seam.beforeTakingName(QFile::decodeName(target));
}

int renameWithoutReplacing(const FileMoveSeam &seam, const QByteArray &source, const QByteArray &target)
{
    if (seam.noRenameFlag) {
        errno = EINVAL;
        return -1;
    }
    aboutToTakeName(seam, target);
    return ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
}

int hardLink(const FileMoveSeam &seam, const QByteArray &source, const QByteArray &target)
{
    if (seam.linkError != 0) {
        errno = seam.linkError;
        return -1;
    }
    aboutToTakeName(seam, target);
    return ::link(source.constData(), target.constData());
}

// The second step of a move by hard link: the old name goes, or, where it
// cannot, the new one again.
bool dropOldName(const QByteArray &source, const QByteArray &target)
{
    if (::unlink(source.constData()) == 0)
        return true;
    ::unlink(target.constData());
    return false;
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the name with an empty entry of the source's kind, made only where no
// entry is (a link included); false when the name is taken. claim tells the
// entry made.
bool claimName(const QByteArray &target, bool folder, struct stat &claim)
{
    if (folder) {
        return ::mkdir(target.constData(), 0700) == 0 && ::lstat(target.constData(), &claim) == 0;
    }
    const int handle = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (handle < 0)
        return false;
    const bool known = ::fstat(handle, &claim) == 0;
    ::close(handle);
    return known;
}

// Neither the flag nor hard links (FAT, some network file systems): the name
// is claimed with an empty entry of ours, and a plain rename then replaces
// that claim, as long as it is still ours. A rename after a mere look would
// replace whatever came in between; what is left is the instant between the
// look that finds the claim still ours and the rename, for such a file
// system has no call that renames only over a given entry. Should the
// program die between claim and rename, the empty claim stands under the new
// name and the file, whole, under its old one.
bool moveOverClaim(const FileMoveSeam &seam, const QByteArray &source, const QByteArray &target)
{
    struct stat from {};
    if (::lstat(source.constData(), &from) != 0)
        return false;
    const bool folder = S_ISDIR(from.st_mode);
    struct stat claim {};
    aboutToTakeName(seam, target);
    if (!claimName(target, folder, claim))
        return false;
    struct stat now {};
    const bool stillOurs = ::lstat(target.constData(), &now) == 0 && sameEntry(now, claim);
    if (stillOurs && std::rename(source.constData(), target.constData()) == 0)
        return true;
    if (stillOurs && folder)
        ::rmdir(target.constData());
    else if (stillOurs)
        ::unlink(target.constData());
    return false;
}

bool copyData(QFile &source, QFile &target)
{
    constexpr qint64 blockSize = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray block = source.read(blockSize);
        if (block.isEmpty() || target.write(block) != block.size())
            return false;
    }
    return source.error() == QFileDevice::NoError && target.flush();
}

} // namespace

bool moveToFreeName(const QString &from, const QString &to)
{
    const FileMoveSeam seam = currentSeam();
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameWithoutReplacing(seam, source, target) == 0)
        return true;
    // Any other error is the rename's own answer.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // No flag (some network and FAT file systems): a hard link is made only
    // where no entry is (links included), then the old name goes.
    if (hardLink(seam, source, target) == 0)
        return dropOldName(source, target);
    // Only a file system without hard links goes on; anything else (the
    // name taken, above all) is the answer.
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    return moveOverClaim(seam, source, target);
}

bool copyToFreeName(const QString &from, const QString &to)
{
    RegularFile source(from);
    struct stat info {};
    if (!source.open(QIODevice::ReadOnly) || ::fstat(source.handle(), &info) != 0)
        return false;
    // The copy has the source's permission bits from the start, exactly as
    // Qt's own copy gives them: the umask takes nothing off (as it would for
    // cp), and set-id bits are dropped. It is locked until it has its own name.
    const QString folder = QFileInfo(to).absolutePath();
    LockedTemporary temporary([&] { return QFile::encodeName(copyTemporaryPath(folder)).toStdString(); },
                              int(info.st_mode & 0777));
    QFile copy;
    if (!temporary.isOpen() || !copy.open(temporary.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
        || !copyData(source, copy))
        return false;
    // On the disk before it takes the name: after a power cut the new name
    // holds the whole copy or nothing, never an empty file.
    if (!syncedToDisk(copy) || !moveToFreeName(QFile::decodeName(QByteArray::fromStdString(temporary.path())), to))
        return false;
    copy.close();
    temporary.release();
    return true;
}

FileMoveSeam setFileMoveSeam(FileMoveSeam seam)
{
    const QMutexLocker locker(&seamLock);
    std::swap(seam, currentSeamValue);
    return seam;
}
