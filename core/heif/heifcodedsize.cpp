#include "heifcodedsize.h"

#include <QtEndian>

#include <limits>

namespace heifcodedsize {

namespace {

// Units read from the head of the coded data: parameter sets come before the
// first picture, and the cap keeps a run of empty units from costing time.
constexpr int maxHeadUnits = 32;

// Reads bits most significant first. With `rbsp` set it drops HEVC's
// emulation-prevention bytes (a 3 after two zero bytes). Reading past the end
// yields zeros and marks the reader failed.
class BitReader
{
public:
    BitReader(QByteArrayView bytes, bool rbsp) : bytes(bytes), rbsp(rbsp) {}

    bool ok() const { return !failed; }

    quint32 bit()
    {
        if (left == 0 && !loadByte()) {
            failed = true;
            return 0;
        }
        --left;
        return (current >> left) & 1;
    }

    // Up to 32 bits.
    quint32 bits(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 1) | bit();
        return value;
    }

    void skip(int count)
    {
        for (int i = 0; i < count && !failed; ++i)
            bit();
    }

    // HEVC's unsigned Exp-Golomb code.
    quint32 ue()
    {
        int zeros = 0;
        while (bit() == 0 && !failed) {
            if (++zeros > 31) {
                failed = true;
                return 0;
            }
        }
        return quint32((quint64(1) << zeros) - 1 + bits(zeros));
    }

    // AV1's uvlc(): past 31 leading zeros the value saturates and no value
    // bits follow.
    void skipUvlc()
    {
        int zeros = 0;
        while (bit() == 0 && !failed)
            ++zeros;
        if (zeros < 32)
            skip(zeros);
    }

private:
    bool loadByte()
    {
        if (at >= bytes.size())
            return false;
        uchar byte = uchar(bytes[at++]);
        if (rbsp && zeros >= 2 && byte == 3) {
            if (at >= bytes.size())
                return false;
            byte = uchar(bytes[at++]);
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        current = byte;
        left = 8;
        return true;
    }

    QByteArrayView bytes;
    bool rbsp;
    qsizetype at = 0;
    int zeros = 0;
    quint32 current = 0;
    int left = 0;
    bool failed = false;
};

int clampToInt(quint32 value)
{
    return int(qMin<quint32>(value, quint32(std::numeric_limits<int>::max())));
}

QSize largest(const QSize &a, const QSize &b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return a.expandedTo(b);
}

int hevcUnitType(QByteArrayView unit)
{
    return unit.isEmpty() ? -1 : (uchar(unit[0]) >> 1) & 0x3f;
}

// The luma picture size of an HEVC sequence parameter set (NAL unit type 33),
// before the conformance window crops it: what the decoder allocates.
QSize hevcSequenceSize(QByteArrayView unit)
{
    constexpr int sequenceParameterSet = 33;
    if (hevcUnitType(unit) != sequenceParameterSet || unit.size() < 3)
        return {};
    BitReader reader(unit.sliced(2), true); // past the 2-byte NAL unit header
    reader.skip(4);                      // sps_video_parameter_set_id
    const int subLayers = int(reader.bits(3));
    reader.skip(1);  // sps_temporal_id_nesting_flag
    reader.skip(96); // general profile, tier, compatibility and constraint flags, level
    bool profilePresent[8] = {};
    bool levelPresent[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profilePresent[i] = reader.bit();
        levelPresent[i] = reader.bit();
    }
    if (subLayers > 0)
        reader.skip(2 * (8 - subLayers)); // reserved_zero_2bits
    for (int i = 0; i < subLayers; ++i) {
        if (profilePresent[i])
            reader.skip(88);
        if (levelPresent[i])
            reader.skip(8);
    }
    reader.ue(); // sps_seq_parameter_set_id
    if (reader.ue() == 3)
        reader.skip(1); // separate_colour_plane_flag
    const quint32 width = reader.ue();
    const quint32 height = reader.ue();
    if (!reader.ok())
        return {};
    return QSize(clampToInt(width), clampToInt(height));
}

struct Obu
{
    int type = 0;
    QByteArrayView payload;
};

// The OBU at `at`, which moves past it; false when it runs past the bytes.
bool nextObu(QByteArrayView bytes, qsizetype &at, Obu &obu)
{
    if (at >= bytes.size())
        return false;
    const uchar header = uchar(bytes[at++]);
    obu.type = (header >> 3) & 0xf;
    if (header & 0x04) // obu_extension_flag: one more header byte
        ++at;
    if (at > bytes.size())
        return false;
    quint64 size = quint64(bytes.size() - at); // without a size field: to the end
    if (header & 0x02) {                        // obu_has_size_field: leb128
        size = 0;
        for (int i = 0;; ++i) {
            if (i == 8 || at >= bytes.size())
                return false;
            const uchar byte = uchar(bytes[at++]);
            size |= quint64(byte & 0x7f) << (7 * i);
            if (!(byte & 0x80))
                break;
        }
        if (size > quint64(bytes.size() - at))
            return false;
    }
    obu.payload = bytes.sliced(at, qsizetype(size));
    at += qsizetype(size);
    return true;
}

// max_frame_width_minus_1 + 1 and max_frame_height_minus_1 + 1 of an AV1
// sequence header OBU: no frame of the sequence is larger.
QSize av1SequenceSize(QByteArrayView payload)
{
    BitReader reader(payload, false);
    reader.skip(3); // seq_profile
    reader.skip(1); // still_picture
    if (reader.bit()) { // reduced_still_picture_header
        reader.skip(5); // seq_level_idx[0]
    } else {
        bool decoderModel = false;
        int delayBits = 0;
        if (reader.bit()) { // timing_info_present_flag
            reader.skip(64); // num_units_in_display_tick, time_scale
            if (reader.bit()) // equal_picture_interval
                reader.skipUvlc();
            decoderModel = reader.bit();
            if (decoderModel) {
                delayBits = int(reader.bits(5)) + 1; // buffer_delay_length_minus_1
                reader.skip(32 + 5 + 5);
            }
        }
        const bool initialDelay = reader.bit();
        const int points = int(reader.bits(5)) + 1;
        for (int i = 0; i < points && reader.ok(); ++i) {
            reader.skip(12);             // operating_point_idc
            if (reader.bits(5) > 7)      // seq_level_idx
                reader.skip(1);          // seq_tier
            if (decoderModel && reader.bit())
                reader.skip(2 * delayBits + 1); // decoder and encoder buffer delays, low_delay_mode_flag
            if (initialDelay && reader.bit())
                reader.skip(4);
        }
    }
    const int widthBits = int(reader.bits(4)) + 1;
    const int heightBits = int(reader.bits(4)) + 1;
    const quint32 width = reader.bits(widthBits) + 1;
    const quint32 height = reader.bits(heightBits) + 1;
    if (!reader.ok())
        return {};
    return QSize(int(width), int(height));
}

// Sequence headers among the OBUs of `bytes`, up to the first frame.
QSize av1SizeFromObus(QByteArrayView bytes)
{
    enum { sequenceHeader = 1, frameHeader = 3, tileGroup = 4, frame = 6, redundantFrameHeader = 7, tileList = 8 };
    QSize found;
    qsizetype at = 0;
    Obu obu;
    for (int i = 0; i < maxHeadUnits && nextObu(bytes, at, obu); ++i) {
        if (obu.type == sequenceHeader)
            found = largest(found, av1SequenceSize(obu.payload));
        else if (obu.type == frameHeader || obu.type == tileGroup || obu.type == frame
                 || obu.type == redundantFrameHeader || obu.type == tileList)
            break;
    }
    return found;
}

} // namespace

QSize hevc(QByteArrayView config, QByteArrayView data)
{
    QSize found;
    // hvcC: 22 bytes of profile and format fields, the array count, then the
    // arrays of NAL units, each unit behind a 16-bit length.
    constexpr qsizetype arraysAt = 23;
    if (config.size() >= arraysAt) {
        const int arrays = uchar(config[arraysAt - 1]);
        qsizetype at = arraysAt;
        for (int a = 0; a < arrays && config.size() - at >= 3; ++a) {
            const int units = qFromBigEndian<quint16>(config.data() + at + 1);
            at += 3;
            for (int u = 0; u < units && config.size() - at >= 2; ++u) {
                const qsizetype length = qFromBigEndian<quint16>(config.data() + at);
                at += 2;
                if (length > config.size() - at)
                    break;
                found = largest(found, hevcSequenceSize(config.sliced(at, length)));
                at += length;
            }
        }
    }

    qsizetype at = 0;
    for (int i = 0; i < maxHeadUnits && data.size() - at >= 4; ++i) {
        const quint32 length = qFromBigEndian<quint32>(data.data() + at);
        at += 4;
        if (length > quint64(data.size() - at))
            break;
        const QByteArrayView unit = data.sliced(at, qsizetype(length));
        at += qsizetype(length);
        if (hevcUnitType(unit) >= 0 && hevcUnitType(unit) < 32)
            break; // a slice: its picture uses the parameter sets read so far
        found = largest(found, hevcSequenceSize(unit));
    }
    return found;
}

QSize av1(QByteArrayView config, QByteArrayView data)
{
    // av1C: 4 bytes of profile and format fields, then configuration OBUs.
    constexpr qsizetype obusAt = 4;
    const QSize fromConfig = config.size() > obusAt ? av1SizeFromObus(config.sliced(obusAt)) : QSize();
    return largest(fromConfig, av1SizeFromObus(data));
}

} // namespace heifcodedsize
