#pragma once

#include "imagebufferpool.h"
#include "iqconvertengine.h"

#include <QImage>
#include <QTimer>

#include <optional>

// The editing page's live preview: the shown image converted with the page's
// current settings. It keeps the last geometry result (rotated, flipped and
// resized, before any overlay) so that a border or watermark change only
// re-paints the overlays instead of resampling the image again.
// GUI thread only.
class IQRTConvertEngine : public IQConvertEngine
{
    Q_OBJECT
public:
    explicit IQRTConvertEngine(IQConvertSettings *settings);

    // A new image to preview; the next rendering is a full one.
    void setSourceImage(const QImage &image);

    // What changed since the last rendering: 2 resize, 4 rotate or flip,
    // 30 everything (full renderings); 8 and 16 (and any other value) only the
    // overlays, painted on the last geometry result. The first rendering after
    // a new source is always full. Null before any source was set.
    QImage render(int stage);

protected:
    // Resampled pictures are made on the pool's buffers, zeroed by several
    // threads: the page waits for them.
    QImage newImage(const QSize &size, QImage::Format format) const override;

private:
    QImage renderFrom(const QImage &base, bool geometrySteps);

    QImage source;
    QImage geometryCache;
    // Always equal to geometryCache: the overlays of stage 16 start from here.
    QImage overlayBase;
    int renderState = 0;
    // Whether every pixel of the source is opaque, once looked up.
    std::optional<bool> sourceOpaque;
    // The buffers of the last renders. After a render the pool gets a spare
    // of its size ready while the page is idle, so that the next one finds
    // warm memory.
    mutable ImageBufferPool buffers;
    QTimer spareTimer;
    QSize lastSize;
    QImage::Format lastFormat = QImage::Format_Invalid;
};
