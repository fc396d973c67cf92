#include "sharedpixmap.h"

#include "iqconvertengine.h"

#include <QImage>

namespace {

void releaseImage(void *image)
{
    delete static_cast<QImage *>(image);
}

} // namespace

QPixmap sharedPixmap(const QImage &image)
{
    const bool alphaFormat = image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!alphaFormat || !isOpaqueImage(image))
        return QPixmap::fromImage(image);
    // An opaque pixel reads the same as RGB32, which is what fromImage turns
    // such a picture into; the view has no alpha channel to look at.
    auto *owner = new QImage(image);
    QImage view(owner->constBits(), owner->width(), owner->height(), owner->bytesPerLine(),
                QImage::Format_RGB32, releaseImage, owner);
    view.setDevicePixelRatio(image.devicePixelRatio());
    return QPixmap::fromImage(std::move(view));
}
