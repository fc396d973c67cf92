// Feeds arbitrary bytes to the HEIF handler the way an image reader would:
// brand test, size, image count, then every top-level image decoded.
#include "fuzzsupport.h"
#include "heicmaker.h"
#include "imageallocationlimit.h"
#include "qheifhandler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

// More images than this only repeat the same code paths more slowly.
constexpr int maxImagesPerInput = 8;

void writeSeeds(const QDir &dir)
{
    const QByteArray single = heicmaker::makeHeic({heicmaker::quadrantImage(QSize(64, 48))});
    fuzzsupport::write(dir, QStringLiteral("seed-single.heic"), single);
    fuzzsupport::write(dir, QStringLiteral("seed-odd.heic"),
              heicmaker::makeHeic({heicmaker::quadrantImage(QSize(33, 17))}, 0, 30));
    fuzzsupport::write(dir, QStringLiteral("seed-collection.heic"),
              heicmaker::makeHeic({heicmaker::quadrantImage(QSize(64, 48)),
                                   heicmaker::quadrantImage(QSize(40, 30)),
                                   heicmaker::quadrantImage(QSize(33, 17))},
                                  1, 30));
    QImage translucent(24, 16, QImage::Format_ARGB32);
    translucent.fill(QColor(200, 100, 50, 128));
    fuzzsupport::write(dir, QStringLiteral("seed-alpha.heic"), heicmaker::makeHeic({translucent}));
    for (const char *brand : {"mif1", "msf1", "hevc"})
        fuzzsupport::write(dir, QStringLiteral("seed-brand-%1.heic").arg(QLatin1String(brand)),
                  heicmaker::withMajorBrand(single, brand));
    fuzzsupport::write(dir, QStringLiteral("seed-declared-large.heic"),
              heicmaker::withDeclaredSize(single, QSize(20000, 20000)));
    // Grids of four tiles, so that mutations reach the item boxes and the
    // parameter sets the grid check reads.
    for (const auto codec : {heicmaker::Codec::Hevc, heicmaker::Codec::Av1}) {
        QList<heicmaker::CodedPicture> tiles;
        for (const QColor &colour : heicmaker::quadrantColours()) {
            QImage tile(32, 24, QImage::Format_RGB32);
            tile.fill(colour);
            tiles << heicmaker::encodePicture(tile, codec);
        }
        if (tiles.first().data.isEmpty())
            continue;
        fuzzsupport::write(dir, QStringLiteral("seed-grid-%1.heic").arg(codec == heicmaker::Codec::Hevc ? "hevc" : "av1"),
                  heicmaker::assembleHeif(heicmaker::gridItems(tiles, 2, 2, QSize(60, 44), QSize(60, 44)), 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceMessages();
    fuzzsupport::writeWhenAsked(writeSeeds);
    // The program's own limit: a slow or greedy decode below it is a finding
    // (fuzz/run.sh gives this target the memory to match).
    applyImageAllocationLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    if (!handler.canRead())
        return 0;
    handler.option(QImageIOHandler::Size);
    const int count = qMin(handler.imageCount(), maxImagesPerInput);
    for (int i = 0; i < count; ++i) {
        if (!handler.jumpToImage(i))
            break;
        QImage image;
        if (!handler.read(&image))
            continue;
        // Touch every pixel byte so a wrong stride or size shows up as an overread.
        unsigned sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y);
            for (qsizetype x = 0; x < qsizetype(image.width()) * image.depth() / 8; ++x)
                sum += line[x];
        }
        volatile unsigned sink = sum;
        (void)sink;
    }
    return 0;
}
