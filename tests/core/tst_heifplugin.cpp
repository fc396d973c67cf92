/*
 * Qt Test suite for the HEIF image plugin and its handler. It covers format and MIME registration,
 * brand detection from a file's first bytes, plugin capabilities for each device and open mode,
 * handler options, stepping through several images, decode and encode round trips, choice of
 * quality, warnings on failed reads and writes, size bounds on grid images, and a folder of saved
 * fuzzer inputs. initTestCase builds the shared files with heicmaker from quadrant images of known
 * colours, so decoded pixels can be checked at each quadrant centre. The helpers wrap the handler
 * or QImageWriter around a QBuffer, serve bytes through a sequential device, or capture Qt
 * messages so a test can look for an exact warning line.
 */
#include "testsupport.h"

#include "heicmaker.h"
#include "qheifhandler.h"
#include "qheifplugin.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <utility>

namespace {

// Collects every message while alive, so tests can look for a diagnostic line.
class MessageCapture
{
public:
    // Keeps the handler it replaces so the destructor can put it back. All instances share one
    // static list, so when an inner instance is destroyed it also wipes what an outer instance
    // collected.
    MessageCapture() { previous = qInstallMessageHandler(&MessageCapture::handle); }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous);
        // Clearing here means the next capture in a later test starts empty, because the list is
        // static and outlives this object.
        captured().clear();
    }
    bool contains(QtMsgType type, const QString &text) const
    {
        // Matches the message type and the whole text exactly, so a warning that merely contains
        // the wanted text does not count.
        return captured().contains(qMakePair(type, text));
    }
    // Drops the message types and joins the texts with newlines; tests pass this as the failure
    // message so a mismatch shows what was logged.
    QString dump() const
    {
        QStringList lines;
        for (const auto &message : captured())
            lines << message.second;
        return lines.join(QLatin1Char('\n'));
    }

private:
    // Function-local static because the installed handler is a plain function pointer with no
    // object to reach; the list persists across instances until a destructor clears it.
    static QList<QPair<QtMsgType, QString>> &captured()
    {
        static QList<QPair<QtMsgType, QString>> messages;
        return messages;
    }
    // Must be static to fit QtMessageHandler. The log context is ignored, and every message is
    // stored, not only warnings.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        captured().append(qMakePair(type, text));
    }
    // Restored in the destructor; stays null until the constructor installs the capture.
    QtMessageHandler previous = nullptr;
};

// Hands out bytes once, like a socket or a pipe.
class StreamDevice : public QIODevice
{
public:
    // The bytes are held by value. The caller must still open the device before reading, as
    // supportedOptions does.
    explicit StreamDevice(const QByteArray &bytes) : bytes(bytes) {}
    // Reporting sequential tells Qt and the handler that the device cannot seek. supportedOptions
    // expects the Size and Quality options to be unsupported on such a device.
    bool isSequential() const override { return true; }
    // Unread bytes plus whatever QIODevice has already buffered: with 100 bytes, 40 of them taken
    // by readData and none buffered, this gives 60.
    qint64 bytesAvailable() const override { return bytes.size() - offset + QIODevice::bytesAvailable(); }

protected:
    // Copies at most maxSize bytes from the current offset and advances it. With 10 bytes, offset
    // 8 and maxSize 5, count is 2 and offset becomes 10; after that every call returns 0.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, bytes.size() - offset);
        std::memcpy(data, bytes.constData() + offset, size_t(count));
        offset += count;
        return count;
    }
    // Any write fails with -1.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 offset = 0;
};

// Builds a box header from 4 size bytes, the box type and the brand. With a four-character box
// type and brand that makes 12 bytes, the length roundTrip passes to checkBrand. A three-character
// brand such as "hei" gives 11 bytes. The size field stays the same whatever the brand's length.
QByteArray header(const QByteArray &box, const QByteArray &brand)
{
    return QByteArray::fromHex("00000018") + box + brand;
}

// Takes the bytes by value so the QBuffer points at a local copy that lives as long as the buffer.
// The result of read is ignored, so a failed read shows up as a null image.
QImage readThroughHandler(QByteArray data)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    QImage image;
    handler.read(&image);
    return image;
}

// A quality of -1 is passed on to the writer unchanged. A failed write returns an empty array,
// which is why callers test isEmpty.
QByteArray writeThroughWriter(const QImage &image, int quality = -1)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "heic");
    writer.setQuality(quality);
    if (!writer.write(image))
        return QByteArray();
    return file;
}

// Applies each quality value in list order, so later calls meet the earlier ones; this lets
// quality() check which value wins. An empty list leaves the handler's default in place.
QByteArray writeThroughHandler(const QImage &image, const QList<QVariant> &qualities)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    for (const QVariant &quality : qualities)
        handler.setOption(QImageIOHandler::Quality, quality);
    return handler.write(image) ? file : QByteArray();
}

// Colours of the quadrant centres, where lossy coding leaves flat areas flat.
void compareQuadrantCentres(const QImage &image, int tolerance)
{
    const QList<QColor> expected = heicmaker::quadrantColours();
    const int w = image.width();
    const int h = image.height();
    // Quarter and three-quarter points in the order top-left, top-right, bottom-left,
    // bottom-right, paired by index with quadrantColours; for 64 x 48 that is (16,12), (48,12),
    // (16,36) and (48,36).
    const QPoint centres[] = {{w / 4, h / 4}, {w * 3 / 4, h / 4}, {w / 4, h * 3 / 4}, {w * 3 / 4, h * 3 / 4}};
    for (int i = 0; i < 4; ++i) {
        const QColor actual = image.pixelColor(centres[i]);
        const QColor wanted = expected.at(i);
        // The largest absolute deviation over the three colour channels; alpha is not compared.
        // For example, actual (250,10,0) against wanted (255,0,0) gives 10.
        const int difference = qMax(qMax(qAbs(actual.red() - wanted.red()), qAbs(actual.green() - wanted.green())),
                                    qAbs(actual.blue() - wanted.blue()));
        // On failure QVERIFY2 returns only from this helper. The calling test then goes on to its
        // next statement with the failure already recorded.
        QVERIFY2(difference <= tolerance,
                 qPrintable(QStringLiteral("quadrant %1: %2 instead of %3")
                                .arg(i).arg(actual.name(), wanted.name())));
    }
}

} // namespace

// Qt Test runs the private slots in declaration order, and each _data slot supplies the rows for
// the slot of the same name.
class TestHeifPlugin : public QObject
{
    Q_OBJECT

private:
    QByteArray single;           // one 64 x 48 quadrant image
    // Sizes in image index order for the collection file; the entry at index 1 is the primary's
    // size.
    QList<QSize> collectionSizes;
    QByteArray collection;       // three top-level images, the second one primary

private slots:
    void initTestCase();
    void registration_data();
    void registration();
    void readerReachesHeif_data();
    void readerReachesHeif();
    void brandTable_data();
    void brandTable();
    void capabilities_data();
    void capabilities();
    void supportedOptions_data();
    void supportedOptions();
    void severalImages();
    void decodeLimitPerImage();
    void decodedPixels_data();
    void decodedPixels();
    void roundTrip_data();
    void roundTrip();
    void quality_data();
    void quality();
    void writeFailures();
    void badInput_data();
    void badInput();
    void gridImages_data();
    void gridImages();
    void fuzzRegressions_data();
    void fuzzRegressions();
};

void TestHeifPlugin::initTestCase()
{
    // An empty result means no file could be encoded. QSKIP inside initTestCase then skips every
    // test in this class.
    single = heicmaker::makeHeic({heicmaker::quadrantImage(QSize(64, 48))});
    if (single.isEmpty())
        QSKIP("this libheif offers no HEVC encoder to make the test files");
    collectionSizes = {QSize(64, 48), QSize(40, 30), QSize(33, 17)};
    QList<QImage> images;
    for (const QSize &size : std::as_const(collectionSizes))
        images << heicmaker::quadrantImage(size);
    // The second argument makes index 1 primary, which severalImages relies on when it expects the
    // second size first.
    collection = heicmaker::makeHeic(images, 1);
    QVERIFY(!collection.isEmpty());
}

void TestHeifPlugin::registration_data()
{
    // Each format name must be both readable and writable, and so must its MIME type.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("mimeType");
    QTest::newRow("heic") << QByteArray("heic") << QByteArray("image/heic");
    QTest::newRow("heif") << QByteArray("heif") << QByteArray("image/heif");
    QTest::newRow("heics") << QByteArray("heics") << QByteArray("image/heic-sequence");
    QTest::newRow("heifs") << QByteArray("heifs") << QByteArray("image/heif-sequence");
}

void TestHeifPlugin::registration()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, mimeType);
    QVERIFY(QImageReader::supportedImageFormats().contains(format));
    QVERIFY(QImageWriter::supportedImageFormats().contains(format));
    QVERIFY(QImageReader::supportedMimeTypes().contains(mimeType));
    QVERIFY(QImageWriter::supportedMimeTypes().contains(mimeType));

    // Registered by the generated initializer exactly once.
    int registrations = 0;
    // Counts the matches instead of stopping at the first one, so a duplicate registration would
    // give 2 and fail.
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        if (plugin.metaData().value(QStringLiteral("className")).toString() == QLatin1String("QHeifPlugin"))
            ++registrations;
    }
    QCOMPARE(registrations, 1);
}

void TestHeifPlugin::readerReachesHeif_data()
{
    QTest::addColumn<QByteArray>("brand");
    QTest::addColumn<QByteArray>("formatGiven");
    QTest::addColumn<QByteArray>("formatReported");
    // An empty given format lets QImageReader choose by content, and the reported format then
    // follows the brand: mif1 gives heif, msf1 gives heifs and hevx gives heics. In the last row
    // the name given wins over the heic brand.
    QTest::newRow("content, heic") << QByteArray("heic") << QByteArray() << QByteArray("heic");
    QTest::newRow("content, mif1") << QByteArray("mif1") << QByteArray() << QByteArray("heif");
    QTest::newRow("content, msf1") << QByteArray("msf1") << QByteArray() << QByteArray("heifs");
    QTest::newRow("content, hevx") << QByteArray("hevx") << QByteArray() << QByteArray("heics");
    QTest::newRow("name heic") << QByteArray("heic") << QByteArray("heic") << QByteArray("heic");
    QTest::newRow("name heif on a heic file") << QByteArray("heic") << QByteArray("heif") << QByteArray("heif");
}

void TestHeifPlugin::readerReachesHeif()
{
    QFETCH(QByteArray, brand);
    QFETCH(QByteArray, formatGiven);
    QFETCH(QByteArray, formatReported);
    // Rewrites the major brand of the shared single-image file, leaving the image data as it is.
    QByteArray file = heicmaker::withMajorBrand(single, brand);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatGiven);
    QVERIFY(reader.canRead());
    // The format is checked again after reading, so reading must not change what the reader
    // reports.
    QCOMPARE(reader.format(), formatReported);
    QCOMPARE(reader.size(), QSize(64, 48));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(reader.format(), formatReported);

    // A file with a misleading suffix is still recognised by its content.
    QTemporaryDir dir;
    // The png suffix points the reader at the wrong format, so the read below only succeeds if
    // content detection takes over.
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    QCOMPARE(QImageReader(path).read().size(), QSize(64, 48));
}

void TestHeifPlugin::brandTable_data()
{
    // Only the lower-case brands listed are claimed. The box type must be ftyp, and a header
    // shorter than 12 bytes is refused. An empty format means the handler claims nothing.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("mif1") << header("ftyp", "mif1") << QByteArray("heif");
    QTest::newRow("msf1") << header("ftyp", "msf1") << QByteArray("heifs");
    QTest::newRow("heic") << header("ftyp", "heic") << QByteArray("heic");
    QTest::newRow("heix") << header("ftyp", "heix") << QByteArray("heic");
    QTest::newRow("hevc") << header("ftyp", "hevc") << QByteArray("heics");
    QTest::newRow("hevx") << header("ftyp", "hevx") << QByteArray("heics");
    QTest::newRow("avif") << header("ftyp", "avif") << QByteArray();
    QTest::newRow("upper case brand") << header("ftyp", "HEIC") << QByteArray();
    QTest::newRow("other box") << header("moov", "heic") << QByteArray();
    QTest::newRow("11 bytes") << header("ftyp", "hei") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestHeifPlugin::brandTable()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, format);
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    // canRead and format() must agree with the table. For refused heads, format() is expected to
    // be empty.
    QCOMPARE(handler.canRead(), !format.isEmpty());
    QCOMPARE(handler.format(), format);
    QHeifPlugin plugin;
    QCOMPARE(plugin.capabilities(&buffer, QByteArray()).testFlag(QImageIOPlugin::CanRead), !format.isEmpty());
    // Both checks only peek, so the device stays at its start for whichever handler reads next.
    QCOMPARE(buffer.pos(), 0); // nothing consumed
}

void TestHeifPlugin::capabilities_data()
{
    QTest::addColumn<QByteArray>("format");
    // A row with -1 leaves the buffer unopened and passes a null device to capabilities.
    QTest::addColumn<int>("openMode"); // -1: no device
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");
    const int none = -1;
    const int read = QIODevice::ReadOnly;
    const int readWrite = QIODevice::ReadWrite;
    const int write = QIODevice::WriteOnly;
    const QByteArray heic = header("ftyp", "heic");
    const QByteArray avif = header("ftyp", "avif");
    const int canRead = QImageIOPlugin::CanRead;
    const int canWrite = QImageIOPlugin::CanWrite;
    // Without a device only the format name decides: heic and heifs give read and write, while png
    // or no name give nothing.
    QTest::newRow("heic, no device") << QByteArray("heic") << none << QByteArray() << (canRead | canWrite);
    QTest::newRow("heifs, no device") << QByteArray("heifs") << none << QByteArray() << (canRead | canWrite);
    QTest::newRow("png, no device") << QByteArray("png") << none << QByteArray() << 0;
    QTest::newRow("no format, no device") << QByteArray() << none << QByteArray() << 0;
    // With a readable device, a foreign name such as png gives nothing even for heic bytes. An
    // empty name with heic bytes gives CanRead only, and heic bytes are needed for CanRead.
    QTest::newRow("png, heic content") << QByteArray("png") << read << heic << 0;
    QTest::newRow("no format, heic content") << QByteArray() << read << heic << canRead;
    QTest::newRow("heic, avif content") << QByteArray("heic") << read << avif << 0;
    // Write-only and read-write devices get CanWrite from the format name alone, even when the
    // content is empty or unread.
    QTest::newRow("heic, write only") << QByteArray("heic") << write << QByteArray() << canWrite;
    QTest::newRow("heif, read-write heic") << QByteArray("heif") << readWrite << heic << (canRead | canWrite);
    QTest::newRow("heic, read-write empty") << QByteArray("heic") << readWrite << QByteArray() << canWrite;
}

void TestHeifPlugin::capabilities()
{
    QFETCH(QByteArray, format);
    QFETCH(int, openMode);
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QBuffer buffer(&content);
    if (openMode != -1)
        QVERIFY(buffer.open(QIODevice::OpenMode(openMode)));
    QHeifPlugin plugin;
    // The flags are cast to int so they can be compared with the expected column.
    QCOMPARE(int(plugin.capabilities(openMode == -1 ? nullptr : &buffer, format)), expected);
}

void TestHeifPlugin::supportedOptions_data()
{
    QTest::addColumn<int>("device"); // 0 none, 1 random access, 2 sequential
    QTest::addColumn<bool>("sizeAndQuality");
    QTest::newRow("no device") << 0 << false;
    QTest::newRow("random access") << 1 << true;
    QTest::newRow("sequential") << 2 << false;
}

void TestHeifPlugin::supportedOptions()
{
    QFETCH(int, device);
    QFETCH(bool, sizeAndQuality);
    QByteArray file = single;
    // Owns whichever device the row asks for. file is declared first, so it is destroyed after the
    // QBuffer that points at it.
    std::unique_ptr<QIODevice> buffer;
    if (device == 1)
        buffer = std::make_unique<QBuffer>(&file);
    else if (device == 2)
        buffer = std::make_unique<StreamDevice>(file);
    QHeifHandler handler;
    if (buffer) {
        buffer->open(QIODevice::ReadOnly);
        handler.setDevice(buffer.get());
    }
    // Size and Quality are reported only with a random-access device. Animation is always
    // supported and ScaledSize never is.
    QCOMPARE(handler.supportsOption(QImageIOHandler::Size), sizeAndQuality);
    QCOMPARE(handler.supportsOption(QImageIOHandler::Quality), sizeAndQuality);
    QVERIFY(handler.supportsOption(QImageIOHandler::Animation));
    QVERIFY(!handler.supportsOption(QImageIOHandler::ScaledSize));
    // The Size option yields a valid value exactly when it is reported as supported.
    QCOMPARE(handler.option(QImageIOHandler::Size).isValid(), sizeAndQuality);
    if (buffer) {
        // The image itself reads from any device.
        QImage image;
        QVERIFY(handler.read(&image));
        QCOMPARE(image.size(), QSize(64, 48));
    }
}

void TestHeifPlugin::severalImages()
{
    QBuffer buffer(&collection);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    // Asked before any query that parses the file.
    QCOMPARE(handler.currentImageNumber(), -1); // nothing loaded yet
    QVERIFY(!handler.jumpToNextImage());        // and this does not load
    // Asking for the count parses the file and selects the primary image, as the next line shows.
    QCOMPARE(handler.imageCount(), 3);
    QCOMPARE(handler.currentImageNumber(), 1); // the primary comes first

    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), collectionSizes.at(1));
    QVERIFY(handler.read(&image)); // reading does not advance
    QCOMPARE(handler.currentImageNumber(), 1);

    // Jumping by index reaches every image. Each one's Size option matches what is then decoded.
    for (int i = 0; i < collectionSizes.size(); ++i) {
        QVERIFY(handler.jumpToImage(i));
        QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), collectionSizes.at(i));
        QVERIFY(handler.read(&image));
        QCOMPARE(image.size(), collectionSizes.at(i));
    }
    // After index 2, the last one, neither a next image nor an index out of range can be reached,
    // and the current index stays at 2.
    QVERIFY(!handler.jumpToNextImage());
    QVERIFY(!handler.jumpToImage(3));
    QVERIFY(!handler.jumpToImage(-1));
    QCOMPARE(handler.currentImageNumber(), 2);
    // From index 0, jumpToNextImage goes to index 1 in plain index order, not in primary-first
    // order.
    QVERIFY(handler.jumpToImage(0));
    QVERIFY(handler.jumpToNextImage());
    QCOMPARE(handler.currentImageNumber(), 1);
    // The loop count and frame delay the handler reports for this still-image collection.
    QCOMPARE(handler.loopCount(), -1);
    QCOMPARE(handler.nextImageDelay(), 100);

    // The reader sees the same: primary first, then every image by number.
    buffer.seek(0);
    QImageReader reader(&buffer);
    QCOMPARE(reader.imageCount(), 3);
    QCOMPARE(reader.read().size(), collectionSizes.at(1));
    // Index 2 is the third entry of collectionSizes, 33 x 17.
    QVERIFY(reader.jumpToImage(2));
    QCOMPARE(reader.read().size(), collectionSizes.at(2));
}

void TestHeifPlugin::decodeLimitPerImage()
{
    // The decode bound follows each image's own extent: reading a small image
    // first must not keep a later, wide one (a panorama) from decoding. The
    // wide declaration stands in for a picture past half of libheif's limit.
    QByteArray file = heicmaker::withDeclaredSize(
        heicmaker::makeHeic({heicmaker::quadrantImage(QSize(64, 48)), heicmaker::quadrantImage(QSize(400, 300))}),
        QSize(400, 300), QSize(17000, 10));
    // The second image is coded at 400 x 300 but now declares 17000 x 10.
    QVERIFY(!file.isEmpty());
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), QSize(64, 48));
    QVERIFY(handler.jumpToImage(1));
    // The Size option reports the declared extent, not the coded one.
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(17000, 10));
    QVERIFY(handler.read(&image));
    // The decoded picture keeps its coded size; the declaration only sets the bound.
    QCOMPARE(image.size(), QSize(400, 300));
}

void TestHeifPlugin::decodedPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("64 x 48") << QSize(64, 48);
    QTest::newRow("113 x 157") << QSize(113, 157);
}

void TestHeifPlugin::decodedPixels()
{
    QFETCH(QSize, size);
    // Declared outside the block so it survives the destruction of everything inside.
    QImage image;
    {
        // The decoded pixels must outlive the file bytes, the device, the
        // handler and the reader.
        QByteArray file = heicmaker::makeHeic({heicmaker::quadrantImage(size)});
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "heic");
        image = reader.read();
    }
    QCOMPARE(image.size(), size);
    // A tolerance of 12 per channel at each quadrant centre absorbs lossy coding error.
    compareQuadrantCentres(image, 12);
    // The top-left pixel must be fully opaque in a file encoded without alpha.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
}

void TestHeifPlugin::roundTrip_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("translucent");
    // The 1 x 1 and 3 x 5 rows check only that tiny sizes survive the round trip.
    QTest::newRow("33 x 17") << QSize(33, 17) << false;
    QTest::newRow("113 x 157") << QSize(113, 157) << false;
    QTest::newRow("1 x 1") << QSize(1, 1) << false;
    QTest::newRow("3 x 5") << QSize(3, 5) << false;
    QTest::newRow("33 x 17, translucent") << QSize(33, 17) << true;
}

void TestHeifPlugin::roundTrip()
{
    QFETCH(QSize, size);
    QFETCH(bool, translucent);
    QImage source = heicmaker::quadrantImage(size);
    if (translucent) {
        // The fill replaces the quadrants with one half-transparent colour, so this row checks
        // that the alpha channel survives encoding.
        source = source.convertToFormat(QImage::Format_ARGB32);
        source.fill(QColor(200, 100, 50, 128));
    }
    // Written at quality 90 through QImageWriter and read back directly through the handler.
    const QByteArray file = writeThroughWriter(source, 90);
    QVERIFY(!file.isEmpty());
    QCOMPARE(QHeifHandler::checkBrand(file.left(12)), 3); // written as "heic"
    const QImage image = readThroughHandler(file);
    QCOMPARE(image.size(), size);
    if (translucent) {
        // The centre pixel must keep alpha within 8 of 128 and red within 12 of 200.
        const QColor centre = image.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(qAbs(centre.alpha() - 128) <= 8 && qAbs(centre.red() - 200) <= 12,
                 qPrintable(centre.name(QColor::HexArgb)));
    } else if (size.width() >= 16 && size.height() >= 16) {
        compareQuadrantCentres(image, 16);
    }
}

void TestHeifPlugin::quality_data()
{
    // Each row sets the options in turn; the last valid one counts.
    QTest::addColumn<QList<QVariant>>("settings");
    QTest::addColumn<int>("effective");
    // Rows with no setting or with only 101 keep the default of 50. Text "80" is accepted, while
    // 101, -1 and "high" are ignored and do not undo an earlier 80.
    QTest::newRow("default") << QList<QVariant>() << 50;
    QTest::newRow("80") << QList<QVariant>{80} << 80;
    QTest::newRow("0") << QList<QVariant>{0} << 0;
    QTest::newRow("100") << QList<QVariant>{100} << 100;
    QTest::newRow("text 80") << QList<QVariant>{QStringLiteral("80")} << 80;
    QTest::newRow("80 then 101") << QList<QVariant>{80, 101} << 80;
    QTest::newRow("80 then -1") << QList<QVariant>{80, -1} << 80;
    QTest::newRow("80 then not a number") << QList<QVariant>{80, QStringLiteral("high")} << 80;
    QTest::newRow("101 alone") << QList<QVariant>{101} << 50;
}

void TestHeifPlugin::quality()
{
    QFETCH(QList<QVariant>, settings);
    QFETCH(int, effective);
    // The encoder is deterministic: equal quality gives equal bytes.
    const QImage source = heicmaker::quadrantImage(QSize(48, 32));
    // The reference bytes are encoded with the row's expected quality given directly.
    const QByteArray reference = writeThroughHandler(source, {effective});
    QVERIFY(!reference.isEmpty());
    // Compared with a different quality (50 when the expected one is 80, otherwise 80), so the
    // equality below can only hold if the quality really reached the encoder.
    QVERIFY(reference != writeThroughHandler(source, {effective == 80 ? 50 : 80}));
    QCOMPARE(writeThroughHandler(source, settings), reference);
}

void TestHeifPlugin::writeFailures()
{
    // Created before both failures so that both warnings are caught.
    MessageCapture messages;
    QHeifHandler withoutDevice;
    QVERIFY(!withoutDevice.write(heicmaker::quadrantImage(QSize(8, 8))));
    QVERIFY(messages.contains(QtWarningMsg, QStringLiteral("QHeifHandler::write() device null before write")));

    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    // A null image is refused even though a writable device is set.
    QVERIFY(!handler.write(QImage()));
    QVERIFY(messages.contains(QtWarningMsg, QStringLiteral("QHeifHandler::write() source image is null")));
    // A refused write leaves the device untouched.
    QVERIFY(file.isEmpty());
}

void TestHeifPlugin::badInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("warning");
    // Structural damage, truncation and sizes beyond libheif's own limit all fail while the
    // context is being created, with this one warning.
    const QString noContext = QStringLiteral("QHeifHandler::read() failed to create context");
    const int ftypSize = 28; // the encoder's ftyp box
    QTest::newRow("empty") << QByteArray() << noContext;
    QTest::newRow("brand only") << single.left(12) << noContext;
    QTest::newRow("ftyp box only") << single.left(ftypSize) << noContext;
    QTest::newRow("truncated in the middle") << single.left(single.size() / 2) << noContext;
    QTest::newRow("last byte missing") << single.left(single.size() - 1) << noContext;
    QTest::newRow("garbage after ftyp") << single.left(ftypSize) + QByteArray(200, '\xff') << noContext;
    // 30000 x 30000 parses but exceeds QImageReader's allocation limit; the warning gives the
    // declared size.
    QTest::newRow("declared 30000 x 30000")
        << heicmaker::withDeclaredSize(single, QSize(30000, 30000))
        << QStringLiteral("QHeifHandler::read() image exceeds the allocation limit: 30000 x 30000");
    // A zero size gets its own warning.
    QTest::newRow("declared 0 x 0") << heicmaker::withDeclaredSize(single, QSize(0, 0))
                                    << QStringLiteral("QHeifHandler::read() invalid image size: 0 x 0");
    QTest::newRow("declared beyond libheif's limit")
        << heicmaker::withDeclaredSize(single, QSize(100000, 100000)) << noContext;
}

void TestHeifPlugin::badInput()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, warning);
    // The 30000 x 30000 row only fails at the allocation check if a positive limit is in force.
    QVERIFY(QImageReader::allocationLimit() > 0);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    MessageCapture messages;
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
    QVERIFY2(messages.contains(QtWarningMsg, warning), qPrintable(messages.dump()));
    // Only when the context could not be created is nothing known: no images and no size.
    if (warning == QLatin1String("QHeifHandler::read() failed to create context")) {
        QCOMPARE(handler.imageCount(), 0);
        QVERIFY(!handler.option(QImageIOHandler::Size).isValid());
    }

    // The reader gives a plain failure too, and "avif" files never reach us.
    buffer.seek(0);
    QImageReader reader(&buffer, "heic");
    QVERIFY(reader.read().isNull());
    // The avif brand is not in the plugin's table, so the reader finds no handler for it.
    QByteArray avif = heicmaker::withMajorBrand(single, "avif");
    QBuffer avifBuffer(&avif);
    avifBuffer.open(QIODevice::ReadOnly);
    QImageReader avifReader(&avifBuffer, "heic");
    QVERIFY(!avifReader.canRead());
    QVERIFY(avifReader.read().isNull());
}

void TestHeifPlugin::gridImages_data()
{
    // Grid files assembled from tiles that libheif coded. Expected: the size
    // read, or an invalid size for a refusal with `warning` (when given).
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("quadrants");
    QTest::addColumn<QString>("warning");
    using heicmaker::CodedPicture;
    using heicmaker::Item;
    // Encodes four tiles, each filled with one quadrant colour, in quadrantColours order, so a 2 x
    // 2 grid rebuilds the quadrant image.
    const auto tiles = [](const QSize &size, heicmaker::Codec codec) {
        QList<CodedPicture> coded;
        for (const QColor &colour : heicmaker::quadrantColours()) {
            QImage tile(size, QImage::Format_RGB32);
            tile.fill(colour);
            coded << heicmaker::encodePicture(tile, codec);
        }
        return coded;
    };
    // Every file built here passes 1 to assembleHeif, the id used by the grid item in the "grid
    // that is its own tile" row.
    const auto file = [](const QList<Item> &items) { return heicmaker::assembleHeif(items, 1); };
    const QList<CodedPicture> quadrants = tiles(QSize(64, 48), heicmaker::Codec::Hevc);
    const QSize size(128, 96);
    // Four 64 x 48 tiles in two rows and two columns make exactly 128 x 96, given both as output
    // size and as declared size.
    const QList<Item> valid = heicmaker::gridItems(quadrants, 2, 2, size, size);
    // The placeholders take the declared size, not the decoded one.
    const QString beyond = QStringLiteral("QHeifHandler::read() image decodes far beyond its declared size: %1 x %2");

    QTest::newRow("2 x 2 tiles") << file(valid) << size << true << QString();
    // A phone's 4032 x 3024 photo: tiles of 512 x 512 overhanging the declared size.
    const CodedPicture phoneTile = heicmaker::encodePicture(heicmaker::quadrantImage(QSize(512, 512)));
    // Three columns and two rows of 512 make 1536 x 1024, cropped to 1500 x 1000. Each tile holds
    // a whole quadrant image, so quadrants are not checked.
    QTest::newRow("3 x 2 tiles of 512 x 512 cropped to 1500 x 1000")
        << file(heicmaker::gridItems(QList<CodedPicture>(6, phoneTile), 2, 3, QSize(1500, 1000), QSize(1500, 1000)))
        << QSize(1500, 1000) << false << QString();
    const QList<CodedPicture> av1 = tiles(QSize(64, 48), heicmaker::Codec::Av1);
    // The AV1 row is added only when tile encoding produced bytes.
    if (!av1.first().data.isEmpty())
        QTest::newRow("2 x 2 AV1 tiles") << file(heicmaker::gridItems(av1, 2, 2, size, size)) << size << true
                                         << QString();

    // Builds a hidden grid item stored in idat, with its own ispe output size and its tile ids.
    const auto hiddenGrid = [](quint32 id, int rows, int columns, const QSize &output, const QList<quint32> &sources) {
        Item grid;
        grid.id = id;
        grid.type = "grid";
        grid.inIdat = true;
        grid.hidden = true;
        grid.data = heicmaker::gridDescription(rows, columns, output);
        grid.properties = {heicmaker::ispeBox(output)};
        grid.sources = sources;
        return grid;
    };
    // Two grids of one row each, stacked by a third.
    QList<Item> nested = valid;
    // The top grid becomes two rows of one column over items 20 and 21. Each of these is one row
    // of two tiles at 128 x 48 (tiles 2, 3 and 4, 5), and stacked they give 128 x 96.
    nested[0].data = heicmaker::gridDescription(2, 1, size);
    nested[0].sources = {20, 21};
    nested << hiddenGrid(20, 1, 2, QSize(128, 48), {2, 3}) << hiddenGrid(21, 1, 2, QSize(128, 48), {4, 5});
    QTest::newRow("grid of grids") << file(nested) << size << true << QString();

    // The fuzzer's finding in small: narrow declared, wide output, within
    // libheif's side limit.
    QTest::newRow("output far larger than declared")
        << file(heicmaker::gridItems(quadrants, 2, 2, QSize(1280, 960), QSize(40, 960))) << QSize() << false
        << beyond.arg(40).arg(960);
    // Tiles coded at 256 x 192 that declare 64 x 48.
    QList<CodedPicture> large = tiles(QSize(256, 192), heicmaker::Codec::Hevc);
    for (CodedPicture &tile : large)
        tile.size = QSize(64, 48);
    const QList<Item> largeTiles = heicmaker::gridItems(large, 2, 2, size, size);
    // The tiles are coded at 256 x 192 but claim 64 x 48, so the grid declares 128 x 96 while
    // decoding would give 512 x 384.
    QTest::newRow("tiles far larger than declared") << file(largeTiles) << QSize() << false
                                                    << beyond.arg(128).arg(96);
    QList<Item> nestedLarge = nested;
    // Entries 1 to 4 of nested are its four tiles; they are replaced by the oversized ones, and
    // the two hidden grids stay.
    for (int i = 1; i <= 4; ++i)
        nestedLarge[i] = largeTiles.at(i);
    QTest::newRow("grid of grids of tiles far larger than declared")
        << file(nestedLarge) << QSize() << false << beyond.arg(128).arg(96);

    // libheif decodes the alpha image along with its image.
    QList<Item> alpha = valid;
    // A one-tile hidden grid over item 2 with an 1280 x 960 output, marked as alpha for item 1.
    // The warning names the primary's declared 128 x 96.
    alpha << hiddenGrid(30, 1, 1, QSize(1280, 960), {2});
    alpha.last().properties << heicmaker::alphaAuxiliaryBox();
    alpha.last().auxiliaryFor = 1;
    QTest::newRow("alpha grid far larger than declared") << file(alpha) << QSize() << false
                                                         << beyond.arg(128).arg(96);

    QList<Item> truncated = valid;
    // Only two tile ids are written, although the grid's count field says 4.
    truncated[0].sources = {2, 3};
    truncated[0].writtenSourceCount = 4;
    QTest::newRow("truncated references") << file(truncated) << QSize() << false << QString();
    QList<Item> missing = valid;
    // Id 9 is no item in the file.
    missing[0].sources = {2, 3, 4, 9};
    QTest::newRow("tile that is no item") << file(missing) << QSize() << false << QString();
    QList<Item> ownTile = valid.mid(0, 1);
    // Only the grid item is kept, and its single tile is itself.
    ownTile[0].data = heicmaker::gridDescription(1, 1, size);
    ownTile[0].sources = {1};
    QTest::newRow("grid that is its own tile") << file(ownTile) << QSize() << false << QString();
    // The grid's output is 0 x 0 while its declared size stays 128 x 96.
    QTest::newRow("zero-sized grid") << file(heicmaker::gridItems(quadrants, 2, 2, QSize(0, 0), size)) << QSize()
                                     << false << QString();
    // 256 rows by 256 columns give 65536 tile slots.
    QTest::newRow("65536 tiles") << file(heicmaker::gridItems(quadrants, 256, 256, size, size)) << QSize() << false
                                 << QString();
}

void TestHeifPlugin::gridImages()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, expected);
    QFETCH(bool, quadrants);
    QFETCH(QString, warning);
    QVERIFY(!file.isEmpty());
    MessageCapture messages;
    const QImage image = readThroughHandler(file);
    // A refusal gives a null image, whose size is 0 x 0.
    QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
    // Rows without a warning text only check that the read was refused.
    if (!warning.isEmpty())
        QVERIFY2(messages.contains(QtWarningMsg, warning), qPrintable(messages.dump()));
    if (quadrants)
        compareQuadrantCentres(image, 12);
}

void TestHeifPlugin::fuzzRegressions_data()
{
    QTest::addColumn<QString>("path");
    // The folder is looked up by QFINDTESTDATA; if it is missing, the data function fails.
    const QString folder = QFINDTESTDATA("../../fuzz/corpus/fuzz_heif");
    QVERIFY(!folder.isEmpty());
    const QDir dir(folder);
    // One row per file, sorted by name and named after the file.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestHeifPlugin::fuzzRegressions()
{
    // Inputs the fuzzer found. Among them: grid images whose grid asks for a
    // picture hundreds of times larger than declared, which took seconds and
    // a gigabyte each; no decoded picture may exceed its declared extent.
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QHeifHandler handler;
    handler.setDevice(&file);
    // Every image is visited by index, not only the primary.
    const int count = handler.imageCount();
    for (int i = 0; i < count; ++i) {
        QVERIFY(handler.jumpToImage(i));
        const QSize declared = handler.option(QImageIOHandler::Size).toSize();
        // Both decoded sides are held to the larger declared side; a declared 40 x 960, for
        // example, allows up to 960 in either direction.
        const int extent = qMax(declared.width(), declared.height());
        QImage image;
        // A failed read is accepted. Only a successful decode must stay within the bound.
        if (handler.read(&image))
            QVERIFY(image.width() <= extent && image.height() <= extent);
    }
}

VELLUMIX_TEST_MAIN(TestHeifPlugin)
#include "tst_heifplugin.moc"
