/*
 * Drives IQImageDisplayController on a real QGraphicsView. Stage makes a shown view whose viewport
 * is exactly a given size and attaches the controller to it. Its items() and shown() read back the
 * pixmap items the controller puts in the scene. Each test sets an image and then calls a scaling,
 * zooming, fitting, turning, cropping, colour-copying or dragging method. It then checks scale(),
 * the single shown item's size and pixels, the scene rectangle, the scroll-bar values or the
 * controller's image. marked() puts a red quarter in the top left, so a turn or a crop shows in
 * the pixels.
 */
#include "testsupport.h"

#include "iqimagedisplaycontroller.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Red top left quarter on blue, so that a turn or a crop shows where it went.
QImage marked(const QSize &size)
{
    // ARGB32 keeps the colours exact for pixelColor comparisons; for odd sizes `size / 2` rounds
    // down, so 101 x 51 gets a 50 x 25 red quarter.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::red);
    return image;
}

// A view whose viewport can be squeezed to nothing.
class View : public QGraphicsView
{
public:
    using QGraphicsView::setViewportMargins;
};

// A shown view whose viewport is exactly `viewport` (no frame, no scroll bars)
// with the controller on it.
struct Stage
{
    View view;
    // Declared after the view, the controller is built once the view exists and is destroyed
    // before it.
    IQImageDisplayController controller{&view};

    // With no frame and no scroll bars, resize() makes the viewport exactly `viewport`;
    // scrollKeepsTheCentre relies on a page step of 200.
    explicit Stage(const QSize &viewport = QSize(200, 200))
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(viewport);
        view.show();
    }
    // Tests call this before driving the controller, so that sizes and scrolling are settled.
    bool ready() { return QTest::qWaitForWindowExposed(&view); }

    QList<QGraphicsPixmapItem *> items() const
    {
        QList<QGraphicsPixmapItem *> found;
        // Only pixmap items are collected; other scene items are ignored.
        for (QGraphicsItem *item : view.scene()->items()) {
            if (auto *pixmapItem = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
                found << pixmapItem;
        }
        return found;
    }
    // What the scene shows.
    QImage shown() const
    {
        const QList<QGraphicsPixmapItem *> found = items();
        // Null unless exactly one pixmap item is in the scene, so an item left behind after
        // re-rendering fails the comparison.
        return found.size() == 1 ? found.first()->pixmap().toImage() : QImage();
    }
    QPoint scroll() const { return QPoint(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()); }
};

// The held image changes nothing but its colours in place.
QImage copyCase(const QString &held)
{
    // "null" gives a null image. Otherwise it is 3 x 2 in the named format, ARGB32 by default,
    // filled with one colour: index 0 of a one-entry table for Indexed8.
    if (held == QLatin1String("null"))
        return QImage();
    QImage image(3, 2, held == QLatin1String("RGB888")    ? QImage::Format_RGB888
                       : held == QLatin1String("Indexed8") ? QImage::Format_Indexed8
                                                           : QImage::Format_ARGB32);
    if (image.format() == QImage::Format_Indexed8) {
        image.setColorTable({qRgb(1, 2, 3)});
        image.fill(0);
    } else {
        image.fill(QColor(7, 7, 7));
    }
    return image;
}

// A probe colour for every pixel, alpha included.
QRgb probe(int x, int y)
{
    // Every pixel of the 3 x 2 buffer gets a different colour; alpha runs from 120 to 131.
    return qRgba(10 + x, 100 + y, 200 - x, 120 + 5 * x + y);
}

} // namespace

class TestImageDisplayController : public QObject
{
    Q_OBJECT

private slots:
    void rerender_data();
    void rerender();
    void scrollKeepsTheCentre();
    void zoomToRect_data();
    void zoomToRect();
    void fitToView_data();
    void fitToView();
    void refusedInput_data();
    void refusedInput();
    void rotate_data();
    void rotate();
    void crop();
    void copyColourData_data();
    void copyColourData();
    void copyColourImage_data();
    void copyColourImage();
    void dragPans_data();
    void dragPans();
};

void TestImageDisplayController::rerender_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("shown");

    // Expected sizes are the scaled sizes rounded: 101 × 0.5 = 50.5 becomes 51, 51 × 1.5 = 76.5
    // becomes 77 and 3 × 0.5 = 1.5 becomes 2.
    QTest::newRow("101 x 51 at 0.5") << QSize(101, 51) << 0.5 << QSize(51, 26);
    QTest::newRow("101 x 51 at 1.5") << QSize(101, 51) << 1.5 << QSize(152, 77);
    QTest::newRow("3 x 3 at 0.5") << QSize(3, 3) << 0.5 << QSize(2, 2);
}

void TestImageDisplayController::rerender()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QSize, shown);

    Stage display;
    QVERIFY(display.ready());
    display.controller.setImage(marked(size));
    // zoomBy comes first, so the checks show that setScale sets an absolute scale and replaces the
    // earlier rendering.
    display.controller.zoomBy(3.0);
    display.controller.setScale(scale);

    QCOMPARE(display.controller.scale(), scale);
    // The items it replaced are gone.
    QCOMPARE(display.items().size(), 1);
    QCOMPARE(display.shown().size(), shown);
    QCOMPARE(display.view.scene()->sceneRect(), QRectF(QPointF(0, 0), shown));
    QCOMPARE(display.shown().pixelColor(0, 0), QColor(Qt::red));
}

void TestImageDisplayController::scrollKeepsTheCentre()
{
    Stage display;
    QVERIFY(display.ready());
    // At scale 1 in a 200 x 200 viewport, scroll (100, 50) puts the point (200, 150) at the centre
    // of the viewport.
    display.controller.setImage(marked(QSize(400, 400)));
    display.view.horizontalScrollBar()->setValue(100);
    display.view.verticalScrollBar()->setValue(50);
    QCOMPARE(display.view.horizontalScrollBar()->pageStep(), 200);
    QCOMPARE(display.scroll(), QPoint(100, 50));

    // The point at the centre, (200, 150), goes to (400, 300).
    display.controller.zoomBy(2.0);
    QCOMPARE(display.scroll(), QPoint(300, 200));
    // Back by the ratio of the scales, not by the new scale.
    display.controller.setScale(1.0);
    QCOMPARE(display.scroll(), QPoint(100, 50));
}

void TestImageDisplayController::zoomToRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("scroll");

    // A 1000 x 1000 image at scale 1; corners (100, 200) and (500, 300) are
    // 400 apart across, whatever QRect::width() says.
    const QSize square(200, 200);
    // The scale is 200 over the larger extent, 200 / 400 = 0.5, and the scroll is the normalised
    // top-left corner times the scale: (100, 200) × 0.5 = (50, 100).
    QTest::newRow("wider than tall") << QRect(QPoint(100, 200), QPoint(500, 300)) << square << 0.5 << QPoint(50, 100);
    QTest::newRow("taller than wide") << QRect(QPoint(100, 100), QPoint(200, 500)) << square << 0.5
                                      << QPoint(50, 50);
    QTest::newRow("reversed corners") << QRect(QPoint(500, 300), QPoint(100, 200)) << square << 0.5
                                      << QPoint(50, 100);
    // Here 200 / 5 would give 40, but 2.0 is expected, so for these small rectangles the scale
    // stops at 2.0; the scroll is (10, 10) × 2 = (20, 20).
    QTest::newRow("tiny") << QRect(QPoint(10, 10), QPoint(15, 15)) << square << 2.0 << QPoint(20, 20);
    QTest::newRow("a point") << QRect(QPoint(30, 40), QPoint(30, 40)) << square << 2.0 << QPoint(60, 80);
    QTest::newRow("zero width") << QRect(QPoint(50, 100), QPoint(50, 500)) << square << 0.5 << QPoint(25, 50);
    // With no viewport nothing may change: the scale stays 1, and (-1, -1) stands for "the scroll
    // from before".
    QTest::newRow("empty viewport") << QRect(QPoint(100, 200), QPoint(500, 300)) << QSize(0, 0) << 1.0
                                    << QPoint(-1, -1);
}

void TestImageDisplayController::zoomToRect()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, viewport);
    QFETCH(double, scale);
    QFETCH(QPoint, scroll);

    Stage display(QSize(200, 200));
    QVERIFY(display.ready());
    display.controller.setImage(marked(QSize(1000, 1000)));
    if (viewport.isEmpty()) {
        // Margins of 100 on each side of a 200 x 200 view leave a 0 x 0 viewport.
        display.view.setViewportMargins(100, 100, 100, 100);
        QCOMPARE(display.view.viewport()->size(), QSize(0, 0));
    }
    const QPoint before = display.scroll();

    display.controller.zoomToRect(rect);

    QCOMPARE(display.controller.scale(), scale);
    // QSize times a double rounds, giving 500 x 500 at 0.5 and 2000 x 2000 at 2.0.
    QCOMPARE(display.shown().size(), QSize(1000, 1000) * scale);
    QCOMPARE(display.scroll(), scroll == QPoint(-1, -1) ? before : scroll);
}

void TestImageDisplayController::fitToView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("startScale");
    QTest::addColumn<QSize>("shown");

    // The scale is the smaller ratio, min(200 / 400, 200 / 100) = 0.5. The starting scale does not
    // matter, and the scroll goes back to (0, 0).
    QTest::newRow("wide") << QSize(400, 100) << 1.0 << QSize(200, 50);
    QTest::newRow("tall") << QSize(100, 400) << 1.0 << QSize(50, 200);
    QTest::newRow("tall, zoomed first") << QSize(100, 400) << 3.0 << QSize(50, 200);
}

void TestImageDisplayController::fitToView()
{
    QFETCH(QSize, size);
    QFETCH(double, startScale);
    QFETCH(QSize, shown);

    Stage display;
    QVERIFY(display.ready());
    display.controller.setImage(marked(size));
    display.controller.setScale(startScale);

    display.controller.fitToView();

    QCOMPARE(display.controller.scale(), 0.5);
    QCOMPARE(display.shown().size(), shown);
    QCOMPARE(display.scroll(), QPoint(0, 0));
}

void TestImageDisplayController::refusedInput_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("value");

    // Each row has no image or a value the controller must refuse, including very large and very
    // small but finite factors.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no image, set scale") << false << "set scale" << 2.0;
    QTest::newRow("no image, zoom by") << false << "zoom by" << 2.0;
    QTest::newRow("no image, fit") << false << "fit" << 0.0;
    QTest::newRow("no image, zoom to rectangle") << false << "zoom to rect" << 0.0;
    QTest::newRow("no image, rotate") << false << "rotate" << 90.0;
    QTest::newRow("no image, crop") << false << "crop" << 0.0;
    QTest::newRow("zoom by 0") << true << "zoom by" << 0.0;
    QTest::newRow("zoom by -1") << true << "zoom by" << -1.0;
    QTest::newRow("zoom by NaN") << true << "zoom by" << nan;
    QTest::newRow("zoom by infinity") << true << "zoom by" << inf;
    QTest::newRow("zoom by 1e6") << true << "zoom by" << 1e6;
    QTest::newRow("zoom by 1e-4") << true << "zoom by" << 1e-4;
    QTest::newRow("set scale 0") << true << "set scale" << 0.0;
    QTest::newRow("set scale NaN") << true << "set scale" << nan;
    QTest::newRow("set scale 1e300") << true << "set scale" << 1e300;
    QTest::newRow("rotate by NaN") << true << "rotate" << nan;
}

void TestImageDisplayController::refusedInput()
{
    QFETCH(bool, withImage);
    QFETCH(QString, operation);
    QFETCH(double, value);

    Stage display;
    QVERIFY(display.ready());
    if (withImage)
        display.controller.setImage(marked(QSize(300, 100)));
    const QImage before = display.shown();

    IQImageDisplayController &controller = display.controller;
    // zoomToRect and crop use a fixed 10 x 10 rectangle, and fit ignores the value.
    if (operation == QLatin1String("set scale"))
        controller.setScale(value);
    else if (operation == QLatin1String("zoom by"))
        controller.zoomBy(value);
    else if (operation == QLatin1String("fit"))
        controller.fitToView();
    else if (operation == QLatin1String("zoom to rect"))
        controller.zoomToRect(QRect(0, 0, 10, 10));
    else if (operation == QLatin1String("rotate"))
        controller.rotate(value, false);
    else
        controller.crop(QRect(0, 0, 10, 10));

    // A refused call leaves the scale at 1, the scene unchanged and the image held (or absent) as
    // before.
    QCOMPARE(controller.scale(), 1.0);
    QCOMPARE(display.shown(), before);
    QCOMPARE(controller.image().isNull(), !withImage);
    // Nothing stuck: the next zoom works as ever.
    controller.zoomBy(2.0);
    QCOMPARE(controller.scale(), withImage ? 2.0 : 1.0);
    if (withImage)
        QCOMPARE(display.shown().size(), QSize(600, 200));
}

void TestImageDisplayController::rotate_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("previewOnly");
    QTest::addColumn<double>("sameAs");  // the single turn it must look like
    QTest::addColumn<bool>("kept");

    // `sameAs` is the single turn the result must look like, and `kept` says whether the source
    // keeps the turn at the next rendering. Preview-only turns each start from the unturned
    // source, so two of them look like one; 370 looks like 10.
    QTest::newRow("90") << 90.0 << 1 << false << 90.0 << true;
    QTest::newRow("90, preview only") << 90.0 << 1 << true << 90.0 << false;
    QTest::newRow("90 twice") << 90.0 << 2 << false << 180.0 << true;
    QTest::newRow("90 twice, preview only") << 90.0 << 2 << true << 90.0 << false;
    QTest::newRow("370") << 370.0 << 1 << false << 10.0 << true;
    QTest::newRow("370, preview only") << 370.0 << 1 << true << 10.0 << false;
}

void TestImageDisplayController::rotate()
{
    QFETCH(double, degrees);
    QFETCH(int, times);
    QFETCH(bool, previewOnly);
    QFETCH(double, sameAs);
    QFETCH(bool, kept);

    // At scale 0.5 a 120 x 60 image shows as 60 x 30.
    const QImage image = marked(QSize(120, 60));
    // The expected picture is the half-size image turned by `sameAs`; for 10 degrees its bounding
    // box is larger than 60 x 30.
    QTransform turn;
    turn.rotate(sameAs);
    const QImage expected = image.scaled(60, 30).transformed(turn);

    Stage display;
    QVERIFY(display.ready());
    display.controller.setImage(image);
    display.controller.setScale(0.5);
    for (int i = 0; i < times; ++i)
        display.controller.rotate(degrees, previewOnly);

    QCOMPARE(display.items().size(), 1);
    const QImage shown = display.shown();
    QCOMPARE(shown.size(), expected.size());
    // Pixel checks run only for 90 and 180 degrees, where the red quarter lands in a clean corner.
    if (sameAs == 90.0) {
        // The red quarter went from the top left to the top right.
        QCOMPARE(shown.pixelColor(shown.width() - 5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::blue));
    } else if (sameAs == 180.0) {
        QCOMPARE(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(Qt::red));
    }

    // The next rendering starts from the source: turned only when kept.
    display.controller.setScale(1.0);
    const QSize upright(120, 60);
    if (!kept)
        QCOMPARE(display.shown().size(), upright);
    else if (sameAs == 180.0)
        QCOMPARE(display.shown().pixelColor(115, 55), QColor(Qt::red));
    else
        QCOMPARE(display.shown().size(), image.transformed(turn).size());
}

void TestImageDisplayController::crop()
{
    Stage display;
    QVERIFY(display.ready());
    display.controller.setImage(marked(QSize(100, 60)));
    display.controller.setScale(2.0);

    // Corners of the shown (doubled) picture, given the wrong way round: the
    // red quarter ends at 100 across.
    display.controller.crop(QRect(QPoint(110, 40), QPoint(90, 20)));

    const QImage cropped = display.controller.image();
    // The corners normalise to (90, 20)–(110, 40), which is 21 pixels each way counting both ends.
    // The crop keeps the rectangle's size on the shown picture, not half of it. Afterwards the
    // scale is back to 1.
    QCOMPARE(cropped.size(), QSize(21, 21));
    QCOMPARE(cropped.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(cropped.pixelColor(20, 0), QColor(Qt::blue));
    QCOMPARE(display.controller.scale(), 1.0);
    QCOMPARE(display.shown().size(), QSize(21, 21));
}

void TestImageDisplayController::copyColourData_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("sourceFormat");
    QTest::addColumn<int>("widthChange");
    // For an RGB888 source the stride is width × 3 + 2 + change, so -2 gives rows of 9 bytes with
    // no padding and -3 gives 8, one byte short of a row. An ARGB32 source is passed a stride of
    // 0.
    QTest::addColumn<int>("strideChange");  // RGB888: 0 gives width x 3 + 2
    QTest::addColumn<int>("lengthChange");
    QTest::addColumn<bool>("copied");

    const int argb = QImage::Format_ARGB32;
    const int rgb = QImage::Format_RGB888;
    QTest::newRow("ARGB32 from ARGB32") << "ARGB32" << argb << 0 << 0 << 0 << true;
    QTest::newRow("ARGB32 from RGB888") << "ARGB32" << rgb << 0 << 0 << 0 << true;
    QTest::newRow("RGB888 from ARGB32") << "RGB888" << argb << 0 << 0 << 0 << true;
    QTest::newRow("RGB888 from RGB888") << "RGB888" << rgb << 0 << 0 << 0 << true;
    QTest::newRow("RGB888 from RGB888, rows without padding") << "RGB888" << rgb << 0 << -2 << 0 << true;
    QTest::newRow("one byte short, ARGB32") << "ARGB32" << argb << 0 << 0 << -1 << false;
    QTest::newRow("one byte short, RGB888") << "RGB888" << rgb << 0 << 0 << -1 << false;
    QTest::newRow("wrong width") << "ARGB32" << argb << -1 << 0 << 0 << false;
    QTest::newRow("short stride") << "ARGB32" << rgb << 0 << -3 << 0 << false;
    QTest::newRow("other source format") << "ARGB32" << int(QImage::Format_RGB32) << 0 << 0 << 0 << false;
    QTest::newRow("Indexed8 held image") << "Indexed8" << argb << 0 << 0 << 0 << false;
    QTest::newRow("null held image") << "null" << argb << 0 << 0 << 0 << false;
}

void TestImageDisplayController::copyColourData()
{
    QFETCH(QString, held);
    QFETCH(int, sourceFormat);
    QFETCH(int, widthChange);
    QFETCH(int, strideChange);
    QFETCH(int, lengthChange);
    QFETCH(bool, copied);

    // Three pixels a row: RGB888 rows of 9 bytes, which no 4-byte alignment
    // hides.
    const int width = 3;
    const int height = 2;
    const bool source32 = sourceFormat == QImage::Format_ARGB32;
    // rowBytes is 12 for ARGB32 (3 × 4) and the stride otherwise, for example 11 when there is no
    // change.
    const int stride = source32 ? 0 : width * 3 + 2 + strideChange;
    const int rowBytes = source32 ? width * 4 : stride;
    // Padding bytes keep 0xee, so reading them as pixels would show up.
    QByteArray buffer(rowBytes * height, char(0xee));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb colour = probe(x, y);
            char *at = buffer.data() + y * rowBytes + x * (source32 ? 4 : 3);
            if (source32) {
                // The QRgb is copied in host byte order, the in-memory layout of ARGB32.
                std::memcpy(at, &colour, 4);
            } else {
                at[0] = char(qRed(colour));
                at[1] = char(qGreen(colour));
                at[2] = char(qBlue(colour));
            }
        }
    }

    Stage display;
    QVERIFY(display.ready());
    const QImage start = copyCase(held);
    display.controller.setImage(start);
    // At scale 2 the 3 x 2 image must be shown again at 6 x 4 after the copy.
    display.controller.setScale(2.0);
    const QImage shownBefore = display.shown();

    // The length passed is the buffer size plus `lengthChange`, so -1 is one byte short.
    QCOMPARE(display.controller.copyColourData(reinterpret_cast<const uchar *>(buffer.constData()),
                                               buffer.size() + lengthChange, width + widthChange, stride,
                                               sourceFormat),
             copied);

    const QImage &image = display.controller.image();
    if (!copied) {
        QCOMPARE(image, start);
        QCOMPARE(display.shown(), shownBefore);
        return;
    }
    QCOMPARE(image.format(), start.format());
    // Alpha is kept only from an ARGB32 source into an ARGB32 image; otherwise every pixel is
    // expected opaque.
    const bool alphaKept = source32 && image.format() == QImage::Format_ARGB32;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb colour = probe(x, y);
            const QRgb wanted = qRgba(qRed(colour), qGreen(colour), qBlue(colour), alphaKept ? qAlpha(colour) : 255);
            // Compared as hex strings, so a failure prints both pixel values readably.
            QCOMPARE(QString::number(image.pixel(x, y), 16), QString::number(wanted, 16));
        }
    }
    // Shown again at the same scale.
    QCOMPARE(display.controller.scale(), 2.0);
    QCOMPARE(display.shown().size(), QSize(6, 4));
}

void TestImageDisplayController::copyColourImage_data()
{
    QTest::addColumn<int>("heldFormat");
    QTest::addColumn<int>("sourceFormat");
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<bool>("copied");

    const int argb = QImage::Format_ARGB32;
    // The held image is 5 x 3. A source of the same size in RGB32 or RGBA8888 is copied, while a
    // different size, an RGB888 held image or an RGB888 source is refused.
    QTest::newRow("from RGB32") << argb << int(QImage::Format_RGB32) << QSize(5, 3) << true;
    QTest::newRow("from RGBA8888") << argb << int(QImage::Format_RGBA8888) << QSize(5, 3) << true;
    QTest::newRow("other size") << argb << int(QImage::Format_RGB32) << QSize(3, 5) << false;
    QTest::newRow("24-bit held image") << int(QImage::Format_RGB888) << int(QImage::Format_RGB32) << QSize(5, 3)
                                       << false;
    QTest::newRow("24-bit source") << argb << int(QImage::Format_RGB888) << QSize(5, 3) << false;
}

void TestImageDisplayController::copyColourImage()
{
    QFETCH(int, heldFormat);
    QFETCH(int, sourceFormat);
    QFETCH(QSize, sourceSize);
    QFETCH(bool, copied);

    QImage start(5, 3, QImage::Format(heldFormat));
    // The held alpha 0x40 must survive the copy, even though the source is opaque.
    start.fill(QColor(7, 7, 7, 0x40));
    QImage source(sourceSize, QImage::Format(sourceFormat));
    source.fill(QColor(200, 100, 50));

    Stage display;
    QVERIFY(display.ready());
    display.controller.setImage(start);

    QCOMPARE(display.controller.copyColourData(source), copied);
    const QImage &image = display.controller.image();
    if (!copied) {
        QCOMPARE(image, start);
        return;
    }
    // Red stays red whatever the byte order of the source; the alpha stays.
    QCOMPARE(image.pixelColor(4, 2), QColor(200, 100, 50, 0x40));
    QCOMPARE(image.pixelColor(0, 0), QColor(200, 100, 50, 0x40));
}

void TestImageDisplayController::dragPans_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QPoint>("scrollPerMove");

    // Each move scrolls 10 against the drag direction on each axis that moved, whatever the step:
    // 7 right and 25 left both give 10.
    QTest::newRow("right") << QPoint(7, 0) << QPoint(-10, 0);
    QTest::newRow("left") << QPoint(-25, 0) << QPoint(10, 0);
    QTest::newRow("down and right") << QPoint(3, 3) << QPoint(-10, -10);
}

void TestImageDisplayController::dragPans()
{
    QFETCH(QPoint, step);
    QFETCH(QPoint, scrollPerMove);

    Stage display;
    QVERIFY(display.ready());
    display.controller.setImage(marked(QSize(1000, 1000)));
    // A start of (400, 300) leaves room to scroll either way during three moves.
    display.controller.setScrollPosition(400, 300);
    QCOMPARE(display.scroll(), QPoint(400, 300));
    QSignalSpy reports(&display.controller, &IQImageDisplayController::controllerScrollValueChanged);

    QWidget *viewport = display.view.viewport();
    QPoint at(100, 100);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    for (int i = 1; i <= 3; ++i) {
        at += step;
        QTest::mouseMove(viewport, at);
        QCOMPARE(display.scroll(), QPoint(400, 300) + scrollPerMove * i);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    // A move after release must not scroll any further.
    QTest::mouseMove(viewport, at + step);

    const QPoint end = QPoint(400, 300) + scrollPerMove * 3;
    QCOMPARE(display.scroll(), end);
    QVERIFY(!reports.isEmpty());
    // The last report carries the controller and the final scroll position as two ints.
    QCOMPARE(reports.last().at(0).value<IQImageDisplayController *>(), &display.controller);
    QCOMPARE(QPoint(reports.last().at(1).toInt(), reports.last().at(2).toInt()), end);
}

VELLUMIX_TEST_MAIN(TestImageDisplayController)
#include "tst_imagedisplaycontroller.moc"
