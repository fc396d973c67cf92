// rawlist [--folder DIR] [--count N] [--rounds R] [--cold]: N camera raw
// files (default 20) of 6000 x 4000 photosites, about 48 MB each with a
// 1616 x 1080 JPEG preview, as modern cameras write them, listed and selected
// in the browser:
//   list: the browser's list (bench::listRun) reads every tile on the GUI thread;
//   panel: the properties panel's setFile on each file in turn, one a beat;
// each with the longest GUI stall and the bytes the process read, counted in
// whole files (reads=2.00: each file read twice over). Against them the
// plainest preview read: the file's bytes read once and its preview decoded
// by LibRaw directly, with the longest of those reads.
//
// The files are made in DIR (a temporary folder by default) unless they are
// there already, so that two builds can take turns on the same files. They
// are copies of one file: the same bytes, but each file its own. --cold drops
// them from the page cache before every run (posix_fadvise), so that every
// byte read comes from the disk. The runs take turns over R rounds (default 3)
// and keep their fastest pass.
#include "benchmodes.h"
#include "guistall.h"

#include "dngmaker.h"
#include "fileinfoframe.h"
#include "processreads.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <libraw.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QSize kSensor(6000, 4000);
const QSize kPreview(1616, 1080);
const QSize kTileBox(120, 120);

struct Options
{
    QString folder;
    int count = 20;
    int rounds = 3;
    bool cold = false;
};

bool parse(QStringList args, Options *options)
{
    while (!args.isEmpty()) {
        const QString name = args.takeFirst();
        if (name == QLatin1String("--cold")) {
            options->cold = true;
            continue;
        }
        if (args.isEmpty())
            return false;
        const QString value = args.takeFirst();
        if (name == QLatin1String("--folder"))
            options->folder = value;
        else if (name == QLatin1String("--count"))
            options->count = value.toInt();
        else if (name == QLatin1String("--rounds"))
            options->rounds = value.toInt();
        else
            return false;
    }
    return options->count > 0 && options->rounds > 0;
}

// A picture with a photo's entropy: smooth gradients under sensor noise, so
// that the mosaic holds every byte value as a real raw file does (a flat
// fixture would make the file scans far cheaper than they are).
QImage photoLike(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(random.bounded(48));
            line[x] = qRgb((x * 200 / size.width() + noise) & 0xff, (y * 200 / size.height() + noise) & 0xff,
                           (noise * 5) & 0xff);
        }
    }
    return picture;
}

// The files, made once: copies of one DNG.
QStringList rawFiles(const QString &folder, int count)
{
    QByteArray bytes;
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("camera-%1.dng").arg(i, 3, 10, QLatin1Char('0')));
        if (!QFile::exists(path)) {
            if (bytes.isEmpty()) {
                dngmaker::DngOptions options;
                options.sensorSize = kSensor;
                options.sensorPicture = photoLike(kSensor);
                options.previewPicture = photoLike(kPreview);
                bytes = dngmaker::makeDng(options);
            }
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return {};
        }
        files << path;
    }
    return files;
}

void dropFromPageCache(const QStringList &files)
{
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Pages not yet written out stay in the cache: write them first.
        ::fdatasync(file.handle());
        ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    }
}

// A run of the program's with the bytes it read.
struct Measured
{
    bench::GuiRun run;
    qint64 bytes = -1;
};

template<typename Work>
Measured measured(Work work)
{
    const qint64 before = testsupport::bytesReadSoFar();
    Measured result;
    result.run = work();
    const qint64 after = testsupport::bytesReadSoFar();
    result.bytes = before < 0 || after < 0 ? -1 : after - before;
    return result;
}

// The properties panel shown, given the files one a beat.
bench::GuiRun panelRun(const QStringList &files)
{
    FileInfoFrame panel;
    panel.show();
    if (!bench::waitExposed(&panel))
        return {};
    bench::StallMeter meter;
    QEventLoop loop;
    int next = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &panel, [&] {
        if (next == files.size())
            loop.quit();
        else
            panel.setFile(files[next++]);
    });
    QElapsedTimer timer;
    meter.start();
    timer.start();
    driver.start(bench::beatMs);
    return bench::waitUntil(loop, [&] { return next == files.size(); }, timer, meter);
}

// The plainest preview read: the whole file once, LibRaw over it, its JPEG
// preview decoded and scaled into the tile's box.
QImage plainPreviewRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    LibRaw_buffer_datastream stream(bytes.data(), size_t(bytes.size()));
    const auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    if (raw->open_datastream(&stream) != LIBRAW_SUCCESS || raw->unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    int error = LIBRAW_SUCCESS;
    libraw_processed_image_t *preview = raw->dcraw_make_mem_thumb(&error);
    if (!preview)
        return {};
    QImage picture;
    if (preview->type == LIBRAW_IMAGE_JPEG)
        picture.loadFromData(preview->data, int(preview->data_size), "JPEG");
    LibRaw::dcraw_clear_mem(preview);
    return picture.scaled(kTileBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

struct Reference
{
    double seconds = -1;
    double longestMs = 0;
};

Reference referenceRun(const QStringList &files)
{
    Reference result;
    QElapsedTimer total;
    total.start();
    for (const QString &path : files) {
        QElapsedTimer one;
        one.start();
        if (plainPreviewRead(path).isNull())
            return {};
        result.longestMs = std::max(result.longestMs, one.nsecsElapsed() / 1e6);
    }
    result.seconds = total.nsecsElapsed() / 1e9;
    return result;
}

template<typename T, typename Field>
void keepFastest(T *best, const T &run, Field seconds)
{
    const double best_ = std::invoke(seconds, *best);
    const double run_ = std::invoke(seconds, run);
    if (best_ < 0 || (run_ >= 0 && run_ < best_))
        *best = run;
}

QString number(double value, int decimals = 3)
{
    return QString::number(value, 'f', decimals);
}

// Bytes read, in whole files.
QString filesRead(qint64 bytes, const QStringList &files)
{
    const qint64 fileSize = QFileInfo(files.first()).size();
    return bytes < 0 ? QStringLiteral("unknown") : number(double(bytes) / (double(fileSize) * files.size()), 2);
}

int rawListMode(const QStringList &args)
{
    Options options;
    if (!parse(args, &options)) {
        QTextStream(stderr) << "usage: vellumix-bench rawlist [--folder DIR] [--count N] [--rounds R] [--cold]\n";
        return 2;
    }
    const QTemporaryDir scratch;
    const QString folder = options.folder.isEmpty() ? scratch.path() : options.folder;
    QDir().mkpath(folder);
    const QStringList files = rawFiles(folder, options.count);
    if (files.isEmpty()) {
        QTextStream(stderr) << "cannot write the raw files into " << folder << "\n";
        return 1;
    }
    const auto prepared = [&] {
        if (options.cold)
            dropFromPageCache(files);
    };

    Measured list;
    Measured panel;
    Reference reference;
    for (int round = 0; round < options.rounds; ++round) {
        prepared();
        keepFastest(&reference, referenceRun(files), &Reference::seconds);
        prepared();
        const Measured listed = measured([&] { return bench::listRun(files); });
        keepFastest(&list, listed, [](const Measured &m) { return m.run.seconds; });
        prepared();
        const Measured selected = measured([&] { return panelRun(files); });
        keepFastest(&panel, selected, [](const Measured &m) { return m.run.seconds; });
    }
    if (list.run.seconds < 0 || panel.run.seconds < 0 || reference.seconds < 0) {
        QTextStream(stderr) << "the raw files were not all read\n";
        return 1;
    }
    QTextStream(stdout) << "rawlist files=" << files.size()
                        << " file-mb=" << number(QFileInfo(files.first()).size() / 1e6, 1)
                        << (options.cold ? " cold" : " warm") << " list-s=" << number(list.run.seconds)
                        << " list-stall-ms=" << number(list.run.stallMs, 0) << " list-reads=" << filesRead(list.bytes, files)
                        << " panel-s=" << number(panel.run.seconds) << " panel-stall-ms=" << number(panel.run.stallMs, 0)
                        << " panel-reads=" << filesRead(panel.bytes, files) << " reference-s=" << number(reference.seconds)
                        << " reference-longest-ms=" << number(reference.longestMs, 0) << "\n";
    return 0;
}

const bench::Registration rawList("rawlist", rawListMode);

} // namespace
