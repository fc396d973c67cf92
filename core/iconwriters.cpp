#include "iconwriters.h"

#include "atomicimagewrite.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImageWriter>
#include <QIODevice>

#include <limits>

namespace {

constexpr quint64 kMaxFileField = std::numeric_limits<quint32>::max();

// --- ICO -------------------------------------------------------------------

constexpr quint64 kIcoHeaderSize = 6;
constexpr quint64 kIcoEntrySize = 16;
constexpr quint32 kBitmapInfoSize = 40;
constexpr qsizetype kMaxIcoCount = std::numeric_limits<quint16>::max();

// Where one image goes in the file and how big its block is.
struct IcoEntry
{
    QImage image; // converted to Format_ARGB32
    quint32 maskRowBytes = 0;
    quint32 bytesInResource = 0;
    quint32 offset = 0;
};

// The directory has one byte per side, so 256 and above are written as 0.
quint8 icoSideByte(int side)
{
    return side >= 256 ? 0 : quint8(side);
}

// Lays out every image before anything is written, so that an image the format
// cannot hold leaves the device untouched. The count is a 16-bit field, offsets
// and sizes are 32-bit: anything that would wrap them is refused rather than
// written corrupt.
bool layOutIcoEntries(const QList<QImage> &images, quint64 start, QList<IcoEntry> *entries)
{
    if (images.size() > kMaxIcoCount)
        return false;
    quint64 offset = start + kIcoHeaderSize + kIcoEntrySize * quint64(images.size());
    for (const QImage &source : images) {
        if (source.isNull())
            return false;
        IcoEntry entry;
        entry.image = source.convertToFormat(QImage::Format_ARGB32);
        if (entry.image.isNull())
            return false;
        const quint64 w = quint64(entry.image.width());
        const quint64 h = quint64(entry.image.height());
        const quint64 maskRowBytes = (w + 31) / 32 * 4;
        const quint64 bytes = kBitmapInfoSize + h * 4 * w + h * maskRowBytes;
        if (bytes > kMaxFileField || offset > kMaxFileField)
            return false;
        entry.maskRowBytes = quint32(maskRowBytes);
        entry.bytesInResource = quint32(bytes);
        entry.offset = quint32(offset);
        offset += bytes;
        entries->append(entry);
    }
    return true;
}

void writeIcoDirectoryEntry(QDataStream &stream, const IcoEntry &entry)
{
    stream << icoSideByte(entry.image.width()) << icoSideByte(entry.image.height())
           << quint8(0) << quint8(0) // colour count, reserved
           << quint16(1) << quint16(32) // planes, bit count
           << entry.bytesInResource << entry.offset;
}

void writeBitmapInfoHeader(QDataStream &stream, const IcoEntry &entry)
{
    // The height covers the colour bitmap and the mask stacked together.
    stream << kBitmapInfoSize << qint32(entry.image.width()) << qint32(2 * entry.image.height())
           << quint16(1) << quint16(32) << quint32(0) // planes, bit count, no compression
           << quint32(entry.bytesInResource - kBitmapInfoSize)
           << qint32(0) << qint32(0) << quint32(0) << quint32(0);
}

bool writeRow(QDataStream &stream, const QByteArray &row)
{
    return stream.writeRawData(row.constData(), int(row.size())) == row.size();
}

// Colour rows then mask rows, both bottom-up as bitmaps are stored.
bool writeIcoImageData(QDataStream &stream, const IcoEntry &entry)
{
    const QImage &image = entry.image;
    const int w = image.width();
    QByteArray row(4 * qsizetype(w), Qt::Uninitialized);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *out = row.data();
        for (int x = 0; x < w; ++x) {
            *out++ = char(qBlue(pixels[x]));
            *out++ = char(qGreen(pixels[x]));
            *out++ = char(qRed(pixels[x]));
            *out++ = char(qAlpha(pixels[x]));
        }
        if (!writeRow(stream, row))
            return false;
    }

    // AND mask: a set bit lets the background show through, so fully
    // transparent pixels get 1. Padding bits after the last pixel stay 0.
    QByteArray maskRow(entry.maskRowBytes, Qt::Uninitialized);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        maskRow.fill('\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(pixels[x]) == 0)
                maskRow[x / 8] = char(quint8(maskRow[x / 8]) | (0x80u >> (x % 8)));
        }
        if (!writeRow(stream, maskRow))
            return false;
    }
    return true;
}

// --- ICNS ------------------------------------------------------------------

constexpr int kIcnsMinSide = 16;
constexpr int kIcnsMaxSide = 1024;

struct IcnsElement
{
    quint32 type = 0;
    QByteArray png;
};

// The largest power of two not above max(16, shorter side), capped at 1024.
int icnsSide(const QSize &size)
{
    const int shorter = qMax(kIcnsMinSide, qMin(size.width(), size.height()));
    int side = kIcnsMinSide;
    while (side < kIcnsMaxSide && side * 2 <= shorter)
        side *= 2;
    return side;
}

// Squares of a power-of-two side pass unchanged, and so do squares too small
// to scale up meaningfully; everything else becomes a side × side square.
QImage icnsImage(const QImage &image)
{
    const int side = icnsSide(image.size());
    const bool square = image.width() == image.height();
    if (square && qMax(kIcnsMinSide, image.width()) == side)
        return image;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool encodePng(const QImage &image, QByteArray *png)
{
    QBuffer buffer(png);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, "png");
    return writer.write(image);
}

bool makeIcnsElements(const QList<QImage> &images, const QList<quint32> &osTypes,
                      QList<IcnsElement> *elements)
{
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage &image = images.at(i);
        if (image.isNull() || qMin(image.width(), image.height()) <= 0)
            return false;
        IcnsElement element;
        element.type = osTypes.at(i);
        if (!encodePng(icnsImage(image), &element.png) || element.type == 0)
            return false;
        elements->append(element);
    }
    return true;
}

} // namespace

bool writeIcoFile(QIODevice *device, const QList<QImage> &images)
{
    if (!device || images.isEmpty())
        return false;

    QList<IcoEntry> entries;
    if (!layOutIcoEntries(images, quint64(device->pos()), &entries))
        return false;

    QDataStream stream(device);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0) << quint16(1) << quint16(entries.size()); // reserved, icon, count
    for (const IcoEntry &entry : entries)
        writeIcoDirectoryEntry(stream, entry);
    if (stream.status() != QDataStream::Ok)
        return false;

    for (const IcoEntry &entry : entries) {
        writeBitmapInfoHeader(stream, entry);
        if (stream.status() != QDataStream::Ok || !writeIcoImageData(stream, entry))
            return false;
    }
    return stream.status() == QDataStream::Ok && flushedWithoutError(*device);
}

bool writeIcnsFile(QIODevice *device, const QList<QImage> &images, const QList<quint32> &osTypes)
{
    if (!device || !device->isWritable())
        return false;
    // One element type per image: a shorter list must not be read past its end.
    if (images.size() != osTypes.size())
        return false;

    QList<IcnsElement> elements;
    if (!makeIcnsElements(images, osTypes, &elements))
        return false;

    const quint64 count = quint64(elements.size());
    quint64 total = 16 * (count + 1);
    for (const IcnsElement &element : elements)
        total += quint64(element.png.size());
    if (total > kMaxFileField)
        return false;

    QDataStream stream(device); // big-endian, as the format wants
    stream.writeRawData("icns", 4);
    stream << quint32(total);
    stream.writeRawData("TOC ", 4);
    stream << quint32(8 * count + 8);
    for (const IcnsElement &element : elements)
        stream << element.type << quint32(element.png.size() + 8);
    for (const IcnsElement &element : elements) {
        stream << element.type << quint32(element.png.size() + 8);
        stream.writeRawData(element.png.constData(), int(element.png.size()));
    }
    return stream.status() == QDataStream::Ok && flushedWithoutError(*device);
}
