#include "imagesequencereader.h"

#include "regularfile.h"

#include <QIODevice>
#include <QImageReader>
#include <QSet>

#include <optional>

namespace {

ImageSequenceReader::FileOpener &fileOpener()
{
    static ImageSequenceReader::FileOpener opener;
    return opener;
}

std::unique_ptr<RegularFile> openFile(const QString &path)
{
    std::unique_ptr<RegularFile> file = fileOpener() ? fileOpener()(path) : nullptr;
    if (!file)
        file = std::make_unique<RegularFile>(path);
    if (!file->isOpen())
        file->open(QIODevice::ReadOnly);
    return file;
}

// How a TIFF file links its pages: the header holds the offset of the first
// page's directory, and each directory, after its entries, the offset of the
// next one (0 after the last page).
struct TiffLayout
{
    bool littleEndian = true;
    int offsetSize = 4;      // 8 in a BigTIFF file
    int countSize = 2;       // the number of entries of a directory; 8 in BigTIFF
    int entrySize = 12;      // 20 in BigTIFF
    qint64 firstLinkAt = 4;  // where the header holds the first page's offset; 8 in BigTIFF
};

quint64 numberAt(const QByteArray &bytes, int at, int size, bool littleEndian)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const int index = at + (littleEndian ? size - 1 - i : i);
        value = (value << 8) | quint8(bytes.at(index));
    }
    return value;
}

QByteArray numberBytes(quint64 value, int size, bool littleEndian)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[littleEndian ? i : size - 1 - i] = char(value & 0xff);
        value >>= 8;
    }
    return bytes;
}

// `size` bytes at `at`, or nothing when the file has fewer.
std::optional<quint64> readNumber(QIODevice &file, qint64 at, int size, bool littleEndian)
{
    if (!file.seek(at))
        return std::nullopt;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return numberAt(bytes, 0, size, littleEndian);
}

std::optional<TiffLayout> tiffLayout(QIODevice &file)
{
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray header = file.read(16);
    if (header.size() < 8)
        return std::nullopt;
    TiffLayout layout;
    if (header.startsWith("II"))
        layout.littleEndian = true;
    else if (header.startsWith("MM"))
        layout.littleEndian = false;
    else
        return std::nullopt;
    const quint64 version = numberAt(header, 2, 2, layout.littleEndian);
    if (version == 42)
        return layout;
    // BigTIFF: 43, then the size of its offsets, which is always 8.
    if (version != 43 || header.size() < 16 || numberAt(header, 4, 2, layout.littleEndian) != 8)
        return std::nullopt;
    layout.offsetSize = 8;
    layout.countSize = 8;
    layout.entrySize = 20;
    layout.firstLinkAt = 8;
    return layout;
}

// The offsets of every page directory, in the chain's order, from one walk.
// The walk ends where the chain does, at a link outside the file or back to
// a page seen before (a damaged or hostile file), or where the file ends.
QList<qint64> tiffPageOffsets(QIODevice &file, const TiffLayout &layout)
{
    QList<qint64> offsets;
    QSet<qint64> seen;
    const qint64 headerSize = layout.firstLinkAt + layout.offsetSize;
    std::optional<quint64> link = readNumber(file, layout.firstLinkAt, layout.offsetSize, layout.littleEndian);
    while (link && *link >= quint64(headerSize) && *link < quint64(file.size())) {
        const qint64 offset = qint64(*link);
        if (seen.contains(offset))
            break;
        seen.insert(offset);
        offsets << offset;
        const std::optional<quint64> entries = readNumber(file, offset, layout.countSize, layout.littleEndian);
        if (!entries || *entries > quint64(file.size()))
            break;
        const qint64 linkAt = offset + layout.countSize + qint64(*entries) * layout.entrySize;
        link = readNumber(file, linkAt, layout.offsetSize, layout.littleEndian);
    }
    return offsets;
}

// The file as it is, except that its header names another page as the first.
// Nothing is moved: every offset in the file still points where it did.
class PageView : public QIODevice
{
public:
    PageView(QIODevice &file, qint64 patchAt, const QByteArray &patch)
        : m_file(file), m_patchAt(patchAt), m_patch(patch)
    {
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (!m_file.seek(at))
            return -1;
        const qint64 got = m_file.read(data, maxSize);
        const qint64 patchEnd = m_patchAt + m_patch.size();
        for (qint64 p = qMax(at, m_patchAt); p < qMin(at + got, patchEnd); ++p)
            data[p - at] = m_patch.at(p - m_patchAt);
        return got;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_file;
    const qint64 m_patchAt;
    const QByteArray m_patch;
};

} // namespace

// The pages of a multi-page TIFF file, each read through a view that names it
// as the first page, so that the reader finds it without walking the chain.
class ImageSequenceReader::TiffPages
{
public:
    // Nothing when the file is no TIFF file with two or more pages.
    static std::unique_ptr<TiffPages> open(const QString &path)
    {
        std::unique_ptr<TiffPages> pages(new TiffPages(openFile(path)));
        const std::optional<TiffLayout> layout = tiffLayout(*pages->m_file);
        if (!layout)
            return nullptr;
        pages->m_layout = *layout;
        pages->m_offsets = tiffPageOffsets(*pages->m_file, *layout);
        if (pages->m_offsets.size() < 2)
            return nullptr;
        return pages;
    }

    int count() const { return int(m_offsets.size()); }

    QImage read(int k, bool autoTransform)
    {
        const QByteArray link = numberBytes(quint64(m_offsets.at(k)), m_layout.offsetSize, m_layout.littleEndian);
        PageView view(*m_file, m_layout.firstLinkAt, link);
        // Unbuffered: every read goes to the file at the view's own position,
        // which the views share.
        view.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QImageReader reader(&view, "tiff");
        reader.setAutoDetectImageFormat(false);
        reader.setAutoTransform(autoTransform);
        return reader.read();
    }

private:
    explicit TiffPages(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}

    std::unique_ptr<QFile> m_file;
    TiffLayout m_layout;
    QList<qint64> m_offsets;
};

ImageSequenceReader::ImageSequenceReader(const QString &path)
    : m_path(path), m_file(openFile(path)), m_reader(std::make_unique<QImageReader>(m_file.get()))
{
}

ImageSequenceReader::~ImageSequenceReader() = default;

void ImageSequenceReader::setFileOpener(FileOpener opener)
{
    fileOpener() = std::move(opener);
}

QImage ImageSequenceReader::read(int k)
{
    if (k == 0) {
        const QImage image = m_reader->read();
        m_lastFailed = image.isNull();
        return image;
    }
    if (!m_pagesLooked) {
        m_pagesLooked = true;
        if (m_reader->format() == "tiff")
            m_pages = TiffPages::open(m_path);
    }
    if (m_pages && k < m_pages->count())
        return m_pages->read(k, m_reader->autoTransform());
    return readNext(k);
}

QImage ImageSequenceReader::readNext(int k)
{
    if (m_lastFailed) {
        // Qt's readers stay failed after an image they could not read, so a
        // fresh reader takes over when it can jump to this image.
        std::unique_ptr<RegularFile> file = openFile(m_path);
        auto fresh = std::make_unique<QImageReader>(file.get());
        fresh->setAutoTransform(m_reader->autoTransform());
        if (fresh->jumpToImage(k)) {
            m_reader = std::move(fresh);
            m_file = std::move(file);
        }
    } else {
        // These readers find an image at once (WebP, HEIF, icons) or cannot
        // jump and simply read on, which is image k as well (GIF).
        m_reader->jumpToImage(k);
    }
    const QImage image = m_reader->read();
    m_lastFailed = image.isNull();
    return image;
}
