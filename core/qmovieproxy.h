#pragma once

#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>

class QThread;

// The frame-by-frame reader the viewer steps through an animation or a
// multi-image file with. A reader is opened on the read worker's thread and
// then used only on the GUI thread; moveToThread() hands its Qt objects over
// before the worker passes it on.
class QMovieProxy
{
public:
    virtual ~QMovieProxy() = default;

    virtual QRect frameRect() = 0;
    virtual QImage currentImage() = 0;
    virtual QPixmap currentPixmap() = 0;
    virtual bool jumpToFrame(int frame) = 0;
    virtual int currentFrameNumber() = 0;
    virtual int nextFrameDelay() = 0;
    virtual int loopCount() = 0;
    virtual int frameCount() = 0;
    virtual bool isValid() = 0;
    virtual bool jumpToNextFrame() = 0;
    virtual QString lastErrorString() = 0;

    // Must be called on the thread the reader was opened on.
    virtual void moveToThread(QThread *thread) = 0;
};

// Travels by pointer in the read worker's queued signal.
Q_DECLARE_METATYPE(QMovieProxy *)
