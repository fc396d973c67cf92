#include "batchmemorybudget.h"

#include <QMutexLocker>
#include <QtNumeric>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace {

constexpr qint64 oneGigabyte = qint64(1) << 30;
// A working copy is never narrower than this: Qt's smooth scaler works on
// 32-bit pixels.
constexpr qint64 workingBytesPerPixel = 4;
// Where a share stops growing: a share this large runs alone.
constexpr qint64 saturated = std::numeric_limits<qint64>::max();

qint64 physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return qint64(pages) * qint64(pageSize);
}

// Two sides of at most INT_MAX multiply without overflow.
qint64 pixels(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * qint64(size.height()) : 0;
}

// a * b and a + b of counts that are never negative, saturated.
qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    return qMulOverflow(a, b, &product) ? saturated : product;
}

qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    return qAddOverflow(a, b, &sum) ? saturated : sum;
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
    const qint64 source = saturatedProduct(pixels(decoded), decodedBytes + workingBytes);
    const qint64 converted = saturatedProduct(pixels(output), 2 * workingBytes);
    return saturatedSum(source, converted);
}

bool BatchMemoryBudget::acquire(int place, qint64 share)
{
    share = std::max<qint64>(share, 0);
    QMutexLocker lock(&m_mutex);
    m_waiting.insert(place);
    while (!m_stopped && !fits(place, share))
        m_released.wait(&m_mutex);
    m_waiting.erase(place);
    if (m_stopped)
        return false;
    // No overflow: it fitted beside what is held, or nothing was held.
    m_held += share;
    m_use.peakBytes = std::max(m_use.peakBytes, m_held);
    m_use.largestShare = std::max(m_use.largestShare, share);
    // The next in line may fit beside this one.
    m_released.wakeAll();
    return true;
}

void BatchMemoryBudget::release(qint64 share)
{
    QMutexLocker lock(&m_mutex);
    m_held -= std::max<qint64>(share, 0);
    m_released.wakeAll();
}

void BatchMemoryBudget::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
    m_released.wakeAll();
}

bool BatchMemoryBudget::waits(int place) const
{
    QMutexLocker lock(&m_mutex);
    return m_waiting.count(place) != 0;
}

BatchMemoryBudget::Use BatchMemoryBudget::use() const
{
    QMutexLocker lock(&m_mutex);
    Use use = m_use;
    use.heldBytes = m_held;
    return use;
}

bool BatchMemoryBudget::fits(int place, qint64 share) const
{
    if (*m_waiting.begin() != place)
        return false;
    // Nothing held: even a share beyond the whole budget may go, alone.
    // Written as a difference, which cannot overflow, as a sum could.
    return m_held == 0 || share <= m_bytes - m_held;
}
