#pragma once

#include "imagereadermovie.h"

// HEIF files with several top-level images, read through the image reader
// (which reaches the HEIF plug-in). Image sequences step every 100 ms.
class QHEICMovie : public ImageReaderMovie
{
public:
    QHEICMovie();
    ~QHEICMovie() override;
    Q_DISABLE_COPY_MOVE(QHEICMovie)

    bool open(const QString &path);

    QRect frameRect() override;
    int nextFrameDelay() override;
    int loopCount() override;
    QString lastErrorString() override;
};

Q_DECLARE_METATYPE(QHEICMovie *)
