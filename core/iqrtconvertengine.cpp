#include "iqrtconvertengine.h"

namespace {
// The render state after the first rendering since the source was set.
constexpr int rendered = 30;
}

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings *settings)
    : IQConvertEngine(settings)
{
    spareTimer.setSingleShot(true);
    spareTimer.setInterval(0);
    connect(&spareTimer, &QTimer::timeout, this, [this] { buffers.keepSpare(lastSize, lastFormat); });
}

void IQRTConvertEngine::setSourceImage(const QImage &image)
{
    // The frames of an animation come one after another at one size; the
    // buffers of another picture's size would only take up memory.
    if (image.size() != source.size())
        buffers.clear();
    source = image;
    geometryCache = QImage();
    overlayBase = QImage();
    renderState = 0;
    sourceOpaque.reset();
}

QImage IQRTConvertEngine::render(int stage)
{
    if (renderState == 0) {
        renderState = rendered;
        return renderFrom(source, true);
    }
    switch (stage) {
    case 2:
    case 4:
    case 30:
        return renderFrom(source, true);
    case 8:
        return renderFrom(geometryCache, false);
    default:
        return renderFrom(overlayBase, false);
    }
}

QImage IQRTConvertEngine::newImage(const QSize &size, QImage::Format format) const
{
    QImage image = buffers.take(size, format);
    if (!image.isNull())
        zeroFill(image);
    return image;
}

QImage IQRTConvertEngine::renderFrom(const QImage &base, bool geometrySteps)
{
    // Only the source is ever resampled; the caches go through unchanged.
    QImage image = geometryResult(base, geometrySteps, geometrySteps, QSize(),
                                  geometrySteps ? &sourceOpaque : nullptr);
    geometryCache = image;
    overlayBase = image;
    buffers.adopt(image);
    // The overlays go on a copy: the two caches keep the geometry result
    // without them.
    if (hasOverlays()) {
        image = buffers.copyOf(image);
        paintOverlays(image);
    }
    if (!image.isNull()) {
        lastSize = image.size();
        lastFormat = image.format();
        spareTimer.start();
    }
    return image;
}
