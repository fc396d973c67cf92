#pragma once

#include <QString>

// Temporary files of ours carry the id of the process that writes them, so a
// file left behind by a run that was killed can be told from one that a
// running batch or Save As (of this or another copy of the program) still
// needs.

// folder + "/.vellumix-<pid>-<random>": the batch names its temporary
// outputs from it (stem-<file>-<frame>.<extension>). Hidden, and random so
// that no output name of ours or anybody's matches.
QString batchTemporaryStem(const QString &folder);

// The QTemporaryFile template of the rename worker's copies into folder,
// which come in under a temporary name and are then moved to their own.
QString copyTemporaryTemplate(const QString &folder);

// Removes the temporaries in folder (the batch's, the GIF encoder's) whose
// process no longer exists. Nothing else is touched: only regular files whose
// names have exactly our temporary pattern, never a link, a folder or the
// file of a process that is still there. Returns how many went.
int removeStaleTemporaries(const QString &folder);
