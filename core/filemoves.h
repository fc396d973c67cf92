#pragma once

#include <QString>

// Moving and copying files to a name that must be free. Neither ever replaces
// an entry at the target, nor writes through a link there (QFile::rename
// falls back to copy-and-delete when the rename fails, and that copy follows
// a link at the target: a dangling link would have the file written wherever
// it points). False leaves the source where and as it was.

// Gives an entry a new name on the same file system, in one step, never by
// copying.
bool moveToFreeName(const QString &from, const QString &to);

// Copies a file to a new name. The copy is made in a temporary file of the
// target folder and moved to its name when whole, so an interrupted copy
// never stands under the new name.
bool copyToFreeName(const QString &from, const QString &to);
