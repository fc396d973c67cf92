/*
 * Saves a still image as TIFF through writeImageAtomically, and offers a one-call wrapper that
 * refuses null images.
 */
#include "iqtiffsavinghelper.h"

#include "atomicimagewrite.h"

#include <QImageWriter>

bool IQTiffSavingHelper::save(const QImage &image, const QString &path)
{
    return writeImageAtomically(path, "tiff", [this](QImageWriter &writer) {
        // Qt's TIFF writer reads compression 1 as LZW.
        if (writer.supportsOption(QImageIOHandler::CompressionRatio))
            writer.setCompression(compression);
    }, image);
}

bool saveTiffImage(const QImage &image, const QString &path, bool lzw)
{
    if (image.isNull())
        return false;
    IQTiffSavingHelper saver;
    // The flag maps onto the writer's compression value: 1 for LZW, 0 for none.
    saver.compression = lzw ? 1 : 0;
    return saver.save(image, path);
}
