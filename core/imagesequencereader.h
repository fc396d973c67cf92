#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class QFile;
class QImageReader;
class RegularFile;

// Reads every image of a file, one after another, for the workers that convert
// all of them (the batch and Save As's every frame and animation).
//
// Qt's TIFF reader finds a page by walking the page chain from the first page,
// on every jump and on every read after one, so going through a file page by
// page costs the square of the page count (minutes for a few thousand pages).
// Here the chain is walked once, and each later page is read by a reader of
// its own over a view of the file whose header names that page as the first:
// the reader then finds it at once, and decodes it exactly as it would have.
// A page that cannot be read no longer spoils the pages after it, either.
// The other multi-image readers find an image at once, or read on.
//
// Some damage the readers pass over in silence: a page chain that breaks
// ends Qt's count of the pages there, and a GIF frame that the file ends
// inside is counted and given as the frame before it. This reader tells
// that images were lost (imagesLost), so that a conversion does not pass
// for whole. A chain that links back to a page already read is no damage:
// it ends there, in every reader, with no page lost.
class ImageSequenceReader
{
public:
    // What a reader tells of one image from its header, without decoding it.
    struct ImageHeader
    {
        // As stored, before any orientation; invalid when unknown.
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        QImageIOHandler::Transformations transformation;
    };

    // The file is opened here (a regular file only, see RegularFile), its
    // format found from the content. A file refused before reading (see
    // isRefusedImage) has a reader that cannot read, and no images.
    explicit ImageSequenceReader(const QString &path);
    ~ImageSequenceReader();
    ImageSequenceReader(const ImageSequenceReader &) = delete;
    ImageSequenceReader &operator=(const ImageSequenceReader &) = delete;

    // The reader of the first image: its format, size and count, and the
    // options (auto-transformation, a scaled size) set before the first read.
    // Ask for the count before reading: Qt's TIFF reader counts wrongly once
    // it has read.
    QImageReader &reader() { return *m_reader; }

    // Image k, for k = 0, 1, 2 ... in this order; a null image when it cannot
    // be read. The later images are read with the first one's
    // auto-transformation. A frame that damage cut short reads as null, not
    // as the picture the reader would make of it.
    QImage read(int k);

    // Whether images of the file are lost to damage that its reader passes
    // over: a TIFF page chain that leads nowhere (a link outside the file, or
    // to a page directory that the file cuts off), or a GIF file that ends
    // inside a block after its first frame (see GifFrames). The images before
    // the damage read as they are. A link back to a page already read ends
    // the chain, as every reader does, and loses nothing.
    bool imagesLost();

    // The image of the file with the most pixels, from the headers alone:
    // the largest page of a multi-page TIFF (its size read on the one walk of
    // the page chain), the largest picture of a file of separate pictures
    // whose reader tells each one's size (HEIF), the largest picture of an
    // icon file by the pictures' own headers, not the icon's directory (see
    // iconPictures), else the first image (an animation's frames all share
    // its canvas). Its size is invalid when an image's size cannot be told.
    // Ask before read(0).
    ImageHeader largestImage();

    // Where the files are opened, so that a test can watch what the readers
    // do with them; an empty opener restores the plain file. Set it only while
    // no sequence is being read.
    using FileOpener = std::function<std::unique_ptr<RegularFile>(const QString &path)>;
    static void setFileOpener(FileOpener opener);

private:
    class TiffPages;

    // What damage leaves of the file's images: those before wholeImages read
    // as they are.
    struct Damage
    {
        int wholeImages = std::numeric_limits<int>::max();
        bool lost = false;
    };

    // The TIFF page chain, walked on first use; none unless the file is a
    // TIFF file.
    TiffPages *tiffPages();
    // Looked for on first use.
    const Damage &damage();
    ImageHeader largestPicture();
    ImageHeader largestIconPicture();
    QImage readNext(int k);

    const QString m_path;
    const bool m_refused;
    // The reader reads from the file: it goes first.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QImageReader> m_reader;
    // Asked before anything is read: some readers (ICO, GIF) name their
    // format only while the file is at a place where an image starts.
    const QByteArray m_format;
    std::unique_ptr<TiffPages> m_pages;
    bool m_pagesLooked = false;
    std::optional<Damage> m_damage;
    bool m_lastFailed = false;
};
