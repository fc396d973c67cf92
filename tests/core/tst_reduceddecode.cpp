// A JPEG that the batch shrinks is decoded reduced: which reduction is taken
// (from the size asked for, from the decode itself), and that the output is
// the full decode's output: the same size, the same pixels within JPEG noise.
#include "animations.h"
#include "batchfilejob.h"
#include "batchoutputoptions.h"
#include "exifjpeg.h"
#include "imagecompare.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "multipagetiff.h"
#include "outputnaming.h"
#include "reducedreadsize.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <atomic>

namespace {

using Orientation = QImageIOHandler::Transformations;

// Each size helper starts from default settings and sets only the resize mode and its own fields,
// so every other field keeps its default.
IQConvertSettings byWidth(int width)
{
    IQConvertSettings settings;
    settings.resizeMode = ResizeByWidth;
    settings.resizeWidth = width;
    return settings;
}

IQConvertSettings byHeight(int height)
{
    IQConvertSettings settings;
    settings.resizeMode = ResizeByHeight;
    settings.resizeHeight = height;
    return settings;
}

IQConvertSettings byPercent(int percent)
{
    IQConvertSettings settings;
    settings.resizeMode = ResizeByPercent;
    settings.resizePercent = percent;
    return settings;
}

IQConvertSettings freeSize(int width, int height)
{
    IQConvertSettings settings;
    settings.resizeMode = ResizeFree;
    settings.resizeWidth = width;
    settings.resizeHeight = height;
    return settings;
}

// enlarging, turned and resizeOff take the settings by value and return the changed copy, so they
// wrap a size helper, as in enlarging(byWidth(5000)).
IQConvertSettings enlarging(IQConvertSettings settings)
{
    settings.enlargeSmall = true;
    return settings;
}

IQConvertSettings turned(IQConvertSettings settings, int rotateMode)
{
    settings.rotateMode = rotateMode;
    return settings;
}

IQConvertSettings resizeOff(IQConvertSettings settings)
{
    settings.resizeEnabled = false;
    return settings;
}

// How the reader turns a file with this Exif orientation.
Orientation readerOrientation(int exif)
{
    // Exif 1 and any value outside 2 to 8 give no transformation; 5 to 8 include a quarter turn,
    // which is what swaps width and height in the orientation rows.
    switch (exif) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationFlipAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
    }
}

// A photo-like picture: a corner of its own colour each (so a wrong turn
// shows), gradients, and edges soft enough that decoding at 1/8 and
// resampling agree closely with a full decode, yet sharp enough that a
// picture shifted by one output pixel does not.
QImage softPicture(const QSize &size)
{
    // Drawn at a thirty-second of the size, rounded up, then smoothly scaled: 4000 x 3000 is
    // sketched at 125 x 94, so every edge spreads over about 32 output pixels.
    const QSize small((size.width() + 31) / 32, (size.height() + 31) / 32);
    QImage sketch(small, QImage::Format_RGB32);
    QPainter painter(&sketch);
    QLinearGradient gradient(0, 0, small.width(), small.height());
    gradient.setColorAt(0, QColor(230, 200, 120));
    gradient.setColorAt(1, QColor(60, 90, 160));
    painter.fillRect(sketch.rect(), gradient);
    // Each corner block is a quarter of each side, and at least one pixel, so it still exists on
    // the smallest sizes.
    const int w = qMax(1, small.width() / 4), h = qMax(1, small.height() / 4);
    painter.fillRect(0, 0, w, h, QColor(200, 40, 40));
    painter.fillRect(small.width() - w, 0, w, h, QColor(40, 180, 60));
    painter.fillRect(0, small.height() - h, w, h, QColor(40, 60, 200));
    painter.fillRect(small.width() - w, small.height() - h, w, h, QColor(20, 20, 20));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(0, small.height() / 2, small.width(), small.height() / 3);
    painter.end();
    // IgnoreAspectRatio makes the result exactly the size asked for, although rounding up may have
    // changed the sketch's ratio.
    return sketch.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// PNG output adds no lossy step of its own, so sameOutput can compare the files with the engine's
// output directly; overwrite is off.
BatchOutputOptions pngInto(const QString &folder)
{
    BatchOutputOptions options;
    options.outputDir = folder;
    options.format = OutputPng;
    options.overwrite = false;
    return options;
}

// The thread holds pointers to settings and options, so both must outlive it. QVERIFY returns from
// this helper only, so a timed-out wait fails the test without stopping the caller.
void runBatch(const QStringList &files, IQConvertSettings &settings, BatchOutputOptions &options)
{
    IQConvertThread worker(files, &settings, &options, new IQConvertEngine(&settings));
    worker.start();
    QVERIFY(worker.wait(testsupport::kBatchWaitMs));
}

// What the batch gives when every image is decoded whole: each image read
// upright and converted by the engine.
QList<QImage> fullDecodeOutputs(const QString &path, IQConvertSettings &settings)
{
    // With auto-transform on, each image comes upright before the engine sees it. The reader
    // starts at the first image, so only later ones need jumpToImage. The caller rejects an empty
    // list, which is what a file the reader cannot read would give.
    QList<QImage> outputs;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const int count = reader.imageCount();
    const IQConvertEngine engine(&settings);
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            reader.jumpToImage(k);
        outputs << engine.process(reader.read());
    }
    return outputs;
}

} // namespace

class TestReducedDecode : public QObject
{
    Q_OBJECT
private slots:
    void readSize_data();
    void readSize();
    void decodedSize_data();
    void decodedSize();
    void sameOutput_data();
    void sameOutput();
};

// The expected size is the smallest reduction that still covers the output: 4000 / 8 = 500 covers
// width 500 exactly, width 501 needs 1/4 (1000), and width 2001 is more than half, so the photo is
// read whole.
void TestReducedDecode::readSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("exif");
    QTest::addColumn<IQConvertSettings>("settings");
    QTest::addColumn<QSize>("expected"); // in the stored orientation

    const QSize photo(4000, 3000);
    QTest::newRow("width 500: 1/8") << photo << 1 << byWidth(500) << QSize(500, 375);
    QTest::newRow("width 501: 1/4") << photo << 1 << byWidth(501) << QSize(1000, 750);
    QTest::newRow("width 1920: 1/2") << photo << 1 << byWidth(1920) << QSize(2000, 1500);
    QTest::newRow("width 2000, exactly half: 1/2") << photo << 1 << byWidth(2000) << QSize(2000, 1500);
    QTest::newRow("width 2001: whole") << photo << 1 << byWidth(2001) << photo;
    QTest::newRow("height 375: 1/8") << photo << 1 << byHeight(375) << QSize(500, 375);
    // 25 percent is 1000 x 750, exactly 1/4. 13 percent is 520 wide, more than the 500 of 1/8, so
    // 1/4 again. 60 percent is 2400 wide, more than half, so whole.
    QTest::newRow("25 percent: 1/4") << photo << 1 << byPercent(25) << QSize(1000, 750);
    QTest::newRow("13 percent: 1/4") << photo << 1 << byPercent(13) << QSize(1000, 750);
    QTest::newRow("60 percent: whole") << photo << 1 << byPercent(60) << photo;
    // Free sizes keep no aspect ratio: the wide side decides.
    QTest::newRow("free 600 x 100: 1/4") << photo << 1 << freeSize(600, 100) << QSize(1000, 750);
    // Height 400 needs more than 1/8's 375 rows, so 1/4 wins, although width 100 alone would allow
    // 1/8.
    QTest::newRow("free 100 x 400: 1/4") << photo << 1 << freeSize(100, 400) << QSize(1000, 750);
    // With resize off, and with any width above the source, the photo is read whole whatever the
    // enlarge rule says; with the rule on while shrinking, the reduction still applies.
    QTest::newRow("resize off: whole") << photo << 1 << resizeOff(byWidth(500)) << photo;
    QTest::newRow("enlarging not asked: whole") << photo << 1 << byWidth(5000) << photo;
    QTest::newRow("enlarging asked: whole") << photo << 1 << enlarging(byWidth(5000)) << photo;
    QTest::newRow("enlarge rule on, shrinking: 1/2") << photo << 1 << enlarging(byWidth(1920)) << QSize(2000, 1500);

    // Only reductions that divide both sides: the reader would stretch any other.
    QTest::newRow("4001 x 3001, width 500: whole") << QSize(4001, 3001) << 1 << byWidth(500) << QSize(4001, 3001);
    // 4001 and 2999 are odd, so not even 1/2 divides them. 4002 x 3002 halves but 4002 / 4 is not
    // whole, so it stops at 1/2; 4004 / 8 is not whole, so 4004 x 3004 stops at 1/4.
    QTest::newRow("4000 x 2999, width 500: whole") << QSize(4000, 2999) << 1 << byWidth(500) << QSize(4000, 2999);
    QTest::newRow("4002 x 3002, width 500: 1/2") << QSize(4002, 3002) << 1 << byWidth(500) << QSize(2001, 1501);
    QTest::newRow("4004 x 3004, width 500: 1/4") << QSize(4004, 3004) << 1 << byWidth(500) << QSize(1001, 751);

    // Upright the photo is 3000 x 4000 and its output 750 x 1000: 1/4 covers
    // it, although 1000 x 750 would not cover 750 x 1000 as stored.
    for (int exif : {5, 6, 7, 8})
        QTest::addRow("orientation %d, width 750: 1/4", exif) << photo << exif << byWidth(750) << QSize(1000, 750);
    // Upright, the photo is 3000 wide: width 751 is more than 1/4's 750, so 1/2. Orientation 3 is
    // a half turn, so widths count as stored.
    QTest::newRow("orientation 6, width 751: 1/2") << photo << 6 << byWidth(751) << QSize(2000, 1500);
    QTest::newRow("orientation 3, width 500: 1/8") << photo << 3 << byWidth(500) << QSize(500, 375);
    // The engine's own quarter turn counts the same way.
    QTest::newRow("turned right, width 750: 1/4")
        << photo << 1 << turned(byWidth(750), RotateRight) << QSize(1000, 750);
    // Exif 6 and a left turn cancel, so the output is 4000 wide upright and width 1000 is exactly
    // 1/4. A half turn swaps nothing, so width 500 is still 1/8.
    QTest::newRow("turned left, orientation 6, width 1000: 1/4")
        << photo << 6 << turned(byWidth(1000), RotateLeft) << QSize(1000, 750);
    QTest::newRow("turned 180, width 500: 1/8") << photo << 1 << turned(byWidth(500), Rotate180) << QSize(500, 375);
}

void TestReducedDecode::readSize()
{
    QFETCH(QSize, stored);
    QFETCH(int, exif);
    QFETCH(IQConvertSettings, settings);
    QFETCH(QSize, expected);
    // Only the size calculation is checked here; no file is written or decoded.
    QCOMPARE(reducedReadSize(stored, readerOrientation(exif), settings), expected);
}

void TestReducedDecode::decodedSize_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("exif");
    QTest::addColumn<IQConvertSettings>("settings");
    QTest::addColumn<QSize>("decoded"); // upright

    // Unlike readSize, these rows hold real pixels, since each is written as a JPEG and decoded.
    const QImage photo = softPicture(QSize(4000, 3000));
    QTest::newRow("width 500: 1/8") << photo << 1 << byWidth(500) << QSize(500, 375);
    QTest::newRow("width 501: 1/4") << photo << 1 << byWidth(501) << QSize(1000, 750);
    QTest::newRow("width 1920: 1/2") << photo << 1 << byWidth(1920) << QSize(2000, 1500);
    QTest::newRow("width 2001: whole") << photo << 1 << byWidth(2001) << QSize(4000, 3000);
    // The decoded column is upright, so this row expects 750 x 1000 where readSize gave 1000 x 750
    // as stored.
    QTest::newRow("orientation 6, width 750: 1/4") << photo << 6 << byWidth(750) << QSize(750, 1000);
    QTest::newRow("4004 x 3004, width 500: 1/4")
        << softPicture(QSize(4004, 3004)) << 1 << byWidth(500) << QSize(1001, 751);
    QTest::newRow("4001 x 3001, width 500: whole")
        << softPicture(QSize(4001, 3001)) << 1 << byWidth(500) << QSize(4001, 3001);
}

// The job decodes at the size chosen, and the reader turns the reduced
// picture upright.
void TestReducedDecode::decodedSize()
{
    QFETCH(QImage, picture);
    QFETCH(int, exif);
    QFETCH(IQConvertSettings, settings);
    QFETCH(QSize, decoded);
    // The temporary folder and the JPEG in it are removed when the test returns.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(fixtures::writeExifJpeg(source, picture, exif));

    // The context is assembled by hand from locals declared before the job, so each pointer
    // outlives it; stop stays false, so the job is never cancelled.
    BatchJobContext context(pngInto(dir.path()));
    const IQConvertEngine engine(&settings);
    const std::atomic<bool> stop{false};
    context.engine = &engine;
    context.settings = &settings;
    context.stop = &stop;
    BatchFileJob job(context, 0, source);
    QVERIFY(job.readFirst());
    // decodedSize is the size read from the file, not the output: width 2001 expects the whole
    // 4000 x 3000.
    QCOMPARE(job.decodedSize(), decoded);
}

void TestReducedDecode::sameOutput_data()
{
    QTest::addColumn<QString>("kind"); // jpeg, png, tiff (two pages), gif (three frames)
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("exif");
    QTest::addColumn<IQConvertSettings>("settings");

    // On 1600 x 1200, width 200 is exactly 1/8, 201 needs 1/4, 799 is just under half (1/2), and
    // 801 is read whole.
    const QSize photo(1600, 1200);
    QTest::newRow("jpeg, width 200 (1/8)") << "jpeg" << photo << 1 << byWidth(200);
    QTest::newRow("jpeg, width 201 (1/4)") << "jpeg" << photo << 1 << byWidth(201);
    QTest::newRow("jpeg, width 799 (1/2)") << "jpeg" << photo << 1 << byWidth(799);
    QTest::newRow("jpeg, height 150 (1/8)") << "jpeg" << photo << 1 << byHeight(150);
    // 25 percent is 400 x 300, the 1/4 decode itself, so the engine has no scaling left to do; 33
    // percent is 528 wide, which needs 1/2.
    QTest::newRow("jpeg, 25 percent (1/4, nothing left to scale)") << "jpeg" << photo << 1 << byPercent(25);
    QTest::newRow("jpeg, 33 percent (1/2)") << "jpeg" << photo << 1 << byPercent(33);
    QTest::newRow("jpeg, free 300 x 40 (1/4)") << "jpeg" << photo << 1 << freeSize(300, 40);
    QTest::newRow("jpeg, enlarge rule on, width 300 (1/4)") << "jpeg" << photo << 1 << enlarging(byWidth(300));
    QTest::newRow("jpeg, orientation 3, width 250") << "jpeg" << photo << 3 << byWidth(250);
    QTest::newRow("jpeg, orientation 5, width 250") << "jpeg" << photo << 5 << byWidth(250);
    QTest::newRow("jpeg, orientation 6, width 300") << "jpeg" << photo << 6 << byWidth(300);
    QTest::newRow("jpeg, orientation 8, height 160") << "jpeg" << photo << 8 << byHeight(160);
    QTest::newRow("jpeg, orientation 6, turned left, width 400")
        << "jpeg" << photo << 6 << turned(byWidth(400), RotateLeft);
    QTest::newRow("jpeg, 4004 x 3004, width 500 (1/4)") << "jpeg" << QSize(4004, 3004) << 1 << byWidth(500);
    // Upright the source is 3004 wide; 3004 / 8 is not whole, so 1/4 is the largest reduction
    // allowed.
    QTest::newRow("jpeg, 4004 x 3004, orientation 6, 12 percent (1/4)")
        << "jpeg" << QSize(4004, 3004) << 6 << byPercent(12);
    // No reduction: the output is more than half the source, or nothing to
    // shrink, or a reader that would gain nothing.
    QTest::newRow("jpeg, width 801 (whole)") << "jpeg" << photo << 1 << byWidth(801);
    QTest::newRow("jpeg, odd 4001 x 3001, width 500 (whole)") << "jpeg" << QSize(4001, 3001) << 1 << byWidth(500);
    QTest::newRow("jpeg, odd 4001 x 3001, 12 percent (whole)") << "jpeg" << QSize(4001, 3001) << 1 << byPercent(12);
    QTest::newRow("jpeg, enlarged to width 2000") << "jpeg" << photo << 6 << enlarging(byWidth(2000));
    // PNG, two-page TIFF and three-frame GIF rows check that other formats and files with several
    // images give the same outputs as a whole decode.
    QTest::newRow("png, width 200") << "png" << photo << 1 << byWidth(200);
    QTest::newRow("two-page tiff, width 100") << "tiff" << QSize(800, 600) << 1 << byWidth(100);
    QTest::newRow("animated gif, width 60") << "gif" << QSize(480, 360) << 1 << byWidth(60);
}

void TestReducedDecode::sameOutput()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, exif);
    QFETCH(IQConvertSettings, settings);
    QTemporaryDir dir;
    // Outputs go to their own folder, so the entries counted there are outputs only, not the
    // source.
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QImage picture = softPicture(size);
    const QString source = dir.filePath(QStringLiteral("photo.") + kind);
    if (kind == QLatin1String("jpeg")) {
        QVERIFY(fixtures::writeExifJpeg(source, picture, exif));
    } else if (kind == QLatin1String("png")) {
        QVERIFY(picture.save(source, "PNG"));
    } else if (kind == QLatin1String("tiff")) {
        QVERIFY(fixtures::makeMultiPageTiff(source, {picture, picture.mirrored(true, false)}));
    } else {
        const QList<QImage> frames
            = fixtures::animationFrames(size, {QColor(200, 40, 40), QColor(40, 180, 60), QColor(40, 60, 200)});
        QVERIFY(fixtures::makeAnimatedGif(source, frames, {100, 100, 100}));
    }
    // The expected outputs are computed from the source before the batch runs, with the same
    // settings.
    const QList<QImage> expected = fullDecodeOutputs(source, settings);
    QVERIFY(!expected.isEmpty());

    BatchOutputOptions options = pngInto(out);
    runBatch({source}, settings, options);
    const QStringList names = testsupport::folderEntries(out);
    // One output file per image: a single image gives photo.png, several give photo_1.png,
    // photo_2.png and so on, counted from 1.
    QCOMPARE(names.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        const QString name = expected.size() == 1 ? QStringLiteral("photo.png")
                                                  : QStringLiteral("photo_%1.png").arg(k + 1);
        const QImage actual(QDir(out).filePath(name));
        // The size must match exactly; the pixel comparison is given 10 as its allowance, so the
        // small differences of a reduced decode pass.
        QCOMPARE(actual.size(), expected[k].size());
        VELLUMIX_COMPARE_IMAGES(actual, expected[k], 10);
    }
}

// TestReducedDecode is declared inside this .cpp, so the moc output included after the main macro
// is what gives its private slots their meta-object; without that include the slots would not link
// or run.
VELLUMIX_TEST_MAIN(TestReducedDecode)
#include "tst_reduceddecode.moc"
