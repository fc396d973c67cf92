#pragma once

#include <QString>

#include <functional>

// Moving and copying files to a name that must be free. Neither ever replaces
// an entry at the target, nor writes through a link there (QFile::rename
// falls back to copy-and-delete when the rename fails, and that copy follows
// a link at the target: a dangling link would have the file written wherever
// it points). False leaves the source where and as it was. The one gap: on a
// file system with neither RENAME_NOREPLACE nor hard links, an entry that
// another program puts in place of our claim on the name, in the instant
// between our last look and the rename, is replaced (see moveOverClaim).

// Gives an entry a new name on the same file system, in one step, never by
// copying.
bool moveToFreeName(const QString &from, const QString &to);

// Copies a file to a new name. The copy is made in a temporary file of the
// target folder (see copyTemporaryPath), locked while it exists, with the
// source's permission bits; it is synced and moved to its name when whole, so
// an interrupted copy (or a power cut) never leaves a part of it under the
// new name.
bool copyToFreeName(const QString &from, const QString &to);

// For tests: the file system the moves meet, so that each of moveToFreeName's
// fall-backs runs where the real one needs none of them. Set it only while no
// move runs.
struct FileMoveSeam {
    // renameat2 answers EINVAL, as a file system without RENAME_NOREPLACE does.
    bool noRenameFlag = false;
    // When not 0, link answers with this errno, as a file system without hard
    // links does (EPERM, EOPNOTSUPP).
    int linkError = 0;
    // Runs right before the system call that takes the target's name, with
    // that name: what it puts there was made after every look at the name.
    std::function<void(const QString &target)> beforeTakingName;
};

// Replaces the seam; returns the one before. The default seam changes nothing.
FileMoveSeam setFileMoveSeam(FileMoveSeam seam);
