#pragma once

#include <QString>

#include <memory>
#include <sys/types.h>

class LockedTemporary;

// Temporary files of ours are hidden files of the folder they are written
// in, named with the machine (temporaryHostName) and the process that writes
// them, so that people can tell whose they are, and locked by their writer
// for as long as they exist (see LockedTemporary). Whether a run that left one
// is gone is told by the lock alone: a process id says nothing of a writer in
// another pid namespace, or on another machine of the same name.

// folder + "/.vellumix-<host>-<pid>-<random hex>": a batch's stem. Its outputs
// are named stem-<file>-<frame>.<extension>, hidden, and random so that no
// output name of ours or anybody's matches; the batch locks an empty file
// named the stem itself (see BatchTemporaries).
QString batchTemporaryStem(const QString &folder);

// stem + "-names": the hidden folder where a batch keeps the names its
// outputs took and those of its listed photos (see BatchNames). No output
// takes it: outputs always end in an extension.
QString batchNamesFolder(const QString &stem);

// A new name for a rename worker's copy into folder, which comes in under it
// and is then moved to its own: folder + "/.vellumix-copy-<host>-<pid>-" and
// twelve letters or digits.
QString copyTemporaryPath(const QString &folder);

// A new name for the file that the atomic writer fills before it takes the
// target's name: folder + "/.vellumix-save-<host>-<pid>-" and twelve letters
// or digits.
QString saveTemporaryPath(const QString &folder);

// Whether a file of this name could be taken for a temporary of ours by a
// clean-up: of this machine or another one sharing the folder, of this
// version or an older one that judged its names by the process id. A file
// named so is never ours to give such a name: a later clean-up could remove
// it. Its name with "_1" added before the extension is not.
bool mistakableForTemporary(const QString &fileName);

// One batch's claim on its temporary outputs. They wait, whole, for their
// turn to be named, often many at once (a file of a thousand pages gives a
// thousand): rather than a lock, and an open descriptor, each, the batch locks
// one empty file named their stem for as long as it runs. It goes when the
// object goes, after the outputs.
//
// That file is made as any new file of the folder is, and so tells what a
// new output is to have: the outputs themselves are written private, as any
// of them may yet replace a private file.
class BatchTemporaries
{
public:
    explicit BatchTemporaries(const QString &folder);
    ~BatchTemporaries();
    BatchTemporaries(const BatchTemporaries &) = delete;
    BatchTemporaries &operator=(const BatchTemporaries &) = delete;

    // Whether the folder took the file but the lock failed, other than for
    // want of locks (see LockedTemporary): no output may be written then.
    // Where the folder takes no file, outputs fail of themselves.
    bool lockFailed() const;
    // See batchTemporaryStem.
    QString stem() const { return m_stem; }
    // The permission bits that a new file of the folder gets (the umask or
    // the folder's default ACL applied); 0600 when the folder took no file.
    mode_t newFilePermissions() const { return m_newFilePermissions; }

private:
    std::unique_ptr<LockedTemporary> m_lock;
    QString m_stem;
    mode_t m_newFilePermissions = 0600;
};

// Removes the temporaries in folder that runs of the program on this machine
// left behind, those whose lock nobody holds: the atomic writer's, the GIF
// encoder's, the rename worker's copies, and a batch's outputs together with
// its stem's file. Nothing else is touched: only regular files whose names
// have exactly such a pattern with this machine's name, never a link, a
// folder, nor a file whose writer holds its lock; but for a gone batch's
// folder of names (see batchNamesFolder), which goes with its regular files.
// Where the file system takes no locks nothing is removed, for nothing tells
// a live writer's file there. The names of older versions, which held no
// lock, are left alone as well: those without a machine, those whose random
// end has six characters, and batch outputs without their stem's file.
// Returns how many temporaries went (a names folder and its files not counted).
int removeStaleTemporaries(const QString &folder);
