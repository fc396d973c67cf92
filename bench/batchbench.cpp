// The batch worker on a folder of photos, against two plain all-cores
// pipelines measured in the same run (read with orientation, smooth scale,
// write; one file per core at a time): one decodes every pixel, the other
// lets the JPEG decoder reduce by 1/2, 1/4 or 1/8 as it decodes. Each run
// reports its peak memory, and the worker's outputs their mean PSNR against
// the full-decode pipeline's outputs.
#include "benchmodes.h"

#include "batchoutputoptions.h"
#include "imageallocationlimit.h"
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

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

struct BatchArguments
{
    QString sourceDir;
    QString outputDir;
    int width = 0;
    int format = OutputJpeg;
    int quality = 90;
    int threads = 0;
    int rounds = 3;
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
        else if (option == QLatin1String("--rounds") && hasValue)
            ok = (parsed.rounds = args[++i].toInt()) > 0;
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

// The kernel's high-water mark of resident memory (VmHWM) is reset before
// each run, so that every run reports its own peak. Where the reset is not
// allowed the figure is the process's peak so far.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident memory in megabytes, -1 when unknown.
qint64 peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) / 1024;
    }
    return -1;
}

} // namespace

namespace bench {

// Each pass once untimed, then `rounds` rounds of one timed pass each, in
// turn; a run's figure is its fastest pass and the highest peak of memory.
// The untimed pass pays for what only a new process pays (plug-ins loaded,
// and above all fresh memory: glibc hands out new image buffers as new pages
// until it has seen them freed), which would otherwise fall on whichever run
// comes first. Taking turns and the fastest pass keep a burst of other work
// on a shared machine from landing on one run only.
std::vector<Run> measuredInTurns(const std::vector<Pass> &passes, int rounds)
{
    std::vector<Run> runs(passes.size());
    for (const Pass &pass : passes)
        pass();
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < passes.size(); ++i) {
            resetPeakMemory();
            QElapsedTimer timer;
            timer.start();
            passes[i]();
            const double seconds = timer.nsecsElapsed() / 1e9;
            Run &run = runs[i];
            run.seconds = round == 0 ? seconds : std::min(run.seconds, seconds);
            run.peakMB = std::max(run.peakMB, peakMemoryMB());
        }
    }
    return runs;
}

Pass batchWorkerPass(const QStringList &files, int width, int format, int quality, int threads,
                     const QString &outputDir)
{
    return [=] {
        IQConvertSettings settings;
        settings.resizeEnabled = width > 0;
        settings.resizeMode = ResizeByWidth;
        settings.resizeWidth = width;
        BatchOutputOptions options;
        options.outputDir = outputDir;
        options.format = format;
        options.jpegQuality = quality;
        options.webpQuality = quality;
        options.gifQuality = quality;
        options.tiffCompression = 0;
        options.overwrite = true; // repeated passes replace their files

        IQConvertThread worker(files, &settings, &options, new IQConvertEngine(&settings));
        if (threads > 0)
            worker.setThreadCount(threads);
        worker.start();
        worker.wait();
    };
}

} // namespace bench

namespace {

using bench::Pass;
using bench::Run;
using bench::measuredInTurns;

Pass workerPass(const QStringList &files, const BatchArguments &arguments, const QString &outputDir)
{
    return bench::batchWorkerPass(files, arguments.width, arguments.format, arguments.quality, arguments.threads,
                                  outputDir);
}

QString outputName(const QString &path, int format)
{
    return QFileInfo(path).completeBaseName() + QLatin1Char('.') + outputFormatExtension(format);
}

// The scale the JPEG decoder can apply while decoding (1/2^shift, shift up
// to 3) that still leaves at least width x height once turned upright.
void reduceForWidth(QImageReader &reader, int width)
{
    if (width <= 0 || reader.format() != "jpeg")
        return;
    const QSize stored = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = turned ? stored.transposed() : stored;
    if (upright.isEmpty())
        return;
    const int height = qRound(double(upright.height()) * width / upright.width());
    for (int shift = 3; shift >= 1; --shift) {
        const QSize reduced(stored.width() >> shift, stored.height() >> shift);
        const QSize shown = turned ? reduced.transposed() : reduced;
        if (shown.width() >= width && shown.height() >= height) {
            reader.setScaledSize(reduced);
            return;
        }
    }
}

Pass pipelinePass(const QStringList &files, const BatchArguments &arguments, const QString &outputDir,
                  bool reduced)
{
    return [=] {
        QThreadPool pool;
        pool.setMaxThreadCount(QThread::idealThreadCount());
        for (const QString &path : files) {
            pool.start([&, path] {
                QImageReader reader(path);
                reader.setAutoTransform(true);
                if (reduced)
                    reduceForWidth(reader, arguments.width);
                QImage image = reader.read();
                if (image.isNull())
                    return;
                if (arguments.width > 0)
                    image = image.scaledToWidth(arguments.width, Qt::SmoothTransformation);
                QImageWriter writer(outputDir + QLatin1Char('/') + outputName(path, arguments.format));
                writer.setQuality(arguments.quality);
                writer.write(image);
            });
        }
        pool.waitForDone();
    };
}

// Mean PSNR of each output of `folder` against the reference output of the
// same photo; -1 when an output is missing.
double meanPsnr(const QStringList &files, const BatchArguments &arguments, const QString &folder,
                const QString &referenceFolder)
{
    double total = 0;
    for (const QString &path : files) {
        const QString name = outputName(path, arguments.format);
        const QImage output(QDir(folder).filePath(name));
        const QImage reference(QDir(referenceFolder).filePath(name));
        if (output.isNull() || reference.isNull())
            return -1;
        total += bench::psnr(output, reference);
    }
    return files.isEmpty() ? -1 : total / files.size();
}

QString figure(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

int batchMode(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    BatchArguments arguments;
    if (!parse(args, arguments)) {
        err << "usage: vellumix-bench batch SRC_DIR OUT_DIR [--width W] [--format jpg|png|webp|gif|tif|bmp]"
               " [--quality Q] [--threads N] [--rounds N] [--baseline]\n";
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

    // The reference pipelines read photos of any size, as the worker does.
    applyImageAllocationLimit();
    warmUp(files);
    if (!arguments.baseline) {
        const Run worker = measuredInTurns({workerPass(files, arguments, batchDir)}, arguments.rounds).front();
        out << "batch files=" << files.size() << " seconds=" << figure(worker.seconds, 3)
            << " peak-rss-mb=" << worker.peakMB << "\n";
        return 0;
    }
    const QString reducedDir = QDir(arguments.outputDir).absoluteFilePath(QStringLiteral("reduced"));
    if (!QDir().mkpath(reducedDir)) {
        err << "the output folder cannot be made\n";
        return 1;
    }
    const std::vector<Run> runs = measuredInTurns({workerPass(files, arguments, batchDir),
                                                   pipelinePass(files, arguments, baselineDir, false),
                                                   pipelinePass(files, arguments, reducedDir, true)},
                                                  arguments.rounds);
    const Run &worker = runs[0];
    const Run &full = runs[1];
    const Run &reduced = runs[2];
    out << "batch-full-decode files=" << files.size() << " seconds=" << figure(full.seconds, 3)
        << " peak-rss-mb=" << full.peakMB << "\n";
    out << "batch-reduced-decode files=" << files.size() << " seconds=" << figure(reduced.seconds, 3)
        << " peak-rss-mb=" << reduced.peakMB
        << " psnr=" << figure(meanPsnr(files, arguments, reducedDir, baselineDir), 2) << "\n";
    out << "batch files=" << files.size() << " seconds=" << figure(worker.seconds, 3)
        << " peak-rss-mb=" << worker.peakMB << " baseline=" << figure(full.seconds, 3)
        << " reduced=" << figure(reduced.seconds, 3) << " of-baseline=" << figure(worker.seconds / full.seconds, 2)
        << " of-reduced=" << figure(worker.seconds / reduced.seconds, 2)
        << " psnr=" << figure(meanPsnr(files, arguments, batchDir, baselineDir), 2) << "\n";
    return 0;
}

namespace {
// batch SRC_DIR OUT_DIR [--width W] [--format jpg|png|webp|gif|tif|bmp]
//       [--quality Q] [--threads N] [--rounds N] [--baseline]
const bench::Registration batch("batch", batchMode);
} // namespace
