#include "gifframes.h"

#include <QByteArray>
#include <QIODevice>

#include <limits>

namespace {

constexpr int headerSize = 6 + 7; // signature and version, logical screen descriptor
constexpr int imageDescriptorSize = 9; // after the separator
constexpr quint8 imageSeparator = 0x2c;
constexpr quint8 extensionIntroducer = 0x21;

// A colour table follows when the top bit of its descriptor's packed byte is
// set: 2^(n + 1) colours of 3 bytes, n being the low 3 bits.
qint64 colourTableSize(quint8 packed)
{
    return (packed & 0x80) ? 3 * (qint64(1) << ((packed & 0x07) + 1)) : 0;
}

// The blocks of the file, each passed over whole or found cut by its end.
class Blocks
{
public:
    explicit Blocks(QIODevice &file) : m_file(file) {}

    bool byte(quint8 *value)
    {
        char c = 0;
        if (!m_file.getChar(&c))
            return false;
        *value = quint8(c);
        return true;
    }

    bool skip(qint64 size) { return size == 0 || m_file.skip(size) == size; }

    // Data sub-blocks, each led by its size, up to the empty one that ends them.
    bool skipSubBlocks()
    {
        for (;;) {
            quint8 size = 0;
            if (!byte(&size))
                return false;
            if (size == 0)
                return true;
            if (!skip(size))
                return false;
        }
    }

    // A frame: its descriptor, its local colour table, the LZW code size and
    // the compressed pixels.
    bool skipImage()
    {
        const QByteArray descriptor = m_file.read(imageDescriptorSize);
        if (descriptor.size() != imageDescriptorSize)
            return false;
        return skip(colourTableSize(quint8(descriptor.at(8)))) && skip(1) && skipSubBlocks();
    }

    // An extension: its label, then its data.
    bool skipExtension() { return skip(1) && skipSubBlocks(); }

private:
    QIODevice &m_file;
};

} // namespace

GifFrames gifFrames(QIODevice &file)
{
    return GifFrameWalk(file).walkTo(std::numeric_limits<int>::max());
}

bool GifFrameWalk::frameWhole(int frame)
{
    const GifFrames &frames = walkTo(frame);
    return frame < frames.whole || !frames.framesLost();
}

const GifFrames &GifFrameWalk::walkTo(int frame)
{
    while (!m_ended && m_frames.whole <= frame)
        step();
    return m_frames;
}

void GifFrameWalk::start()
{
    m_started = true;
    if (!m_file.seek(0)) {
        m_ended = true;
        return;
    }
    // The signature and version are passed over unread, as Qt's reader does:
    // it plays whatever it is handed as a GIF.
    const QByteArray header = m_file.read(headerSize);
    if (header.size() != headerSize || !Blocks(m_file).skip(colourTableSize(quint8(header.at(10))))) {
        m_frames.cut = true;
        m_ended = true;
    }
}

// One block. The walk ends at the trailer, at the file's end between two
// blocks, or at a byte that starts no block, where every reader stops too.
void GifFrameWalk::step()
{
    if (!m_started) {
        start();
        return;
    }
    Blocks blocks(m_file);
    quint8 introducer = 0;
    if (!blocks.byte(&introducer) || (introducer != imageSeparator && introducer != extensionIntroducer)) {
        m_ended = true;
        return;
    }
    const bool image = introducer == imageSeparator;
    if (!(image ? blocks.skipImage() : blocks.skipExtension())) {
        m_frames.cut = true;
        m_ended = true;
        return;
    }
    if (image)
        ++m_frames.whole;
}
