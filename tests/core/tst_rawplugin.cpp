/*
 * Drives the raw image plug-in through QRawPlugin's capabilities() and create(), through
 * RawIOHandler directly, and through QImageReader by format name, by file suffix and by content.
 * The test files come from dngmaker: DNGs with a chosen orientation, preview kind, sensor size or
 * CFA layout, and Nokia raws. Each holds a marked picture, and brightCorner names its bright
 * quadrant, so a wrong flip or crop shows up as a different corner. DebugLines captures qDebug
 * output, which lets a test see whether a read used the thumbnail or decoded the sensor data.
 * Other cases check where the device is left after a probe, handler options, malformed input,
 * concurrent decodes, and probes of a file whose content changes under one name.
 */
#include "testsupport.h"
#include "imagecompare.h"

#include "dngmaker.h"
#include "qrawplugin.h"
#include "rawiohandler.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>

#include <array>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using dngmaker::Preview;

namespace {

// A buffer that pretends to be a pipe.
class SequentialBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    // Reporting sequential lets the capabilities test check that a DNG on a device that cannot
    // seek back is declined.
    bool isSequential() const override { return true; }
};

// Chooses what capabilities() gets as its device: None passes a null pointer, Empty an open buffer
// with no bytes, and SequentialDng the same DNG as Dng but inside a SequentialBuffer.
enum class DeviceKind { None, Jpeg, Dng, NokiaRaw, SequentialDng, Empty };

// How a file is changed between two looks at it.
enum class Change { InPlace, InPlaceTimeKept, ReplacedTimeKept };

// The defaults give an upright DNG with a JPEG preview; the other fields keep DngOptions'
// defaults, which the tests take to be a 128 x 96 sensor (kSensor) and a 64 x 48 preview.
QByteArray dng(int orientation = 1, Preview preview = Preview::Jpeg)
{
    dngmaker::DngOptions options;
    options.orientation = orientation;
    options.preview = preview;
    return dngmaker::makeDng(options);
}

// A marked picture in one of Qt's own formats.
QByteArray encodedPicture(const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // save() writes the encoded 40 x 30 picture through the open buffer straight into bytes, which
    // is returned.
    dngmaker::markedPicture(QSize(40, 30)).save(&buffer, format);
    return bytes;
}

// Which quadrant of a picture made by dngmaker::markedPicture ended up bright.
QString brightCorner(const QImage &image)
{
    // Samples the centre of each quadrant, at a quarter and three quarters of each side; for a 40
    // x 40 image these are (10,10), (30,10), (10,30) and (30,30).
    const int w = image.width(), h = image.height();
    const struct
    {
        const char *name;
        QPoint point;
    } corners[] = {{"top left", {w / 4, h / 4}},
                   {"top right", {3 * w / 4, h / 4}},
                   {"bottom left", {w / 4, 3 * h / 4}},
                   {"bottom right", {3 * w / 4, 3 * h / 4}}};
    QStringList bright;
    for (const auto &corner : corners) {
        // A quadrant counts as bright when its gray level is above 160. Several bright quadrants
        // give their names joined with '+', and none gives an empty string, so a failed comparison
        // shows exactly what was found.
        if (qGray(image.pixel(corner.point)) > 160)
            bright << QLatin1String(corner.name);
    }
    return bright.join(QLatin1Char('+'));
}

// Collects the debug lines written while it lives (single-threaded use).
class DebugLines
{
public:
    // The new handler is installed before the list is cleared, and the previous handler is kept so
    // the destructor can restore it. A second instance alive at the same time would clear and
    // share the same static list.
    DebugLines() { m_previous = qInstallMessageHandler(&DebugLines::collect); lines().clear(); }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    static QStringList &lines()
    {
        // A function-local static, so that collect, a plain function pointer with no object, can
        // reach it.
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Only QtDebugMsg lines are kept. Other message types are neither stored nor passed to the
        // previous handler, so they vanish while an instance is alive.
        if (type == QtDebugMsg)
            lines() << message;
    }
    QtMessageHandler m_previous;
};

// ok holds the return value of QImageReader::read; image stays null when the read fails, which
// badInput checks.
struct ReadResult
{
    bool ok = false;
    QImage image;
};

ReadResult readDng(const QByteArray &bytes, const QSize &scaledSize)
{
    // QBuffer needs a non-const QByteArray, so the argument is copied; the copy lives for the
    // whole read.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "dng");
    // An invalid size such as kNoScaling leaves the reader unscaled, which forces the full sensor
    // decode in these tests.
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    ReadResult result;
    result.ok = reader.read(&result.image);
    return result;
}

// A CFA layout whose 36 colours tile the RGGB mosaic the fixture writes.
QByteArray sixBySixPattern()
{
    // Each value is row % 2 + column % 2, giving 0 1 0 1 0 1 on even rows and 1 2 1 2 1 2 on odd
    // rows. The 6 x 6 layout is therefore the 2 x 2 cell repeated three times each way.
    QByteArray pattern;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column)
            pattern.append(char(row % 2 + column % 2));
    }
    return pattern;
}

// kSensor is the sensor size of the default fixture DNG.
const QSize kSensor(128, 96);
// kNoScaling is an invalid size, meaning no scaled size is set.
const QSize kNoScaling(-1, -1);

// Only the sensor size differs from the defaults, so sensors with equal photosite counts, such as
// 128 x 96 and 192 x 64 (12288 each), are expected to give files of one length.
QByteArray dngOfSensor(const QSize &sensor)
{
    dngmaker::DngOptions options;
    options.sensorSize = sensor;
    return dngmaker::makeDng(options);
}

// What a reader of the file by name says of it, as the browser asks: the
// size when it can read it, an invalid size when not.
QSize probedSize(const QString &path)
{
    // A fresh reader is built on every call, so any result that lingers between two calls cannot
    // come from this helper.
    QImageReader reader(path);
    return reader.canRead() ? reader.size() : QSize();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns true only if the file opened and every byte was written. For QFile, WriteOnly
    // truncates an existing file, so this rewrites it in place under the same name.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the file at path the modification time it had before (from `old`).
bool putTimeBack(const QString &path, const struct stat &old)
{
    // utimensat takes the access time first and the modification time second; both are copied from
    // the earlier stat. AT_FDCWD with flag 0 resolves a relative path from the working directory
    // and follows symlinks.
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

// Registering the enums lets them be QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(DeviceKind)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Preview)

class TestRawPlugin : public QObject
{
    Q_OBJECT

private slots:
    void capabilities_data();
    void capabilities();
    void handlerCanRead_data();
    void handlerCanRead();
    void readerReachesPlugin_data();
    void readerReachesPlugin();
    void readPath_data();
    void readPath();
    void flips_data();
    void flips();
    void bitmapPreviewKeepsColour();
    void previewWithoutCompressionTag();
    void cfaLayouts_data();
    void cfaLayouts();
    void options_data();
    void options();
    void badInput_data();
    void badInput();
    void parallelReads();
    void probesFollowTheFile_data();
    void probesFollowTheFile();
};

void TestRawPlugin::capabilities_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<DeviceKind>("device");
    QTest::addColumn<bool>("canRead");

    // Each raw key is expected to be claimed by name alone, with no device at all.
    for (const char *key : {"crw", "cr2", "cr3", "arw", "sr2", "srf", "orf", "nef", "nrw", "dng",
                            "rw2", "raw", "pef", "mrw", "raf"})
        QTest::addRow("key %s", key) << QByteArray(key) << DeviceKind::None << true;
    // A name is trusted without looking at the device.
    QTest::newRow("tif") << QByteArray("tif") << DeviceKind::Jpeg << true;
    QTest::newRow("tiff") << QByteArray("tiff") << DeviceKind::None << true;
    // Key matching is case-sensitive, so upper-case CR2 is not claimed.
    QTest::newRow("upper-case CR2") << QByteArray("CR2") << DeviceKind::None << false;
    // An unknown name is not rescued by content: a DNG under the png key is declined.
    QTest::newRow("png") << QByteArray("png") << DeviceKind::Dng << false;
    QTest::newRow("no format, JPEG") << QByteArray() << DeviceKind::Jpeg << false;
    QTest::newRow("no format, empty") << QByteArray() << DeviceKind::Empty << false;
    // With no format, the content decides: a JPEG or empty device is declined, while a DNG or
    // Nokia raw is claimed.
    QTest::newRow("no format, DNG") << QByteArray() << DeviceKind::Dng << true;
    QTest::newRow("no format, Nokia raw") << QByteArray() << DeviceKind::NokiaRaw << true;
    // The same DNG as the Dng row, but on a sequential device, is declined.
    QTest::newRow("no format, sequential DNG") << QByteArray() << DeviceKind::SequentialDng << false;
    // No format and a null device must give no capabilities.
    QTest::newRow("no format, no device") << QByteArray() << DeviceKind::None << false;
}

void TestRawPlugin::capabilities()
{
    QFETCH(QByteArray, format);
    QFETCH(DeviceKind, device);
    QFETCH(bool, canRead);

    QByteArray bytes;
    std::unique_ptr<QBuffer> buffer;
    switch (device) {
    case DeviceKind::None: break;
    case DeviceKind::Jpeg: bytes = encodedPicture("JPEG"); break;
    case DeviceKind::Dng: bytes = dng(); break;
    case DeviceKind::NokiaRaw: bytes = dngmaker::makeNokiaRaw(QSize(64, 48)); break;
    case DeviceKind::SequentialDng: bytes = dng(); break;
    case DeviceKind::Empty: break;
    }
    // Non-empty seekable buffers are moved to offset 3, so the final check compares against a
    // non-zero position. An empty buffer cannot seek there, and the sequential buffer stays at 0.
    if (device != DeviceKind::None) {
        buffer.reset(device == DeviceKind::SequentialDng ? new SequentialBuffer(&bytes)
                                                         : new QBuffer(&bytes));
        QVERIFY(buffer->open(QIODevice::ReadOnly));
        if (!bytes.isEmpty() && device != DeviceKind::SequentialDng)
            QVERIFY(buffer->seek(3));
    }
    // Recorded before the probe; the check at the end requires the probe to leave the device
    // exactly here.
    const qint64 position = buffer ? buffer->pos() : 0;

    QRawPlugin plugin;
    // buffer.get() is null for DeviceKind::None.
    const QImageIOPlugin::Capabilities capabilities = plugin.capabilities(buffer.get(), format);
    // The result must be exactly CanRead or nothing; any extra flag such as CanWrite fails the
    // comparison.
    QCOMPARE(capabilities, canRead ? QImageIOPlugin::CanRead : QImageIOPlugin::Capabilities());
    if (buffer)
        QCOMPARE(buffer->pos(), position);
}

void TestRawPlugin::handlerCanRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("canRead");
    QTest::addColumn<QByteArray>("format");

    // For a DNG, the handler reports format raw even though it was created under the dng key; for
    // a JPEG it keeps dng.
    QTest::newRow("DNG") << dng() << true << QByteArray("raw");
    QTest::newRow("JPEG") << encodedPicture("JPEG") << false << QByteArray("dng");
}

void TestRawPlugin::handlerCanRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, canRead);
    QFETCH(QByteArray, format);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The handler starts at offset 5, and the check below requires canRead to leave the position
    // there.
    QVERIFY(buffer.seek(5));
    QRawPlugin plugin;
    // create() returns a handler even for the JPEG; it is canRead(), not create(), that turns it
    // down.
    const std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "dng"));
    QCOMPARE(handler->canRead(), canRead);
    QCOMPARE(handler->format(), format);
    QCOMPARE(buffer.pos(), qint64(5));

    // A handler with no device set must report that it cannot read.
    RawIOHandler orphan;
    QVERIFY(!orphan.canRead());
}

void TestRawPlugin::readerReachesPlugin_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    // The expected size is what both reader.size() and the decoded image must match: the sensor
    // size for DNGs, and 64 x 48 for the Nokia raw.
    QTest::newRow("format name") << "name" << dng() << QByteArray("dng") << kSensor;
    QTest::newRow("file suffix") << "suffix" << dng() << QByteArray("raw") << kSensor;
    // DNG content is TIFF, which the TIFF plug-in claims first; a Nokia raw
    // is found by nobody but the trial load.
    QTest::newRow("content") << "content" << dngmaker::makeNokiaRaw(QSize(64, 48))
                             << QByteArray("raw") << QSize(64, 48);
}

void TestRawPlugin::readerReachesPlugin()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    // The plug-in must register dng and its MIME type for reading, with no writer entry.
    QVERIFY(QImageReader::supportedImageFormats().contains("dng"));
    QVERIFY(QImageReader::supportedMimeTypes().contains("image/x-adobe-dng"));
    QVERIFY(!QImageWriter::supportedImageFormats().contains("dng"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QImageReader reader;
    if (how == QLatin1String("name")) {
        reader.setDevice(&buffer);
        reader.setFormat("dng");
    } else if (how == QLatin1String("suffix")) {
        // QImageReader lowercases the suffix before matching, so photo.DNG reaches the plug-in
        // even though its keys are case-sensitive.
        const QString path = dir.filePath(QStringLiteral("photo.DNG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        reader.setFileName(path);
    } else {
        // With no name at all, imageFormat must still name raw for the Nokia file.
        QCOMPARE(QImageReader::imageFormat(&buffer), format);
        reader.setDevice(&buffer);
    }

    // canRead and size are asked before read, so probing must leave the reader able to decode
    // afterwards.
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    QImage image;
    {
        // Swallows the plug-in's debug lines during the decode.
        DebugLines quiet;
        QVERIFY2(reader.read(&image), qPrintable(reader.errorString()));
    }
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // With orientation 1, the marked picture's bright quadrant is top left, so any other answer
    // means a flip or crop went wrong.
    QCOMPARE(brightCorner(image), QStringLiteral("top left"));
}

void TestRawPlugin::readPath_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QSize>("size");

    // The preview is 64 x 48, the sensor 128 x 96.
    const QByteArray good = dng();
    const QStringList preview{QStringLiteral("Using thumbnail")};
    const QStringList sensor{QStringLiteral("Decoding raw data")};
    // The expected path follows the target size: 24 x 24 and 200 x 40 use the thumbnail, while 100
    // x 80, 64 x 48 (the preview's own size) and no scaled size use the sensor decode.
    QTest::newRow("preview-sized read") << good << QSize(24, 24) << preview << QSize(24, 24);
    QTest::newRow("preview taller than target") << good << QSize(200, 40) << preview << QSize(200, 40);
    QTest::newRow("no scaled size") << good << kNoScaling << sensor << kSensor;
    QTest::newRow("scaled above preview") << good << QSize(100, 80) << sensor << QSize(100, 80);
    QTest::newRow("scaled to preview size") << good << QSize(64, 48) << sensor << QSize(64, 48);
    // A preview that does not decode leaves the sensor data, which holds the
    // picture too.
    dngmaker::DngOptions garbled;
    // The preview is filled with 600 bytes of 'x', which cannot decode as JPEG. The thumbnail
    // attempt therefore fails, and both debug lines appear in that order.
    garbled.previewBytes = QByteArray(600, 'x');
    QTest::newRow("undecodable JPEG preview")
        << dngmaker::makeDng(garbled) << QSize(24, 24) << preview + sensor << QSize(24, 24);
}

void TestRawPlugin::readPath()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, scaledSize);
    QFETCH(QStringList, lines);
    QFETCH(QSize, size);

    ReadResult result;
    {
        // The lines are compared while debug is alive; if the QCOMPARE fails and returns, the
        // destructor still restores the previous handler.
        DebugLines debug;
        result = readDng(bytes, scaledSize);
        QCOMPARE(DebugLines::lines(), lines);
    }
    QVERIFY(result.ok);
    QCOMPARE(result.image.size(), size);
    QCOMPARE(brightCorner(result.image), QStringLiteral("top left"));
}

void TestRawPlugin::flips_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("corner");

    // Each orientation maps to where the top-left mark should land: 3 turns it to bottom right,
    // while 6 and 8 swap width and height and put it top right and bottom left.
    const struct
    {
        int orientation;
        const char *corner;
        bool portrait;
    } flips[] = {{1, "top left", false},
                 {3, "bottom right", false},
                 {6, "top right", true},
                 {8, "bottom left", true}};
    for (const auto &flip : flips) {
        // Each orientation gets three rows: JPEG and bitmap previews read at 40 x 40, and a full
        // decode expected at the sensor size, transposed to 96 x 128 for portrait orientations.
        QTest::addRow("JPEG preview, orientation %d", flip.orientation)
            << flip.orientation << Preview::Jpeg << QSize(40, 40) << QSize(40, 40) << flip.corner;
        QTest::addRow("bitmap preview, orientation %d", flip.orientation)
            << flip.orientation << Preview::Rgb << QSize(40, 40) << QSize(40, 40) << flip.corner;
        QTest::addRow("raw decode, orientation %d", flip.orientation)
            << flip.orientation << Preview::Jpeg << kNoScaling
            << (flip.portrait ? kSensor.transposed() : kSensor) << flip.corner;
    }
}

void TestRawPlugin::flips()
{
    QFETCH(int, orientation);
    QFETCH(Preview, preview);
    QFETCH(QSize, scaledSize);
    QFETCH(QSize, size);
    QFETCH(QString, corner);

    QByteArray bytes = dng(orientation, preview);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "dng");
    const bool portrait = orientation == 6 || orientation == 8;
    // The size is asked before any scaling and must already account for the orientation, whichever
    // path the read takes later.
    QCOMPARE(reader.size(), portrait ? kSensor.transposed() : kSensor);
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    QImage image;
    {
        DebugLines quiet;
        QVERIFY(reader.read(&image));
    }
    QCOMPARE(image.size(), size);
    QCOMPARE(brightCorner(image), corner);
}

void TestRawPlugin::bitmapPreviewKeepsColour()
{
    // Distinct channels, so a red/blue swap shows.
    const QRgb colour = qRgb(200, 60, 30);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    dngmaker::DngOptions options;
    options.preview = Preview::Rgb;
    options.previewPicture = picture;

    ReadResult result;
    {
        DebugLines lines;
        result = readDng(dngmaker::makeDng(options), QSize(32, 24));
        QCOMPARE(DebugLines::lines(), QStringList{QStringLiteral("Using thumbnail")});
    }
    QVERIFY(result.ok);
    QCOMPARE(result.image.format(), QImage::Format_RGB32);
    // The reader scales the 64 x 48 preview down to 32 x 24. Because the source is a single fill
    // colour, the expected image is exact and the tolerance is 0.
    QImage expected(32, 24, QImage::Format_RGB32);
    expected.fill(colour);
    VELLUMIX_COMPARE_IMAGES(result.image, expected, 0);
    // Each pixel must also be opaque. The loop reads the alpha byte from the scan line, because
    // pixel() reports RGB32 pixels as opaque whatever that byte holds.
    for (int y = 0; y < result.image.height(); ++y) {
        const uchar *line = result.image.constScanLine(y);
        for (int x = 0; x < result.image.width(); ++x)
            QCOMPARE(qAlpha(reinterpret_cast<const QRgb *>(line)[x]), 0xFF);
    }
}

void TestRawPlugin::previewWithoutCompressionTag()
{
    // Without its compression tag, LibRaw loads a plain RGB preview with a
    // loader that writes past its buffer: the full decode reads it instead.
    dngmaker::DngOptions options;
    options.preview = Preview::Rgb;
    QImage preview(64, 48, QImage::Format_RGB32);
    preview.fill(Qt::darkCyan);
    options.previewPicture = preview;
    QByteArray bytes = dngmaker::makeDng(options);
    // A file starting with II is little-endian, and each byte order has its own pattern for the
    // same entry.
    const bool little = bytes.startsWith("II");
    const QByteArray compressionNone = little ? QByteArray::fromHex("0301030001000000010000")
                                              : QByteArray::fromHex("0103000300000001000100");
    // Only the first ten bytes of the pattern are searched for; indexOf gives -1 when they are
    // absent, which the check below rejects.
    const qsizetype entry = bytes.indexOf(compressionNone.left(10));
    QVERIFY(entry > 0);
    // The high byte of the tag number sits at offset 1 in little-endian order and at offset 0 in
    // big-endian order.
    bytes[entry + (little ? 1 : 0)] = 0x25; // tag 0x2503: nobody's

    ReadResult result;
    {
        DebugLines lines;
        result = readDng(bytes, QSize(32, 24));
        // Only the sensor decode is logged: the thumbnail is not tried at all, and the 32 x 24
        // image comes from the full decode.
        QCOMPARE(DebugLines::lines(), QStringList{QStringLiteral("Decoding raw data")});
    }
    QVERIFY(result.ok);
    QCOMPARE(result.image.size(), QSize(32, 24));
}

void TestRawPlugin::cfaLayouts_data()
{
    QTest::addColumn<QSize>("repeat");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<quint16>("tag");
    QTest::addColumn<bool>("readable");

    QTest::addColumn<bool>("inExifBlock");

    const QByteArray thirtySix = sixBySixPattern();
    // Only the 6 x 6 repeat with tag 33422 is readable. The same 36 values over a 2 x 2 repeat,
    // with no repeat, or under tag 64777 must be declined by both the probe and the read.
    QTest::newRow("6 x 6, as X-Trans") << QSize(6, 6) << thirtySix << quint16(33422) << true << false;
    // LibRaw takes 36 colours for an X-Trans layout; without the 6 x 6
    // repeat just before them it copies them without end, over itself.
    QTest::newRow("36 colours over 2 x 2") << QSize(2, 2) << thirtySix << quint16(33422) << false << false;
    QTest::newRow("36 colours, no repeat") << QSize() << thirtySix << quint16(33422) << false << false;
    QTest::newRow("36 colours, Kodak's tag") << QSize(6, 6) << thirtySix << quint16(64777) << false << false;
    // LibRaw also reads the TIFF of a JPEG's Exif block, twelve bytes in.
    QTest::newRow("36 colours over 2 x 2, in an Exif block")
        << QSize(2, 2) << thirtySix << quint16(33422) << false << true;
}

void TestRawPlugin::cfaLayouts()
{
    QFETCH(QSize, repeat);
    QFETCH(QByteArray, pattern);
    QFETCH(quint16, tag);
    QFETCH(bool, readable);
    QFETCH(bool, inExifBlock);

    dngmaker::DngOptions options;
    options.cfaRepeat = repeat;
    options.cfaPattern = pattern;
    options.cfaPatternTag = tag;
    QByteArray bytes = dngmaker::makeDng(options);
    if (inExifBlock)
        bytes.prepend(QByteArray("\xff\xd8\xff\xe1\xff\xff" "Exif\0\0", 12));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QRawPlugin plugin;
    // With no format given, the probe must agree with the read below and leave the buffer at 0.
    QCOMPARE(bool(plugin.capabilities(&buffer, QByteArray()) & QImageIOPlugin::CanRead), readable);
    QCOMPARE(buffer.pos(), qint64(0));

    // A preview-sized read: LibRaw demosaics X-Trans only from 512 pixels a side.
    ReadResult result;
    {
        DebugLines quiet;
        result = readDng(bytes, QSize(24, 24));
    }
    QCOMPARE(result.ok, readable);
    // A failed read leaves the QImage default-constructed, and its size is 0 x 0.
    QCOMPARE(result.image.size(), readable ? QSize(24, 24) : QSize(0, 0));
}

void TestRawPlugin::options_data()
{
    QTest::addColumn<QImageIOHandler::ImageOption>("option");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<QVariant>("value");

    // Size comes back transposed because options() builds the fixture with orientation 6.
    // ScaledSize reads back as -1 x -1 until it is set.
    QTest::newRow("Size") << QImageIOHandler::Size << true << QVariant(kSensor.transposed());
    QTest::newRow("ScaledSize") << QImageIOHandler::ScaledSize << true << QVariant(QSize(-1, -1));
    QTest::newRow("ImageFormat") << QImageIOHandler::ImageFormat << true
                                 << QVariant(int(QImage::Format_RGB32));
    // Unsupported options are expected to return an empty QVariant.
    QTest::newRow("Quality") << QImageIOHandler::Quality << false << QVariant();
    QTest::newRow("Animation") << QImageIOHandler::Animation << false << QVariant();
}

void TestRawPlugin::options()
{
    QFETCH(QImageIOHandler::ImageOption, option);
    QFETCH(bool, supported);
    QFETCH(QVariant, value);

    QByteArray bytes = dng(6);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QRawPlugin plugin;
    const std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "dng"));
    QCOMPARE(handler->supportsOption(option), supported);
    QCOMPARE(handler->option(option), value);

    // Whatever option the row tests, ScaledSize must round-trip, and write must fail because the
    // handler only reads.
    handler->setOption(QImageIOHandler::ScaledSize, QSize(10, 20));
    QCOMPARE(handler->option(QImageIOHandler::ScaledSize), QVariant(QSize(10, 20)));
    QVERIFY(!handler->write(QImage(4, 4, QImage::Format_RGB32)));
}

void TestRawPlugin::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<bool>("probeAccepts");

    const QByteArray good = dng();
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    QByteArray noise(20000, '\0');
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));

    QTest::newRow("empty") << QByteArray() << kNoScaling << false;
    QTest::newRow("noise") << noise << kNoScaling << false;
    QTest::newRow("PNG") << encodedPicture("PNG") << kNoScaling << false;
    // LibRaw alone takes any file of 307200 bytes for a 640 x 480 headerless raw.
    QByteArray paddedPng = encodedPicture("PNG");
    // Pads the PNG with zeros to exactly 307200 bytes, which is 640 * 480.
    paddedPng.append(QByteArray(307200 - paddedPng.size(), '\0'));
    QTest::newRow("PNG of a headerless camera's length") << paddedPng << kNoScaling << false;
    QTest::newRow("DNG cut in half") << good.left(good.size() / 2) << kNoScaling << false;
    // 600 bytes hold the header but no image data. A small target means the thumbnail route is
    // tried as well.
    QTest::newRow("DNG header only") << good.left(600) << QSize(16, 16) << false;
    dngmaker::DngOptions absurd;
    absurd.declaredSensorSize = QSize(60000, 60000);
    QTest::newRow("absurd sensor size") << dngmaker::makeDng(absurd) << kNoScaling << false;
    // Believable for the header, but the strip holds a tenth of the pixels.
    dngmaker::DngOptions short_;
    short_.declaredSensorSize = QSize(400, 300);
    // The probe accepts this header, yet the read must still fail on the short strip.
    QTest::newRow("sensor data missing") << dngmaker::makeDng(short_) << kNoScaling << true;
    // The file itself is good; only the 100000 x 100000 target must make the read fail.
    QTest::newRow("absurd scaled size") << good << QSize(100000, 100000) << true;
}

void TestRawPlugin::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, scaledSize);
    QFETCH(bool, probeAccepts);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QRawPlugin plugin;
    QCOMPARE(bool(plugin.capabilities(&buffer, QByteArray()) & QImageIOPlugin::CanRead),
             probeAccepts);
    QCOMPARE(buffer.pos(), qint64(0));

    ReadResult result;
    {
        DebugLines quiet;
        result = readDng(bytes, scaledSize);
    }
    // Every row must fail and leave no partial image behind.
    QVERIFY(!result.ok);
    QVERIFY(result.image.isNull());
}

void TestRawPlugin::parallelReads()
{
    // Thumbnail jobs, the read worker and the GUI thread decode at once,
    // again and again: LibRaw's interpolation once shared a pointer between
    // decodes, which took several overlapping starts to go wrong.
    constexpr int kReads = 8;
    constexpr int kRounds = 25;
    struct Job
    {
        QByteArray bytes;
        QSize scaledSize;
        QSize expectedSize;
        QString corner;
        ReadResult result;
    };
    std::array<Job, kReads> jobs;
    for (int i = 0; i < kReads; ++i) {
        // i % 2 alternates upright and upside-down files. i % 4 >= 2 sends jobs 2, 3, 6 and 7 to
        // the 30 x 30 preview path and the rest to full decodes, so each mix of orientation and
        // path runs twice.
        const bool upsideDown = i % 2;
        const bool preview = i % 4 >= 2;
        jobs[i].bytes = dng(upsideDown ? 3 : 1, Preview::Jpeg);
        jobs[i].scaledSize = preview ? QSize(30, 30) : kNoScaling;
        jobs[i].expectedSize = preview ? QSize(30, 30) : kSensor;
        jobs[i].corner = upsideDown ? QStringLiteral("bottom right") : QStringLiteral("top left");
    }

    QThreadPool pool;
    // One thread per job, so all eight run at the same time instead of queueing.
    pool.setMaxThreadCount(kReads);
    for (Job &job : jobs)
        pool.start([&job] {
            for (int round = 0; round < kRounds; ++round) {
                job.result = readDng(job.bytes, job.scaledSize);
                // Stops at the first failed read so that the failing result stays in job.result
                // for the check below.
                if (!job.result.ok)
                    return;
            }
        });
    // The wait is bounded by testsupport::kBatchWaitMs, so a hang fails the test instead of
    // blocking it.
    QVERIFY(pool.waitForDone(testsupport::kBatchWaitMs));

    for (const Job &job : jobs) {
        QVERIFY(job.result.ok);
        QCOMPARE(job.result.image.size(), job.expectedSize);
        QCOMPARE(brightCorner(job.result.image), job.corner);
    }
}

void TestRawPlugin::probesFollowTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QSize>("sizeBefore");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QSize>("sizeAfter");

    // The same number of photosites in another shape: files of one length.
    const QByteArray landscape = dngOfSensor(kSensor);
    const QByteArray wide = dngOfSensor(QSize(192, 64));
    // A QVERIFY in a data function stops the setup if the two lengths differ, because the rows
    // below rely on equal lengths.
    QVERIFY(landscape.size() == wide.size());
    QByteArray noise(wide.size(), '\0');
    QRandomGenerator random(3);
    for (char &c : noise)
        c = char(random.bounded(256));

    // The first row changes the file's length. The later rows keep its length, and for some also
    // its time, so only the content tells the two looks apart.
    QTest::newRow("rewritten in place, another length")
        << landscape << kSensor << Change::InPlace << dngOfSensor(QSize(160, 120)) << QSize(160, 120);
    QTest::newRow("rewritten in place, same length and time")
        << landscape << kSensor << Change::InPlaceTimeKept << wide << QSize(192, 64);
    // Noise of the DNG's length first probes as unreadable, giving an invalid size, and must then
    // be read as the DNG.
    QTest::newRow("unreadable, then a DNG of its length and time")
        << noise << QSize() << Change::InPlaceTimeKept << wide << QSize(192, 64);
    // The rename puts a different file under the path, with the same length and modification time.
    QTest::newRow("replaced by a file of the same length and time")
        << landscape << kSensor << Change::ReplacedTimeKept << wide << QSize(192, 64);
}

void TestRawPlugin::probesFollowTheFile()
{
    // What one look at a file found out must never answer for other content
    // under its name: the next look sees the file as it is now.
    QFETCH(QByteArray, before);
    QFETCH(QSize, sizeBefore);
    QFETCH(Change, change);
    QFETCH(QByteArray, after);
    QFETCH(QSize, sizeAfter);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.dng"));
    QVERIFY(writeFile(path, before));
    // The first look, which any remembered probe result would come from.
    QCOMPARE(probedSize(path), sizeBefore);

    struct stat old;
    // The times are taken after the first write and before the change, so putTimeBack can restore
    // them afterwards.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &old), 0);
    if (change == Change::ReplacedTimeKept) {
        const QString fresh = dir.filePath(QStringLiteral("fresh.dng"));
        QVERIFY(writeFile(fresh, after));
        QVERIFY(putTimeBack(fresh, old));
        QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        QVERIFY(writeFile(path, after));
        if (change == Change::InPlaceTimeKept)
            QVERIFY(putTimeBack(path, old));
    }
    // The second look must report the new content's size, even when length and time match.
    QCOMPARE(probedSize(path), sizeAfter);
}

// The .moc include follows because TestRawPlugin is declared in this .cpp file with Q_OBJECT.
VELLUMIX_TEST_MAIN(TestRawPlugin)
#include "tst_rawplugin.moc"
