/*
 * Each read opens the file as a RegularFile, hands it to a QImageReader, turns on automatic
 * orientation and calls applyImageAllocationLimit() before decoding. thumbnail() opens the reader
 * through unlessRefused(file) and asks for the reader's size fitted into the box, while image()
 * opens it on the file directly.
 */
#include "iqimagefileitem.h"

#include "imageallocationlimit.h"
#include "refusedimage.h"
#include "regularfile.h"
#include "scaledimageread.h"

#include <QFileInfo>
#include <QImageReader>

IQImageFileItem::IQImageFileItem(const QString &path)
    : IQFileItem(path)
{
}

QImage IQImageFileItem::thumbnail(const QSize &box) const
{
    RegularFile file(filePath());
    QImageReader reader(unlessRefused(file));
    reader.setAutoTransform(true);
    applyImageAllocationLimit();
    // The stored size: the Exif turn is applied after the scaled read.
    return readScaledImage(reader, reader.size().scaled(box, Qt::KeepAspectRatio));
}

QString IQImageFileItem::displayName() const
{
    return QFileInfo(filePath()).fileName();
}

QImage IQImageFileItem::image() const
{
    RegularFile file(filePath());
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    applyImageAllocationLimit();
    return readImage(reader);
}
