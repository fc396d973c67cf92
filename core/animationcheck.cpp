#include "animationcheck.h"

#include "imageallocationlimit.h"
#include "regularfile.h"

#include <QHash>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>

namespace {

// The readers draw frames onto 32-bit pictures.
constexpr qint64 bytesPerPixel = 4;
// Sums of declared pixels stop growing here: far past any canvas, and far
// from overflowing.
constexpr qint64 pixelCeiling = qint64(1) << 62;

qint64 pixelsOf(qint64 width, qint64 height)
{
    // Every side read here has at most 32 bits.
    return std::min(width * height, pixelCeiling);
}

// The canvas the headers declare and what its frames declare, as far as the
// walk has gone.
class Canvas
{
public:
    void setSize(qint64 width, qint64 height)
    {
        m_pixels = pixelsOf(width, height);
        m_known = true;
    }
    bool known() const { return m_known; }
    qint64 pixels() const { return m_pixels; }

    void addFrame(qint64 width, qint64 height)
    {
        m_framePixels = std::min(m_framePixels + pixelsOf(width, height), pixelCeiling);
    }
    void refuse() { m_refused = true; }

    // Nothing further in the file can change the verdict.
    bool settled() const { return m_refused || (m_known && (tooLarge() || covered())); }
    bool refused() const { return m_refused || (m_known && (tooLarge() || !covered())); }

private:
    bool tooLarge() const
    {
        const qint64 limitBytes = qint64(imageAllocationLimitMB) * 1024 * 1024;
        return m_pixels > limitBytes / (bytesPerPixel * canvasCopies);
    }
    bool covered() const
    {
        return m_pixels <= smallCanvasPixels || m_framePixels >= (m_pixels + frameCoverage - 1) / frameCoverage;
    }

    qint64 m_pixels = 0;
    qint64 m_framePixels = 0;
    bool m_known = false;
    bool m_refused = false;
};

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

qint64 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

qint64 be16(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

qint64 be32(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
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

// The logical screen is the canvas. Qt's reader takes a side that the screen
// leaves at 0 from the first frame, offset included.
void walkGif(QIODevice &file, Canvas &canvas)
{
    const QByteArray screen = bytesAt(file, 6, 7);
    if (screen.size() != 7 || !skipColourTable(file, screen.at(4)))
        return;
    const qint64 width = le16(screen, 0);
    const qint64 height = le16(screen, 2);
    if (width > 0 && height > 0)
        canvas.setSize(width, height);
    char block = 0;
    while (!canvas.settled() && file.getChar(&block)) {
        if (block == '!') { // an extension: its label, then its data
            if (!skipBytes(file, 1) || !skipSubBlocks(file))
                return;
            continue;
        }
        if (block != ',') // the trailer, or damage
            return;
        const QByteArray frame = file.read(9); // left, top, width, height, packed byte
        if (frame.size() != 9)
            return;
        if (!canvas.known())
            canvas.setSize(width > 0 ? width : le16(frame, 0) + le16(frame, 4),
                           height > 0 ? height : le16(frame, 2) + le16(frame, 6));
        canvas.addFrame(le16(frame, 4), le16(frame, 6));
        // The colour table, the LZW code size, the image data.
        if (!skipColourTable(file, frame.at(8)) || !skipBytes(file, 1) || !skipSubBlocks(file))
            return;
    }
}

// ---------------------------------------------------------------- WebP

// A RIFF chunk: four-character type, little-endian size, data padded to an
// even length.
qint64 riffChunkSpan(qint64 size)
{
    return 8 + size + (size & 1);
}

// Only an animation is drawn onto its canvas; a still picture must have the
// canvas's own size, or the reader refuses it before allocating anything.
void walkWebp(QIODevice &file, Canvas &canvas)
{
    constexpr quint8 animationFlag = 0x02;
    // The first chunk after "RIFF", size, "WEBP": VP8X, whose data holds the
    // flags, three reserved bytes and the canvas's sides less one (24 bits).
    const QByteArray extended = bytesAt(file, 12, 18);
    if (extended.size() != 18 || !extended.startsWith("VP8X") || !(quint8(extended.at(8)) & animationFlag))
        return;
    canvas.setSize(le24(extended, 12) + 1, le24(extended, 15) + 1);
    for (qint64 at = 12 + riffChunkSpan(le32(extended, 4)); !canvas.settled();) {
        // A frame's data starts with its offset and its sides less one.
        const QByteArray chunk = bytesAt(file, at, 20);
        if (chunk.size() < 8)
            return;
        if (chunk.startsWith("ANMF") && chunk.size() == 20)
            canvas.addFrame(le24(chunk, 14) + 1, le24(chunk, 17) + 1);
        at += riffChunkSpan(le32(chunk, 4));
    }
}

// ---------------------------------------------------------------- PNG and MNG

// A PNG or MNG chunk: big-endian length, four-character type, data, CRC.
struct Chunk
{
    QByteArray type;
    QByteArray data; // its first bytes only, as many as were asked for
    qint64 span = 0;
};

bool readChunk(QIODevice &file, qint64 at, int dataBytes, Chunk *chunk)
{
    const QByteArray bytes = bytesAt(file, at, 8 + dataBytes);
    if (bytes.size() < 8)
        return false;
    const qint64 length = be32(bytes, 0);
    chunk->type = bytes.mid(4, 4);
    chunk->data = bytes.mid(8, int(std::min<qint64>(length, dataBytes)));
    chunk->span = 12 + length;
    return true;
}

// An animated PNG names its animation (acTL) before its image data, and
// every frame in a frame control chunk (fcTL: sequence number, width,
// height, ...). The default image belongs to the animation only when a frame
// control chunk comes before it, and that chunk declares it.
void walkPng(QIODevice &file, Canvas &canvas)
{
    qint64 width = 0;
    qint64 height = 0;
    bool animated = false;
    Chunk chunk;
    for (qint64 at = 8; !canvas.settled() && readChunk(file, at, 12, &chunk); at += chunk.span) {
        if (chunk.type == "IHDR" && chunk.data.size() >= 8) {
            width = be32(chunk.data, 0);
            height = be32(chunk.data, 4);
        } else if (chunk.type == "acTL" && !animated) {
            animated = true;
            canvas.setSize(width, height);
        } else if (chunk.type == "fcTL" && chunk.data.size() >= 12) {
            canvas.addFrame(be32(chunk.data, 4), be32(chunk.data, 8));
        } else if ((chunk.type == "IDAT" && !animated) || chunk.type == "IEND") {
            return;
        }
    }
}

// How libmng goes through an MNG stream, as far as its cost goes: the
// pictures it builds (each at its declared size, magnified ones at their
// magnified size) and the loops it repeats until a frame is shown.
class MngStream
{
public:
    explicit MngStream(Canvas &canvas) : m_canvas(canvas) {}

    // The longest chunk start any step looks at (MAGN's 18 bytes).
    static constexpr int dataBytes = 18;

    void take(const Chunk &chunk)
    {
        const QByteArray &type = chunk.type;
        const QByteArray &data = chunk.data;
        if (type == "MHDR" && data.size() >= 8)
            m_canvas.setSize(be32(data, 0), be32(data, 4));
        else if ((type == "IHDR" || type == "JHDR" || type == "BASI") && data.size() >= 8)
            addPicture(be32(data, 0), be32(data, 4));
        else if (type == "DEFI")
            define(data);
        else if (type == "MAGN")
            magnify(data);
        else if (type == "SHOW")
            show(data);
        else if (type == "FRAM")
            frame(data);
        else if (type == "LOOP")
            m_loops.append({data.size() >= 5 ? be32(data, 1) : 1, false});
        else if (type == "ENDL" && !m_loops.isEmpty())
            closeLoop();
        else if (type == "TERM" && data.size() >= 10 && data.at(0) == repeatWholeStream)
            m_loops.prepend({be32(data, 6), false}); // closed only at the end
    }

    // Loops the stream leaves open repeat up to its end.
    void finish()
    {
        while (!m_loops.isEmpty())
            closeLoop();
    }

private:
    struct Loop
    {
        qint64 iterations;
        bool shows;
    };

    static constexpr char repeatWholeStream = 3;

    // Pictures larger than the canvas they are shown on are never needed,
    // and libmng fills every pixel of one it builds.
    void checkPicture(qint64 pixels)
    {
        if (pixels > std::max(smallCanvasPixels, m_canvas.pixels()))
            m_canvas.refuse();
    }

    void addPicture(qint64 width, qint64 height)
    {
        checkPicture(pixelsOf(width, height));
        m_canvas.addFrame(width, height);
        m_objects.insert(m_object, {width, height});
        // Framing modes 1 and 3 make a frame of every layer shown.
        if (!m_hidden && (m_framing == 1 || m_framing == 3))
            markShown();
    }

    // The object id and show flag of the pictures that follow.
    void define(const QByteArray &data)
    {
        m_object = data.size() >= 2 ? quint16(be16(data, 0)) : 0;
        m_hidden = data.size() >= 3 && data.at(2) == 1;
    }

    // Magnifies the objects that exist: first and last id, then the
    // horizontal method and factors (MX, MY, ML, MR, MT, MB), then the
    // vertical method; each missing value has its default.
    void magnify(const QByteArray &data)
    {
        const auto value = [&data](int at, qint64 fallback) { return data.size() >= at + 2 ? be16(data, at) : fallback; };
        const qint64 first = value(0, 0);
        const qint64 last = value(2, first);
        const char xMethod = data.size() >= 5 ? data.at(4) : 0;
        const char yMethod = data.size() >= 18 ? data.at(17) : xMethod;
        const qint64 mx = value(5, 1);
        const qint64 my = value(7, mx);
        const qint64 xFactor = xMethod ? std::max({mx, value(9, mx), value(11, mx)}) : 1;
        const qint64 yFactor = yMethod ? std::max({my, value(13, my), value(15, my)}) : 1;
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
            if (it.key() < first || it.key() > last)
                continue;
            const qint64 width = it.value().first * xFactor;
            const qint64 height = it.value().second * yFactor;
            checkPicture(pixelsOf(width, height));
            m_canvas.addFrame(width, height);
        }
    }

    // Show modes 0, 2, 4 and 6 display the objects they name.
    void show(const QByteArray &data)
    {
        const qint64 first = data.size() >= 2 ? be16(data, 0) : 0;
        const qint64 last = data.size() >= 4 ? be16(data, 2) : first;
        const char mode = data.size() >= 5 ? data.at(4) : 0;
        if (mode % 2 != 0)
            return;
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
            if (it.key() >= first && it.key() <= last) {
                markShown();
                return;
            }
        }
    }

    // Framing modes 2 and 4 gather the layers into one frame, shown at the
    // next FRAM chunk.
    void frame(const QByteArray &data)
    {
        if (!data.isEmpty() && data.at(0) != 0)
            m_framing = data.at(0);
        if (m_framing == 2 || m_framing == 4)
            markShown();
    }

    void markShown()
    {
        for (Loop &loop : m_loops)
            loop.shows = true;
    }

    void closeLoop()
    {
        const Loop loop = m_loops.takeLast();
        if (!loop.shows && loop.iterations > 1)
            m_canvas.refuse();
    }

    Canvas &m_canvas;
    QHash<quint16, QPair<qint64, qint64>> m_objects;
    QList<Loop> m_loops;
    quint16 m_object = 0;
    bool m_hidden = false;
    char m_framing = 1;
};

// Every chunk up to MEND is looked at: a loop that shows nothing can come
// after any number of frames.
void walkMng(QIODevice &file, Canvas &canvas)
{
    MngStream stream(canvas);
    Chunk chunk;
    for (qint64 at = 8; readChunk(file, at, MngStream::dataBytes, &chunk) && chunk.type != "MEND"; at += chunk.span)
        stream.take(chunk);
    stream.finish();
}

void walk(QIODevice &file, Canvas &canvas)
{
    const QByteArray magic = bytesAt(file, 0, 12);
    if (magic.startsWith("GIF87a") || magic.startsWith("GIF89a"))
        walkGif(file, canvas);
    else if (magic.startsWith("RIFF") && magic.mid(8, 4) == "WEBP")
        walkWebp(file, canvas);
    else if (magic.startsWith("\x89PNG\r\n\x1a\n"))
        walkPng(file, canvas);
    else if (magic.startsWith("\x8aMNG\r\n\x1a\n"))
        walkMng(file, canvas);
}

} // namespace

bool isRefusedAnimation(const QString &path)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Canvas canvas;
    walk(file, canvas);
    return canvas.refused();
}
