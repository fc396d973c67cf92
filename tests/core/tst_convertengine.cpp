// The conversion engine: sizes, orientation, resolution, the three overlays,
// the size-fitting helpers and the raw pixel buffers.
#include "imagecompare.h"
#include "iqconvertengine.h"
#include "storedsettings.h"
#include "testsupport.h"

#include <QColorSpace>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <climits>
#include <limits>
#include <map>
#include <thread>
#include <vector>

namespace {

// Settings that change nothing and set no resolution, for a test to switch on
// only what it looks at.
IQConvertSettings neutralSettings()
{
    IQConvertSettings settings;
    // Zero turns the resolution step off: the "0 leaves it" row of dotsPerMeter shows that process
    // then keeps the source's dots per metre, so a result can be compared with an untouched
    // source.
    settings.resolutionDpi = 0;
    return settings;
}

// The default RGB32 has no alpha channel, which lets sizes and geometryIsOneSmoothTransform check
// that the engine does not add one.
QImage filled(int width, int height, const QColor &color,
              QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

// A palette image, as read from a palette PNG or an 8-bit BMP.
QImage palette(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_Indexed8);
    // Index 0 holds the requested colour and fill(0) sets every pixel to that index, so the image
    // shows one colour while staying Format_Indexed8; the black second entry is never used by the
    // fill.
    image.setColorTable({color.rgb(), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

// A watermark whose pixels all differ, smoothly: red across, green down.
QImage gradientStamp(int width, int height)
{
    // ARGB32 with opaque qRgb values and blue fixed at 128. The std::max guard keeps the divisor
    // at 1 for a one-pixel side; for a width of 4, x = 0..3 gives red 0, 85, 170 and 255, so each
    // pixel of the 4 x 4 stamp used later is distinct.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / std::max(width - 1, 1),
                                      y * 255 / std::max(height - 1, 1), 128));
    return image;
}

// Compares only red, green and blue, never alpha, and the test is strict: a channel gap equal to
// the threshold still counts as the same colour, so threshold 2 accepts 253 against 255.
bool differs(QRgb a, QRgb b, int threshold)
{
    return qAbs(qRed(a) - qRed(b)) > threshold || qAbs(qGreen(a) - qGreen(b)) > threshold
        || qAbs(qBlue(a) - qBlue(b)) > threshold;
}

// Bounding rectangle of the pixels that differ from the background.
QRect inkBounds(const QImage &image, QRgb background, int threshold = 40)
{
    // Converting first makes pixel() return comparable ARGB values for palette, RGB32 and
    // premultiplied inputs alike. Each differing pixel is united into the rectangle as a 1 x 1
    // rect; when none differs the result stays an empty QRect, which the tests read as nothing
    // painted. The default threshold of 40 leaves out faint antialiased fringes.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (differs(argb.pixel(x, y), background, threshold))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Returns the smallest qGray value over all pixels, so 255 means nothing darker than white; the
// text tests use it to tell opaque, half-strength and absent text apart.
int darkestGrey(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int darkest = 255;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            darkest = qMin(darkest, qGray(argb.pixel(x, y)));
    return darkest;
}

// Stops at the first pixel whose alpha is not 255. Formats without alpha convert to alpha 255
// everywhere, so they always pass.
bool fullyOpaque(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

// Pixels that change at every step, so that any other resampling shows.
QImage textured(int width, int height, QImage::Format format)
{
    // Writes each scan line as QRgb values, which needs a format with 32 bits per pixel; the
    // callers pass ARGB32, RGB32 or ARGB32_Premultiplied, and the values are opaque, so they are
    // valid premultiplied too. Neighbours differ in every channel, e.g. (1,1) is (10,1,0) and
    // (2,1) is (17,2,3), so any resampler that weights pixels differently shows at tolerance 0.
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + y * 3) & 0xff, (x * y) & 0xff, (x ^ y) & 0xff);
    }
    return image;
}

// Source-over of a translucent colour on opaque white, channel by channel: c·a + 255·(1 − a),
// rounded. Blue at alpha 128 gives a = 0.502, so red and green become 127 and blue stays 255.
QColor blendedOnWhite(const QColor &color)
{
    const double a = color.alphaF();
    auto channel = [a](int c) { return qRound(c * a + 255 * (1 - a)); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

// Which third of the image, horizontally and vertically, holds the point:
// "TL", "TC", "TR", "ML", "MC", "MR", "BL", "BC", "BR".
QString cellOf(const QPoint &point, const QSize &size)
{
    // Rows index the first letter and columns the second, so the result reads vertical then
    // horizontal, matching the names in the data tables.
    const char rows[] = {'T', 'M', 'B'};
    const char columns[] = {'L', 'C', 'R'};
    // Integer thirds: on a 600-wide image x 0..199 gives 0, 200..399 gives 1 and 400..599 gives 2.
    // qBound keeps a point on or past the far edge, or left of zero, inside 0..2.
    const int column = qBound(0, point.x() * 3 / size.width(), 2);
    const int row = qBound(0, point.y() * 3 / size.height(), 2);
    return QString(QChar(rows[row])) + QChar(columns[column]);
}

QFont testFont()
{
    // Size in pixels rather than points, so glyph sizes do not depend on the point-to-pixel
    // conversion of the machine running the tests.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    return font;
}

// Neutral settings with a text watermark at a fixed pixel size.
IQConvertSettings fixedSizeText(const QString &text, int pixelSize)
{
    // Every text test built on this gets the same family and the size mode that takes
    // textPixelSize, rather than fitting the text to a share of the image width.
    IQConvertSettings settings = neutralSettings();
    settings.watermarkText = text;
    settings.textFont = testFont();
    settings.textSizeMode = TextFixedPixels;
    settings.textPixelSize = pixelSize;
    return settings;
}

} // namespace

// Qt Test class: each private slot runs as a test, and each name_data slot fills a table whose
// rows QTest feeds, one at a time, to the slot of the same name through QFETCH.
class TestConvertEngine : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void fitSize_data();
    void fitSize();
    void fillSize_data();
    void fillSize();
    void fitSizeInRect_data();
    void fitSizeInRect();
    void orientation_data();
    void orientation();
    void dotsPerMeter_data();
    void dotsPerMeter();
    void geometryIsOneSmoothTransform_data();
    void geometryIsOneSmoothTransform();
    void nullSourceGivesNullResult();
    void border_data();
    void border();
    void textPlacement_data();
    void textPlacement();
    void textStyle_data();
    void textStyle();
    void textStrength_data();
    void textStrength();
    void textFitsFractionOfWidth_data();
    void textFitsFractionOfWidth();
    void textWiderThanTargetKeepsItsSize();
    void fitFontToWidthSteps();
    void fitFontToWidthOfNothing_data();
    void fitFontToWidthOfNothing();
    void scaledStamp_data();
    void scaledStamp();
    void stampPlacement_data();
    void stampPlacement();
    void stampStrength_data();
    void stampStrength();
    void stampFollowsEachImagesSize();
    void stampLargerThanImage_data();
    void stampLargerThanImage();
    void hugeStampPaintsWhatShows_data();
    void hugeStampPaintsWhatShows();
    void storedExtremesConvert_data();
    void storedExtremesConvert();
    void concurrentProcessing();
    void rawBuffers_data();
    void rawBuffers();
};

// Rows set the rotate and resize fields and give the size that both outputSize and process must
// produce. The numbers follow the row names: resize 0 by width, 1 by height, 2 percent, 3 free
// width and height; rotate 2 and 1 swap the sides, 3 does not. Shrinking keeps the shape: 400 x
// 300 by width 200 is a factor of 0.5, giving 200 x 150.
void TestConvertEngine::sizes_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<bool>("rotateEnabled");
    QTest::addColumn<int>("rotateMode");
    QTest::addColumn<bool>("resizeEnabled");
    QTest::addColumn<int>("resizeMode");
    QTest::addColumn<int>("resizeWidth");
    QTest::addColumn<int>("resizeHeight");
    QTest::addColumn<int>("resizePercent");
    QTest::addColumn<bool>("enlargeSmall");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("render"); // false where the result would be huge

    // 400 x 300 is the base of most rows; enlargeSmall decides whether a target above the source
    // is applied, as the paired "no enlarging" and "enlarging" rows show.
    const QSize photo(400, 300);
    // name: source, rotate on, mode, resize on, mode, w, h, %, enlarge -> size
    QTest::newRow("defaults") << photo << true << 0 << true << 0 << 0 << 0 << 100 << false << photo << true;
    QTest::newRow("by width shrinks") << photo << true << 0 << true << 0 << 200 << 0 << 100 << false << QSize(200, 150) << true;
    QTest::newRow("by width no enlarging") << photo << true << 0 << true << 0 << 2000 << 0 << 100 << false << photo << true;
    QTest::newRow("by width enlarging") << photo << true << 0 << true << 0 << 2000 << 0 << 100 << true << QSize(2000, 1500) << true;
    QTest::newRow("by height shrinks") << photo << true << 0 << true << 1 << 0 << 150 << 100 << false << QSize(200, 150) << true;
    QTest::newRow("by height no enlarging") << photo << true << 0 << true << 1 << 0 << 600 << 100 << false << photo << true;
    QTest::newRow("by height enlarging") << photo << true << 0 << true << 1 << 0 << 600 << 100 << true << QSize(800, 600) << true;
    QTest::newRow("by width ignores height") << photo << true << 0 << true << 0 << 0 << 150 << 100 << false << photo << true;
    QTest::newRow("percent 33") << QSize(100, 100) << true << 0 << true << 2 << 0 << 0 << 33 << false << QSize(33, 33) << true;
    QTest::newRow("percent 29 exact") << QSize(100, 100) << true << 0 << true << 2 << 0 << 0 << 29 << false << QSize(29, 29) << true;
    QTest::newRow("percent 57 exact") << QSize(100, 100) << true << 0 << true << 2 << 0 << 0 << 57 << false << QSize(57, 57) << true;
    QTest::newRow("percent 150 no enlarging") << photo << true << 0 << true << 2 << 0 << 0 << 150 << false << photo << true;
    QTest::newRow("percent 150 enlarging") << photo << true << 0 << true << 2 << 0 << 0 << 150 << true << QSize(600, 450) << true;
    // A 0 % resize is ignored even with enlarging allowed.
    QTest::newRow("percent 0 ignored") << photo << true << 0 << true << 2 << 0 << 0 << 0 << true << photo << true;
    // Free mode sets both sides independently, without keeping the shape; it applies the target
    // when either side is smaller, as 600 x 100 shows, and leaves the size when both are larger or
    // one is 0.
    QTest::newRow("free both smaller") << photo << true << 0 << true << 3 << 100 << 50 << 100 << false << QSize(100, 50) << true;
    QTest::newRow("free one side smaller") << photo << true << 0 << true << 3 << 600 << 100 << 100 << false << QSize(600, 100) << true;
    QTest::newRow("free both larger") << photo << true << 0 << true << 3 << 800 << 600 << 100 << false << photo << true;
    QTest::newRow("free missing height") << photo << true << 0 << true << 3 << 100 << 0 << 100 << true << photo << true;
    // Resize mode 9, outside the four, and a switched-off resize both leave the size alone.
    QTest::newRow("unknown resize mode") << photo << true << 0 << true << 9 << 100 << 50 << 50 << true << photo << true;
    QTest::newRow("resize off") << photo << true << 0 << false << 0 << 200 << 0 << 100 << true << photo << true;
    // The 90° turn makes the source 300 x 400 before resizing, so width 200 is a factor of 2/3 and
    // the height, 400 · 2/3 = 266.7, rounds to 267.
    QTest::newRow("rotate 90 by width 200") << photo << true << 2 << true << 0 << 200 << 0 << 100 << false << QSize(200, 267) << true;
    QTest::newRow("rotate 270 swaps") << photo << true << 1 << true << 0 << 0 << 0 << 100 << false << QSize(300, 400) << true;
    QTest::newRow("rotate 180 keeps") << photo << true << 3 << true << 0 << 0 << 0 << 100 << false << photo << true;
    // Rotate mode 7 turns nothing; with the rotate module off, mode 2 does not swap the sides
    // either.
    QTest::newRow("unknown rotate mode") << photo << true << 7 << true << 0 << 0 << 0 << 100 << false << photo << true;
    QTest::newRow("rotate off no swap") << photo << false << 2 << true << 0 << 200 << 0 << 100 << false << QSize(200, 150) << true;
    // A quarter turn with a resize must land exactly on the target: no extra
    // row or column of transparent pixels.
    QTest::newRow("rotate 90 percent 33 of 141x300") << QSize(141, 300) << true << 2 << true << 2 << 0 << 0 << 33 << false << QSize(99, 46) << true;
    QTest::newRow("rotate 90 percent 29 of 149x300") << QSize(149, 300) << true << 2 << true << 2 << 0 << 0 << 29 << false << QSize(87, 43) << true;
    // Percent sizes here match integer truncation of side × percent / 100 on the turned size: 90 x
    // 80 turned is 80 x 90, and 71 % gives 5680/100 = 56 and 6390/100 = 63, not the 57 and 64 that
    // rounding would give.
    QTest::newRow("rotate 90 percent 71 of 90x80") << QSize(90, 80) << true << 2 << true << 2 << 0 << 0 << 71 << false << QSize(56, 63) << true;
    QTest::newRow("rotate 270 percent 71 of 156x600") << QSize(156, 600) << true << 1 << true << 2 << 0 << 0 << 71 << false << QSize(426, 110) << true;
    // Never a side of 0 (a null image, silently skipped) nor gigabytes.
    QTest::newRow("side rounding to 0") << QSize(1000, 2) << true << 0 << true << 0 << 100 << 0 << 100 << false << QSize(100, 1) << true;
    // A side that would become 0 is raised to 1: 1 % of 50 truncates to 0 and becomes 1, and 1000
    // x 2 by width 100 is a factor of 0.1, leaving a height of 0.2, held at 1.
    QTest::newRow("percent rounding to 0") << QSize(50, 50) << true << 0 << true << 2 << 0 << 0 << 1 << false << QSize(1, 1) << true;
    // Caps: 4000 x 3000 at 5000 % would be 200000 x 150000; the result keeps 4:3 and its area, 268
    // 408 584, stays under 16384 x 16384 = 268 435 456, the size that the free 60000 x 60000 row
    // and the INT_MAX percent row are clamped to. A single side stops at 65535: free 100000 x 10
    // shrinks both sides by the same factor, 10 × 65535/100000 = 6.55, giving 6.
    QTest::newRow("percent beyond area limit") << QSize(4000, 3000) << true << 0 << true << 2 << 0 << 0 << 5000 << true << QSize(18918, 14188) << false;
    QTest::newRow("free beyond side limit") << photo << true << 0 << true << 3 << 100000 << 10 << 100 << false << QSize(65535, 6) << false;
    QTest::newRow("free beyond area limit") << photo << true << 0 << true << 3 << 60000 << 60000 << 100 << true << QSize(16384, 16384) << false;
    QTest::newRow("percent overflowing int") << QSize(1000, 1000) << true << 0 << true << 2 << 0 << 0 << INT_MAX << true << QSize(16384, 16384) << false;
    // A 1 x 70000 needle asked for width 2 with enlarging would be 2 x 140000; the 65535 height
    // limit brings it back and the width, 0.94, is held at 1.
    QTest::newRow("by width on a needle") << QSize(1, 70000) << true << 0 << true << 0 << 2 << 0 << 100 << true << QSize(1, 65535) << false;
}

void TestConvertEngine::sizes()
{
    QFETCH(QSize, source);
    QFETCH(bool, rotateEnabled);
    QFETCH(int, rotateMode);
    QFETCH(bool, resizeEnabled);
    QFETCH(int, resizeMode);
    QFETCH(int, resizeWidth);
    QFETCH(int, resizeHeight);
    QFETCH(int, resizePercent);
    QFETCH(bool, enlargeSmall);
    QFETCH(QSize, expected);
    QFETCH(bool, render);

    IQConvertSettings settings;
    settings.rotateEnabled = rotateEnabled;
    settings.rotateMode = rotateMode;
    settings.resizeEnabled = resizeEnabled;
    settings.resizeMode = resizeMode;
    settings.resizeWidth = resizeWidth;
    settings.resizeHeight = resizeHeight;
    settings.resizePercent = resizePercent;
    settings.enlargeSmall = enlargeSmall;

    // outputSize is static and checked first for every row; rows marked render false stop here,
    // since their output would be an enormous image.
    QCOMPARE(IQConvertEngine::outputSize(source.width(), source.height(), settings), expected);
    if (!render)
        return;
    IQConvertEngine engine(&settings);
    // Dark cyan on RGB32 is fully opaque; the loop runs it once as is and once converted to
    // ARGB32, the case where a turn or a resize could leave transparent edge pixels.
    const QImage opaque = filled(source.width(), source.height(), Qt::darkCyan);
    // An opaque picture stays opaque, also when it comes with an alpha
    // channel (most PNGs do).
    for (const QImage &picture : {opaque, opaque.convertToFormat(QImage::Format_ARGB32)}) {
        const QImage result = engine.process(picture);
        QCOMPARE(result.size(), expected);
        QVERIFY2(fullyOpaque(result), "an opaque source gained transparent pixels");
    }
}

void TestConvertEngine::fitSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<double>("factor");

    // fitSize scales w and h in place to fit inside the box and returns the factor, the smaller of
    // the two side ratios: 1500/3000 = 0.5 beats 65535/4000, giving 2000 x 1500. A box side of
    // 65535 acts as no limit. It enlarges too (factor 2.0), and a zero side returns 0.0 with both
    // sides left as they were.
    QTest::newRow("height governs") << QSize(4000, 3000) << QSize(65535, 1500) << QSize(2000, 1500) << 0.5;
    QTest::newRow("enlarges") << QSize(400, 300) << QSize(800, 65535) << QSize(800, 600) << 2.0;
    QTest::newRow("rounds half up") << QSize(400, 300) << QSize(200, 65535) << QSize(200, 150) << 0.5;
    QTest::newRow("zero width") << QSize(0, 10) << QSize(100, 100) << QSize(0, 10) << 0.0;
    QTest::newRow("zero height") << QSize(10, 0) << QSize(100, 100) << QSize(10, 0) << 0.0;
}

void TestConvertEngine::fitSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    QFETCH(double, factor);

    // w and h are in-out arguments; the second QCOMPARE checks what fitSize wrote back into them.
    int w = size.width(), h = size.height();
    QCOMPARE(::fitSize(w, h, box.width(), box.height()), factor);
    QCOMPARE(QSize(w, h), expected);
}

void TestConvertEngine::fillSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<double>("factor");

    // fillSize uses the larger ratio, so the result covers the box: 400 x 300 into 100 x 100 takes
    // max(0.25, 1/3), giving 133 x 100. Without enlarge the factor is held at 1.0 and a small
    // image stays as it is; with it, 40 x 30 grows by 100/30 to 133 x 100. A zero side returns 0.0
    // and changes nothing.
    QTest::newRow("covers the box") << QSize(400, 300) << QSize(100, 100) << false << QSize(133, 100) << 1.0 / 3;
    QTest::newRow("no enlarging") << QSize(40, 30) << QSize(100, 100) << false << QSize(40, 30) << 1.0;
    QTest::newRow("enlarging") << QSize(40, 30) << QSize(100, 100) << true << QSize(133, 100) << 100.0 / 30;
    QTest::newRow("zero size") << QSize(0, 30) << QSize(100, 100) << true << QSize(0, 30) << 0.0;
}

void TestConvertEngine::fillSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, box);
    QFETCH(bool, enlarge);
    QFETCH(QSize, expected);
    QFETCH(double, factor);

    int w = size.width(), h = size.height();
    QCOMPARE(::fillSize(w, h, box.width(), box.height(), enlarge), factor);
    QCOMPARE(QSize(w, h), expected);
}

void TestConvertEngine::fitSizeInRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSizeF>("expected");

    // QRect(QPoint(0, 0), QPoint(99, 99)) is 100 x 100, since QRect corners are inclusive. A size
    // already inside the rect comes back unchanged with factor 1.0.
    QTest::newRow("shrinks") << QSize(200, 100) << QRect(QPoint(0, 0), QPoint(99, 99)) << 0.499 << QSizeF(100, 50);
    QTest::newRow("fits already") << QSize(80, 60) << QRect(10, 10, 100, 100) << 1.0 << QSizeF(80, 60);
}

void TestConvertEngine::fitSizeInRect()
{
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    QFETCH(double, factor);
    QFETCH(QSizeF, expected);

    // Starting at −1 shows that the call wrote both outputs; the nullptr call afterwards checks
    // that the factor is returned without them.
    double w = -1, h = -1;
    QCOMPARE(::fitSizeInRect(size, rect, &w, &h), factor);
    QCOMPARE(QSizeF(w, h), expected);
    QCOMPARE(::fitSizeInRect(size, rect, nullptr, nullptr), factor); // outputs are optional
}

void TestConvertEngine::orientation_data()
{
    QTest::addColumn<bool>("rotateEnabled");
    QTest::addColumn<int>("rotateMode");
    QTest::addColumn<bool>("flipHorizontal");
    QTest::addColumn<bool>("flipVertical");
    // Corner names use the cellOf letters: row first, then column.
    QTest::addColumn<QString>("redCorner");   // where the source's top left ends up
    QTest::addColumn<QString>("greenCorner"); // where the source's top right ends up

    QTest::newRow("none") << true << 0 << false << false << "TL" << "TR";
    QTest::newRow("none, flip h") << true << 0 << true << false << "TR" << "TL";
    QTest::newRow("none, flip v") << true << 0 << false << true << "BL" << "BR";
    QTest::newRow("none, flip both") << true << 0 << true << true << "BR" << "BL";
    // Mode 2 is the clockwise quarter turn: the top left moves to the top right and the top right
    // to the bottom right.
    QTest::newRow("right") << true << 2 << false << false << "TR" << "BR";
    // Flips act on the turned image: turning right puts red at TR, and the horizontal flip then
    // moves it to TL; flipping before turning would have put it at BR.
    QTest::newRow("right, flip h") << true << 2 << true << false << "TL" << "BL";
    QTest::newRow("right, flip v") << true << 2 << false << true << "BR" << "TR";
    QTest::newRow("right, flip both") << true << 2 << true << true << "BL" << "TL";
    QTest::newRow("left") << true << 1 << false << false << "BL" << "TL";
    QTest::newRow("left, flip h") << true << 1 << true << false << "BR" << "TR";
    QTest::newRow("left, flip v") << true << 1 << false << true << "TL" << "BL";
    QTest::newRow("left, flip both") << true << 1 << true << true << "TR" << "BR";
    QTest::newRow("180") << true << 3 << false << false << "BR" << "BL";
    QTest::newRow("180, flip h") << true << 3 << true << false << "BL" << "BR";
    QTest::newRow("180, flip v") << true << 3 << false << true << "TR" << "TL";
    QTest::newRow("180, flip both") << true << 3 << true << true << "TL" << "TR";
    // An unknown rotate mode turns nothing but its flips still apply; with the module off, neither
    // the turn nor the flips are done.
    QTest::newRow("unknown mode, flip h") << true << 7 << true << false << "TR" << "TL";
    QTest::newRow("module off ignores all") << false << 2 << true << true << "TL" << "TR";
}

void TestConvertEngine::orientation()
{
    QFETCH(bool, rotateEnabled);
    QFETCH(int, rotateMode);
    QFETCH(bool, flipHorizontal);
    QFETCH(bool, flipVertical);
    QFETCH(QString, redCorner);
    QFETCH(QString, greenCorner);

    // Odd, unequal sides so that a swap or an off-by-one shows.
    QImage source = filled(41, 29, Qt::gray);
    // Only two marked pixels: red at the source's top left, green at its top right; every other
    // corner must stay grey.
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(40, 0, qRgb(0, 255, 0));

    IQConvertSettings settings = neutralSettings();
    settings.rotateEnabled = rotateEnabled;
    settings.rotateMode = rotateMode;
    settings.flipHorizontal = flipHorizontal;
    settings.flipVertical = flipVertical;
    const QImage result = IQConvertEngine(&settings).process(source);

    // Corners are taken from the result, whose sides are 29 x 41 after a quarter turn.
    const int r = result.width() - 1, b = result.height() - 1;
    const QList<QPair<QString, QPoint>> corners = {
        {"TL", {0, 0}}, {"TR", {r, 0}}, {"BL", {0, b}}, {"BR", {r, b}}};
    for (const auto &[name, point] : corners) {
        const QRgb pixel = result.pixel(point);
        QCOMPARE(qAlpha(pixel), 255);
        // A flip goes through the smooth painter path, which may round 255 to 254.
        const QRgb expected = name == redCorner ? qRgb(255, 0, 0)
            : name == greenCorner               ? qRgb(0, 255, 0)
                                                : QColor(Qt::gray).rgb();
        QVERIFY2(!differs(pixel, expected, 2),
                 qPrintable(name + QLatin1String(": ") + QColor(pixel).name()));
    }
}

void TestConvertEngine::dotsPerMeter_data()
{
    QTest::addColumn<bool>("resizeEnabled");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("expected");

    // The source comes in at 1234 dots per metre; rows that expect this value show that the
    // resolution step did nothing.
    const int untouched = 1234;
    // Dots per metre are dpi / 0.0254, truncated: 96 gives 3779.5, stored as 3779; 72 gives 2834.6
    // → 2834; 300 gives 11811.02 → 11811. INT_MAX dpi does not overflow but stops at INT_MAX.
    QTest::newRow("default 96") << true << 96 << 3779;
    QTest::newRow("72") << true << 72 << 2834;
    QTest::newRow("300") << true << 300 << 11811;
    QTest::newRow("0 leaves it") << true << 0 << untouched;
    QTest::newRow("negative leaves it") << true << -5 << untouched;
    // The resolution is applied only with resizeEnabled set; with it off even 300 dpi leaves 1234.
    QTest::newRow("resize off leaves it") << false << 300 << untouched;
    QTest::newRow("huge is bounded") << true << INT_MAX << INT_MAX;
}

void TestConvertEngine::dotsPerMeter()
{
    QFETCH(bool, resizeEnabled);
    QFETCH(int, dpi);
    QFETCH(int, expected);

    QImage source = filled(10, 10, Qt::white);
    source.setDotsPerMeterX(1234);
    source.setDotsPerMeterY(1234);
    IQConvertSettings settings;
    settings.resizeEnabled = resizeEnabled;
    settings.resolutionDpi = dpi;
    const QImage result = IQConvertEngine(&settings).process(source);
    QCOMPARE(result.dotsPerMeterX(), expected);
    QCOMPARE(result.dotsPerMeterY(), expected);
}

// Rotation, flips and resize are QImage::transformed with one transform, to
// the last bit and with the source's metadata, whatever way the engine takes
// through the toolkit: large plain scales go through the smooth scaler,
// small ones that shrink by at most half and all turns are painted.
void TestConvertEngine::geometryIsOneSmoothTransform_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotateMode");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("flipHorizontal");
    QTest::addColumn<bool>("flipVertical");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("translucent");

    // Odd sides on both images make halving and 37 % land between pixels, where two resampling
    // methods would disagree.
    const QSize large(1101, 1003); // above a megapixel
    const QSize small(301, 203);
    const QSize even(1000, 600);   // turned and halved without rounding
    const auto argb = QImage::Format_ARGB32;
    QTest::newRow("large ARGB32, half") << large << 0 << 50 << false << false << argb << false;
    QTest::newRow("large ARGB32, 80 %") << large << 0 << 80 << false << false << argb << false;
    QTest::newRow("large ARGB32, flipped h") << large << 0 << 50 << true << false << argb << false;
    QTest::newRow("large ARGB32, flipped v") << large << 0 << 37 << false << true << argb << false;
    QTest::newRow("large ARGB32, flipped both") << large << 0 << 50 << true << true << argb << false;
    QTest::newRow("large ARGB32, translucent") << large << 0 << 50 << false << false << argb << true;
    QTest::newRow("small ARGB32, a quarter") << small << 0 << 25 << false << false << argb << false;
    QTest::newRow("small ARGB32, 75 %") << small << 0 << 75 << false << false << argb << false;
    QTest::newRow("large RGB32, half") << large << 0 << 50 << false << false << QImage::Format_RGB32 << false;
    QTest::newRow("ARGB32, right, half") << even << 2 << 50 << false << false << argb << false;
    QTest::newRow("ARGB32, left, flipped h") << even << 1 << 100 << true << false << argb << false;
    QTest::newRow("ARGB32, 180, half, flipped v") << even << 3 << 50 << false << true << argb << false;
    QTest::newRow("ARGB32, right, translucent") << even << 2 << 50 << false << false << argb << true;
    QTest::newRow("RGB32, right, half") << even << 2 << 50 << false << false << QImage::Format_RGB32 << false;
    QTest::newRow("premultiplied, left, half")
        << even << 1 << 50 << false << false << QImage::Format_ARGB32_Premultiplied << true;
}

void TestConvertEngine::geometryIsOneSmoothTransform()
{
    QFETCH(QSize, size);
    QFETCH(int, rotateMode);
    QFETCH(int, percent);
    QFETCH(bool, flipHorizontal);
    QFETCH(bool, flipVertical);
    QFETCH(QImage::Format, format);
    QFETCH(bool, translucent);

    QImage source = textured(size.width(), size.height(), format);
    // One fully transparent pixel in the middle gives the alpha channel something to carry, so the
    // handling of alpha and premultiplication must match the reference too.
    if (translucent)
        source.setPixel(size.width() / 2, size.height() / 2, qRgba(10, 20, 30, 0));
    // Resolution, colour space and a text key are set so that the result can be checked to carry
    // all three; neutralSettings sets no resolution that would replace them.
    source.setDotsPerMeterX(1234);
    source.setDotsPerMeterY(2345);
    source.setColorSpace(QColorSpace::SRgb);
    source.setText(QStringLiteral("Comment"), QStringLiteral("kept"));

    IQConvertSettings settings = neutralSettings();
    settings.rotateMode = rotateMode;
    settings.flipHorizontal = flipHorizontal;
    settings.flipVertical = flipVertical;
    settings.resizeMode = ResizeByPercent;
    settings.resizePercent = percent;
    const QImage result = IQConvertEngine(&settings).process(source);

    // The expectation is built independently: the angle from the settings, the turned size, and
    // the target by the same integer truncation the sizes rows show.
    const double angle = IQConvertEngine::rotationAngle(settings);
    const QSize turned = angle == 90.0 || angle == 270.0 ? size.transposed() : size;
    const QSize target(turned.width() * percent / 100, turned.height() * percent / 100);
    // QTransform composes with *= so that points go through the rotation first, then the flips,
    // then the scale, the order the orientation table shows. The scale is target/turned per axis
    // because it comes after the turn.
    QTransform transform;
    transform *= QTransform().rotate(angle);
    transform *= QTransform::fromScale(flipHorizontal ? -1.0 : 1.0, flipVertical ? -1.0 : 1.0);
    // At 100 % no scale is added, so the reference is a pure turn and flip.
    if (percent != 100)
        transform *= QTransform::fromScale(double(target.width()) / turned.width(),
                                           double(target.height()) / turned.height());
    const QImage expected = source.transformed(transform, Qt::SmoothTransformation);
    QCOMPARE(result.size(), target);
    // A picture without an alpha channel does not gain one.
    QCOMPARE(result.format(), source.hasAlphaChannel() ? expected.format() : source.format());
    // Tolerance 0: every pixel must equal the smooth output of QImage::transformed, whichever path
    // the engine took.
    VELLUMIX_COMPARE_IMAGES(result, expected, 0);
    QCOMPARE(result.colorSpace(), expected.colorSpace());
    QCOMPARE(result.dotsPerMeterX(), 1234);
    QCOMPARE(result.dotsPerMeterY(), 2345);
    QCOMPARE(result.text(QStringLiteral("Comment")), QStringLiteral("kept"));
}

void TestConvertEngine::nullSourceGivesNullResult()
{
    // Border, text and rotation are all given work, so any of them touching the null image would
    // show; a null source must still come back null.
    IQConvertSettings settings;
    settings.borderWidth = 5;
    settings.watermarkText = QStringLiteral("text");
    settings.rotateMode = 2;
    QVERIFY(IQConvertEngine(&settings).process(QImage()).isNull());
}

void TestConvertEngine::border_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("expectedBand"); // 0: untouched

    // 40 x 30 white: a band of b pixels covers every pixel with x < b, y < b, x ≥ 40 − b or y ≥ 30
    // − b.
    const QImage white = filled(40, 30, Qt::white);
    const QColor red(255, 0, 0);
    QTest::newRow("3 px opaque") << white << true << 3 << red << 3;
    QTest::newRow("3 px half transparent") << white << true << 3 << QColor(255, 0, 0, 128) << 3;
    QTest::newRow("1 px") << white << true << 1 << red << 1;
    // 14 px leaves a 12 x 2 strip of white in the middle; 15 px meets in the middle vertically (2
    // × 15 = 30) and fills the image, as does 25 px, beyond half the width.
    QTest::newRow("14 px, a strip left") << white << true << 14 << red << 14;
    QTest::newRow("half the height fills") << white << true << 15 << red << 15;
    QTest::newRow("beyond the width fills") << white << true << 25 << red << 25;
    // expectedBand 0 means the image must come back unconverted and identical pixel for pixel; the
    // 0 px, module off and palette no-border rows check that.
    QTest::newRow("0 px") << white << true << 0 << red << 0;
    QTest::newRow("module off") << white << false << 3 << red << 0;
    QTest::newRow("palette image") << palette(40, 30, Qt::white) << true << 3 << red << 3;
    QTest::newRow("palette image, no border") << palette(40, 30, Qt::white) << true << 0 << red << 0;
    // On a transparent image the band is blended with nothing: its pixels take the border colour
    // with its own alpha of 200.
    QTest::newRow("transparent image") << filled(40, 30, Qt::transparent, QImage::Format_ARGB32) << true << 2 << QColor(0, 0, 255, 200) << 2;
}

void TestConvertEngine::border()
{
    QFETCH(QImage, source);
    QFETCH(bool, enabled);
    QFETCH(int, width);
    QFETCH(QColor, color);
    QFETCH(int, expectedBand);

    IQConvertSettings settings = neutralSettings();
    settings.borderEnabled = enabled;
    settings.borderWidth = width;
    settings.borderColor = color;
    const QImage result = IQConvertEngine(&settings).process(source);

    if (expectedBand == 0) {
        QCOMPARE(result.format(), source.format()); // no overlay, no conversion
        VELLUMIX_COMPARE_IMAGES(result, source, 0);
        return;
    }
    // Painting a border on a palette image needs a format that holds any colour, so
    // Format_Indexed8 must be gone.
    QVERIFY(result.format() != QImage::Format_Indexed8);

    QImage expected = source.convertToFormat(QImage::Format_ARGB32);
    const QColor background = expected.pixelColor(0, 0);
    // Over an opaque background the band's colour is the border blended on white, e.g.
    // half-transparent red becomes (255, 127, 127); over a transparent one it keeps its colour and
    // alpha.
    QColor band = color;
    if (background.alpha() == 255)
        band = blendedOnWhite(color);
    const int w = expected.width(), h = expected.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < expectedBand || y < expectedBand || x >= w - expectedBand || y >= h - expectedBand)
                expected.setPixelColor(x, y, band);
    // One level of slack covers rounding in the blend.
    VELLUMIX_COMPARE_IMAGES(result, expected, 1);
}

void TestConvertEngine::textPlacement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("cell");

    // Positions 0 to 7 by the row names; 9, outside them, is drawn as top left. The image is 600 x
    // 300, so each cell is 200 x 100.
    QTest::newRow("0 top left") << 0 << 0 << "TL";
    QTest::newRow("1 bottom left") << 1 << 0 << "BL";
    QTest::newRow("2 centre") << 2 << 0 << "MC";
    QTest::newRow("3 top right") << 3 << 0 << "TR";
    QTest::newRow("4 bottom right") << 4 << 0 << "BR";
    QTest::newRow("5 top centre") << 5 << 0 << "TC";
    QTest::newRow("6 bottom centre") << 6 << 0 << "BC";
    // Custom places the text at textX 470, textY 140, so the centre of its ink lands in the right
    // column and the middle row.
    QTest::newRow("7 custom") << 7 << 0 << "MR";
    QTest::newRow("9 as top left") << 9 << 0 << "TL";
    QTest::newRow("centre turned 90") << 2 << 90 << "MC";
    QTest::newRow("top left turned 45") << 0 << 45 << "TL";
}

void TestConvertEngine::textPlacement()
{
    QFETCH(int, position);
    QFETCH(int, angle);
    QFETCH(QString, cell);

    IQConvertSettings settings = fixedSizeText(QStringLiteral("Vellumix"), 24);
    settings.textPosition = position;
    settings.textAngle = angle;
    settings.textX = 470;
    settings.textY = 140;
    const QImage source = filled(600, 300, Qt::white);
    const QImage result = IQConvertEngine(&settings).process(source);

    const QRect ink = inkBounds(result, qRgb(255, 255, 255));
    QVERIFY(!ink.isEmpty());
    QVERIFY(source.rect().contains(ink));
    QCOMPARE(cellOf(ink.center(), result.size()), cell);
    // For custom placement the ink starts at or a few pixels right of and below textX, textY; the
    // slack allows for the glyphs' side bearing and the space above the letters.
    if (position == PositionCustom) {
        QVERIFY2(ink.left() >= 470 && ink.left() <= 476, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.top() >= 140 && ink.top() <= 150, qPrintable(QString::number(ink.top())));
    }
    // Turned 90° the ink is more than twice as tall as wide, unturned the reverse; 45° is only
    // checked by its cell.
    if (angle == 90)
        QVERIFY(ink.height() > 2 * ink.width());
    else if (angle == 0)
        QVERIFY(ink.width() > 2 * ink.height());
}

void TestConvertEngine::textStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("against"); // how it compares with the normal style

    // Style 1 is bold, 2 italic; 5, unknown, must draw exactly like normal.
    QTest::newRow("1 bold") << 1 << "more ink";
    QTest::newRow("2 italic") << 2 << "other shape";
    QTest::newRow("5 as normal") << 5 << "same";
}

void TestConvertEngine::textStyle()
{
    QFETCH(int, style);
    QFETCH(QString, against);

    IQConvertSettings settings = fixedSizeText(QStringLiteral("Vellumix"), 40);
    settings.textPosition = PositionCenter;
    const QImage source = filled(300, 100, Qt::white);
    // Both images come from separate engines over the same settings object, changed in between, so
    // only textStyle differs.
    const QImage normal = IQConvertEngine(&settings).process(source);
    settings.textStyle = style;
    const QImage styled = IQConvertEngine(&settings).process(source);

    // Counts pixels darker than middle grey, i.e. the solid part of the glyphs.
    auto inkPixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    if (against == QLatin1String("same")) {
        VELLUMIX_COMPARE_IMAGES(styled, normal, 0);
    } else if (against == QLatin1String("more ink")) {
        // Bold must darken more than 10 % more pixels than normal; italic only has to give a
        // different image.
        QVERIFY2(inkPixels(styled) > inkPixels(normal) * 11 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(inkPixels(styled)).arg(inkPixels(normal))));
    } else {
        QVERIFY(styled != normal);
    }
}

void TestConvertEngine::textStrength_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("minDarkest"); // bounds of the darkest grey in the result
    QTest::addColumn<int>("maxDarkest");

    const QImage white = filled(300, 100, Qt::white);
    // Black text at the row's alpha on white: opaque reaches at most grey 40; alpha 128 blends to
    // about 127, so 115..140; alpha 0, text of only whitespace and the module switched off must
    // leave nothing below 255.
    QTest::newRow("opaque") << white << "Vellumix" << true << 255 << 0 << 40;
    QTest::newRow("half opacity") << white << "Vellumix" << true << 128 << 115 << 140;
    QTest::newRow("invisible") << white << "Vellumix" << true << 0 << 255 << 255;
    QTest::newRow("only spaces") << white << "  \t " << true << 255 << 255 << 255;
    QTest::newRow("module off") << white << "Vellumix" << false << 255 << 255 << 255;
    QTest::newRow("palette image") << palette(300, 100, Qt::white) << "Vellumix" << true << 255 << 0 << 40;
}

void TestConvertEngine::textStrength()
{
    QFETCH(QImage, source);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, alpha);
    QFETCH(int, minDarkest);
    QFETCH(int, maxDarkest);

    IQConvertSettings settings = fixedSizeText(text, 40);
    settings.textEnabled = enabled;
    // Black at the row's alpha, so the darkest grey measures how strongly the text was laid on.
    settings.textColor = QColor(0, 0, 0, alpha);
    const QImage result = IQConvertEngine(&settings).process(source);

    const int darkest = darkestGrey(result);
    QVERIFY2(darkest >= minDarkest && darkest <= maxDarkest, qPrintable(QString::number(darkest)));
    // When nothing is drawn the format must also stay as it came.
    if (maxDarkest == 255)
        QCOMPARE(result.format(), source.format()); // nothing painted, nothing converted
}

void TestConvertEngine::textFitsFractionOfWidth_data()
{
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("style");

    // Rows give the image width, textScale and style; the target width is imageWidth × scale, e.g.
    // 1000 × 0.2 = 200.
    QTest::newRow("a fifth of 1000") << 1000 << 0.2 << 0;
    QTest::newRow("two fifths of 1000") << 1000 << 0.4 << 0;
    QTest::newRow("half of 400, bold") << 400 << 0.5 << 1;
    QTest::newRow("half of 400, italic") << 400 << 0.5 << 2;
    QTest::newRow("unknown size mode as fit") << 400 << 0.5 << 0;
}

void TestConvertEngine::textFitsFractionOfWidth()
{
    QFETCH(int, imageWidth);
    QFETCH(double, scale);
    QFETCH(int, style);

    IQConvertSettings settings = neutralSettings();
    settings.watermarkText = QStringLiteral("Vellumix");
    // A small point-sized starting font, which the fitting has to grow towards the target.
    settings.textFont = QFont(QStringLiteral("DejaVu Sans"), 8);
    settings.textStyle = style;
    settings.textScale = scale;
    // Size mode 0 fits the text to the width; the row tagged "unknown size mode as fit" sets 5
    // instead, which must act as fitting.
    settings.textSizeMode = QTest::currentDataTag() == QLatin1String("unknown size mode as fit") ? 5 : 0;
    settings.textPosition = PositionCenter;
    const QImage result = IQConvertEngine(&settings).process(filled(imageWidth, 400, Qt::white));

    // The font grows in 4-pixel steps until the text is at least as wide as
    // the target, so the ink ends up a little around it.
    const int target = int(imageWidth * scale);
    const QRect ink = inkBounds(result, qRgb(255, 255, 255));
    // Accepted between 85 % and 125 % of the target: a target of 200 passes ink widths 170..250.
    QVERIFY2(ink.width() >= target * 85 / 100 && ink.width() <= target * 125 / 100,
             qPrintable(QStringLiteral("ink %1 for target %2").arg(ink.width()).arg(target)));
}

void TestConvertEngine::textWiderThanTargetKeepsItsSize()
{
    // Fitting never shrinks: a text already wider than the target comes out as
    // with the font as given.
    IQConvertSettings fitted = neutralSettings();
    fitted.watermarkText = QStringLiteral("A rather long watermark");
    fitted.textFont = testFont();
    fitted.textFont.setPixelSize(30);
    fitted.textSizeMode = TextFitWidth;
    // The target is 0.1 × 300 = 30 pixels, far below the long text at 30 px, so fitting must leave
    // the font as given and match the fixed 30-pixel drawing exactly.
    fitted.textScale = 0.1;
    IQConvertSettings fixed = fitted;
    fixed.textSizeMode = TextFixedPixels;
    fixed.textPixelSize = 30;

    const QImage source = filled(300, 120, Qt::white);
    const QImage fromFitted = IQConvertEngine(&fitted).process(source);
    VELLUMIX_COMPARE_IMAGES(fromFitted, IQConvertEngine(&fixed).process(source), 0);
    // Checks that something was drawn at all, so the equality is not that of two blank images.
    QVERIFY(!inkBounds(fromFitted, qRgb(255, 255, 255)).isEmpty());
}

void TestConvertEngine::fitFontToWidthSteps()
{
    // fitFontToWidth is called directly with a painter on a 500 x 200 canvas; it changes the font
    // in place and sets it on the painter.
    QImage canvas = filled(500, 200, Qt::white);
    QPainter painter(&canvas);
    const QRect rect = canvas.rect();
    const QString text = QStringLiteral("Vellumix");
    const int flags = Qt::TextWordWrap | Qt::TextDontClip;

    // From a font in points the first step gives 3 pixels, then 4 more each time.
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    IQConvertEngine::fitFontToWidth(painter, rect, 300, text, font);
    // Pixel sizes go 3, 7, 11, …, so the size reached is 3 modulo 4. It is the first of them whose
    // text measures at least 300 wide: one step less, 4 pixels smaller, must still be under 300.
    QCOMPARE(font.pixelSize() % 4, 3);
    QCOMPARE(painter.font().pixelSize(), font.pixelSize());
    QVERIFY(QFontMetrics(font).boundingRect(rect, flags, text).width() >= 300);
    QFont smaller = font;
    smaller.setPixelSize(font.pixelSize() - 4);
    QVERIFY(QFontMetrics(smaller).boundingRect(rect, flags, text).width() < 300);

    // A target nothing reaches stops after 2000 enlargements.
    QFont unbounded(QStringLiteral("DejaVu Sans"));
    unbounded.setPixelSize(10);
    // INT_MAX is never reached, so the loop ends at its limit: 10 + 4 × 2000 = 8010 pixels.
    IQConvertEngine::fitFontToWidth(painter, rect, INT_MAX, text, unbounded);
    QCOMPARE(unbounded.pixelSize(), 10 + 4 * 2000);
}

void TestConvertEngine::fitFontToWidthOfNothing_data()
{
    QTest::addColumn<QString>("text");

    // Each text is made only of characters that take no width.
    QTest::newRow("zero-width space") << QStringLiteral("\u200b");
    QTest::newRow("joiners") << QStringLiteral("\u200d\u2060\u200c");
    QTest::newRow("byte order marks") << QStringLiteral("\ufeff\ufeff");
}

// A text with nothing that has width never reaches any target: growing it
// through 2000 sizes took minutes (every size of every fallback font is
// looked up) and left a font 8000 pixels tall to draw with.
void TestConvertEngine::fitFontToWidthOfNothing()
{
    QFETCH(QString, text);
    QImage canvas = filled(64, 64, Qt::white);
    QPainter painter(&canvas);
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    // Given an unreachable 300-pixel target, the font must stay under 64 pixels rather than grow
    // through thousands of sizes.
    IQConvertEngine::fitFontToWidth(painter, canvas.rect(), 300, text, font);
    QVERIFY2(font.pixelSize() < 64, qPrintable(QString::number(font.pixelSize())));
    painter.end();

    // The same text through the whole engine, turned 30°, must leave the 64 x 64 image exactly as
    // it was.
    IQConvertSettings settings;
    settings.textEnabled = true;
    settings.watermarkText = text;
    settings.textAngle = 30;
    const QImage source = filled(64, 64, Qt::white);
    VELLUMIX_COMPARE_IMAGES(IQConvertEngine(&settings).process(source), source, 0);
}

void TestConvertEngine::scaledStamp_data()
{
    QTest::addColumn<QSize>("stampSize");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("percentOfImage");
    QTest::addColumn<int>("percentOfStamp");
    QTest::addColumn<QSize>("expected"); // empty: null image

    // Watermarks for a 300 x 200 image.
    const QSize stamp(40, 20);
    // The stamp is 40 x 20 and the image 300 x 200. Mode 0 scales to a share of the image width:
    // 10 % of 300 is 30, so 30 x 15; 33 % is 99 wide and 49.5 high, rounded to 50. Mode 1 uses the
    // height: 25 % of 200 is 50 high, 100 x 50. Mode 2 scales the stamp itself: 50 % gives 20 x
    // 10, 150 % gives 60 x 30.
    QTest::newRow("10 % of the width") << stamp << 0 << 10 << 50 << QSize(30, 15);
    QTest::newRow("33 % of the width") << stamp << 0 << 33 << 50 << QSize(99, 50);
    QTest::newRow("25 % of the height") << stamp << 1 << 25 << 50 << QSize(100, 50);
    QTest::newRow("50 % of itself") << stamp << 2 << 10 << 50 << QSize(20, 10);
    QTest::newRow("150 % of itself") << stamp << 2 << 10 << 150 << QSize(60, 30);
    // Zero percent of either kind, and mode 3, outside the three, give a null image: nothing to
    // paint.
    QTest::newRow("0 % of the width") << stamp << 0 << 0 << 50 << QSize();
    QTest::newRow("0 % of itself") << stamp << 2 << 10 << 0 << QSize();
    QTest::newRow("unknown mode") << stamp << 3 << 10 << 50 << QSize();
    QTest::newRow("as wide as the image") << stamp << 0 << 100 << 50 << QSize(300, 150);
    // Larger than the image: never scaled whole (the engine paints only the
    // part that shows), so a stored 300 000 pixels cost nothing here.
    QTest::newRow("taller than the image") << QSize(40, 40) << 0 << 100 << 50 << QSize();
    // A 40 x 40 stamp at the full width of 300 would be 300 x 300, taller than the 200-pixel
    // image, so scaledStamp returns null; 400 x 2 at 100000 % is refused likewise.
    QTest::newRow("absurd percentage") << QSize(400, 2) << 0 << 100000 << 50 << QSize();
}

void TestConvertEngine::scaledStamp()
{
    QFETCH(QSize, stampSize);
    QFETCH(int, mode);
    QFETCH(int, percentOfImage);
    QFETCH(int, percentOfStamp);
    QFETCH(QSize, expected);

    IQConvertSettings settings;
    settings.stampScaleMode = mode;
    settings.stampPercentOfImage = percentOfImage;
    settings.stampPercentOfStamp = percentOfStamp;
    const QImage stamp = filled(stampSize.width(), stampSize.height(), Qt::blue);
    // scaledStamp takes the target image's size as arguments, apart from process; a null result is
    // how it declines a stamp that would not fit whole or has no size.
    const QImage scaled = IQConvertEngine(&settings).scaledStamp(300, 200, stamp);
    if (expected.isEmpty())
        QVERIFY(scaled.isNull());
    else
        QCOMPARE(scaled.size(), expected);
}

void TestConvertEngine::stampPlacement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("expected");

    // A 20 x 10 watermark (its own size) on a 200 x 100 image.
    QTest::newRow("0 top left") << 0 << QRect(0, 0, 20, 10);
    QTest::newRow("1 bottom left") << 1 << QRect(0, 90, 20, 10);
    // Centre is ((200 − 20)/2, (100 − 10)/2) = (90, 45); right and bottom put the stamp flush with
    // the edge, at 180 and 90. Custom takes stampX 33, stampY 44, and −1 falls back to top left.
    QTest::newRow("2 centre") << 2 << QRect(90, 45, 20, 10);
    QTest::newRow("3 top right") << 3 << QRect(180, 0, 20, 10);
    QTest::newRow("4 bottom right") << 4 << QRect(180, 90, 20, 10);
    QTest::newRow("5 top centre") << 5 << QRect(90, 0, 20, 10);
    QTest::newRow("6 bottom centre") << 6 << QRect(90, 90, 20, 10);
    QTest::newRow("7 custom") << 7 << QRect(33, 44, 20, 10);
    QTest::newRow("-1 as top left") << -1 << QRect(0, 0, 20, 10);
}

void TestConvertEngine::stampPlacement()
{
    QFETCH(int, position);
    QFETCH(QRect, expected);

    IQConvertSettings settings = neutralSettings();
    settings.stampImage = filled(20, 10, Qt::blue);
    settings.stampScaleMode = StampPercentOfStamp;
    // StampPercentOfStamp at 100 keeps the stamp at its own 20 x 10 size, so the expected image is
    // a plain blue rectangle and tolerance 0 holds.
    settings.stampPercentOfStamp = 100;
    settings.stampPosition = position;
    settings.stampX = 33;
    settings.stampY = 44;
    const QImage result = IQConvertEngine(&settings).process(filled(200, 100, Qt::white));

    QImage expectedImage = filled(200, 100, Qt::white);
    QPainter(&expectedImage).fillRect(expected, Qt::blue);
    VELLUMIX_COMPARE_IMAGES(result, expectedImage, 0);
}

void TestConvertEngine::stampStrength_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QColor>("stampColor");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QColor>("expectedCentre"); // of the watermark, on white
    QTest::addColumn<QSize>("expectedInk");     // empty: image unchanged

    const QImage white = filled(200, 100, Qt::white);
    const QColor blue(0, 0, 255);
    // A 40 x 10 stamp centred on 200 x 100 covers x 80..119 and y 45..54, so the sampled pixel
    // (100, 50) is inside it. Opacity 128 on opaque blue shows as blue at alpha 128 on white,
    // (127, 127, 255); on a stamp already at alpha 128 the two multiply to about 64. Opacity 999
    // is held at 255.
    QTest::newRow("opaque") << white << blue << 255 << 0 << blue << QSize(40, 10);
    QTest::newRow("half opacity") << white << blue << 128 << 0 << blendedOnWhite(QColor(0, 0, 255, 128)) << QSize(40, 10);
    QTest::newRow("half opacity of a half transparent stamp") << white << QColor(0, 0, 255, 128) << 128 << 0 << blendedOnWhite(QColor(0, 0, 255, 64)) << QSize(40, 10);
    // Opacity 0 changes no pixel, so the ink rectangle must be empty.
    QTest::newRow("opacity 0") << white << blue << 0 << 0 << QColor(Qt::white) << QSize();
    QTest::newRow("opacity beyond 255 as 255") << white << blue << 999 << 0 << blue << QSize(40, 10);
    // Turned 90°, the 40 x 10 stamp lies 10 x 40 around the same centre.
    QTest::newRow("turned 90") << white << blue << 255 << 90 << blue << QSize(10, 40);
    QTest::newRow("palette image") << palette(200, 100, Qt::white) << blue << 255 << 0 << blue << QSize(40, 10);
}

void TestConvertEngine::stampStrength()
{
    QFETCH(QImage, source);
    QFETCH(QColor, stampColor);
    QFETCH(int, opacity);
    QFETCH(int, angle);
    QFETCH(QColor, expectedCentre);
    QFETCH(QSize, expectedInk);

    IQConvertSettings settings = neutralSettings();
    settings.stampImage = filled(40, 10, stampColor, QImage::Format_ARGB32);
    settings.stampScaleMode = StampPercentOfStamp;
    settings.stampPercentOfStamp = 100;
    settings.stampPosition = PositionCenter;
    settings.stampOpacity = opacity;
    settings.stampAngle = angle;
    const QImage result = IQConvertEngine(&settings).process(source);

    QCOMPARE(result.size(), source.size());
    const QColor centre = result.pixelColor(100, 50);
    QVERIFY2(qAbs(centre.red() - expectedCentre.red()) <= 2
                 && qAbs(centre.green() - expectedCentre.green()) <= 2
                 && qAbs(centre.blue() - expectedCentre.blue()) <= 2,
             qPrintable(centre.name() + QLatin1String(" != ") + expectedCentre.name()));
    // With threshold 10 even faint edge pixels count as ink.
    const QRect ink = inkBounds(result, qRgb(255, 255, 255), 10);
    if (expectedInk.isEmpty()) {
        QVERIFY(ink.isEmpty());
    } else {
        // A turned watermark is drawn antialiased: a pixel of slack.
        QVERIFY2(qAbs(ink.width() - expectedInk.width()) <= 1
                     && qAbs(ink.height() - expectedInk.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    }
}

void TestConvertEngine::stampFollowsEachImagesSize()
{
    // One engine over a batch of differently sized images scales the
    // watermark for each by its own width.
    IQConvertSettings settings = neutralSettings();
    // A 50 x 10 stamp at 10 % of the width: images 200, 500 and 130 wide must get stamps 20, 50
    // and 13 wide, from the same engine in that order, so no size carries over from the image
    // before.
    settings.stampImage = filled(50, 10, Qt::blue);
    settings.stampScaleMode = StampPercentOfImageWidth;
    settings.stampPercentOfImage = 10;
    IQConvertEngine engine(&settings);
    for (int width : {200, 500, 130}) {
        const QImage result = engine.process(filled(width, 100, Qt::white));
        QCOMPARE(inkBounds(result, qRgb(255, 255, 255)).width(), width / 10);
    }
}

void TestConvertEngine::stampLargerThanImage_data()
{
    QTest::addColumn<QSize>("stampSize");
    QTest::addColumn<int>("percentOfStamp");
    QTest::addColumn<QPoint>("at"); // custom position on the 64 x 48 image
    QTest::addColumn<int>("angle");

    // Each row makes the scaled stamp overhang the 64 x 48 image: 12 x 12 at 1000 % is 120 x 120
    // placed at (−20, −30), 400 x 400 at 50 % is 200 x 200 at (−70, −60), and of the last row's
    // 100 x 100 at (−80, 20) only 20 x 28 shows.
    QTest::newRow("magnified") << QSize(12, 12) << 1000 << QPoint(-20, -30) << 0;
    QTest::newRow("magnified, turned") << QSize(12, 9) << 1000 << QPoint(-20, -30) << 30;
    QTest::newRow("shrunk") << QSize(400, 400) << 50 << QPoint(-70, -60) << 0;
    QTest::newRow("shrunk, turned") << QSize(400, 300) << 50 << QPoint(-70, -60) << 45;
    QTest::newRow("odd factor, upside down") << QSize(333, 250) << 37 << QPoint(-13, -41) << 180;
    QTest::newRow("only a corner on the image") << QSize(100, 100) << 100 << QPoint(-80, 20) << 0;
}

void TestConvertEngine::stampLargerThanImage()
{
    // Painted in part on a small image, the watermark looks as it does where
    // the same watermark fits whole: the same corner of a larger image.
    QFETCH(QSize, stampSize);
    QFETCH(int, percentOfStamp);
    QFETCH(QPoint, at);
    QFETCH(int, angle);

    IQConvertSettings settings = neutralSettings();
    settings.stampImage = gradientStamp(stampSize.width(), stampSize.height());
    settings.stampScaleMode = StampPercentOfStamp;
    settings.stampPercentOfStamp = percentOfStamp;
    settings.stampPosition = PositionCustom;
    settings.stampAngle = angle;
    settings.stampOpacity = 200;
    // The engine keeps the settings' address: stampX and stampY are changed after construction,
    // and each later process call uses the new values.
    IQConvertEngine engine(&settings);

    // The same stamp is placed 300 pixels further right and down on a 700 x 700 image, where it
    // fits whole; the 64 x 48 crop at (300, 300) is then the reference for the partly painted
    // result.
    const QPoint margin(300, 300);
    settings.stampX = at.x() + margin.x();
    settings.stampY = at.y() + margin.y();
    const QImage whole = engine.process(filled(700, 700, Qt::white));
    settings.stampX = at.x();
    settings.stampY = at.y();
    const QImage part = engine.process(filled(64, 48, Qt::white));

    QCOMPARE(part.size(), QSize(64, 48));
    // Up to 6 levels per channel may differ between the part and the whole.
    VELLUMIX_COMPARE_IMAGES(part, whole.copy(QRect(margin, part.size())), 6);
}

void TestConvertEngine::hugeStampPaintsWhatShows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("custom");
    QTest::addColumn<QColor>("expected"); // all over the image

    // The image shows a sliver of one watermark pixel: that pixel's colour.
    const QImage stamp = gradientStamp(4, 4);
    // Pixel (0,0) of the 4 x 4 gradient is (0, 0, 128) and (3,3) is (255, 255, 128); a stamp
    // magnified far past the image shows just one of them across all 64 x 64 pixels.
    const QColor topLeft = stamp.pixelColor(0, 0);
    const QColor bottomRight = stamp.pixelColor(3, 3);
    // Mode 2 is percent of the stamp, 0 of the image width, 1 of its height; positions 0 top left,
    // 4 bottom right, 7 custom.
    QTest::newRow("INT_MAX % of itself") << 2 << INT_MAX << 0 << QPoint() << topLeft;
    QTest::newRow("1e9 % of itself, bottom right") << 2 << 1000000000 << 4 << QPoint() << bottomRight;
    QTest::newRow("INT_MAX % of the width") << 0 << INT_MAX << 0 << QPoint() << topLeft;
    QTest::newRow("INT_MAX % of the height, bottom right") << 1 << INT_MAX << 4 << QPoint() << bottomRight;
    // Custom positions at INT_MAX, or at INT_MAX and INT_MIN, put the stamp wholly off the image,
    // which must stay white.
    QTest::newRow("placed far off the image") << 2 << 100 << 7 << QPoint(INT_MAX, INT_MAX) << QColor(Qt::white);
    QTest::newRow("huge, placed far off the image") << 2 << INT_MAX << 7 << QPoint(INT_MAX, INT_MIN) << QColor(Qt::white);
}

void TestConvertEngine::hugeStampPaintsWhatShows()
{
    // A record set by code rather than read from a preset is not clamped:
    // the engine still scales no more of the watermark than shows.
    QFETCH(int, mode);
    QFETCH(int, percent);
    QFETCH(int, position);
    QFETCH(QPoint, custom);
    QFETCH(QColor, expected);

    IQConvertSettings settings = neutralSettings();
    settings.stampImage = gradientStamp(4, 4);
    settings.stampScaleMode = mode;
    settings.stampPercentOfImage = percent;
    settings.stampPercentOfStamp = percent;
    settings.stampPosition = position;
    settings.stampX = custom.x();
    settings.stampY = custom.y();
    IQConvertEngine engine(&settings);

    // For every row above 100 % scaledStamp refuses to build the scaled copy, so the colours
    // checked below come from process painting only the visible part.
    if (percent > 100)
        QVERIFY(engine.scaledStamp(64, 64, settings.stampImage).isNull());
    const QImage result = engine.process(filled(64, 64, Qt::white));
    QCOMPARE(result.size(), QSize(64, 64));
    // Two corners and the centre must all show the expected colour, within 2 levels.
    for (const QPoint &p : {QPoint(0, 0), QPoint(32, 32), QPoint(63, 63)}) {
        const QColor seen = result.pixelColor(p);
        QVERIFY2(!differs(seen.rgb(), expected.rgb(), 2),
                 qPrintable(QStringLiteral("%1,%2: %3, not %4")
                                .arg(p.x()).arg(p.y()).arg(seen.name(), expected.name())));
    }
}

void TestConvertEngine::storedExtremesConvert_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected"); // once read back

    struct Field
    {
        // A field's name, then the low and high ends of the range its control allows; out-of-range
        // values read back as one of these.
        const char *name;
        double low;
        double high;
    };
    // Each number of the stored record and the range its control gives it.
    const Field fields[] = {
        {"renameStartNumber", 1, 99}, {"borderWidth", 0, 200},   {"textPixelSize", 9, 300},
        {"textAngle", 0, 360},        {"textX", 0, 10000},       {"textY", 0, 10000},
        {"stampOpacity", 0, 255},     {"stampPercentOfImage", 10, 100},
        {"stampPercentOfStamp", 10, 100}, {"stampAngle", 0, 360}, {"stampX", 0, 10000},
        {"stampY", 0, 10000},
    };
    // Four rows per field: INT_MAX and 1e9 must read back as the high end, INT_MIN and −1 as the
    // low end; e.g. "borderWidth INT_MAX" expects 200.
    for (const Field &f : fields) {
        const auto row = [&](const char *what, double value, double expected) {
            QTest::addRow("%s %s", f.name, what) << QByteArray(f.name) << value << expected;
        };
        row("INT_MAX", INT_MAX, f.high);
        row("INT_MIN", INT_MIN, f.low);
        row("-1", -1, f.low);
        row("1e9", 1e9, f.high);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // textScale: NaN and −1 read back as 0.1, infinity and 1e9 as 1.0.
    QTest::newRow("textScale NaN") << QByteArray("textScale") << nan << 0.1;
    QTest::newRow("textScale infinite") << QByteArray("textScale") << inf << 1.0;
    QTest::newRow("textScale -1") << QByteArray("textScale") << -1.0 << 0.1;
    QTest::newRow("textScale 1e9") << QByteArray("textScale") << 1e9 << 1.0;
    // Enumerations keep what they hold: every other value already behaves as
    // one of theirs.
    for (const char *name : {"rotateMode", "textStyle", "textSizeMode", "textPosition",
                             "stampScaleMode", "stampPosition"}) {
        QTest::addRow("%s INT_MAX", name) << QByteArray(name) << double(INT_MAX) << double(INT_MAX);
        QTest::addRow("%s INT_MIN", name) << QByteArray(name) << double(INT_MIN) << double(INT_MIN);
    }
}

void TestConvertEngine::storedExtremesConvert()
{
    // A preset written by another program, or damaged, is read back within
    // what its controls allow and converts at the usual cost.
    QFETCH(QByteArray, field);
    QFETCH(double, value);
    QFETCH(double, expected);

    // Maps a field name to a pointer to that int member, so one row type can write and read any of
    // them with .* .
    const std::map<QByteArray, int IQConvertSettings::*> ints = {
        {"renameStartNumber", &IQConvertSettings::renameStartNumber},
        {"rotateMode", &IQConvertSettings::rotateMode},
        {"borderWidth", &IQConvertSettings::borderWidth},
        {"textPixelSize", &IQConvertSettings::textPixelSize},
        {"textStyle", &IQConvertSettings::textStyle},
        {"textSizeMode", &IQConvertSettings::textSizeMode},
        {"textAngle", &IQConvertSettings::textAngle},
        {"textPosition", &IQConvertSettings::textPosition},
        {"textX", &IQConvertSettings::textX},
        {"textY", &IQConvertSettings::textY},
        {"stampOpacity", &IQConvertSettings::stampOpacity},
        {"stampScaleMode", &IQConvertSettings::stampScaleMode},
        {"stampPercentOfImage", &IQConvertSettings::stampPercentOfImage},
        {"stampPercentOfStamp", &IQConvertSettings::stampPercentOfStamp},
        {"stampAngle", &IQConvertSettings::stampAngle},
        {"stampPosition", &IQConvertSettings::stampPosition},
        {"stampX", &IQConvertSettings::stampX},
        {"stampY", &IQConvertSettings::stampY},
    };
    IQConvertSettings stored;
    stored.watermarkText = QStringLiteral("Vellumix");
    stored.textFont = QFont(QStringLiteral("DejaVu Sans"), 10);
    stored.borderColor = QColor(200, 0, 0, 128);
    // Each size field in the mode that reads it.
    stored.textSizeMode = field == "textPixelSize" ? TextFixedPixels : TextFitWidth;
    // textPixelSize only counts in TextFixedPixels and stampPercentOfStamp only in
    // StampPercentOfStamp; every other row uses the fitting and image-width modes.
    stored.stampScaleMode = field == "stampPercentOfStamp" ? StampPercentOfStamp
                                                           : StampPercentOfImageWidth;
    // int(value) is in range for every int row: INT_MAX, INT_MIN, 1e9 and −1 all fit in an int.
    if (field == "textScale")
        stored.textScale = value;
    else
        stored.*ints.at(field) = int(value);

    IQConvertSettings settings;
    // testsupport::readAsStored takes the record through its stored form into settings, and the
    // stream must report Ok.
    QCOMPARE(testsupport::readAsStored(stored, &settings), QDataStream::Ok);
    // Compared as a double, so the int fields and textScale share one expected column.
    const double read = field == "textScale" ? settings.textScale : settings.*ints.at(field);
    QCOMPARE(read, expected);

    // A stamp is added so that the stamp fields are used too; the result must keep its 64 x 64
    // size and take the default resolution, 3779 dots per metre, which is 96 dpi.
    settings.stampImage = gradientStamp(16, 16);
    const QImage result = IQConvertEngine(&settings).process(filled(64, 64, Qt::white));
    QCOMPARE(result.size(), QSize(64, 64));
    QCOMPARE(result.dotsPerMeterX(), 3779);
}

void TestConvertEngine::concurrentProcessing()
{
    // A batch may run one engine on several threads: the results must be those
    // of a single thread, and no thread rule of the toolkit may be broken.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Every module is switched on with translucent colours and turns, so each path in process runs
    // on all threads at once.
    IQConvertSettings settings;
    settings.rotateMode = RotateRight;
    settings.flipHorizontal = true;
    settings.resizeMode = ResizeByPercent;
    settings.resizePercent = 71;
    settings.borderWidth = 3;
    settings.borderColor = QColor(200, 0, 0, 180);
    settings.watermarkText = QStringLiteral("Vellumix");
    settings.textFont = QFont(QStringLiteral("DejaVu Sans"), 10);
    settings.textAngle = 20;
    settings.stampImage = filled(30, 20, QColor(0, 0, 255, 200), QImage::Format_ARGB32);
    settings.stampOpacity = 150;
    settings.stampAngle = 30;
    settings.stampPosition = PositionCenter;
    IQConvertEngine engine(&settings);

    std::vector<QImage> sources;
    for (int i = 0; i < 6; ++i) {
        // Six sources of different sizes, 113 x 157 up to 198 x 112, each with its own pixels, so
        // results cannot match by accident.
        QImage source(113 + 17 * i, 157 - 9 * i, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgb(x * 2, y, (x + y + i * 40) % 256));
        sources.push_back(source);
    }
    // The single-thread results, taken first with the same engine, are the reference.
    std::vector<QImage> serial;
    for (const QImage &source : sources)
        serial.push_back(engine.process(source));

    std::vector<QImage> parallel(sources.size());
    std::vector<std::thread> threads;
    // Each thread processes its own source three times and writes only its own slot of parallel,
    // so the engine is the one object they share; the vector is sized beforehand, so no slot moves
    // while threads write.
    for (size_t i = 0; i < sources.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round)
                parallel[i] = engine.process(sources[i]);
        });
    // All threads are joined before any comparison reads parallel.
    for (std::thread &thread : threads)
        thread.join();

    for (size_t i = 0; i < sources.size(); ++i)
        VELLUMIX_COMPARE_IMAGES(parallel[i], serial[i], 0);
}

void TestConvertEngine::rawBuffers_data()
{
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stride"); // 0: creation fails

    // BGR rows take 3 bytes a pixel, rounded up to a multiple of 4: 1 px is 3 → 4, 4 px is exactly
    // 12, 5 px is 15 → 16. BGRA takes 4 bytes a pixel, so 5 px is 20.
    QTest::newRow("bgr 1 px, padded") << false << 1 << 3 << 4;
    QTest::newRow("bgr 4 px, exact") << false << 4 << 2 << 12;
    QTest::newRow("bgr 5 px, padded") << false << 5 << 2 << 16;
    QTest::newRow("bgra 5 px") << true << 5 << 2 << 20;
    // Failing cases: a zero width, a negative height, an INT_MAX square, and INT_MAX/2 pixels at 4
    // bytes, whose stride alone passes INT_MAX. Each must fail and report stride 0.
    QTest::newRow("bgr empty") << false << 0 << 5 << 0;
    QTest::newRow("bgra negative") << true << 5 << -1 << 0;
    QTest::newRow("bgr too large") << false << INT_MAX << INT_MAX << 0;
    QTest::newRow("bgra stride beyond int") << true << INT_MAX / 2 << 1 << 0;
}

void TestConvertEngine::rawBuffers()
{
    QFETCH(bool, withAlpha);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stride);

    // IQBGRAData derives from IQBGRData; the alpha variant's create is reached through a cast to
    // IQBGRAData.
    std::unique_ptr<IQBGRData> buffer =
        withAlpha ? std::make_unique<IQBGRAData>() : std::make_unique<IQBGRData>();
    // A fresh buffer owns no memory.
    QVERIFY(!buffer->data());
    const bool created = withAlpha ? static_cast<IQBGRAData &>(*buffer).create(width, height)
                                   : buffer->create(width, height);
    // created must be true exactly for the rows with a non-zero stride, and stride() reports 0
    // after a failure.
    QCOMPARE(created, stride != 0);
    QCOMPARE(buffer->stride(), stride);
    // A failed create leaves no memory behind.
    if (!created) {
        QVERIFY(!buffer->data());
        return;
    }
    QCOMPARE(buffer->width(), width);
    QCOMPARE(buffer->height(), height);
    // Fills every byte, row padding included, stride × height in all, with i · 7 kept to its low
    // byte.
    for (int i = 0; i < stride * height; ++i)
        buffer->data()[i] = static_cast<unsigned char>(i * 7);

    // clone keeps the dynamic type, width, height and stride, and copies into new memory: distinct
    // pointers with equal bytes.
    const std::unique_ptr<IQBGRData> copy = buffer->clone();
    QCOMPARE(dynamic_cast<IQBGRAData *>(copy.get()) != nullptr, withAlpha);
    QCOMPARE(copy->width(), width);
    QCOMPARE(copy->height(), height);
    QCOMPARE(copy->stride(), stride);
    QVERIFY(copy->data() != buffer->data());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(copy->data()), stride * height),
             QByteArray(reinterpret_cast<const char *>(buffer->data()), stride * height));
    // Cloning a buffer that was never created gives a clone with no data.
    QVERIFY(!IQBGRData().clone()->data());
}

VELLUMIX_TEST_MAIN(TestConvertEngine)
#include "tst_convertengine.moc"
