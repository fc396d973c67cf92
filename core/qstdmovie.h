#pragma once

#include "qmovieproxy.h"

#include <QByteArray>
#include <memory>

class GifFrameWalk;
class QMovie;
class RegularFile;

// Every other animated file (GIF, animated PNG and WebP): a QMovie that is
// never started, stepped by the viewer. A GIF frame that the file ends inside
// reads as a null image (see GifFrames), which the viewer reports and does
// not show.
class QStdMovie : public QMovieProxy
{
public:
    QStdMovie();
    ~QStdMovie() override;
    Q_DISABLE_COPY_MOVE(QStdMovie)

    bool open(const QString &path, const QByteArray &format);

    QRect frameRect() override;
    QImage currentImage() override;
    QPixmap currentPixmap() override;
    bool jumpToFrame(int frame) override;
    int currentFrameNumber() override;
    int nextFrameDelay() override;
    int loopCount() override;
    int frameCount() override;
    bool isValid() override;
    bool jumpToNextFrame() override;
    QString lastErrorString() override;
    void moveToThread(QThread *thread) override;

private:
    // False for a frame that damage cut short: it shows as nothing.
    bool currentFrameWhole();

    // How far the frames of a GIF are whole, found as the frames are
    // reached, on a handle of its own: the movie's moves about.
    std::unique_ptr<RegularFile> m_walkedFile;
    std::unique_ptr<GifFrameWalk> m_gifWalk;
    // The movie reads from the file: it goes first.
    std::unique_ptr<RegularFile> m_file;
    std::unique_ptr<QMovie> m_movie;
};

Q_DECLARE_METATYPE(QStdMovie *)
