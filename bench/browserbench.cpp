// browser-add [--count N] [--rounds R]: the browser page's addFiles() of N
// new paths (default 10000) to a page already listing N, against the same
// call on an empty page, both pages shown at the main window's size. The
// paths are copies of one small picture (links would be one photo, listed
// once), so that reading the few visible thumbnails costs little next to
// the listing itself. The two runs take turns over R rounds (default 3) and
// keep their fastest pass.
#include "benchmodes.h"

#include "iqimagebrowserframe.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

struct Options
{
    int count = 10000;
    int rounds = 3;
};

bool parse(const QStringList &args, Options *options)
{
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--count"))
            options->count = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--rounds"))
            options->rounds = args[i + 1].toInt();
        else
            return false;
    }
    return args.size() % 2 == 0 && options->count > 0 && options->rounds > 0;
}

// count copies of a small picture's bytes, named from `first` on.
QStringList makeCopies(const QTemporaryDir &folder, const QByteArray &picture, int first, int count)
{
    QStringList copies;
    copies.reserve(count);
    for (int i = first; i < first + count; ++i) {
        const QString copy = folder.filePath(QStringLiteral("%1.png").arg(i, 6, 10, QLatin1Char('0')));
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
            return {};
        copies << copy;
    }
    return copies;
}

// The page in a window of the main window's size, as the program shows it.
struct ShownPage
{
    QWidget window;
    IQImageBrowserFrame *page;

    ShownPage()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new IQImageBrowserFrame(&window);
        layout->addWidget(page);
        window.resize(1171, 644);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// Seconds addFiles(added) takes on a fresh page listing `listed` already.
double timeAdd(const QStringList &listed, const QStringList &added, int *rows)
{
    ShownPage shown;
    shown.page->addFiles(listed);
    QCoreApplication::processEvents();
    const double seconds = bench::secondsOf([&] { shown.page->addFiles(added); });
    *rows = shown.page->fileCount();
    return seconds;
}

int browserAddMode(const QStringList &args)
{
    Options options;
    if (!parse(args, &options)) {
        QTextStream(stderr) << "usage: vellumix-bench browser-add [--count N] [--rounds R]\n";
        return 2;
    }
    QTemporaryDir folder;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray picture;
    QBuffer buffer(&picture);
    if (!folder.isValid() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return 1;
    const QStringList listed = makeCopies(folder, picture, 0, options.count);
    const QStringList added = makeCopies(folder, picture, options.count, options.count);
    if (listed.isEmpty() || added.isEmpty()) {
        QTextStream(stderr) << "cannot write the pictures in " << folder.path() << "\n";
        return 1;
    }

    double emptySeconds = std::numeric_limits<double>::max();
    double listedSeconds = std::numeric_limits<double>::max();
    for (int round = 0; round < options.rounds; ++round) {
        int rows = 0;
        emptySeconds = std::min(emptySeconds, timeAdd({}, added, &rows));
        if (rows != options.count)
            return 1;
        listedSeconds = std::min(listedSeconds, timeAdd(listed, added, &rows));
        if (rows != 2 * options.count)
            return 1;
    }
    QTextStream(stdout) << "browser-add listed=" << options.count << " added=" << options.count
                        << " empty-s=" << QString::number(emptySeconds, 'f', 3)
                        << " listed-s=" << QString::number(listedSeconds, 'f', 3)
                        << " ratio=" << QString::number(listedSeconds / emptySeconds, 'f', 2) << "\n";
    return 0;
}

const bench::Registration browserAdd("browser-add", &browserAddMode);

} // namespace
