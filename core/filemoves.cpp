#include "filemoves.h"

#include "outputnaming.h"
#include "regularfile.h"
#include "staletemporaries.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// For file systems that do not know RENAME_NOREPLACE: a hard link is made only
// where no entry is (links included), then the old name goes.
bool moveByLink(const QByteArray &source, const QByteArray &target)
{
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    if (::unlink(source.constData()) == 0)
        return true;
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
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Any other error is the rename's own answer.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (moveByLink(source, target))
        return true;
    if (errno == EEXIST)
        return false;
    // Neither flag nor hard links (some network and FAT file systems): a plain
    // rename after a last look, which can only replace an entry made in
    // between, and still never copies.
    return !nameTaken(to) && std::rename(source.constData(), target.constData()) == 0;
}

bool copyToFreeName(const QString &from, const QString &to)
{
    RegularFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile copy(copyTemporaryTemplate(QFileInfo(to).absolutePath()));
    if (!copy.open() || !copyData(source, copy))
        return false;
    // The copy gets the source's permissions, as a copy by the shell would.
    copy.setPermissions(source.permissions());
    if (!moveToFreeName(copy.fileName(), to))
        return false;
    copy.setAutoRemove(false);
    return true;
}
