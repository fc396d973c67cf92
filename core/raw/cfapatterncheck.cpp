#include "cfapatterncheck.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint16 kCfaRepeatPatternDim = 33421;
constexpr quint16 kCfaPattern = 33422;
constexpr quint16 kKodakCfaPattern = 64777;
constexpr quint16 kShort = 3;
// The one count that sends LibRaw down its X-Trans branch.
constexpr quint32 kXTransColours = 36;
constexpr qsizetype kEntrySize = 12;
// 36 as the low byte of a count: where it stands within an entry.
constexpr char kCountByte = char(kXTransColours);
constexpr qsizetype kLittleEndianCountAt = 4;
constexpr qsizetype kBigEndianCountAt = 7;

// Numbers of an IFD entry in the file's byte order.
struct ByteOrder
{
    bool big;

    quint16 u16(const char *at) const { return big ? qFromBigEndian<quint16>(at) : qFromLittleEndian<quint16>(at); }
    quint32 u32(const char *at) const { return big ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at); }
};

// The plain 6 x 6 repeat of an X-Trans sensor: two SHORTs of 6 in the entry.
bool sixBySixRepeat(ByteOrder order, const char *entry)
{
    return order.u16(entry) == kCfaRepeatPatternDim && order.u16(entry + 2) == kShort && order.u32(entry + 4) == 2
        && order.u16(entry + 8) == 6 && order.u16(entry + 10) == 6;
}

// Whether an IFD entry that LibRaw would copy without end may start at
// `entry`. The caller has checked that the entry's tag and count lie within
// the file.
bool overrunningEntry(ByteOrder order, const char *begin, const char *entry)
{
    if (order.u32(entry + 4) != kXTransColours)
        return false;
    const quint16 tag = order.u16(entry);
    if (tag == kKodakCfaPattern)
        return true;
    if (tag != kCfaPattern)
        return false;
    // Only a 6 x 6 repeat in the entry just before makes the copy a bounded one.
    return entry - begin < kEntrySize || !sixBySixRepeat(order, entry - kEntrySize);
}

} // namespace

bool cfaPatternOverrunsLibRaw(const QByteArray &file)
{
    // Every place where a count of 36 could stand, found by its low byte:
    // a search the C library does many bytes at a time, so a raw file of
    // tens of megabytes costs a few milliseconds.
    const char *begin = file.constData();
    const char *end = begin + file.size();
    for (const char *at = begin; at < end;) {
        const char *found = static_cast<const char *>(std::memchr(at, kCountByte, size_t(end - at)));
        if (!found)
            return false;
        const char *little = found - kLittleEndianCountAt;
        const char *big = found - kBigEndianCountAt;
        if (little >= begin && end - little >= 8 && overrunningEntry(ByteOrder{false}, begin, little))
            return true;
        if (big >= begin && overrunningEntry(ByteOrder{true}, begin, big))
            return true;
        at = found + 1;
    }
    return false;
}
