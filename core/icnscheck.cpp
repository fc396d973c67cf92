#include "icnscheck.h"

#include "regularfile.h"

#include <QtEndian>

namespace {

constexpr qint64 kHeaderSize = 8; // four-character type, then a big-endian length

// The header at offset: its type, and its length (0 when it cannot be read).
QByteArray headerAt(QFile &file, qint64 offset, qint64 *length)
{
    *length = 0;
    if (!file.seek(offset))
        return QByteArray();
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize)
        return QByteArray();
    *length = qFromBigEndian<quint32>(header.constData() + 4);
    return header.left(4);
}

// Every pair of a table of contents names an entry's type and whole length.
bool tableFits(QFile &file, qint64 offset, qint64 length)
{
    for (qint64 pair = offset + kHeaderSize; pair + kHeaderSize <= offset + length; pair += kHeaderSize) {
        qint64 listed = 0;
        headerAt(file, pair, &listed);
        if (listed < kHeaderSize || listed > file.size())
            return false;
    }
    return true;
}

bool entriesFit(QFile &file)
{
    qint64 offset = kHeaderSize;
    while (offset + kHeaderSize <= file.size()) {
        qint64 length = 0;
        const QByteArray type = headerAt(file, offset, &length);
        if (length < kHeaderSize || offset + length > file.size())
            return false;
        if (type == "TOC " && !tableFits(file, offset, length))
            return false;
        offset += length;
    }
    return true;
}

} // namespace

bool isDamagedIcns(const QString &path)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(4) != "icns")
        return false;
    return !entriesFit(file);
}
