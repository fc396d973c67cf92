#pragma once

#include <QString>

class IQConvertSettings;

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

// The new name a batch rename gives the file at list position index (from 0):
// the record's new name, or the file's own name up to its last dot when the
// new name is empty or cleans down to nothing, then the record's prefix,
// suffix and number (index + start number) and the file's suffix. The rename
// worker names its targets with it and the rename dialog previews with it,
// so the preview shows what the rename does.
QString batchRenameTargetName(const QString &file, const IQConvertSettings &settings, int index);

// True when any directory entry holds the name: a file, a folder or a link,
// even one that points nowhere. A test through the link would call a dangling
// link free, and whatever is then written there lands where the link points.
bool nameTaken(const QString &path);

// folder/fileName, or the first of folder/base_1.suffix, folder/base_2.suffix ...
// that no entry of the folder holds yet (see nameTaken).
QString uniqueTargetPath(const QString &folder, const QString &fileName);
