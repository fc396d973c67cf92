/*
 * Wraps one GraphicsImageViewer in a margin-free layout and stands between it and the pages.
 * Images and animation readers pass through here to the viewer, and command signals reach it only
 * through connections made while interaction is on. Its scale and playback signals come back
 * filtered by visibility and by whether it is the current view. currentView is 0 while the viewer
 * is shown and 1 after hideViewer(); in that state the queries return neutral values, and new
 * content switches back through prepareViewer(). cursorTimer hides the mouse cursor over an image
 * after cursorHideDelay without movement, and mouse events restart or cancel it.
 */
#include "imageviewerwidget.h"

#include "graphicsimageviewer.h"
#include "qmovieproxy.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Queued signals that carry animation readers look the type up by this name.
[[maybe_unused]] const int movieProxyTypeId = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");

} // namespace

// A null viewer makes the other constructor build a default GraphicsImageViewer owned by this
// widget.
ImageViewerWidget::ImageViewerWidget(QWidget *parent)
    : ImageViewerWidget(nullptr, parent)
{
}

ImageViewerWidget::ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Mouse tracking delivers moves with no button held, which mouseMoveEvent needs to bring back
    // a hidden cursor.
    setAttribute(Qt::WA_MouseTracking);
    layout.setContentsMargins(0, 0, 0, 0);
    layout.setSpacing(0);
    setLayout(&layout);

    // setViewer() leaves the viewer hidden and without the pass-through signals; showViewer()
    // connects those and shows it.
    setViewer(viewer ? viewer : new GraphicsImageViewer(this));
    showViewer();
    // Connects the zoom, scroll and fit commands; the lock toggles get their own single
    // connections inside.
    enableInteraction();
    connect(&cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor);
}

ImageViewerWidget::~ImageViewerWidget()
{
    delete viewer;
}

void ImageViewerWidget::setViewer(GraphicsImageViewer *newViewer)
{
    // Replaces and deletes any previous viewer. Only the signals below are connected here; the
    // interaction connections are made elsewhere.
    delete viewer;
    viewer = newViewer;
    viewer->setParent(this);
    layout.addWidget(viewer);
    viewer->hide();
    connect(viewer, &GraphicsImageViewer::scalingRequested, this, &ImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this, &ImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::playbackFinished, this, &ImageViewerWidget::onAnimationPlaybackFinished);
    // These run the other way: the widget's filter signals drive the viewer's slots.
    connect(this, &ImageViewerWidget::setFilterNearest, viewer, &GraphicsImageViewer::setFilterNearest);
    connect(this, &ImageViewerWidget::setFilterBilinear, viewer, &GraphicsImageViewer::setFilterBilinear);
}

// ---------------------------------------------------------------- viewer shown or hidden

void ImageViewerWidget::showViewer()
{
    // The pages connect these by signature, so they are passed on by
    // signature too.
    viewConnections = {
        connect(viewer, SIGNAL(durationChanged(int,int)), this, SIGNAL(durationChanged(int,int))),
        connect(viewer, SIGNAL(frameChanged(int,QImage)), this, SIGNAL(frameChanged(int,QImage))),
        connect(viewer, SIGNAL(animationPaused(bool)), this, SIGNAL(animationPaused(bool))),
    };
    viewer->show();
    // Marks the viewer as the current view; prepareViewer() and the queries test for 0.
    currentView = 0;
}

void ImageViewerWidget::hideViewer()
{
    // The guard keeps a second call from closing again or disconnecting handles that were already
    // cleared.
    if (currentView != 0)
        return;
    currentView = 1;
    // The image is closed before hiding, so a later showViewer() starts from an empty viewer.
    viewer->closeImage();
    viewer->hide();
    for (const QMetaObject::Connection &connection : std::as_const(viewConnections))
        disconnect(connection);
    viewConnections.clear();
}

// ---------------------------------------------------------------- images

void ImageViewerWidget::prepareViewer()
{
    // Any running animation stops before the next picture or reader replaces it.
    viewer->stopAnimation();
    if (currentView != 0)
        showViewer();
}

void ImageViewerWidget::startCursorTimer()
{
    // An active countdown is left running: new content does not postpone hiding the cursor.
    if (!cursorTimer.isActive())
        cursorTimer.start(cursorHideDelay);
}

bool ImageViewerWidget::showImage(QPixmap *image)
{
    // A null pointer returns false and leaves the shown image and the cursor as they were.
    if (!image)
        return false;
    // keepIfShowable() has already deleted a null pixmap, so only the close remains.
    if (!GraphicsImageViewer::keepIfShowable(image)) {
        // Nothing readable: nothing is shown, and no cursor hides over it.
        closeImage();
        return false;
    }
    prepareViewer();
    viewer->showImage(image);
    startCursorTimer();
    return true;
}

bool ImageViewerWidget::showImage(const QImage &image)
{
    // A null QImage becomes a null pixmap, so this closes the shown image and returns false.
    return showImage(new QPixmap(QPixmap::fromImage(image)));
}

void ImageViewerWidget::updateImage(QPixmap *image)
{
    // A refused pixmap keeps the current picture, unlike showImage(), which closes it.
    if (!GraphicsImageViewer::keepIfShowable(image))
        return;
    prepareViewer();
    viewer->updateImage(image);
    startCursorTimer();
}

void ImageViewerWidget::resetImage(QPixmap *image)
{
    if (!GraphicsImageViewer::keepIfShowable(image))
        return;
    prepareViewer();
    viewer->resetImage(image);
    startCursorTimer();
}

bool ImageViewerWidget::showAnimation(QMovieProxy *animation)
{
    if (!animation)
        return false;
    // A refused reader changes nothing here, not even playback.
    if (!animation->isValid()) {
        // Ownership passed in with the call, so a refused reader is deleted here rather than left
        // to the caller.
        delete animation;
        return false;
    }
    prepareViewer();
    // The viewer refuses without taking the reader, so it is deleted here; by then prepareViewer()
    // has already stopped playback.
    if (!viewer->showAnimation(animation)) {
        delete animation;
        return false;
    }
    startCursorTimer();
    return true;
}

void ImageViewerWidget::closeImage()
{
    viewer->closeImage();
    // With nothing left to look at, a blanked cursor is restored and the hide countdown cancelled.
    showCursor();
}

QImage ImageViewerWidget::currentImage() const
{
    return viewer->currentImage();
}

void ImageViewerWidget::setFrameFilter(FrameFilter filter, void *context)
{
    viewer->setFrameFilter(filter, context);
}

void ImageViewerWidget::setExpandImage(bool mode)
{
    viewer->setExpandImage(mode);
}

// ---------------------------------------------------------------- queries

double ImageViewerWidget::scale() const
{
    // While the viewer is hidden, callers see scale 1.0, an empty rect, a 0 x 0 size and no image.
    return currentView == 0 ? viewer->scale() : 1.0;
}

double ImageViewerWidget::minScale() const
{
    return viewer->minScale();
}

double ImageViewerWidget::maxScale() const
{
    return viewer->maxScale();
}

ImageFitMode ImageViewerWidget::fitMode() const
{
    return viewer->fitMode();
}

QRect ImageViewerWidget::imageRect() const
{
    return currentView == 0 ? viewer->imageRect() : QRect();
}

QSize ImageViewerWidget::sourceSize() const
{
    return currentView == 0 ? viewer->sourceSize() : QSize(0, 0);
}

bool ImageViewerWidget::hasImage() const
{
    return currentView == 0 && viewer->hasImage();
}

bool ImageViewerWidget::lockZoomEnabled() const
{
    return viewer->lockZoomEnabled();
}

bool ImageViewerWidget::lockViewEnabled() const
{
    return viewer->lockViewEnabled();
}

ScalingFilter ImageViewerWidget::scalingFilter() const
{
    return viewer->scalingFilter();
}

bool ImageViewerWidget::isInteractionEnabled() const
{
    return interactionEnabled;
}

// ---------------------------------------------------------------- interaction

void ImageViewerWidget::enableInteraction()
{
    if (interactionEnabled)
        return;
    // The lock toggles stay connected while interaction is off: connected
    // once, so that one toggle never arrives twice.
    connect(this, &ImageViewerWidget::toggleLockZoom, viewer, &GraphicsImageViewer::toggleLockZoom,
            Qt::UniqueConnection);
    connect(this, &ImageViewerWidget::toggleLockView, viewer, &GraphicsImageViewer::toggleLockView,
            Qt::UniqueConnection);
    // Stored so disableInteraction() can remove exactly these connections and no others.
    commandConnections = {
        connect(this, &ImageViewerWidget::zoomIn, viewer, &GraphicsImageViewer::zoomIn),
        connect(this, &ImageViewerWidget::zoomOut, viewer, &GraphicsImageViewer::zoomOut),
        connect(this, &ImageViewerWidget::zoomInCursor, viewer, &GraphicsImageViewer::zoomInCursor),
        connect(this, &ImageViewerWidget::zoomOutCursor, viewer, &GraphicsImageViewer::zoomOutCursor),
        connect(this, &ImageViewerWidget::scrollUp, viewer, &GraphicsImageViewer::scrollUp),
        connect(this, &ImageViewerWidget::scrollDown, viewer, &GraphicsImageViewer::scrollDown),
        connect(this, &ImageViewerWidget::scrollLeft, viewer, &GraphicsImageViewer::scrollLeft),
        connect(this, &ImageViewerWidget::scrollRight, viewer, &GraphicsImageViewer::scrollRight),
        connect(this, &ImageViewerWidget::fitWindow, viewer, &GraphicsImageViewer::setFitWindow),
        connect(this, &ImageViewerWidget::fitWidth, viewer, &GraphicsImageViewer::setFitWidth),
        connect(this, &ImageViewerWidget::fitOriginal, viewer, &GraphicsImageViewer::setFitOriginal),
        connect(viewer, &GraphicsImageViewer::draggedOut, this, &ImageViewerWidget::draggedOut),
    };
    viewer->enableMouseInteraction();
    interactionEnabled = true;
}

void ImageViewerWidget::disableInteraction()
{
    if (!interactionEnabled)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(commandConnections))
        disconnect(connection);
    commandConnections.clear();
    // The lock-toggle connections stay; only the stored command connections are removed.
    viewer->disableMouseInteraction();
    interactionEnabled = false;
    // Without interaction no movement would bring a hidden cursor back.
    showCursor();
}

// ---------------------------------------------------------------- commands

void ImageViewerWidget::slotZoomIn()
{
    emit zoomIn();
}

void ImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void ImageViewerWidget::slotZoom(double scale)
{
    // A direct call, not a signal, so an explicit zoom works even with interaction off.
    viewer->zoom(float(scale));
}

void ImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // Each fit goes through a command signal, so with interaction off it reaches no viewer.
    switch (mode) {
    case FitWindow:
        emit fitWindow();
        break;
    case FitWidth:
        emit fitWidth();
        break;
    case FitOriginal:
        emit fitOriginal();
        break;
    // A free zoom has no fit command to send.
    case FitFree:
        break;
    }
}

void ImageViewerWidget::startPlayback()
{
    // Only the current view's animation is started or stopped; the stepping and seeking slots
    // below skip that check.
    if (currentView == 0 && viewer->hasAnimation())
        viewer->startAnimation();
}

void ImageViewerWidget::stopPlayback()
{
    if (currentView == 0 && viewer->hasAnimation())
        viewer->stopAnimation();
}

void ImageViewerWidget::pauseResumePlayback()
{
    if (!viewer->hasAnimation())
        return;
    if (viewer->isAnimationPlaying())
        viewer->stopAnimation();
    else
        viewer->startAnimation();
}

void ImageViewerWidget::frameStep()
{
    if (!viewer->hasAnimation())
        return;
    // Playback stops first so the timer cannot advance past the frame just stepped to.
    viewer->stopAnimation();
    viewer->nextFrame();
}

void ImageViewerWidget::frameStepBack()
{
    if (!viewer->hasAnimation())
        return;
    viewer->stopAnimation();
    viewer->prevFrame();
}

void ImageViewerWidget::seek(int pos)
{
    if (!viewer->hasAnimation())
        return;
    viewer->stopAnimation();
    // The result of showAnimationFrame() is dropped; an out-of-range or undecodable frame simply
    // shows nothing new.
    viewer->showAnimationFrame(pos);
}

void ImageViewerWidget::setLoopPlayback(bool mode)
{
    viewer->setLoopPlayback(mode);
}

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    viewer->onFullscreenModeChanged(mode);
    fullscreenMode = mode;
}

// The viewer has no context menu of its own.
void ImageViewerWidget::showContextMenu()
{
}

void ImageViewerWidget::hideContextMenu()
{
}

void ImageViewerWidget::showContextMenu(QPoint)
{
}

void ImageViewerWidget::readSettings()
{
}

// ---------------------------------------------------------------- forwarding

void ImageViewerWidget::onScaleChanged(double scale)
{
    // Scale updates from a hidden widget are dropped, not queued, so listeners only hear about the
    // viewer they can see.
    if (isVisible())
        emit scaleChanged(scale);
}

void ImageViewerWidget::onScaleRangeChanged(double min, double max)
{
    if (isVisible())
        emit scaleRangeChanged(min, max);
}

void ImageViewerWidget::onAnimationPlaybackFinished()
{
    // A playback end from a hidden viewer is not passed on.
    if (currentView == 0)
        emit playbackFinished();
}

// ---------------------------------------------------------------- cursor

void ImageViewerWidget::hideCursor()
{
    // Stopping the timer makes each countdown hide the cursor at most once.
    cursorTimer.stop();
    // Only where a moving mouse brings the cursor back: with interaction off
    // nothing would.
    if (interactionEnabled && currentView == 0 && viewer->hasImage() && isActiveWindow())
        setCursor(Qt::BlankCursor);
}

void ImageViewerWidget::showCursor()
{
    cursorTimer.stop();
    // Only a cursor blanked here is reset, so a shape set for another purpose is left alone.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    // Passing true restarts a running countdown from the full delay; false keeps it running and
    // only starts it if idle.
    if (restartTimer || !cursorTimer.isActive())
        cursorTimer.start(cursorHideDelay);
}

// ---------------------------------------------------------------- events

void ImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    // Ignored so the press goes on to the parent widget.
    event->ignore();
}

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    // showCursor() has just stopped the timer, so this always starts a fresh countdown.
    startCursorTimer();
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // While the left or right button is held, as in a drag, the cursor is neither restored nor
    // re-timed.
    if (interactionEnabled && !(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        cursorTimer.start(cursorHideDelay);
    }
    event->ignore();
}

void ImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepted so keys stop here and do not propagate to the parent.
    event->accept();
}

void ImageViewerWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void ImageViewerWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void ImageViewerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

bool ImageViewerWidget::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Backtab from moving focus out; they reach keyPressEvent() like
    // other keys.
    return false;
}
