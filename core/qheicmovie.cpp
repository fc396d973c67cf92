#include "qheicmovie.h"

#include <QImageReader>

namespace {
// Image sequences carry no timing the viewer uses.
constexpr int frameDelay = 100;
}

QHEICMovie::QHEICMovie() = default;

QHEICMovie::~QHEICMovie() = default;

bool QHEICMovie::open(const QString &path)
{
    m_valid = false;
    m_frames.openPath(path);
    QImageReader *reader = m_frames.reader();
    m_valid = reader->canRead() && reader->imageCount() > 0;
    return m_valid;
}

QRect QHEICMovie::frameRect()
{
    return isValid() ? QRect(QPoint(0, 0), m_frames.reader()->size()) : QRect();
}

QImage QHEICMovie::currentImage()
{
    return isValid() ? m_frames.currentImage() : QImage();
}

QPixmap QHEICMovie::currentPixmap()
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool QHEICMovie::jumpToFrame(int frame)
{
    return isValid() && m_frames.jumpTo(frame);
}

int QHEICMovie::currentFrameNumber()
{
    return isValid() ? m_frames.current() : 0;
}

int QHEICMovie::nextFrameDelay()
{
    return frameDelay;
}

int QHEICMovie::loopCount()
{
    return -1;
}

int QHEICMovie::frameCount()
{
    return isValid() ? m_frames.count() : 0;
}

bool QHEICMovie::isValid()
{
    return m_valid;
}

bool QHEICMovie::jumpToNextFrame()
{
    return isValid() && m_frames.jumpTo(m_frames.nextWrapped());
}

QString QHEICMovie::lastErrorString()
{
    // The reader's text even when it found nothing to read.
    return m_frames.reader() ? m_frames.reader()->errorString() : QString();
}

void QHEICMovie::moveToThread(QThread *thread)
{
    m_frames.moveToThread(thread);
}
