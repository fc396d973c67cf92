#pragma once

#include "iqsavingheler.h"

#include <QString>

#include <webp/mux.h>

#include <memory>

// Writes WebP animations (and every WebP of the batch) through libwebp's
// animation encoder. Open once, add each frame, finish once; the file is
// written only by a successful finish.
class IQWebpSavingHelper : public IQSavingHeler
{
public:
    // False when the encoder cannot be made (for example a canvas beyond
    // WebP's 16383 pixels); the target is not touched.
    bool open(int width, int height, const QString &path);
    // The frame lasts delayMs; frames of another size are scaled to the
    // canvas width and letterboxed.
    bool addFrame(const QImage &frame, int delayMs, int lossless, int quality);
    // True only when the animation was assembled, written and put in place.
    bool finish();

private:
    struct EncoderDeleter {
        void operator()(WebPAnimEncoder *encoder) const { WebPAnimEncoderDelete(encoder); }
    };
    int canvasWidth = 0;
    int canvasHeight = 0;
    WebPAnimEncoderOptions options{};
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder;
    QString outputPath;
    int timestamp = 0;
};
