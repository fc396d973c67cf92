#pragma once

#include <QString>

#include <memory>

// How a start found the block: made by it (or left empty by a start that died
// before it gave the block its size), there already, not usable, or on a file
// system that keeps no locks.
enum class BlockOpening { Created, Attached, NotAttached, NotCreated, NoLocks };

// A few bytes that every process of the user's shares by mapping one file,
// with a lock that the file itself carries. The file must be the user's own
// and closed to everybody else: a block whose name another user could compute
// and take first (as a System V segment keyed by a file's inode is) would let
// them keep the program from starting, or read and write what it holds.
//
// The lock is an flock on the open file: the kernel drops it with the last
// descriptor of its holder, however that process ends, and the file is never
// removed. So nothing needs an age rule to find a lock stale, and no holder
// can lose the lock to another start while it is slow (stopped, swapped out,
// in a debugger) and then remove that start's lock on its way out.
class SharedFileBlock
{
public:
    enum Error { NoError, OpenError, NotOwnFileError, SizeError, MapError, LockError, NoLocksError };

    explicit SharedFileBlock(const QString &path);
    ~SharedFileBlock();
    SharedFileBlock(const SharedFileBlock &) = delete;
    SharedFileBlock &operator=(const SharedFileBlock &) = delete;

    // Opens the file, making it when it is missing, locks it (waiting at most
    // patienceMs), gives it exactly size bytes on disk and maps them. Never
    // follows a link at the name and never waits on what is there. On Created
    // and Attached the lock is held; the caller releases it.
    BlockOpening open(qsizetype size, int patienceMs);
    bool isAttached() const { return m_mapping != nullptr; }
    void *data() const { return m_mapping.get(); }
    const void *constData() const { return m_mapping.get(); }
    QString path() const { return m_path; }

    // The lock of the open file, across processes. lock() waits at most
    // patienceMs for a holder to let go; tryLock() does not wait.
    bool lock(int patienceMs);
    bool tryLock();
    void unlock();

    Error error() const { return m_error; }
    // The error's name, as the guard's error line names it.
    const char *errorName() const;
    QString errorString() const { return m_errorString; }

private:
    BlockOpening fail(Error error, const QString &reason, BlockOpening opening);
    BlockOpening attach(qsizetype size);
    void closeFile();

    struct Unmap {
        qsizetype size;
        void operator()(void *address) const;
    };

    QString m_path;
    // Open for as long as the block is used: the lock lives on it.
    int m_fd = -1;
    std::unique_ptr<void, Unmap> m_mapping;
    Error m_error = NoError;
    QString m_errorString;
};
