#include "qicnsmovie.h"

#include <QImageReader>

namespace {
// Icon files have no timing of their own.
constexpr int frameDelay = 300;
}

QIcnsMovie::QIcnsMovie() = default;

QIcnsMovie::~QIcnsMovie() = default;

bool QIcnsMovie::open(const QString &path, const QByteArray &format)
{
    // The document's format name only labels the file: the ICNS handler reads
    // it whatever its suffix says.
    Q_UNUSED(format);
    m_valid = m_frames.openFile(path, QByteArrayLiteral("icns"));
    return true;
}

QRect QIcnsMovie::frameRect()
{
    return QRect();
}

QImage QIcnsMovie::currentImage()
{
    return isValid() ? m_frames.currentImage() : QImage();
}

QPixmap QIcnsMovie::currentPixmap()
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool QIcnsMovie::jumpToFrame(int frame)
{
    // The handler itself would accept -1 and read past its entries.
    return isValid() && m_frames.jumpTo(frame);
}

int QIcnsMovie::currentFrameNumber()
{
    return isValid() ? m_frames.current() : 0;
}

int QIcnsMovie::nextFrameDelay()
{
    return frameDelay;
}

int QIcnsMovie::loopCount()
{
    return isValid() ? -1 : 0;
}

int QIcnsMovie::frameCount()
{
    return isValid() ? m_frames.count() : 0;
}

bool QIcnsMovie::isValid()
{
    return m_valid;
}

bool QIcnsMovie::jumpToNextFrame()
{
    // No wrap: after the last image the current one stays.
    return isValid() && m_frames.jumpTo(m_frames.current() + 1);
}

QString QIcnsMovie::lastErrorString()
{
    return QString();
}

void QIcnsMovie::moveToThread(QThread *thread)
{
    m_frames.moveToThread(thread);
}
