#pragma once

// Files that take the place of others, and the temporary files they are
// written in.
//
// A file that replaces another keeps the replaced file's permission bits,
// and its temporary never allows more than the finished file will: a private
// photo is never readable by others, not even while its new content is
// written.
//
// A new file gets what the folder gives any new file: it is created with
// 0666 and the kernel applies the umask, or the folder's default ACL in its
// place. Nothing here reads the umask.
//
// Every temporary of ours is locked by its writer for as long as it exists:
// an open-file-description lock (F_OFD_SETLK) on the whole file. Such a lock
// belongs to the open file, not to the process: it conflicts within one
// process as well, no other descriptor of the file can drop it, and it goes
// with the writer however the writer ends. The clean-up of a later run
// removes a temporary only when it can take that lock itself: then no writer
// on this machine is left, whatever its pid namespace and whatever its
// process id names now.
//
// A lock reaches other machines only where the file system carries it to
// the server: NFS with its lock service (or version 4) and CIFS with
// byte-range locks do; sshfs, NFS mounted "nolock" and CIFS mounted "nobrl"
// keep it on the machine that took it. There a writer on another machine
// that has the same name is not seen, and the clean-up may remove its
// temporary (the clean-up leaves other machines' names alone).
//
// Taking a lock fails in three ways. Held by another: the file is somebody
// else's. No locks on this file system (ENOLCK, EOPNOTSUPP): the temporary is
// written unlocked, and the clean-up removes nothing in that folder, as it
// cannot tell a live writer's file there. Anything else: the write fails
// (an unlocked file where locks work would look left behind), and the
// clean-up leaves that file alone.

#include <functional>
#include <string>
#include <sys/types.h>

// The permission bits (read, write and execute of owner, group and others) of
// the regular file at path, a link not followed; -1 when anything else or
// nothing is there. The set-user-id, set-group-id and sticky bits are
// dropped: a file written anew must not run with its owner's rights because
// the file it replaces did.
int replacedPermissions(const char *path);

// Whether a file of ours may take the place of the entry at path: not where
// a regular file stands there (a link not followed) that this process may
// not write, judged as faccessat with AT_EACCESS judges it: its permission
// bits and ACL for the effective user and groups (root may write any). The
// folder may well let a rename replace such a file, but a read-only file, or
// another user's in a folder shared with a group, is not ours to change: a
// save in place would fail on it. Links and free names may be taken.
bool mayReplace(const char *path);

// Gives the file `file` (ours, opened without following a link) the
// permission bits a file taking the name `target` is to have: those of the
// regular file there (see replacedPermissions), or else newFilePermissions,
// which the caller learnt from a file it created in that folder with
// createFileWithPermissions(path, -1). False when the file does not open or
// keeps its mode (a file system that refuses it), errno set.
bool takePermissionsFor(const char *file, const char *target, mode_t newFilePermissions);

// Creates a regular file at path that was not there (never through a link),
// open for writing, with no more permission than `permissions` allow and then
// exactly those; -1 makes the permissions a new file's (0666 with the umask or
// the folder's default ACL applied, as for any program's new file).
// Returns the descriptor, or -1 with errno set.
int createFileWithPermissions(const char *path, int permissions);

// The end of a temporary's name: twelve letters and digits at random.
// Versions that held no lock on their temporaries ended them in six, which
// is how the clean-up tells the files it can judge from those it cannot.
std::string temporaryNameTail();

// A temporary file being written, locked for as long as it exists.
class LockedTemporary
{
public:
    // Creates a new file at a name that makeName gives (another one after a
    // clash) with the permissions of createFileWithPermissions, and locks it.
    // The moment between creating and locking is covered: a file that a
    // clean-up took meanwhile is left to it and another name is tried. On a
    // file system without locks the file is written unlocked (and no
    // clean-up removes anything there); a lock that fails otherwise fails
    // the creation, its errno in error().
    LockedTemporary(const std::function<std::string()> &makeName, int permissions);
    // Removes the file, unless it took another name, and only then lets the
    // lock go.
    ~LockedTemporary();
    LockedTemporary(const LockedTemporary &) = delete;
    LockedTemporary &operator=(const LockedTemporary &) = delete;

    bool isOpen() const { return m_handle >= 0; }
    // The descriptor, open for reading and writing; it stays ours.
    int handle() const { return m_handle; }
    const std::string &path() const { return m_path; }
    // errno of a creation that failed.
    int error() const { return m_error; }
    // Whether it failed at the lock, the file made (and removed again).
    bool lockFailed() const { return m_lockFailed; }

    // Gives the file the name target in one step (rename(2)): whatever entry
    // holds it, a link included, is replaced, never written through; a folder
    // fails, and so does an error that the file system reports on closing.
    // The lock is held until the file has its new name.
    bool renameTo(const char *target);
    // The file has taken another name by other means, with the lock held
    // throughout: it is no longer removed, and the lock goes now.
    void release();

private:
    void close();

    std::string m_path;
    int m_handle = -1;
    int m_error = 0;
    bool m_lockFailed = false;
};

// What the clean-up finds out about a temporary's writer.
enum class TemporaryWriter {
    Gone,      // the clean-up holds the lock now: nobody writes the file
    Present,   // a writer holds its lock (or the file or its lock cannot be had)
    NoLocks,   // the file system takes no locks: nothing can be told
};

// A temporary as the clean-up looks at it: the regular file at path (never a
// link) opened for reading and locked for sharing, or, when its owner may not
// read it, opened for writing and locked as a writer locks it; either lock is
// had only while no writer holds its own. Held until the object goes, so that
// no writer can take the file back in between. A file that its owner may
// neither read nor write cannot be locked at all, and so stays.
class LeftTemporary
{
public:
    explicit LeftTemporary(const std::string &path);
    ~LeftTemporary();
    LeftTemporary(const LeftTemporary &) = delete;
    LeftTemporary &operator=(const LeftTemporary &) = delete;

    TemporaryWriter writer() const { return m_writer; }
    // With the writer gone: removes the file, as long as its name still holds
    // the file that was locked (the same device and inode). The lock is held
    // through the removal.
    bool remove();

private:
    std::string m_path;
    int m_handle = -1;
    TemporaryWriter m_writer = TemporaryWriter::Present;
};

// For tests: when not 0, every attempt to lock a temporary (the writers' and
// the clean-up's) fails with this errno, as on a file system without locks
// (ENOLCK, EOPNOTSUPP). Returns the value before.
int setTemporaryLockFailure(int error);
// For tests: when not 0, the next writer's lock (that one alone; the
// clean-up's are not counted) fails with this errno. 0 takes it back.
void failNextWriterLock(int error);
// For tests: when not 0, the next takePermissionsFor fails at setting the
// mode with this errno, as on a file system that refuses the mode. 0 takes
// it back.
void failNextPermissionChange(int error);
