#include "imagesequencereader.h"

#include "gifframes.h"
#include "iconpictures.h"
#include "refusedimage.h"
#include "regularfile.h"

#include <QIODevice>
#include <QImageReader>
#include <QSet>

#include <limits>
#include <optional>
#include <type_traits>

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

// One page of a TIFF file: where its directory starts, and the size that
// directory declares (invalid when it does not tell).
struct TiffPage
{
    qint64 offset = 0;
    QSize size;
};

// A directory's ImageWidth and ImageLength come among its first entries:
// the entries are sorted by tag, and theirs are nearly the smallest.
constexpr int sizeEntriesLooked = 16;
constexpr quint64 imageWidthTag = 256;
constexpr quint64 imageLengthTag = 257;

// The bytes of an integer value of this TIFF field type (SHORT, LONG,
// LONG8), 0 for any other type.
int integerSize(quint64 type)
{
    switch (type) {
    case 3: return 2;
    case 4: return 4;
    case 16: return 8;
    default: return 0;
    }
}

int clampedSide(quint64 side)
{
    return int(qMin<quint64>(side, quint64(std::numeric_limits<int>::max())));
}

// The size declared among the first `entries` entries of a directory whose
// bytes start with its entry count; invalid when it is not there.
QSize declaredPageSize(const QByteArray &directory, quint64 entries, const TiffLayout &layout)
{
    quint64 width = 0;
    quint64 height = 0;
    // An entry: tag (2 bytes), type (2), value count, then the value itself,
    // left-justified in a field as wide as an offset.
    const int valueAt = 4 + layout.offsetSize;
    for (quint64 e = 0; e < entries; ++e) {
        const int at = layout.countSize + int(e) * layout.entrySize;
        if (at + layout.entrySize > directory.size())
            break;
        const quint64 tag = numberAt(directory, at, 2, layout.littleEndian);
        const int valueSize = integerSize(numberAt(directory, at + 2, 2, layout.littleEndian));
        if (valueSize == 0 || valueSize > layout.offsetSize)
            continue;
        const quint64 value = numberAt(directory, at + valueAt, valueSize, layout.littleEndian);
        if (tag == imageWidthTag)
            width = value;
        else if (tag == imageLengthTag)
            height = value;
    }
    if (width == 0 || height == 0)
        return QSize();
    return QSize(clampedSide(width), clampedSide(height));
}

// Every page directory with its declared size, in the chain's order, from one
// walk; broken when the chain leads nowhere: a link outside the file, or to a
// page directory that the file cuts off.
struct TiffChain
{
    QList<TiffPage> pages;
    bool broken = false;
};

// The walk ends where the chain does: at a link of 0 after the last page, or
// at a link back to a page already walked, where libtiff (and so Qt's reader)
// ends it too, having read every page before it. It breaks where the chain
// leads nowhere (a damaged or hostile file).
TiffChain tiffPageChain(QIODevice &file, const TiffLayout &layout)
{
    TiffChain chain;
    QSet<qint64> seen;
    const qint64 headerSize = layout.firstLinkAt + layout.offsetSize;
    std::optional<quint64> link = readNumber(file, layout.firstLinkAt, layout.offsetSize, layout.littleEndian);
    // Any way out of the loop but a link of 0 or back to a page is a break.
    chain.broken = true;
    while (link && *link >= quint64(headerSize) && *link < quint64(file.size())) {
        const qint64 offset = qint64(*link);
        if (seen.contains(offset)) {
            chain.broken = false;
            return chain;
        }
        seen.insert(offset);
        chain.pages << TiffPage{offset, QSize()};
        if (!file.seek(offset))
            return chain;
        const QByteArray directory = file.read(layout.countSize + sizeEntriesLooked * layout.entrySize);
        if (directory.size() < layout.countSize)
            return chain;
        const quint64 entries = numberAt(directory, 0, layout.countSize, layout.littleEndian);
        if (entries > quint64(file.size()))
            return chain;
        chain.pages.last().size = declaredPageSize(directory, qMin<quint64>(entries, sizeEntriesLooked), layout);
        const qint64 linkAt = offset + layout.countSize + qint64(entries) * layout.entrySize;
        link = readNumber(file, linkAt, layout.offsetSize, layout.littleEndian);
    }
    chain.broken = !link || *link != 0;
    return chain;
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

ImageSequenceReader::ImageHeader headerOf(const QImageReader &reader)
{
    return {reader.size(), reader.imageFormat(), reader.transformation()};
}

qint64 pixels(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// The logical screen a GIF file declares (the two 16-bit numbers after its
// six-byte signature), which Qt's reader draws every frame onto while it
// names the first frame's own size; invalid when the file is too short.
QSize gifScreen(QIODevice &file)
{
    if (!file.seek(0))
        return QSize();
    const QByteArray header = file.read(10);
    if (header.size() < 10)
        return QSize();
    return QSize(int(numberAt(header, 6, 2, true)), int(numberAt(header, 8, 2, true)));
}

} // namespace

// The pages of a multi-page TIFF file, each read through a view that names it
// as the first page, so that the reader finds it without walking the chain.
class ImageSequenceReader::TiffPages
{
public:
    // Nothing when the file is no TIFF file.
    static std::unique_ptr<TiffPages> open(const QString &path)
    {
        std::unique_ptr<TiffPages> pages(new TiffPages(openFile(path)));
        const std::optional<TiffLayout> layout = tiffLayout(*pages->m_file);
        if (!layout)
            return nullptr;
        pages->m_layout = *layout;
        TiffChain chain = tiffPageChain(*pages->m_file, *layout);
        pages->m_pages = std::move(chain.pages);
        pages->m_broken = chain.broken;
        return pages;
    }

    // The pages up to where the chain ends or breaks.
    int count() const { return int(m_pages.size()); }
    bool broken() const { return m_broken; }

    // The page with the most pixels, or -1 when a page's size is unknown.
    int largest() const
    {
        int largest = 0;
        for (int k = 0; k < count(); ++k) {
            if (!m_pages.at(k).size.isValid())
                return -1;
            if (pixels(m_pages.at(k).size) > pixels(m_pages.at(largest).size))
                largest = k;
        }
        return largest;
    }

    QImage read(int k, bool autoTransform)
    {
        return withPage(k, [autoTransform](QImageReader &reader) {
            reader.setAutoTransform(autoTransform);
            return reader.read();
        });
    }

    ImageHeader header(int k)
    {
        return withPage(k, [](QImageReader &reader) { return headerOf(reader); });
    }

private:
    explicit TiffPages(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}

    // Runs `use` with a reader of page k.
    template<typename Use>
    std::invoke_result_t<Use, QImageReader &> withPage(int k, Use use)
    {
        const QByteArray link
            = numberBytes(quint64(m_pages.at(k).offset), m_layout.offsetSize, m_layout.littleEndian);
        PageView view(*m_file, m_layout.firstLinkAt, link);
        // Unbuffered: every read goes to the file at the view's own position,
        // which the views share.
        view.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QImageReader reader(&view, "tiff");
        reader.setAutoDetectImageFormat(false);
        return use(reader);
    }

    std::unique_ptr<QFile> m_file;
    TiffLayout m_layout;
    QList<TiffPage> m_pages;
    bool m_broken = false;
};

ImageSequenceReader::ImageSequenceReader(const QString &path)
    // A refused file reads as one that does not decode: its reader is given
    // nothing to read, and no image of it is read.
    : m_path(path), m_refused(isRefusedImage(path)), m_file(openFile(path)),
      m_reader(std::make_unique<QImageReader>(m_refused ? nullptr : m_file.get())),
      m_format(m_reader->format())
{
}

ImageSequenceReader::~ImageSequenceReader() = default;

void ImageSequenceReader::setFileOpener(FileOpener opener)
{
    fileOpener() = std::move(opener);
}

QImage ImageSequenceReader::read(int k)
{
    if (m_refused)
        return QImage();
    if (k == 0) {
        const QImage image = m_reader->read();
        m_lastFailed = image.isNull();
        return image;
    }
    // Never the picture the reader makes of what it had: see GifFrames.
    if (k >= damage().wholeImages)
        return QImage();
    TiffPages *pages = tiffPages();
    if (pages && k < pages->count())
        return pages->read(k, m_reader->autoTransform());
    return readNext(k);
}

bool ImageSequenceReader::imagesLost()
{
    return damage().lost;
}

const ImageSequenceReader::Damage &ImageSequenceReader::damage()
{
    if (m_damage)
        return *m_damage;
    m_damage = Damage();
    if (const TiffPages *pages = tiffPages(); pages && pages->broken()) {
        m_damage = Damage{pages->count(), true};
    } else if (m_format == "gif") {
        const GifFrames frames = gifFrames(*openFile(m_path));
        if (frames.framesLost())
            m_damage = Damage{frames.whole, true};
    }
    return *m_damage;
}

ImageSequenceReader::TiffPages *ImageSequenceReader::tiffPages()
{
    if (!m_pagesLooked) {
        m_pagesLooked = true;
        if (m_format == "tiff")
            m_pages = TiffPages::open(m_path);
    }
    return m_pages.get();
}

ImageSequenceReader::ImageHeader ImageSequenceReader::largestImage()
{
    if (m_format == "ico" || m_format == "cur" || m_format == "icns")
        return largestIconPicture();
    if (TiffPages *pages = tiffPages(); pages && pages->count() > 1) {
        const int largest = pages->largest();
        if (largest < 0)
            return ImageHeader();
        return largest == 0 ? headerOf(*m_reader) : pages->header(largest);
    }
    // Qt's TIFF reader would walk the page chain for every jump.
    if (m_format != "tiff" && m_reader->imageCount() > 1 && !m_reader->supportsAnimation())
        return largestPicture();
    ImageHeader first = headerOf(*m_reader);
    if (m_format == "gif") {
        const QSize screen = gifScreen(*openFile(m_path));
        if (first.size.isValid() && pixels(screen) > pixels(first.size))
            first.size = screen;
    }
    return first;
}

// Asked of a reader of its own, so that the one that reads stays at the first
// picture.
ImageSequenceReader::ImageHeader ImageSequenceReader::largestPicture()
{
    const std::unique_ptr<QFile> file = openFile(m_path);
    QImageReader pictures(file.get(), m_format);
    const int count = m_reader->imageCount();
    ImageHeader largest;
    for (int k = 0; k < count; ++k) {
        if (k > 0 && !pictures.jumpToImage(k))
            return ImageHeader();
        const ImageHeader picture = headerOf(pictures);
        if (picture.size.isEmpty())
            return ImageHeader();
        if (pixels(picture.size) > pixels(largest.size))
            largest = picture;
    }
    return largest;
}

ImageSequenceReader::ImageHeader ImageSequenceReader::largestIconPicture()
{
    const std::optional<QList<IconPicture>> pictures = iconPictures(*openFile(m_path));
    if (!pictures)
        return ImageHeader();
    ImageHeader largest;
    for (const IconPicture &picture : *pictures) {
        if (picture.size.isEmpty())
            return ImageHeader();
        if (pixels(picture.size) > pixels(largest.size))
            largest = {picture.size, picture.format, QImageIOHandler::TransformationNone};
    }
    return largest;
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
