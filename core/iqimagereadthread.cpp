#include "iqimagereadthread.h"

#include "imageallocationlimit.h"
#include "imagefiles.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqimagefile.h"
#include "qheicmovie.h"
#include "qicnsmovie.h"
#include "qicomovie.h"
#include "qmovieproxy.h"
#include "qstdmovie.h"
#include "refusedimage.h"
#include "regularfile.h"

#include <QImageReader>
#include <QMetaType>
#include <memory>

namespace {

// The read and export workers' queued signals carry these pointers; receivers
// that connect by signature look the types up by these names.
[[maybe_unused]] const bool pointerTypesRegistered = [] {
    qRegisterMetaType<IQImageFile *>("IQImageFile*");
    qRegisterMetaType<QMovieProxy *>("QMovieProxy*");
    return true;
}();

int imageCountOf(const QString &path)
{
    RegularFile file(path);
    QImageReader reader(&file);
    return reader.imageCount();
}

} // namespace

IQImageReadThread::IQImageReadThread(IQImageFile *file, IQConvertSettings *settings, int row,
                                     bool applySettings)
    : file(file)
    , settings(settings)
    , row(row)
    , applySettings(applySettings)
{
    setAutoDelete(true);
}

void IQImageReadThread::run()
{
    applyImageAllocationLimit();
    const QString mime = file->mimeType().name();
    if (mime == QLatin1String("image/x-icns") && readIconFile(false))
        return;
    if (mime == QLatin1String("image/vnd.microsoft.icon")) {
        // An icon file the icon reader does not take is a still image, even
        // when an earlier read left the document marked as multi-frame.
        if (!readIconFile(true))
            readStill();
        return;
    }

    const bool heif = isHeifFile(file->filePath());
    if (!isMultiFrame(heif)) {
        readStill();
        return;
    }
    if (heif) {
        if (!readHeifFile())
            readStill();
        return;
    }
    // GIF, PNG and WebP animations: an invalid reader is still handed over,
    // the receiver sees it for what it is.
    auto movie = std::make_unique<QStdMovie>();
    movie->open(file->filePath(), file->format().toLatin1());
    handOver(movie.release());
}

bool IQImageReadThread::isMultiFrame(bool heif)
{
    if (file->kind() == DocumentAnimated)
        return true;
    return heif && imageCountOf(file->filePath()) > 1;
}

bool IQImageReadThread::readStill()
{
    RegularFile source(file->filePath());
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QImage image = isRefusedImage(file->filePath()) ? QImage() : reader.read();
    if (image.isNull()) {
        emit readStaticFinished(file, image, QImage(), update);
        return false;
    }

    // The viewer wants rows whose width is a multiple of 4: stretch by up to
    // 3 pixels rather than crop.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QImage display = argb.scaled((argb.width() + 3) / 4 * 4, argb.height(),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage converted;
    if (applySettings && settings) {
        IQConvertEngine engine(settings);
        converted = engine.process(display);
    }
    emit readStaticFinished(file, display, converted, update);
    return true;
}

// Icon files with several images are shown one image per frame. False when
// the file is to be read as a still image instead.
bool IQImageReadThread::readIconFile(bool ico)
{
    if (imageCountOf(file->filePath()) <= 1)
        return false;

    std::unique_ptr<QMovieProxy> movie;
    if (ico) {
        auto icoMovie = std::make_unique<QIcoMovie>();
        // A directory the ICO reader refuses is read as a still image; the
        // document stays what detection made it.
        if (!icoMovie->open(file->filePath()))
            return false;
        movie = std::move(icoMovie);
    } else {
        auto icnsMovie = std::make_unique<QIcnsMovie>();
        icnsMovie->open(file->filePath(), file->format().toLatin1());
        movie = std::move(icnsMovie);
    }
    file->setKind(DocumentAnimated);
    handOver(movie.release());
    return true;
}

// HEIF files with several top-level images. False when the file is to be read
// as a still image instead.
bool IQImageReadThread::readHeifFile()
{
    auto movie = std::make_unique<QHEICMovie>();
    if (!movie->open(file->filePath()) || movie->frameCount() <= 1)
        return false;
    file->setKind(DocumentAnimated);
    movie->jumpToFrame(0);
    handOver(movie.release());
    return true;
}

void IQImageReadThread::handOver(QMovieProxy *movie)
{
    // The reader's Qt objects were made on this worker thread, which ends
    // right after; they must live where the receiver uses them.
    movie->moveToThread(thread());
    emit readAnimationFinished(file, movie);
}
