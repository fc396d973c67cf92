// vellumix-bench MODE ARGS...: one measurement per mode; bench/run.sh lists
// the runs. Each mode prints its result as its last line.
#include "benchmodes.h"
#include "iqgifskisavinghelper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <map>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QList<QImage> loadFrames(const QString &folder)
{
    QList<QImage> frames;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QImage image(dir.filePath(name));
        if (!image.isNull())
            frames << image;
    }
    return frames;
}

// Mean PSNR of the GIF's frames against their sources; -1 when the frame
// counts differ.
double meanGifPsnr(const QString &gif, const QList<QImage> &sources)
{
    QImageReader reader(gif);
    QImage frame;
    double total = 0;
    int count = 0;
    while (reader.read(&frame)) {
        if (count < sources.size())
            total += bench::psnr(frame, sources[count]);
        ++count;
    }
    return count == sources.size() && count > 0 ? total / count : -1;
}

// gif FRAMES_DIR OUT.gif [--quality N]: every image of the folder, sorted by
// name, as one animation at 100 ms per frame.
int gifMode(const QStringList &args)
{
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--quality"))) {
        err() << "usage: vellumix-bench gif FRAMES_DIR OUT.gif [--quality N]\n";
        return 2;
    }
    const int quality = args.size() == 4 ? args[3].toInt() : 100;
    const QList<QImage> frames = loadFrames(args[0]);
    if (frames.isEmpty()) {
        err() << "no images in " << args[0] << "\n";
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    IQGifSkiSavingHelper saver;
    bool ok = saver.open(frames[0].width(), frames[0].height(), args[1], quality);
    for (int i = 0; i < frames.size(); ++i)
        ok = saver.addFrame(frames[i], i == 0 ? 0 : 100) && ok;
    ok = saver.finish() && ok;
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!ok) {
        err() << "encoding failed\n";
        return 1;
    }
    out() << "gif frames=" << frames.size() << " seconds=" << QString::number(seconds, 'f', 3)
          << " psnr=" << QString::number(meanGifPsnr(args[1], frames), 'f', 2) << "\n";
    return 0;
}

// gifpsnr FRAMES_DIR GIF: the same PSNR for a GIF made elsewhere, so other
// encoders are measured alike.
int gifPsnrMode(const QStringList &args)
{
    if (args.size() != 2) {
        err() << "usage: vellumix-bench gifpsnr FRAMES_DIR GIF\n";
        return 2;
    }
    const QList<QImage> frames = loadFrames(args[0]);
    out() << "gifpsnr frames=" << frames.size() << " psnr=" << QString::number(meanGifPsnr(args[1], frames), 'f', 2)
          << "\n";
    return 0;
}

const bench::Registration gif("gif", gifMode);
const bench::Registration gifPsnr("gifpsnr", gifPsnrMode);

} // namespace

namespace bench {

std::map<QString, Mode> &modes()
{
    static std::map<QString, Mode> table;
    return table;
}

// PSNR in dB over R, G and B.
double psnr(const QImage &decoded, const QImage &source)
{
    const QImage a = decoded.convertToFormat(QImage::Format_RGB32);
    const QImage b = source.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = qRed(p[x]) - qRed(q[x]);
            const int dg = qGreen(p[x]) - qGreen(q[x]);
            const int db = qBlue(p[x]) - qBlue(q[x]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 100.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace bench

int main(int argc, char **argv)
{
    // Benchmarks run headless unless a display is asked for; pages and
    // viewers need the widgets module.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto &modes = bench::modes();
    QStringList args = app.arguments().mid(1);
    const auto mode = args.isEmpty() ? modes.end() : modes.find(args.takeFirst());
    if (mode == modes.end()) {
        err() << "usage: vellumix-bench MODE ARGS...; modes:";
        for (const auto &entry : modes)
            err() << " " << entry.first;
        err() << "\n";
        return 2;
    }
    return mode->second(args);
}
