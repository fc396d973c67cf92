// The batch dialog's table: setFiles over a folder's photos listed 40 times
// (the rows read each file's type, orientation and size), against the
// plainest read of the same information, QImageReader::size() on the same
// paths, in the same run.
#include "benchmodes.h"

#include "batchoutputoptions.h"
#include "iqbatchdialog.h"
#include "iqconvertsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QStandardPaths>
#include <QTextStream>

#include <functional>

namespace {

using bench::secondsOf;

constexpr int kRepeats = 40;

// batchdialog DIR: DIR/src's JPEGs.
int batchDialogMode(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: vellumix-bench batchdialog PHOTOS_DIR\n";
        return 2;
    }
    // The dialog reads the settings store; keep the user's own file out of it.
    QStandardPaths::setTestModeEnabled(true);

    const QDir source(args[0] + QStringLiteral("/src"));
    QStringList once;
    for (const QString &name : source.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        once << source.absoluteFilePath(name);
    if (once.isEmpty()) {
        err << "no photos in " << source.path() << "\n";
        return 1;
    }
    QStringList files;
    for (int i = 0; i < kRepeats; ++i)
        files << once;

    qint64 pixels = 0;
    const auto readSizes = [&] {
        for (const QString &path : std::as_const(files)) {
            const QSize size = QImageReader(path).size();
            pixels += qint64(size.width()) * size.height();
        }
    };
    readSizes(); // the files in the page cache for both
    const double reference = secondsOf(readSizes);

    IQConvertSettings settings;
    BatchOutputOptions options;
    IQBatchDialog dialog(&settings, &options);
    const double seconds = secondsOf([&] { dialog.setFiles(files); });
    if (pixels <= 0) {
        err << "the photos could not be read\n";
        return 1;
    }

    out << "batchdialog files=" << files.size() << " seconds=" << QString::number(seconds, 'f', 3)
        << " reference=" << QString::number(reference, 'f', 3) << "\n";
    return 0;
}

const bench::Registration batchDialog("batchdialog", batchDialogMode);

} // namespace
