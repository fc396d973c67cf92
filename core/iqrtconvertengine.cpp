#include "iqrtconvertengine.h"

namespace {
// The render state after the first rendering since the source was set.
constexpr int rendered = 30;
}

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings *settings)
    : IQConvertEngine(settings)
{
}

void IQRTConvertEngine::setSourceImage(const QImage &image)
{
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

QImage IQRTConvertEngine::renderFrom(const QImage &base, bool geometrySteps)
{
    // Only the source is ever resampled; the caches go through unchanged.
    QImage image = geometryResult(base, geometrySteps, geometrySteps, QSize(),
                                  geometrySteps ? &sourceOpaque : nullptr);
    geometryCache = image;
    overlayBase = image;
    // Painting detaches the image from the two caches, which keep the
    // geometry result without overlays.
    paintOverlays(image);
    return image;
}
