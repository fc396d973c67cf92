#include "iqconvertengine.h"

#include "imagebufferpool.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Largest resize result: a side beyond 65535 or an area beyond 2^28 pixels is
// no picture anybody asked for, just an allocation of many gigabytes.
constexpr qint64 maxSide = 65535;
constexpr qint64 maxArea = qint64(1) << 28;

constexpr int textMeasureFlags = Qt::TextWordWrap | Qt::TextDontClip;
constexpr int maxFontEnlargements = 2000;
// A text that has not widened over this many enlargements (32 pixels of font
// size) never will: it holds nothing with width (zero-width characters,
// marks with no base, characters no font draws). Growing it on would ask the
// font database for 2000 sizes of every fallback font, minutes of work, and
// then draw its glyphs 8000 pixels tall.
constexpr int enlargementsWithoutWidth = 8;

// double -> int without the undefined behaviour of an out-of-range conversion.
int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

bool fitsLimits(qint64 w, qint64 h)
{
    // Sides first, so the product cannot overflow.
    return w <= maxSide && h <= maxSide && w * h <= maxArea;
}

// Shrinks an oversized size by one factor until it fits the limits, then raises
// each side to at least one pixel.
QSize boundedSize(qint64 w, qint64 h)
{
    if (!fitsLimits(w, h)) {
        double factor = std::min({double(maxSide) / double(w), double(maxSide) / double(h),
                                  std::sqrt(double(maxArea) / (double(w) * double(h)))});
        qint64 fw = 0, fh = 0;
        for (;;) {
            fw = qint64(std::floor(double(w) * factor));
            fh = qint64(std::floor(double(h) * factor));
            if (fitsLimits(fw, fh))
                break;
            factor *= 0.9999; // rounding left it a hair too large
        }
        w = fw;
        h = fh;
    }
    return QSize(int(std::max<qint64>(w, 1)), int(std::max<qint64>(h, 1)));
}

bool swapsSides(double angle)
{
    return angle == 90.0 || angle == 270.0;
}

// The resize target replaces the size when it shrinks either side, or always
// with enlargeSmall on.
bool resizeApplies(const QSize &target, int w, int h, const IQConvertSettings &settings)
{
    return settings.enlargeSmall || target.height() < h || target.width() < w;
}

// Top-left corner of a box placed on a width x height image by WatermarkPosition.
QPoint placedBox(int position, const QSize &box, int width, int height, const QPoint &custom)
{
    const int right = width - box.width();
    const int bottom = height - box.height();
    switch (position) {
    case PositionBottomLeft: return QPoint(0, bottom);
    case PositionCenter: return QPoint(right / 2, bottom / 2);
    case PositionTopRight: return QPoint(right, 0);
    case PositionBottomRight: return QPoint(right, bottom);
    case PositionTopCenter: return QPoint(right / 2, 0);
    case PositionBottomCenter: return QPoint(right / 2, bottom);
    case PositionCustom: return custom;
    default: return QPoint(0, 0);
    }
}

// The rotation by angle degrees about the integer centre of a box of size at
// topLeft, as the painter applies it to an overlay.
QTransform turnAboutCentre(const QPoint &topLeft, const QSize &size, int angle)
{
    // In 64 bits: a watermark of a stored record may be as large as an int.
    const qint64 right = qint64(topLeft.x()) + size.width() - 1;
    const qint64 bottom = qint64(topLeft.y()) + size.height() - 1;
    const QPointF centre(double((topLeft.x() + right) / 2), double((topLeft.y() + bottom) / 2));
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(angle);
    turn.translate(-centre.x(), -centre.y());
    return turn;
}

// Rotates the painter by angle degrees about the box's integer centre.
void rotateAboutCentre(QPainter &painter, const QRect &box, int angle)
{
    painter.setWorldTransform(turnAboutCentre(box.topLeft(), box.size(), angle), true);
}

// The size the watermark is scaled to for a width x height image, as the
// toolkit's scaling gives it, however large; empty for an unknown mode or
// when nothing would be left of it.
QSize scaledStampSize(const IQConvertSettings &s, int width, int height, const QSize &stamp)
{
    // The products are single precision, as the sizes have always been figured.
    const double aspect = double(stamp.height()) / stamp.width();
    QSize size;
    switch (s.stampScaleMode) {
    case StampPercentOfImageWidth: {
        const int w = truncatedToInt(float(s.stampPercentOfImage) / 100 * width);
        size = QSize(w, truncatedToInt(std::round(w * aspect)));
        break;
    }
    case StampPercentOfImageHeight: {
        const int h = truncatedToInt(float(s.stampPercentOfImage) / 100 * height);
        size = QSize(truncatedToInt(std::round(h / aspect)), h);
        break;
    }
    case StampPercentOfStamp: {
        const QSize box(truncatedToInt(float(qint64(stamp.width()) * s.stampPercentOfStamp) / 100),
                        truncatedToInt(float(qint64(stamp.height()) * s.stampPercentOfStamp) / 100));
        if (!box.isEmpty())
            size = stamp.scaled(box, Qt::KeepAspectRatio);
        break;
    }
    default:
        break;
    }
    return size.isEmpty() ? QSize() : size;
}

// True when a watermark of size, turned by angle, could show whole on a
// width x height image: no side longer than the image seen along the
// watermark's own axes. A larger one only ever shows in part.
bool showsWhole(const QSize &size, int width, int height, int angle)
{
    QTransform turn;
    turn.rotate(angle);
    const QSizeF extent = turn.mapRect(QRectF(0, 0, width, height)).size();
    // A hair of slack for the rounding of a quarter turn.
    return size.width() <= extent.width() + 0.5 && size.height() <= extent.height() + 0.5
        && fitsLimits(size.width(), size.height());
}

// The watermark with its alpha multiplied by opacity / 255.
QImage fadedStamp(const QImage &stamp, int opacity)
{
    QImage faded(stamp.size(), QImage::Format_ARGB32_Premultiplied);
    if (faded.isNull())
        return faded;
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, stamp);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(faded.rect(), QColor(0, 0, 0, std::clamp(opacity, 0, 255)));
    painter.end();
    return faded;
}

// Paints the part of the watermark that falls on the image, for a watermark
// scaled to size and placed at topLeft under turn: only the pixels under the
// image are scaled, so the cost follows the image, not the watermark.
void paintStampPart(QPainter &painter, const QImage &stamp, int opacity, const QSize &size,
                    const QPoint &topLeft, const QTransform &turn, const QSize &imageSize)
{
    bool invertible = false;
    const QTransform back = turn.inverted(&invertible);
    if (!invertible)
        return;
    // The image seen in the scaled watermark's pixels, with a margin for the
    // smoothing at its edges.
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    const QRectF seen =
        back.mapRect(QRectF(QPointF(0, 0), QSizeF(imageSize))).translated(-QPointF(topLeft))
            .adjusted(-2, -2, 2, 2)
        & whole;
    if (seen.isEmpty())
        return;
    // The watermark's own pixels under it, whole ones.
    const double fx = double(size.width()) / stamp.width();
    const double fy = double(size.height()) / stamp.height();
    const QRectF under(seen.x() / fx, seen.y() / fy, seen.width() / fx, seen.height() / fy);
    const QRect source = under.toAlignedRect() & stamp.rect();
    if (source.isEmpty())
        return;
    QImage piece = stamp.copy(source);
    // What shrinks is averaged down first: the painter's smoothing reads only
    // four pixels for each one it paints.
    const QSize shrunk(std::min(piece.width(), int(std::ceil(piece.width() * fx))),
                       std::min(piece.height(), int(std::ceil(piece.height() * fy))));
    if (shrunk != piece.size())
        piece = piece.scaled(shrunk, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double gx = double(piece.width()) / source.width();
    const double gy = double(piece.height()) / source.height();
    const QRectF from((under.x() - source.x()) * gx, (under.y() - source.y()) * gy,
                      under.width() * gx, under.height() * gy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(turn, true);
    painter.drawImage(seen.translated(QPointF(topLeft)), fadedStamp(piece, opacity), from);
    painter.resetTransform();
}

// A rotation by a quarter turn sends QImage::transformed through its general
// path, which sizes the result by the outward-rounded bounding box of the
// mapped image. A factor like 87/300 times 300 may land a hair above 87 and add
// a column of transparent pixels, so step such a factor down by the least
// amount until the box is the target size.
QTransform exactlyScaled(const QTransform &base, int sourceWidth, int sourceHeight,
                         const QSize &target, double sx, double sy)
{
    const QRectF sourceRect(0, 0, sourceWidth, sourceHeight);
    QTransform transform = base * QTransform::fromScale(sx, sy);
    for (int step = 0; step < 16; ++step) {
        const QRect box = transform.mapRect(sourceRect).toAlignedRect();
        const bool wide = box.width() > target.width();
        const bool tall = box.height() > target.height();
        if (!wide && !tall)
            break;
        // The scale comes last, so sx alone governs the width and sy the height.
        if (wide)
            sx = std::nextafter(sx, 0.0);
        if (tall)
            sy = std::nextafter(sy, 0.0);
        transform = base * QTransform::fromScale(sx, sy);
    }
    return transform;
}

bool wantsBorder(const IQConvertSettings &s)
{
    return s.borderEnabled && s.borderWidth > 0;
}

bool wantsText(const IQConvertSettings &s)
{
    return s.textEnabled && !s.watermarkText.trimmed().isEmpty();
}

bool wantsStamp(const IQConvertSettings &s)
{
    return s.stampEnabled && !s.stampImage.isNull();
}

// QImage::transformed scales a large non-premultiplied image through its
// smooth scaler: the whole source premultiplied first, the result turned
// back. True when it would take that way for this transform, which is a
// plain scale (flips allowed).
bool scalesThroughPremultiplied(const QImage &source, const QTransform &transform)
{
    if (source.format() != QImage::Format_ARGB32)
        return false;
    const int ws = source.width();
    const int hs = source.height();
    const QTransform mat = QImage::trueMatrix(transform, ws, hs);
    // A half turn (-1, -1) is a plain rotation there, not a scale.
    if (mat.type() != QTransform::TxScale || (mat.m11() == -1.0 && mat.m22() == -1.0))
        return false;
    const int wd = qRound(qAbs(mat.m11()) * ws);
    const int hd = qRound(qAbs(mat.m22()) * hs);
    if (wd == 0 || hd == 0)
        return false;
    // Qt paints smaller scales that shrink by at most half.
    return hd * 2 < hs || wd * 2 < ws || qint64(ws) * hs >= (qint64(1) << 20);
}

// QImage::transformed of an opaque ARGB32 source that scalesThroughPremultiplied():
// premultiplying an opaque pixel leaves it as it is, so the source's own
// pixels are scaled as premultiplied ones. Same result, without the copy of
// the whole source (96 MB for a 24-megapixel photo).
QImage scaledOpaqueArgb(const QImage &source, const QTransform &transform)
{
    const QImage premultiplied(source.constBits(), source.width(), source.height(),
                               source.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    QImage result = premultiplied.transformed(transform, Qt::SmoothTransformation);
    if (isOpaqueImage(result)) {
        result.reinterpretAsFormat(QImage::Format_ARGB32);
    } else {
        // As transformed() hands it back, then as geometryResult() makes an
        // opaque source's result opaque again.
        result.convertTo(QImage::Format_ARGB32);
        result.convertTo(QImage::Format_RGB32);
        result.convertTo(QImage::Format_ARGB32);
    }
    copyImageMetadata(source, result);
    return result;
}

// QImage::transformed paints a turned picture (anything but a plain scale
// or a bare quarter turn) onto a zeroed buffer. True when it would, for the
// formats paintedTransform() copes with.
bool paintsTransform(const QImage &source, const QTransform &transform)
{
    switch (source.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return false;
    }
    if (source.devicePixelRatio() != 1.0)
        return false;
    const QTransform mat = QImage::trueMatrix(transform, source.width(), source.height());
    if (mat.type() <= QTransform::TxScale)
        return false;
    const bool quarterTurn = mat.type() <= QTransform::TxRotate && mat.m11() == 0.0 && mat.m22() == 0.0
        && ((mat.m12() == 1.0 && mat.m21() == -1.0) || (mat.m12() == -1.0 && mat.m21() == 1.0));
    return !quarterTurn;
}

// What QImage::transformed does for a source that paintsTransform(): the
// same target size and format, zeroed, the source painted onto it with the
// same hints. Only the zeroed target comes from newImage.
template<typename NewImage>
QImage paintedTransform(const QImage &source, const QTransform &transform, NewImage newImage)
{
    const QTransform mat = QImage::trueMatrix(transform, source.width(), source.height());
    const QRect box = mat.map(QPolygonF(QRectF(0, 0, source.width(), source.height())))
                          .boundingRect()
                          .toAlignedRect();
    if (box.isEmpty())
        return QImage();
    QImage result = newImage(box.size(), source.hasAlphaChannel() ? source.format()
                                                                  : QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(mat);
    painter.drawImage(QPoint(0, 0), source);
    painter.end();
    copyImageMetadata(source, result);
    return result;
}

} // namespace

bool isOpaqueImage(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const bool argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = argb ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        // A row at a time in eight independent lanes: a 24-megapixel photo
        // takes 5 ms this way, ten times less than pixel by pixel.
        QRgb lanes[8] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            for (int lane = 0; lane < 8; ++lane)
                lanes[lane] &= line[x + lane];
        }
        for (; x < width; ++x)
            lanes[0] &= line[x];
        QRgb all = ~0u;
        for (QRgb lane : lanes)
            all &= lane;
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

double fitSize(int &w, int &h, int boxW, int boxH)
{
    if (w == 0 || h == 0)
        return 0.0;
    const double r = std::min(double(boxH) / h, double(boxW) / w);
    w = truncatedToInt(w * r + 0.5);
    h = truncatedToInt(h * r + 0.5);
    return r;
}

double fillSize(int &w, int &h, int boxW, int boxH, bool enlarge)
{
    if (w == 0 || h == 0)
        return 0.0;
    const double r = std::max(double(boxH) / h, double(boxW) / w);
    if (r >= 1.0 && !enlarge)
        return 1.0;
    w = truncatedToInt(w * r + 0.5);
    h = truncatedToInt(h * r + 0.5);
    return r;
}

double fitSizeInRect(QSize size, const QRect &rect, double *w, double *h)
{
    const qint64 extentW = qint64(rect.right()) - rect.left() + 1;
    const qint64 extentH = qint64(rect.bottom()) - rect.top() + 1;
    if (size.width() > 0 && size.height() > 0
        && (extentW < size.width() || extentH < size.height())) {
        const double s = std::min(double(extentW) / size.width(), double(extentH) / size.height());
        if (w)
            *w = size.width() * s;
        if (h)
            *h = size.height() * s;
        return s - 0.001;
    }
    if (w)
        *w = size.width();
    if (h)
        *h = size.height();
    return 1.0;
}

IQConvertEngine::IQConvertEngine(IQConvertSettings *settings)
    : QObject(nullptr)
    , m_settings(settings)
{
}

double IQConvertEngine::rotationAngle(const IQConvertSettings &settings)
{
    switch (settings.rotateMode) {
    case RotateLeft: return 270.0;
    case RotateRight: return 90.0;
    case Rotate180: return 180.0;
    default: return 0.0;
    }
}

QSize IQConvertEngine::targetSize(int w, int h, const IQConvertSettings &settings)
{
    if (!settings.resizeEnabled || w <= 0 || h <= 0)
        return QSize(w, h);

    switch (settings.resizeMode) {
    case ResizeByWidth:
        if (settings.resizeWidth > 0) {
            int tw = w, th = h;
            fitSize(tw, th, settings.resizeWidth, int(maxSide));
            return boundedSize(tw, th);
        }
        break;
    case ResizeByHeight:
        if (settings.resizeHeight > 0) {
            int tw = w, th = h;
            fitSize(tw, th, int(maxSide), settings.resizeHeight);
            return boundedSize(tw, th);
        }
        break;
    case ResizeByPercent:
        if (settings.resizePercent > 0) {
            // Exact integers: 29 % of 100 pixels is 29, not 28.
            return boundedSize(qint64(w) * settings.resizePercent / 100,
                               qint64(h) * settings.resizePercent / 100);
        }
        break;
    case ResizeFree:
        if (settings.resizeWidth > 0 && settings.resizeHeight > 0)
            return boundedSize(settings.resizeWidth, settings.resizeHeight);
        break;
    default:
        break;
    }
    return QSize(w, h);
}

bool IQConvertEngine::fitsSizeLimits(qint64 w, qint64 h)
{
    return fitsLimits(w, h);
}

QSize IQConvertEngine::outputSize(int w, int h, const IQConvertSettings &settings)
{
    if (settings.rotateEnabled && swapsSides(rotationAngle(settings)))
        std::swap(w, h);
    if (settings.resizeEnabled) {
        const QSize target = targetSize(w, h, settings);
        if (resizeApplies(target, w, h, settings))
            return target;
    }
    return QSize(w, h);
}

QTransform IQConvertEngine::geometryTransform(int width, int height, bool rotate, bool resize,
                                              const QSize &fullSize) const
{
    QTransform transform;
    if (!m_settings || width <= 0 || height <= 0)
        return transform;
    const IQConvertSettings &s = *m_settings;

    // w x h: the source's size once turned; full: the same for the image the
    // source stands for, which is the source itself unless it was decoded
    // smaller.
    int w = width, h = height;
    QSize full = fullSize.isEmpty() ? QSize(width, height) : fullSize;
    if (rotate && s.rotateEnabled) {
        const double angle = rotationAngle(s);
        transform *= QTransform().rotate(angle, Qt::ZAxis);
        if (swapsSides(angle)) {
            std::swap(w, h);
            full.transpose();
        }
        // Built after the rotation, so the flips act on the rotated image's axes.
        if (s.flipHorizontal || s.flipVertical)
            transform *= QTransform::fromScale(s.flipHorizontal ? -1.0 : 1.0,
                                               s.flipVertical ? -1.0 : 1.0);
    }
    QSize target = full;
    bool scale = full != QSize(w, h);
    if (resize && s.resizeEnabled) {
        const QSize resized = targetSize(full.width(), full.height(), s);
        if (resizeApplies(resized, full.width(), full.height(), s)) {
            target = resized;
            scale = true;
        }
    }
    if (scale)
        transform = exactlyScaled(transform, width, height, target, double(target.width()) / w,
                                  double(target.height()) / h);
    return transform;
}

QImage IQConvertEngine::geometryResult(const QImage &source, bool rotate, bool resize,
                                       const QSize &fullSize, std::optional<bool> *sourceOpaque) const
{
    const QTransform transform =
        geometryTransform(source.width(), source.height(), rotate, resize, fullSize);
    // transformed() hands such a source back as it is.
    if (transform.isIdentity())
        return source;
    std::optional<bool> looked;
    std::optional<bool> &known = sourceOpaque ? *sourceOpaque : looked;
    const auto opaqueSource = [&] {
        if (!known)
            known = isOpaqueImage(source);
        return *known;
    };
    if (scalesThroughPremultiplied(source, transform) && opaqueSource())
        return scaledOpaqueArgb(source, transform);

    // One resampling for rotation, flips and resize together.
    QImage result = paintsTransform(source, transform)
        ? paintedTransform(source, transform,
                           [this](const QSize &size, QImage::Format format) { return newImage(size, format); })
        : source.transformed(transform, Qt::SmoothTransformation);
    // Smooth scaling and the general path of a quarter turn may leave the
    // last row or column a hair short of opaque (alpha 254). An opaque
    // picture stays opaque, also one stored with an alpha channel, as most
    // PNGs are. Bit-mask and palette formats would need requantising, so
    // those become RGB32 or ARGB32.
    const bool simple = source.format() <= QImage::Format_Indexed8;
    if (!result.hasAlphaChannel())
        return result;
    if (!source.hasAlphaChannel()) {
        result.convertTo(simple ? QImage::Format_RGB32 : source.format());
    } else if (!isOpaqueImage(result) && opaqueSource()) {
        result.convertTo(QImage::Format_RGB32);
        result.convertTo(simple ? QImage::Format_ARGB32 : source.format());
    }
    return result;
}

QImage IQConvertEngine::process(const QImage &source) const
{
    return process(source, source.size());
}

QImage IQConvertEngine::process(const QImage &source, const QSize &fullSize) const
{
    if (source.isNull())
        return QImage();
    if (!m_settings)
        return source;
    const IQConvertSettings &s = *m_settings;

    QImage result = geometryResult(source, true, true, fullSize);
    paintOverlays(result);

    if (s.resizeEnabled && s.resolutionDpi > 0 && !result.isNull()) {
        const int dotsPerMeter = truncatedToInt(float(s.resolutionDpi) / 0.0254f);
        result.setDotsPerMeterX(dotsPerMeter);
        result.setDotsPerMeterY(dotsPerMeter);
    }
    return result;
}

QImage IQConvertEngine::newImage(const QSize &size, QImage::Format format) const
{
    QImage image(size, format);
    if (!image.isNull())
        std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    return image;
}

bool IQConvertEngine::hasOverlays() const
{
    if (!m_settings)
        return false;
    return wantsBorder(*m_settings) || wantsText(*m_settings) || wantsStamp(*m_settings);
}

void IQConvertEngine::paintOverlays(QImage &image) const
{
    if (!m_settings || image.isNull())
        return;
    const bool border = wantsBorder(*m_settings);
    const bool text = wantsText(*m_settings);
    const bool stamp = wantsStamp(*m_settings);
    if (!border && !text && !stamp)
        return;

    // A painter cannot open a palette image; without this the overlays would
    // silently vanish from palette PNGs and 8-bit BMPs.
    if (image.format() == QImage::Format_Indexed8)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);

    QPainter painter(&image);
    if (border)
        drawBorder(painter, image);
    if (text)
        drawText(painter, image);
    if (stamp)
        drawImageStamp(painter, image);
    painter.end();
}

void IQConvertEngine::drawBorder(QPainter &painter, const QImage &image) const
{
    if (!m_settings || m_settings->borderWidth <= 0)
        return;
    const int width = image.width();
    const int height = image.height();
    const qint64 band = m_settings->borderWidth;

    painter.save();
    const QBrush brush(m_settings->borderColor);
    if (2 * band >= width || 2 * band >= height) {
        // Bands meeting in the middle cover everything; the path difference
        // would leave an unpainted hole instead.
        painter.fillRect(QRect(0, 0, width, height), brush);
    } else {
        const int b = int(band);
        QPainterPath outer;
        outer.addRect(0, 0, width, height);
        QPainterPath inner;
        inner.addRect(b, b, width - 2 * b, height - 2 * b);
        painter.fillPath(outer.subtracted(inner), brush);
    }
    painter.restore();
}

void IQConvertEngine::fitFontToWidth(QPainter &painter, const QRect &rect, int targetWidth,
                                     const QString &text, QFont &font)
{
    painter.setFont(font);
    int width = painter.fontMetrics().boundingRect(rect, textMeasureFlags, text).width();
    int widest = width;
    int sinceWider = 0;
    for (int step = 0; step < maxFontEnlargements && width < targetWidth
                       && sinceWider < enlargementsWithoutWidth;
         ++step) {
        // pixelSize() is -1 for a font given in points: the first step gives 3.
        font.setPixelSize(font.pixelSize() + 4);
        painter.setFont(font);
        width = painter.fontMetrics().boundingRect(rect, textMeasureFlags, text).width();
        sinceWider = width > widest ? 0 : sinceWider + 1;
        widest = std::max(widest, width);
    }
}

void IQConvertEngine::drawText(QPainter &painter, const QImage &image) const
{
    if (!m_settings)
        return;
    const IQConvertSettings &s = *m_settings;
    const QRect imageRect(0, 0, image.width(), image.height());

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);

    QFont font = s.textFont;
    if (s.textStyle == TextBold)
        font.setWeight(QFont::Bold);
    else if (s.textStyle == TextItalic)
        font.setItalic(true);

    if (s.textSizeMode == TextFixedPixels) {
        font.setPixelSize(s.textPixelSize);
        painter.setFont(font);
    } else {
        painter.setFont(font);
        QFont fitted = font;
        fitFontToWidth(painter, imageRect, truncatedToInt(image.width() * s.textScale),
                       s.watermarkText, fitted);
    }

    painter.setPen(s.textColor);
    const QSize size =
        painter.fontMetrics().boundingRect(imageRect, textMeasureFlags, s.watermarkText).size();
    const QRect box(placedBox(s.textPosition, size, image.width(), image.height(),
                              QPoint(s.textX, s.textY)),
                    size);
    rotateAboutCentre(painter, box, s.textAngle);
    painter.drawText(box, Qt::TextWordWrap, s.watermarkText);
    painter.resetTransform();
    painter.restore();
}

QImage IQConvertEngine::scaledStamp(int imageWidth, int imageHeight, const QImage &stamp) const
{
    if (!m_settings || stamp.isNull())
        return QImage();
    const IQConvertSettings &s = *m_settings;
    const QSize size = scaledStampSize(s, imageWidth, imageHeight, stamp.size());
    if (size.isEmpty() || !showsWhole(size, imageWidth, imageHeight, s.stampAngle))
        return QImage();

    switch (s.stampScaleMode) {
    case StampPercentOfImageWidth:
        return stamp.scaledToWidth(size.width(), Qt::SmoothTransformation);
    case StampPercentOfImageHeight:
        return stamp.scaledToHeight(size.height(), Qt::SmoothTransformation);
    default:
        return stamp.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

void IQConvertEngine::drawImageStamp(QPainter &painter, const QImage &image) const
{
    if (!m_settings || m_settings->stampImage.isNull())
        return;
    const IQConvertSettings &s = *m_settings;
    const QSize imageSize = image.size();
    const QSize size = scaledStampSize(s, imageSize.width(), imageSize.height(), s.stampImage.size());
    if (size.isEmpty())
        return;
    const QPoint custom(s.stampX, s.stampY);
    const QPoint topLeft = placedBox(s.stampPosition, size, imageSize.width(), imageSize.height(), custom);
    const QTransform turn = turnAboutCentre(topLeft, size, s.stampAngle);
    // Nothing of a watermark placed wholly off the image shows.
    if (!turn.mapRect(QRectF(QPointF(topLeft), QSizeF(size))).intersects(QRectF(image.rect())))
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Built afresh for every image and kept by nobody, so concurrent calls
    // share nothing.
    const QImage faded = fadedStamp(scaledStamp(imageSize.width(), imageSize.height(), s.stampImage),
                                    s.stampOpacity);
    if (!faded.isNull()) {
        const QRect box(placedBox(s.stampPosition, faded.size(), imageSize.width(),
                                  imageSize.height(), custom),
                        faded.size());
        rotateAboutCentre(painter, box, s.stampAngle);
        painter.drawImage(box, faded, faded.rect());
        painter.resetTransform();
    } else {
        // Larger than the image: a stored record may ask for a watermark of
        // gigapixels, of which no more than the image can ever show.
        paintStampPart(painter, s.stampImage, s.stampOpacity, size, topLeft, turn, imageSize);
    }
    painter.restore();
}

std::unique_ptr<IQBGRData> IQBGRData::clone() const
{
    auto copy = std::make_unique<IQBGRData>();
    copyInto(*copy);
    return copy;
}

bool IQBGRData::create(int width, int height)
{
    // 3 bytes a pixel, each row padded to a multiple of 4 bytes.
    return allocate(width, height, (qint64(width) * 24 + 31) / 32 * 4);
}

bool IQBGRData::allocate(int width, int height, qint64 stride)
{
    m_data.reset();
    m_width = m_height = m_stride = 0;
    if (width <= 0 || height <= 0 || stride > INT_MAX || stride * height > INT_MAX)
        return false;
    m_data.reset(static_cast<unsigned char *>(std::malloc(size_t(stride * height))));
    if (!m_data)
        return false;
    m_width = width;
    m_height = height;
    m_stride = int(stride);
    return true;
}

void IQBGRData::copyInto(IQBGRData &copy) const
{
    if (!m_data || !copy.allocate(m_width, m_height, m_stride))
        return;
    std::memcpy(copy.m_data.get(), m_data.get(), size_t(m_stride) * size_t(m_height));
}

std::unique_ptr<IQBGRData> IQBGRAData::clone() const
{
    auto copy = std::make_unique<IQBGRAData>();
    copyInto(*copy);
    return copy;
}

bool IQBGRAData::create(int width, int height)
{
    return allocate(width, height, qint64(width) * 4);
}
