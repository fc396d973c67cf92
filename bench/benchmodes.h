#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <QElapsedTimer>

#include <functional>
#include <map>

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

// PSNR in dB over R, G and B; 0 when the sizes differ, 100 for equal images.
double psnr(const QImage &decoded, const QImage &source);

} // namespace bench
