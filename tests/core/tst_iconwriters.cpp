// The ICO and ICNS writers: exact bytes where the layout is fixed, and read back
// through Qt's own icon readers (and the command-line readers when installed) so
// that the files open elsewhere too.
#include "iconwriters.h"

#include "imagecompare.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Takes only `capacity` bytes and then reports short writes, like a full disk.
// It can also sit at any position, e.g. beyond what 32-bit offsets reach.
class LimitedDevice : public QIODevice
{
public:
    // Opened write-only straight away so the writers can use it without calling open. Capacity
    // counts accepted bytes, not the position, so seeking far ahead, as icoRefusals does, uses
    // none of it.
    explicit LimitedDevice(qint64 capacity) : m_capacity(capacity) { open(QIODevice::WriteOnly); }
    qint64 written() const { return m_written; }

protected:
    // The device is write-only, so any read reports an error.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // Once m_written reaches m_capacity, accepted drops to 0 and QIODevice::write returns less
        // than it was asked to. With capacity 10, a 16-byte write takes 10 bytes and the next
        // write takes 0.
        const qint64 accepted = qMin(len, m_capacity - m_written);
        m_written += accepted;
        return accepted;
    }

private:
    qint64 m_capacity;
    qint64 m_written = 0;
};

// Packs four characters with the first in the top byte, so osType("ic07") equals be32 read at that
// element's type field. The array of five includes the terminator, so only four-character literals
// fit.
constexpr quint32 osType(const char (&name)[5])
{
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16
         | quint32(quint8(name[2])) << 8 | quint32(quint8(name[3]));
}

// No bounds check: callers must read only inside bytes, which is why each test checks that the
// file is not empty first.
quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint32 be32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Every pixel different, so a flipped row or a swapped channel shows.
QImage gradientImage(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    // Always drawn in ARGB32 and converted at the end, so every requested format starts from the
    // same straight-alpha pixels. An RGB32 target just drops the constant 255 alpha.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba((x * 7) & 0xff, (y * 11) & 0xff, (x + y) & 0xff, 255));
    return image.convertToFormat(format);
}

// Takes the image by value, so the caller's copy keeps its original pixel.
QImage withPixel(QImage image, int x, int y, QRgb value)
{
    image.setPixel(x, y, value);
    return image;
}

// What an ICO entry holds, decoded from the file bytes by hand.
struct DecodedIcoImage
{
    // Top-down ARGB32 image rebuilt from the stored bottom-up BGRA rows.
    QImage colour;
    QList<QPoint> transparent; // pixels whose mask bit is set
    // Stays true unless a mask bit past the image width, in the row padding, is set.
    bool paddingClear = true;
};

DecodedIcoImage decodeIcoImage(const QByteArray &file, qsizetype offset, int w, int h)
{
    DecodedIcoImage decoded;
    decoded.colour = QImage(w, h, QImage::Format_ARGB32);
    // Skips the 40-byte BITMAPINFOHEADER. This assumes a 32-bit entry with no palette, which is
    // what icoLayout checks the writer produces.
    const char *bits = file.constData() + offset + 40;
    for (int row = 0; row < h; ++row) {
        // The first stored row is the bottom of the image.
        const int y = h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const auto *p = reinterpret_cast<const uchar *>(bits + (qsizetype(row) * w + x) * 4);
            // Each stored pixel is four bytes in blue, green, red, alpha order.
            decoded.colour.setPixel(x, y, qRgba(p[2], p[1], p[0], p[3]));
        }
    }
    // Mask rows are padded to whole 32-bit words: width 16 gives 4 bytes, 33 gives 8 and 300 gives
    // 40.
    const int maskRowBytes = (w + 31) / 32 * 4;
    // The AND mask starts right after the w × h × 4 bytes of colour data.
    const auto *mask = reinterpret_cast<const uchar *>(bits + qsizetype(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y; // stored bottom-up
        for (int bit = 0; bit < maskRowBytes * 8; ++bit) {
            // The most significant bit of each byte is the leftmost pixel of the eight.
            const bool set = mask[row * maskRowBytes + bit / 8] & (0x80 >> (bit % 8));
            // Bits at x >= w are row padding, not pixels.
            if (set && bit < w)
                decoded.transparent.append(QPoint(bit, y));
            else if (set)
                decoded.paddingClear = false;
        }
    }
    return decoded;
}

QByteArray icoBytes(const QList<QImage> &images, const QByteArray &prefix = QByteArray())
{
    QByteArray bytes = prefix;
    QBuffer buffer(&bytes);
    // Append makes the writer start after the prefix, so the offsets it writes must count from the
    // start of the device.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    // An empty array stands for a refusal, so tests check isEmpty before parsing anything.
    if (!writeIcoFile(&buffer, images))
        return QByteArray();
    return bytes;
}

QByteArray icnsBytes(const QList<QImage> &images, const QList<quint32> &types)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeIcnsFile(&buffer, images, types))
        return QByteArray();
    return bytes;
}

// The sizes and element types of a composer-like save.
const QList<int> kIcnsSides = {16, 32, 64, 128, 256, 512, 1024};
// Index-aligned with kIcnsSides and kIcnsTypes. icnsReadBack and externalReaders pair entries by
// position.
const QList<QByteArray> kIcnsTypeNames = {"icp4", "icp5", "icp6", "ic07", "ic08", "ic09", "ic10"};
const QList<quint32> kIcnsTypes = {osType("icp4"), osType("icp5"), osType("icp6"), osType("ic07"),
                                   osType("ic08"), osType("ic09"), osType("ic10")};

} // namespace

class TestIconWriters : public QObject
{
    Q_OBJECT
private slots:
    void icoLayout_data();
    void icoLayout();
    void icoPixelsAndMask_data();
    void icoPixelsAndMask();
    void icoReadBackSeveralSizes();
    void icoRefusals_data();
    void icoRefusals();

    void icnsLayout_data();
    void icnsLayout();
    void icnsReadBack();
    void icnsEmpty();
    void icnsRefusals_data();
    void icnsRefusals();

    void shortWriteFails_data();
    void shortWriteFails();
    void externalReaders_data();
    void externalReaders();
};

void TestIconWriters::icoLayout_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("widthByte");
    QTest::addColumn<int>("heightByte");
    QTest::addColumn<quint32>("bytesInResource");

    const QImage icon16 = gradientImage(16, 16);
    // 1128 = 40 header bytes + 16 × 16 × 4 colour bytes + 16 mask rows × 4 bytes.
    QTest::newRow("16x16") << icon16 << 0 << 16 << 16 << 1128u;
    QTest::newRow("16x16 after 5 bytes") << icon16 << 5 << 16 << 16 << 1128u;
    // The width and height bytes are 0 for 256. Mask rows take 32 bytes, so the size is 40 +
    // 262144 + 8192 = 270376.
    QTest::newRow("256x256") << gradientImage(256, 256) << 0 << 0 << 0 << 270376u;
    // A width of 300 does not fit the byte, so it is written as 0 while the height stays 20. The
    // pixels are stored unscaled: 40 + 24000 + 20 × 40 = 24840.
    QTest::newRow("300x20 not scaled") << gradientImage(300, 20) << 0 << 0 << 20 << 24840u;
    // 40 + 113 × 157 × 4 + 157 × 16 = 73516, with 16-byte mask rows for an odd width.
    QTest::newRow("odd 113x157") << gradientImage(113, 157) << 0 << 113 << 157 << 73516u;
}

void TestIconWriters::icoLayout()
{
    QFETCH(QImage, image);
    QFETCH(int, position);
    QFETCH(int, widthByte);
    QFETCH(int, heightByte);
    QFETCH(quint32, bytesInResource);

    const QByteArray prefix(position, 'x');
    const QByteArray file = icoBytes({image}, prefix);
    QVERIFY(!file.isEmpty());
    QCOMPARE(file.left(position), prefix);
    // The file is the prefix, a 6-byte header, one 16-byte directory entry and then the resource.
    QCOMPARE(file.size(), position + 6 + 16 + qsizetype(bytesInResource));

    const QByteArray header = file.mid(position, 6);
    // Three little-endian 16-bit fields: reserved 0, type 1 and image count 1.
    QCOMPARE(header, QByteArray::fromHex("000001000100"));

    const qsizetype entry = position + 6;
    QCOMPARE(int(quint8(file[entry])), widthByte);
    QCOMPARE(int(quint8(file[entry + 1])), heightByte);
    // The colour-count and reserved bytes are zero for 32-bit entries.
    QCOMPARE(int(file[entry + 2]), 0);
    QCOMPARE(int(file[entry + 3]), 0);
    QCOMPARE(le16(file, entry + 4), quint16(1));
    QCOMPARE(le16(file, entry + 6), quint16(32));
    QCOMPARE(le32(file, entry + 8), bytesInResource);
    // The data offset is absolute on the device, prefix included: with position 5 it is 27.
    QCOMPARE(le32(file, entry + 12), quint32(position + 22));

    const qsizetype info = position + 22;
    QCOMPARE(le32(file, info), 40u);
    QCOMPARE(le32(file, info + 4), quint32(image.width()));
    // The height is doubled because the bitmap covers both the colour rows and the mask rows.
    QCOMPARE(le32(file, info + 8), quint32(2 * image.height()));
    QCOMPARE(le16(file, info + 12), quint16(1));
    QCOMPARE(le16(file, info + 14), quint16(32));
    QCOMPARE(le32(file, info + 16), 0u);
    QCOMPARE(le32(file, info + 20), bytesInResource - 40);
    // The resolution and palette-count fields are all zero.
    QCOMPARE(file.mid(info + 24, 16), QByteArray(16, '\0'));
}

void TestIconWriters::icoPixelsAndMask_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QList<QPoint>>("transparent");

    const QImage icon16 = gradientImage(16, 16);
    QTest::newRow("opaque") << icon16 << QList<QPoint>();
    QTest::newRow("top-left transparent") << withPixel(icon16, 0, 0, qRgba(10, 20, 30, 0))
                                          << QList<QPoint>{{0, 0}};
    // Only alpha 0 sets a mask bit. Alpha 1 stays in the colour data and is not marked
    // transparent.
    QTest::newRow("alpha 1 counts as opaque") << withPixel(icon16, 3, 4, qRgba(10, 20, 30, 1))
                                              << QList<QPoint>();
    // Width 33 needs a second 32-bit mask word per row. Pixel 32 is the top bit of byte 4, and the
    // other 31 bits of that word must stay clear.
    QTest::newRow("second mask word, odd width")
        << withPixel(withPixel(gradientImage(33, 3), 32, 2, 0), 0, 1, 0)
        << QList<QPoint>{{0, 1}, {32, 2}};
    QImage translucent = gradientImage(5, 2);
    translucent.setPixel(1, 1, qRgba(200, 100, 50, 128));
    QTest::newRow("premultiplied source keeps straight colour")
        << translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied) << QList<QPoint>();
    QTest::newRow("RGB32 source is opaque") << gradientImage(7, 3, QImage::Format_RGB32)
                                            << QList<QPoint>();
}

void TestIconWriters::icoPixelsAndMask()
{
    QFETCH(QImage, image);
    QFETCH(QList<QPoint>, transparent);

    const QByteArray file = icoBytes({image});
    QVERIFY(!file.isEmpty());
    // 22 = 6 header bytes + one 16-byte entry, the resource offset when there is a single image.
    const DecodedIcoImage decoded = decodeIcoImage(file, 22, image.width(), image.height());
    QCOMPARE(decoded.transparent, transparent);
    QVERIFY(decoded.paddingClear);
    // Premultiplying loses a little precision at alpha 128.
    VELLUMIX_COMPARE_IMAGES(decoded.colour, image.convertToFormat(QImage::Format_ARGB32), 1);
}

void TestIconWriters::icoReadBackSeveralSizes()
{
    // The sizes run up to 256 so the last entry uses the 0 width byte.
    const QList<int> sides = {16, 24, 32, 48, 64, 128, 256};
    QList<QImage> images;
    for (int side : sides)
        images.append(withPixel(gradientImage(side, side), side - 1, 0, qRgba(0, 0, 0, 0)));

    QByteArray file = icoBytes(images);
    QVERIFY(!file.isEmpty());
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), int(sides.size()));
    for (int i = 0; i < sides.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read.size(), QSize(sides[i], sides[i]));
        // Tolerance 0: both the colour and the mask must come back exactly through Qt's reader.
        VELLUMIX_COMPARE_IMAGES(read.convertToFormat(QImage::Format_ARGB32), images[i], 0);
    }
}

void TestIconWriters::icoRefusals_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::addColumn<qint64>("position");

    QTest::newRow("no images") << QList<QImage>() << qint64(0);
    QTest::newRow("null image") << QList<QImage>{gradientImage(16, 16), QImage()} << qint64(0);
    // The header counts images in 16 bits and offsets are 32-bit fields: wrapping
    // either would make a corrupt file.
    QTest::newRow("more images than the count holds")
        << QList<QImage>(0x10000, gradientImage(1, 1)) << qint64(0);
    // Seeking to 0xFFFFFFF0 puts the image's data offset, position + 22, past 0xFFFFFFFF.
    QTest::newRow("offset beyond 32 bits") << QList<QImage>{gradientImage(16, 16)}
                                           << qint64(0xFFFFFFF0);
}

void TestIconWriters::icoRefusals()
{
    QFETCH(QList<QImage>, images);
    QFETCH(qint64, position);

    // Unlimited capacity means a false result can only come from the writer refusing, not from a
    // short write.
    LimitedDevice device(std::numeric_limits<qint64>::max());
    QVERIFY(device.seek(position));
    QVERIFY(!writeIcoFile(&device, images));
    // Zero bytes written shows the refusal comes before anything reaches the device.
    QCOMPARE(device.written(), 0);
}

void TestIconWriters::icnsLayout_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("kept");

    // The expected side comes from the row. The PNG is always square whatever the source's aspect
    // ratio, and asking for ic07 does not fix the size.
    QTest::newRow("100x60 to 32") << gradientImage(100, 60) << 32 << false;
    QTest::newRow("1500x1500 to 1024") << gradientImage(1500, 1500) << 1024 << false;
    QTest::newRow("2048x2048 to 1024") << gradientImage(2048, 2048) << 1024 << false;
    // Rows marked kept must come back pixel for pixel, with tolerance 0.
    QTest::newRow("512x512 kept") << gradientImage(512, 512) << 512 << true;
    QTest::newRow("16x16 kept") << gradientImage(16, 16) << 16 << true;
    QTest::newRow("8x8 kept") << gradientImage(8, 8) << 8 << true;
    QTest::newRow("20x20 to 16") << gradientImage(20, 20) << 16 << false;
    QTest::newRow("8x4 up to 16") << gradientImage(8, 4) << 16 << false;
    QTest::newRow("64x200 to 64") << gradientImage(64, 200) << 64 << false;
}

void TestIconWriters::icnsLayout()
{
    QFETCH(QImage, image);
    QFETCH(int, side);
    QFETCH(bool, kept);

    const quint32 type = osType("ic07");
    const QByteArray file = icnsBytes({image}, {type});
    QVERIFY(!file.isEmpty());

    QCOMPARE(file.left(4), QByteArray("icns"));
    // The total length includes the 8-byte file header.
    QCOMPARE(be32(file, 4), quint32(file.size()));
    QCOMPARE(file.mid(8, 4), QByteArray("TOC "));
    // The table of contents is 16 bytes: its own 8-byte header plus one 8-byte type and length
    // pair.
    QCOMPARE(be32(file, 12), 16u);
    // Everything after the 8-byte header and the 16-byte table is the single element. Its length
    // includes its own 8-byte header, which is why the PNG data starts at 32.
    const quint32 elementLength = quint32(file.size()) - 24;
    QCOMPARE(be32(file, 16), type);
    QCOMPARE(be32(file, 20), elementLength);
    QCOMPARE(be32(file, 24), type);
    QCOMPARE(be32(file, 28), elementLength);

    const QImage png = QImage::fromData(file.mid(32), "PNG");
    QCOMPARE(png.size(), QSize(side, side));
    if (kept)
        VELLUMIX_COMPARE_IMAGES(png.convertToFormat(QImage::Format_ARGB32), image, 0);
}

void TestIconWriters::icnsReadBack()
{
    QList<QImage> images;
    for (int side : kIcnsSides)
        images.append(gradientImage(side, side));
    QByteArray file = icnsBytes(images, kIcnsTypes);
    QVERIFY(!file.isEmpty());

    // Table of contents and elements, walked by hand.
    const qsizetype n = kIcnsTypes.size();
    QCOMPARE(be32(file, 4), quint32(file.size()));
    // With n = 7 the table of contents length is 64.
    QCOMPARE(be32(file, 12), quint32(8 * n + 8));
    // The first element follows the 8-byte file header and the table of 8 + 8n bytes, so it starts
    // at 72 for n = 7.
    qsizetype element = 16 + 8 * n;
    for (qsizetype i = 0; i < n; ++i) {
        QCOMPARE(be32(file, 16 + 8 * i), kIcnsTypes[i]);
        QCOMPARE(be32(file, element), kIcnsTypes[i]);
        const quint32 length = be32(file, element + 4);
        QCOMPARE(be32(file, 20 + 8 * i), length);
        element += length;
    }
    // The element lengths add up to the whole file, so no bytes are left over or missing.
    QCOMPARE(element, file.size());

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "icns");
    QCOMPARE(reader.imageCount(), int(n));
    for (int i = 0; i < n; ++i) {
        QVERIFY(reader.jumpToImage(i));
        // Qt's reader reports each element's type as its subtype, which shows the order of the
        // types was kept.
        QCOMPARE(reader.subType(), kIcnsTypeNames[i]);
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read.size(), QSize(kIcnsSides[i], kIcnsSides[i]));
    }
}

void TestIconWriters::icnsEmpty()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeIcnsFile(&buffer, {}, {}));
    // Empty lists are accepted, not refused. The result is a 16-byte file holding only a table of
    // contents of its own 8-byte header.
    QCOMPARE(bytes, QByteArray("icns\0\0\0\x10TOC \0\0\0\x08", 16));
}

void TestIconWriters::icnsRefusals_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::addColumn<QList<quint32>>("types");
    QTest::addColumn<bool>("writable");

    const QImage icon = gradientImage(32, 32);
    const quint32 type = osType("icp5");
    QTest::newRow("fewer types than images") << QList<QImage>{icon, icon} << QList<quint32>{type}
                                             << true;
    QTest::newRow("more types than images") << QList<QImage>{icon} << QList<quint32>{type, type}
                                            << true;
    QTest::newRow("null image") << QList<QImage>{icon, QImage()} << QList<quint32>{type, type}
                                << true;
    // Type 0 is refused even though the image and type counts match.
    QTest::newRow("zero element type") << QList<QImage>{icon, icon} << QList<quint32>{type, 0}
                                       << true;
    QTest::newRow("device not writable") << QList<QImage>{icon} << QList<quint32>{type} << false;
}

void TestIconWriters::icnsRefusals()
{
    QFETCH(QList<QImage>, images);
    QFETCH(QList<quint32>, types);
    QFETCH(bool, writable);

    // The buffer is prefilled with "old" and opened in Append mode, so any partial output would
    // show up after it.
    QByteArray bytes("old");
    QBuffer buffer(&bytes);
    buffer.open(writable ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly);
    QVERIFY(!writeIcnsFile(&buffer, images, types));
    // The bytes stay unchanged both for rejected arguments and for the read-only device.
    QCOMPARE(bytes, QByteArray("old"));
}

void TestIconWriters::shortWriteFails_data()
{
    QTest::addColumn<bool>("icns");
    QTest::addColumn<qint64>("capacity");

    // An ICO directory for two images is 6 + 2 × 16 = 38 bytes, so a capacity of 10 cuts inside
    // it.
    QTest::newRow("ico, in the directory") << false << qint64(10);
    // The 16 × 16 resource fills bytes 38 to 1166, so a capacity of 1200 cuts inside the 32 × 32
    // resource.
    QTest::newRow("ico, in the second image") << false << qint64(1200);
    // The ICNS header plus a table of two elements is 8 + 8 + 16 = 32 bytes, so a capacity of 20
    // cuts in the table.
    QTest::newRow("icns, in the table") << true << qint64(20);
    QTest::newRow("icns, in the last element") << true << qint64(100);
}

void TestIconWriters::shortWriteFails()
{
    QFETCH(bool, icns);
    QFETCH(qint64, capacity);

    const QList<QImage> images = {gradientImage(16, 16), gradientImage(32, 32)};
    LimitedDevice device(capacity);
    const bool ok = icns ? writeIcnsFile(&device, images, {osType("icp4"), osType("icp5")})
                         : writeIcoFile(&device, images);
    QVERIFY(!ok);
    // Written equal to capacity shows the device was filled, so the false result came from the
    // short write, not from a refusal beforehand.
    QCOMPARE(device.written(), capacity);
}

void TestIconWriters::externalReaders_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("icns");

    QTest::newRow("icotool") << "icotool" << QStringList{"--list"} << false;
    QTest::newRow("icns2png") << "icns2png" << QStringList{"--list"} << true;
}

void TestIconWriters::externalReaders()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(bool, icns);

    // Searches PATH. An empty result skips the row instead of failing it.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP(qPrintable(tool + " is not installed"));

    QList<QImage> images;
    // The first five sizes, 16 to 256, are used so the ICO entries stay within what its directory
    // bytes describe.
    for (int side : kIcnsSides.mid(0, 5))
        images.append(gradientImage(side, side));
    const QByteArray bytes = icns ? icnsBytes(images, kIcnsTypes.mid(0, 5)) : icoBytes(images);
    QVERIFY(!bytes.isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(icns ? "icon.icns" : "icon.ico"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QProcess process;
    // The file name is appended to the row's own argument list before starting.
    process.start(program, arguments << file.fileName());
    QVERIFY(process.waitForFinished(testsupport::kWorkWaitMs));
    // Both output streams are joined, so the checks find a line whichever stream the tool printed
    // it on, and failure messages show everything.
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             output.constData());
    // What each tool prints per entry. Older icns readers list the newer PNG
    // element types without knowing their size, so for ICNS the walk itself is
    // the check: every element found, by type, in a family of the right length.
    QByteArrayList expected;
    if (icns) {
        expected << "Icon family size is " + QByteArray::number(bytes.size()) + " bytes";
        for (const QByteArray &type : kIcnsTypeNames.mid(0, 5))
            expected << "'" + type + "'";
        expected << "6 elements total found"; // the table of contents counts too
    } else {
        for (int i = 0; i < 5; ++i) {
            const QByteArray side = QByteArray::number(kIcnsSides[i]);
            // The expected line has a one-based index, the side as both width and height, and
            // 32-bit depth for each entry.
            expected << "--index=" + QByteArray::number(i + 1) + " --width=" + side
                            + " --height=" + side + " --bit-depth=32";
        }
    }
    for (const QByteArray &line : expected)
        QVERIFY2(output.contains(line), (line + "\n" + output).constData());
}

VELLUMIX_TEST_MAIN(TestIconWriters)
#include "tst_iconwriters.moc"
