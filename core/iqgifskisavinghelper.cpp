/*
 * Drives the GIF encoder through open, add and finish. open makes a handle that writes to the
 * path; addFrame fits each frame to the canvas as RGBA at delay times frame number; finish hands
 * the handle over to write the file. The handle's deleter aborts, so a saver dropped before finish
 * writes nothing.
 */
#include "iqgifskisavinghelper.h"

#include "gifski.h"

#include <QFile>

#include <algorithm>

namespace {

// The encoder's smallest useful canvas.
constexpr int minimumSide = 16;

// Returning 0 asks the encoder to stop at its next progress report.
int abortEncode(void *)
{
    return 0;
}

} // namespace

void IQGifSkiSavingHelper::Discard::operator()(gifski *handle) const
{
    // Aborting makes finish release the handle without writing anything.
    gifski_set_progress_callback(handle, abortEncode, nullptr);
    gifski_finish(handle);
}

bool IQGifSkiSavingHelper::open(int width, int height, const QString &path, int quality)
{
    // An earlier unfinished animation is discarded before the size check, so a failed open leaves
    // no encoder.
    encoder.reset();
    if (width < minimumSide || height < minimumSide)
        return false;
    canvasWidth = uint32_t(width);
    canvasHeight = uint32_t(height);
    frameCount = 0;

    GifskiSettings settings{};
    settings.width = canvasWidth;
    settings.height = canvasHeight;
    // The stored setting may hold anything; wrapping 300 to 44 is no answer.
    settings.quality = uint8_t(std::clamp(quality, 1, 100));
    settings.fast = false;
    settings.repeat = 0;
    encoder.reset(gifski_new(&settings));
    if (!encoder)
        return false;
    const QByteArray target = QFile::encodeName(path);
    if (gifski_set_file_output(encoder.get(), target.constData()) != GIFSKI_OK) {
        // A half-made encoder must not take frames for nowhere.
        encoder.reset();
        return false;
    }
    return true;
}

bool IQGifSkiSavingHelper::addFrame(const QImage &frame, int delayMs)
{
    if (!encoder)
        return false;
    QImage image = frame;
    if (image.size() != QSize(int(canvasWidth), int(canvasHeight))) {
        image = letterbox(int(canvasWidth), int(canvasHeight),
                          image.scaledToWidth(int(canvasWidth), Qt::SmoothTransformation));
    }
    if (image.format() != QImage::Format_RGBA8888)
        image = image.convertToFormat(QImage::Format_RGBA8888);

    // Times count from zero: with 100 ms, frames 0, 1, 2 show at 0, 0.1 and 0.2 seconds.
    const double seconds = double(qint64(delayMs) * frameCount) / 1000.0;
    const uint32_t number = uint32_t(frameCount);
    // Counted even when the frame is rejected below, so later frames keep their place in time.
    ++frameCount;
    // The call passes no row stride, so rows must be exactly four bytes per pixel.
    if (image.isNull() || image.bytesPerLine() != qsizetype(canvasWidth) * 4)
        return false;
    return gifski_add_frame_rgba(encoder.get(), number, canvasWidth, canvasHeight, image.constBits(), seconds)
        == GIFSKI_OK;
}

bool IQGifSkiSavingHelper::finish()
{
    if (!encoder)
        return false;
    // release takes the handle from the Discard deleter, which would otherwise abort the write.
    const GifskiError result = gifski_finish(encoder.release());
    frameCount = 0;
    return result == GIFSKI_OK;
}

bool saveGifImage(const QImage &image, const QString &path, int quality)
{
    if (image.isNull() || image.width() < minimumSide || image.height() < minimumSide)
        return false;
    IQGifSkiSavingHelper saver;
    saver.open(image.width(), image.height(), path, quality);
    // Delay 0 puts the single frame at time zero.
    saver.addFrame(image, 0);
    return saver.finish();
}
