#pragma once

#include "exportoptions.h"
#include "iqimagefile.h"

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class IQConvertSettings;
class ImageSequenceReader;

// Writes one Save As: the current frame, every frame as a file of its own, or
// the document as one GIF or WebP animation, each image optionally converted
// with the page's settings. One worker per Save As, started once with
// QThread::start; the page deletes it when its thread finishes.
//
// Threads: the document and the settings record are read without a lock while
// the page waits in its progress dialog.
class IQExportThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // currentFrame is what the current-frame option writes. Given null, that
    // option reads the document's first image itself, upright as its
    // orientation says, the way the every-frame option reads its frames: the
    // page hands no frame for a still image, whose shown copy is stretched
    // for display, so the file gets the document's own pixels.
    IQExportThread(IQImageFile *file, IQConvertSettings *settings, const QImage &currentFrame,
                   const ExportOptions &options);

    void run() override;

signals:
    // A frame has been handled; counts from 1.
    void saving(int index);
    // Once at the end: the last output path, and whether every output the
    // option asks for was written (every frame, every page of the document).
    void saveFinished(IQImageFile *imageFile, QString file, bool successed);

private:
    QImage convert(const QImage &image) const;
    bool saveStill(const QImage &image, const QString &path) const;
    std::unique_ptr<ImageSequenceReader> openReader() const;
    QString singlePath() const;

    bool exportCurrentFrame(QString &path);
    bool exportEveryFrame(QString &path);
    bool exportAnimation(QString &path);
    bool writeGifAnimation(ImageSequenceReader &images, int count, const QImage &first, const QString &path);
    bool writeWebpAnimation(ImageSequenceReader &images, int count, const QImage &first, const QString &path);
    // Reads, converts and adds frames 1 to count - 1; false at the first
    // frame that cannot be read or added, or when frames were lost to damage
    // that the reader did not count.
    bool addLaterFrames(ImageSequenceReader &images, int count, const std::function<bool(const QImage &)> &add);

    IQImageFile *m_file;
    IQConvertSettings *m_settings;
    ExportOptions m_options;
    QImage m_currentFrame;
};
