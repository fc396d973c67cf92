/*
 * Makes the FIFO and, only if that worked, starts a thread that waits out the grace period, then
 * opens the FIFO for writing every 50 ms until the destructor stops it; stopRequested is the one
 * wait, returning at once once m_stop is set.
 */
#include "fifowatchdog.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

FifoWatchdog::FifoWatchdog(const QString &path, std::chrono::milliseconds grace)
    : m_path(path)
{
    m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (m_made)
        m_thread = std::thread(&FifoWatchdog::watch, this, grace);
}

FifoWatchdog::~FifoWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the waiting predicate cannot miss it between its check and its
        // sleep.
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool FifoWatchdog::stopRequested(std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_for(lock, wait, [this] { return m_stop; });
}

void FifoWatchdog::watch(std::chrono::milliseconds grace)
{
    if (stopRequested(grace))
        return;
    const QByteArray path = QFile::encodeName(m_path);
    do {
        // Without a reader at the other end this open fails at once (ENXIO);
        // with one, both opens return.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // Atomic, since the test's thread reads it while this one runs.
            m_released = true;
            ::close(fd);
        }
    } while (!stopRequested(std::chrono::milliseconds(50)));
}

} // namespace testsupport
