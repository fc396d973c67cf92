#pragma once

#include "imagereaderframes.h"
#include "qmovieproxy.h"

// Apple icon files with several images, in the ICNS handler's order of the
// file's icons, stepped every 300 ms. Stepping stops after the last image.
class QIcnsMovie : public QMovieProxy
{
public:
    QIcnsMovie();
    ~QIcnsMovie() override;
    Q_DISABLE_COPY_MOVE(QIcnsMovie)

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
    ImageReaderFrames m_frames;
    bool m_valid = false;
};

Q_DECLARE_METATYPE(QIcnsMovie *)
