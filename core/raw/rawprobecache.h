#pragma once

#include <QSize>
#include <QtGlobal>

#include <optional>

class QIODevice;

// What loading a camera raw file found out (readable or not, and its size),
// kept for the probes that follow. Listing and selecting one photo asks
// several readers whether they can read it and how large it is; each answer
// costs a read of the whole file and a scan of it, which for a raw file of
// tens of megabytes is most of a second on a slow disk. With the verdict of
// the first load, the later probes answer without reading, and only a read
// of the picture reads the file again.
//
// A verdict stands for one content, never for a path: it is found by the
// identity of the open file (device, inode, size, modification and change
// times) and by a hash of its first and last few kilobytes. Time stamps
// advance in ticks of a few milliseconds, and the uncompressed raw files of
// one camera all have one length, so a file deleted and another written in
// its place within one tick could share everything but its bytes.
//
// Only probes use a verdict. A read always reads the file and checks the
// bytes it hands to LibRaw itself, so a file changed behind the cache can
// at worst be said readable and then fail to read.
//
// The cache is process-wide, holds the last few dozen files, and is safe
// to use from any thread.
namespace RawProbeCache {

struct Verdict
{
    bool readable = false;
    QSize size; // as the handler reports it: turned for portrait files
};

// Identifies the content of an open regular file.
struct FileKey
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    qint64 changed = 0;
    size_t ends = 0; // hash of the first and last bytes

    bool operator==(const FileKey &other) const;
};

// The key of the file open on device; none for anything but an open regular
// file (buffers, pipes), or when the file cannot be looked at. Leaves the
// device's position alone.
std::optional<FileKey> keyOf(QIODevice *device);

std::optional<Verdict> find(const FileKey &key);
void remember(const FileKey &key, const Verdict &verdict);

// The verdict for the file open on device, if one is kept.
std::optional<Verdict> known(QIODevice *device);

} // namespace RawProbeCache
