#include "iqwebpsavinghelper.h"

#include "atomicimagewrite.h"

#include <QIODevice>

#include <webp/encode.h>

namespace {

// Releases a picture's pixel memory however the add went.
struct PictureGuard {
    WebPPicture picture;
    PictureGuard() { WebPPictureInit(&picture); }
    ~PictureGuard() { WebPPictureFree(&picture); }
};

struct DataGuard {
    WebPData data;
    DataGuard() { WebPDataInit(&data); }
    ~DataGuard() { WebPDataClear(&data); }
};

} // namespace

bool IQWebpSavingHelper::open(int width, int height, const QString &path)
{
    encoder.reset();
    outputPath = path;
    timestamp = 0;
    // The encoder accepts any canvas here and fails only on the first frame.
    if (width > WEBP_MAX_DIMENSION || height > WEBP_MAX_DIMENSION || !WebPAnimEncoderOptionsInit(&options))
        return false;
    encoder.reset(WebPAnimEncoderNew(width, height, &options));
    canvasWidth = width;
    canvasHeight = height;
    return encoder != nullptr;
}

bool IQWebpSavingHelper::addFrame(const QImage &frame, int delayMs, int lossless, int quality)
{
    if (!encoder)
        return false;
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return false;
    config.lossless = lossless;
    // The quality comes from the settings file; libwebp refuses anything
    // outside 0..100 and the whole animation would be lost.
    config.quality = float(qBound(0, quality, 100));

    QImage image = frame;
    if (image.size() != QSize(canvasWidth, canvasHeight))
        image = letterbox(canvasWidth, canvasHeight, image.scaledToWidth(canvasWidth, Qt::SmoothTransformation));
    // ARGB32 lies in memory as B, G, R, A on little-endian machines.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);

    bool added = false;
    if (!image.isNull()) {
        PictureGuard guard;
        guard.picture.use_argb = 1;
        guard.picture.width = image.width();
        guard.picture.height = image.height();
        added = WebPPictureImportBGRA(&guard.picture, image.constBits(), int(image.bytesPerLine()))
            && WebPAnimEncoderAdd(encoder.get(), &guard.picture, timestamp, &config);
    }
    timestamp += delayMs;
    return added;
}

bool IQWebpSavingHelper::finish()
{
    if (!encoder)
        return false;
    DataGuard assembled;
    // A last add without a picture closes the last frame's duration.
    bool ok = WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr)
        && WebPAnimEncoderAssemble(encoder.get(), &assembled.data);
    if (ok) {
        ok = writeFileAtomically(outputPath, [&assembled](QIODevice &file) {
            const qint64 size = qint64(assembled.data.size);
            return file.write(reinterpret_cast<const char *>(assembled.data.bytes), size) == size;
        });
    }
    encoder.reset();
    timestamp = 0;
    return ok;
}
