// Feeds arbitrary bytes through a QBuffer to the camera-raw plug-in: the
// content probe, the size query and a read along one of the two decode paths.
#include "dngmaker.h"
#include "qrawplugin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageIOHandler>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void writeSeed(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void writeSeeds(const QString &path)
{
    const QDir dir(path);
    const struct
    {
        dngmaker::Preview preview;
        const char *name;
    } previews[] = {{dngmaker::Preview::Jpeg, "jpeg"},
                    {dngmaker::Preview::Rgb, "rgb"},
                    {dngmaker::Preview::None, "none"}};
    // Small files keep each run short; LibRaw wants at least 22 pixels a side.
    for (const auto &preview : previews) {
        for (int orientation : {1, 3, 6, 8}) {
            dngmaker::DngOptions options;
            options.sensorSize = QSize(48, 32);
            options.preview = preview.preview;
            options.previewPicture = dngmaker::markedPicture(QSize(32, 24));
            options.orientation = orientation;
            writeSeed(dir, QStringLiteral("dng-%1-%2").arg(QLatin1String(preview.name)).arg(orientation),
                      dngmaker::makeDng(options));
        }
    }
    writeSeed(dir, QStringLiteral("nokia"), dngmaker::makeNokiaRaw(QSize(32, 24)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString seeds = qEnvironmentVariable("VELLUMIX_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    // The last byte picks what runs: the content probe (a LibRaw processor of
    // its own, costly under ASan, so not every time) and the decode path.
    const uint8_t choice = size > 0 ? data[size - 1] : 0;
    static QRawPlugin plugin;
    if (choice & 2)
        plugin.capabilities(&buffer, QByteArray());
    const std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "dng"));
    handler->option(QImageIOHandler::Size);
    // A small read takes the embedded preview.
    if (choice & 1)
        handler->setOption(QImageIOHandler::ScaledSize, QSize(16, 16));
    QImage image;
    handler->read(&image);
    return 0;
}
