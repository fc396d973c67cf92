#include "heifboxreader.h"

#include "heifcodedsize.h"

#include <limits>

namespace {

constexpr quint32 fourcc(const char (&name)[5])
{
    return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 | quint32(uchar(name[2])) << 8
        | quint32(uchar(name[3]));
}

// Honest files nest one or two levels (a grid of coded tiles, an identity
// image over a grid, the alpha grid of a grid); a reference cycle would nest
// for ever.
constexpr int maxDepth = 8;

// Sums stay below this instead of overflowing: 65535 references to items of
// 65535 references each multiply quickly.
constexpr qint64 saturated = std::numeric_limits<qint64>::max() / 2;

qint64 add(qint64 a, qint64 b)
{
    return a > saturated - b ? saturated : a + b;
}

int clampToInt(quint64 value)
{
    return int(qMin<quint64>(value, quint64(std::numeric_limits<int>::max())));
}

// Decoders allocate in whole coding blocks (HEVC's largest, AV1's smallest
// superblock), and every coded picture sets up a decoder of its own: a
// thousand 8 x 8 tiles cost more than their pixels.
qint64 inBlocks(int side)
{
    return (qint64(side) + 63) / 64 * 64;
}

// The item types libheif decodes: coded pictures and images derived from them.
bool decodable(quint32 type)
{
    return type == fourcc("hvc1") || type == fourcc("av01") || type == fourcc("grid") || type == fourcc("iovl")
        || type == fourcc("iden");
}

// Adds the cost of a part decoded with an image (a tile, an auxiliary).
void include(HeifBoxReader::DecodeCost *cost, const HeifBoxReader::DecodeCost &part)
{
    cost->canvasPixels = add(cost->canvasPixels, part.canvasPixels);
    cost->tilePixels = add(cost->tilePixels, part.tilePixels);
    cost->largestPicture = qMax(cost->largestPicture, part.largestPicture);
    cost->longestSide = qMax(cost->longestSide, part.longestSide);
    cost->depth = qMax(cost->depth, part.depth + 1);
}

// Big-endian fields read in order. Reading past the end yields zeros and
// marks the cursor failed, so a parse checks ok() once after its reads.
class Cursor
{
public:
    explicit Cursor(QByteArrayView bytes) : bytes(bytes) {}

    bool ok() const { return !failed; }
    qsizetype position() const { return at; }
    qsizetype remaining() const { return bytes.size() - at; }

    // A field of 0 to 8 bytes.
    quint64 read(int size)
    {
        if (failed || size < 0 || size > 8 || remaining() < size) {
            failed = true;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | uchar(bytes[at++]);
        return value;
    }

    void skip(qint64 count)
    {
        if (failed || count < 0 || count > remaining())
            failed = true;
        else
            at += qsizetype(count);
    }

private:
    QByteArrayView bytes;
    qsizetype at = 0;
    bool failed = false;
};

struct Box
{
    quint32 type = 0;
    QByteArrayView payload;
};

// The box at `at` in `bytes`, `at` moved past it. False at the end, and when
// the box runs past the bytes present (then `truncated` is set).
bool nextBox(QByteArrayView bytes, qsizetype &at, Box &box, bool &truncated)
{
    if (at >= bytes.size())
        return false;
    Cursor cursor(bytes.sliced(at));
    quint64 size = cursor.read(4);
    box.type = quint32(cursor.read(4));
    if (size == 1)
        size = cursor.read(8); // a 64-bit size follows the type
    else if (size == 0)
        size = quint64(bytes.size() - at); // to the end of the enclosing data
    const qsizetype header = cursor.position();
    if (!cursor.ok() || size < quint64(header) || size > quint64(bytes.size() - at)) {
        truncated = true;
        return false;
    }
    box.payload = bytes.sliced(at + header, qsizetype(size) - header);
    at += qsizetype(size);
    return true;
}

} // namespace

HeifBoxReader::HeifBoxReader(const QByteArray &file) : file(file)
{
    qsizetype at = 0;
    Box box;
    bool truncated = false;
    while (nextBox(this->file, at, box, truncated)) {
        if (box.type == fourcc("meta")) {
            readMeta(box.payload);
            return;
        }
    }
    broken = "no meta box";
}

void HeifBoxReader::readMeta(QByteArrayView meta)
{
    QByteArrayView iinf;
    QByteArrayView locations;
    QByteArrayView iref;
    QByteArrayView iprp;
    qsizetype at = 4; // a full box: version and flags come first
    Box box;
    bool truncated = meta.size() < at;
    const struct
    {
        quint32 type;
        QByteArrayView *box;
    } wanted[] = {{fourcc("iinf"), &iinf}, {fourcc("iloc"), &locations}, {fourcc("idat"), &idat},
                  {fourcc("iref"), &iref}, {fourcc("iprp"), &iprp}};
    while (!truncated && nextBox(meta, at, box, truncated)) {
        for (const auto &child : wanted) {
            if (box.type == child.type && child.box->isNull()) // the first counts, as for libheif
                *child.box = box.payload;
        }
    }
    if (truncated) {
        broken = "meta box truncated";
        return;
    }
    readItemInfo(iinf);
    if (!broken)
        readLocations(locations);
    if (!broken)
        readReferences(iref);
    if (!broken)
        readProperties(iprp);
}

void HeifBoxReader::readItemInfo(QByteArrayView iinf)
{
    Cursor cursor(iinf);
    const int version = int(cursor.read(1));
    cursor.skip(3);
    cursor.read(version == 0 ? 2 : 4); // entry_count: the boxes present count, not this
    if (!cursor.ok()) {
        broken = "no item information";
        return;
    }
    qsizetype at = cursor.position();
    Box box;
    bool truncated = false;
    while (nextBox(iinf, at, box, truncated)) {
        if (box.type != fourcc("infe"))
            continue;
        Cursor entry(box.payload);
        const int entryVersion = int(entry.read(1));
        entry.skip(3);
        if (entryVersion < 2)
            continue; // older entries carry no item type: no image
        const quint32 id = quint32(entry.read(entryVersion == 2 ? 2 : 4));
        entry.skip(2); // item_protection_index
        const quint32 type = quint32(entry.read(4));
        if (!entry.ok()) {
            broken = "item information truncated";
            return;
        }
        Item &item = items[id];
        // An item listed twice may be read one way here and another in libheif.
        item.duplicate = item.listed;
        item.listed = true;
        item.type = type;
    }
    if (truncated)
        broken = "item information truncated";
}

void HeifBoxReader::readLocations(QByteArrayView box)
{
    iloc = box;
    Cursor cursor(iloc);
    const int version = int(cursor.read(1));
    cursor.skip(3);
    const int sizes = int(cursor.read(1));
    const int moreSizes = int(cursor.read(1));
    offsetSize = sizes >> 4;
    lengthSize = sizes & 0xf;
    const int baseOffsetSize = moreSizes >> 4;
    indexSize = version >= 1 ? moreSizes & 0xf : 0;
    const quint32 count = quint32(cursor.read(version < 2 ? 2 : 4));
    if (!cursor.ok() || version > 2 || offsetSize > 8 || lengthSize > 8 || baseOffsetSize > 8 || indexSize > 8) {
        broken = "no readable item locations";
        return;
    }
    const int extentBytes = indexSize + offsetSize + lengthSize;
    // Every entry takes at least six bytes, so the bytes present end the
    // loop long before a made-up count would.
    for (quint32 i = 0; i < count && cursor.ok(); ++i) {
        const quint32 id = quint32(cursor.read(version < 2 ? 2 : 4));
        const int method = version >= 1 ? int(cursor.read(2) & 0xf) : 0;
        const quint64 dataReference = cursor.read(2);
        const quint64 baseOffset = cursor.read(baseOffsetSize);
        const int extents = int(cursor.read(2));
        const qsizetype extentsAt = cursor.position();
        cursor.skip(qint64(extents) * extentBytes);
        const auto found = items.find(id);
        if (!cursor.ok() || found == items.end())
            continue;
        found->duplicate = found->duplicate || found->located;
        found->located = true;
        // Only data in this file, at an offset in the file or in idat, is
        // read; extents that take no bytes would let a few bytes list
        // thousands of them.
        found->dataUsable = dataReference == 0 && (method == 0 || method == 1) && extents >= 1
            && (extentBytes > 0 || extents == 1);
        found->method = method;
        found->baseOffset = baseOffset;
        found->extentCount = extents;
        found->extentsAt = extentsAt;
    }
    if (!cursor.ok())
        broken = "item locations truncated";
}

void HeifBoxReader::readReferences(QByteArrayView iref)
{
    if (iref.isNull())
        return; // no derived images
    Cursor cursor(iref);
    const int idSize = cursor.read(1) == 0 ? 2 : 4;
    cursor.skip(3);
    qsizetype at = cursor.position();
    Box box;
    bool truncated = !cursor.ok();
    while (!truncated && nextBox(iref, at, box, truncated)) {
        Cursor entry(box.payload);
        const quint32 from = quint32(entry.read(idSize));
        const int count = int(entry.read(2));
        if (!entry.ok() || entry.remaining() < qint64(count) * idSize) {
            truncated = true;
            break;
        }
        if (box.type == fourcc("auxl")) {
            // An auxiliary image names the images it belongs to.
            for (int i = 0; i < count; ++i) {
                const auto master = items.find(quint32(entry.read(idSize)));
                if (master != items.end())
                    master->auxiliaries.append(from);
            }
            continue;
        }
        const auto found = items.find(from);
        if (box.type != fourcc("dimg") || found == items.end())
            continue;
        if (++found->referenceLists > 1)
            continue;
        found->derivedFrom.reserve(count); // checked against the bytes present above
        for (int i = 0; i < count; ++i)
            found->derivedFrom.append(quint32(entry.read(idSize)));
    }
    if (truncated)
        broken = "item references truncated";
}

void HeifBoxReader::readProperties(QByteArrayView iprp)
{
    QVector<Box> properties;
    QVector<QByteArrayView> associations;
    qsizetype at = 0;
    Box box;
    bool truncated = false;
    bool haveProperties = false;
    while (!truncated && nextBox(iprp, at, box, truncated)) {
        if (box.type == fourcc("ipma")) {
            associations.append(box.payload);
        } else if (box.type == fourcc("ipco") && !haveProperties) {
            haveProperties = true;
            qsizetype inner = 0;
            Box property;
            while (nextBox(box.payload, inner, property, truncated))
                properties.append(property); // at least 8 bytes each
        }
    }

    for (const QByteArrayView ipma : std::as_const(associations)) {
        Cursor cursor(ipma);
        const int version = int(cursor.read(1));
        const bool wideIndex = cursor.read(3) & 1;
        const quint32 count = quint32(cursor.read(4));
        for (quint32 i = 0; i < count && cursor.ok(); ++i) {
            const quint32 id = quint32(cursor.read(version < 1 ? 2 : 4));
            const int associated = int(cursor.read(1));
            const auto found = items.find(id);
            for (int j = 0; j < associated && cursor.ok(); ++j) {
                // The top bit marks an essential property; index 0 is none.
                const int index = wideIndex ? int(cursor.read(2) & 0x7fff) : int(cursor.read(1) & 0x7f);
                if (found == items.end() || index == 0 || index > properties.size())
                    continue;
                const Box &property = properties.at(index - 1);
                if (property.type == fourcc("ispe") && !found->declared.isValid()) {
                    Cursor extent(property.payload);
                    extent.skip(4);
                    const quint64 width = extent.read(4);
                    const quint64 height = extent.read(4);
                    if (extent.ok())
                        found->declared = QSize(clampToInt(width), clampToInt(height));
                } else if ((property.type == fourcc("hvcC") || property.type == fourcc("av1C"))
                           && found->config.isNull()) {
                    found->configType = property.type;
                    found->config = property.payload;
                }
            }
        }
        truncated = truncated || !cursor.ok();
    }
    if (truncated)
        broken = "item properties truncated";
}

bool HeifBoxReader::itemData(const Item &item, qsizetype maxBytes, QByteArray *head,
                             QByteArrayView *firstExtent) const
{
    const QByteArrayView source = item.method == 1 ? idat : file;
    if (!item.located || !item.dataUsable || source.isNull())
        return false;
    Cursor cursor(iloc.sliced(item.extentsAt));
    const quint64 size = quint64(source.size());
    for (int e = 0; e < item.extentCount; ++e) {
        cursor.read(indexSize);
        const quint64 offset = cursor.read(offsetSize);
        quint64 length = cursor.read(lengthSize);
        if (!cursor.ok() || item.baseOffset > size || offset > size - item.baseOffset)
            return false;
        const quint64 start = item.baseOffset + offset;
        if (length == 0)
            length = size - start; // a length of 0 stands for the rest of the data
        // libheif lets an idat extent run a few bytes past the payload, into
        // whatever follows; such a file is refused rather than read the same way.
        if (length > size - start)
            return false;
        const QByteArrayView extent = source.sliced(qsizetype(start), qsizetype(length));
        if (e == 0 && firstExtent)
            *firstExtent = extent;
        if (!head)
            break;
        head->append(extent.first(qMin(extent.size(), maxBytes - head->size())));
        if (head->size() >= maxBytes)
            break;
    }
    return true;
}

bool HeifBoxReader::decodeCost(quint32 id, DecodeCost *cost, const char **problem)
{
    if (broken) {
        *problem = broken;
        return false;
    }
    return costOf(id, 0, cost, problem);
}

bool HeifBoxReader::costOf(quint32 id, int depth, DecodeCost *cost, const char **problem)
{
    const auto done = known.constFind(id);
    if (depth > maxDepth || (done != known.cend() && depth + done->depth > maxDepth)) {
        *problem = "images nested too deeply";
        return false;
    }
    if (done != known.cend()) {
        *cost = *done;
        return true;
    }
    const auto found = items.constFind(id);
    if (found == items.cend()) {
        *problem = "reference to a missing item";
        return false;
    }
    if (found->duplicate) {
        *problem = "item listed twice";
        return false;
    }

    if (!decodable(found->type)) {
        *problem = "item type not decodable";
        return false;
    }
    DecodeCost result;
    const bool coded = found->type == fourcc("hvc1") || found->type == fourcc("av01");
    if (!(coded ? codedCost(*found, &result, problem) : derivedCost(*found, depth, &result, problem)))
        return false;
    // libheif decodes an image's alpha plane with it, and an alpha image can be
    // a grid too. Every decodable auxiliary counts (depth maps as well): an
    // honest one is no larger than its image.
    for (const quint32 auxiliary : found->auxiliaries) {
        const auto aux = items.constFind(auxiliary);
        if (aux == items.cend() || !decodable(aux->type))
            continue;
        DecodeCost part;
        if (!costOf(auxiliary, depth + 1, &part, problem))
            return false;
        include(&result, part);
    }
    if (found->declared.isValid())
        result.longestSide = qMax(result.longestSide, qMax(found->declared.width(), found->declared.height()));
    known.insert(id, result);
    *cost = result;
    return true;
}

bool HeifBoxReader::codedCost(const Item &item, DecodeCost *cost, const char **problem) const
{
    const bool hevc = item.type == fourcc("hvc1");
    if (item.configType != (hevc ? fourcc("hvcC") : fourcc("av1C"))) {
        *problem = "coded image without its configuration";
        return false;
    }
    QByteArrayView data; // stays empty when the data cannot be read: libheif fails on it too
    itemData(item, 0, nullptr, &data);
    const QSize coded = hevc ? heifcodedsize::hevc(item.config, data) : heifcodedsize::av1(item.config, data);
    if (!coded.isValid()) {
        *problem = "no readable sequence header";
        return false;
    }
    cost->tilePixels = inBlocks(coded.width()) * inBlocks(coded.height());
    cost->largestPicture = qint64(coded.width()) * coded.height();
    cost->longestSide = qMax(coded.width(), coded.height());
    return true;
}

bool HeifBoxReader::derivedCost(const Item &item, int depth, DecodeCost *cost, const char **problem)
{
    if (item.referenceLists > 1) {
        *problem = "derived image with several lists of sources";
        return false;
    }
    const QVector<quint32> &sources = item.derivedFrom;
    if (item.type == fourcc("iden")) {
        if (sources.size() != 1) {
            *problem = "identity image without exactly one source";
            return false;
        }
    } else {
        // grid: version, flags, rows - 1, columns - 1, output width and height;
        // iovl: version, flags, four 16-bit fill values, output width and
        // height. Bit 0 of the flags makes the sizes 32 bits wide.
        QByteArray head;
        if (!itemData(item, 20, &head, nullptr)) {
            *problem = "derived image description missing or out of bounds";
            return false;
        }
        Cursor description(head);
        const quint64 version = description.read(1);
        const int fieldSize = (description.read(1) & 1) ? 4 : 2;
        if (item.type == fourcc("grid")) {
            const qsizetype rows = qsizetype(description.read(1)) + 1;
            const qsizetype columns = qsizetype(description.read(1)) + 1;
            if (rows * columns != sources.size()) {
                *problem = "grid tile count differs from its references";
                return false;
            }
        } else {
            description.skip(8);
        }
        const quint64 width = description.read(fieldSize);
        const quint64 height = description.read(fieldSize);
        if (!description.ok() || version != 0) {
            *problem = "derived image description unreadable";
            return false;
        }
        if (width == 0 || height == 0) {
            *problem = "derived image of no pixels";
            return false;
        }
        const QSize canvas(clampToInt(width), clampToInt(height));
        cost->canvasPixels = qint64(canvas.width()) * canvas.height();
        cost->largestPicture = cost->canvasPixels;
        cost->longestSide = qMax(canvas.width(), canvas.height());
    }

    for (const quint32 source : sources) {
        DecodeCost part;
        if (!costOf(source, depth + 1, &part, problem))
            return false;
        include(cost, part);
    }
    return true;
}
