#include "iconpictures.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <climits>

namespace {

const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
// A JPEG 2000 file opens with its signature box, a bare code stream with its
// SOC and SIZ markers.
const QByteArray jp2Signature = QByteArrayLiteral("\0\0\0\x0cjP  \r\n\x87\n");
const QByteArray j2kSignature = QByteArrayLiteral("\xff\x4f\xff\x51");

// Enough of a picture's start for either header.
constexpr int pictureStartSize = 32;
constexpr int icoHeaderSize = 6;
constexpr int icoEntrySize = 16;
constexpr int icnsHeaderSize = 8; // four-character type, then a big-endian length
// A BITMAPINFOHEADER; the older, smaller core header is not used in icons.
constexpr quint32 bitmapInfoHeaderSize = 40;
// ic10, the largest size an Apple icon element type names.
constexpr int largestIcnsSide = 1024;

QByteArray bytesAt(QIODevice &file, qint64 at, qint64 size)
{
    if (!file.seek(at))
        return QByteArray();
    return file.read(size);
}

int clampedSide(qint64 side)
{
    return int(qMin<qint64>(side, INT_MAX));
}

// The IHDR chunk, which a PNG holds first: width, height and bit depth.
IconPicture pngPicture(const QByteArray &start)
{
    constexpr int ihdrAt = 8 + 4; // after the signature and the chunk's length
    if (start.size() < ihdrAt + 13 || start.mid(ihdrAt, 4) != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(start.constData() + ihdrAt + 4);
    const quint32 height = qFromBigEndian<quint32>(start.constData() + ihdrAt + 8);
    if (width == 0 || height == 0)
        return {};
    const bool sixteenBits = quint8(start.at(ihdrAt + 12)) == 16;
    return {QSize(clampedSide(width), clampedSide(height)),
            sixteenBits ? QImage::Format_RGBA64 : QImage::Format_ARGB32};
}

// The info header of a bitmap entry, whose height counts the colour rows and
// the transparency mask's rows together.
IconPicture bitmapPicture(const QByteArray &start)
{
    if (start.size() < 12 || qFromLittleEndian<quint32>(start.constData()) < bitmapInfoHeaderSize)
        return {};
    const qint64 width = qAbs(qint64(qFromLittleEndian<qint32>(start.constData() + 4)));
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(start.constData() + 8))) / 2;
    if (width == 0 || height == 0)
        return {};
    return {QSize(clampedSide(width), clampedSide(height)), QImage::Format_ARGB32};
}

QList<IconPicture> icoPictures(QIODevice &file, const QByteArray &header)
{
    const int count = qFromLittleEndian<quint16>(header.constData() + 4);
    const QByteArray directory = bytesAt(file, icoHeaderSize, qint64(count) * icoEntrySize);
    QList<IconPicture> pictures;
    for (int i = 0; i < count; ++i) {
        const int entry = i * icoEntrySize;
        if (directory.size() < entry + icoEntrySize) {
            pictures << IconPicture();
            continue;
        }
        const quint32 offset = qFromLittleEndian<quint32>(directory.constData() + entry + 12);
        const QByteArray start = bytesAt(file, offset, pictureStartSize);
        pictures << (start.startsWith(pngSignature) ? pngPicture(start) : bitmapPicture(start));
    }
    return pictures;
}

IconPicture icnsPicture(const QByteArray &start)
{
    if (start.startsWith(pngSignature))
        return pngPicture(start);
    if (start.startsWith(jp2Signature) || start.startsWith(j2kSignature))
        return {};
    // Bare pixels (with or without run-length packing) carry no size: the
    // element's type names it, and none names more than this.
    return {QSize(largestIcnsSide, largestIcnsSide), QImage::Format_ARGB32};
}

bool isIcnsPictureType(const QByteArray &type)
{
    return type != "TOC " && type != "icnV" && type != "name" && type != "info";
}

QList<IconPicture> icnsPictures(QIODevice &file, const QByteArray &header)
{
    const qint64 end = qMin<qint64>(file.size(), qFromBigEndian<quint32>(header.constData() + 4));
    QList<IconPicture> pictures;
    for (qint64 at = icnsHeaderSize; at + icnsHeaderSize <= end;) {
        const QByteArray element = bytesAt(file, at, icnsHeaderSize);
        const qint64 length
            = element.size() == icnsHeaderSize ? qFromBigEndian<quint32>(element.constData() + 4) : 0;
        if (length < icnsHeaderSize || at + length > end) {
            // Cut short: what it holds cannot be told.
            pictures << IconPicture();
            break;
        }
        if (isIcnsPictureType(element.left(4))) {
            const qint64 data = at + icnsHeaderSize;
            pictures << icnsPicture(bytesAt(file, data, qMin<qint64>(length - icnsHeaderSize, pictureStartSize)));
        }
        at += length;
    }
    return pictures;
}

} // namespace

std::optional<QList<IconPicture>> iconPictures(QIODevice &file)
{
    const QByteArray header = bytesAt(file, 0, icnsHeaderSize);
    if (header.size() == icnsHeaderSize && header.startsWith("icns"))
        return icnsPictures(file, header);
    // Reserved 0, then type 1 (icon) or 2 (cursor).
    if (header.size() >= icoHeaderSize && qFromLittleEndian<quint16>(header.constData()) == 0) {
        const quint16 type = qFromLittleEndian<quint16>(header.constData() + 2);
        if (type == 1 || type == 2)
            return icoPictures(file, header);
    }
    return std::nullopt;
}
