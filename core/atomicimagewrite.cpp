#include "atomicimagewrite.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Some file systems (network ones above all) report a full disk or a lost
// write only when the data is synced. A file system that cannot sync at all
// says so with EINVAL; that loses nothing.
bool syncedToDisk(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    const int handle = file.handle();
    if (handle < 0)
        return true;
    int result = 0;
    do {
        result = ::fdatasync(handle);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// Passes every write and seek on to the file and remembers the first failure
// for good. The file's own error does not last: Qt's TIFF writer seeks after a
// failed write, and a successful seek clears the error; and QSaveFile sees
// neither a short write nor a flush that failed inside a seek.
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

} // namespace

QByteArray suffixFormat(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile::commit() does not look at errors of the final flush, and
    // ignores a failed sync: both are checked here, before the temporary
    // replaces anything.
    FailureWatch watched(file);
    if (!write(watched) || watched.failed() || !flushedWithoutError(file) || !syncedToDisk(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
