#pragma once

#include "imagereaderframes.h"
#include "qmovieproxy.h"

// HEIF files with several top-level images, read through the image reader
// (which reaches the HEIF plug-in). Image sequences step every 100 ms.
class QHEICMovie : public QMovieProxy
{
public:
    QHEICMovie();
    ~QHEICMovie() override;
    Q_DISABLE_COPY_MOVE(QHEICMovie)

    bool open(const QString &path);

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
    ImageReaderFrames m_frames;
    bool m_valid = false;
};

Q_DECLARE_METATYPE(QHEICMovie *)
