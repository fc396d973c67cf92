#include "scaledimageread.h"

#include "refusedimage.h"

#include <QImageReader>

namespace {

// Readers that make a smaller picture better than scaling the whole one. The
// camera-raw reader names itself "raw" once it has recognised the content,
// which QImageReader::format() asks it to do.
bool scalesWhileReading(const QByteArray &format)
{
    return format == "jpeg" || format == "svg" || format == "svgz" || format == "raw";
}

// Bit-mask and palette pictures as 32-bit pixels, which scale without
// requantising.
QImage scalableImage(const QImage &image)
{
    if (image.depth() > 8 || image.format() == QImage::Format_Grayscale8)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

} // namespace

QImage readScaledImage(QImageReader &reader, const QSize &size)
{
    if (!reader.fileName().isEmpty() && isRefusedImage(reader.fileName()))
        return QImage();
    if (!size.isValid())
        return reader.read();
    if (scalesWhileReading(reader.format())) {
        reader.setScaledSize(size);
        return reader.read();
    }
    const bool turned = reader.autoTransform()
        && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QImage image = reader.read();
    const QSize target = turned ? size.transposed() : size;
    if (image.isNull() || image.size() == target || target.isEmpty())
        return image;
    return scalableImage(image).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readImage(QImageReader &reader)
{
    return readScaledImage(reader, QSize());
}
