#include "imagereaderframes.h"

#include <QFile>
#include <QImageReader>
#include <QThread>

ImageReaderFrames::ImageReaderFrames() = default;

ImageReaderFrames::~ImageReaderFrames()
{
    m_reader.reset();
    if (m_file)
        m_file->close();
}

bool ImageReaderFrames::openFile(const QString &path, const QByteArray &format)
{
    m_reader.reset();
    m_file = std::make_unique<QFile>(path);
    m_current = 0;
    if (!m_file->open(QIODevice::ReadOnly))
        return false;
    m_reader = std::make_unique<QImageReader>(m_file.get(), format);
    // The format names the handler; another plug-in must not take the file.
    m_reader->setAutoDetectImageFormat(false);
    return true;
}

void ImageReaderFrames::openPath(const QString &path)
{
    m_reader = std::make_unique<QImageReader>(path);
    m_file.reset();
    m_current = 0;
}

int ImageReaderFrames::count() const
{
    if (!m_reader)
        return 0;
    return qMax(0, m_reader->imageCount());
}

bool ImageReaderFrames::jumpTo(int frame)
{
    if (frame < 0 || frame >= count())
        return false;
    m_reader->jumpToImage(frame);
    m_current = frame;
    return true;
}

int ImageReaderFrames::nextWrapped() const
{
    return m_current + 1 == count() ? 0 : m_current + 1;
}

QImage ImageReaderFrames::currentImage()
{
    if (!m_reader)
        return QImage();
    // Some handlers move on after a read: select the image again every time.
    m_reader->jumpToImage(m_current);
    return m_reader->read();
}

void ImageReaderFrames::moveToThread(QThread *thread)
{
    if (m_file)
        m_file->moveToThread(thread);
    // A reader on a path opened its own file, which has no parent.
    if (m_reader && m_reader->device() && m_reader->device() != m_file.get()
        && !m_reader->device()->parent())
        m_reader->device()->moveToThread(thread);
}
