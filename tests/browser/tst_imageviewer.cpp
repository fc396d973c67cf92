/*
 * Tests GraphicsImageViewer directly. The tests cover how a new picture is fitted, zoom steps and
 * limits, the zoom and view locks, updates of the same size, refitting on resize, smooth
 * scrolling, the wheel, right-drag zooming, left-drag panning and dragging out, and what happens
 * with no picture. Each test builds a Shown, which is the viewer at 800 x 600 inside a parent that
 * counts wheel events, and waits for it to be exposed. It then shows a pixmap from picture() and
 * reads scale, fitMode, imageRect and the scroll bar values. picturePointAt turns a viewport point
 * into picture pixels through imageRect and scale, so anchor points can be checked across a zoom
 * or a change of picture.
 */
#include "testsupport.h"

#include "graphicsimageviewer.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

namespace {

// A picture with a different colour in each quarter, so that a wrong
// placement shows.
QPixmap *picture(const QSize &size, const QColor &color = Qt::darkCyan)
{
    // The pixmap is made on the heap because showImage and updateImage are passed a pointer.
    auto *image = new QPixmap(size);
    image->fill(color);
    QPainter painter(image);
    // Only the top-left quarter is painted yellow; the rest keeps the fill colour. A test that
    // checks the new colour therefore reads a pixel outside that quarter.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
    return image;
}

// Counts the wheel events that get past the viewer.
class WheelCounter : public QObject
{
public:
    int count = 0;

protected:
    // The filter counts wheel events and returns false, so it only watches and never stops one.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

// The viewer at 800 x 600 inside a plain parent, shown.
struct Shown
{
    QWidget window;
    GraphicsImageViewer *viewer;
    WheelCounter wheelsPassed;

    Shown()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        viewer = new GraphicsImageViewer(&window);
        layout->addWidget(viewer);
        window.resize(800, 600);
        window.show();
        // The filter sits on the parent window, so the count only rises for wheel events the
        // viewer lets travel on.
        window.installEventFilter(&wheelsPassed);
    }
    // The scroll position is taken as the scroll bar values, in the same units that
    // scrollToPosition uses.
    QWidget *viewport() const { return viewer->viewport(); }
    int x() const { return viewer->horizontalScrollBar()->value(); }
    int y() const { return viewer->verticalScrollBar()->value(); }
};

// A wheel notch delivered as the window system does, so that an ignored one
// would travel on to the parents.
bool spinWheel(QWidget *target, const QPoint &pos, const QPoint &angle, Qt::ScrollPhase phase)
{
    // The position is given both in the widget and on the screen. There is no pixel delta; angle
    // is the angle delta in eighths of a degree, so 120 is one notch. The event is not inverted.
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, phase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
    // The result tells whether the last receiver accepted the event.
    return event.isAccepted();
}

// Where in the picture (in picture pixels) a viewport point lies.
QPointF picturePointAt(const GraphicsImageViewer &viewer, const QPoint &pos)
{
    // imageRect is in viewport coordinates. For example, at scale 0.5 a point 100 pixels right of
    // its left edge is picture x 200.
    const QRect area = viewer.imageRect();
    return QPointF(pos - area.topLeft()) / viewer.scale();
}

} // namespace

class TestImageViewer : public QObject
{
    Q_OBJECT

private slots:
    void fitsNewPicture_data();
    void fitsNewPicture();
    void zoomInStepsUpToMaximum();
    void zoomOutStopsAtFitAndReturnsToFitMode();
    void zoomToCurrentScaleEmitsNothing();
    void zoomLockKeepsScaleForNextPicture();
    void viewLockKeepsPositionForNextPicture();
    void sameSizeUpdateKeepsView();
    void resizeRefitsAndRequestsScaling();
    void smoothScrolling_data();
    void smoothScrolling();
    void wheel_data();
    void wheel();
    void rightDragZooms();
    void leftDrag_data();
    void leftDrag();
    void withoutPictureNothingMoves();
};

void TestImageViewer::fitsNewPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<bool>("fitWidth");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<QRect>("area");

    // The viewport is 800 x 600.
    QTest::newRow("small, expansion off: actual size, centred")
        << QSize(400, 300) << false << false << 1.0 << 1.0 << QRect(QPoint(200, 150), QPoint(600, 450));
    // With expansion on, the scale is min(800 / 400, 600 / 300) = 2, yet the smallest scale stays
    // at actual size, 1.
    QTest::newRow("small, expansion on: fills the viewport")
        << QSize(400, 300) << true << false << 2.0 << 1.0 << QRect(QPoint(0, 0), QPoint(800, 600));
    // min(800 / 100, 600 / 50) = 8 is capped at 4, giving 400 x 200 centred at 200, 200.
    QTest::newRow("tiny, expansion on: four times at most")
        << QSize(100, 50) << true << false << 4.0 << 1.0 << QRect(QPoint(200, 200), QPoint(600, 400));
    // min(800 / 1000, 600 / 1000) = 0.6, giving 600 x 600 centred across: (800 - 600) / 2 = 100.
    QTest::newRow("large square") << QSize(1000, 1000) << true << false << double(0.6f) << double(0.6f)
                                  << QRect(QPoint(100, 0), QPoint(700, 600));
    // min(800 / 3000, 600 / 2000) = 0.2667, giving 800 x 533, with the top at (600 - 533) / 2 =
    // 33.
    QTest::newRow("large, wider than tall") << QSize(3000, 2000) << true << false << double(0.26666668f)
                                            << double(0.26666668f) << QRect(QPoint(0, 33), QPoint(800, 567));
    // Without expansion the fit to width stays at 1. The smallest scale, 600 / 2000 = 0.3, still
    // fits the whole height.
    QTest::newRow("fit to width, tall, expansion off: top edge at the top")
        << QSize(500, 2000) << false << true << 1.0 << 0.3 << QRect(QPoint(150, 0), QPoint(650, 2000));
    // 800 / 500 = 1.6 stretches the height to 3200.
    QTest::newRow("fit to width, tall, expansion on") << QSize(500, 2000) << true << true << double(1.6f)
                                                      << 0.3 << QRect(QPoint(0, 0), QPoint(800, 3200));
}

void TestImageViewer::fitsNewPicture()
{
    QFETCH(QSize, size);
    QFETCH(bool, expand);
    QFETCH(bool, fitWidth);
    QFETCH(double, scale);
    QFETCH(double, minScale);
    QFETCH(QRect, area);

    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->setExpandImage(expand);
    QSignalSpy ranges(shown.viewer, &GraphicsImageViewer::scaleRangeChanged);
    shown.viewer->showImage(picture(size));
    QCOMPARE(ranges.count(), 1);
    // The second argument of scaleRangeChanged is the largest scale, 10 for every picture.
    QCOMPARE(ranges.at(0).at(1).toDouble(), 10.0);
    if (fitWidth)
        shown.viewer->setFitWidth();

    QCOMPARE(shown.viewer->scale(), scale);
    // The smallest scale is held as a float, so the expectation is narrowed to float before being
    // compared.
    QCOMPARE(shown.viewer->minScale(), double(float(minScale)));
    QCOMPARE(shown.viewer->imageRect(), area);
    QCOMPARE(shown.viewer->fitMode(), fitWidth ? FitWidth : FitWindow);
    QCOMPARE(shown.viewer->sourceSize(), size);
}

void TestImageViewer::zoomInStepsUpToMaximum()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->setExpandImage(false);
    shown.viewer->showImage(picture(QSize(400, 300)));
    QCOMPARE(shown.viewer->scale(), 1.0);

    QSignalSpy changes(shown.viewer, &GraphicsImageViewer::scaleChanged);
    // From 1, twelve steps of 1.2 reach about 8.9, and the thirteenth, about 10.7, is held at 10.
    // Every step still emits.
    for (int i = 0; i < 13; ++i)
        shown.viewer->zoomIn();

    // Each step is 1.2 times the last, rounded to single precision, and the
    // last one is held at the maximum.
    QCOMPARE(changes.count(), 13);
    QCOMPARE(changes.at(0).at(0).toDouble(), double(1.2f));
    QCOMPARE(changes.at(1).at(0).toDouble(), double(float(double(1.2f) * 1.2)));
    float expected = 1.0f;
    for (int i = 0; i < 13; ++i) {
        // Each expected step is multiplied in double, rounded to float and capped, in the same
        // order as the viewer's steps.
        expected = std::min(float(expected * 1.2), 10.0f);
        QCOMPARE(changes.at(i).at(0).toDouble(), double(expected));
    }
    QCOMPARE(shown.viewer->scale(), 10.0);
    QCOMPARE(shown.viewer->fitMode(), FitFree);
    // A large picture never shows an empty band at an edge.
    const QRect area = shown.viewer->imageRect();
    // At scale 10 the 400 x 300 picture is 4000 x 3000, far larger than the viewport.
    QVERIFY(area.left() <= 0 && area.top() <= 0);
    QVERIFY(area.right() >= 800 && area.bottom() >= 600);
}

void TestImageViewer::zoomOutStopsAtFitAndReturnsToFitMode()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->showImage(picture(QSize(1000, 1000)));
    shown.viewer->zoomIn();
    QCOMPARE(shown.viewer->fitMode(), FitFree);

    QSignalSpy changes(shown.viewer, &GraphicsImageViewer::scaleChanged);
    // The two steps out from one step above fit must both emit and must end at the fit scale, not
    // below it.
    shown.viewer->zoomOut();
    shown.viewer->zoomOut();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toDouble(), double(0.6f));
    QCOMPARE(shown.viewer->scale(), double(0.6f));
    QCOMPARE(shown.viewer->fitMode(), FitWindow);
}

void TestImageViewer::zoomToCurrentScaleEmitsNothing()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->showImage(picture(QSize(1000, 1000)));
    // zoom takes the scale itself, not a factor.
    shown.viewer->zoom(2.0f);
    QCOMPARE(shown.viewer->fitMode(), FitFree);
    const QRect area = shown.viewer->imageRect();

    QSignalSpy changes(shown.viewer, &GraphicsImageViewer::scaleChanged);
    // Asking for the scale already in use emits nothing and leaves the picture where it is.
    shown.viewer->zoom(2.0f);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(shown.viewer->imageRect(), area);

    // Zooming to the fit scale by hand counts as fit to window.
    shown.viewer->zoom(0.6f);
    QCOMPARE(shown.viewer->fitMode(), FitWindow);
}

void TestImageViewer::zoomLockKeepsScaleForNextPicture()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    // min(800 / 1600, 600 / 1200) = 0.5.
    shown.viewer->showImage(picture(QSize(1600, 1200)));
    QCOMPARE(shown.viewer->scale(), 0.5);
    shown.viewer->toggleLockZoom();
    QVERIFY(shown.viewer->lockZoomEnabled());

    // This one would fit at 0.8.
    shown.viewer->showImage(picture(QSize(1000, 750)));
    QCOMPARE(shown.viewer->scale(), 0.5);
    QCOMPARE(shown.viewer->minScale(), 0.5);
    QCOMPARE(shown.viewer->fitMode(), FitFree);
    QCOMPARE(shown.viewer->imageRect(), QRect(QPoint(150, 113), QPoint(650, 488)));

    shown.viewer->toggleLockZoom();
    QVERIFY(!shown.viewer->lockZoomEnabled());
    // With the lock off, the same picture fits at min(800 / 1000, 600 / 750) = 0.8.
    shown.viewer->showImage(picture(QSize(1000, 750)));
    QCOMPARE(shown.viewer->scale(), double(0.8f));
}

void TestImageViewer::viewLockKeepsPositionForNextPicture()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->showImage(picture(QSize(4000, 3000)));
    // At actual size the 4000 x 3000 picture overflows the viewport both ways, so there is room to
    // scroll in both directions.
    shown.viewer->zoom(1.0f);
    // Near the top left corner of the picture.
    const QRect start = shown.viewer->imageRect();
    QSignalSpy positions(shown.viewer, &GraphicsImageViewer::positionChanged);
    // The target is in scroll bar units: the current position moved by the image's top left and
    // then by 400, 300.
    const QPoint target(shown.x() + start.left() + 400, shown.y() + start.top() + 300);
    shown.viewer->scrollToPosition(target.x(), target.y());
    QCOMPARE(QPoint(shown.x(), shown.y()), target);
    QCOMPARE(positions.last(), (QList<QVariant>{target.x(), target.y()}));
    // The picture pixel under the viewport centre, which must stay under it once the next picture
    // arrives.
    const QPointF seen = picturePointAt(*shown.viewer, QPoint(400, 300));
    shown.viewer->toggleLockView();
    QVERIFY(shown.viewer->lockViewEnabled());

    // The second picture has the same size but another colour, so only the lock can keep the view
    // where it was.
    shown.viewer->showImage(picture(QSize(4000, 3000), Qt::darkRed));
    QCOMPARE(shown.viewer->scale(), 1.0);
    const QPointF seenNow = picturePointAt(*shown.viewer, QPoint(400, 300));
    // Two pixels of slack allow for rounding to whole scroll bar steps.
    QVERIFY2(std::abs(seenNow.x() - seen.x()) <= 2 && std::abs(seenNow.y() - seen.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 instead of %3,%4")
                            .arg(seenNow.x()).arg(seenNow.y()).arg(seen.x()).arg(seen.y())));
}

void TestImageViewer::sameSizeUpdateKeepsView()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->showImage(picture(QSize(2000, 1500)));
    shown.viewer->zoomIn();
    shown.viewer->zoomIn();
    // Scrolling away from where the zoom left the picture checks that the update keeps a position
    // it did not set itself.
    shown.viewer->scrollToPosition(shown.x() - 150, shown.y() + 90);
    const double scale = shown.viewer->scale();
    const QPoint position(shown.x(), shown.y());
    const QRect area = shown.viewer->imageRect();

    QSignalSpy changes(shown.viewer, &GraphicsImageViewer::scaleChanged);
    QSignalSpy ranges(shown.viewer, &GraphicsImageViewer::scaleRangeChanged);
    // The update keeps the scale, position and rectangle and emits neither signal, because the
    // size is the same.
    shown.viewer->updateImage(picture(QSize(2000, 1500), Qt::magenta));

    QCOMPARE(shown.viewer->scale(), scale);
    QCOMPARE(QPoint(shown.x(), shown.y()), position);
    QCOMPARE(shown.viewer->imageRect(), area);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ranges.count(), 0);
    QCOMPARE(shown.viewer->fitMode(), FitFree);
    // The bottom-right pixel lies outside the yellow quarter, so magenta there shows the new
    // pixels were taken.
    QCOMPARE(shown.viewer->currentImage().pixelColor(1999, 1499), QColor(Qt::magenta));
}

void TestImageViewer::resizeRefitsAndRequestsScaling()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->showImage(picture(QSize(1000, 1000)));
    QSignalSpy requests(shown.viewer, &GraphicsImageViewer::scalingRequested);
    QSignalSpy ranges(shown.viewer, &GraphicsImageViewer::scaleRangeChanged);

    // 1000 x 1000 in 400 x 300 refits at min(0.4, 0.3) = 0.3, giving 300 x 300 centred at x 50.
    shown.window.resize(400, 300);
    // The refit is waited for, since it does not happen within the resize call.
    QTRY_COMPARE_WITH_TIMEOUT(shown.viewer->scale(), double(0.3f), testsupport::kWorkWaitMs);
    QCOMPARE(ranges.last().at(0).toDouble(), double(0.3f));
    QCOMPARE(shown.viewer->imageRect(), QRect(QPoint(50, 0), QPoint(350, 300)));
    // The smaller rendering is asked for once the resizing has settled.
    QTRY_VERIFY_WITH_TIMEOUT(!requests.isEmpty(), testsupport::kWorkWaitMs);
    // The rendering asked for is the shown size, 300 x 300, with bilinear filtering.
    QCOMPARE(requests.last().at(0).toSize(), QSize(300, 300));
    QCOMPARE(requests.last().at(1).value<ScalingFilter>(), FilterBilinear);
}

void TestImageViewer::smoothScrolling_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("travel");

    // Back to back, so every step after the first finds the last one running.
    QTest::newRow("one step down") << QList<int>{1} << 220;
    // The first step travels 220, and each further step in the same direction adds 286: 220 + 286
    // = 506, and 506 + 286 = 792.
    QTest::newRow("two steps down") << QList<int>{1, 1} << 506;
    QTest::newRow("three steps down") << QList<int>{1, 1, 1} << 792;
    // A step in the opposite direction ends one plain step above the start, as if the step down
    // had not been made.
    QTest::newRow("down, then up restarts") << QList<int>{1, -1} << -220;
    QTest::newRow("two steps up") << QList<int>{-1, -1} << -506;
}

void TestImageViewer::smoothScrolling()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, travel);

    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->setExpandImage(false);
    shown.viewer->showImage(picture(QSize(500, 5000)));
    shown.viewer->setFitWidth();
    QCOMPARE(shown.viewer->scale(), 1.0);
    // From the middle of the picture, with room both ways.
    shown.viewer->scrollToPosition(shown.x(), shown.y() + 2000);
    const int start = shown.y();
    const int startX = shown.x();

    for (int step : steps)
        step > 0 ? shown.viewer->scrollDown() : shown.viewer->scrollUp();
    QTRY_COMPARE_WITH_TIMEOUT(shown.y(), start + travel, testsupport::kWorkWaitMs);
    // The extra wait checks that the scroll stops at the target and does not run past it.
    QTest::qWait(200);
    QCOMPARE(shown.y(), start + travel);
    QCOMPARE(shown.x(), startX);
}

void TestImageViewer::wheel_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<double>("factor");

    // A notch up multiplies the scale by 1.2, and a notch down by 0.8 rather than by 1 / 1.2.
    QTest::newRow("up zooms in") << QPoint(0, 120) << int(Qt::NoScrollPhase) << true << 1.2;
    QTest::newRow("down zooms out") << QPoint(0, -120) << int(Qt::NoScrollPhase) << true << 0.8;
    // A sideways notch, the start or end phase of a touchpad gesture, and a notch while
    // interaction is off all leave the scale alone. They are still accepted, which the check that
    // nothing reached the parent confirms.
    QTest::newRow("sideways only") << QPoint(120, 0) << int(Qt::NoScrollPhase) << true << 1.0;
    QTest::newRow("touchpad begins") << QPoint(0, 120) << int(Qt::ScrollBegin) << true << 1.0;
    QTest::newRow("touchpad ends") << QPoint(0, 120) << int(Qt::ScrollEnd) << true << 1.0;
    QTest::newRow("interaction off") << QPoint(0, 120) << int(Qt::NoScrollPhase) << false << 1.0;
}

void TestImageViewer::wheel()
{
    QFETCH(QPoint, angle);
    QFETCH(int, phase);
    QFETCH(bool, interaction);
    QFETCH(double, factor);

    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->showImage(picture(QSize(3000, 2000)));
    // Actual size, so the 3000 x 2000 picture starts at scale 1.
    shown.viewer->setFitOriginal();
    if (!interaction)
        shown.viewer->disableMouseInteraction();
    const QPoint at(200, 150);
    // The real cursor is put over the same point the event names, so the two agree.
    QCursor::setPos(shown.viewport()->mapToGlobal(at));
    const QPointF under = picturePointAt(*shown.viewer, at);
    const QPoint position(shown.x(), shown.y());

    // The viewer must accept every row's event, including those it does not act on.
    QVERIFY(spinWheel(shown.viewport(), at, angle, Qt::ScrollPhase(phase)));

    QCOMPARE(shown.wheelsPassed.count, 0);
    QCOMPARE(shown.viewer->scale(), double(float(factor)));
    if (factor == 1.0) {
        QCOMPARE(QPoint(shown.x(), shown.y()), position);
        return;
    }
    // The picture point under the cursor stays under it.
    const QPointF underNow = picturePointAt(*shown.viewer, at);
    QVERIFY2(std::abs(underNow.x() - under.x()) <= 1 && std::abs(underNow.y() - under.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 instead of %3,%4")
                            .arg(underNow.x()).arg(underNow.y()).arg(under.x()).arg(under.y())));
}

void TestImageViewer::rightDragZooms()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->setExpandImage(false);
    shown.viewer->showImage(picture(QSize(400, 300)));
    QSignalSpy changes(shown.viewer, &GraphicsImageViewer::scaleChanged);
    QWidget *viewport = shown.viewport();

    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(400, 300));
    // A move of 3 pixels does not start a zoom.
    QTest::mouseMove(viewport, QPoint(400, 297));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(shown.viewer->scale(), 1.0);

    // 0.3 % per pixel of travel up, compounding from move to move.
    QTest::mouseMove(viewport, QPoint(400, 250));
    // 50 pixels up give 1 + 50 * 0.003 = 1.15; the cursor shows the vertical resize shape while
    // the zoom runs.
    QVERIFY(qFuzzyCompare(float(shown.viewer->scale()), 1.15f));
    QCOMPARE(shown.viewer->cursor().shape(), Qt::SizeVerCursor);
    QTest::mouseMove(viewport, QPoint(400, 200));
    // The next 50 pixels compound: 1.15 * 1.15 = 1.3225.
    QVERIFY(qFuzzyCompare(float(shown.viewer->scale()), 1.3225f));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(shown.viewer->fitMode(), FitFree);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(400, 200));
    // Releasing the button restores the arrow cursor.
    QCOMPARE(shown.viewer->cursor().shape(), Qt::ArrowCursor);

    // Down zooms out again, not below the smallest scale (actual size for
    // a picture that fits).
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(400, 200));
    // 50 pixels down give a factor of 1 - 50 * 0.003 = 0.85.
    QTest::mouseMove(viewport, QPoint(400, 250));
    QVERIFY(qFuzzyCompare(float(shown.viewer->scale()), float(1.3225 * 0.85)));
    // 100 more pixels would give 0.7 times 1.124 = 0.787, which is held at the smallest scale of
    // 1.
    QTest::mouseMove(viewport, QPoint(400, 350));
    QCOMPARE(shown.viewer->scale(), 1.0);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(400, 350));
}

void TestImageViewer::leftDrag_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("scrolled");
    QTest::addColumn<int>("draggedOut");

    // Pressed at 400, 300; the picture is shown at actual size.
    QTest::newRow("large picture pans with the mouse")
        << QSize(3000, 2000) << QList<QPoint>{{380, 290}, {350, 280}} << QPoint(50, 20) << 0;
    // The move down by 30 scrolls up by 30. A picture larger than the viewport never emits
    // draggedOut.
    QTest::newRow("large picture never drags out")
        << QSize(3000, 2000) << QList<QPoint>{{400, 330}} << QPoint(0, -30) << 0;
    // Each move is 10 pixels from the press along both axes. The rows fit a rule of more than 10
    // pixels along either axis, not the straight-line distance, which here is 14.
    QTest::newRow("fitting picture: 10 pixels are not enough")
        << QSize(400, 300) << QList<QPoint>{{410, 290}, {390, 310}} << QPoint() << 0;
    // The first move is 5 pixels and does nothing; the second is 11 pixels and drags out once.
    QTest::newRow("fitting picture: 11 pixels drag out")
        << QSize(400, 300) << QList<QPoint>{{405, 300}, {411, 300}} << QPoint() << 1;
    // Every move past the threshold emits again, so three moves give three signals.
    QTest::newRow("fitting picture: every further move again")
        << QSize(400, 300) << QList<QPoint>{{400, 320}, {400, 330}, {400, 340}} << QPoint() << 3;
}

void TestImageViewer::leftDrag()
{
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, scrolled);
    QFETCH(int, draggedOut);

    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.viewer->setExpandImage(false);
    shown.viewer->showImage(picture(size));
    shown.viewer->setFitOriginal();
    QSignalSpy out(shown.viewer, &GraphicsImageViewer::draggedOut);
    // The scroll change is measured from here, after the switch to actual size.
    const QPoint start(shown.x(), shown.y());

    QTest::mousePress(shown.viewport(), Qt::LeftButton, {}, QPoint(400, 300));
    for (const QPoint &pos : moves)
        QTest::mouseMove(shown.viewport(), pos);
    // The release is at the last move, so it adds no movement of its own.
    QTest::mouseRelease(shown.viewport(), Qt::LeftButton, {}, moves.last());

    // Panning moves the view against the mouse: going from 400, 300 to 350, 280 scrolls by +50,
    // +20.
    QCOMPARE(QPoint(shown.x(), shown.y()) - start, scrolled);
    QCOMPARE(out.count(), draggedOut);
    // A left drag never changes the scale.
    QCOMPARE(shown.viewer->scale(), 1.0);
}

void TestImageViewer::withoutPictureNothingMoves()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QSignalSpy changes(shown.viewer, &GraphicsImageViewer::scaleChanged);
    // Every call here must be a no-op without a picture. toggleLockView in particular must not
    // turn the lock on.
    shown.viewer->zoomIn();
    shown.viewer->zoom(3.0f);
    shown.viewer->setFitWidth();
    shown.viewer->toggleLockView();
    shown.viewer->scrollDown();
    // The wait gives any scroll that scrollDown might start time to run.
    QTest::qWait(250);

    QCOMPARE(changes.count(), 0);
    QCOMPARE(shown.viewer->scale(), 1.0);
    QVERIFY(!shown.viewer->lockViewEnabled());
    QVERIFY(!shown.viewer->hasImage());
    // With no picture the viewer reports that the picture fits and that the source is 0 x 0.
    QVERIFY(shown.viewer->imageFitsViewport());
    QCOMPARE(shown.viewer->sourceSize(), QSize(0, 0));
    QVERIFY(shown.viewer->currentImage().isNull());
}

VELLUMIX_TEST_MAIN(TestImageViewer)
#include "tst_imageviewer.moc"
