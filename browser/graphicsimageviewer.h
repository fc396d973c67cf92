#pragma once

#include "imageviewertypes.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QPointF>

#include <memory>

class QGraphicsScene;
class QMovieProxy;
class QTimeLine;
class QTimer;

// The view every image is looked at through: one pixmap item in the middle
// of a large scene, zoomed by the item's scale (the view's own transform
// stays the identity, so viewport pixels and scene units coincide).
//
// Images and animation readers are handed over with their ownership: the
// viewer deletes the pixmap or reader it replaces or closes. A null pointer
// changes nothing. A null pixmap is never shown: showImage() closes what was
// shown, updateImage() and resetImage() keep it; either way the pixmap is
// deleted. An animation frame that does not decode is reported by
// frameChanged() and not shown, so the viewer never holds a 0 x 0 pixmap.
class GraphicsImageViewer : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsImageViewer(QWidget *parent = nullptr);
    ~GraphicsImageViewer() override;

    virtual ImageFitMode fitMode() const;
    virtual QRect imageRect() const;
    virtual double scale() const;
    virtual QSize sourceSize() const;
    virtual void showImage(QPixmap *image);
    virtual void updateImage(QPixmap *image);
    virtual void resetImage(QPixmap *image);
    // True when the reader was taken; a null or invalid reader is refused and
    // stays the caller's.
    virtual bool showAnimation(QMovieProxy *animation);
    virtual bool hasImage() const;
    virtual bool imageFitsViewport() const;
    virtual ScalingFilter scalingFilter() const;
    virtual QWidget *viewWidget();

    // True for a pixmap that can be shown. A null pixmap is deleted here:
    // whoever keeps no pixmap deletes it.
    static bool keepIfShowable(QPixmap *image);

    bool hasAnimation() const;
    bool isAnimationPlaying() const;
    QImage currentImage() const;
    void setFrameFilter(FrameFilter filter, void *context);
    double minScale() const;
    double maxScale() const;
    void enableMouseInteraction();
    void disableMouseInteraction();
    void setBackgroundColor(const QColor &color);
    void lockCurrentScale();
    // Moves the scroll bars to the given values at once (the before/after
    // viewer keeps its two views in step with this and positionChanged()).
    void scrollToPosition(int x, int y);

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
    void sourceSizeChanged(QSize size);
    void imageAreaChanged(QRect area);
    void draggedOut();
    void playbackFinished();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDealy, int frames);
    void positionChanged(int x, int y);

public slots:
    virtual void setFitMode(ImageFitMode mode);
    virtual void setFitOriginal();
    virtual void setFitWidth();
    virtual void setFitWindow();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp();
    virtual void scrollDown();
    virtual void scrollLeft();
    virtual void scrollRight();
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void show();
    virtual void hide();
    virtual void setFilterNearest();
    virtual void setFilterBilinear();
    virtual void setScalingFilter(ScalingFilter filter);
    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    void toggleLockZoom();
    bool lockZoomEnabled();
    void toggleLockView();
    bool lockViewEnabled();
    ImageScrolling imageScrolling();
    void onAnimationTimer();
    void requestScaling();
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum LockMode { LockNone = 0, LockZoom = 1, LockView = 2 };
    enum DragMode { DragNone = 0, DragOutCandidate = 1, DragPan = 3, DragZoom = 4, DragWheel = 5 };

    // Placement and fitting of a new picture.
    void swapPixmap(QPixmap *image);
    void setPixmapAndFit(QPixmap *image);
    void fitNewPicture();
    void applyFitMode();
    void updateScaleRange();
    void fitToWindow();
    void fitToWidth();
    void showAtScale(float scale);

    // Zooming.
    void setScaleClamped(float scale);
    void zoomKeepingAnchor(float scale);
    void setZoomAnchor(const QPoint &viewportPos);
    void zoomAbout(const QPoint &anchor, float scale);
    bool cursorOverView(QPoint *viewportPos) const;
    void finishZoomCommand();
    bool smoothTransformationWanted() const;
    void applyTransformationMode();

    void toggleLock(int mode);

    // View position.
    QRectF visibleSceneRect() const;
    QPoint viewportCentre() const;
    QSize scaledImageSize() const;
    bool scaledImageFitsViewport() const;
    void centreFittingAxes();
    void alignImageEdges();
    void centreOnImage();
    void centreOnScene();
    void storeViewPosition();
    void restoreViewPosition();
    void smoothScroll(int dx, int dy);
    void scrollAxis(QTimeLine *timeLine, int value, int request);
    void showScrollFrame();
    void scrollByPixels(int dx, int dy);
    void stopScrolling();

    // Animation frames.
    void displayCurrentFrame();
    QPixmap filteredCurrentFrame();

    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<QPixmap> pixmap;
    std::unique_ptr<QMovieProxy> movie;
    QGraphicsPixmapItem pixmapItem;
    QTimer *animationTimer;
    QTimer *scaleTimer;
    QPoint dragPos;
    QPoint pressPos;
    bool expandImage = false;
    bool forceFastScaling = false;
    bool loopPlayback = true;
    bool fullscreenMode = false;
    int dragMode = DragNone;
    int scrollInterval = 7;
    int scrollStep = 220;
    double scrollAcceleration = 1.3;
    int scrollDuration = 150;
    int fastScalingArea = 1920 * 1080;
    int zoomDragThreshold = 4;
    int dragOutDistance = 10;
    double zoomStep = 0.1;
    double devicePixelRatio = 1.0;
    double minScaleValue = double(0.01f);
    double maxScaleValue = 10.0;
    double fitWindowScale = 0.125;
    double expandLimit = 4.0;
    double lockedScale = 1.0;
    QPointF lockedViewPosition;
    int lockMode = LockNone;
    FrameFilter frameFilter = nullptr;
    void *frameFilterContext = nullptr;
    QPointF zoomAnchor;
    QPoint zoomAnchorViewPos;
    ImageFitMode currentFitMode = FitWindow;
    ScalingFilter currentFilter = FilterBilinear;
    bool mouseInteraction = true;
    bool flushingScrollFrame = false;
    std::unique_ptr<QTimeLine> horizontalScrollTimeLine;
    std::unique_ptr<QTimeLine> verticalScrollTimeLine;
};
