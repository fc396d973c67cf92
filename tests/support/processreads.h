#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace testsupport {

// Bytes this process has read through read calls so far, from the page cache
// or the disk alike (Linux counts them in /proc/self/io); -1 where the
// system does not count them. The difference across some work tells how
// often it read its files, whatever the machine's speed.
inline qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The kernel's high-water mark of this process's resident memory, in kB; -1
// where the system keeps none.
inline qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the high-water mark again from what is resident now, where the
// kernel lets a process do so; the mark then tells the peak of what follows.
inline void restartPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace testsupport
