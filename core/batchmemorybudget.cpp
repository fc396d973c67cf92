#include "batchmemorybudget.h"

#include <QMutexLocker>

#include <algorithm>

#include <unistd.h>

namespace {

constexpr qint64 oneGigabyte = qint64(1) << 30;
// A working copy is never narrower than this: Qt's smooth scaler works on
// 32-bit pixels.
constexpr qint64 workingBytesPerPixel = 4;

qint64 physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return qint64(pages) * qint64(pageSize);
}

qint64 pixels(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * qint64(size.height()) : 0;
}

qint64 bytesPerPixel(QImage::Format format)
{
    const int bits = format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(format).bitsPerPixel();
    return bits > 0 ? (bits + 7) / 8 : workingBytesPerPixel;
}

} // namespace

BatchMemoryBudget::BatchMemoryBudget(qint64 bytes)
    : m_bytes(std::max<qint64>(bytes, 1))
{
}

qint64 BatchMemoryBudget::defaultBytes()
{
    return std::max(physicalMemory() / 4, oneGigabyte);
}

qint64 BatchMemoryBudget::shareOf(const QSize &decoded, QImage::Format format, const QSize &output)
{
    const qint64 decodedBytes = bytesPerPixel(format);
    const qint64 workingBytes = std::max(decodedBytes, workingBytesPerPixel);
    return pixels(decoded) * (decodedBytes + workingBytes) + 2 * pixels(output) * workingBytes;
}

void BatchMemoryBudget::acquire(int place, qint64 share)
{
    QMutexLocker lock(&m_mutex);
    m_waiting.insert(place);
    while (!fits(place, share))
        m_released.wait(&m_mutex);
    m_waiting.erase(place);
    m_held += share;
    m_use.peakBytes = std::max(m_use.peakBytes, m_held);
    m_use.largestShare = std::max(m_use.largestShare, share);
    // The next in line may fit beside this one.
    m_released.wakeAll();
}

void BatchMemoryBudget::release(qint64 share)
{
    QMutexLocker lock(&m_mutex);
    m_held -= share;
    m_released.wakeAll();
}

BatchMemoryBudget::Use BatchMemoryBudget::use() const
{
    QMutexLocker lock(&m_mutex);
    return m_use;
}

bool BatchMemoryBudget::fits(int place, qint64 share) const
{
    if (*m_waiting.begin() != place)
        return false;
    // Nothing held: even a share beyond the whole budget may go, alone.
    return m_held == 0 || m_held + share <= m_bytes;
}
