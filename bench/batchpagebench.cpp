// The editing page's Batch Convert over a folder of photos, as a user runs
// it: the page lists the photos, its resize is set to a width through its
// own controls, the batch dialog is answered in code (JPEG at quality 90,
// outputs replaced, Convert), and the run is timed from the button's click
// to its return, which comes once the worker has finished and its progress
// dialog has closed. The reference is the batch worker started directly with
// the same options, as the batch mode runs it; the two take turns in one
// process.
#include "benchmodes.h"

#include "batchoutputoptions.h"
#include "iqbatchdialog.h"
#include "iqconvertsettings.h"
#include "iqeditingframe.h"
#include "outputnaming.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

const QSize windowSize(1400, 900);
constexpr int jpegQuality = 90;
// The strip's thumbnails are read on the page's pool; the batch must not
// share the processors with them.
constexpr int thumbnailWaitMs = 120000;

struct Arguments
{
    QString sourceDir;
    QString outputDir;
    int width = 1920;
    int rounds = 3;
};

bool parse(const QStringList &args, Arguments &parsed)
{
    if (args.size() < 2)
        return false;
    parsed.sourceDir = args[0];
    parsed.outputDir = args[1];
    for (int i = 2; i + 1 < args.size(); i += 2) {
        bool ok = false;
        if (args[i] == QLatin1String("--width"))
            parsed.width = args[i + 1].toInt(&ok);
        else if (args[i] == QLatin1String("--rounds"))
            parsed.rounds = args[i + 1].toInt(&ok);
        if (!ok)
            return false;
    }
    return args.size() % 2 == 0 && parsed.width > 0 && parsed.rounds > 0;
}

template<typename T>
T *control(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool thumbnailsDone(QWidget *page)
{
    const QListWidget *strip = control<QListWidget>(page, "fileListWidget");
    for (int row = 0; row < strip->count(); ++row) {
        if (strip->item(row)->data(Qt::DecorationRole).isNull())
            return false;
    }
    return strip->count() > 0;
}

// Answers the batch dialog as soon as it is up: the options are already
// in the record it shows, so Convert is all that is left.
class BatchAnswer : public QObject
{
public:
    BatchAnswer()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<IQBatchDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer.stop();
            answered = true;
            control<QAbstractButton>(dialog, "convertButton")->click();
        });
        timer.start(1);
    }

    bool answered = false;

private:
    QTimer timer;
};

void setBatchOptions(const QString &outputDir)
{
    BatchOutputOptions *options = BatchOutputOptions::instance();
    options->outputDir = outputDir;
    options->format = OutputJpeg;
    options->jpegQuality = jpegQuality;
    options->overwrite = true; // repeated passes replace their files
}

} // namespace

// batchpage DIR OUT [--width W] [--rounds N]: DIR/src's JPEGs.
int batchPageMode(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    Arguments arguments;
    if (!parse(args, arguments)) {
        err << "usage: vellumix-bench batchpage PHOTOS_DIR OUT_DIR [--width W] [--rounds N]\n";
        return 2;
    }
    // The dialogs store what they are given; keep the user's own file out of it.
    QStandardPaths::setTestModeEnabled(true);

    const QDir sources(arguments.sourceDir + QStringLiteral("/src"));
    QStringList files;
    for (const QString &name : sources.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        files << sources.absoluteFilePath(name);
    const QString pageDir = QDir(arguments.outputDir).absoluteFilePath(QStringLiteral("page"));
    const QString workerDir = QDir(arguments.outputDir).absoluteFilePath(QStringLiteral("worker"));
    if (files.isEmpty() || !QDir().mkpath(pageDir) || !QDir().mkpath(workerDir)) {
        err << "no photos in " << sources.path() << ", or the output folders cannot be made\n";
        return 1;
    }

    IQEditingFrame page;
    page.resize(windowSize);
    page.show();
    if (!waitFor([&] { return page.windowHandle()->isExposed(); }, 5000)) {
        err << "the page did not show\n";
        return 1;
    }
    page.setItems(files, 0);
    if (!waitFor([&] { return thumbnailsDone(&page); }, thumbnailWaitMs)) {
        err << "the strip's thumbnails did not arrive\n";
        return 1;
    }
    control<QComboBox>(&page, "modeComboBox")->setCurrentIndex(ResizeByWidth);
    control<QLineEdit>(&page, "widthEdit")->setText(QString::number(arguments.width));

    bool allAnswered = true;
    const bench::Pass pagePass = [&] {
        setBatchOptions(pageDir);
        BatchAnswer answer;
        control<QAbstractButton>(&page, "batchButn")->click();
        allAnswered = allAnswered && answer.answered;
    };
    const bench::Pass workerPass =
        bench::batchWorkerPass(files, arguments.width, OutputJpeg, jpegQuality, 0, workerDir);
    const std::vector<bench::Run> runs = bench::measuredInTurns({pagePass, workerPass}, arguments.rounds);

    // Both made the same files at the same size.
    const QString first = QFileInfo(files.first()).completeBaseName() + QStringLiteral(".jpg");
    const QSize pageSize = QImageReader(QDir(pageDir).filePath(first)).size();
    const QSize workerSize = QImageReader(QDir(workerDir).filePath(first)).size();
    const auto outputs = [](const QString &dir) { return QDir(dir).entryList(QDir::Files).size(); };
    if (!allAnswered || pageSize.width() != arguments.width || pageSize != workerSize
        || outputs(pageDir) != files.size() || outputs(workerDir) != files.size()) {
        err << "the page's batch did not write what the worker wrote\n";
        return 1;
    }

    const bench::Run &viaPage = runs[0];
    const bench::Run &direct = runs[1];
    out << "batchpage files=" << files.size() << " width=" << arguments.width
        << " seconds=" << QString::number(viaPage.seconds, 'f', 3)
        << " batch=" << QString::number(direct.seconds, 'f', 3)
        << " ratio=" << QString::number(viaPage.seconds / direct.seconds, 'f', 2) << "\n";
    return 0;
}

namespace {
const bench::Registration batchPage("batchpage", batchPageMode);
} // namespace
