#include "qheicmovie.h"

#include "refusedimage.h"

#include <QImageReader>

QHEICMovie::QHEICMovie() = default;

QHEICMovie::~QHEICMovie() = default;

bool QHEICMovie::open(const QString &path)
{
    QImageReader *reader = openPath(path);
    // The reader finds the format from the content too: a file named as HEIF
    // may be any other, and is refused as that one would be.
    setValid(!isRefusedImage(path) && reader->canRead() && reader->imageCount() > 0);
    return isValid();
}

QRect QHEICMovie::frameRect()
{
    return isValid() ? QRect(QPoint(0, 0), reader()->size()) : QRect();
}

int QHEICMovie::nextFrameDelay()
{
    // Image sequences carry no timing the viewer uses.
    return 100;
}

int QHEICMovie::loopCount()
{
    return -1;
}

QString QHEICMovie::lastErrorString()
{
    // The reader's text even when it found nothing to read.
    return reader() ? reader()->errorString() : QString();
}
