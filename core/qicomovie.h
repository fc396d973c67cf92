#pragma once

#include "imagereaderframes.h"
#include "qmovieproxy.h"

// Windows icon and cursor files with several images, one frame per directory
// entry in directory order, stepped every 300 ms.
class QIcoMovie : public QMovieProxy
{
public:
    QIcoMovie();
    ~QIcoMovie() override;
    Q_DISABLE_COPY_MOVE(QIcoMovie)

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

Q_DECLARE_METATYPE(QIcoMovie *)
