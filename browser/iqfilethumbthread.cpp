/*
 * Reads one image, paints it into a tile icon and emits it with its row and size. The abort flag
 * is checked before the read, after it, and after painting.
 */
#include "iqfilethumbthread.h"

#include "thumbnailtile.h"

IQFileThumbThread::IQFileThumbThread(const QString &path, int index, QSize tileSize)
    : QThread(nullptr)
    , filePath(path)
    , index(index)
    , tileSize(tileSize)
{
}

void IQFileThumbThread::run()
{
    if (aborted)
        return;
    QSize originalSize(-1, -1);
    const QImage image = readImage(filePath, tileSize, &originalSize);
    if (aborted)
        return;
    const QIcon tileIcon(paintThumbnailTile(image, tileSize));
    // Painting takes a while too: an abort meanwhile still silences the job.
    if (aborted)
        return;
    emit readFinished(tileIcon, index, originalSize);
}

void IQFileThumbThread::abort()
{
    aborted = true;
}
