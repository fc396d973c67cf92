#pragma once

#include <QString>

// Temporary files of ours carry the name of the machine (temporaryHostName)
// and the id of the process that writes them, so a file left behind by a run
// that was killed can be told from one that a running batch or Save As (of
// this or another copy of the program, on this or another machine sharing
// the folder) still needs.

// folder + "/.vellumix-<host>-<pid>-<random>": the batch names its temporary
// outputs from it (stem-<file>-<frame>.<extension>). Hidden, and random so
// that no output name of ours or anybody's matches.
QString batchTemporaryStem(const QString &folder);

// The QTemporaryFile template of the rename worker's copies into folder,
// which come in under a temporary name and are then moved to their own.
QString copyTemporaryTemplate(const QString &folder);

// A new name for the file that the atomic writer fills before it takes the
// target's name: folder + "/.vellumix-save-<host>-<pid>-<six letters or digits>".
QString saveTemporaryPath(const QString &folder);

// Removes the temporaries in folder (the batch's, the GIF encoder's, the
// atomic writer's, the rename worker's copies) that this machine made and
// whose process no longer exists. Nothing else is touched: only regular files
// whose names have exactly our temporary pattern with this machine's name,
// never a link, a folder, the file of a process that is still there or one
// of another machine (its process ids say nothing here). Names without a
// machine, of older versions, are left alone too. Returns how many went.
int removeStaleTemporaries(const QString &folder);
