// Started by the memory budget tests: runs one batch in a process of its own,
// so that the kernel's peak of its resident memory is the batch's alone, and
// prints that peak.
//
//   vellumix-batchprobe <output folder> <budget MB> <threads> <width> <file>...
//
// Every file is converted to a JPEG resized to the width; the last line of
// standard output is "peak-kb=N failed=M", M being the files reported as not
// converted.
#include "batchoutputoptions.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "processreads.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: vellumix-batchprobe <output folder> <budget MB> <threads> <width> <file>...\n");
        return 2;
    }
    IQConvertSettings settings;
    settings.resizeEnabled = true;
    settings.resizeMode = ResizeByWidth;
    settings.resizeWidth = args.at(3).toInt();
    BatchOutputOptions options;
    options.outputDir = args.at(0);
    options.format = OutputJpeg;

    IQConvertThread worker(args.mid(4), &settings, &options, new IQConvertEngine(&settings));
    worker.setMemoryBudget(args.at(1).toLongLong() * 1000 * 1000);
    worker.setThreadCount(args.at(2).toInt());
    std::atomic<int> failed{0};
    QObject::connect(&worker, &IQConvertThread::convertFailed, &worker, [&failed] { ++failed; },
                     Qt::DirectConnection);
    worker.start();
    worker.wait();
    std::printf("peak-kb=%lld failed=%d\n", testsupport::peakResidentKb(), failed.load());
    return 0;
}
