#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testsupport {

// A FIFO made at a test path, for code that must never open one for reading:
// such an open waits for a writer, for good. The watchdog is a safety net, not
// a clock: on code that does block, it lets the test go on to fail instead of
// hanging the suite. After a grace period it becomes the writer, again and
// again until it is destroyed, so that every open waiting at the FIFO returns
// (to an empty file); released() then tells that it had to.
//
// Code that leaves the FIFO alone never opens it, so the watchdog never finds
// a reader there, however slow the test.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString &path, std::chrono::milliseconds grace = std::chrono::seconds(10));
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    // The FIFO is there.
    bool made() const { return m_made; }
    // A reader was waiting at the FIFO and had to be let go.
    bool released() const { return m_released; }

private:
    void watch(std::chrono::milliseconds grace);
    bool stopRequested(std::chrono::milliseconds wait);

    const QString m_path;
    bool m_made = false;
    std::atomic<bool> m_released{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace testsupport
