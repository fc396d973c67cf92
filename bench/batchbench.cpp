// The batch worker on a folder of photos, against the plainest all-cores
// pipeline (read with orientation, smooth scale, write; one file per core at
// a time) measured in the same run.
#include "benchmodes.h"

#include "batchoutputoptions.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "outputnaming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTextStream>
#include <QThreadPool>

namespace {

struct BatchArguments
{
    QString sourceDir;
    QString outputDir;
    int width = 0;
    int format = OutputJpeg;
    int quality = 90;
    int threads = 0;
    bool baseline = false;
};

bool parse(const QStringList &args, BatchArguments &parsed)
{
    if (args.size() < 2)
        return false;
    parsed.sourceDir = args[0];
    parsed.outputDir = args[1];
    const QStringList extensions{"jpg", "png", "bmp", "tif", "gif", "webp"};
    for (int i = 2; i < args.size(); ++i) {
        const QString &option = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (option == QLatin1String("--baseline"))
            parsed.baseline = true;
        else if (option == QLatin1String("--width") && hasValue)
            parsed.width = args[++i].toInt(&ok);
        else if (option == QLatin1String("--quality") && hasValue)
            parsed.quality = args[++i].toInt(&ok);
        else if (option == QLatin1String("--threads") && hasValue)
            parsed.threads = args[++i].toInt(&ok);
        else if (option == QLatin1String("--format") && hasValue)
            ok = (parsed.format = int(extensions.indexOf(args[++i]))) >= 0;
        else
            return false;
        if (!ok)
            return false;
    }
    return true;
}

// Both runs start with the photos in the page cache.
void warmUp(const QStringList &files)
{
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }
}

double timeWorker(const QStringList &files, const BatchArguments &arguments, const QString &outputDir)
{
    IQConvertSettings settings;
    settings.resizeEnabled = arguments.width > 0;
    settings.resizeMode = ResizeByWidth;
    settings.resizeWidth = arguments.width;
    BatchOutputOptions options;
    options.outputDir = outputDir;
    options.format = arguments.format;
    options.jpegQuality = arguments.quality;
    options.webpQuality = arguments.quality;
    options.gifQuality = arguments.quality;
    options.tiffCompression = 0;
    options.overwrite = true; // repeated runs replace their files

    IQConvertThread worker(files, &settings, &options, new IQConvertEngine(&settings));
    if (arguments.threads > 0)
        worker.setThreadCount(arguments.threads);
    QElapsedTimer timer;
    qint64 finishedAt = 0;
    QObject::connect(&worker, &IQConvertThread::convertFinished, &worker,
                     [&] { finishedAt = timer.nsecsElapsed(); }, Qt::DirectConnection);
    timer.start();
    worker.start();
    worker.wait();
    return finishedAt / 1e9;
}

double timeBaseline(const QStringList &files, const BatchArguments &arguments, const QString &outputDir)
{
    const QString extension = outputFormatExtension(arguments.format);
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : files) {
        pool.start([&, path] {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            QImage image = reader.read();
            if (image.isNull())
                return;
            if (arguments.width > 0)
                image = image.scaledToWidth(arguments.width, Qt::SmoothTransformation);
            QImageWriter writer(outputDir + QLatin1Char('/') + QFileInfo(path).completeBaseName()
                                + QLatin1Char('.') + extension);
            writer.setQuality(arguments.quality);
            writer.write(image);
        });
    }
    pool.waitForDone();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int batchMode(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    BatchArguments arguments;
    if (!parse(args, arguments)) {
        err << "usage: vellumix-bench batch SRC_DIR OUT_DIR [--width W] [--format jpg|png|webp|gif|tif|bmp]"
               " [--quality Q] [--threads N] [--baseline]\n";
        return 2;
    }
    QStringList files;
    const QDir sources(arguments.sourceDir);
    for (const QString &name : sources.entryList(QDir::Files, QDir::Name))
        files << sources.absoluteFilePath(name);
    const QString batchDir = QDir(arguments.outputDir).absoluteFilePath(QStringLiteral("batch"));
    const QString baselineDir = QDir(arguments.outputDir).absoluteFilePath(QStringLiteral("baseline"));
    if (files.isEmpty() || !QDir().mkpath(batchDir) || (arguments.baseline && !QDir().mkpath(baselineDir))) {
        err << "no source files, or the output folder cannot be made\n";
        return 1;
    }

    warmUp(files);
    const double seconds = timeWorker(files, arguments, batchDir);
    out << "batch files=" << files.size() << " seconds=" << QString::number(seconds, 'f', 3);
    if (arguments.baseline)
        out << " baseline=" << QString::number(timeBaseline(files, arguments, baselineDir), 'f', 3);
    out << "\n";
    return 0;
}

namespace {
// batch SRC_DIR OUT_DIR [--width W] [--format jpg|png|webp|gif|tif|bmp]
//       [--quality Q] [--threads N] [--baseline]
const bench::Registration batch("batch", batchMode);
} // namespace
