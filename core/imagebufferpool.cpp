#include "imagebufferpool.h"

#include <QColorSpace>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this a buffer is cheap enough to allocate afresh.
constexpr qsizetype pooledBytes = qsizetype(1) << 20;
// Enough for the geometry result, the shown preview, the one being made and
// a spare.
constexpr int maxBuffers = 4;
// From this size on zeroFill() uses several threads.
constexpr qsizetype parallelZeroBytes = qsizetype(4) << 20;
constexpr int maxZeroThreads = 8;

bool pooledFormat(QImage::Format format)
{
    return QImage::toPixelFormat(format).bitsPerPixel() == 32;
}

qsizetype bytesFor(const QSize &size)
{
    return qsizetype(size.width()) * 4 * size.height();
}

void releaseBuffer(void *buffer)
{
    delete static_cast<QImage *>(buffer);
}

} // namespace

void copyImageMetadata(const QImage &from, QImage &to)
{
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setOffset(from.offset());
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setColorSpace(from.colorSpace());
    for (const QString &key : from.textKeys())
        to.setText(key, from.text(key));
}

void zeroFill(QImage &image)
{
    uchar *bits = image.bits();
    const qsizetype size = image.sizeInBytes();
    const int parts = size < parallelZeroBytes ? 1 : std::clamp(QThread::idealThreadCount(), 1, maxZeroThreads);
    const auto zeroPart = [bits, size, parts](int part) {
        const qsizetype begin = size * part / parts;
        std::memset(bits + begin, 0, size_t(size * (part + 1) / parts - begin));
    };
    std::vector<std::thread> helpers;
    for (int part = 1; part < parts; ++part) {
        try {
            helpers.emplace_back(zeroPart, part);
        } catch (const std::system_error &) {
            zeroPart(part); // no thread to spare: do it here
        }
    }
    zeroPart(0);
    for (std::thread &helper : helpers)
        helper.join();
}

QImage ImageBufferPool::take(const QSize &size, QImage::Format format)
{
    const qsizetype bytes = bytesFor(size);
    if (size.isEmpty() || !pooledFormat(format) || bytes < pooledBytes)
        return QImage(size, format);
    int index = freeBuffer(bytes);
    if (index < 0) {
        add(QImage(size, format));
        index = int(buffers.size()) - 1;
        if (buffers[index].isNull())
            return QImage();
    }
    // The image lays its rows over the buffer and holds a reference to it,
    // so the buffer is busy until the image and all its copies are gone.
    uchar *bits = buffers[index].bits();
    return QImage(bits, size.width(), size.height(), size.width() * 4, format, releaseBuffer,
                  new QImage(buffers[index]));
}

QImage ImageBufferPool::copyOf(const QImage &image)
{
    if (image.isNull() || !pooledFormat(image.format()) || image.sizeInBytes() < pooledBytes)
        return image.copy();
    QImage copy = take(image.size(), image.format());
    if (copy.isNull())
        return copy;
    const size_t rowBytes = size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(copy.scanLine(y), image.constScanLine(y), rowBytes);
    copyImageMetadata(image, copy);
    return copy;
}

void ImageBufferPool::adopt(const QImage &image)
{
    if (image.isNull() || !pooledFormat(image.format()) || image.sizeInBytes() < pooledBytes
        || bufferHolding(image.constBits()) >= 0)
        return;
    add(image);
}

void ImageBufferPool::keepSpare(const QSize &size, QImage::Format format)
{
    const qsizetype bytes = bytesFor(size);
    if (size.isEmpty() || !pooledFormat(format) || bytes < pooledBytes || freeBuffer(bytes) >= 0)
        return;
    QImage spare(size, format);
    if (spare.isNull())
        return;
    zeroFill(spare);
    add(spare);
}

void ImageBufferPool::clear()
{
    buffers.clear();
}

int ImageBufferPool::freeBuffer(qsizetype bytes) const
{
    for (int i = 0; i < buffers.size(); ++i) {
        if (buffers[i].isDetached() && buffers[i].sizeInBytes() >= bytes)
            return i;
    }
    return -1;
}

int ImageBufferPool::bufferHolding(const uchar *bits) const
{
    for (int i = 0; i < buffers.size(); ++i) {
        const uchar *begin = buffers[i].constBits();
        if (bits >= begin && bits < begin + buffers[i].sizeInBytes())
            return i;
    }
    return -1;
}

void ImageBufferPool::add(const QImage &buffer)
{
    if (buffers.size() >= maxBuffers) {
        // Drop the oldest free buffer, else the oldest: a busy one lives on
        // with its images, the pool merely forgets it.
        const auto oldestFree = std::find_if(buffers.begin(), buffers.end(),
                                             [](const QImage &kept) { return kept.isDetached(); });
        buffers.erase(oldestFree != buffers.end() ? oldestFree : buffers.begin());
    }
    buffers.append(buffer);
}
