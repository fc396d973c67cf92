#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Tests whether a path names an image the program can read. None of them
// reports an error: a missing or unreadable file is judged by its name.

// The file's MIME type is one the image reader handles, or the name carries a
// HEIF or camera-raw suffix.
bool isSupportedImageFile(const QString &path);
// The suffix is heic, heif, heics or heifs, in any case. Safe on any thread.
bool isHeifFile(const QString &path);
// The suffix is one of the camera-raw suffixes, in any case.
bool isRawFile(const QString &path);
// The suffix is jpg, jpeg, bmp, png, tif or tiff, in any case.
bool isCommonImageFile(const QString &path);

// folder/fileName, or folder/name_N.ext with the first counter N from 1 that
// no entry of the folder holds (see nameTaken).
QString uniqueFilePath(const QString &fileName, const QString &folder);

// What the image reader offers right now, its plug-ins included.
QList<QByteArray> supportedImageFormats();
QList<QByteArray> supportedImageMimeTypes();
