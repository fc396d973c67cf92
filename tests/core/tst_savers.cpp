// The image savers: canvas fitting, every output format written and read
// back, and failures that leave no file and old files whole.
#include "gifreadback.h"
#include "imagecompare.h"
#include "iqgifskisavinghelper.h"
#include "iqimagesavinghelper.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <webp/demux.h>

namespace {

// Makes a flat image of one colour, in RGB32 unless a format is given; the tests draw their
// patterns on top of it.
QImage solid(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Replaces the file with the given bytes, for the "old file" that later checks find untouched. A
// failing QVERIFY here returns only from this helper, so the calling test carries on. The QFile
// destructor closes the file and flushes the write.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The first value of the JPEG's first quantisation table (the DC step of
// the luminance table), which the quality setting scales.
int firstQuantStep(const QByteArray &jpeg)
{
    // The search starts at offset 2, past the two-byte start-of-image marker. It stops at the
    // first FF DB (define quantisation table) marker. That marker is followed by a two-byte length
    // and a precision/table-id byte, so the first table value sits 5 bytes after the marker. If no
    // marker is found, or there are too few bytes left for that value, the result is -1.
    for (int i = 2; i + 5 < jpeg.size(); ++i) {
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) == 0xDB)
            return uchar(jpeg[i + 5]);
    }
    return -1;
}

// The libjpeg quality scaling of the standard luminance DC step 16.
int expectedQuantStep(int quality)
{
    // Below 50 the scale is 5000 / quality; from 50 up it is 200 - 2 * quality. Worked: quality 90
    // gives scale 20 and (16 * 20 + 50) / 100 = 3; quality 50 gives 16; quality 10 gives scale 500
    // and a step of 80. The result is clamped to 1..255. The quality must be positive.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return qBound(1, (16 * scale + 50) / 100, 255);
}

// Tag 259 (Compression) of the first IFD: 1 none, 5 LZW.
int tiffCompressionTag(const QByteArray &tiff)
{
    if (tiff.size() < 8)
        return -1;
    // A TIFF header starts with "II" for little-endian or "MM" for big-endian. Every later field
    // is read in that byte order.
    const bool little = tiff.startsWith("II");
    auto u16 = [&](int at) {
        const auto *p = reinterpret_cast<const uchar *>(tiff.constData() + at);
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    auto u32 = [&](int at) {
        const auto *p = reinterpret_cast<const uchar *>(tiff.constData() + at);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    // Bytes 4..7 of the header hold the offset of the first IFD. That IFD starts with a 16-bit
    // entry count, followed by 12-byte entries.
    const int ifd = int(u32(4));
    if (ifd + 2 > tiff.size())
        return -1;
    const int count = u16(ifd);
    // The loop checks that each whole entry fits in the data before it reads it. A short or
    // truncated file then ends the scan with -1 rather than a read past the end.
    for (int i = 0; i < count && ifd + 2 + i * 12 + 12 <= tiff.size(); ++i) {
        const int entry = ifd + 2 + i * 12;
        // An entry holds the tag (2 bytes), type (2), count (4) and value (4). A single SHORT
        // value sits in the first two bytes of the value field in either byte order, so reading 16
        // bits at +8 gives it.
        if (u16(entry) == 259)
            return u16(entry + 8);
    }
    return -1;
}

// One frame of an animated WebP as the demuxer reports it, in milliseconds. Start is the sum of
// the durations of all frames before it.
struct WebpFrame {
    int start;
    int duration;
};

// Walks the frames with the libwebp demux API. Frame numbers there start at 1. The result is empty
// when the bytes are not a WebP the demuxer accepts. The iterator is released and the demuxer
// deleted before returning, and `data` only borrows the QByteArray's buffer.
QList<WebpFrame> webpFrames(const QByteArray &bytes)
{
    QList<WebpFrame> frames;
    WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
    WebPDemuxer *demux = WebPDemux(&data);
    if (!demux)
        return frames;
    WebPIterator iter;
    int start = 0;
    if (WebPDemuxGetFrame(demux, 1, &iter)) {
        do {
            frames.append({start, iter.duration});
            start += iter.duration;
        } while (WebPDemuxNextFrame(&iter));
        WebPDemuxReleaseIterator(&iter);
    }
    WebPDemuxDelete(demux);
    return frames;
}

} // namespace

// A Qt Test class: each private slot runs as a test function, and a slot named x_data supplies the
// rows that x reads with QFETCH.
class TestSavers : public QObject
{
    Q_OBJECT
private slots:
    void letterbox_data();
    void letterbox();
    void jpegQuality_data();
    void jpegQuality();
    void pngIsCompressed();
    void stillFormatsReadBack_data();
    void stillFormatsReadBack();
    void tiffCompression_data();
    void tiffCompression();
    void stillWriteFailures_data();
    void stillWriteFailures();
    void gifTooSmall_data();
    void gifTooSmall();
    void qualityClamped_data();
    void qualityClamped();
    void gifBadOutput();
    void gifAbandonedLeavesTarget();
    void animationFitsOtherSizes_data();
    void animationFitsOtherSizes();
    void gifFrameTimes_data();
    void gifFrameTimes();
    void webpFrameTimes();
    void webpFailures();
};

void TestSavers::letterbox_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("visible");

    QTest::newRow("same size") << QSize(20, 20) << QSize(20, 20) << QRect(0, 0, 20, 20);
    QTest::newRow("shorter: bands above and below") << QSize(20, 20) << QSize(20, 10) << QRect(0, 5, 20, 10);
    QTest::newRow("taller: cropped top and bottom") << QSize(20, 20) << QSize(20, 31) << QRect(0, 0, 20, 20);
    QTest::newRow("wider: cropped both sides") << QSize(20, 20) << QSize(31, 8) << QRect(0, 6, 20, 8);
    // The margin is (7 - 4) / 2 = 1 on each axis; the extra pixel goes to the right and bottom.
    QTest::newRow("odd margin rounds toward the top left") << QSize(7, 7) << QSize(4, 4) << QRect(1, 1, 4, 4);
}

void TestSavers::letterbox()
{
    QFETCH(QSize, canvas);
    QFETCH(QSize, frame);
    QFETCH(QRect, visible);
    // A diagonal pattern shows where the frame lands to the pixel.
    QImage source = solid(frame, Qt::red);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((x + y) % 3 == 0)
                source.setPixelColor(x, y, Qt::green);

    IQSavingHeler saver;
    const QImage result = saver.letterbox(canvas.width(), canvas.height(), source);
    QCOMPARE(result.format(), QImage::Format_RGBA8888);

    QImage expected = solid(canvas, Qt::black);
    // When the frame is larger than the canvas, the margin is negative and integer division
    // truncates toward zero. For 31 on 20 it is -11 / 2 = -5, so frame column 5 lands on canvas
    // column 0. The expected pattern is shifted by the same origin.
    const QPoint origin((canvas.width() - frame.width()) / 2, (canvas.height() - frame.height()) / 2);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x)
            expected.setPixelColor(x, y, (x - origin.x() + y - origin.y()) % 3 == 0 ? Qt::green : Qt::red);
    }
    VELLUMIX_COMPARE_IMAGES(result, expected, 0);
}

void TestSavers::jpegQuality_data()
{
    QTest::addColumn<int>("quality");
    QTest::newRow("default 90") << -1;
    QTest::newRow("50") << 50;
    QTest::newRow("10") << 10;
}

void TestSavers::jpegQuality()
{
    QFETCH(int, quality);
    QTemporaryDir dir;
    const QString path = dir.filePath("q.jpg");
    IQImageSavingHelper saver;
    // -1 leaves the saver's default quality. That default is checked as 90, which
    // expectedQuantStep turns into a step of 3.
    if (quality > 0)
        saver.quality = quality;
    QVERIFY(saver.save(solid(QSize(64, 48), QColor(90, 140, 200)), path));
    QCOMPARE(firstQuantStep(testsupport::fileBytes(path)), expectedQuantStep(quality > 0 ? quality : 90));
}

void TestSavers::pngIsCompressed()
{
    // The JPEG quality must not reach the PNG writer, which would read 90 as
    // "no compression" and write every pixel raw.
    QTemporaryDir dir;
    const QString path = dir.filePath("flat.png");
    IQImageSavingHelper saver;
    saver.quality = 90;
    QVERIFY(saver.save(solid(QSize(400, 300), QColor(10, 200, 30)), path));
    // A raw 400 x 300 RGB picture would take about 360000 bytes. One flat colour compressed stays
    // far below 4000. The message prints the actual size when the check fails.
    QVERIFY2(QFileInfo(path).size() < 4000, qPrintable(QString::number(QFileInfo(path).size())));
}

void TestSavers::stillFormatsReadBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("jpeg") << "a.jpg" << QByteArray("jpeg") << 12;
    QTest::newRow("png") << "a.png" << QByteArray("png") << 0;
    QTest::newRow("bmp") << "a.bmp" << QByteArray("bmp") << 0;
    QTest::newRow("webp still") << "a.webp" << QByteArray("webp") << 12;
}

void TestSavers::stillFormatsReadBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Odd size, two flat halves: lossy codecs keep flat areas close.
    QImage image = solid(QSize(113, 57), QColor(200, 60, 40));
    // The right half starts at column 64, so the left half is 64 wide and the right 49.
    for (int y = 0; y < 57; ++y)
        for (int x = 64; x < 113; ++x)
            image.setPixelColor(x, y, QColor(30, 90, 220));
    IQImageSavingHelper saver;
    QVERIFY(saver.save(image, path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage back = reader.read();
    // Away from the edge between the halves, where lossy codecs ring.
    VELLUMIX_COMPARE_IMAGES(back.copy(0, 0, 48, 57), image.copy(0, 0, 48, 57), tolerance);
    VELLUMIX_COMPARE_IMAGES(back.copy(80, 0, 33, 57), image.copy(80, 0, 33, 57), tolerance);
}

void TestSavers::tiffCompression_data()
{
    QTest::addColumn<bool>("lzw");
    QTest::addColumn<int>("tag");
    QTest::newRow("none") << false << 1;
    QTest::newRow("lzw") << true << 5;
}

void TestSavers::tiffCompression()
{
    QFETCH(bool, lzw);
    QFETCH(int, tag);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.tif");
    const QImage image = solid(QSize(33, 17), QColor(1, 2, 3));
    // The last argument chooses LZW; the Compression tag read from the file must match the row,
    // and the image must read back exactly either way.
    QVERIFY(saveTiffImage(image, path, lzw));
    QCOMPARE(tiffCompressionTag(testsupport::fileBytes(path)), tag);
    VELLUMIX_COMPARE_IMAGES(QImage(path), image, 0);
}

void TestSavers::stillWriteFailures_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("nullImage");
    QTest::addColumn<bool>("tiffFails"); // the TIFF saver ignores the suffix
    QTest::newRow("missing folder") << "missing/x.png" << false << true;
    QTest::newRow("folder is a regular file") << "old.png/x.png" << false << true;
    QTest::newRow("null image over an old file") << "old.png" << true << true;
    QTest::newRow("unknown format over an old file") << "old.png.nosuchformat" << false << false;
}

void TestSavers::stillWriteFailures()
{
    QFETCH(QString, relative);
    QFETCH(bool, nullImage);
    QFETCH(bool, tiffFails);
    QTemporaryDir dir;
    // Both old files exist before each attempt. The checks afterwards require that no new entry
    // appeared, including any temporary file, and that neither old file changed.
    writeBytes(dir.filePath("old.png"), "old");
    writeBytes(dir.filePath("old.png.nosuchformat"), "old");
    const QImage image = nullImage ? QImage() : solid(QSize(20, 20), Qt::red);

    IQImageSavingHelper saver;
    QVERIFY(!saver.save(image, dir.filePath(relative)));
    if (tiffFails)
        QVERIFY(!saveTiffImage(image, dir.filePath(relative), true));
    QCOMPARE(testsupport::folderEntries(dir.path()), QStringList({"old.png", "old.png.nosuchformat"}));
    QCOMPARE(testsupport::fileBytes(dir.filePath("old.png")), QByteArray("old"));
    QCOMPARE(testsupport::fileBytes(dir.filePath("old.png.nosuchformat")), QByteArray("old"));
}

void TestSavers::gifTooSmall_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("15 wide") << solid(QSize(15, 200), Qt::red);
    QTest::newRow("15 high") << solid(QSize(200, 15), Qt::red);
    QTest::newRow("null") << QImage();
}

void TestSavers::gifTooSmall()
{
    QFETCH(QImage, image);
    QTemporaryDir dir;
    // A side of 15 in either direction, or a null image, is refused and leaves the folder empty.
    // The 16 x 16 image right after shows that 16 is accepted.
    QVERIFY(!saveGifImage(image, dir.filePath("small.gif"), 100));
    QVERIFY(testsupport::folderEntries(dir.path()).isEmpty());
    QVERIFY(saveGifImage(solid(QSize(16, 16), Qt::red), dir.filePath("ok.gif"), 100));
}

void TestSavers::qualityClamped_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("gif 0") << "q.gif" << 0 << 2;
    // 256 lies outside 0..255; the row name states that a byte cast would turn it into 0, and the
    // save must still give a usable GIF.
    QTest::newRow("gif 256 (a byte cast gives 0)") << "q.gif" << 256 << 2;
    QTest::newRow("gif -5") << "q.gif" << -5 << 2;
    // WebP at its lowest quality is still a lossy picture of the frame.
    QTest::newRow("webp 101") << "q.webp" << 101 << 8;
    // At -5 the quality is clamped to WebP's lowest, so the decoded blue differs more and needs
    // the wider tolerance of 32.
    QTest::newRow("webp -5") << "q.webp" << -5 << 32;
}

void TestSavers::qualityClamped()
{
    // Qualities come from the settings file, which anyone can edit.
    QFETCH(QString, file);
    QFETCH(int, quality);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    const QImage image = solid(QSize(20, 20), Qt::blue);
    if (file.endsWith(".gif")) {
        QVERIFY(saveGifImage(image, path, quality));
    } else {
        IQWebpSavingHelper saver;
        QVERIFY(saver.open(20, 20, path));
        QVERIFY(saver.addFrame(image, 100, 0, quality));
        QVERIFY(saver.finish());
    }
    VELLUMIX_COMPARE_IMAGES(QImage(path), image, tolerance);
}

void TestSavers::gifBadOutput()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("file"), "x");
    IQGifSkiSavingHelper saver;
    // The target's folder is a regular file, so open fails. No output file is created, and the
    // later calls must fail too.
    QVERIFY(!saver.open(20, 20, dir.filePath("file/x.gif"), 100));
    // The failed open leaves nothing that takes frames.
    QVERIFY(!saver.addFrame(solid(QSize(20, 20), Qt::red), 0));
    QVERIFY(!saver.finish());
    QCOMPARE(testsupport::folderEntries(dir.path()), QStringList("file"));
}

void TestSavers::gifAbandonedLeavesTarget()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anim.gif");
    writeBytes(path, "old animation");
    {
        // Three frames are accepted, but finish is never called. Destroying the saver must neither
        // replace the old bytes nor leave a temporary file beside them.
        IQGifSkiSavingHelper saver;
        QVERIFY(saver.open(20, 20, path, 100));
        QVERIFY(saver.addFrame(solid(QSize(20, 20), Qt::red), 0));
        QVERIFY(saver.addFrame(solid(QSize(20, 20), Qt::green), 100));
        QVERIFY(saver.addFrame(solid(QSize(20, 20), Qt::blue), 100));
        // Goes out of scope unfinished: the animation failed half-way.
    }
    QCOMPARE(testsupport::fileBytes(path), QByteArray("old animation"));
    QCOMPARE(testsupport::folderEntries(dir.path()), QStringList("anim.gif"));
}

void TestSavers::animationFitsOtherSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("gif") << "fit.gif";
    QTest::newRow("webp") << "fit.webp";
}

void TestSavers::animationFitsOtherSizes()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QImage first = solid(QSize(200, 200), Qt::red);
    const QImage second = solid(QSize(100, 50), Qt::green);
    // The copy is compared after saving to show that fitting the 100 x 50 frame to the canvas did
    // not modify the caller's image.
    const QImage secondBefore = second;
    const bool gif = name.endsWith(".gif");
    if (gif) {
        IQGifSkiSavingHelper saver;
        QVERIFY(saver.open(200, 200, path, 100));
        QVERIFY(saver.addFrame(first, 0));
        QVERIFY(saver.addFrame(second, 100));
        QVERIFY(saver.finish());
    } else {
        IQWebpSavingHelper saver;
        QVERIFY(saver.open(200, 200, path));
        QVERIFY(saver.addFrame(first, 100, 1, 90));
        QVERIFY(saver.addFrame(second, 100, 1, 90));
        QVERIFY(saver.finish());
    }
    QCOMPARE(second, secondBefore);

    const QList<QImage> frames = testsupport::readAllFrames(path);
    QCOMPARE(frames.size(), 2);
    // Scaled to 200 x 100 and centred: black bands of 50 rows.
    QImage expected = solid(QSize(200, 200), Qt::black);
    for (int y = 50; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            expected.setPixelColor(x, y, Qt::green);
    VELLUMIX_COMPARE_IMAGES(frames[0], first, 2);
    VELLUMIX_COMPARE_IMAGES(frames[1], expected, 2);
}

void TestSavers::gifFrameTimes_data()
{
    QTest::addColumn<QList<int>>("delaysMs"); // as passed with each frame
    QTest::addColumn<QList<int>>("expected"); // centiseconds in the file

    // The batch passes 0 with the first frame and the duration with the others.
    QTest::newRow("100 ms") << QList<int>{0, 100, 100} << QList<int>{10, 10, 10};
    QTest::newRow("250 ms") << QList<int>{0, 250, 250, 250} << QList<int>{25, 25, 25, 25};
}

void TestSavers::gifFrameTimes()
{
    QFETCH(QList<int>, delaysMs);
    QFETCH(QList<int>, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("times.gif");
    IQGifSkiSavingHelper saver;
    QVERIFY(saver.open(40, 30, path, 100));
    for (int i = 0; i < delaysMs.size(); ++i)
        QVERIFY(saver.addFrame(solid(QSize(40, 30), QColor::fromHsv(i * 80, 255, 255)), delaysMs[i]));
    QVERIFY(saver.finish());
    QCOMPARE(readGifBack(path).delays, expected);
}

void TestSavers::webpFrameTimes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("times.webp");
    IQWebpSavingHelper saver;
    QVERIFY(saver.open(40, 30, path));
    for (int i = 0; i < 3; ++i) {
        // Every frame is given 100 ms. The file must not exist until finish writes it.
        QVERIFY(saver.addFrame(solid(QSize(40, 30), QColor::fromHsv(i * 100, 255, 255)), 100, 0, 90));
        // Nothing appears before finish.
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(saver.finish());

    const QList<WebpFrame> frames = webpFrames(testsupport::fileBytes(path));
    QCOMPARE(frames.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Start times add up the earlier durations: 0, 100, 200. The last frame ends at 300 ms.
        QCOMPARE(frames[i].start, i * 100);
        QCOMPARE(frames[i].duration, 100);
    }
    QCOMPARE(frames.last().start + frames.last().duration, 300);
}

void TestSavers::webpFailures()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.webp");
    writeBytes(path, "old");

    // Beyond WebP's 16383-pixel limit: no encoder, the old file untouched.
    IQWebpSavingHelper tooLarge;
    // 20000 exceeds the width limit, so open fails. addFrame and finish then fail as well, and the
    // existing file keeps its bytes.
    QVERIFY(!tooLarge.open(20000, 20, path));
    QVERIFY(!tooLarge.addFrame(solid(QSize(20, 20), Qt::red), 100, 0, 90));
    QVERIFY(!tooLarge.finish());
    QCOMPARE(testsupport::fileBytes(path), QByteArray("old"));

    // Writing fails at finish: no file, and finish says so.
    IQWebpSavingHelper nowhere;
    // Open and addFrame succeed even though the folder is missing, since nothing is written before
    // finish. The failure appears only at finish, and the folder still lists only the old file.
    QVERIFY(nowhere.open(20, 20, dir.filePath("missing/x.webp")));
    QVERIFY(nowhere.addFrame(solid(QSize(20, 20), Qt::red), 100, 0, 90));
    QVERIFY(!nowhere.finish());
    QCOMPARE(testsupport::folderEntries(dir.path()), QStringList("old.webp"));
}

VELLUMIX_TEST_MAIN(TestSavers)
#include "tst_savers.moc"
