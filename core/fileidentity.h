#pragma once

#include <QHashFunctions>
#include <QString>

// Which file a path leads to, as the file system tells it: its device and
// inode, links followed. Two paths with one identity name one file: a
// symbolic link and its target, two hard links, a path through a linked
// folder.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode;
    }
    friend bool operator!=(const FileIdentity &a, const FileIdentity &b) { return !(a == b); }
};

inline size_t qHash(const FileIdentity &identity, size_t seed = 0) noexcept
{
    return qHashMulti(seed, identity.device, identity.inode);
}

// What one stat of a path (links followed) tells, without opening it.
struct FileLook
{
    bool found = false;   // stat answered: the identity and type are known
    bool regular = false; // a regular file, not a FIFO, socket, device or folder
    FileIdentity identity;
};

FileLook lookAtFile(const QString &path);
