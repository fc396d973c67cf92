#include "iqexportthread.h"

#include "imageallocationlimit.h"
#include "imagesequencereader.h"
#include "iqconvertengine.h"
#include "iqgifskisavinghelper.h"
#include "iqimagesavinghelper.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"
#include "staletemporaries.h"

#include <QImageReader>

#include <algorithm>

namespace {

// A GIF stores delays in hundredths of a second; a shorter frame would not
// advance the animation's clock and the encoder would drop every frame after
// the first.
constexpr int shortestGifFrameMs = 10;

} // namespace

IQExportThread::IQExportThread(IQImageFile *file, IQConvertSettings *settings, const QImage &currentFrame,
                               const ExportOptions &options)
    : m_file(file)
    , m_settings(settings)
    , m_options(options)
    , m_currentFrame(currentFrame)
{
    setAutoDelete(true);
}

void IQExportThread::run()
{
    applyImageAllocationLimit();
    // What a killed run left in the folder goes before this one writes there.
    removeStaleTemporaries(m_options.outputDir);
    QString path;
    bool result = false;
    switch (m_options.exportOption) {
    case ExportCurrentFrame:
        result = exportCurrentFrame(path);
        break;
    case ExportEveryFrame:
        result = exportEveryFrame(path);
        break;
    case ExportAnimation:
        result = exportAnimation(path);
        break;
    default:
        break;
    }
    emit saveFinished(m_file, path, result);
}

QImage IQExportThread::convert(const QImage &image) const
{
    if (!m_options.applySettings || !m_settings)
        return image;
    // A fresh engine for every image, gone again once it is converted.
    IQConvertEngine engine(m_settings);
    return engine.process(image);
}

bool IQExportThread::saveStill(const QImage &image, const QString &path) const
{
    switch (m_options.format) {
    case OutputGif:
        return saveGifImage(image, path, m_options.gifQuality);
    case OutputTiff:
        return saveTiffImage(image, path, m_options.tiffCompression != 0);
    default: {
        // A WebP still goes through the image writer like JPEG and PNG.
        IQImageSavingHelper saver;
        saver.quality = m_options.format == OutputWebp ? m_options.webpQuality : m_options.jpegQuality;
        return saver.save(image, path);
    }
    }
}

std::unique_ptr<ImageSequenceReader> IQExportThread::openReader() const
{
    // No explicit format: the reader goes by the content.
    auto images = std::make_unique<ImageSequenceReader>(m_file->absoluteFilePath());
    images->reader().setAutoTransform(true);
    return images;
}

QString IQExportThread::singlePath() const
{
    return m_options.outputDir + QLatin1Char('/') + m_options.name + QLatin1Char('.')
        + outputFormatExtension(m_options.format);
}

bool IQExportThread::exportCurrentFrame(QString &path)
{
    path = singlePath();
    // An unreadable document stays null, and the savers refuse it.
    const QImage image = m_currentFrame.isNull() ? openReader()->read(0) : m_currentFrame;
    const bool result = saveStill(convert(image), path);
    emit saving(1);
    return result;
}

bool IQExportThread::exportEveryFrame(QString &path)
{
    std::unique_ptr<ImageSequenceReader> images = openReader();
    int count = images->reader().imageCount();
    if (count < 0)
        return false;
    count = std::max(count, 1);

    const QString extension = outputFormatExtension(m_options.format);
    // The frames that can be written are, but the save failed when one
    // could not be: an older file of its name would otherwise pass for it.
    bool everyFrame = true;
    for (int k = 0; k < count; ++k) {
        path = m_options.outputDir + QLatin1Char('/') + m_options.name + QLatin1Char('_') + QString::number(k + 1)
            + QLatin1Char('.') + extension;
        const QImage image = images->read(k);
        // An unreadable frame stays null, and the savers refuse it.
        if (!saveStill(convert(image), path))
            everyFrame = false;
        emit saving(k + 1);
    }
    // Pages that the reader could not count are lost as well.
    return everyFrame && !images->imagesLost();
}

bool IQExportThread::exportAnimation(QString &path)
{
    path = singlePath();
    if (m_options.format != OutputGif && m_options.format != OutputWebp)
        return false;
    std::unique_ptr<ImageSequenceReader> images = openReader();
    // Counted before the first read: Qt's TIFF reader can no longer count
    // (nor jump) once it has read an image without jumping to it first.
    const int count = images->reader().imageCount();
    const QImage first = images->read(0);
    if (first.isNull())
        return false;
    if (m_options.format == OutputGif)
        return writeGifAnimation(*images, count, convert(first), path);
    return writeWebpAnimation(*images, count, convert(first), path);
}

// An animation holds every frame or is not written: leaving without finish
// discards it, and an older file of that name stays as it was.
bool IQExportThread::writeGifAnimation(ImageSequenceReader &images, int count, const QImage &first, const QString &path)
{
    const int duration = std::max(m_options.frameDurationMs, shortestGifFrameMs);
    emit saving(1);
    IQGifSkiSavingHelper saver;
    saver.open(first.width(), first.height(), path, m_options.gifQuality);
    const auto add = [&](const QImage &frame) { return saver.addFrame(frame, duration); };
    return add(first) && addLaterFrames(images, count, add) && saver.finish();
}

bool IQExportThread::writeWebpAnimation(ImageSequenceReader &images, int count, const QImage &first, const QString &path)
{
    const int duration = m_options.frameDurationMs;
    IQWebpSavingHelper saver;
    saver.open(first.width(), first.height(), path);
    const auto add = [&](const QImage &frame) { return saver.addFrame(frame, duration, 0, m_options.webpQuality); };
    const bool firstAdded = add(first);
    emit saving(1);
    return firstAdded && addLaterFrames(images, count, add) && saver.finish();
}

bool IQExportThread::addLaterFrames(ImageSequenceReader &images, int count,
                                    const std::function<bool(const QImage &)> &add)
{
    for (int k = 1; k < count; ++k) {
        const QImage frame = images.read(k);
        if (frame.isNull() || !add(convert(frame)))
            return false;
        emit saving(k + 1);
    }
    // Frames that the reader could not count are missing as well.
    return !images.imagesLost();
}
