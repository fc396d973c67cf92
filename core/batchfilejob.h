#pragma once

#include "batchoutputoptions.h"

#include <QImage>
#include <QImageIOHandler>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class BatchMemoryBudget;
class IQConvertEngine;
class IQConvertSettings;
class ImageSequenceReader;

// What every file of one batch shares: the engine and the record it applies,
// the output choices (read once when the batch starts) and the batch's stop
// flag.
struct BatchJobContext
{
    explicit BatchJobContext(const BatchOutputOptions &options) : options(options) {}

    const IQConvertEngine *engine = nullptr;
    // The engine's record: a JPEG is decoded no larger than its output needs.
    const IQConvertSettings *settings = nullptr;
    const BatchOutputOptions options;
    QString extension;
    // BatchTemporaries::stem(): temporary outputs are named from it, under
    // the batch's lock.
    QString temporaryStem;
    const std::atomic<bool> *stop = nullptr;
    // What the jobs may hold in pixels at once; none: no limit.
    BatchMemoryBudget *memory = nullptr;
};

// One source file of a batch: read with its orientation applied, every frame
// converted, and encoded into hidden temporary files of the output folder.
// A JPEG that the conversion shrinks to half its size or less is decoded
// reduced (see reducedReadSize); the engine still sizes the result from the
// file's own size, so the output is the one a full decode gives.
// The batch worker gives those files their final names; whatever it does not
// take is removed when the job is destroyed.
//
// The work comes in two steps: readFirst() reads the first image, convert()
// converts and encodes. run() does both on a helper thread and lets the
// worker wait for each with waitFirstRead() and waitDone(). The job takes its
// share of the batch's memory budget before it decodes and gives it back once
// convert() is done.
class BatchFileJob
{
public:
    BatchFileJob(const BatchJobContext &context, int index, const QString &path);
    ~BatchFileJob();
    BatchFileJob(const BatchFileJob &) = delete;
    BatchFileJob &operator=(const BatchFileJob &) = delete;

    void run();
    void waitFirstRead();
    void waitDone();

    // False when the file could not be read (or the batch stopped first).
    bool readFirst();
    void convert();

    bool readable() const { return !m_unreadable; }
    // The size the first image was decoded at, upright: the file's own size
    // unless it was decoded reduced. Valid after readFirst().
    QSize decodedSize() const { return m_decodedSize; }
    // The source yields one file per frame (not an animation, several images).
    bool framesAsFiles() const;
    // Told once the worker has committed to writing this file: a stop then
    // no longer drops an output made of its first image alone (a still, a
    // one-frame animation). A stop between frames still drops the rest.
    void setLive() { m_live.store(true); }

    // One entry per output (per frame when framesAsFiles), in order; an empty
    // entry is an output that could not be written. After a stop there may be
    // fewer entries than frames.
    int outputCount() const { return m_outputs.size(); }
    QString output(int k) const { return m_outputs.value(k); }
    // The worker moved the file away: nothing to clean up for it.
    void released(int k) { m_outputs[k].clear(); }
    // The file lost images to damage that its reader passes over (see
    // ImageSequenceReader::imagesLost), so its outputs are not all it holds,
    // though every entry may be written. Known once convert() is done.
    bool imagesLost() const { return m_imagesLost; }

private:
    enum class Stage { Pending, FirstRead, Done };

    // True when the stop flag says to drop the rest of this file.
    bool stopped() const;
    void reduceDecode(int imageCount);
    // Waits for this job's share of the memory budget, from the headers'
    // sizes and formats; false when the batch stopped meanwhile.
    bool holdMemory();
    void releaseMemory();
    // The share, or -1 when the headers do not tell.
    qint64 memoryShare();
    qint64 shareAt(const QSize &decoded, QImage::Format format, const QSize &upright) const;
    static QSize uprightSize(const QSize &stored, QImageIOHandler::Transformations transformation);
    QImage readImage(int k);
    QImage convertedImage(int k);
    QString temporaryPath(int k) const;
    void convertAnimation();
    void convertFrames();
    void convertStill();
    bool saveStill(const QImage &image, const QString &path) const;
    void reach(Stage stage);
    void waitFor(Stage stage);

    const BatchJobContext &m_context;
    const int m_index;
    const QString m_path;
    std::unique_ptr<ImageSequenceReader> m_images;
    QImage m_first;
    QSize m_decodedSize;
    // The file's own size, upright, when the first image is decoded reduced.
    QSize m_fullSize;
    int m_count = 1;
    bool m_unreadable = true;
    bool m_imagesLost = false;
    qint64 m_heldBytes = 0;
    bool m_holdsMemory = false;
    std::atomic<bool> m_live{false};
    QStringList m_outputs;

    QMutex m_mutex;
    QWaitCondition m_changed;
    Stage m_stage = Stage::Pending;
};
