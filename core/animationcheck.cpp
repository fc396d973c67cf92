#include "animationcheck.h"

#include "imageallocationlimit.h"
#include "regularfile.h"

#include <QFileInfo>
#include <QtEndian>

namespace {

// The readers draw frames onto 32-bit pictures.
constexpr qint64 bytesPerPixel = 4;

// Up to count bytes at a position; fewer where the file ends.
QByteArray bytesAt(QIODevice &file, qint64 at, qint64 count)
{
    return file.seek(at) ? file.read(count) : QByteArray();
}

qint64 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

qint64 le24(const QByteArray &bytes, int at)
{
    return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8 | qint64(quint8(bytes.at(at + 2))) << 16;
}

// ---------------------------------------------------------------- GIF

bool skipBytes(QIODevice &file, qint64 count)
{
    return file.skip(count) == count;
}

// A colour table follows when the top bit of the packed byte says so.
bool skipColourTable(QIODevice &file, char packed)
{
    return (packed & 0x80) == 0 || skipBytes(file, 3LL << ((packed & 0x07) + 1));
}

// Data sub-blocks, each led by its length, up to the empty one.
bool skipSubBlocks(QIODevice &file)
{
    char length = 0;
    while (file.getChar(&length)) {
        if (length == 0)
            return true;
        if (!skipBytes(file, quint8(length)))
            return false;
    }
    return false;
}

// The first image descriptor after the global colour table: left, top,
// width, height, packed byte. Empty when the file has no frame.
QByteArray firstGifFrame(QIODevice &file, char screenPacked)
{
    if (!skipColourTable(file, screenPacked))
        return QByteArray();
    char block = 0;
    while (file.getChar(&block)) {
        if (block == ',') {
            const QByteArray frame = file.read(9);
            return frame.size() == 9 ? frame : QByteArray();
        }
        // Anything but an extension (its label, then its data) is the trailer
        // or damage.
        if (block != '!' || !skipBytes(file, 1) || !skipSubBlocks(file))
            return QByteArray();
    }
    return QByteArray();
}

// What Qt's GIF reader is handed. It skips the six bytes of signature and
// version unchecked, and allocates its canvas when it reaches the first frame.
enum class GifHandedOver {
    // A file that starts as a GIF does: its screen counts even with no frame
    // found, as a damaged file may still lead the reader to one.
    BySignature,
    // Any other file, taken for a GIF by its name: the reader stops at the
    // first byte that starts no block, long before a canvas, unless the file
    // leads it to a frame (a JPEG named .gif reads as the JPEG it is).
    ByName,
};

// The logical screen is the canvas. Qt's reader takes a side that the screen
// leaves at 0 from the first frame, offset included.
qint64 gifCanvasPixels(QIODevice &file, GifHandedOver handedOver)
{
    const QByteArray screen = bytesAt(file, 6, 7);
    if (screen.size() != 7)
        return 0;
    const qint64 width = le16(screen, 0);
    const qint64 height = le16(screen, 2);
    if (width > 0 && height > 0 && handedOver == GifHandedOver::BySignature)
        return width * height;
    const QByteArray frame = firstGifFrame(file, screen.at(4));
    if (frame.isEmpty())
        return 0;
    return (width > 0 ? width : le16(frame, 0) + le16(frame, 4))
        * (height > 0 ? height : le16(frame, 2) + le16(frame, 6));
}

// ---------------------------------------------------------------- WebP

// Only an animation is drawn onto its canvas; a still picture must have the
// canvas's own size, or the reader refuses it before allocating anything.
qint64 webpCanvasPixels(QIODevice &file)
{
    constexpr quint8 animationFlag = 0x02;
    // The first chunk after "RIFF", size, "WEBP": VP8X, whose data holds the
    // flags, three reserved bytes and the canvas's sides less one (24 bits).
    const QByteArray extended = bytesAt(file, 12, 18);
    if (extended.size() != 18 || !extended.startsWith("VP8X") || !(quint8(extended.at(8)) & animationFlag))
        return 0;
    return (le24(extended, 12) + 1) * (le24(extended, 15) + 1);
}

// The pixels of the canvas the file's reader draws its frames onto; 0 for a
// file that is no animation drawn onto a canvas. The GIF reader gets every
// file that the MIME database takes for a GIF ("GIF8", whatever version
// follows) and every file named .gif, which Qt and this program hand to it by
// that name whatever it holds.
qint64 canvasPixels(RegularFile &file)
{
    const QByteArray magic = bytesAt(file, 0, 12);
    if (magic.startsWith("GIF8"))
        return gifCanvasPixels(file, GifHandedOver::BySignature);
    if (magic.startsWith("RIFF") && magic.mid(8, 4) == "WEBP")
        return webpCanvasPixels(file);
    if (QFileInfo(file.fileName()).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return gifCanvasPixels(file, GifHandedOver::ByName);
    return 0;
}

} // namespace

bool isRefusedAnimation(const QString &path)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Every side read here has at most 24 bits: no product overflows.
    const qint64 limitBytes = qint64(imageAllocationLimitMB) * 1024 * 1024;
    return canvasPixels(file) > limitBytes / (bytesPerPixel * canvasCopies);
}
