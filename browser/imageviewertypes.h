#pragma once

#include <QMetaType>

class QPixmap;

// How the viewer fits a new image: the whole image in the window, the image's
// width in the window, one image pixel per device pixel, or a zoom of the
// user's own.
enum ImageFitMode {
    FitWindow = 0,
    FitWidth = 1,
    FitOriginal = 2,
    FitFree = 3,
};

// The filter the viewer draws a scaled still image with.
enum ScalingFilter {
    FilterNearest = 0,
    FilterBilinear = 1,
};

// Which zoom actions make sense at the moment: nothing to fit while fitted,
// no zoom in at the largest scale, no zoom out at the smallest.
enum ZoomState {
    ZoomFitWindow = 0,
    ZoomActualSize = 1,
    ZoomOther = 2,
    ZoomAtMaximum = 3,
    ZoomAtMinimum = 4,
};

// The viewer only ever scrolls smoothly.
enum ImageScrolling {
    SmoothScrolling = 2,
};

// Rewrites an animation frame in place before the viewer shows it; the
// editing page renders its live preview into every frame this way.
using FrameFilter = void (*)(QPixmap *frame, void *context);

Q_DECLARE_METATYPE(ImageFitMode)
Q_DECLARE_METATYPE(ScalingFilter)
Q_DECLARE_METATYPE(ZoomState)
Q_DECLARE_METATYPE(ImageScrolling)
