#pragma once

#include "imagereadermovie.h"

// Apple icon files with several images, in the ICNS handler's order of the
// file's icons, stepped every 300 ms. Stepping stops after the last image.
class QIcnsMovie : public ImageReaderMovie
{
public:
    QIcnsMovie();
    ~QIcnsMovie() override;
    Q_DISABLE_COPY_MOVE(QIcnsMovie)

    bool open(const QString &path, const QByteArray &format);

    QRect frameRect() override;
    int nextFrameDelay() override;
    int loopCount() override;
    bool jumpToNextFrame() override;
    QString lastErrorString() override;
};

Q_DECLARE_METATYPE(QIcnsMovie *)
