#pragma once

#include "iqfilethumbthread.h"

// A thumbnail job for image files, read through QImageReader with the Exif
// orientation applied. Pictures larger than the tile are decoded reduced to
// fit it; smaller ones at their own size. The reader's allocation limit is
// left as the process has it.
class IQImageThumbThread : public IQFileThumbThread
{
    Q_OBJECT

public:
    IQImageThumbThread(const QString &path, int index, QSize tileSize);

protected:
    QImage readImage(QString path, QSize tileSize, QSize *originalSize) override;
};
