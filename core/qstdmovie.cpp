#include "qstdmovie.h"

#include "gifframes.h"
#include "refusedimage.h"
#include "regularfile.h"

#include <QMovie>
#include <QThread>

namespace {

// Frames that ask for no delay would spin the viewer's timer.
constexpr int fallbackDelay = 100;

// QMovie rewinds an animation for its next loop with a new image reader: on
// the device's file name when the device has one (a name it never learnt
// here, since it was handed a device), on the device itself otherwise.
class NamelessFile : public RegularFile
{
public:
    using RegularFile::RegularFile;
    QString fileName() const override { return QString(); }
};

// Whether the movie's reader will be Qt's GIF reader: it is whatever file is
// handed over as "gif"; without a format, only one that starts with a GIF
// signature is taken for a GIF.
bool readAsGif(QIODevice &file, const QByteArray &format)
{
    if (!format.isEmpty())
        return format.compare("gif", Qt::CaseInsensitive) == 0;
    const QByteArray signature = file.peek(6);
    return signature == "GIF87a" || signature == "GIF89a";
}

} // namespace

QStdMovie::QStdMovie() = default;

QStdMovie::~QStdMovie() = default;

bool QStdMovie::open(const QString &path, const QByteArray &format)
{
    m_movie.reset();
    m_gifWalk.reset();
    // The frames of a GIF file that the file ends inside show as nothing:
    // the movie would show them as the frame before, with what rows it got.
    m_walkedFile = std::make_unique<RegularFile>(path);
    if (m_walkedFile->open(QIODevice::ReadOnly) && readAsGif(*m_walkedFile, format))
        m_gifWalk = std::make_unique<GifFrameWalk>(*m_walkedFile);
    m_file = std::make_unique<NamelessFile>(path);
    m_movie = std::make_unique<QMovie>();
    // A refused file reads as one that does not decode: the movie is given
    // nothing to read, and has no frames.
    if (!isRefusedImage(path))
        m_movie->setDevice(m_file.get());
    m_movie->setFormat(format);
    m_movie->jumpToFrame(0);
    return true;
}

QRect QStdMovie::frameRect()
{
    return isValid() ? m_movie->frameRect() : QRect();
}

QImage QStdMovie::currentImage()
{
    return isValid() && currentFrameWhole() ? m_movie->currentImage() : QImage();
}

QPixmap QStdMovie::currentPixmap()
{
    return isValid() && currentFrameWhole() ? m_movie->currentPixmap() : QPixmap();
}

bool QStdMovie::currentFrameWhole()
{
    return !m_gifWalk || m_gifWalk->frameWhole(m_movie->currentFrameNumber());
}

bool QStdMovie::jumpToFrame(int frame)
{
    return isValid() && m_movie->jumpToFrame(frame);
}

int QStdMovie::currentFrameNumber()
{
    return isValid() ? m_movie->currentFrameNumber() : 0;
}

int QStdMovie::nextFrameDelay()
{
    if (!isValid())
        return fallbackDelay;
    const int delay = m_movie->nextFrameDelay();
    return delay == 0 ? fallbackDelay : delay;
}

int QStdMovie::loopCount()
{
    // The viewer decides on repeating; the file's own count is not used.
    return isValid() ? -1 : 0;
}

int QStdMovie::frameCount()
{
    // The movie says -1 when it found nothing to read.
    return isValid() ? qMax(0, m_movie->frameCount()) : 0;
}

bool QStdMovie::isValid()
{
    return m_movie != nullptr;
}

bool QStdMovie::jumpToNextFrame()
{
    return isValid() && m_movie->jumpToNextFrame();
}

QString QStdMovie::lastErrorString()
{
    return isValid() ? m_movie->lastErrorString() : QString();
}

void QStdMovie::moveToThread(QThread *thread)
{
    if (!m_movie)
        return;
    m_movie->moveToThread(thread);
    m_file->moveToThread(thread);
    m_walkedFile->moveToThread(thread);
}
