#pragma once

#include "imageviewertypes.h"

#include <QFrame>
#include <QImage>

class ImageViewerWidget;
class QAction;
class QDoubleSlider;
class QLayout;
class QMovieProxy;

// The base of the editing page: its viewer, the image it holds as shown, the
// zoom slider and the main window's four zoom actions, kept in step with the
// viewer's scale.
class IQImageFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQImageFrame(QWidget *parent = nullptr);
    ~IQImageFrame() override;

    void setZoomActions(QAction *actualSize, QAction *fit, QAction *zoomIn, QAction *zoomOut);
    void createViewer(QLayout *layout);
    void setZoomSlider(QDoubleSlider *slider);

    const QImage &image() const;
    void showImage(const QImage &image);
    void updateImage(const QImage &image);
    void resetImage(const QImage &image);
    // True when the viewer took the reader. A refused reader is deleted by
    // the viewer widget; without a viewer it is deleted here.
    bool showAnimation(QMovieProxy *movie);
    void closeImage();

    void zoomIn();
    void zoomOut();
    void fitToWindow();
    void showActualSize();
    double scale() const;
    ZoomState zoomState() const;
    void updateZoomActions();

protected:
    void resizeEvent(QResizeEvent *event) override;

    QAction *actualSizeAction = nullptr;
    QAction *fitAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    ImageViewerWidget *viewer = nullptr;
    QLayout *viewerLayout = nullptr;
    QDoubleSlider *zoomSlider = nullptr;
    QImage shownImage;

private slots:
    void onZoomSliderChanged(double scale);
    void onViewerScaleChanged(double scale);
    void onViewerScaleRangeChanged(double min, double max);
};
