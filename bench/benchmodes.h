#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <QElapsedTimer>

#include <functional>
#include <map>
#include <vector>

// vellumix-bench modes register themselves, one file per measurement:
//   static const bench::Registration mode("name", &nameMode);
// A mode returns the process's exit status and prints its result last.
namespace bench {

using Mode = std::function<int(const QStringList &args)>;

std::map<QString, Mode> &modes();

struct Registration {
    Registration(const char *name, Mode mode) { modes().emplace(QString::fromLatin1(name), std::move(mode)); }
};

// Wall-clock seconds the work takes.
inline double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// One measured run: its fastest pass and the highest peak of resident memory
// (megabytes, -1 when unknown).
struct Run
{
    double seconds = 0;
    qint64 peakMB = -1;
};

using Pass = std::function<void()>;

// Each pass once untimed, then `rounds` rounds of one timed pass each, in
// turn (batchbench.cpp).
std::vector<Run> measuredInTurns(const std::vector<Pass> &passes, int rounds);

// The batch worker over the files as the batch mode runs it: resize to the
// width (0: none), the format and quality given, outputs replaced; threads
// 0 lets the worker choose.
Pass batchWorkerPass(const QStringList &files, int width, int format, int quality, int threads,
                     const QString &outputDir);

// PSNR in dB over R, G and B; 0 when the sizes differ, 100 for equal images.
double psnr(const QImage &decoded, const QImage &source);

} // namespace bench
