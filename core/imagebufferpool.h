#pragma once

#include <QImage>
#include <QList>
#include <QSize>

// The metadata QImage::copy and QImage::transformed carry over: resolution,
// offset, device pixel ratio, colour space and texts.
void copyImageMetadata(const QImage &from, QImage &to);
// Sets every byte of the image to 0. A fresh buffer costs a page fault per
// 4 KiB at its first touch, a tenth of a second for 24 MB on some machines;
// a large one is zeroed from several threads, which take the faults side by
// side.
void zeroFill(QImage &image);

// Large 32-bit image buffers of one thread, kept for reuse, so that renders
// following each other do not pay for fresh memory every time. A buffer is
// free again once no image but the pool's own refers to it; images handed
// out keep their buffer alive, also beyond the pool's life.
class ImageBufferPool
{
public:
    // An image of that size and 32-bit format, its pixels undefined: on a
    // free buffer of the pool when one is large enough, else on a new one
    // that joins the pool. Small images are plain new ones.
    QImage take(const QSize &size, QImage::Format format);
    // A copy of the image, pixels and metadata, as QImage::copy makes it.
    QImage copyOf(const QImage &image);
    // Keeps the image's buffer for reuse once it is free.
    void adopt(const QImage &image);
    // Makes sure a free buffer for an image of that size and format is at
    // hand, its pages touched.
    void keepSpare(const QSize &size, QImage::Format format);
    void clear();

private:
    // The free buffer of at least that many bytes, or -1.
    int freeBuffer(qsizetype bytes) const;
    int bufferHolding(const uchar *bits) const;
    void add(const QImage &buffer);

    // Oldest first.
    QList<QImage> buffers;
};
