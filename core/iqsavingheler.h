#pragma once

#include <QImage>

// Base of the savers: fitting a frame onto the canvas of an animation.
class IQSavingHeler
{
public:
    virtual ~IQSavingHeler() = default;

    // A w x h opaque black canvas with the frame drawn unscaled in its centre;
    // a larger frame is cropped on both sides.
    virtual QImage letterbox(int w, int h, const QImage &frame);
};
