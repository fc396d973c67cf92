/*
 * Shows one picture, still or animated, as a pixmap item centred in a huge fixed scene, and zooms
 * it by the item's own scale about the picture's centre. The view never gets a transform of its
 * own, so scroll bar values and viewport pixels map to scene units one to one. A new picture goes
 * through swapPixmap, then updateScaleRange, then a fit mode or the locked scale. Every change of
 * scale or position ends with centreFittingAxes and then alignImageEdges. Stills shown below 1:1
 * ask for a smoothly scaled copy through scalingRequested, and animation frames come from the
 * movie, stepped by a single-shot timer.
 */
#include "graphicsimageviewer.h"

#include "qmovieproxy.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The square scene is fixed; its middle, (sceneSide / 2, sceneSide / 2), is where swapPixmap
// centres every picture and where centreOnScene and centreFittingAxes put the view.
constexpr double sceneSide = 200000.0;
const QColor backgroundColour(0x22, 0x22, 0x22);

// A press reached a viewer and no release followed; one flag for every
// viewer of the process.
bool mousePressed = false;

// std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3, and the cast then only
// drops the zero fraction.
int roundHalfAway(double value)
{
    return int(std::round(value));
}

QPoint roundHalfAway(const QPointF &point)
{
    return QPoint(roundHalfAway(point.x()), roundHalfAway(point.y()));
}

} // namespace

// The timers are children of the view; the two scroll timelines have no parent and are owned by
// their unique_ptr members.
GraphicsImageViewer::GraphicsImageViewer(QWidget *parent)
    : QGraphicsView(parent)
    , animationTimer(new QTimer(this))
    , scaleTimer(new QTimer(this))
    , horizontalScrollTimeLine(std::make_unique<QTimeLine>())
    , verticalScrollTimeLine(std::make_unique<QTimeLine>())
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // The viewport is declared opaque, so Qt does not clear it before painting; the scene's
    // background brush fills every pixel not covered by the picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // With no focus the viewer gets no keys of its own, and the hidden scroll bars serve only to
    // hold the view position that scrolling and panning write to.
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);

    // Read once: a move to a screen of another ratio is not followed.
    devicePixelRatio = devicePixelRatioF();
    // The threshold is kept in device pixels, and mouseMoveEvent divides it back by the ratio: at
    // ratio 2 it is 8, so a right drag must still move more than 4 logical pixels vertically
    // before it zooms.
    zoomDragThreshold = int(4 * devicePixelRatio);

    // Both axes share duration, update interval and easing; whichever one finishes stores the view
    // position again while the view is locked.
    for (QTimeLine *timeLine : {horizontalScrollTimeLine.get(), verticalScrollTimeLine.get()}) {
        timeLine->setDuration(scrollDuration);
        timeLine->setUpdateInterval(scrollInterval);
        timeLine->setEasingCurve(QEasingCurve::OutSine);
        connect(timeLine, &QTimeLine::finished, this, &GraphicsImageViewer::onScrollTimelineFinished);
    }
    // A timeline's frame is the interpolated scroll bar value between the ends set in scrollAxis.
    connect(horizontalScrollTimeLine.get(), &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(verticalScrollTimeLine.get(), &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);

    // Single shot, because onAnimationTimer restarts it with each frame's own delay.
    animationTimer->setSingleShot(true);
    connect(animationTimer, &QTimer::timeout, this, &GraphicsImageViewer::onAnimationTimer, Qt::UniqueConnection);
    scaleTimer->setSingleShot(true);
    // Each resize restarts this timer, so a run of resizes asks for one rescaled copy only after
    // 80 ms without another.
    scaleTimer->setInterval(80);
    connect(scaleTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);

    pixmapItem.setTransformationMode(Qt::SmoothTransformation);
    pixmapItem.setScale(1.0);
    // Hit tests on a mask of a huge picture would cost more than the picture;
    // the item takes no clicks anyway.
    pixmapItem.setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    pixmapItem.setAcceptedMouseButtons(Qt::NoButton);
    // The pixmap item is the only item the view adds, so the scene keeps no spatial index.
    scene = std::make_unique<QGraphicsScene>(0, 0, sceneSide, sceneSide);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene->setBackgroundBrush(backgroundColour);
    scene->addItem(&pixmapItem);
    setScene(scene.get());

    // Every scroll bar change, including those made by centerOn and by each step of a smooth
    // scroll, reports both values.
    const auto reportPosition = [this] {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);

    // Before any picture is set, readSettings only fixes the limits, filter and fit mode that the
    // first picture will use.
    readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    animationTimer->stop();
    stopScrolling();
    // The scene would delete its items, and the item is ours.
    scene->removeItem(&pixmapItem);
    // The view lets go of the scene here; the scene member is destroyed after this body and before
    // the QGraphicsView base.
    setScene(nullptr);
}

// ---------------------------------------------------------------- queries

ImageFitMode GraphicsImageViewer::fitMode() const
{
    return currentFitMode;
}

QRect GraphicsImageViewer::imageRect() const
{
    // In viewport coordinates: the item's scene rectangle, scale included, mapped corner by corner
    // through the view.
    if (!pixmap)
        return QRect();
    const QRectF area = pixmapItem.sceneBoundingRect();
    return QRect(mapFromScene(area.topLeft()), mapFromScene(area.bottomRight()));
}

double GraphicsImageViewer::scale() const
{
    return pixmapItem.scale();
}

QSize GraphicsImageViewer::sourceSize() const
{
    return pixmap ? pixmap->size() : QSize(0, 0);
}

bool GraphicsImageViewer::hasImage() const
{
    return pixmap != nullptr;
}

bool GraphicsImageViewer::hasAnimation() const
{
    return movie != nullptr;
}

bool GraphicsImageViewer::isAnimationPlaying() const
{
    return animationTimer->isActive();
}

bool GraphicsImageViewer::imageFitsViewport() const
{
    if (!pixmap)
        return true;
    // Source pixels are compared with the viewport's device pixels: a 3000 x 2000 pixmap at ratio
    // 2 fits a 1600 x 1000 viewport, which is 3200 x 2000 device pixels.
    return pixmap->width() <= devicePixelRatio * viewport()->width()
        && pixmap->height() <= devicePixelRatio * viewport()->height();
}

ScalingFilter GraphicsImageViewer::scalingFilter() const
{
    return currentFilter;
}

QWidget *GraphicsImageViewer::viewWidget()
{
    return this;
}

QImage GraphicsImageViewer::currentImage() const
{
    return pixmap ? pixmap->toImage() : QImage();
}

double GraphicsImageViewer::minScale() const
{
    return minScaleValue;
}

double GraphicsImageViewer::maxScale() const
{
    return maxScaleValue;
}

bool GraphicsImageViewer::lockZoomEnabled()
{
    return lockMode == LockZoom;
}

bool GraphicsImageViewer::lockViewEnabled()
{
    return lockMode == LockView;
}

ImageScrolling GraphicsImageViewer::imageScrolling()
{
    return SmoothScrolling;
}

// ---------------------------------------------------------------- images

bool GraphicsImageViewer::keepIfShowable(QPixmap *image)
{
    // Takes ownership: a null QPixmap is deleted and refused, a null pointer is refused, and
    // anything else must then be handed to swapPixmap by the caller.
    if (image && image->isNull()) {
        delete image;
        return false;
    }
    return image != nullptr;
}

void GraphicsImageViewer::showImage(QPixmap *image)
{
    // A null pointer leaves the current picture alone; a null QPixmap still clears the view, since
    // closeImage runs before the check.
    if (!image)
        return;
    closeImage();
    if (keepIfShowable(image))
        setPixmapAndFit(image);
}

void GraphicsImageViewer::updateImage(QPixmap *image)
{
    // No closeImage and no refit, so a playing movie is not stopped.
    if (!keepIfShowable(image))
        return;
    // Same size expected: the placement comes out as before and the scale
    // and view position stay.
    swapPixmap(image);
}

void GraphicsImageViewer::resetImage(QPixmap *image)
{
    // Clears the old picture without stopping an animation, then fits the new one as if it were
    // freshly shown.
    if (!keepIfShowable(image))
        return;
    pixmapItem.setPixmap(QPixmap());
    pixmapItem.setScale(1.0);
    pixmap.reset();
    centreOnScene();
    viewport()->update();
    setPixmapAndFit(image);
}

void GraphicsImageViewer::closeImage()
{
    stopScrolling();
    pixmapItem.setPixmap(QPixmap());
    pixmapItem.setScale(1.0);
    pixmap.reset();
    // stopAnimation does nothing without a movie, so it must come before movie.reset() to emit
    // animationPaused(true).
    stopAnimation();
    movie.reset();
    centreOnScene();
    viewport()->update();
}

void GraphicsImageViewer::setFrameFilter(FrameFilter filter, void *context)
{
    // The filter is applied to each animation frame in filteredCurrentFrame, with the context
    // passed back unchanged; still images never go through it.
    frameFilter = filter;
    frameFilterContext = context;
}

void GraphicsImageViewer::setBackgroundColor(const QColor &color)
{
    scene->setBackgroundBrush(color);
    viewport()->update();
}

void GraphicsImageViewer::swapPixmap(QPixmap *image)
{
    // The new pixmap replaces and deletes the previous one. With the device pixel ratio set, the
    // item's size in scene units is pixels divided by the ratio.
    pixmap.reset(image);
    pixmap->setDevicePixelRatio(devicePixelRatio);
    pixmapItem.setPixmap(*pixmap);
    pixmapItem.setVisible(true);
    // The picture sits in the middle of the scene; the item scale zooms
    // about its centre.
    pixmapItem.setOffset(sceneSide / 2 - pixmap->width() / (2 * devicePixelRatio),
                         sceneSide / 2 - pixmap->height() / (2 * devicePixelRatio));
    // The origin must be the bounding rectangle's centre, offset included: an 800 x 600 pixmap at
    // ratio 2 is 400 x 300 units at offset (99800, 99850), so it scales about (100000, 100000).
    pixmapItem.setTransformOriginPoint(pixmapItem.boundingRect().center());
    pixmapItem.update();
}

void GraphicsImageViewer::setPixmapAndFit(QPixmap *image)
{
    swapPixmap(image);
    // Only the chosen filter decides here; applyTransformationMode also turns an animation smooth
    // once the scale changes.
    pixmapItem.setTransformationMode(currentFilter == FilterBilinear ? Qt::SmoothTransformation
                                                                     : Qt::FastTransformation);
    fitNewPicture();
    requestScaling();
    viewport()->update();
}

// A new picture starts in fit to window, or at the locked scale (and view
// position) while a lock is on.
void GraphicsImageViewer::fitNewPicture()
{
    // The fit scale must be recomputed before applyFitMode reads it in fitToWindow.
    updateScaleRange();
    currentFitMode = FitWindow;
    if (lockMode == LockNone) {
        applyFitMode();
        return;
    }
    currentFitMode = FitFree;
    // updateScaleRange has already lowered the minimum to a locked scale below it, so the clamp
    // keeps that scale.
    showAtScale(float(lockedScale));
    if (lockMode == LockView)
        restoreViewPosition();
}

void GraphicsImageViewer::applyFitMode()
{
    switch (currentFitMode) {
    case FitWindow:
        fitToWindow();
        break;
    case FitWidth:
        fitToWidth();
        break;
    case FitOriginal:
        showAtScale(1.0f);
        break;
    // A free scale leaves both the scale and the position as they are.
    case FitFree:
        break;
    }
}

void GraphicsImageViewer::updateScaleRange()
{
    if (!pixmap)
        return;
    // Single precision throughout, so that a zoom landing on the fit scale
    // compares equal to it.
    const float byWidth = float(devicePixelRatio * viewport()->width() / pixmap->width());
    const float byHeight = float(devicePixelRatio * viewport()->height() / pixmap->height());
    fitWindowScale = std::min(byWidth, byHeight);
    // A 200 x 100 picture in the same viewport gives 5 and 8, so 5, cut to the expand limit of 4;
    // it fits the viewport, so its minimum is 1.0.
    if (expandImage && fitWindowScale > expandLimit)
        fitWindowScale = float(expandLimit);
    minScaleValue = imageFitsViewport() ? 1.0 : fitWindowScale;
    if (lockMode != LockNone && lockedScale < minScaleValue)
        minScaleValue = lockedScale;
    emit scaleRangeChanged(minScaleValue, maxScaleValue);
}

// ---------------------------------------------------------------- fitting

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    // A pending delayed request is dropped, since requestScaling at the end asks at once.
    if (scaleTimer->isActive())
        scaleTimer->stop();
    stopScrolling();
    currentFitMode = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setFitOriginal()
{
    setFitMode(FitOriginal);
}

void GraphicsImageViewer::setFitWidth()
{
    setFitMode(FitWidth);
}

void GraphicsImageViewer::setFitWindow()
{
    setFitMode(FitWindow);
}

void GraphicsImageViewer::fitToWindow()
{
    if (!pixmap)
        return;
    // A picture that fits and may not be enlarged stays at 1:1; otherwise the single-precision fit
    // scale is compared exactly.
    if (imageFitsViewport() && !expandImage) {
        showAtScale(1.0f);
        return;
    }
    if (scale() != fitWindowScale)
        setScaleClamped(float(fitWindowScale));
    centreOnImage();
}

void GraphicsImageViewer::fitToWidth()
{
    if (!pixmap)
        return;
    // A 2000-pixel-wide picture in an 800-pixel viewport at ratio 1 gets 0.4; a 400-pixel one gets
    // 2.0, cut to 1.0 unless enlarging is on, and to the expand limit in any case.
    float width = float(devicePixelRatio * viewport()->width() / pixmap->width());
    if (!expandImage && width > 1.0f)
        width = 1.0f;
    if (width > expandLimit)
        width = float(expandLimit);
    if (double(width) != scale())
        setScaleClamped(width);
    centreFittingAxes();
    if (scaledImageSize().height() > viewport()->height()) {
        // Top edge of the picture to the top of the viewport.
        verticalScrollBar()->setValue(roundHalfAway(pixmapItem.sceneBoundingRect().top()));
    }
    alignImageEdges();
}

void GraphicsImageViewer::showAtScale(float scale)
{
    if (!pixmap)
        return;
    // The viewport centre is the anchor, so the picture point in the middle stays in the middle.
    setZoomAnchor(viewportCentre());
    zoomKeepingAnchor(scale);
    centreFittingAxes();
    alignImageEdges();
}

void GraphicsImageViewer::setExpandImage(bool mode)
{
    // The fit scale depends on this flag, so it is recomputed before the current fit mode is
    // applied again.
    expandImage = mode;
    if (pixmap)
        updateScaleRange();
    applyFitMode();
    requestScaling();
}

// ---------------------------------------------------------------- zooming

void GraphicsImageViewer::setScaleClamped(float scale)
{
    if (!pixmap)
        return;
    // Below the minimum wins over above the maximum.
    const float clamped = float(std::max(std::min(maxScaleValue, double(scale)), minScaleValue));
    // The transformation mode is chosen again with every scale, since a right drag may have forced
    // fast scaling. Example: with a minimum of 0.25, a request of 0.1 gives 0.25.
    pixmapItem.setScale(clamped);
    applyTransformationMode();
    pixmapItem.setVisible(true);
    emit scaleChanged(clamped);
}

void GraphicsImageViewer::zoomKeepingAnchor(float scale)
{
    // An unchanged scale returns before requestScaling too.
    if (double(scale) == this->scale())
        return;
    const QPointF centre = visibleSceneRect().center();
    setScaleClamped(scale);
    // The anchor, kept in item coordinates, is mapped back after the scale change; the view centre
    // moves by the difference between where the anchor was and where it is now, so the same
    // picture point stays under zoomAnchorViewPos.
    const QPoint anchorNow = mapFromScene(pixmapItem.mapToScene(zoomAnchor));
    centerOn(centre - QPointF(zoomAnchorViewPos - anchorNow));
    requestScaling();
}

void GraphicsImageViewer::setZoomAnchor(const QPoint &viewportPos)
{
    // Item coordinates do not change with the item's scale, which is what lets zoomKeepingAnchor
    // find the point again.
    zoomAnchor = pixmapItem.mapFromScene(mapToScene(viewportPos));
    zoomAnchorViewPos = viewportPos;
}

void GraphicsImageViewer::zoomAbout(const QPoint &anchor, float scale)
{
    if (!pixmap)
        return;
    setZoomAnchor(anchor);
    zoomKeepingAnchor(scale);
    finishZoomCommand();
}

void GraphicsImageViewer::finishZoomCommand()
{
    centreFittingAxes();
    alignImageEdges();
    // Only an exact match with the fit scale counts as fit to window, so a later resize refits;
    // any other scale stays as it is on resize.
    currentFitMode = scale() == fitWindowScale ? FitWindow : FitFree;
}

void GraphicsImageViewer::zoomIn()
{
    // With zoomStep 0.2 from readSettings, 1.0 becomes 1.2 and zoomOut makes it 0.8; the steps are
    // not inverse, since 1.2 x 0.8 is 0.96.
    zoomAbout(viewportCentre(), float(scale() * (1 + zoomStep)));
}

void GraphicsImageViewer::zoomOut()
{
    zoomAbout(viewportCentre(), float(scale() * (1 - zoomStep)));
}

void GraphicsImageViewer::zoom(float scale)
{
    zoomAbout(viewportCentre(), scale);
}

bool GraphicsImageViewer::cursorOverView(QPoint *viewportPos) const
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    // False while hidden or with the cursor outside the widget; the zoom callers then fall back to
    // the viewport centre.
    if (!isVisible() || !rect().contains(pos))
        return false;
    *viewportPos = viewport()->mapFrom(this, pos);
    return true;
}

void GraphicsImageViewer::zoomInCursor()
{
    QPoint anchor;
    if (!cursorOverView(&anchor)) {
        zoomIn();
        return;
    }
    zoomAbout(anchor, float(scale() * (1 + zoomStep)));
}

void GraphicsImageViewer::zoomOutCursor()
{
    QPoint anchor;
    if (!cursorOverView(&anchor)) {
        zoomOut();
        return;
    }
    zoomAbout(anchor, float(scale() * (1 - zoomStep)));
}

bool GraphicsImageViewer::smoothTransformationWanted() const
{
    if (forceFastScaling)
        return false;
    // Animations are always drawn smoothly, except while a right drag forces fast scaling.
    return movie || currentFilter == FilterBilinear;
}

void GraphicsImageViewer::applyTransformationMode()
{
    pixmapItem.setTransformationMode(smoothTransformationWanted() ? Qt::SmoothTransformation
                                                                  : Qt::FastTransformation);
}

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter)
{
    // The same filter again changes nothing and asks for no rescaled copy.
    if (filter == currentFilter)
        return;
    currentFilter = filter;
    applyTransformationMode();
    if (filter == FilterNearest && pixmap)
        pixmapItem.setVisible(true);
    requestScaling();
}

void GraphicsImageViewer::setFilterNearest()
{
    setScalingFilter(FilterNearest);
}

void GraphicsImageViewer::setFilterBilinear()
{
    setScalingFilter(FilterBilinear);
}

void GraphicsImageViewer::requestScaling()
{
    // Only stills shown below 1:1 ask for a copy, sized in device pixels: an on-screen 500 x 375
    // at ratio 2 asks for 1000 x 750.
    if (!pixmap || movie || !(scale() < 1.0))
        return;
    const QSize onScreen = scaledImageSize();
    emit scalingRequested(QSize(roundHalfAway(onScreen.width() * devicePixelRatio),
                                roundHalfAway(onScreen.height() * devicePixelRatio)),
                          currentFilter);
}

// ---------------------------------------------------------------- locks

void GraphicsImageViewer::toggleLockZoom()
{
    toggleLock(LockZoom);
}

void GraphicsImageViewer::toggleLockView()
{
    toggleLock(LockView);
}

// The same lock again releases it; another lock takes the current scale
// (and, for the view, the position).
void GraphicsImageViewer::toggleLock(int mode)
{
    // Without a picture the lock does not change. Switching from one lock straight to the other
    // takes the current scale again.
    if (!pixmap)
        return;
    if (lockMode == mode) {
        lockMode = LockNone;
        return;
    }
    lockMode = mode;
    lockCurrentScale();
}

void GraphicsImageViewer::lockCurrentScale()
{
    if (!pixmap)
        return;
    lockedScale = float(scale());
    currentFitMode = FitFree;
    if (lockMode == LockView)
        storeViewPosition();
}

void GraphicsImageViewer::storeViewPosition()
{
    // Without a picture there is nothing to measure the position against.
    if (!pixmap)
        return;
    // The view centre is kept as a fraction of the picture's rectangle: with the picture at x
    // 99800 and 400 wide, a centre at 100000 gives (100000 + 1 - 99800) / 400 = 0.5025. A centre
    // outside the picture is clamped to an edge.
    const QPointF centre = mapToScene(viewportCentre());
    const QRectF area = pixmapItem.sceneBoundingRect();
    lockedViewPosition = QPointF(std::clamp((centre.x() + 1 - area.x()) / area.width(), 0.0, 1.0),
                                 std::clamp((centre.y() + 1 - area.y()) / area.height(), 0.0, 1.0));
}

void GraphicsImageViewer::restoreViewPosition()
{
    const QRectF area = pixmapItem.sceneBoundingRect();
    // The stored fraction is laid onto the current picture's rectangle, so a picture of another
    // size shows the same relative spot, which the two calls after it then keep in bounds.
    centerOn(area.x() + area.width() * lockedViewPosition.x(), area.y() + area.height() * lockedViewPosition.y());
    centreFittingAxes();
    alignImageEdges();
}

// ---------------------------------------------------------------- view position

QRectF GraphicsImageViewer::visibleSceneRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

QPoint GraphicsImageViewer::viewportCentre() const
{
    // Integer halves of the last pixel index: a width of 1001 gives 500, a width of 1000 gives
    // 499.
    return QPoint((viewport()->width() - 1) / 2, (viewport()->height() - 1) / 2);
}

QSize GraphicsImageViewer::scaledImageSize() const
{
    // The picture's size on screen in logical viewport pixels, rounded half away from zero.
    const QRectF onScreen = viewportTransform().mapRect(pixmapItem.sceneBoundingRect());
    return QSize(roundHalfAway(onScreen.width()), roundHalfAway(onScreen.height()));
}

bool GraphicsImageViewer::scaledImageFitsViewport() const
{
    const QSize onScreen = scaledImageSize();
    return onScreen.width() <= viewport()->width() && onScreen.height() <= viewport()->height();
}

// A picture smaller than the viewport in an axis stays centred in it.
void GraphicsImageViewer::centreFittingAxes()
{
    QPointF centre = visibleSceneRect().center();
    const QSize onScreen = scaledImageSize();
    // The picture's centre is always the scene's middle, so a fitting axis simply takes that
    // coordinate.
    if (onScreen.width() <= viewport()->width())
        centre.setX(sceneSide / 2);
    if (onScreen.height() <= viewport()->height())
        centre.setY(sceneSide / 2);
    centerOn(centre);
}

// A picture larger than the viewport in an axis never shows an empty band
// at that axis's edges.
void GraphicsImageViewer::alignImageEdges()
{
    const QRect area = imageRect();
    const int width = viewport()->width();
    const int height = viewport()->height();
    int dx = 0;
    int dy = 0;
    // In a viewport 800 wide, a picture spanning 10 to 1200 gives dx 10 and moves left until its
    // edge reaches 0; one spanning -500 to 700 gives dx -100 and moves 100 to the right.
    if (area.right() - area.left() > width - 1) {
        if (area.left() >= 1)
            dx = area.left();
        else if (area.right() <= width - 1)
            dx = area.right() - width;
    }
    if (area.bottom() - area.top() > height - 1) {
        if (area.top() >= 1)
            dy = area.top();
        else if (area.bottom() <= height - 1)
            dy = area.bottom() - height;
    }
    if (dx != 0 || dy != 0)
        centerOn(visibleSceneRect().center() + QPointF(dx, dy));
}

void GraphicsImageViewer::centreOnImage()
{
    centerOn(pixmapItem.sceneBoundingRect().center());
}

void GraphicsImageViewer::centreOnScene()
{
    centerOn(sceneSide / 2, sceneSide / 2);
}

void GraphicsImageViewer::stopScrolling()
{
    horizontalScrollTimeLine->stop();
    verticalScrollTimeLine->stop();
}

void GraphicsImageViewer::scrollUp()
{
    smoothScroll(0, -scrollStep);
}

void GraphicsImageViewer::scrollDown()
{
    smoothScroll(0, scrollStep);
}

void GraphicsImageViewer::scrollLeft()
{
    smoothScroll(-scrollStep, 0);
}

void GraphicsImageViewer::scrollRight()
{
    smoothScroll(scrollStep, 0);
}

void GraphicsImageViewer::smoothScroll(int dx, int dy)
{
    if (dx != 0)
        scrollAxis(horizontalScrollTimeLine.get(), horizontalScrollBar()->value(), dx);
    if (dy != 0)
        scrollAxis(verticalScrollTimeLine.get(), verticalScrollBar()->value(), dy);
    // The position is stored at the start too; onScrollTimelineFinished stores it again where the
    // scroll ends.
    if (lockMode == LockView)
        storeViewPosition();
}

// A key pressed again while the last scroll still runs the same way goes on
// from that scroll's end, and further.
void GraphicsImageViewer::scrollAxis(QTimeLine *timeLine, int value, int request)
{
    const int direction = request > 0 ? 1 : -1;
    int target = value + direction * scrollStep;
    const int end = timeLine->endFrame();
    // A running scroll that heads the other way counts as not the same way, so a fresh scroll of
    // one step starts from the current value.
    const bool sameWay = direction > 0 ? end >= value : end <= value;
    if (timeLine->state() == QTimeLine::Running && sameWay)
        target = end + direction * int(scrollAcceleration * scrollStep);
    // The timeline is stopped and restarted from the current value, so the new scroll starts where
    // the old one had got to.
    timeLine->stop();
    timeLine->setFrameRange(value, target);
    timeLine->start();
}

void GraphicsImageViewer::scrollToX(int x)
{
    // The scroll bar value is set first, and the clamping that follows may move it back, so a
    // scroll stops at the picture's edge.
    horizontalScrollBar()->setValue(x);
    showScrollFrame();
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    showScrollFrame();
}

// Each step of a smooth scroll reaches the screen before the next one. User
// input waits meanwhile, and a step that arrives inside does not flush again.
void GraphicsImageViewer::showScrollFrame()
{
    centreFittingAxes();
    alignImageEdges();
    viewport()->update();
    if (flushingScrollFrame)
        return;
    const QScopedValueRollback<bool> guard(flushingScrollFrame, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GraphicsImageViewer::onScrollTimelineFinished()
{
    if (lockMode == LockView)
        storeViewPosition();
}

void GraphicsImageViewer::scrollByPixels(int dx, int dy)
{
    // A running smooth scroll is stopped first, since its next frame would otherwise overwrite the
    // new position.
    stopScrolling();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    centreFittingAxes();
    alignImageEdges();
    if (lockMode == LockView)
        storeViewPosition();
}

void GraphicsImageViewer::scrollToPosition(int x, int y)
{
    stopScrolling();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    centreFittingAxes();
    alignImageEdges();
    if (lockMode == LockView)
        storeViewPosition();
}

// ---------------------------------------------------------------- settings and visibility

void GraphicsImageViewer::readSettings()
{
    expandLimit = 4.0;
    expandImage = true;
    zoomStep = 0.2;
    // This also resets the background, replacing any colour set through setBackgroundColor.
    onFullscreenModeChanged(fullscreenMode);
    if (pixmap)
        updateScaleRange();
    // If the filter is already bilinear, setScalingFilter returns before doing anything.
    setScalingFilter(FilterBilinear);
    setFitMode(FitWindow);
}

void GraphicsImageViewer::onFullscreenModeChanged(bool mode)
{
    fullscreenMode = mode;
    // The background is reset to the same colour whichever mode is set.
    scene->setBackgroundBrush(backgroundColour);
}

void GraphicsImageViewer::show()
{
    // Mouse tracking is turned on only after the widget has been shown, and hide turns it off.
    setMouseTracking(false);
    QGraphicsView::show();
    setMouseTracking(true);
}

void GraphicsImageViewer::hide()
{
    setMouseTracking(false);
    QGraphicsView::hide();
}

void GraphicsImageViewer::enableMouseInteraction()
{
    mouseInteraction = true;
}

void GraphicsImageViewer::disableMouseInteraction()
{
    mouseInteraction = false;
}

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The press position is set to the cursor's current position, mapped into the widget, on every
    // resize, visible or not.
    pressPos = mapFromGlobal(QCursor::pos());
    if (!isVisible())
        return;
    stopScrolling();
    if (pixmap)
        updateScaleRange();
    // A fit follows the new size; a chosen scale stays and only the
    // position is put right.
    if (currentFitMode == FitWindow || currentFitMode == FitWidth) {
        applyFitMode();
    } else {
        centreFittingAxes();
        alignImageEdges();
    }
    viewport()->update();
    // A resize leads only to the delayed request for a rescaled copy.
    scaleTimer->start();
    if (lockMode == LockView)
        storeViewPosition();
}

void GraphicsImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The viewport takes its final size first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A 1:1 picture is placed again once the viewport has its final size; the fit modes follow
    // through resizeEvent.
    if (currentFitMode == FitOriginal)
        showAtScale(1.0f);
}

// ---------------------------------------------------------------- animation

bool GraphicsImageViewer::showAnimation(QMovieProxy *animation)
{
    // A refused movie is not taken: the viewer keeps no pointer to it and leaves the current
    // picture shown.
    if (!animation || !animation->isValid())
        return false;
    closeImage();
    // closeImage has already deleted any previous movie; the viewer now owns this one.
    movie.reset(animation);
    movie->jumpToFrame(0);
    pixmapItem.setTransformationMode(Qt::SmoothTransformation);
    const QPixmap frame = filteredCurrentFrame();
    // The first frame is reported even when it is null; the pixmap then stays empty and
    // fitNewPicture finds nothing to fit.
    emit frameChanged(movie->currentFrameNumber(), frame.toImage());
    if (!frame.isNull())
        swapPixmap(new QPixmap(frame));
    // The delay reported is the one before the second frame.
    emit durationChanged(movie->nextFrameDelay(), movie->frameCount());
    fitNewPicture();
    startAnimation();
    return true;
}

QPixmap GraphicsImageViewer::filteredCurrentFrame()
{
    QPixmap frame = movie->currentPixmap();
    if (frameFilter)
        frameFilter(&frame, frameFilterContext);
    return frame;
}

// A frame that did not decode (or that the filter emptied) is reported and
// not shown: the previous frame stays and the view is not refitted.
void GraphicsImageViewer::displayCurrentFrame()
{
    const QPixmap frame = filteredCurrentFrame();
    emit frameChanged(movie->currentFrameNumber(), frame.toImage());
    if (frame.isNull())
        return;
    // A frame of the same size only swaps the pixmap, keeping scale and position; any other size
    // is fitted as a new picture.
    if (pixmap && frame.size() == pixmap->size())
        swapPixmap(new QPixmap(frame));
    else
        setPixmapAndFit(new QPixmap(frame));
}

void GraphicsImageViewer::startAnimation()
{
    // A single frame never starts the timer. For others the pause emitted by stopAnimation is
    // followed at once by the start.
    if (!movie || movie->frameCount() <= 1)
        return;
    stopAnimation();
    emit animationPaused(false);
    animationTimer->start(movie->nextFrameDelay());
}

void GraphicsImageViewer::stopAnimation()
{
    if (!movie)
        return;
    emit animationPaused(true);
    animationTimer->stop();
}

void GraphicsImageViewer::setLoopPlayback(bool mode)
{
    // Turning looping on restarts the timer from the current frame, so a movie that stopped on its
    // last frame goes on from frame 0.
    if (movie && mode && !loopPlayback)
        startAnimation();
    loopPlayback = mode;
}

void GraphicsImageViewer::nextFrame()
{
    if (!movie)
        return;
    const int next = movie->currentFrameNumber() + 1;
    // Steps wrap around: from the last frame to 0, and prevFrame goes from 0 to the last frame.
    showAnimationFrame(next >= movie->frameCount() ? 0 : next);
}

void GraphicsImageViewer::prevFrame()
{
    if (!movie)
        return;
    const int previous = movie->currentFrameNumber() - 1;
    showAnimationFrame(previous < 0 ? movie->frameCount() - 1 : previous);
}

bool GraphicsImageViewer::showAnimationFrame(int frame)
{
    if (!movie || frame < 0 || frame >= movie->frameCount())
        return false;
    if (frame == movie->currentFrameNumber())
        return true;
    // A backward target restarts from frame 0 and steps forward: from frame 5 to frame 2 means a
    // jump to 0 and two steps.
    if (frame < movie->currentFrameNumber())
        movie->jumpToFrame(0);
    // Readers step forward only; a reader that claims to step without moving
    // must not hold the GUI thread here for ever.
    for (int steps = movie->frameCount(); movie->currentFrameNumber() != frame && steps > 0; --steps) {
        if (!movie->jumpToNextFrame())
            break;
    }
    displayCurrentFrame();
    return true;
}

void GraphicsImageViewer::onAnimationTimer()
{
    if (!movie)
        return;
    // On the last frame without looping the timer is not restarted, so isAnimationPlaying turns
    // false and the last frame stays shown.
    if (movie->currentFrameNumber() == movie->frameCount() - 1) {
        if (!loopPlayback) {
            emit animationPaused(true);
            emit playbackFinished();
            return;
        }
        movie->jumpToFrame(0);
    } else if (!movie->jumpToNextFrame()) {
        // A frame that cannot be read stops playback and keeps the previous frame on screen.
        stopAnimation();
        return;
    }
    displayCurrentFrame();
    animationTimer->start(movie->nextFrameDelay());
}

// ---------------------------------------------------------------- input

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (!pixmap || !mouseInteraction) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    QGraphicsView::mousePressEvent(event);
    // A press accepted by the base handler starts no gesture here.
    if (event->isAccepted())
        return;
    pressPos = dragPos = roundHalfAway(event->position());
    // A right press fixes the zoom anchor at the pressed point, so a right drag zooms about it.
    if (event->button() == Qt::RightButton)
        setZoomAnchor(pressPos);
    mousePressed = true;
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    if (!pixmap || !mouseInteraction) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
    // A move without a button goes on to the parent, which shows a hidden
    // cursor again (the graphics view marks every move as taken).
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        event->ignore();
        return;
    }
    // DragWheel is set only during wheelEvent.
    if (!mousePressed || dragMode == DragWheel)
        return;
    const QPoint pos = roundHalfAway(event->position());

    if (event->buttons() & Qt::LeftButton) {
        // The gesture is chosen on the first move with a button down: panning when the picture is
        // larger than the viewport, otherwise a possible drag out.
        if (dragMode == DragNone) {
            if (!scaledImageFitsViewport()) {
                dragMode = DragPan;
                if (cursor().shape() != Qt::ClosedHandCursor)
                    setCursor(Qt::ClosedHandCursor);
            } else {
                dragMode = DragOutCandidate;
            }
        }
        if (dragMode == DragOutCandidate) {
            // Moving farther than dragOutDistance in either axis emits draggedOut once, and the
            // mode goes back to none.
            if (std::abs(pressPos.x() - pos.x()) > dragOutDistance
                || std::abs(pressPos.y() - pos.y()) > dragOutDistance) {
                dragMode = DragNone;
                emit draggedOut();
            }
        } else if (dragMode == DragPan && !scaledImageFitsViewport()) {
            // The content follows the mouse.
            const QPoint delta = dragPos - pos;
            scrollByPixels(delta.x(), delta.y());
            dragPos = pos;
        }
        return;
    }

    if (event->buttons() & Qt::RightButton) {
        if (dragMode != DragZoom && std::abs(pressPos.y() - pos.y()) <= zoomDragThreshold / devicePixelRatio)
            return;
        if (cursor().shape() != Qt::SizeVerCursor)
            setCursor(Qt::SizeVerCursor);
        dragMode = DragZoom;
        // On a large viewport each zoom step is drawn fast; setScaleClamped picks the mode, and
        // the release restores it.
        if (viewport()->width() * viewport()->height() > fastScalingArea)
            forceFastScaling = true;
        // Up zooms in, down zooms out: 0.3 % per device pixel since the last
        // move.
        const float target = float((1 + float(dragPos.y() - pos.y()) * 0.003f * devicePixelRatio) * scale());
        dragPos = pos;
        currentFitMode = FitFree;
        zoomKeepingAnchor(target);
        finishZoomCommand();
    }
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    // The press flag is cleared even when mouse interaction is off.
    mousePressed = false;
    if (!mouseInteraction) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    unsetCursor();
    if (forceFastScaling) {
        forceFastScaling = false;
        applyTransformationMode();
    }
    // A release that ends a gesture stays here; any other goes to the parent.
    if (!pixmap || dragMode == DragNone) {
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    }
    dragMode = DragNone;
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms; it never scrolls the view nor reaches the parent.
    event->accept();
    // The wheel event is accepted before the interaction check, so even with interaction off it
    // never reaches the parent; begin and end phases carry no zoom.
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd)
        return;
    if (!mouseInteraction)
        return;
    // For the length of the zoom a stray move event does not start a drag.
    dragMode = DragWheel;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomInCursor();
    else if (delta < 0)
        zoomOutCursor();
    dragMode = DragNone;
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent *event)
{
    // Scrolling keys arrive through the scroll slots.
    event->accept();
}
