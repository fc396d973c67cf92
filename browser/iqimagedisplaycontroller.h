#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class IQImageScene;
class QAbstractScrollArea;
class QGraphicsPixmapItem;
class QGraphicsView;

// Shows one image in a graphics view by rendering it anew at every scale
// (and turn): the scene holds just the rendered pixmap, and a left drag on
// it pans the view (IQImageScene).
//
// Without an image every operation does nothing. A factor or scale that is
// not finite and positive is ignored, and so is a zoom whose rendering would
// be under one pixel a side or larger than the conversion engine's size
// limits: the scale stays. A view that is not a QGraphicsView gets no scene,
// and then, as once the view is gone, nothing is drawn or scrolled.
class IQImageDisplayController : public QObject
{
    Q_OBJECT

public:
    IQImageDisplayController(QAbstractScrollArea *view, QObject *parent = nullptr);
    ~IQImageDisplayController() override;

    double scale() const;
    const QImage &image() const;

    // The scale at which the whole image fits the viewport (nothing while the
    // viewport is empty).
    void fitToView();
    // Zooms so that the rectangle of the shown pixmap fills the viewport,
    // by at most maxScale, and scrolls to its top left corner. A rectangle of
    // no width fits its height; a single point zooms by maxScale.
    void zoomToRect(QRect rect);
    // Turns the image shown at the current scale by rotation + degrees;
    // unless previewOnly, the turn is kept for every later rendering.
    void rotate(double degrees, bool previewOnly);
    // The part of the shown pixmap between the corners becomes the image.
    void crop(QRect rect);
    void setScrollPosition(int x, int y);
    void updateViewport();

    // Copies the colour of every pixel of an image of the same size into the
    // held image, keeping its alpha; both must be 32-bit images. False, with
    // nothing changed, otherwise.
    bool copyColourData(const QImage &source);
    // Copies the colours of a raw buffer of `length` bytes into the held image
    // (QImage::Format_ARGB32 or Format_RGB888). The source is `width` pixels a
    // row, as QImage::Format_ARGB32 (rows of width x 4 bytes, stride unused) or
    // Format_RGB888 (rows of `stride` bytes); its alpha, or 255, goes to an
    // ARGB32 held image. False, with nothing changed, for any other format, a
    // width other than the held image's, a stride short of a row, or a buffer
    // short of the held image's height in rows.
    bool copyColourData(const uchar *data, qsizetype length, int width, int stride, int sourceFormat);

public slots:
    virtual void setImage(const QImage &image);
    virtual void zoomBy(double factor);
    virtual void setScale(double scale);

signals:
    void controllerScrollValueChanged(IQImageDisplayController *displayController, int x, int y);

private:
    QGraphicsView *graphicsView() const;
    QSize viewportSize() const;
    bool applyScale(double newScale, double factor);
    void render();
    void rebuildScene();
    void placeShownPixmap();
    QPoint scrollValues() const;
    void adjustScrollBars(const QPoint &values, double factor);
    void showHeldImage();

    QPointer<QAbstractScrollArea> view;
    QImage heldImage;
    IQImageScene *scene = nullptr;
    QPixmap shownPixmap;
    double scaleValue = 1.0;
    // Largest factor of zoomToRect().
    double maxScale = 2.0;
    // Degrees the source pixmap is turned by.
    double rotation = 0;
    QGraphicsPixmapItem *pixmapItem = nullptr;
    // The image as a pixmap, turned by rotation: what every scale is rendered from.
    QPixmap sourcePixmap;
};
