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

} // namespace testsupport
