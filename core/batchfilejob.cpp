#include "batchfilejob.h"

#include "batchmemorybudget.h"
#include "imagesequencereader.h"
#include "iqconvertengine.h"
#include "iqgifskisavinghelper.h"
#include "iqimagesavinghelper.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"
#include "outputnaming.h"
#include "reducedreadsize.h"

#include "lockedtemporary.h"

#include <QFile>
#include <QImageReader>
#include <QMutexLocker>

#include <unistd.h>
#include <utility>

namespace {

// An output may replace a private file, and which one it replaces is known
// only once the worker names it: it is written private (read and write for
// the owner alone) and takes its permissions as it is put in place. An empty
// file of that mode at its temporary name has every saver write it so, as
// they keep the permissions of a file they replace.
bool reservePrivately(const QString &path)
{
    const int handle = createFileWithPermissions(QFile::encodeName(path).constData(), 0600);
    if (handle < 0)
        return false;
    ::close(handle);
    return true;
}

} // namespace

BatchFileJob::BatchFileJob(const BatchJobContext &context, int index, const QString &path)
    : m_context(context), m_index(index), m_path(path)
{
}

BatchFileJob::~BatchFileJob()
{
    releaseMemory();
    for (const QString &temporary : std::as_const(m_outputs)) {
        if (!temporary.isEmpty())
            QFile::remove(temporary);
    }
}

void BatchFileJob::run()
{
    readFirst();
    reach(Stage::FirstRead);
    convert();
    reach(Stage::Done);
}

void BatchFileJob::waitFirstRead()
{
    waitFor(Stage::FirstRead);
}

void BatchFileJob::waitDone()
{
    waitFor(Stage::Done);
}

void BatchFileJob::reach(Stage stage)
{
    QMutexLocker lock(&m_mutex);
    m_stage = stage;
    m_changed.wakeAll();
}

void BatchFileJob::waitFor(Stage stage)
{
    QMutexLocker lock(&m_mutex);
    while (m_stage < stage)
        m_changed.wait(&m_mutex);
}

bool BatchFileJob::stopped() const
{
    return m_context.stop->load() && !m_live.load();
}

bool BatchFileJob::readFirst()
{
    if (stopped())
        return false;
    m_images = std::make_unique<ImageSequenceReader>(m_path);
    QImageReader &reader = m_images->reader();
    // Photos must come out the way they are shown: upright. The image
    // writers drop the orientation tag, so it has to be applied here.
    reader.setAutoTransform(true);
    if (reader.canRead()) {
        // Counted first: Qt's TIFF reader counts wrongly once it has read.
        // A reader error gives a negative count; the image we have is one.
        const int imageCount = reader.imageCount();
        m_count = qMax(1, imageCount);
        reduceDecode(imageCount);
        // The wait may have been long: a batch stopped meanwhile reads no more.
        if (holdMemory() && !stopped())
            m_first = m_images->read(0);
    }
    m_decodedSize = m_first.size();
    m_unreadable = m_first.isNull();
    if (m_unreadable) {
        m_images.reset();
        releaseMemory();
    }
    return !m_unreadable;
}

bool BatchFileJob::holdMemory()
{
    BatchMemoryBudget *budget = m_context.memory;
    if (!budget)
        return true;
    const qint64 share = memoryShare();
    // Nothing tells how large it is: it runs alone.
    m_heldBytes = share < 0 ? budget->bytes() : share;
    m_holdsMemory = budget->acquire(m_index, m_heldBytes);
    return m_holdsMemory;
}

void BatchFileJob::releaseMemory()
{
    // Exactly once for every share that was granted.
    if (std::exchange(m_holdsMemory, false))
        m_context.memory->release(m_heldBytes);
}

qint64 BatchFileJob::memoryShare()
{
    const QImageReader &reader = m_images->reader();
    // Decoded reduced: a lone JPEG, counted at the size it is decoded at.
    if (m_fullSize.isValid())
        return shareAt(reader.scaledSize(), reader.imageFormat(), m_fullSize);
    // The images of a file are converted one at a time: the largest one
    // counts, by its own header where a container's may claim another size.
    const ImageSequenceReader::ImageHeader largest = m_images->largestImage();
    if (largest.size.isEmpty())
        return -1;
    return shareAt(largest.size, largest.format, uprightSize(largest.size, largest.transformation));
}

QSize BatchFileJob::uprightSize(const QSize &stored, QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

qint64 BatchFileJob::shareAt(const QSize &decoded, QImage::Format format, const QSize &upright) const
{
    const QSize output = m_context.settings
        ? IQConvertEngine::outputSize(upright.width(), upright.height(), *m_context.settings)
        : upright;
    return BatchMemoryBudget::shareOf(decoded, format, output);
}

void BatchFileJob::reduceDecode(int imageCount)
{
    // Only the JPEG reader gains: the PNG reader, for one, takes a scaled
    // size too but decodes every row anyway.
    QImageReader &reader = m_images->reader();
    if (imageCount != 1 || !m_context.settings || reader.format() != "jpeg")
        return;
    const QSize stored = reader.size();
    const QImageIOHandler::Transformations orientation = reader.transformation();
    const QSize reduced = reducedReadSize(stored, orientation, *m_context.settings);
    if (reduced == stored)
        return;
    reader.setScaledSize(reduced);
    m_fullSize = uprightSize(stored, orientation);
}

bool BatchFileJob::framesAsFiles() const
{
    return m_context.options.format != OutputGif && m_context.options.format != OutputWebp && m_count > 1;
}

QImage BatchFileJob::readImage(int k)
{
    if (k == 0)
        return std::exchange(m_first, QImage());
    return m_images->read(k);
}

QImage BatchFileJob::convertedImage(int k)
{
    const QImage image = readImage(k);
    if (k == 0 && m_fullSize.isValid())
        return m_context.engine->process(image, m_fullSize);
    return m_context.engine->process(image);
}

QString BatchFileJob::temporaryPath(int k) const
{
    return m_context.temporaryStem + QLatin1Char('-') + QString::number(m_index) + QLatin1Char('-')
        + QString::number(k) + QLatin1Char('.') + m_context.extension;
}

void BatchFileJob::convert()
{
    if (m_unreadable) {
        releaseMemory();
        return;
    }
    if (m_context.options.format == OutputGif || m_context.options.format == OutputWebp)
        convertAnimation();
    else if (framesAsFiles())
        convertFrames();
    else
        convertStill();
    m_imagesLost = m_images->imagesLost();
    m_first = QImage();
    // Done reading: the worker may now put an output over this very file.
    m_images.reset();
    releaseMemory();
}

// Every frame or nothing: a frame that cannot be read or added drops the
// whole animation, for one with a frame missing is no animation of this file
// (a saver left unfinished writes nothing). A stop between frames drops it
// too, even once the worker has committed to this file: finished with the
// frames it has, a cut animation would look whole, and with overwrite on it
// would replace an older, complete one.
void BatchFileJob::convertAnimation()
{
    if (stopped())
        return;
    const bool gif = m_context.options.format == OutputGif;
    const int duration = m_context.options.frameDurationMs;
    const QString path = temporaryPath(0);
    const QImage first = convertedImage(0);
    IQGifSkiSavingHelper gifSaver;
    IQWebpSavingHelper webpSaver;
    const auto add = [&](const QImage &frame, int delayMs) {
        if (frame.isNull())
            return false;
        return gif ? gifSaver.addFrame(frame, delayMs)
                   : webpSaver.addFrame(frame, delayMs, 0, m_context.options.webpQuality);
    };
    const bool opened = reservePrivately(path)
        && (gif ? gifSaver.open(first.width(), first.height(), path, m_context.options.gifQuality)
                : webpSaver.open(first.width(), first.height(), path));
    bool whole = opened && add(first, gif ? 0 : duration);
    for (int k = 1; whole && k < m_count; ++k) {
        if (m_context.stop->load()) {
            QFile::remove(path);
            return;
        }
        whole = add(convertedImage(k), duration);
    }
    // Frames that the reader could not count are missing as well.
    whole = whole && !m_images->imagesLost();
    const bool written = whole && (gif ? gifSaver.finish() : webpSaver.finish());
    if (!written)
        QFile::remove(path);
    m_outputs << (written ? path : QString());
}

void BatchFileJob::convertFrames()
{
    for (int k = 0; k < m_count; ++k) {
        // Frames after a stop are never placed, so there is no use making them.
        if (m_context.stop->load())
            return;
        const QString path = temporaryPath(k);
        const bool written = saveStill(convertedImage(k), path);
        m_outputs << (written ? path : QString());
    }
}

void BatchFileJob::convertStill()
{
    if (stopped())
        return;
    const QString path = temporaryPath(0);
    const bool written = saveStill(convertedImage(0), path);
    m_outputs << (written ? path : QString());
}

bool BatchFileJob::saveStill(const QImage &image, const QString &path) const
{
    const auto write = [&] {
        if (m_context.options.format == OutputTiff)
            return saveTiffImage(image, path, m_context.options.tiffCompression != 0);
        // Any other format value writes a JPEG, as its extension says.
        IQImageSavingHelper saver;
        saver.quality = m_context.options.jpegQuality;
        return saver.save(image, path);
    };
    const bool written = reservePrivately(path) && write();
    if (!written)
        QFile::remove(path);
    return written;
}
