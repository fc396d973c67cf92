#include "qicomovie.h"

#include <QImageReader>

namespace {
// Icon files have no timing of their own.
constexpr int frameDelay = 300;
}

QIcoMovie::QIcoMovie() = default;

QIcoMovie::~QIcoMovie() = default;

bool QIcoMovie::open(const QString &path)
{
    m_valid = false;
    if (!m_frames.openFile(path, QByteArrayLiteral("ico")))
        return false;
    // The ICO handler's test: an icon or cursor directory with a plausible
    // first entry.
    m_valid = m_frames.reader()->canRead();
    return m_valid;
}

QRect QIcoMovie::frameRect()
{
    return QRect();
}

QImage QIcoMovie::currentImage()
{
    return isValid() ? m_frames.currentImage() : QImage();
}

QPixmap QIcoMovie::currentPixmap()
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool QIcoMovie::jumpToFrame(int frame)
{
    return isValid() && m_frames.jumpTo(frame);
}

int QIcoMovie::currentFrameNumber()
{
    return isValid() ? m_frames.current() : 0;
}

int QIcoMovie::nextFrameDelay()
{
    return frameDelay;
}

int QIcoMovie::loopCount()
{
    return -1;
}

int QIcoMovie::frameCount()
{
    return isValid() ? m_frames.count() : 0;
}

bool QIcoMovie::isValid()
{
    return m_valid;
}

bool QIcoMovie::jumpToNextFrame()
{
    return isValid() && m_frames.jumpTo(m_frames.nextWrapped());
}

QString QIcoMovie::lastErrorString()
{
    return QString();
}

void QIcoMovie::moveToThread(QThread *thread)
{
    m_frames.moveToThread(thread);
}
