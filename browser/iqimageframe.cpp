/*
 * Keeps an editing page's viewer, zoom slider and four zoom actions in step. Each image is held as
 * shownImage and passed to the viewer as a new pixmap made from it. The viewer's scale and range
 * signals move the slider and recompute the actions from zoomState(), which maps the viewer's fit
 * mode, or its scale against its limits, to a state. Slider moves zoom the viewer only while an
 * image is held. Without a viewer, calls do nothing; zoomState() then reports fit-window and
 * scale() reports 1.
 */
#include "iqimageframe.h"

#include "imageviewerwidget.h"
#include "qdoubleslider.h"
#include "qmovieproxy.h"
#include "sharedpixmap.h"

#include <QAction>
#include <QLayout>

#include <cmath>

namespace {

// Scales within this distance count as the same.
constexpr double scaleTolerance = 1e-6;

void enable(QAction *action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

} // namespace

IQImageFrame::IQImageFrame(QWidget *parent)
    : QFrame(parent)
{
}

IQImageFrame::~IQImageFrame() = default;

void IQImageFrame::setZoomActions(QAction *actualSize, QAction *fit, QAction *zoomIn, QAction *zoomOut)
{
    actualSizeAction = actualSize;
    fitAction = fit;
    zoomInAction = zoomIn;
    zoomOutAction = zoomOut;
}

void IQImageFrame::createViewer(QLayout *layout)
{
    // A second call or a null layout does nothing, so the viewer and its two connections are made
    // once.
    if (viewer || !layout)
        return;
    viewer = new ImageViewerWidget;
    viewerLayout = layout;
    viewerLayout->addWidget(viewer);
    connect(viewer, &ImageViewerWidget::scaleChanged, this, &IQImageFrame::onViewerScaleChanged);
    connect(viewer, &ImageViewerWidget::scaleRangeChanged, this, &IQImageFrame::onViewerScaleRangeChanged);
}

void IQImageFrame::setZoomSlider(QDoubleSlider *slider)
{
    zoomSlider = slider;
    connect(zoomSlider, qOverload<double>(&QDoubleSlider::valueChanged), this, &IQImageFrame::onZoomSliderChanged);
}

const QImage &IQImageFrame::image() const
{
    return shownImage;
}

void IQImageFrame::showImage(const QImage &image)
{
    shownImage = image;
    if (viewer)
        viewer->showImage(new QPixmap(sharedPixmap(image)));
    // Only showImage refreshes the actions here; updateImage and resetImage leave them until the
    // viewer reports a scale change.
    updateZoomActions();
}

void IQImageFrame::updateImage(const QImage &image)
{
    shownImage = image;
    if (viewer)
        viewer->updateImage(new QPixmap(sharedPixmap(image)));
}

void IQImageFrame::resetImage(const QImage &image)
{
    shownImage = image;
    if (viewer)
        viewer->resetImage(new QPixmap(sharedPixmap(image)));
}

bool IQImageFrame::showAnimation(QMovieProxy *movie)
{
    if (!viewer) {
        delete movie;
        return false;
    }
    const bool shown = viewer->showAnimation(movie);
    updateZoomActions();
    return shown;
}

void IQImageFrame::closeImage()
{
    if (viewer)
        viewer->closeImage();
    // The actions keep their state until updateZoomActions runs again.
    shownImage = QImage();
}

void IQImageFrame::zoomIn()
{
    if (viewer)
        viewer->slotZoomIn();
}

void IQImageFrame::zoomOut()
{
    if (viewer)
        viewer->slotZoomOut();
}

void IQImageFrame::fitToWindow()
{
    if (viewer)
        viewer->setFitMode(FitWindow);
}

void IQImageFrame::showActualSize()
{
    if (viewer)
        viewer->setFitMode(FitOriginal);
}

double IQImageFrame::scale() const
{
    return viewer ? viewer->scale() : 1.0;
}

ZoomState IQImageFrame::zoomState() const
{
    // With no viewer the state is fit-window, so updateZoomActions turns off Fit and Zoom Out.
    if (!viewer)
        return ZoomFitWindow;
    switch (viewer->fitMode()) {
    case FitOriginal:
        return ZoomActualSize;
    case FitWindow:
        return ZoomFitWindow;
    case FitWidth:
        return ZoomOther;
    case FitFree:
        // A free scale falls through to the comparison with the viewer's limits.
        break;
    }
    const double scale = viewer->scale();
    // Maximum is checked first: with limits 0.5 and 8.0, a scale of 7.9999995 is within 1e-6 of
    // 8.0 and gives ZoomAtMaximum, turning off Zoom In.
    if (std::abs(scale - viewer->maxScale()) < scaleTolerance)
        return ZoomAtMaximum;
    if (std::abs(scale - viewer->minScale()) < scaleTolerance)
        return ZoomAtMinimum;
    return ZoomOther;
}

void IQImageFrame::updateZoomActions()
{
    if (shownImage.isNull()) {
        // With no image all four actions are off, whatever the viewer's state.
        for (QAction *action : {fitAction, actualSizeAction, zoomInAction, zoomOutAction})
            enable(action, false);
        return;
    }
    const ZoomState state = zoomState();
    enable(fitAction, state != ZoomFitWindow);
    enable(actualSizeAction, state != ZoomActualSize);
    enable(zoomInAction, state != ZoomAtMaximum);
    // Zoom Out stays off while fitted to the window as well as at the minimum.
    enable(zoomOutAction, state != ZoomFitWindow && state != ZoomAtMinimum);
}

void IQImageFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}

void IQImageFrame::onZoomSliderChanged(double scale)
{
    // Slider moves made before an image is shown never reach the viewer.
    if (viewer && !shownImage.isNull())
        viewer->slotZoom(scale);
}

// The slider follows the viewer with its signals blocked, so that it never
// zooms the viewer back.
void IQImageFrame::onViewerScaleChanged(double scale)
{
    if (shownImage.isNull())
        return;
    if (zoomSlider)
        zoomSlider->setValue(scale, true);
    updateZoomActions();
}

void IQImageFrame::onViewerScaleRangeChanged(double min, double max)
{
    if (shownImage.isNull())
        return;
    if (zoomSlider) {
        // Blocked around the range change as well, so nothing it emits reaches
        // onZoomSliderChanged; restoring the old state keeps any outer block in place.
        const bool wasBlocked = zoomSlider->blockSignals(true);
        zoomSlider->setDoubleRange(min, max);
        zoomSlider->setValue(viewer->scale(), true);
        zoomSlider->blockSignals(wasBlocked);
    }
    updateZoomActions();
}
