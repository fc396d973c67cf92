#pragma once

#include "imageviewertypes.h"

#include <QHBoxLayout>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

class GraphicsImageViewer;

// Two viewers in one row for comparing two versions of an image: the second
// (the "before") on the left, shown only in split view, the main one (the
// "after") on the right. Their zoom and scroll position follow each other
// while the widget is visible; the queries are answered by the main viewer.
//
// Ownership of pixmaps:
// - showImages(first, second) takes `second` (the main viewer owns and
//   deletes it) and never `first`: the second viewer shows a copy, and the
//   caller deletes `first` whenever it likes. With either pointer null, or
//   either pixmap empty, it returns false and takes neither.
// - showMainImage() and showSecondImage() take their pixmap; a null pointer
//   changes nothing, an empty pixmap is deleted and changes nothing.
//
// A zoom or fit command of this widget reaches each viewer once; while it
// runs the viewers pass nothing to each other, and only the main viewer's
// new scale comes out of scaleChanged().
class BAImageViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BAImageViewerWidget(QWidget *parent = nullptr);
    // Takes two distinct viewers (a null one is made here).
    BAImageViewerWidget(GraphicsImageViewer *mainViewer, GraphicsImageViewer *secondViewer,
                        QWidget *parent = nullptr);
    ~BAImageViewerWidget() override;

    bool showImages(QPixmap *first, QPixmap *second);
    // show true: the viewer's showImage (fitted anew); false: its updateImage
    // (zoom and position kept, for a pixmap of the same size).
    void showMainImage(QPixmap *image, bool show);
    void showSecondImage(QPixmap *image, bool show);
    QImage currentImage(bool main) const;

    void setSplitView(bool on);
    bool isSplitView() const;
    void showViewers(bool both);
    void hideViewers();

    QRect imageRect() const;
    double scale() const;
    double minScale() const;
    double maxScale() const;
    QSize sourceSize() const;
    ImageFitMode fitMode() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    ScalingFilter scalingFilter() const;
    bool isInteractionEnabled() const;

    void enableInteraction();
    void disableInteraction();

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoom(double scale);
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

public slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);
    void onPositionChanged(int x, int y);
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void hideCursor();
    void showCursor();
    void hideCursorTimed(bool restartTimer);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);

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
    void wireViewer(GraphicsImageViewer *viewer);
    template <typename Signal, typename Slot>
    void connectCommand(QList<QMetaObject::Connection> &connections, Signal signal, Slot slot,
                        void (BAImageViewerWidget::*begin)(), void (BAImageViewerWidget::*end)());
    void beginCommand();
    void endCommand();
    void beginZoomCommand();
    void endZoomCommand();
    bool commandRunning() const;
    GraphicsImageViewer *otherViewer(QObject *viewer) const;
    void moveToPosition(GraphicsImageViewer *viewer, int x, int y);
    void showOneSide(GraphicsImageViewer *viewer, QPixmap *image, bool show);
    void startCursorTimer();

    QHBoxLayout viewerRow;
    GraphicsImageViewer *mainViewer = nullptr;
    GraphicsImageViewer *secondViewer = nullptr;
    int currentView = 1;
    bool interactionEnabled = false;
    QTimer cursorTimer;
    int cursorHideDelay = 1000;
    bool fullscreenMode = false;
    bool splitView = false;
    // Commands of this widget on their way to the viewers now (one may start
    // another). zoom() stays connected while interaction is off, so it is
    // counted apart: switching interaction off inside a command drops the
    // rest of that command, and with it the end of its count.
    int runningCommands = 0;
    int runningZoomCommands = 0;
    bool lastingCommandsConnected = false;
    QList<QMetaObject::Connection> commandConnections;
    QList<QMetaObject::Connection> positionConnections;
};
