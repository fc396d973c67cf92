#pragma once

#include "imagereadermovie.h"

// Windows icon and cursor files with several images, one frame per directory
// entry in directory order, stepped every 300 ms.
class QIcoMovie : public ImageReaderMovie
{
public:
    QIcoMovie();
    ~QIcoMovie() override;
    Q_DISABLE_COPY_MOVE(QIcoMovie)

    bool open(const QString &path);

    QRect frameRect() override;
    int nextFrameDelay() override;
    int loopCount() override;
    QString lastErrorString() override;
};

Q_DECLARE_METATYPE(QIcoMovie *)
