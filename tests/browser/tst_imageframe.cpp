/*
 * Tests the image frame that joins the viewer to a zoom slider and four zoom actions, and tests
 * the video slider's handling of clicks and drags. The frame tests build a Page and wait for its
 * window to be exposed. They then show a generated picture and check the zoom state, which actions
 * are enabled, the slider's value or the pixels the viewer reports. The slider tests send
 * synthetic mouse events to a VideoSlider of fixed size and read the values it reports through
 * sliderMovedX. Each _data method supplies rows that the test of the same name reads with QFETCH.
 */
#include "testsupport.h"

#include "imageviewerwidget.h"
#include "iqimageframe.h"
#include "qdoubleslider.h"
#include "qicomovie.h"
#include "videoslider.h"

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// Only the size matters to these tests, since it alone sets the fit scale; the plain fill keeps
// the picture cheap to build.
QImage picture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// The frame as the editing page sets it up: the viewer filling it, the zoom
// slider and the four zoom actions handed in.
struct Page
{
    IQImageFrame frame;
    QDoubleSlider slider;
    QAction actualSize{QStringLiteral("Actual Size")};
    QAction fit{QStringLiteral("Fit In")};
    QAction zoomIn{QStringLiteral("Zoom In")};
    QAction zoomOut{QStringLiteral("Zoom Out")};
    ImageViewerWidget *viewer = nullptr;

    // The layout has to exist before createViewer, which is given it. findChild only finds the
    // viewer after createViewer has run, so moving that line up leaves viewer null.
    Page()
    {
        auto *layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        frame.createViewer(layout);
        frame.setZoomSlider(&slider);
        frame.setZoomActions(&actualSize, &fit, &zoomIn, &zoomOut);
        viewer = frame.findChild<ImageViewerWidget *>();
        // With zero margins the viewer gets the whole 800 x 600, which the expected fit scales
        // depend on: 1000 x 1000 fits at 600 / 1000 = 0.6.
        frame.resize(800, 600);
        frame.show();
    }
    // The order follows the data column (Fit In, Actual Size, Zoom In, Zoom Out), not the order
    // the actions are declared in.
    QList<bool> enabled() const
    {
        return {fit.isEnabled(), actualSize.isEnabled(), zoomIn.isEnabled(), zoomOut.isEnabled()};
    }
};

} // namespace

class TestImageFrame : public QObject
{
    Q_OBJECT

private slots:
    void zoomActionsFollowState_data();
    void zoomActionsFollowState();
    void sliderFollowsViewer();
    void viewerShowsThePixelsHeld_data();
    void viewerShowsThePixelsHeld();
    void showAnimationReportsRefusal_data();
    void showAnimationReportsRefusal();
    void videoSliderClick_data();
    void videoSliderClick();
    void videoSliderDrag();
};

void TestImageFrame::zoomActionsFollowState_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("action");
    QTest::addColumn<ZoomState>("state");
    // Fit In, Actual Size, Zoom In, Zoom Out.
    QTest::addColumn<QList<bool>>("enabled");

    // The frame's viewer is 800 x 600 and expands small pictures.
    QTest::newRow("picture closed") << QSize(1000, 1000) << "close" << ZoomFitWindow
                                    << QList<bool>{false, false, false, false};
    // An empty action leaves the picture as shown, fitted at 0.6. That is also its smallest scale,
    // so Fit In and Zoom Out are off.
    QTest::newRow("fit to window") << QSize(1000, 1000) << "" << ZoomFitWindow
                                   << QList<bool>{false, true, true, false};
    QTest::newRow("actual size") << QSize(1000, 1000) << "actual size" << ZoomActualSize
                                 << QList<bool>{true, false, true, true};
    // A slider value of 10.0 is the largest scale, so only Zoom In is off.
    QTest::newRow("free zoom at the largest scale") << QSize(1000, 1000) << "zoom 10" << ZoomAtMaximum
                                                    << QList<bool>{true, true, false, true};
    // 400 x 300 fits at 2, but may be zoomed down to 1.
    QTest::newRow("free zoom at the smallest scale") << QSize(400, 300) << "zoom 1" << ZoomAtMinimum
                                                     << QList<bool>{true, true, true, false};
    // Fitting to the width gives a scale that is neither fitted, actual size, smallest nor
    // largest, so every action stays enabled.
    QTest::newRow("fit to width") << QSize(1000, 1000) << "fit width" << ZoomOther
                                  << QList<bool>{true, true, true, true};
}

void TestImageFrame::zoomActionsFollowState()
{
    QFETCH(QSize, size);
    QFETCH(QString, action);
    QFETCH(ZoomState, state);
    QFETCH(QList<bool>, enabled);

    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.frame));
    page.frame.showImage(picture(size));

    // Any action string that matches no branch, such as the empty one, sends no command before the
    // actions are updated.
    if (action == QLatin1String("close"))
        page.frame.closeImage();
    else if (action == QLatin1String("actual size"))
        page.frame.showActualSize();
    else if (action == QLatin1String("zoom 10"))
        page.slider.setValue(10.0);
    else if (action == QLatin1String("zoom 1"))
        page.slider.setValue(1.0);
    else if (action == QLatin1String("fit width"))
        page.viewer->setFitMode(FitWidth);
    // The main window asks after each of its commands.
    page.frame.updateZoomActions();

    // The state is checked before the actions, so a failure shows whether the state or the mapping
    // from state to actions went wrong.
    QCOMPARE(page.frame.zoomState(), state);
    QCOMPARE(page.enabled(), enabled);
}

void TestImageFrame::sliderFollowsViewer()
{
    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.frame));
    page.frame.showImage(picture(QSize(1000, 1000)));
    // The slider holds scale times 10000: the fit scale 0.6 becomes 6000 and the largest scale 10
    // becomes 100000.
    QCOMPARE(page.slider.minimum(), 6000);
    QCOMPARE(page.slider.maximum(), 100000);
    QCOMPARE(page.slider.value(), 6000);

    // A move of the slider zooms once, and the viewer's answer does not move
    // the slider again.
    QSignalSpy scales(page.viewer, &ImageViewerWidget::scaleChanged);
    // One page step adds 10 slider units, which is 0.001 of scale: 6000 becomes 6010, and the
    // viewer gets 0.601.
    page.slider.triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(scales.count(), 1);
    // The viewer keeps its scale in single precision, so the expected value is the float 0.601
    // widened to double.
    QCOMPARE(page.viewer->scale(), double(0.601f));
    QCOMPARE(page.slider.value(), 6010);

    page.frame.zoomIn();
    QCOMPARE(scales.count(), 2);
    // The slider value is the viewer's scale times 10000, truncated to an int.
    QCOMPARE(page.slider.value(), int(page.viewer->scale() * 10000.0));
    page.frame.fitToWindow();
    QCOMPARE(page.slider.value(), 6000);
    // Zooming changes only how the picture is shown; the frame still holds the source at 1000 x
    // 1000.
    QCOMPARE(page.frame.image().size(), QSize(1000, 1000));
}

// The viewer shows what QPixmap::fromImage makes of the held image, through
// all three ways in, and its picture outlives the frame's copy of the image.
void TestImageFrame::viewerShowsThePixelsHeld_data()
{
    // The formats cover 32-bit opaque, straight and premultiplied alpha, and 24-bit rows.
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("translucent");

    QTest::newRow("RGB32") << QImage::Format_RGB32 << false;
    QTest::newRow("opaque ARGB32") << QImage::Format_ARGB32 << false;
    QTest::newRow("translucent ARGB32") << QImage::Format_ARGB32 << true;
    QTest::newRow("opaque premultiplied") << QImage::Format_ARGB32_Premultiplied << false;
    QTest::newRow("translucent premultiplied") << QImage::Format_ARGB32_Premultiplied << true;
    QTest::newRow("RGB888") << QImage::Format_RGB888 << false;
}

void TestImageFrame::viewerShowsThePixelsHeld()
{
    QFETCH(QImage::Format, format);
    QFETCH(bool, translucent);

    // Odd sides catch a wrong row length.
    const auto makeImage = [&](int seed) {
        // Each image is built as ARGB32 and then converted, so every row holds the same content in
        // the format under test. The seed scales the red channel so the three images differ, and
        // the translucent rows give the diagonal an alpha of 90.
        QImage image(113, 157, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba((x * seed) & 0xff, (y * 3) & 0xff, (x ^ y) & 0xff,
                                           translucent && x == y ? 90 : 255));
        return image.convertToFormat(format);
    };

    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.frame));
    const QImage first = makeImage(1);
    const QImage second = makeImage(2);
    const QImage third = makeImage(3);
    page.frame.showImage(first);
    // The expected image goes through the same pixmap conversion, so the format and
    // premultiplication it ends in match what the viewer can hold.
    QCOMPARE(page.viewer->currentImage(), QPixmap::fromImage(first).toImage());
    // updateImage is the second way in; it must replace the pixels just as showImage does.
    page.frame.updateImage(second);
    QCOMPARE(page.viewer->currentImage(), QPixmap::fromImage(second).toImage());
    {
        // A fresh temporary is passed rather than third, so no image in the test shares the data
        // the frame receives.
        page.frame.resetImage(makeImage(3));
        const QImage shown = page.viewer->currentImage();
        page.frame.closeImage();
        QVERIFY(page.frame.image().isNull());
        // The pixels taken before closeImage still match third after the frame's image has become
        // null.
        QCOMPARE(shown, QPixmap::fromImage(third).toImage());
    }
}

void TestImageFrame::showAnimationReportsRefusal_data()
{
    QTest::addColumn<bool>("withViewer");

    QTest::newRow("refused by the viewer") << true;
    QTest::newRow("no viewer yet") << false;
}

void TestImageFrame::showAnimationReportsRefusal()
{
    QFETCH(bool, withViewer);

    // In the second row the frame has a layout but no viewer.
    IQImageFrame frame;
    auto *layout = new QVBoxLayout(&frame);
    if (withViewer)
        frame.createViewer(layout);
    // Either way the reader is deleted for the caller: the sanitizers see a
    // leak or a second delete.
    auto *reader = new QIcoMovie;
    // The open fails, so showAnimation receives a reader with nothing loaded.
    QVERIFY(!reader->open(QStringLiteral("/nonexistent/missing.ico")));
    // showAnimation reports failure both when a viewer exists and when none does.
    QVERIFY(!frame.showAnimation(reader));
}

void TestImageFrame::videoSliderClick_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("at");
    // -1: the click changes nothing.
    QTest::addColumn<int>("value");

    // The slider is 200 pixels long and starts at 7 (or its minimum).
    QTest::newRow("middle") << Qt::Horizontal << 0 << 9 << Qt::LeftButton << QPoint(100, 10) << 4;
    // The expected values match minimum + position * (maximum - minimum) / 200, truncated. At x =
    // 0 this gives the minimum.
    QTest::newRow("left end") << Qt::Horizontal << 0 << 9 << Qt::LeftButton << QPoint(0, 10) << 0;
    // 199 * 9 / 200 = 8.955, which truncates to 8, so the last pixel does not reach the maximum.
    QTest::newRow("right end truncates") << Qt::Horizontal << 0 << 9 << Qt::LeftButton << QPoint(199, 10) << 8;
    // 150 * 10 / 200 = 7.5 truncates to 7, which added to the minimum of 10 gives 17.
    QTest::newRow("range from 10") << Qt::Horizontal << 10 << 20 << Qt::LeftButton << QPoint(150, 10) << 17;
    // Only the left button moves the slider; -1 marks a click that must leave the value and the
    // signal count unchanged.
    QTest::newRow("right button") << Qt::Horizontal << 0 << 9 << Qt::RightButton << QPoint(100, 10) << -1;
    QTest::newRow("vertical, bottom is the minimum")
        << Qt::Vertical << 0 << 9 << Qt::LeftButton << QPoint(10, 199) << 0;
    // Vertically the distance is counted up from the bottom: (200 - 50) * 9 / 200 = 6.75, which
    // truncates to 6.
    QTest::newRow("vertical, upper quarter") << Qt::Vertical << 0 << 9 << Qt::LeftButton << QPoint(10, 50) << 6;
}

void TestImageFrame::videoSliderClick()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    QFETCH(int, value);

    VideoSlider slider;
    slider.setOrientation(orientation);
    slider.setRange(minimum, maximum);
    // The slider starts at 7, or at the minimum when that is above 7, so a click that lands on the
    // start value can still be told apart.
    slider.setValue(qMax(minimum, 7));
    // The fixed 200 pixel length is what the expected values in the data rows are worked out from.
    slider.setFixedSize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const int start = slider.value();

    // The first argument of each sliderMovedX is the new value.
    QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
    QTest::mouseClick(&slider, button, {}, at);

    // In this branch the click must not move the slider and must emit nothing.
    if (value < 0) {
        QCOMPARE(slider.value(), start);
        QCOMPARE(moved.count(), 0);
        return;
    }
    QCOMPARE(slider.value(), value);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), value);
}

void TestImageFrame::videoSliderDrag()
{
    VideoSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 99);
    slider.setFixedSize(200, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);

    // The press at 20 gives 20 * 99 / 200 = 9.9, which is 9; the moves to 120 and 180 give 59 and
    // 89.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(&slider, QPoint(120, 10));
    QTest::mouseMove(&slider, QPoint(180, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(180, 10));
    // This move comes after the release, so it must emit nothing and leave the value at 89.
    QTest::mouseMove(&slider, QPoint(60, 10));

    QList<int> positions;
    for (const QList<QVariant> &signal : moved)
        positions << signal.at(0).toInt();
    // One emission per press or move while the button is held, and none for the move made after
    // the release.
    QCOMPARE(positions, (QList<int>{9, 59, 89}));
    QCOMPARE(slider.value(), 89);
}

VELLUMIX_TEST_MAIN(TestImageFrame)
#include "tst_imageframe.moc"
