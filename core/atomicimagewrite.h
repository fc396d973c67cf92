#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QFileDevice;
class QImageWriter;
class QIODevice;

// The image writer's format key for a path: its suffix in lower case, the way
// the writer itself picks a format from a file name.
QByteArray suffixFormat(const QString &path);

// True when every byte written to the device so far has reached it. A writer
// that is told a write went through may only have filled a buffer: a full
// disk shows up when the buffer is flushed, and some writers (Qt's TIFF
// writer among them) report success after a write that failed. For a file
// device this flushes and asks for its error; other devices report short
// writes themselves.
bool flushedWithoutError(QIODevice &device);

// True when the file's data has reached the disk. Some file systems (network
// ones above all) report a full disk or a lost write only when the data is
// synced. A file system that cannot sync at all says so with EINVAL; that
// loses nothing.
bool syncedToDisk(QFileDevice &file);

// Writes a file through a temporary beside the target, so a failed write
// leaves no file and an existing one whole. write puts the whole content on
// the device and says whether it could; any error the device recorded, or
// data that does not reach the disk, fails the write as well. The new file
// takes the place of the entry that holds the name: a file keeps its
// permission bits (see replacedPermissions), which the temporary has from the
// start, a link is replaced itself and never written through (whatever it
// points to stays as it is), and a folder fails the write untouched. The
// temporary (see saveTemporaryPath) is locked while it exists.
bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

// writeFileAtomically for an image. configure sets the writer's options before
// writing.
bool writeImageAtomically(const QString &path, const QByteArray &format,
                          const std::function<void(QImageWriter &)> &configure, const QImage &image);
