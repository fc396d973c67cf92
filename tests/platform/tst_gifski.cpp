// The GIF encoder layer on its own: what it writes, how it times frames, and
// that a failed encode never leaves a file or damages an existing one.
#include "gifreadback.h"
#include "gifski.h"
#include "imagecompare.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// Owns one gifski handle. The deleter runs gifski_finish, so a handle dropped before finish() is
// still closed. finish() releases ownership first, so the unique_ptr holds null afterwards and its
// destructor never finishes the same handle twice.
struct Encoder {
    struct Finisher {
        void operator()(gifski *handle) const { gifski_finish(handle); }
    };
    std::unique_ptr<gifski, Finisher> handle;

    explicit Encoder(uint8_t quality = 100)
    {
        // Only quality varies here. refusesBadSettings shows that 0 and 101 make gifski_new return
        // null, so with such a value handle would be empty and every later call gets a null
        // handle.
        GifskiSettings settings{0, 0, quality, false, 0};
        handle.reset(gifski_new(&settings));
    }
    GifskiError add(const QImage &frame, double seconds)
    {
        // RGBA8888 packs four bytes per pixel, so a row is width*4 bytes, always a multiple of 4.
        // Qt's 32-bit row alignment therefore adds no padding and constBits can be passed with no
        // stride, even for odd widths such as 113. The converted copy dies on return, which is
        // fine only because framesAreCopied shows the encoder copies the pixels during the call.
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        return gifski_add_frame_rgba(handle.get(), 0, uint32_t(rgba.width()), uint32_t(rgba.height()),
                                     rgba.constBits(), seconds);
    }
    GifskiError finish() { return gifski_finish(handle.release()); }
};

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}

// A smooth, many-coloured picture: the kind of content that needs dithering.
QImage gradient(int width, int height)
{
    // Each channel rises linearly across the picture without reaching 255. For 113×157: red at
    // x=112 is 112*255/113 = 252, and blue at the far corner is (112+156)*255/270 = 253. The image
    // has no flat areas, which is what pushes the encoder to dither.
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / width, y * 255 / height, (x + y) * 255 / (width + height)));
    }
    return image;
}

// Peak signal-to-noise ratio over red, green and blue only; alpha is dropped by the RGB32
// conversion. Pixels of b are read at a's coordinates, so b must be at least as large as a.
// Example: an error of 1 in every channel gives mse 1 and 10*log10(65025) ≈ 48.1 dB.
double psnr(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d[3] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)};
            sum += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    // Identical images would give infinity, so they report 99, which passes any threshold used
    // here.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

class TestGifski : public QObject
{
    Q_OBJECT
private slots:
    void refusesBadSettings_data();
    void refusesBadSettings();
    void nullHandleIsAnError();
    void timing_data();
    void timing();
    void coloursWithinTolerance();
    void transparencyKept();
    void framesAreCopied();
    void refusedFrames();
    void badOutput_data();
    void badOutput();
    void failedEncodeLeavesTargetAlone_data();
    void failedEncodeLeavesTargetAlone();
    void unwritableFolder();
};

void TestGifski::refusesBadSettings_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("created");
    // Together these rows show that only qualities 1 to 100 create a handle.
    QTest::newRow("quality 0") << 0 << false;
    QTest::newRow("quality 1") << 1 << true;
    QTest::newRow("quality 100") << 100 << true;
    QTest::newRow("quality 101") << 101 << false;
}

void TestGifski::refusesBadSettings()
{
    QFETCH(int, quality);
    QFETCH(bool, created);
    GifskiSettings settings{16, 16, uint8_t(quality), false, 0};
    gifski *handle = gifski_new(&settings);
    QCOMPARE(handle != nullptr, created);
    // The handle may be null here. nullHandleIsAnError shows that finishing null only returns an
    // error.
    gifski_finish(handle);
    QVERIFY(!gifski_new(nullptr));
}

void TestGifski::nullHandleIsAnError()
{
    const unsigned char pixel[4] = {};
    QVERIFY(gifski_set_file_output(nullptr, "/tmp/x.gif") != GIFSKI_OK);
    QVERIFY(gifski_add_frame_rgba(nullptr, 0, 1, 1, pixel, 0) != GIFSKI_OK);
    QVERIFY(gifski_set_progress_callback(nullptr, nullptr, nullptr) != GIFSKI_OK);
    QVERIFY(gifski_finish(nullptr) != GIFSKI_OK);
}

void TestGifski::timing_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<bool>("loops");

    // Delays are in centiseconds. A single frame gets delay 0 and no loop extension, so it reads
    // back as a still.
    QTest::newRow("one frame is a still") << QList<double>{0} << QList<int>{0} << false;
    QTest::newRow("even steps, last keeps the delay")
        << QList<double>{0, 0.1, 0.2} << QList<int>{10, 10, 10} << true;
    // Each timestamp is rounded to centiseconds first (0, 3, 7, 10), and the delays are the
    // differences (3, 4, 3). Rounding each gap on its own would give 3, 3, 3 and drift. The last
    // frame repeats the previous delay.
    QTest::newRow("rounded at each boundary")
        << QList<double>{0, 0.033, 0.066, 0.1} << QList<int>{3, 4, 3, 3} << true;
    // The repeated 0.1 and the earlier 0.05 are dropped, leaving 0, 0.1 and 0.3. That gives delays
    // 10 and 20, and the last frame repeats 20, so three frames are written.
    QTest::newRow("time that does not advance is skipped")
        << QList<double>{0, 0.1, 0.1, 0.05, 0.3} << QList<int>{10, 20, 20} << true;
}

void TestGifski::timing()
{
    QFETCH(QList<double>, times);
    QFETCH(QList<int>, delays);
    QFETCH(bool, loops);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.gif");

    Encoder encoder;
    QCOMPARE(gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData()), GIFSKI_OK);
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(encoder.add(solid(QSize(20, 18), QColor::fromHsv(i * 60, 255, 255)), times[i]), GIFSKI_OK);
    QCOMPARE(encoder.finish(), GIFSKI_OK);

    QCOMPARE(testsupport::fileBytes(path).left(6), QByteArray("GIF89a"));
    // Dropped frames are not written at all, so the decoded frame count must match the delay
    // count.
    QCOMPARE(testsupport::readAllFrames(path).size(), delays.size());
    const GifReadback facts = readGifBack(path);
    QCOMPARE(facts.delays, delays);
    QCOMPARE(facts.loopsForever, loops);
}

void TestGifski::coloursWithinTolerance()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("c.gif");
    // Odd sizes catch row-stride mistakes.
    const QImage photo = gradient(113, 157);
    // Flat blocks need no dithering, so they are compared pixel by pixel within 3. The gradient is
    // dithered and is only held to an overall 30 dB.
    QImage blocks(113, 157, QImage::Format_RGBA8888);
    blocks.fill(QColor(30, 120, 200));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            blocks.setPixelColor(x, y, QColor(240, 200, 10));

    Encoder encoder;
    gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData());
    QCOMPARE(encoder.add(photo, 0), GIFSKI_OK);
    QCOMPARE(encoder.add(blocks, 0.5), GIFSKI_OK);
    QCOMPARE(encoder.finish(), GIFSKI_OK);

    const QList<QImage> frames = testsupport::readAllFrames(path);
    QCOMPARE(frames.size(), 2);
    QVERIFY2(psnr(frames[0], photo) > 30, qPrintable(QString::number(psnr(frames[0], photo))));
    VELLUMIX_COMPARE_IMAGES(frames[1], blocks, 3);
}

void TestGifski::transparencyKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    QImage holes = solid(QSize(32, 32), QColor(200, 30, 30));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x)
            holes.setPixelColor(x, y, QColor(0, 255, 0, y < 16 ? 0 : 100)); // both below half
    }
    holes.setPixelColor(31, 31, QColor(200, 30, 30, 200)); // above half: opaque

    Encoder encoder;
    gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData());
    // An opaque blue first frame would show through the holes of the second if the first were left
    // in place beneath it.
    QCOMPARE(encoder.add(solid(QSize(32, 32), Qt::blue), 0), GIFSKI_OK);
    QCOMPARE(encoder.add(holes, 0.1), GIFSKI_OK);
    QCOMPARE(encoder.finish(), GIFSKI_OK);

    const QList<QImage> frames = testsupport::readAllFrames(path);
    QCOMPARE(frames.size(), 2);
    QImage expected = solid(QSize(32, 32), QColor(200, 30, 30));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            expected.setPixelColor(x, y, Qt::transparent);
    // The blue first frame must not show through the holes of the second.
    // (Premultiplied: a hole's colour does not matter.)
    VELLUMIX_COMPARE_IMAGES(frames[1].convertToFormat(QImage::Format_ARGB32_Premultiplied), expected, 3);
}

void TestGifski::framesAreCopied()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("copy.gif");
    QImage frame = solid(QSize(16, 16), Qt::red);
    Encoder encoder;
    gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData());
    // Raw call on the caller's own buffer, which is then overwritten before finish. Reading back
    // red, not green, proves the pixels were copied when the frame was added.
    QCOMPARE(gifski_add_frame_rgba(encoder.handle.get(), 0, 16, 16, frame.constBits(), 0), GIFSKI_OK);
    frame.fill(Qt::green);
    QCOMPARE(encoder.finish(), GIFSKI_OK);
    VELLUMIX_COMPARE_IMAGES(testsupport::readAllFrames(path).value(0), solid(QSize(16, 16), Qt::red), 2);
}

void TestGifski::refusedFrames()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.gif");
    Encoder encoder;
    // No output yet: nowhere to put frames.
    QVERIFY(encoder.add(solid(QSize(16, 16), Qt::red), 0) != GIFSKI_OK);
    gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData());
    QCOMPARE(encoder.add(solid(QSize(16, 16), Qt::red), 0), GIFSKI_OK);
    // The first accepted frame fixed the size at 16×16, so a 17-wide frame is refused.
    QCOMPARE(encoder.add(solid(QSize(17, 16), Qt::red), 0.1), GIFSKI_INVALID_INPUT);
    // A null pixel pointer is refused as invalid input.
    QCOMPARE(gifski_add_frame_rgba(encoder.handle.get(), 1, 16, 16, nullptr, 0.2), GIFSKI_INVALID_INPUT);
    // A negative timestamp is refused as invalid input.
    QCOMPARE(encoder.add(solid(QSize(16, 16), Qt::red), -1), GIFSKI_INVALID_INPUT);
    QCOMPARE(encoder.add(solid(QSize(16, 16), Qt::green), 0.3), GIFSKI_OK);
    QCOMPARE(encoder.finish(), GIFSKI_OK);
    QCOMPARE(testsupport::readAllFrames(path).size(), 2);
}

void TestGifski::badOutput_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << "missing/out.gif";
    QTest::newRow("folder is a regular file") << "file/out.gif";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("empty path") << "";
}

void TestGifski::badOutput()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // An empty relative path gives a null QString, so the encoder is handed an empty path, not the
    // folder itself.
    const QString path = relative.isEmpty() ? QString() : dir.filePath(relative);

    Encoder encoder;
    // Once the output is refused, adding frames and finishing must fail too. The listing below
    // then shows that no file, temporary or final, appeared beside the two planted entries.
    QVERIFY(gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData()) != GIFSKI_OK);
    QVERIFY(encoder.add(solid(QSize(16, 16), Qt::red), 0) != GIFSKI_OK);
    QVERIFY(encoder.finish() != GIFSKI_OK);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"file", "folder"}));
}

void TestGifski::failedEncodeLeavesTargetAlone_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("abort");
    // Finishing with no frames must fail even though the output was accepted.
    QTest::newRow("no frames") << 0 << false;
    QTest::newRow("aborted after frames") << 3 << true;
    QTest::newRow("aborted with one frame pending") << 1 << true;
}

void TestGifski::failedEncodeLeavesTargetAlone()
{
    QFETCH(int, frames);
    QFETCH(bool, abort);
    QTemporaryDir dir;
    const QString path = dir.filePath("old.gif");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }

    Encoder encoder;
    QCOMPARE(gifski_set_file_output(encoder.handle.get(), QFile::encodeName(path).constData()), GIFSKI_OK);
    for (int i = 0; i < frames; ++i) {
        QCOMPARE(encoder.add(solid(QSize(16, 16), QColor::fromHsv(i * 40, 255, 255)), i * 0.1), GIFSKI_OK);
        QCOMPARE(testsupport::fileBytes(path), QByteArray("old contents")); // untouched until finish
    }
    if (abort)
        gifski_set_progress_callback(encoder.handle.get(), [](void *) { return 0; }, nullptr);
    QVERIFY(encoder.finish() != GIFSKI_OK);

    QCOMPARE(testsupport::fileBytes(path), QByteArray("old contents"));
    // Hidden is included so that a dot-named leftover from the aborted encode would also show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("old.gif"));
}

void TestGifski::unwritableFolder()
{
    if (testsupport::runningAsRoot())
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    // Without write permission no entry can be created in the folder. Root skips the check, hence
    // the skip above.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    Encoder encoder;
    // The refusal must come when the output is set, with the specific permission error, not later
    // at finish.
    QCOMPARE(gifski_set_file_output(encoder.handle.get(), QFile::encodeName(dir.filePath("locked/x.gif")).constData()),
             GIFSKI_PERMISSION_DENIED);
    // Restores write permission on the folder before the temporary folder is cleaned up.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

VELLUMIX_TEST_MAIN(TestGifski)
#include "tst_gifski.moc"
