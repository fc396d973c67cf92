#pragma once

#include "iqsavingheler.h"

#include <QString>

#include <cstdint>
#include <memory>

struct gifski;

// Writes GIFs, still or animated, through the GIF encoder. Open once, add
// each frame, finish once. A saver destroyed before finish discards its
// animation: no file is written and an existing one stays as it was.
class IQGifSkiSavingHelper : public IQSavingHeler
{
public:
    // False for a side under 16 pixels or an output that cannot be written.
    bool open(int width, int height, const QString &path, int quality);
    // Frames of another size are scaled to the canvas width and letterboxed.
    // delayMs x the frame's number is its presentation time.
    bool addFrame(const QImage &frame, int delayMs);
    bool finish();

private:
    struct Discard {
        void operator()(gifski *handle) const;
    };
    std::unique_ptr<gifski, Discard> encoder;
    uint32_t canvasWidth = 0;
    uint32_t canvasHeight = 0;
    int frameCount = 0;
};

// A one-frame GIF of the image; false for a null image or a side under 16.
bool saveGifImage(const QImage &image, const QString &path, int quality);
