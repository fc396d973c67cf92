#pragma once

#include <QString>

// Output format index of the batch and Save As records.
enum OutputFormat : int {
    OutputJpeg = 0,
    OutputPng = 1,
    OutputBmp = 2,
    OutputTiff = 3,
    OutputGif = 4,
    OutputWebp = 5,
};

// "jpg", "png", "bmp", "tif", "gif", "webp"; "jpg" for any other value.
QString outputFormatExtension(int format);

// A user-given name part (prefix, suffix, new name) made safe to put into a
// path: presets come from a database, past the dialogs' validator, so the
// characters the dialogs refuse are dropped here, and "." or ".." count as empty.
QString cleanNamePart(const QString &part);

// prefix + name + suffix + "_" + number + "." + extension. The user's prefix
// and suffix are cleaned here; name is either the user's new name, cleaned by
// the caller, or the source's own base name, used as it stands.
QString batchRenameFileName(const QString &name, const QString &prefix, const QString &suffix,
                            const QString &extension, int number);

// folder/fileName, or the first of folder/base_1.suffix, folder/base_2.suffix ...
// that does not exist yet.
QString uniqueTargetPath(const QString &folder, const QString &fileName);
