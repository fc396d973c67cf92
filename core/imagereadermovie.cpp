#include "imagereadermovie.h"

#include "regularfile.h"

#include <QImageReader>
#include <QThread>

ImageReaderMovie::ImageReaderMovie() = default;

ImageReaderMovie::~ImageReaderMovie()
{
    m_reader.reset();
    if (m_file)
        m_file->close();
}

bool ImageReaderMovie::openFile(const QString &path, const QByteArray &format)
{
    m_valid = false;
    m_reader.reset();
    m_file = std::make_unique<RegularFile>(path);
    m_current = 0;
    if (!m_file->open(QIODevice::ReadOnly))
        return false;
    m_reader = std::make_unique<QImageReader>(m_file.get(), format);
    // The format names the handler; another plug-in must not take the file.
    m_reader->setAutoDetectImageFormat(false);
    return true;
}

QImageReader *ImageReaderMovie::openPath(const QString &path)
{
    m_valid = false;
    m_reader.reset();
    m_file = std::make_unique<RegularFile>(path);
    m_reader = std::make_unique<QImageReader>(m_file.get());
    m_current = 0;
    return m_reader.get();
}

QImage ImageReaderMovie::currentImage()
{
    if (!isValid())
        return QImage();
    // Some handlers move on after a read: select the image again every time.
    m_reader->jumpToImage(m_current);
    return m_reader->read();
}

QPixmap ImageReaderMovie::currentPixmap()
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool ImageReaderMovie::jumpToFrame(int frame)
{
    if (!isValid() || frame < 0 || frame >= frameCount())
        return false;
    m_reader->jumpToImage(frame);
    m_current = frame;
    return true;
}

int ImageReaderMovie::currentFrameNumber()
{
    return isValid() ? m_current : 0;
}

int ImageReaderMovie::frameCount()
{
    return isValid() ? qMax(0, m_reader->imageCount()) : 0;
}

bool ImageReaderMovie::isValid()
{
    return m_valid && m_reader;
}

bool ImageReaderMovie::jumpToNextFrame()
{
    if (!isValid())
        return false;
    return jumpToFrame(m_current + 1 == frameCount() ? 0 : m_current + 1);
}

void ImageReaderMovie::moveToThread(QThread *thread)
{
    // The reader reads from this file only; it opens none of its own.
    if (m_file)
        m_file->moveToThread(thread);
}
