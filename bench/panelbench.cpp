// The properties panel: setFile over a folder's 4000 x 3000 photos (document
// record, Exif summary, a preview decoded at about the preview's size, the
// histogram and a repaint), against plain full-size QImageReader reads of the
// same files, in the same run. The two take turns over three rounds and each
// keeps its fastest pass.
#include "benchmodes.h"

#include "fileinfoframe.h"
#include "imageallocationlimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

using bench::secondsOf;

constexpr int kRounds = 3;

// panel DIR: DIR/src's JPEGs.
int panelMode(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: vellumix-bench panel PHOTOS_DIR\n";
        return 2;
    }
    const QDir source(args[0] + QStringLiteral("/src"));
    QStringList files;
    for (const QString &name : source.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        files << source.absoluteFilePath(name);
    if (files.isEmpty()) {
        err << "no photos in " << source.path() << "\n";
        return 1;
    }
    // The same reader limit for both sides.
    applyImageAllocationLimit();

    qint64 pixels = 0;
    const auto readWhole = [&] {
        for (const QString &path : std::as_const(files))
            pixels += QImageReader(path).read().sizeInBytes();
    };
    FileInfoFrame panel;
    panel.show();
    const auto showEach = [&] {
        for (const QString &path : std::as_const(files)) {
            panel.setFile(path);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };

    readWhole(); // the files in the page cache for both
    double reference = 1e300;
    double seconds = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        reference = std::min(reference, secondsOf(readWhole));
        seconds = std::min(seconds, secondsOf(showEach));
    }
    if (pixels <= 0) {
        err << "the photos could not be read\n";
        return 1;
    }
    out << "panel files=" << files.size() << " seconds=" << QString::number(seconds, 'f', 3)
        << " reference=" << QString::number(reference, 'f', 3)
        << " ratio=" << QString::number(seconds / reference, 'f', 2) << "\n";
    return 0;
}

const bench::Registration panel("panel", panelMode);

} // namespace
