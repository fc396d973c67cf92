/*
 * Keeps a process-wide list of up to 64 verdicts, guarded by one mutex and keyed by an open file's
 * identity plus a hash of its two ends. keyOf builds the key from fstat and positional reads on
 * the descriptor, so the QFileDevice's own position is never moved. find marks a hit as most
 * recently used. remember overwrites the entry of an equal key, appends while there is room, and
 * otherwise replaces the least recently used entry. known chains keyOf and find.
 */
#include "rawprobecache.h"

#include <QByteArray>
#include <QFileDevice>
#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace RawProbeCache {

namespace {

// A browser page of tiles and the photo selected: a few dozen files.
constexpr size_t kCapacity = 64;
// Enough of each end to hold a raw file's header and directories, or a
// stretch of its noisy sensor data.
constexpr qint64 kEndBytes = 4096;

struct Entry
{
    FileKey key;
    Verdict verdict;
    // The store's use counter at this entry's last hit or store; the smallest value is the one
    // evicted.
    quint64 lastUse = 0;
};

struct Store
{
    QMutex mutex;
    std::vector<Entry> entries;
    // Goes up by one on every hit and every store, so no two entries share a lastUse.
    quint64 uses = 0;
};

Store &store()
{
    // A function-local static is built once, on the first call, even when threads race to it.
    static Store instance;
    return instance;
}

qint64 nanoseconds(const struct timespec &time)
{
    // For example, 2 s and 5 ns give 2000000005.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Reads length bytes at offset without moving the descriptor's position,
// which the file object behind it keeps for itself.
bool readAt(int fd, qint64 offset, qint64 length, char *into)
{
    while (length > 0) {
        const ssize_t got = ::pread(fd, into, size_t(length), off_t(offset));
        // An interrupted read is retried. A result of 0 means the file ended before length bytes
        // arrived, which counts as failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        offset += got;
        length -= got;
    }
    return true;
}

std::optional<size_t> endsHash(int fd, qint64 size)
{
    const qint64 head = std::min(size, kEndBytes);
    // Head and tail never overlap: a 5000-byte file hashes bytes 0 to 4095 and then its last 904,
    // and a 3000-byte file is hashed whole with no tail.
    const qint64 tail = std::min(size - head, kEndBytes);
    QByteArray ends(head + tail, Qt::Uninitialized);
    if (!readAt(fd, 0, head, ends.data()) || !readAt(fd, size - tail, tail, ends.data() + head))
        return std::nullopt;
    return qHashBits(ends.constData(), size_t(ends.size()));
}

} // namespace

bool FileKey::operator==(const FileKey &other) const
{
    return device == other.device && inode == other.inode && size == other.size && modified == other.modified
        && changed == other.changed && ends == other.ends;
}

std::optional<FileKey> keyOf(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    // Buffers, pipes and devices with no descriptor have no key, so they are never cached.
    if (!file || !file->isOpen() || file->isSequential() || file->handle() < 0)
        return std::nullopt;
    const int fd = file->handle();
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const std::optional<size_t> ends = endsHash(fd, info.st_size);
    if (!ends)
        return std::nullopt;
    FileKey key;
    key.device = info.st_dev;
    key.inode = info.st_ino;
    key.size = info.st_size;
    key.modified = nanoseconds(info.st_mtim);
    key.changed = nanoseconds(info.st_ctim);
    key.ends = *ends;
    return key;
}

std::optional<Verdict> find(const FileKey &key)
{
    Store &cache = store();
    const QMutexLocker lock(&cache.mutex);
    for (Entry &entry : cache.entries) {
        if (entry.key == key) {
            // A hit counts as a use, which keeps files that are probed often from being evicted.
            entry.lastUse = ++cache.uses;
            return entry.verdict;
        }
    }
    return std::nullopt;
}

void remember(const FileKey &key, const Verdict &verdict)
{
    Store &cache = store();
    const QMutexLocker lock(&cache.mutex);
    auto entry = std::find_if(cache.entries.begin(), cache.entries.end(),
                              [&key](const Entry &kept) { return kept.key == key; });
    if (entry == cache.entries.end()) {
        if (cache.entries.size() < kCapacity) {
            entry = cache.entries.insert(cache.entries.end(), Entry());
        } else {
            // The list is full, so the entry with the smallest lastUse is overwritten in place.
            entry = std::min_element(cache.entries.begin(), cache.entries.end(),
                                     [](const Entry &a, const Entry &b) { return a.lastUse < b.lastUse; });
        }
    }
    entry->key = key;
    entry->verdict = verdict;
    entry->lastUse = ++cache.uses;
}

std::optional<Verdict> known(QIODevice *device)
{
    const std::optional<FileKey> key = keyOf(device);
    // Without a key the cache is never locked or searched.
    return key ? find(*key) : std::nullopt;
}

} // namespace RawProbeCache
