// Thumbnails, both ways the program reads them:
//   thumbs-jobs SRC: the editing page's way, one IQImageThumbThread per file
//     (240 tile) on a pool of five, each tile set on its row of a shown
//     icon-mode strip, against the plainest reduced read on a pool of five and
//     on all cores;
//   thumbs-list SRC: the browser's way, a shown 960 x 600 IQThumbsViewer read
//     on the GUI thread while it is scrolled a page at a time, against the
//     plainest single-thread reduced read into the 120 box.
// Each fills a temporary folder with N links (--count N, default 1000) to
// SRC's photos in turn. The runs take turns over --rounds rounds (default 3)
// and keep their fastest pass. stall-ms is the longest wait of a 5 ms timer
// on the GUI thread during the program's run, less the 5 ms.
#include "benchmodes.h"
#include "guistall.h"

#include "iqimagethumbthread.h"
#include "iqthumbsviewer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QMutex>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Options
{
    QString source;
    int count = 1000;
    int rounds = 3;
};

bool parse(const QStringList &args, const char *mode, Options *options)
{
    QStringList rest = args;
    while (rest.size() >= 2 && rest[rest.size() - 2].startsWith(QLatin1String("--"))) {
        const QString value = rest.takeLast();
        const QString name = rest.takeLast();
        if (name == QLatin1String("--count"))
            options->count = value.toInt();
        else if (name == QLatin1String("--rounds"))
            options->rounds = value.toInt();
        else
            return false;
    }
    if (rest.size() != 1 || options->count < 1 || options->rounds < 1) {
        QTextStream(stderr) << "usage: vellumix-bench " << mode << " SRC [--count N] [--rounds R]\n";
        return false;
    }
    options->source = rest.first();
    return true;
}

// N links in a temporary folder to the source's JPEGs in turn.
QStringList makeLinks(const QTemporaryDir &folder, const Options &options)
{
    const QDir source(options.source);
    const QStringList photos = source.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    QStringList links;
    if (photos.isEmpty() || !folder.isValid())
        return links;
    for (int i = 0; i < options.count; ++i) {
        const QString link = folder.filePath(QStringLiteral("%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        if (!QFile::link(source.absoluteFilePath(photos[i % photos.size()]), link))
            return {};
        links << link;
    }
    return links;
}

// Reads the arguments and makes the links: 0, or the exit status after a message.
int prepare(const QStringList &args, const char *mode, const QTemporaryDir &folder, Options *options,
            QStringList *files)
{
    if (!parse(args, mode, options))
        return 2;
    *files = makeLinks(folder, *options);
    if (files->isEmpty()) {
        QTextStream(stderr) << "no photos in " << options->source << "\n";
        return 1;
    }
    return 0;
}

// The plainest reduced read: the reader's own scaling into the box, shrinking
// only (as the jobs do) or to the box (as the list's items do).
QImage plainRead(const QString &path, const QSize &box, bool enlarge)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (enlarge || size.width() > box.width() || size.height() > box.height())
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    return reader.read();
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every read of the plain loop on `threads` threads, each timed on its own.
struct Reference
{
    double seconds = 0;
    QList<double> readMs;
};

Reference readAll(const QStringList &files, const QSize &box, bool enlarge, int threads)
{
    Reference result;
    QMutex mutex;
    QElapsedTimer total;
    total.start();
    const auto readOne = [&](const QString &path) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = plainRead(path, box, enlarge);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (image.isNull())
            qWarning("could not read %s", qPrintable(path));
        const QMutexLocker lock(&mutex);
        result.readMs << ms;
    };
    if (threads == 1) {
        for (const QString &path : files)
            readOne(path);
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        for (const QString &path : files)
            pool.start([&readOne, path] { readOne(path); });
        pool.waitForDone();
    }
    result.seconds = total.nsecsElapsed() / 1e9;
    return result;
}

// The editing page's strip: an icon-mode list of 80 x 80 rows named after
// their files, each given its tile when its job reports.
bench::GuiRun runJobs(const QStringList &files)
{
    QListWidget strip;
    strip.setViewMode(QListView::IconMode);
    strip.setFlow(QListView::LeftToRight);
    strip.setWrapping(false);
    strip.setIconSize(QSize(64, 64));
    strip.setFixedSize(960, 120);
    strip.show();
    if (!bench::waitExposed(&strip))
        return {};

    bench::StallMeter meter;
    QEventLoop loop;
    QThreadPool pool;
    pool.setMaxThreadCount(5);
    std::vector<std::unique_ptr<IQImageThumbThread>> jobs;
    int arrived = 0;
    QElapsedTimer timer;
    meter.start();
    timer.start();
    for (int row = 0; row < files.size(); ++row) {
        auto *item = new QListWidgetItem(QFileInfo(files[row]).fileName(), &strip);
        item->setSizeHint(QSize(80, 80));
        auto *job = new IQImageThumbThread(files[row], row, QSize(240, 240));
        job->setAutoDelete(false);
        QObject::connect(job, &IQFileThumbThread::readFinished, &strip,
                         [&](const QIcon &icon, int index, QSize originalSize) {
                             QListWidgetItem *item = strip.item(index);
                             item->setIcon(icon);
                             item->setText(QString());
                             item->setToolTip(QStringLiteral("%1\r\n%2 x %3")
                                                  .arg(QFileInfo(files[index]).fileName())
                                                  .arg(originalSize.width())
                                                  .arg(originalSize.height()));
                             if (++arrived == files.size())
                                 loop.quit();
                         });
        pool.start(job);
        jobs.emplace_back(job);
    }
    const bench::GuiRun run = bench::waitUntil(loop, [&] { return arrived == files.size(); }, timer, meter);
    pool.waitForDone();
    return run;
}

QString number(double value)
{
    return QString::number(value, 'f', 3);
}

template<typename T>
void keepFastest(T *best, const T &run, double T::*seconds)
{
    if (best->*seconds < 0 || (run.*seconds >= 0 && run.*seconds < best->*seconds))
        *best = run;
}

int thumbsJobsMode(const QStringList &args)
{
    Options options;
    const QTemporaryDir folder;
    QStringList files;
    if (const int status = prepare(args, "thumbs-jobs", folder, &options, &files))
        return status;
    const QSize tile(240, 240);
    readAll(files.mid(0, 24), tile, false, 5); // the photos in the page cache

    bench::GuiRun best;
    Reference reference{-1, {}};
    Reference allCores{-1, {}};
    for (int round = 0; round < options.rounds; ++round) {
        keepFastest(&reference, readAll(files, tile, false, 5), &Reference::seconds);
        keepFastest(&best, runJobs(files), &bench::GuiRun::seconds);
        keepFastest(&allCores, readAll(files, tile, false, QThread::idealThreadCount()), &Reference::seconds);
    }
    if (best.seconds < 0) {
        QTextStream(stderr) << "the jobs did not all report\n";
        return 1;
    }
    QTextStream(stdout) << "thumbs-jobs files=" << files.size() << " seconds=" << number(best.seconds)
                        << " reference=" << number(reference.seconds) << " allcores=" << number(allCores.seconds)
                        << " read-ms=" << number(median(reference.readMs)) << " stall-ms=" << number(best.stallMs)
                        << "\n";
    return 0;
}

int thumbsListMode(const QStringList &args)
{
    Options options;
    const QTemporaryDir folder;
    QStringList files;
    if (const int status = prepare(args, "thumbs-list", folder, &options, &files))
        return status;
    const QSize box(IQThumbsViewer::defaultIconSide, IQThumbsViewer::defaultIconSide);
    readAll(files.mid(0, 24), box, true, 1); // the photos in the page cache

    bench::GuiRun best;
    Reference reference{-1, {}};
    for (int round = 0; round < options.rounds; ++round) {
        keepFastest(&reference, readAll(files, box, true, 1), &Reference::seconds);
        keepFastest(&best, bench::listRun(files), &bench::GuiRun::seconds);
    }
    if (best.seconds < 0) {
        QTextStream(stderr) << "the list did not load every row\n";
        return 1;
    }
    QTextStream(stdout) << "thumbs-list files=" << files.size() << " seconds=" << number(best.seconds)
                        << " reference=" << number(reference.seconds) << " read-ms=" << number(median(reference.readMs))
                        << " stall-ms=" << number(best.stallMs) << "\n";
    return 0;
}

const bench::Registration jobs("thumbs-jobs", thumbsJobsMode);
const bench::Registration list("thumbs-list", thumbsListMode);

} // namespace
