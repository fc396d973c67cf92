#pragma once

// The permissions a file is given, for the tests of what our writers give
// their files: the permission bits and the access ACL, and what any program
// creating a file in a folder gets there.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace testsupport {

// Sets the process's umask while it lives.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    const mode_t previous;
};

// The process's umask, read by setting it back at once.
inline mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The permission bits (set-id and sticky bits included) and the access ACL,
// as the kernel stores it, of an entry, a link not followed.
struct FileAccess
{
    int mode = -1; // -1: no entry
    QByteArray acl; // empty: none beyond the permission bits

    bool operator==(const FileAccess &other) const { return mode == other.mode && acl == other.acl; }
    // Whether it lets somebody do what `other` does not. The bits of the
    // group stand for the ACL's mask where there is one, and so bound every
    // entry but the owner's and the others'.
    bool allowsMoreThan(const FileAccess &other) const { return (mode & ~other.mode & 0777) != 0; }
    QString text() const
    {
        return QString::number(mode, 8) + (acl.isEmpty() ? QString() : QStringLiteral(" acl ") + QString::fromLatin1(acl.toHex()));
    }
};

inline FileAccess accessOf(const QString &path)
{
    FileAccess access;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return access;
    access.mode = int(info.st_mode & 07777);
    char buffer[512];
    const ssize_t size = ::lgetxattr(name.constData(), "system.posix_acl_access", buffer, sizeof buffer);
    if (size > 0)
        access.acl = QByteArray(buffer, int(size));
    return access;
}

// What a file made in folder by any program (as `touch` makes it) gets.
inline FileAccess touchedIn(const QString &folder)
{
    const QString path = folder + QStringLiteral("/touched by another program");
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return {};
    ::close(handle);
    const FileAccess access = accessOf(path);
    QFile::remove(path);
    return access;
}

// Gives folder a default ACL that new files inherit instead of having the
// umask applied: the owner and the owning group read and write, so does user
// 4242 (an entry that makes the mask count), others nothing. A new file gets
// 0660 with it, whatever the umask. False where the file system takes no
// ACLs.
inline bool giveDefaultAcl(const QString &folder)
{
    // The kernel's form of an ACL: a version, then (tag, permissions, id)
    // entries in the order of their tags, little-endian.
    enum : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20 };
    constexpr quint32 noId = 0xffffffffu;
    const struct {
        quint16 tag, permissions;
        quint32 id;
    } entries[] = {{UserObj, 6, noId}, {User, 6, 4242}, {GroupObj, 6, noId}, {Mask, 6, noId}, {Other, 0, noId}};
    QByteArray acl;
    const auto put = [&acl](auto value) {
        const auto little = qToLittleEndian(value);
        acl.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    put(quint32(2));
    for (const auto &entry : entries) {
        put(entry.tag);
        put(entry.permissions);
        put(entry.id);
    }
    return ::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", acl.constData(),
                      size_t(acl.size()), 0)
        == 0;
}

} // namespace testsupport
