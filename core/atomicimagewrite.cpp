#include "atomicimagewrite.h"

#include "lockedtemporary.h"
#include "staletemporaries.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passes every write and seek on to the file and remembers the first failure
// for good. The file's own error does not last: Qt's TIFF writer seeks after a
// failed write, and a successful seek clears the error; and a buffered file
// may see neither a short write nor a flush that failed inside a seek.
class FailureWatch : public QIODevice
{
public:
    explicit FailureWatch(QFileDevice &file) : file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool failed() const { return failure; }

    bool isSequential() const override { return false; }

    qint64 size() const override
    {
        // The file flushes its buffer to learn its size.
        const qint64 bytes = file.size();
        if (file.error() != QFileDevice::NoError)
            failure = true;
        return bytes;
    }

    bool seek(qint64 position) override
    {
        if (QIODevice::seek(position) && file.seek(position))
            return true;
        failure = true;
        return false;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = file.write(data, length);
        if (written != length || file.error() != QFileDevice::NoError)
            failure = true;
        return written;
    }

private:
    QFileDevice &file;
    mutable bool failure = false;
};

// Whether a folder holds the target's name now, a link not followed.
bool folderAt(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The new content's file until it is whole: a hidden file of ours in the
// target's folder (the rename that puts it in place stays on one file
// system), locked while it exists so that the clean-up of another run leaves
// it alone, and removed again unless it took the target's name. It is made
// here rather than by QSaveFile, which follows a link at the target and would
// write wherever the link points.
class TemporaryBeside
{
public:
    // permissions: those of the file it replaces, or -1 for a new file's
    // (what the umask or the folder's default ACL gives); the file never has
    // more while it is written.
    TemporaryBeside(const QString &folder, int permissions)
        : locked([&] { return QFile::encodeName(saveTemporaryPath(folder)).toStdString(); }, permissions)
    {
        // The descriptor stays the lock's: the file object only writes.
        if (locked.isOpen())
            file.open(locked.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    }
    ~TemporaryBeside() { file.close(); }
    TemporaryBeside(const TemporaryBeside &) = delete;
    TemporaryBeside &operator=(const TemporaryBeside &) = delete;

    bool isOpen() const { return file.isOpen(); }
    QFile &device() { return file; }

    // Renames the file over the target: whatever entry holds that name (a
    // file, a link, never what a link points to) is replaced in one step, and
    // a folder there makes the rename fail.
    bool replace(const QByteArray &target)
    {
        file.close();
        return file.error() == QFileDevice::NoError && locked.renameTo(target.constData());
    }

private:
    LockedTemporary locked;
    QFile file;
};

} // namespace

QByteArray suffixFormat(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

bool syncedToDisk(QFileDevice &file)
{
    const int handle = file.handle();
    if (handle < 0)
        return true;
    int result = 0;
    do {
        result = ::fdatasync(handle);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool flushedWithoutError(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file)
        return true;
    return file->flush() && file->error() == QFileDevice::NoError;
}

bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QByteArray target = QFile::encodeName(path);
    // A folder is no file to replace; nothing inside it changes. A regular
    // file that may not be written stays, as a save in place would leave it;
    // one that may keeps its permissions.
    if (folderAt(target) || !mayReplace(target.constData()))
        return false;
    TemporaryBeside temporary(QFileInfo(path).absolutePath(), replacedPermissions(target.constData()));
    if (!temporary.isOpen())
        return false;
    // Errors of the final flush and a failed sync are checked here, before
    // the temporary replaces anything.
    FailureWatch watched(temporary.device());
    if (!write(watched) || watched.failed() || !flushedWithoutError(temporary.device())
        || !syncedToDisk(temporary.device()))
        return false;
    return temporary.replace(target);
}

bool writeImageAtomically(const QString &path, const QByteArray &format,
                          const std::function<void(QImageWriter &)> &configure, const QImage &image)
{
    if (image.isNull())
        return false;
    return writeFileAtomically(path, [&](QIODevice &device) {
        QImageWriter writer(&device, format);
        configure(writer);
        return writer.write(image);
    });
}
