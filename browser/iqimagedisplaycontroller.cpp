#include "iqimagedisplaycontroller.h"

#include "iqconvertengine.h"
#include "iqimagescene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool finitePositive(double value)
{
    return std::isfinite(value) && value > 0;
}

// A rendering of w x h pixels is worth making: at least a pixel a side and
// within what the conversion engine would ever produce.
bool renderable(double w, double h)
{
    // Far above the engine's limits and still far from overflowing the
    // conversion below.
    constexpr double far = 1e9;
    return w >= 1 && h >= 1 && w < far && h < far && IQConvertEngine::fitsSizeLimits(qint64(w), qint64(h));
}

// The size of a picture of `size` at `scale`, each side rounded half away
// from zero; false when that is not renderable.
bool scaledSize(const QSize &size, double scale, QSize *result)
{
    const double w = std::round(size.width() * scale);
    const double h = std::round(size.height() * scale);
    if (!renderable(w, h))
        return false;
    *result = QSize(int(w), int(h));
    return true;
}

// Turned about its centre; a null image when the turned picture would be too
// large.
QImage turned(const QImage &image, double degrees)
{
    const int halfWidth = image.width() / 2;
    const int halfHeight = image.height() / 2;
    QTransform transform;
    transform.translate(halfWidth, halfHeight);
    transform.rotate(degrees, Qt::ZAxis);
    transform.translate(-halfWidth, -halfHeight);
    const QRectF box = transform.mapRect(QRectF(image.rect()));
    if (!renderable(box.width(), box.height()))
        return QImage();
    return image.transformed(transform, Qt::FastTransformation);
}

// The rectangle between two corners, whichever way round they were given;
// both corners lie inside it.
QRect betweenCorners(const QRect &rect)
{
    return QRect(QPoint(std::min(rect.left(), rect.right()), std::min(rect.top(), rect.bottom())),
                 QPoint(std::max(rect.left(), rect.right()), std::max(rect.top(), rect.bottom())));
}

int truncated(double value)
{
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

} // namespace

IQImageDisplayController::IQImageDisplayController(QAbstractScrollArea *view, QObject *parent)
    : QObject(parent)
    , view(view)
{
    QGraphicsView *graphics = qobject_cast<QGraphicsView *>(view);
    if (!graphics)
        return;
    scene = new IQImageScene(this, graphics, this);
    scene->clear();
    pixmapItem = scene->addPixmap(shownPixmap);
    connect(scene, &IQImageScene::scrollValueChanged, this,
            [this](IQImageScene *, int x, int y) { emit controllerScrollValueChanged(this, x, y); });
}

IQImageDisplayController::~IQImageDisplayController()
{
    delete scene;
}

double IQImageDisplayController::scale() const
{
    return scaleValue;
}

const QImage &IQImageDisplayController::image() const
{
    return heldImage;
}

QGraphicsView *IQImageDisplayController::graphicsView() const
{
    return qobject_cast<QGraphicsView *>(view.data());
}

QSize IQImageDisplayController::viewportSize() const
{
    const QGraphicsView *graphics = graphicsView();
    return graphics ? graphics->viewport()->size() : QSize();
}

// ---------------------------------------------------------------- image and scale

void IQImageDisplayController::setImage(const QImage &image)
{
    heldImage = image;
    sourcePixmap = QPixmap::fromImage(image);
    shownPixmap = sourcePixmap;
    rebuildScene();
    rotation = 0;
    scaleValue = 1.0;
}

void IQImageDisplayController::setScale(double scale)
{
    if (heldImage.isNull())
        return;
    // By the ratio to the old scale, so that the view keeps its centre.
    applyScale(scale, scale / scaleValue);
}

void IQImageDisplayController::zoomBy(double factor)
{
    if (heldImage.isNull())
        return;
    applyScale(scaleValue * factor, factor);
}

// Renders the source at the new scale, then moves the scroll bars by the
// factor the picture grew by; false, with nothing changed, for a scale that
// cannot be rendered.
bool IQImageDisplayController::applyScale(double newScale, double factor)
{
    if (heldImage.isNull() || !finitePositive(newScale) || !finitePositive(factor))
        return false;
    QSize size;
    if (!scaledSize(sourcePixmap.size(), newScale, &size))
        return false;
    const QPixmap rendered = sourcePixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Keeping the aspect ratio can still leave a side of nothing.
    if (rendered.isNull())
        return false;
    // The values at the old scale: a smaller scene would cut them short.
    const QPoint scroll = scrollValues();
    scaleValue = newScale;
    shownPixmap = rendered;
    placeShownPixmap();
    adjustScrollBars(scroll, factor);
    return true;
}

// A new picture: nothing else stays in the scene.
void IQImageDisplayController::rebuildScene()
{
    if (scene) {
        scene->clear();
        pixmapItem = nullptr;
    }
    placeShownPixmap();
}

void IQImageDisplayController::placeShownPixmap()
{
    if (!scene)
        return;
    delete pixmapItem;
    pixmapItem = scene->addPixmap(shownPixmap);
    pixmapItem->setZValue(-1);
    scene->setSceneRect(shownPixmap.rect());
}

QPoint IQImageDisplayController::scrollValues() const
{
    const QGraphicsView *graphics = graphicsView();
    return graphics ? QPoint(graphics->horizontalScrollBar()->value(), graphics->verticalScrollBar()->value())
                    : QPoint();
}

// Keeps the image point at the viewport centre there when the picture grows
// by the factor.
void IQImageDisplayController::adjustScrollBars(const QPoint &values, double factor)
{
    QGraphicsView *graphics = graphicsView();
    if (!graphics)
        return;
    const auto adjusted = [factor](const QScrollBar *bar, int value) {
        return truncated(bar->pageStep() * (factor - 1) * 0.5 + value * factor);
    };
    QScrollBar *horizontal = graphics->horizontalScrollBar();
    QScrollBar *vertical = graphics->verticalScrollBar();
    horizontal->setValue(adjusted(horizontal, values.x()));
    vertical->setValue(adjusted(vertical, values.y()));
}

void IQImageDisplayController::fitToView()
{
    const QSize area = viewportSize();
    if (heldImage.isNull() || area.isEmpty() || sourcePixmap.isNull())
        return;
    const double w = sourcePixmap.width();
    const double h = sourcePixmap.height();
    double fit = area.width() / w;
    if (h * fit > area.height())
        fit = area.height() / h;
    applyScale(fit, fit / scaleValue);
}

void IQImageDisplayController::zoomToRect(QRect rect)
{
    const QSize area = viewportSize();
    if (heldImage.isNull() || area.isEmpty())
        return;
    const QRect corners = betweenCorners(rect);
    const double left = corners.left();
    const double top = corners.top();
    // Corner to corner, not QRect::width(): a point has no size.
    const double width = double(corners.right()) - left;
    const double height = double(corners.bottom()) - top;
    // A side of no length asks for no limit in its axis.
    double factor = std::numeric_limits<double>::infinity();
    if (width > 0)
        factor = area.width() / width;
    if (height > 0 && height * factor > area.height())
        factor = area.height() / height;
    factor = std::min(factor, maxScale);
    if (!applyScale(scaleValue * factor, factor))
        return;
    QGraphicsView *graphics = graphicsView();
    graphics->horizontalScrollBar()->setValue(truncated(left * factor));
    graphics->verticalScrollBar()->setValue(truncated(top * factor));
}

void IQImageDisplayController::rotate(double degrees, bool previewOnly)
{
    if (heldImage.isNull() || !std::isfinite(degrees))
        return;
    QSize size;
    if (!scaledSize(heldImage.size(), scaleValue, &size))
        return;
    double angle = rotation + degrees;
    if (angle > 360)
        angle -= 360;
    const QImage shown = turned(heldImage.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation), angle);
    const QImage source = previewOnly ? QImage() : turned(heldImage, angle);
    if (shown.isNull() || (!previewOnly && source.isNull()))
        return;
    shownPixmap = QPixmap::fromImage(shown);
    rebuildScene();
    if (!previewOnly) {
        rotation = angle;
        sourcePixmap = QPixmap::fromImage(source);
    }
}

void IQImageDisplayController::crop(QRect rect)
{
    if (heldImage.isNull())
        return;
    setImage(shownPixmap.copy(betweenCorners(rect)).toImage());
}

void IQImageDisplayController::setScrollPosition(int x, int y)
{
    if (QGraphicsView *graphics = graphicsView()) {
        graphics->verticalScrollBar()->setValue(y);
        graphics->horizontalScrollBar()->setValue(x);
    }
}

void IQImageDisplayController::updateViewport()
{
    if (QGraphicsView *graphics = graphicsView())
        graphics->viewport()->update();
}

// ---------------------------------------------------------------- colour copies

bool IQImageDisplayController::copyColourData(const QImage &source)
{
    if (heldImage.isNull() || heldImage.depth() != 32 || source.depth() != 32 || source.size() != heldImage.size())
        return false;
    // Through QRgb, so that red stays red whatever the byte order of either.
    for (int y = 0; y < heldImage.height(); ++y) {
        for (int x = 0; x < heldImage.width(); ++x) {
            const QRgb alpha = heldImage.pixel(x, y) & 0xff000000u;
            heldImage.setPixel(x, y, alpha | (source.pixel(x, y) & 0x00ffffffu));
        }
    }
    showHeldImage();
    return true;
}

bool IQImageDisplayController::copyColourData(const uchar *data, qsizetype length, int width, int stride,
                                              int sourceFormat)
{
    const QImage::Format heldFormat = heldImage.format();
    if (heldImage.isNull() || (heldFormat != QImage::Format_ARGB32 && heldFormat != QImage::Format_RGB888))
        return false;
    if (sourceFormat != QImage::Format_ARGB32 && sourceFormat != QImage::Format_RGB888)
        return false;
    const bool source32 = sourceFormat == QImage::Format_ARGB32;
    if (!data || width != heldImage.width() || (!source32 && qsizetype(stride) < qsizetype(width) * 3))
        return false;
    const qsizetype rowBytes = source32 ? qsizetype(width) * 4 : qsizetype(stride);
    if (length < rowBytes * heldImage.height())
        return false;

    const bool held32 = heldFormat == QImage::Format_ARGB32;
    for (int y = 0; y < heldImage.height(); ++y) {
        const uchar *in = data + rowBytes * y;
        uchar *out = heldImage.scanLine(y);
        for (int x = 0; x < width; ++x) {
            QRgb colour;
            if (source32) {
                // An ARGB32 pixel is one native 32-bit word.
                std::memcpy(&colour, in + qsizetype(x) * 4, sizeof colour);
            } else {
                const uchar *pixel = in + qsizetype(x) * 3;
                colour = qRgb(pixel[0], pixel[1], pixel[2]);
            }
            if (held32) {
                reinterpret_cast<QRgb *>(out)[x] = colour;
            } else {
                out[x * 3] = uchar(qRed(colour));
                out[x * 3 + 1] = uchar(qGreen(colour));
                out[x * 3 + 2] = uchar(qBlue(colour));
            }
        }
    }
    showHeldImage();
    return true;
}

void IQImageDisplayController::showHeldImage()
{
    sourcePixmap = QPixmap::fromImage(heldImage);
    shownPixmap = sourcePixmap;
    if (pixmapItem)
        pixmapItem->setPixmap(shownPixmap);
    zoomBy(1.0);
    if (scene)
        scene->update();
}
