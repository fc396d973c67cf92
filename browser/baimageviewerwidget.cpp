/*
 * Implements a two-viewer comparison row. The constructor adds both viewers to the layout,
 * connects their scale, range and position signals to this widget, and connects its own command
 * signals to both viewers. Each command runs between begin and end slots that count it, and while
 * any count is nonzero onScaleChanged and onPositionChanged copy nothing across. Otherwise a zoom
 * or scroll in one viewer is copied to the other with the reporting signals blocked or
 * disconnected, so the copy does not echo back. currentView is 0 while the viewers are shown and 1
 * after hideViewers.
 */
#include "baimageviewerwidget.h"

#include "graphicsimageviewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

BAImageViewerWidget::BAImageViewerWidget(QWidget *parent)
    : BAImageViewerWidget(nullptr, nullptr, parent)
{
}

BAImageViewerWidget::BAImageViewerWidget(GraphicsImageViewer *mainViewer, GraphicsImageViewer *secondViewer,
                                         QWidget *parent)
    : QWidget(parent)
{
    // One viewer passed as both would be laid out, mapped by otherViewer and deleted twice.
    Q_ASSERT(!mainViewer || mainViewer != secondViewer);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    // The layout is a member, so it lives exactly as long as the widget.
    viewerRow.setContentsMargins(1, 1, 1, 1);
    viewerRow.setSpacing(1);
    setLayout(&viewerRow);

    // The second viewer comes first, so it sits on the left.
    this->secondViewer = secondViewer ? secondViewer : new GraphicsImageViewer(this);
    // wireViewer hides each viewer; only the main one is shown again below, so split view starts
    // off.
    wireViewer(this->secondViewer);
    this->mainViewer = mainViewer ? mainViewer : new GraphicsImageViewer(this);
    wireViewer(this->mainViewer);

    this->mainViewer->show();
    // Marks the viewers as shown, overriding the member's default of 1.
    currentView = 0;
    // interactionEnabled starts false, so this call makes every command connection.
    enableInteraction();
    // The timeout only stops the timer; see hideCursor.
    connect(&cursorTimer, &QTimer::timeout, this, &BAImageViewerWidget::hideCursor);
}

BAImageViewerWidget::~BAImageViewerWidget()
{
    // A viewer going away moves its scroll bars; the other one must not
    // follow a viewer that is already gone.
    disconnect(mainViewer, nullptr, this, nullptr);
    disconnect(secondViewer, nullptr, this, nullptr);
    // Deleting them before the QWidget base destructor runs takes them out of its child list, so
    // the base does not delete them again.
    delete mainViewer;
    delete secondViewer;
}

void BAImageViewerWidget::wireViewer(GraphicsImageViewer *viewer)
{
    // Equal stretch gives both viewers half the row.
    viewerRow.addWidget(viewer, 1);
    viewer->setExpandImage(false);
    connect(viewer, &GraphicsImageViewer::scalingRequested, this, &BAImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &BAImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this, &BAImageViewerWidget::onScaleRangeChanged);
    // Position connections are kept in their own list because moveToPosition removes and remakes
    // them.
    positionConnections << connect(viewer, &GraphicsImageViewer::positionChanged, this,
                                   &BAImageViewerWidget::onPositionChanged);
    connect(this, &BAImageViewerWidget::setFilterNearest, viewer, &GraphicsImageViewer::setFilterNearest);
    connect(this, &BAImageViewerWidget::setFilterBilinear, viewer, &GraphicsImageViewer::setFilterBilinear);
    viewer->hide();
}

// ---------------------------------------------------------------- images

bool BAImageViewerWidget::showImages(QPixmap *first, QPixmap *second)
{
    // Checked before anything is shown, so a rejected call leaves ownership of both pixmaps with
    // the caller.
    if (!first || !second || first->isNull() || second->isNull())
        return false;
    // After hideViewers the viewers are shown again, the second one only in split view.
    if (currentView != 0)
        showViewers(splitView);
    // The main viewer shows last, so that the second one ends at its scale.
    secondViewer->showImage(new QPixmap(*first));
    mainViewer->showImage(second);
    // A running timer is left as it is, not restarted.
    startCursorTimer();
    return true;
}

void BAImageViewerWidget::showMainImage(QPixmap *image, bool show)
{
    showOneSide(mainViewer, image, show);
}

void BAImageViewerWidget::showSecondImage(QPixmap *image, bool show)
{
    showOneSide(secondViewer, image, show);
}

void BAImageViewerWidget::showOneSide(GraphicsImageViewer *viewer, QPixmap *image, bool show)
{
    if (!GraphicsImageViewer::keepIfShowable(image))
        return;
    // Shows the viewers again after hideViewers; in split view the other side is shown as well.
    if (currentView != 0)
        showViewers(splitView);
    if (show)
        viewer->showImage(image);
    else
        viewer->updateImage(image);
    startCursorTimer();
}

QImage BAImageViewerWidget::currentImage(bool main) const
{
    return (main ? mainViewer : secondViewer)->currentImage();
}

void BAImageViewerWidget::startCursorTimer()
{
    // Unlike mouseMoveEvent, this never restarts a timer that is already running.
    if (!cursorTimer.isActive())
        cursorTimer.start(cursorHideDelay);
}

// ---------------------------------------------------------------- viewers shown

void BAImageViewerWidget::setSplitView(bool on)
{
    // While the viewers are hidden only the flag is stored; showViewers applies it when an image
    // next arrives.
    if (currentView == 0) {
        mainViewer->show();
        if (on) {
            secondViewer->show();
            // The newly shown viewer takes the main viewer's scroll values without reporting them
            // back.
            moveToPosition(secondViewer, mainViewer->horizontalScrollBar()->value(),
                           mainViewer->verticalScrollBar()->value());
        } else {
            secondViewer->hide();
        }
    }
    splitView = on;
}

bool BAImageViewerWidget::isSplitView() const
{
    return splitView;
}

void BAImageViewerWidget::showViewers(bool both)
{
    // Already shown: nothing changes, and a second viewer already shown stays shown even when both
    // is false.
    if (currentView == 0)
        return;
    mainViewer->show();
    if (both)
        secondViewer->show();
    currentView = 0;
}

void BAImageViewerWidget::hideViewers()
{
    // A second call does nothing, so the images are closed only once.
    if (currentView != 0)
        return;
    currentView = 1;
    for (GraphicsImageViewer *viewer : {mainViewer, secondViewer}) {
        viewer->closeImage();
        viewer->hide();
    }
}

void BAImageViewerWidget::closeImage()
{
    mainViewer->closeImage();
    secondViewer->closeImage();
    // closeImage also restores a blank cursor.
    showCursor();
}

// ---------------------------------------------------------------- queries

QRect BAImageViewerWidget::imageRect() const
{
    // While hidden the queries give an empty rect, scale 1.0 and size 0x0; the range, fit, lock
    // and filter queries always ask the main viewer.
    return currentView == 0 ? mainViewer->imageRect() : QRect();
}

double BAImageViewerWidget::scale() const
{
    return currentView == 0 ? mainViewer->scale() : 1.0;
}

double BAImageViewerWidget::minScale() const
{
    return mainViewer->minScale();
}

double BAImageViewerWidget::maxScale() const
{
    return mainViewer->maxScale();
}

QSize BAImageViewerWidget::sourceSize() const
{
    return currentView == 0 ? mainViewer->sourceSize() : QSize(0, 0);
}

ImageFitMode BAImageViewerWidget::fitMode() const
{
    return mainViewer->fitMode();
}

bool BAImageViewerWidget::lockZoomEnabled() const
{
    return mainViewer->lockZoomEnabled();
}

bool BAImageViewerWidget::lockViewEnabled() const
{
    return mainViewer->lockViewEnabled();
}

ScalingFilter BAImageViewerWidget::scalingFilter() const
{
    return mainViewer->scalingFilter();
}

bool BAImageViewerWidget::isInteractionEnabled() const
{
    return interactionEnabled;
}

// ---------------------------------------------------------------- interaction

// A command reaches both viewers between a begin and an end of its own, so
// that the viewers do not pass the result on to each other as well.
template <typename Signal, typename Slot>
void BAImageViewerWidget::connectCommand(QList<QMetaObject::Connection> &connections, Signal signal, Slot slot,
                                         void (BAImageViewerWidget::*begin)(),
                                         void (BAImageViewerWidget::*end)())
{
    // Slots of direct connections run in connection order, so the count rises before either viewer
    // acts and falls after both have, with the second viewer acting before the main one.
    connections << connect(this, signal, this, begin) << connect(this, signal, secondViewer, slot)
                << connect(this, signal, mainViewer, slot) << connect(this, signal, this, end);
}

void BAImageViewerWidget::enableInteraction()
{
    if (interactionEnabled)
        return;
    // zoom and the two lock toggles are connected only once, ever; the zoom connections go into a
    // local list that is dropped, so disableInteraction cannot remove them.
    if (!lastingCommandsConnected) {
        // These stay while interaction is off.
        for (GraphicsImageViewer *viewer : {secondViewer, mainViewer}) {
            connect(this, &BAImageViewerWidget::toggleLockZoom, viewer, &GraphicsImageViewer::toggleLockZoom);
            connect(this, &BAImageViewerWidget::toggleLockView, viewer, &GraphicsImageViewer::toggleLockView);
        }
        QList<QMetaObject::Connection> lasting;
        connectCommand(lasting, &BAImageViewerWidget::zoom, &GraphicsImageViewer::zoom,
                       &BAImageViewerWidget::beginZoomCommand, &BAImageViewerWidget::endZoomCommand);
        lastingCommandsConnected = true;
    }
    const auto begin = &BAImageViewerWidget::beginCommand;
    const auto end = &BAImageViewerWidget::endCommand;
    // These connections are recorded so that disableInteraction can remove them.
    connectCommand(commandConnections, &BAImageViewerWidget::zoomIn, &GraphicsImageViewer::zoomIn, begin, end);
    connectCommand(commandConnections, &BAImageViewerWidget::zoomOut, &GraphicsImageViewer::zoomOut, begin, end);
    connectCommand(commandConnections, &BAImageViewerWidget::zoomInCursor, &GraphicsImageViewer::zoomInCursor,
                   begin, end);
    connectCommand(commandConnections, &BAImageViewerWidget::zoomOutCursor, &GraphicsImageViewer::zoomOutCursor,
                   begin, end);
    connectCommand(commandConnections, &BAImageViewerWidget::fitWindow, &GraphicsImageViewer::setFitWindow,
                   begin, end);
    connectCommand(commandConnections, &BAImageViewerWidget::fitWidth, &GraphicsImageViewer::setFitWidth,
                   begin, end);
    connectCommand(commandConnections, &BAImageViewerWidget::fitOriginal, &GraphicsImageViewer::setFitOriginal,
                   begin, end);
    // Scrolling starts time lines only; the positions meet while they run.
    for (GraphicsImageViewer *viewer : {secondViewer, mainViewer}) {
        commandConnections
            << connect(this, &BAImageViewerWidget::scrollUp, viewer, &GraphicsImageViewer::scrollUp)
            << connect(this, &BAImageViewerWidget::scrollDown, viewer, &GraphicsImageViewer::scrollDown)
            << connect(this, &BAImageViewerWidget::scrollLeft, viewer, &GraphicsImageViewer::scrollLeft)
            << connect(this, &BAImageViewerWidget::scrollRight, viewer, &GraphicsImageViewer::scrollRight)
            << connect(viewer, &GraphicsImageViewer::draggedOut, this, &BAImageViewerWidget::draggedOut);
        // Viewers get mouse events again; disableInteraction makes them transparent to them.
        viewer->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    interactionEnabled = true;
}

void BAImageViewerWidget::disableInteraction()
{
    if (!interactionEnabled)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(commandConnections))
        disconnect(connection);
    commandConnections.clear();
    // Switched off from inside a command: the rest of it, its end included,
    // no longer runs.
    runningCommands = 0;
    mainViewer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    secondViewer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    interactionEnabled = false;
}

void BAImageViewerWidget::beginCommand()
{
    ++runningCommands;
}

void BAImageViewerWidget::endCommand()
{
    // Never drops below zero, even after disableInteraction has reset the count.
    if (runningCommands > 0)
        --runningCommands;
}

void BAImageViewerWidget::beginZoomCommand()
{
    ++runningZoomCommands;
}

void BAImageViewerWidget::endZoomCommand()
{
    // zoom's connections are never removed, so each of its begins is matched by its end.
    --runningZoomCommands;
}

bool BAImageViewerWidget::commandRunning() const
{
    return runningCommands > 0 || runningZoomCommands > 0;
}

// ---------------------------------------------------------------- commands

void BAImageViewerWidget::slotZoomIn()
{
    emit zoomIn();
}

void BAImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void BAImageViewerWidget::slotZoom(double scale)
{
    emit zoom(scale);
}

void BAImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // FitFree emits nothing.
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
    case FitFree:
        break;
    }
}

void BAImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    mainViewer->onFullscreenModeChanged(mode);
    secondViewer->onFullscreenModeChanged(mode);
    fullscreenMode = mode;
}

// The comparison has no context menu of its own.
void BAImageViewerWidget::showContextMenu()
{
}

void BAImageViewerWidget::hideContextMenu()
{
}

void BAImageViewerWidget::showContextMenu(QPoint)
{
}

// ---------------------------------------------------------------- keeping the viewers together

GraphicsImageViewer *BAImageViewerWidget::otherViewer(QObject *viewer) const
{
    // A null or unknown sender gives null, and the callers then copy nothing.
    if (viewer && viewer == mainViewer)
        return secondViewer;
    if (viewer && viewer == secondViewer)
        return mainViewer;
    return nullptr;
}

void BAImageViewerWidget::onScaleChanged(double scale)
{
    // While the widget is hidden nothing is copied or reported.
    if (!isVisible())
        return;
    if (commandRunning()) {
        // Each viewer carries the command out itself.
        if (sender() == mainViewer)
            emit scaleChanged(scale);
        return;
    }
    GraphicsImageViewer *other = otherViewer(sender());
    if (!other)
        return;
    {
        // Both viewers are blocked, so the other's scaleChanged from this zoom does not come back
        // here and copy the scale a second time.
        const QSignalBlocker blockMain(mainViewer);
        const QSignalBlocker blockSecond(secondViewer);
        other->zoom(float(scale));
        other->viewport()->update();
    }
    // Emitted whichever viewer started the change.
    emit scaleChanged(scale);
}

void BAImageViewerWidget::onScaleRangeChanged(double min, double max)
{
    // Only the main viewer's range is reported, to match the scale queries.
    if (isVisible() && sender() == mainViewer)
        emit scaleRangeChanged(min, max);
}

void BAImageViewerWidget::onPositionChanged(int x, int y)
{
    if (!isVisible() || commandRunning())
        return;
    if (GraphicsImageViewer *other = otherViewer(sender()))
        moveToPosition(other, x, y);
}

// The viewer moved here does not report back.
void BAImageViewerWidget::moveToPosition(GraphicsImageViewer *viewer, int x, int y)
{
    // With the position connections removed, the scroll below cannot reach onPositionChanged and
    // move the first viewer back.
    for (const QMetaObject::Connection &connection : std::as_const(positionConnections))
        disconnect(connection);
    viewer->scrollToPosition(x, y);
    // Remade in the same order as in wireViewer, second viewer first.
    positionConnections = {
        connect(secondViewer, &GraphicsImageViewer::positionChanged, this, &BAImageViewerWidget::onPositionChanged),
        connect(mainViewer, &GraphicsImageViewer::positionChanged, this, &BAImageViewerWidget::onPositionChanged),
    };
}

// ---------------------------------------------------------------- cursor

// The comparison never hides the cursor: the timer only runs out.
void BAImageViewerWidget::hideCursor()
{
    cursorTimer.stop();
}

void BAImageViewerWidget::showCursor()
{
    cursorTimer.stop();
    // Only a blank cursor is replaced, so a cursor set elsewhere is left alone.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void BAImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    // With restartTimer false a running timer keeps its remaining time.
    if (restartTimer || !cursorTimer.isActive())
        cursorTimer.start(cursorHideDelay);
}

// ---------------------------------------------------------------- events

void BAImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    // Ignored, so the press goes on to the parent widget.
    event->ignore();
}

void BAImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    startCursorTimer();
    event->ignore();
}

void BAImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Moving with the left or right button held, as in a drag, leaves the timer alone; other
    // movement restarts it.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        cursorTimer.start(cursorHideDelay);
    }
    event->ignore();
}

void BAImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepted, so key presses stop here instead of reaching the parent.
    event->accept();
}

void BAImageViewerWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void BAImageViewerWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void BAImageViewerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

bool BAImageViewerWidget::focusNextPrevChild(bool)
{
    // Returning false means Tab and Backtab do not move focus on from this widget.
    return false;
}
