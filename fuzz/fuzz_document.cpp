// Feeds arbitrary bytes to the document record the way the program meets a
// file: saved under one of the suffixes it lists, then detected (MIME type by
// content, the animated PNG and WebP byte tests, orientation), measured (a
// full decode when the reader cannot tell the size) and summarised (Exif
// through Exiv2). The last input byte picks the suffix and is not written.
#include "animations.h"
#include "dngmaker.h"
#include "exifjpeg.h"
#include "fuzzsupport.h"
#include "heicmaker.h"
#include "iconfiles.h"
#include "imageallocationlimit.h"
#include "iqdocumentinfo.h"

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <memory>

namespace {

const char *const suffixes[] = {"jpg", "png", "gif", "webp", "tif", "heic", "dng", "ico", "icns", "bmp"};
constexpr int suffixCount = int(sizeof suffixes / sizeof *suffixes);

char choiceOf(const char *suffix)
{
    for (int i = 0; i < suffixCount; ++i) {
        if (qstrcmp(suffixes[i], suffix) == 0)
            return char(i);
    }
    return 0;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? bytes + choiceOf(format) : QByteArray();
}

void writeSeeds(const QDir &dir)
{
    const QImage picture = fixtures::exifJpegPicture(QSize(24, 16));
    for (const char *format : {"png", "bmp", "tif", "webp", "ico", "icns"})
        fuzzsupport::write(dir, QStringLiteral("still.%1").arg(QLatin1String(format)), encoded(picture, format));
    // Exif with every field of the summary, and a broken rational.
    const QString jpeg = dir.filePath(QStringLiteral("made.jpg"));
    if (fixtures::writeExifJpeg(jpeg, QSize(24, 16), 6, fixtures::cameraExifTags()))
        fuzzsupport::write(dir, QStringLiteral("exif.jpg"), fuzzsupport::withChoice(jpeg, choiceOf("jpg")));
    if (fixtures::writeJpegWithExifBlock(jpeg, QSize(16, 16), fixtures::emptyRationalExifTiff()))
        fuzzsupport::write(dir, QStringLiteral("exif-broken.jpg"), fuzzsupport::withChoice(jpeg, choiceOf("jpg")));
    const QList<QImage> frames = fixtures::animationFrames(QSize(16, 12), {Qt::red, Qt::green, Qt::blue});
    const QString animation = dir.filePath(QStringLiteral("made.anim"));
    if (fixtures::makeAnimatedGif(animation, frames, {40, 0, 80}))
        fuzzsupport::write(dir, QStringLiteral("animated.gif"), fuzzsupport::withChoice(animation, choiceOf("gif")));
    if (fixtures::makeAnimatedWebp(animation, frames, {40, 60, 80}))
        fuzzsupport::write(dir, QStringLiteral("animated.webp"), fuzzsupport::withChoice(animation, choiceOf("webp")));
    if (fixtures::makeAnimatedPng(animation, frames, {40, 60, 80}))
        fuzzsupport::write(dir, QStringLiteral("animated.png"), fuzzsupport::withChoice(animation, choiceOf("png")));
    const QByteArray heic = heicmaker::makeHeic({heicmaker::quadrantImage(QSize(32, 24))});
    if (!heic.isEmpty())
        fuzzsupport::write(dir, QStringLiteral("still.heic"), heic + choiceOf("heic"));
    dngmaker::DngOptions dng;
    dng.sensorSize = QSize(48, 32);
    dng.previewPicture = dngmaker::markedPicture(QSize(32, 24));
    fuzzsupport::write(dir, QStringLiteral("camera.dng"), dngmaker::makeDng(dng) + choiceOf("dng"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceMessages();
    fuzzsupport::writeWhenAsked(writeSeeds);
    // The limit every reader of the program decodes under.
    applyImageAllocationLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *suffix = suffixes[data[size - 1] % suffixCount];
    const QString path = fuzzsupport::writeInputFile(data, size, suffix);
    if (path.isEmpty())
        return 0;
    IQDocumentInfo info(path);
    volatile int kind = info.kind();
    (void)kind;
    info.pixelSize();
    info.metadata();
    QFile::remove(path);
    return 0;
}
