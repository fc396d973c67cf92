#include "testsupport.h"

#include "qhistogramwidget.h"

#include <QPainter>

namespace {

const QRgb ground = qRgb(0x22, 0x22, 0x22);
const QRgb bar = qRgb(0xf4, 0xf4, 0xf4);

// Pixels laid out in one row, each colour `count` times.
QImage row(const QList<QPair<QRgb, int>> &runs)
{
    int width = 0;
    for (const auto &run : runs)
        width += run.second;
    QImage image(width, 1, QImage::Format_RGB32);
    int x = 0;
    for (const auto &run : runs) {
        for (int i = 0; i < run.second; ++i)
            image.setPixel(x++, 0, run.first);
    }
    return image;
}

QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The top row of a column's bar, or the widget's height when it has none.
int barTop(const QImage &grab, int column)
{
    for (int y = 0; y < grab.height(); ++y) {
        if (grab.pixel(column, y) == bar)
            return y;
        if (grab.pixel(column, y) != ground)
            return -1;
    }
    return grab.height();
}

QImage paintedHistogram(const QImage &image)
{
    QHistogramWidget widget(nullptr);
    widget.resize(256, 100);
    widget.setImage(image);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

using BinMap = QMap<int, double>;

class TestHistogram : public QObject
{
    Q_OBJECT

private slots:
    void bins_data();
    void bins();
    void paintedBars();
    void emptyImageShowsGround();
    void extremeAspectRatios_data();
    void extremeAspectRatios();
    void tallColumnIsCountedFromABoundedCopy();
};

void TestHistogram::bins_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<BinMap>("expected");
    QTest::newRow("black") << solid(7, 5, qRgb(0, 0, 0)) << BinMap{{0, 1.0}};
    QTest::newRow("white") << solid(7, 5, qRgb(255, 255, 255)) << BinMap{{255, 1.0}};
    QTest::newRow("red") << solid(3, 3, qRgb(255, 0, 0)) << BinMap{{87, 1.0}};
    QTest::newRow("green") << solid(3, 3, qRgb(0, 255, 0)) << BinMap{{127, 1.0}};
    QTest::newRow("blue") << solid(3, 3, qRgb(0, 0, 255)) << BinMap{{39, 1.0}};
    QTest::newRow("mixed") << row({{qRgb(0, 0, 0), 4}, {qRgb(255, 0, 0), 2}, {qRgb(255, 255, 255), 1},
                                   {qRgb(128, 128, 128), 3}})
                           << BinMap{{0, 1.0}, {87, 0.5}, {255, 0.25}, {128, 0.75}};
}

void TestHistogram::bins()
{
    QFETCH(QImage, image);
    QFETCH(BinMap, expected);

    const QList<double> bins = QHistogramWidget::computeHistogram(image);
    QCOMPARE(bins.size(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(bins.at(i), expected.value(i, 0.0));
}

void TestHistogram::paintedBars()
{
    // Half black, a quarter red and a quarter white: bars of 100, 50 and 50
    // pixels in columns 0, 87 and 255.
    const QImage grab = paintedHistogram(row({{qRgb(0, 0, 0), 2}, {qRgb(255, 0, 0), 1},
                                              {qRgb(255, 255, 255), 1}}));
    QCOMPARE(grab.size(), QSize(256, 100));
    QCOMPARE(barTop(grab, 0), 0);
    QCOMPARE(barTop(grab, 87), 50);
    QCOMPARE(barTop(grab, 255), 50);
    for (int column : {1, 39, 86, 88, 127, 254})
        QCOMPARE(barTop(grab, column), 100);
}

void TestHistogram::emptyImageShowsGround()
{
    QHistogramWidget widget(nullptr);
    widget.resize(256, 100);
    widget.setImage(solid(4, 4, qRgb(255, 255, 255)));
    widget.setImage(QImage());
    const QImage grab = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grab, solid(256, 100, ground));
}

void TestHistogram::extremeAspectRatios_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("whiteBarTop");
    QTest::newRow("one pixel wide, tall") << QSize(1, 4000) << 0;
    QTest::newRow("two pixels wide, very tall") << QSize(2, 16000) << 0;
    // A side that scales to less than half a pixel leaves nothing to count.
    QTest::newRow("one pixel wide, far too tall") << QSize(1, 1000000) << 100;
    QTest::newRow("very wide, one pixel high") << QSize(100000, 1) << 100;
}

void TestHistogram::extremeAspectRatios()
{
    QFETCH(QSize, size);
    QFETCH(int, whiteBarTop);

    const QImage grab = paintedHistogram(solid(size.width(), size.height(), qRgb(255, 255, 255)));
    QCOMPARE(barTop(grab, 255), whiteBarTop);
    QCOMPARE(barTop(grab, 0), 100);
}

void TestHistogram::tallColumnIsCountedFromABoundedCopy()
{
    // Scaled to width 256, this column would become 256 x 2 million pixels in
    // which both colours keep their share. Scaled to height 4096 instead, every
    // other row is sampled, so only one of the two colours is counted.
    QImage striped(1, 8192, QImage::Format_RGB32);
    for (int y = 0; y < striped.height(); ++y)
        striped.setPixel(0, y, y % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));

    const QImage grab = paintedHistogram(striped);
    const int blackTop = barTop(grab, 0);
    const int whiteTop = barTop(grab, 255);
    QCOMPARE(qMin(blackTop, whiteTop), 0);
    QCOMPARE(qMax(blackTop, whiteTop), 100);
}

VELLUMIX_TEST_MAIN(TestHistogram)
#include "tst_histogram.moc"
