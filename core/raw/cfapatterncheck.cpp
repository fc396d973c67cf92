#include "cfapatterncheck.h"

#include <QtGlobal>

namespace {

constexpr quint16 kSubIfds = 330;
constexpr quint16 kCfaRepeatPatternDim = 33421;
constexpr quint16 kCfaPattern = 33422;
constexpr quint16 kKodakCfaPattern = 64777;
constexpr quint16 kShort = 3;
// The one count that sends LibRaw down its X-Trans branch.
constexpr quint32 kXTransColours = 36;
// LibRaw passes over an IFD of more entries, and follows at most this many
// sub-IFDs of one entry.
constexpr quint32 kMaxEntries = 512;
constexpr quint32 kMaxSubIfds = 1000;
// LibRaw parses ten IFDs at most and camera files hold a handful, but LibRaw
// counts in an order of its own (some makers' sub-IFDs it leaves out). So
// every IFD is looked through, up to these bounds; a file past them is no
// camera's and is refused.
constexpr int kMaxIfds = 64;
constexpr int kMaxLinks = 4096;

// The file as LibRaw's stream reads it: LibRaw fills what it reads with 0xff
// first and stops a seek at the end, so every byte past the end reads 0xff.
class TiffReader
{
public:
    TiffReader(const QByteArray &file, bool bigEndian) : m_file(file), m_bigEndian(bigEndian) {}

    quint16 u16(quint64 at) const { return quint16(number(at, 2)); }
    quint32 u32(quint64 at) const { return number(at, 4); }

private:
    quint32 number(quint64 at, int size) const
    {
        quint32 result = 0;
        for (int i = 0; i < size; ++i) {
            const quint64 index = at + quint64(i);
            const quint32 byte = index < quint64(m_file.size()) ? quint8(m_file[qsizetype(index)]) : 0xff;
            result |= byte << 8 * (m_bigEndian ? size - 1 - i : i);
        }
        return result;
    }

    const QByteArray &m_file;
    bool m_bigEndian;
};

struct Entry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    quint64 at;
};

Entry entryAt(const TiffReader &tiff, quint64 at)
{
    return {tiff.u16(at), tiff.u16(at + 2), tiff.u32(at + 4), at};
}

// Where LibRaw reads an entry's value: in the entry when the count times
// LibRaw's size of the type comes to four bytes at most (in 32 bits, as LibRaw
// reckons it), otherwise at the offset the entry holds.
quint64 valueAt(const TiffReader &tiff, const Entry &entry)
{
    static const char sizes[] = "11124811248484";
    const quint32 typeSize = quint32(sizes[entry.type < 14 ? entry.type : 0] - '0');
    return entry.count * typeSize <= 4 ? entry.at + 8 : tiff.u32(entry.at + 8);
}

// LibRaw switches to X-Trans on a repeat of 6 x 6. Only the plain form, two
// shorts in the entry, is taken for one.
bool setsSixBySix(const TiffReader &tiff, const Entry &entry)
{
    return entry.tag == kCfaRepeatPatternDim && entry.type == kShort && entry.count == 2
        && tiff.u16(entry.at + 8) == 6 && tiff.u16(entry.at + 10) == 6;
}

bool overrunsLibRaw(const Entry &entry, bool afterSixBySix)
{
    if (entry.count != kXTransColours)
        return false;
    // Kodak's tag takes the endless copy whatever came before it.
    return entry.tag == kKodakCfaPattern || (entry.tag == kCfaPattern && !afterSixBySix);
}

struct Ifd
{
    quint32 offset;
    bool chained; // in the chain from the header, whose next IFD LibRaw follows
};

// The IFDs still to look through, each once, within the bounds above.
class IfdQueue
{
public:
    explicit IfdQueue(qsizetype fileSize) : m_fileSize(fileSize) {}

    // False when the bounds are passed.
    bool add(const Ifd &ifd)
    {
        if (++m_links > kMaxLinks)
            return false;
        // Nothing there that LibRaw reads as an IFD: at 0 the byte order mark
        // counts more entries than it takes, past the end it reads 0xffff.
        if (ifd.offset == 0 || ifd.offset >= quint64(m_fileSize))
            return true;
        for (int i = 0; i < m_count; ++i) {
            if (m_ifds[i].offset == ifd.offset && m_ifds[i].chained == ifd.chained)
                return true;
        }
        if (m_count == kMaxIfds)
            return false;
        m_ifds[m_count++] = ifd;
        return true;
    }

    bool next(Ifd *ifd)
    {
        if (m_next == m_count)
            return false;
        *ifd = m_ifds[m_next++];
        return true;
    }

private:
    qsizetype m_fileSize;
    Ifd m_ifds[kMaxIfds] = {};
    int m_count = 0;
    int m_next = 0;
    int m_links = 0;
};

bool queueSubIfds(const TiffReader &tiff, const Entry &entry, IfdQueue &queue)
{
    const quint64 list = valueAt(tiff, entry);
    const quint32 count = qMin(entry.count, kMaxSubIfds);
    for (quint32 i = 0; i < count; ++i) {
        if (!queue.add({tiff.u32(list + 4 * quint64(i)), false}))
            return false;
    }
    return true;
}

// Looks through one IFD, queueing the IFDs it leads to: false when an entry
// would overrun LibRaw or the queue's bounds are passed.
bool ifdIsSafe(const TiffReader &tiff, const Ifd &ifd, IfdQueue &queue)
{
    const quint32 entries = tiff.u16(ifd.offset);
    if (entries > kMaxEntries)
        return true;
    bool afterSixBySix = false;
    for (quint32 i = 0; i < entries; ++i) {
        const Entry entry = entryAt(tiff, ifd.offset + 2 + 12 * quint64(i));
        if (overrunsLibRaw(entry, afterSixBySix))
            return false;
        if (entry.tag == kSubIfds && !queueSubIfds(tiff, entry, queue))
            return false;
        afterSixBySix = setsSixBySix(tiff, entry);
    }
    if (!ifd.chained)
        return true;
    return queue.add({tiff.u32(ifd.offset + 2 + 12 * quint64(entries)), true});
}

} // namespace

bool cfaPatternOverrunsLibRaw(const QByteArray &file)
{
    // LibRaw walks the TIFF structure of every file that starts with a byte
    // order mark, whatever number follows it (ORF and RW2 have their own),
    // except Canon's CRW, which it reads as CIFF.
    const bool bigEndian = file.startsWith("MM");
    if ((!bigEndian && !file.startsWith("II")) || file.mid(6, 8) == "HEAPCCDR")
        return false;
    const TiffReader tiff(file, bigEndian);
    IfdQueue queue(file.size());
    queue.add({tiff.u32(4), true});
    Ifd ifd;
    while (queue.next(&ifd)) {
        if (!ifdIsSafe(tiff, ifd, queue))
            return true;
    }
    return false;
}
