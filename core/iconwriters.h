#pragma once

#include <QImage>
#include <QList>
#include <QtGlobal>

class QIODevice;

// Multi-size icon files from a list of images, written at the device's current
// position. Both return false, having written nothing, when the input is unusable
// (no images for ICO, a null image, a size the format cannot describe); a write
// error midway leaves a partial file and also gives false.

// Windows icon: one 32-bit bitmap plus a 1-bit transparency mask per image, at
// the image's own size.
bool writeIcoFile(QIODevice *device, const QList<QImage> &images);

// Apple icon: one PNG element per image, tagged with the matching entry of
// osTypes (one per image, in the same order). Sides are forced to a power of two
// from 16 to 1024; squares smaller than 16 × 16 stay as they are.
bool writeIcnsFile(QIODevice *device, const QList<QImage> &images, const QList<quint32> &osTypes);
