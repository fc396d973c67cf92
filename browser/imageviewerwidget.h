#pragma once

#include "imageviewertypes.h"

#include <QHBoxLayout>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

class GraphicsImageViewer;
class QMovieProxy;

// The widget pages and dialogs put where an image is shown: one viewer, its
// signals passed on, the zoom, scroll and fit commands connected to it while
// interaction is on, playback controls, and a cursor that hides after a
// second without movement.
//
// Pixmaps and readers are handed over with their ownership. A null pointer
// changes nothing. showImage() of a null pixmap closes what was shown;
// updateImage() and resetImage() of one keep it. A reader the viewer refuses
// is deleted here and showAnimation() returns false.
class ImageViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageViewerWidget(QWidget *parent = nullptr);
    ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent = nullptr);
    ~ImageViewerWidget() override;

    bool showImage(QPixmap *image);
    bool showImage(const QImage &image);
    void updateImage(QPixmap *image);
    void resetImage(QPixmap *image);
    bool showAnimation(QMovieProxy *animation);
    QImage currentImage() const;
    void setFrameFilter(FrameFilter filter, void *context);
    void setExpandImage(bool mode);

    double scale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    QRect imageRect() const;
    QSize sourceSize() const;
    bool hasImage() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    ScalingFilter scalingFilter() const;
    bool isInteractionEnabled() const;

    void enableInteraction();
    void disableInteraction();
    void showViewer();
    void hideViewer();

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleTransparencyGrid();
    void draggedOut();
    void setFilterNearest();
    void setFilterBilinear();
    void playbackFinished();
    void toggleLockZoom();
    void toggleLockView();
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);

public slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);
    void onAnimationPlaybackFinished();
    void stopPlayback();
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void hideCursor();
    void showCursor();
    void hideCursorTimed(bool restartTimer);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void startPlayback();
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);
    void readSettings();
    void setLoopPlayback(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setViewer(GraphicsImageViewer *newViewer);
    // Before an image goes to the viewer: playback stopped, viewer shown.
    void prepareViewer();
    void startCursorTimer();

    QHBoxLayout layout;
    GraphicsImageViewer *viewer = nullptr;
    int currentView = 1;
    bool interactionEnabled = false;
    QTimer cursorTimer;
    int cursorHideDelay = 1000;
    bool fullscreenMode = false;
    QList<QMetaObject::Connection> viewConnections;
    QList<QMetaObject::Connection> commandConnections;
};
