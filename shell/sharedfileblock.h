#pragma once

#include <QString>

#include <memory>

// How a start found the block: made by it (or left empty by a start that died
// before it gave the block its size), there already, or not usable.
enum class BlockOpening { Created, Attached, NotAttached, NotCreated };

// A few bytes that every process of the user's shares by mapping one file.
// The file must be the user's own and closed to everybody else: a block whose
// name another user could compute and take first (as a System V segment keyed
// by a file's inode is) would let them keep the program from starting, or
// read and write what it holds.
class SharedFileBlock
{
public:
    enum Error { NoError, OpenError, NotOwnFileError, SizeError, MapError };

    explicit SharedFileBlock(const QString &path);
    ~SharedFileBlock();
    SharedFileBlock(const SharedFileBlock &) = delete;
    SharedFileBlock &operator=(const SharedFileBlock &) = delete;

    // Opens the file, making it when it is missing, gives it exactly size
    // bytes and maps them. Never follows a link at the name. The caller holds
    // the lock that every user of the file takes around this: the size of an
    // empty file is set by the one start that finds it empty.
    BlockOpening open(qsizetype size);
    bool isAttached() const { return m_mapping != nullptr; }
    void *data() const { return m_mapping.get(); }
    const void *constData() const { return m_mapping.get(); }
    QString path() const { return m_path; }

    Error error() const { return m_error; }
    // The error's name, as the guard's error line names it.
    const char *errorName() const;
    QString errorString() const { return m_errorString; }

private:
    BlockOpening fail(Error error, const QString &reason, BlockOpening opening);

    struct Unmap {
        qsizetype size;
        void operator()(void *address) const;
    };

    QString m_path;
    std::unique_ptr<void, Unmap> m_mapping;
    Error m_error = NoError;
    QString m_errorString;
};
