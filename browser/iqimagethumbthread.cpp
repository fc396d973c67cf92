/*
 * Reads an image file's thumbnail, reporting the picture's own size and decoding it fitted into
 * the tile.
 */
#include "iqimagethumbthread.h"

#include "iqconvertengine.h"
#include "refusedimage.h"
#include "regularfile.h"
#include "scaledimageread.h"

#include <QImageReader>
#include <QRect>

IQImageThumbThread::IQImageThumbThread(const QString &path, int index, QSize tileSize)
    : IQFileThumbThread(path, index, tileSize)
{
}

QImage IQImageThumbThread::readImage(QString path, QSize tileSize, QSize *originalSize)
{
    RegularFile file(path);
    QImageReader reader(unlessRefused(file));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    *originalSize = size;
    double width = 0;
    double height = 0;
    fitSizeInRect(size, QRect(QPoint(0, 0), tileSize), &width, &height);
    // The fitted size is truncated to whole pixels.
    return readScaledImage(reader, QSize(int(width), int(height)));
}
