// The batch conversion worker: stop, unreadable files, every output branch,
// numbering, name collisions, orientation, outputs over sources, the files
// it reports as failed and its memory budget. Every case runs once file
// after file on one thread and once on the pool.
#include "batchoutputoptions.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqgifskisavinghelper.h"
#include "actingasnobody.h"
#include "caseinsensitivedisk.h"
#include "damagedtiff.h"
#include "declaredsize.h"
#include "exifjpeg.h"
#include "filemodes.h"
#include "fixturebytes.h"
#include "iconfiles.h"
#include "imagesequencereader.h"
#include "lockedtemporary.h"
#include "lossyscans.h"
#include "multipagetiff.h"
#include "regularfile.h"
#include "seekcounter.h"
#include "smalldisk.h"
#include "storedsettings.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <tuple>

namespace {

const QList<int> threadCounts = {1, 4};

// One row per thread count: "<name> / N threads".
QTestData &newRow(const QString &name, int threads)
{
    return QTest::newRow(qPrintable(QStringLiteral("%1 / %2 threads").arg(name).arg(threads))) << threads;
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An 8-bit grey picture with rows of every shade: the engine scales it on a
// 32-bit copy.
QString writeGreyPng(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        std::memset(image.scanLine(y), y % 256, size_t(size.width()));
    return image.save(path, "PNG") ? path : QString();
}

QString writePng(const QString &path, QColor colour, QSize size = QSize(40, 30))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!solid(size, colour).save(path, "PNG"))
        return QString();
    return path;
}

// Every entry of the folder, hidden ones included, so a leftover temporary
// file shows up too.
QImage readFrame(const QString &path, int frame = 0)
{
    QImageReader reader(path);
    if (frame > 0 && !reader.jumpToImage(frame)) {
        for (int k = 0; k < frame; ++k)
            reader.read(); // readers that cannot jump
    }
    return reader.read();
}

bool near(QColor actual, QColor expected)
{
    const int tolerance = 40;
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Expected outputs are written "name=colour".
QStringList namesOf(const QStringList &expected)
{
    QStringList names;
    for (const QString &entry : expected)
        names << entry.section(QLatin1Char('='), 0, 0);
    return names;
}

void verifyColours(const QString &folder, const QStringList &expected)
{
    for (const QString &entry : expected) {
        const QImage image = readFrame(QDir(folder).filePath(entry.section(QLatin1Char('='), 0, 0)));
        QVERIFY2(near(centre(image), QColor(entry.section(QLatin1Char('='), 1))), qPrintable(entry));
    }
}

// An empty output folder in the test's temporary folder.
QString outputFolder(const QTemporaryDir &dir)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    return QDir().mkpath(out) ? out : QString();
}

struct BatchResult
{
    QList<int> announced;
    QList<int> failed;
    QStringList finished;
    int finishedCount = 0;
    BatchMemoryBudget::Use memory;
};

// Runs one batch to its end on a worker of its own; stopAt >= 0 stops the
// batch from a direct connection when that index is announced. A memory
// budget of 0 leaves the worker's own. beforeStart sees the worker first.
BatchResult runBatch(const QStringList &files, IQConvertSettings &settings, BatchOutputOptions &options,
                     int threads, int stopAt = -1, qint64 memoryBudget = 0,
                     const std::function<void(IQConvertThread *)> &beforeStart = {})
{
    BatchResult result;
    auto *worker = new IQConvertThread(files, &settings, &options, new IQConvertEngine(&settings));
    if (beforeStart)
        beforeStart(worker);
    worker->setThreadCount(threads);
    if (memoryBudget > 0)
        worker->setMemoryBudget(memoryBudget);
    QObject::connect(worker, &IQConvertThread::converting, worker, [&, worker](int index, const QString &file) {
        result.announced << index;
        if (file != files.value(index))
            result.announced << -1;
        if (index == stopAt)
            worker->stop();
    }, Qt::DirectConnection);
    QObject::connect(worker, &IQConvertThread::convertFailed, worker, [&](int index, const QString &file) {
        result.failed << (file == files.value(index) ? index : -1);
    }, Qt::DirectConnection);
    QObject::connect(worker, &IQConvertThread::convertFinished, worker, [&](const QStringList &list) {
        result.finished = list;
        ++result.finishedCount;
    }, Qt::DirectConnection);
    worker->start();
    if (!worker->wait(testsupport::kBatchWaitMs))
        qWarning("batch did not finish");
    result.memory = worker->memoryUse();
    delete worker;
    return result;
}

// One file's share as a batch counts it; the output folder is emptied again.
qint64 shareOfOne(const QString &file, IQConvertSettings &settings, BatchOutputOptions &options, int threads)
{
    const qint64 share = runBatch({file}, settings, options, threads).memory.largestShare;
    QDir(options.outputDir).removeRecursively();
    QDir().mkpath(options.outputDir);
    return share;
}

BatchOutputOptions outputOptions(const QString &folder, int format)
{
    BatchOutputOptions options;
    options.outputDir = folder;
    options.format = format;
    options.jpegQuality = 90;
    options.gifQuality = 100;
    options.webpQuality = 90;
    options.frameDurationMs = 100;
    options.tiffCompression = 0;
    options.overwrite = false;
    return options;
}

const QList<QColor> frameColours = {Qt::red, Qt::green, Qt::blue};

// Stops a batch from inside its reader, the moment the reader seeks to one
// position of a source: in the middle of a file, between two of its frames.
class StopOnSeek
{
public:
    explicit StopOnSeek(qint64 position)
    {
        ImageSequenceReader::setFileOpener([this, position](const QString &path) {
            return std::make_unique<File>(path, position, m_worker);
        });
    }
    ~StopOnSeek() { ImageSequenceReader::setFileOpener({}); }
    StopOnSeek(const StopOnSeek &) = delete;
    StopOnSeek &operator=(const StopOnSeek &) = delete;

    void watch(IQConvertThread *worker) { m_worker = worker; }

private:
    class File : public RegularFile
    {
    public:
        File(const QString &path, qint64 position, const std::atomic<IQConvertThread *> &worker)
            : RegularFile(path), m_position(position), m_worker(worker)
        {
        }

        bool seek(qint64 position) override
        {
            if (position == m_position && m_worker.load())
                m_worker.load()->stop();
            return RegularFile::seek(position);
        }

    private:
        const qint64 m_position;
        const std::atomic<IQConvertThread *> &m_worker;
    };

    std::atomic<IQConvertThread *> m_worker{nullptr};
};

// How a four-page scan (see lossyscans.h) loses outputs.
enum Loss { UnreadablePage, BrokenChain, CutShort, FullDisk };

bool makeLossyScan(Loss loss, const QString &path)
{
    switch (loss) {
    case UnreadablePage:
        return fixtures::makeScanWithDamagedPage(path);
    case BrokenChain:
        return fixtures::makeScanWithBrokenChain(path) && QImageReader(path).imageCount() == 2;
    case CutShort:
        // Cut inside the last frame, not before it: the reader counts it.
        return fixtures::makeAnimationCutShort(path) && QImageReader(path).imageCount() == 4;
    case FullDisk:
        return fixtures::makeScanOverfillingDisk(path);
    }
    return false;
}

bool writeAnimatedGif(const QString &path, QSize size = QSize(32, 32))
{
    IQGifSkiSavingHelper saver;
    bool ok = saver.open(size.width(), size.height(), path, 100);
    for (int k = 0; k < frameColours.size(); ++k)
        ok = saver.addFrame(solid(size, frameColours[k]), k == 0 ? 0 : 100) && ok;
    return saver.finish() && ok;
}

// A file whose reading stops at `blockAt` until the test lets it go on; it
// tells `reached` when it gets there. Unbuffered, so that every read asks the
// file for the bytes at its own position.
class GatedFile : public RegularFile
{
public:
    GatedFile(const QString &path, qint64 blockAt, QSemaphore &gate, QSemaphore &reached)
        : RegularFile(path), m_blockAt(blockAt), m_gate(gate), m_reached(reached)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (pos() >= m_blockAt && !m_passed) {
            m_passed = true;
            m_reached.release();
            m_gate.acquire();
        }
        return RegularFile::readData(data, maxSize);
    }

private:
    const qint64 m_blockAt;
    QSemaphore &m_gate;
    QSemaphore &m_reached;
    bool m_passed = false;
};

// A batch whose first file is read through a GatedFile. Going out of scope it
// stops the batch, opens the gate, waits for the worker and puts the plain
// file opener back, so that a failing test leaves nothing running.
class GatedBatch
{
public:
    GatedBatch(const QStringList &files, IQConvertSettings &settings, BatchOutputOptions &options)
        : worker(new IQConvertThread(files, &settings, &options, new IQConvertEngine(&settings)))
    {
        ImageSequenceReader::setFileOpener([this, first = files.first()](const QString &path) {
            if (path == first)
                return std::unique_ptr<RegularFile>(new GatedFile(path, 64 * 1024, gate, gateReached));
            // Every later file is opened once the first one waits at its gate.
            if (gateReached.tryAcquire(1, 30000))
                gateReached.release();
            ++laterOpened;
            return std::unique_ptr<RegularFile>();
        });
    }

    ~GatedBatch()
    {
        worker->stop();
        gate.release(1000);
        worker->wait();
        ImageSequenceReader::setFileOpener({});
    }

    QSemaphore gate;
    QSemaphore gateReached;
    std::atomic<int> laterOpened{0};
    std::unique_ptr<IQConvertThread> worker;
};

// The path of an entry written "path=..." or "path->target".
QString entryPath(const QString &entry)
{
    static const QRegularExpression separator(QStringLiteral("->|="));
    return entry.section(separator, 0, 0);
}

// Makes each "path=colour" (a 64 x 48 picture in the format its suffix
// names), "path=frames" (a 64 x 64 GIF of frameColours) or "path->target" (a
// link) below folder.
bool makeEntries(const QString &folder, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const bool link = entry.contains(QLatin1String("->"));
        const QString path = QDir(folder).filePath(entryPath(entry));
        const QString what = entry.mid(entryPath(entry).size() + (link ? 2 : 1));
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        const bool made = link ? QFile::link(what, path)
            : what == QLatin1String("frames") ? writeAnimatedGif(path, QSize(64, 64))
                                               : solid(QSize(64, 48), QColor(what)).save(path);
        if (!made)
            return false;
    }
    return true;
}

// Checks each "path=colour:width" (a picture of that colour and width),
// "path=frames:width" (an animation of frameColours) or "path->target" (the
// link as it was) below folder.
void verifyEntries(const QString &folder, const QStringList &expected)
{
    for (const QString &entry : expected) {
        const QString path = QDir(folder).filePath(entryPath(entry));
        if (entry.contains(QLatin1String("->"))) {
            QCOMPARE(QFileInfo(path).symLinkTarget(), QFileInfo(QFileInfo(path).absolutePath() + QLatin1Char('/')
                                                                + entry.section(QLatin1String("->"), 1))
                                                          .absoluteFilePath());
            continue;
        }
        const QString colour = entry.section(QLatin1Char('='), 1).section(QLatin1Char(':'), 0, 0);
        const int width = entry.section(QLatin1Char(':'), 1).toInt();
        const QList<QImage> frames = testsupport::readAllFrames(path);
        const QList<QColor> colours = colour == QLatin1String("frames") ? frameColours : QList<QColor>{QColor(colour)};
        QCOMPARE(frames.size(), colours.size());
        for (int k = 0; k < colours.size(); ++k) {
            QVERIFY2(near(centre(frames[k]), colours[k]), qPrintable(entry));
            QVERIFY2(frames[k].width() == width, qPrintable(entry));
        }
    }
}

QList<QColor> quadrantColours(const QImage &image)
{
    const int w = image.width(), h = image.height();
    return {image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(w / 4, 3 * h / 4),
            image.pixelColor(3 * w / 4, 3 * h / 4)};
}

} // namespace

class TestConvertThread : public QObject
{
    Q_OBJECT
private slots:
    void stopBetweenFiles_data();
    void stopBetweenFiles();
    void stopInsideAnimation_data();
    void stopInsideAnimation();
    void numbering_data();
    void numbering();
    void storedOverlongTexts_data();
    void storedOverlongTexts();
    void stillToGif_data();
    void stillToGif();
    void tiffPages_data();
    void tiffPages();
    void manyTiffPages_data();
    void manyTiffPages();
    void animatedGif_data();
    void animatedGif();
    void sameBaseName_data();
    void sameBaseName();
    void takenNames_data();
    void takenNames();
    void everyNameTakenAtTheMove();
    void permissions_data();
    void permissions();
    void permissionsRefused_data();
    void permissionsRefused();
    void orientation_data();
    void orientation();
    void outputOverSource_data();
    void outputOverSource();
    void unwritableFiles_data();
    void unwritableFiles();
    void largePhotos_data();
    void largePhotos();
    void writeFailures_data();
    void writeFailures();
    void partialLosses_data();
    void partialLosses();
    void memoryBudget_data();
    void memoryBudget();
    void memoryOfReducedDecode();
    void memoryOfLargerLaterImages_data();
    void memoryOfLargerLaterImages();
    void memoryAfterHugeDeclaredFile_data();
    void memoryAfterHugeDeclaredFile();
    void stopWhileWaitingForMemory();

private:
    QString largePhoto();
    bool caseInsensitiveDisk();

    QTemporaryDir m_shared;
    QString m_largePhoto;
    std::unique_ptr<testsupport::CaseInsensitiveDisk> m_caseInsensitiveDisk;
};

void TestConvertThread::stopBetweenFiles_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("animated"); // three-frame GIF sources instead of stills
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("stop at the second of five"), threads)
            << false << int(OutputJpeg) << QStringList{"f0.jpg"};
        // Files after the stop may have been encoded ahead: none of it stays.
        newRow(QStringLiteral("animations, a file per frame"), threads)
            << true << int(OutputJpeg) << QStringList{"f0_1.jpg", "f0_2.jpg", "f0_3.jpg"};
        newRow(QStringLiteral("animations to GIF"), threads) << true << int(OutputGif) << QStringList{"f0.gif"};
        newRow(QStringLiteral("animations to WebP"), threads) << true << int(OutputWebp) << QStringList{"f0.webp"};
    }
}

void TestConvertThread::stopBetweenFiles()
{
    QFETCH(int, threads);
    QFETCH(bool, animated);
    QFETCH(int, format);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("src"))));
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        if (animated) {
            files << dir.filePath(QStringLiteral("src/f%1.gif").arg(i));
            QVERIFY(writeAnimatedGif(files.last()));
        } else {
            files << writePng(dir.filePath(QStringLiteral("src/f%1.png").arg(i)), Qt::red);
        }
    }
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, format);

    const BatchResult result = runBatch(files, settings, options, threads, 1);
    QCOMPARE(result.announced, QList<int>({0, 1}));
    // The file cut short by the stop did not fail.
    QCOMPARE(result.failed, QList<int>());
    QCOMPARE(result.finishedCount, 1);
    QCOMPARE(result.finished, files);
    QCOMPARE(testsupport::folderEntries(out), expected);
}

void TestConvertThread::stopInsideAnimation_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("format");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("to GIF"), threads) << int(OutputGif);
        newRow(QStringLiteral("to WebP"), threads) << int(OutputWebp);
    }
}

// A stop while the frames of an animation are read drops that animation,
// even once it is the file being written: a cut one would pass for whole,
// and here it would replace the older file of its name. The stop itself
// is no failure.
void TestConvertThread::stopInsideAnimation()
{
    QFETCH(int, threads);
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString source = dir.filePath(QStringLiteral("scan.tif"));
    QList<QImage> pages;
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta})
        pages << solid(QSize(32, 32), colour);
    QList<qint64> pixelOffsets;
    QVERIFY(fixtures::makeMultiPageTiff(source, pages, nullptr, &pixelOffsets));
    const QString older = QDir(out).filePath(QStringLiteral("scan.") + outputFormatExtension(format));
    const QByteArray olderContent("an older animation");
    QVERIFY(fixtures::bytes::writeFile(older, olderContent));
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, format);
    options.overwrite = true;

    // The reader seeks to a page's pixels only to decode that page.
    StopOnSeek stopper(pixelOffsets.at(2));
    const BatchResult result
        = runBatch({source}, settings, options, threads, -1, 0, [&](IQConvertThread *worker) { stopper.watch(worker); });
    QCOMPARE(result.failed, QList<int>());
    QCOMPARE(result.finishedCount, 1);
    QCOMPARE(testsupport::folderEntries(out), QStringList{QFileInfo(older).fileName()});
    QCOMPARE(testsupport::fileBytes(older), olderContent);
}

void TestConvertThread::numbering_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QStringList>("sources"); // colour names; "broken" cannot be read
    QTest::addColumn<int>("startNumber");
    QTest::addColumn<QStringList>("expected"); // name=colour
    QTest::addColumn<QList<int>>("failed");

    for (int threads : threadCounts) {
        newRow(QStringLiteral("four readable from 1"), threads)
            << QStringList{"red", "green", "blue", "yellow"} << 1
            << QStringList{"trip_1.jpg=red", "trip_2.jpg=green", "trip_3.jpg=blue", "trip_4.jpg=yellow"}
            << QList<int>();
        newRow(QStringLiteral("unreadable second from 5"), threads)
            << QStringList{"red", "broken", "blue"} << 5 << QStringList{"trip_5.jpg=red", "trip_6.jpg=blue"}
            << QList<int>{1};
        newRow(QStringLiteral("unreadable first and last"), threads)
            << QStringList{"broken", "green", "broken"} << 3 << QStringList{"trip_3.jpg=green"} << QList<int>{0, 2};
    }
}

void TestConvertThread::numbering()
{
    QFETCH(int, threads);
    QFETCH(QStringList, sources);
    QFETCH(int, startNumber);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, failed);

    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("src"))));
    QStringList files;
    for (int i = 0; i < sources.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("src/s%1.png").arg(i));
        if (sources[i] == QLatin1String("broken")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x89PNG\r\n\x1a\n not really");
            files << path;
        } else {
            files << writePng(path, QColor(sources[i]));
        }
    }
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    IQConvertSettings settings;
    settings.renameEnabled = true;
    settings.renameNewName = QStringLiteral("trip");
    settings.renameStartNumber = startNumber;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    const BatchResult result = runBatch(files, settings, options, threads);
    QList<int> all;
    for (int i = 0; i < files.size(); ++i)
        all << i;
    QCOMPARE(result.announced, all);
    QCOMPARE(result.failed, failed);

    QCOMPARE(testsupport::folderEntries(out), namesOf(expected));
    verifyColours(out, expected);
}

void TestConvertThread::storedOverlongTexts_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("newName"); // else every output keeps its source's name
    for (int threads : threadCounts) {
        newRow(QStringLiteral("new name"), threads) << true;
        newRow(QStringLiteral("own names"), threads) << false;
    }
}

// A stored record whose rename texts and watermark run to 100,000
// characters, read as a preset is: every output is written, under names
// made of the texts as their fields hold them.
void TestConvertThread::storedOverlongTexts()
{
    QFETCH(int, threads);
    QFETCH(bool, newName);

    QTemporaryDir dir;
    QStringList files;
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        files << writePng(dir.filePath(QStringLiteral("src/s%1.png").arg(i)), Qt::red);
        const QString base = newName ? QString(64, u'n') : QStringLiteral("s%1").arg(i);
        const QString number = newName ? QStringLiteral("_%1").arg(i + 1) : QString();
        expected << QString(32, u'p') + base + QString(32, u's') + number + QStringLiteral(".jpg");
    }
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    IQConvertSettings stored;
    stored.renamePrefix = QString(100000, u'p');
    stored.renameSuffix = QString(100000, u's');
    stored.renameNewName = newName ? QString(100000, u'n') : QString();
    stored.watermarkText = QString(100000, u'w');
    IQConvertSettings settings;
    QCOMPARE(testsupport::readAsStored(stored, &settings), QDataStream::Ok);
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    const BatchResult result = runBatch(files, settings, options, threads);
    QCOMPARE(result.failed, QList<int>());
    QCOMPARE(testsupport::folderEntries(out), expected);
    for (const QString &name : expected)
        QCOMPARE(readFrame(QDir(out).filePath(name)).size(), QSize(40, 30));
}

void TestConvertThread::stillToGif_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("written");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("40 x 30"), threads) << QSize(40, 30) << true;
        newRow(QStringLiteral("15 x 40, too narrow"), threads) << QSize(15, 40) << false;
        newRow(QStringLiteral("40 x 15, too low"), threads) << QSize(40, 15) << false;
    }
}

void TestConvertThread::stillToGif()
{
    QFETCH(int, threads);
    QFETCH(QSize, size);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QStringList files{writePng(dir.filePath(QStringLiteral("still.png")), Qt::blue, size)};
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputGif);

    runBatch(files, settings, options, threads);
    if (!written) {
        QCOMPARE(testsupport::folderEntries(out), QStringList());
        return;
    }
    QCOMPARE(testsupport::folderEntries(out), QStringList{QStringLiteral("still.gif")});
    QImageReader reader(QDir(out).filePath(QStringLiteral("still.gif")));
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    QVERIFY(near(centre(image), Qt::blue));
}

void TestConvertThread::tiffPages_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("pages"); // the first of: red 30 x 20, blue 21 x 33
    QTest::addColumn<QPoint>("linkBack"); // the link after page x leads back to page y; (-1, -1): none
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected"); // name=the pages it holds, from 0
    for (int threads : threadCounts) {
        newRow(QStringLiteral("two pages"), threads)
            << 2 << QPoint(-1, -1) << int(OutputTiff) << QStringList{"scan_1.tif=0", "scan_2.tif=1"};
        newRow(QStringLiteral("one page linking to itself"), threads)
            << 1 << QPoint(0, 0) << int(OutputTiff) << QStringList{"scan.tif=0"};
        newRow(QStringLiteral("second page linking back to the first"), threads)
            << 2 << QPoint(1, 0) << int(OutputTiff) << QStringList{"scan_1.tif=0", "scan_2.tif=1"};
        newRow(QStringLiteral("second page linking back to the first, GIF animation"), threads)
            << 2 << QPoint(1, 0) << int(OutputGif) << QStringList{"scan.gif=0,1"};
    }
}

// Each page becomes a file of its own, in its own size; an animation holds
// every page. A chain whose last link leads back to a page already read ends
// there, as it does in every reader: nothing of it is lost or reported.
void TestConvertThread::tiffPages()
{
    QFETCH(int, threads);
    QFETCH(int, pages);
    QFETCH(QPoint, linkBack);
    QFETCH(int, format);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString source = dir.filePath(QStringLiteral("scan.tif"));
    const QList<QImage> pageImages{solid(QSize(30, 20), Qt::red), solid(QSize(21, 33), Qt::blue)};
    QVERIFY(fixtures::makeMultiPageTiff(source, pageImages.mid(0, pages)));
    if (linkBack.x() >= 0)
        QVERIFY(fixtures::linkTiffChainBack(source, linkBack.x(), linkBack.y()));
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, format);

    const BatchResult result = runBatch({source}, settings, options, threads);
    QCOMPARE(result.failed, QList<int>());
    QCOMPARE(testsupport::folderEntries(out), namesOf(expected));
    for (const QString &entry : expected) {
        const QString path = QDir(out).filePath(entry.section(QLatin1Char('='), 0, 0));
        const QStringList held = entry.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        QCOMPARE(QImageReader(path).imageCount(), held.size());
        for (int k = 0; k < held.size(); ++k) {
            const QImage frame = readFrame(path, k);
            const QImage &page = pageImages.at(held.at(k).toInt());
            if (format == OutputTiff) {
                QCOMPARE(frame.size(), page.size());
                QCOMPARE(centre(frame), page.pixelColor(0, 0));
            } else {
                // The GIF encoder's palette comes near, on the first frame's canvas.
                QVERIFY2(near(centre(frame), page.pixelColor(0, 0)), qPrintable(entry));
            }
        }
    }
}

void TestConvertThread::manyTiffPages_data()
{
    // Every file is read by one job alone: the pool adds nothing here.
    QTest::addColumn<int>("threads");
    newRow(QStringLiteral("600 pages"), threadCounts.last());
}

// Each page is reached once, not by walking the pages before it again: every
// page's directory is visited a few times in all, the first one as seldom as
// the last (a walk from the start for every page visits the first 600 times).
// More pages would show nothing more, and take minutes in the sanitizer build.
void TestConvertThread::manyTiffPages()
{
    QFETCH(int, threads);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString source = dir.filePath(QStringLiteral("scan.tif"));
    const int pageCount = 600;
    QList<qint64> pageOffsets;
    QVERIFY(fixtures::makeMultiPageTiff(source, fixtures::numberedPages(pageCount), &pageOffsets));
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputPng);

    testsupport::SeekCounter seeks;
    runBatch({source}, settings, options, threads);
    const auto [fewest, most] = seeks.visitRange(pageOffsets);
    QVERIFY2(fewest >= 1 && most <= 4, qPrintable(QStringLiteral("%1 to %2 visits").arg(fewest).arg(most)));
    QCOMPARE(testsupport::folderEntries(out).size(), pageCount);
    for (const int k : {0, 1, 255, 256, pageCount / 2, pageCount - 1}) {
        const QImage page(QDir(out).filePath(QStringLiteral("scan_%1.png").arg(k + 1)));
        QCOMPARE(fixtures::pageNumber(page), k);
    }
}

void TestConvertThread::animatedGif_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("names");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("to JPEG, a file per frame"), threads)
            << int(OutputJpeg) << QStringList{"anim_1.jpg", "anim_2.jpg", "anim_3.jpg"};
        newRow(QStringLiteral("to PNG, a file per frame"), threads)
            << int(OutputPng) << QStringList{"anim_1.png", "anim_2.png", "anim_3.png"};
        newRow(QStringLiteral("to WebP, one animation"), threads) << int(OutputWebp) << QStringList{"anim.webp"};
        newRow(QStringLiteral("to GIF, one animation"), threads) << int(OutputGif) << QStringList{"anim.gif"};
    }
}

void TestConvertThread::animatedGif()
{
    QFETCH(int, threads);
    QFETCH(int, format);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString source = dir.filePath(QStringLiteral("anim.gif"));
    QVERIFY(writeAnimatedGif(source));
    IQConvertSettings settings;
    settings.resizeWidth = 16; // each frame goes through the engine
    BatchOutputOptions options = outputOptions(out, format);

    runBatch({source}, settings, options, threads);
    QCOMPARE(testsupport::folderEntries(out), names);
    for (int k = 0; k < frameColours.size(); ++k) {
        const QString path = QDir(out).filePath(names.size() == 1 ? names[0] : names[k]);
        const QImage frame = readFrame(path, names.size() == 1 ? k : 0);
        QCOMPARE(frame.size(), QSize(16, 16));
        QVERIFY2(near(centre(frame), frameColours[k]), qPrintable(QString::number(k)));
    }
    if (names.size() == 1)
        QCOMPARE(QImageReader(QDir(out).filePath(names[0])).imageCount(), frameColours.size());
}

void TestConvertThread::sameBaseName_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("existing"); // a green x.jpg is there before the batch
    QTest::addColumn<QStringList>("expected");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("overwrite on"), threads)
            << true << false << QStringList{"x.jpg=red", "x_1.jpg=blue"};
        newRow(QStringLiteral("overwrite on, old file replaced"), threads)
            << true << true << QStringList{"x.jpg=red", "x_1.jpg=blue"};
        newRow(QStringLiteral("overwrite off"), threads)
            << false << false << QStringList{"x.jpg=red", "x_1.jpg=blue"};
        newRow(QStringLiteral("overwrite off, old file kept"), threads)
            << false << true << QStringList{"x.jpg=green", "x_1.jpg=red", "x_2.jpg=blue"};
    }
}

void TestConvertThread::sameBaseName()
{
    QFETCH(int, threads);
    QFETCH(bool, overwrite);
    QFETCH(bool, existing);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    if (existing)
        QVERIFY(solid(QSize(8, 8), QColor(QStringLiteral("green"))).save(QDir(out).filePath(QStringLiteral("x.jpg"))));
    const QStringList files{writePng(dir.filePath(QStringLiteral("a/x.png")), Qt::red),
                            writePng(dir.filePath(QStringLiteral("b/x.png")), Qt::blue)};
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);
    options.overwrite = overwrite;

    runBatch(files, settings, options, threads);
    QCOMPARE(testsupport::folderEntries(out), namesOf(expected));
    verifyColours(out, expected);
}

void TestConvertThread::takenNames_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("occupant"); // the entry at photo.jpg
    QTest::addColumn<bool>("atTheMove"); // made right before the output is moved there, else before the batch
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("expected");

    // Without overwrite every entry takes its name. With it, a file or a
    // link is replaced as an entry (what a link points to stays as it was),
    // but a folder cannot be. The same holds for an entry that another
    // program makes after the name was found free.
    const QList<std::tuple<QString, bool, bool, QString>> cases{
        {"free", false, false, "photo.jpg"},
        {"file", false, false, "photo_1.jpg"},
        {"folder", false, false, "photo_1.jpg"},
        {"link to a file", false, false, "photo_1.jpg"},
        {"dangling link", false, false, "photo_1.jpg"},
        {"link to a folder", false, false, "photo_1.jpg"},
        {"file", false, true, "photo.jpg"},
        {"folder", false, true, "photo_1.jpg"},
        {"link to a file", false, true, "photo.jpg"},
        {"dangling link", false, true, "photo.jpg"},
        {"link to a folder", false, true, "photo.jpg"},
        {"file", true, false, "photo_1.jpg"},
        {"dangling link", true, false, "photo_1.jpg"},
        {"folder", true, true, "photo_1.jpg"},
        {"dangling link", true, true, "photo.jpg"},
    };
    for (int threads : threadCounts) {
        for (const auto &[occupant, atTheMove, overwrite, expected] : cases) {
            newRow(occupant + (atTheMove ? QStringLiteral(" at the move") : QString())
                       + (overwrite ? QStringLiteral(", overwrite") : QString()),
                   threads)
                << occupant << atTheMove << overwrite << expected;
        }
    }
}

// The output arrives as a file of its own in the output folder, never
// through a link, and nothing outside the folder changes.
void TestConvertThread::takenNames()
{
    QFETCH(int, threads);
    QFETCH(QString, occupant);
    QFETCH(bool, atTheMove);
    QFETCH(bool, overwrite);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QVERIFY(testsupport::makeOutsideFolder(outside));
    const QString occupied = QDir(out).filePath(QStringLiteral("photo.jpg"));
    QString occupiedBefore; // the entry's state as it was made
    if (!atTheMove) {
        QVERIFY(testsupport::makeEntry(occupied, occupant, outside));
        occupiedBefore = testsupport::entryState(occupied);
    }
    const QStringList outsideBefore = testsupport::folderState(outside);
    const QString source = writePng(dir.filePath(QStringLiteral("src/photo.png")), Qt::red);
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);
    options.overwrite = overwrite;
    if (!atTheMove) {
        QCOMPARE(IQConvertThread::outputPath(QStringLiteral("photo"), QStringLiteral("jpg"), true, 1, settings,
                                             options),
                 QDir(out).filePath(expected));
    }

    if (atTheMove) {
        IQConvertThread::setPlacingHook([&](const QString &path) {
            if (path == occupied && occupiedBefore.isEmpty() && testsupport::makeEntry(path, occupant, outside))
                occupiedBefore = testsupport::entryState(path);
        });
    }
    const BatchResult result = runBatch({source}, settings, options, threads);
    IQConvertThread::setPlacingHook({});
    QVERIFY(!occupiedBefore.isEmpty());
    QCOMPARE(result.failed, QList<int>());
    const QString written = QDir(out).filePath(expected);
    QVERIFY(testsupport::entryState(written).startsWith(QStringLiteral("file ")));
    verifyColours(out, {expected + QStringLiteral("=red")});
    if (written != occupied)
        QCOMPARE(testsupport::entryState(occupied), occupiedBefore);
    QCOMPARE(testsupport::folderState(outside), outsideBefore);
}

// A folder where another program takes every name the moment the batch
// picks it: the batch gives up on the file after a while, names it as not
// converted, and touches none of the entries it found.
void TestConvertThread::everyNameTakenAtTheMove()
{
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString source = writePng(dir.filePath(QStringLiteral("src/photo.png")), Qt::red);
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);
    // Enough that a batch that never gives up gets past them, and fails here
    // instead of running forever.
    constexpr int planted = 1000;
    int made = 0;
    IQConvertThread::setPlacingHook([&](const QString &path) {
        if (made < planted && testsupport::makeEntry(path, QStringLiteral("file"), QString()))
            ++made;
    });
    const BatchResult result = runBatch({source}, settings, options, 1);
    IQConvertThread::setPlacingHook({});
    QCOMPARE(result.failed, QList<int>{0});
    QVERIFY(made < planted);
    const QStringList entries = testsupport::folderEntries(out);
    QCOMPARE(entries.size(), made);
    for (const QString &entry : entries)
        QCOMPARE(testsupport::fileBytes(QDir(out).filePath(entry)), QByteArray("occupant"));
}

void TestConvertThread::permissions_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("before"); // the mode of a file at photo.<ext>, -1 for none
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("after"); // -1: what any program's new file there gets
    QTest::addColumn<int>("umask"); // -1: the process's own
    QTest::addColumn<bool>("defaultAcl"); // the output folder has one (see giveDefaultAcl)

    const QList<std::tuple<QString, int, bool, QString, int, int, bool>> cases{
        {"private file replaced", 0600, true, "photo", 0600, -1, false},
        {"set-group-id file replaced", 02640, true, "photo", 0640, -1, false},
        {"new file", -1, true, "photo", -1, -1, false},
        {"private file beside", 0600, false, "photo_1", -1, -1, false},
        {"new file, umask 077", -1, true, "photo", -1, 077, false},
        {"new file, umask 002", -1, true, "photo", -1, 002, false},
        // The ACL, not the umask, decides a new file's mode there; and a
        // mode set afterwards rewrites the ACL's mask.
        {"new file, folder with a default ACL", -1, true, "photo", -1, 022, true},
        {"private file replaced, folder with a default ACL", 0600, true, "photo", 0600, 022, true},
    };
    for (int threads : threadCounts) {
        for (int format = OutputJpeg; format <= OutputWebp; ++format) {
            for (const auto &[name, before, overwrite, written, after, umask, defaultAcl] : cases) {
                newRow(outputFormatExtension(format) + QStringLiteral(", ") + name, threads)
                    << format << before << overwrite << written << after << umask << defaultAcl;
            }
        }
    }
}

// An output that replaces a file keeps the file's permission bits, set-id
// bits dropped; a new one has what any program's new file in that folder
// gets, ACL included. While it waits to be put in place no output is open to
// anybody but its owner, for it may yet replace a private file.
void TestConvertThread::permissions()
{
    QFETCH(int, threads);
    QFETCH(int, format);
    QFETCH(int, before);
    QFETCH(bool, overwrite);
    QFETCH(QString, written);
    QFETCH(int, after);
    QFETCH(int, umask);
    QFETCH(bool, defaultAcl);

    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    if (defaultAcl && !testsupport::giveDefaultAcl(out))
        QSKIP("the file system takes no ACLs");
    const testsupport::ScopedUmask mask(umask >= 0 ? mode_t(umask) : testsupport::currentUmask());
    const QString extension = outputFormatExtension(format);
    const QString older = QDir(out).filePath(QStringLiteral("photo.") + extension);
    if (before >= 0) {
        QVERIFY(fixtures::bytes::writeFile(older, "older"));
        QCOMPARE(::chmod(QFile::encodeName(older).constData(), mode_t(before)), 0);
    }
    const QString source = writePng(dir.filePath(QStringLiteral("src/photo.png")), Qt::red);
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, format);
    options.overwrite = overwrite;
    QStringList exposed;
    IQConvertThread::setPlacingHook([&](const QString &) {
        for (const QString &entry : testsupport::folderEntries(out)) {
            // The batch's own empty file holds nothing to see.
            const QString path = QDir(out).filePath(entry);
            const int mode = testsupport::accessOf(path).mode;
            if (entry.startsWith(QLatin1Char('.')) && QFileInfo(path).size() > 0 && (mode & 077) != 0)
                exposed << entry + QStringLiteral(" %1").arg(mode, 0, 8);
        }
    });
    const BatchResult result = runBatch({source}, settings, options, threads);
    IQConvertThread::setPlacingHook({});

    QCOMPARE(result.failed, QList<int>());
    QCOMPARE(exposed, QStringList());
    const QString output = QDir(out).filePath(written + QLatin1Char('.') + extension);
    verifyColours(out, {written + QLatin1Char('.') + extension + QStringLiteral("=red")});
    if (after >= 0)
        QCOMPARE(QString::number(testsupport::accessOf(output).mode, 8), QString::number(after, 8));
    else
        QCOMPARE(testsupport::accessOf(output).text(), testsupport::touchedIn(out).text());
    if (output != older && before >= 0)
        QCOMPARE(QString::number(testsupport::accessOf(older).mode, 8), QString::number(before, 8));
}

void TestConvertThread::permissionsRefused_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("replacing"); // a file of mode 0644 holds the first output's name
    for (int threads : threadCounts) {
        newRow(QStringLiteral("new file"), threads) << false;
        newRow(QStringLiteral("replacing a file"), threads) << true;
    }
}

// An output whose permissions the file system refuses is not put in place
// private: that write fails and is reported, a file at its name stays as it
// was, and the next photo of the batch is written as ever.
void TestConvertThread::permissionsRefused()
{
    QFETCH(int, threads);
    QFETCH(bool, replacing);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString older = QDir(out).filePath(QStringLiteral("a.jpg"));
    if (replacing) {
        QVERIFY(fixtures::bytes::writeFile(older, "older"));
        QCOMPARE(::chmod(QFile::encodeName(older).constData(), 0644), 0);
    }
    const QStringList files{writePng(dir.filePath(QStringLiteral("src/a.png")), Qt::red),
                            writePng(dir.filePath(QStringLiteral("src/b.png")), Qt::blue)};
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);
    options.overwrite = true;

    failNextPermissionChange(EPERM);
    const BatchResult result = runBatch(files, settings, options, threads);
    failNextPermissionChange(0);

    QCOMPARE(result.failed, QList<int>{0});
    const QStringList written = replacing ? QStringList{"a.jpg", "b.jpg"} : QStringList{"b.jpg"};
    QCOMPARE(testsupport::folderEntries(out), written);
    verifyColours(out, {"b.jpg=blue"});
    if (replacing) {
        QCOMPARE(testsupport::fileBytes(older), QByteArray("older"));
        QCOMPARE(QString::number(testsupport::accessOf(older).mode, 8), QStringLiteral("644"));
    }
}

void TestConvertThread::orientation_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QTransform>("upright"); // what a viewer shows of the stored pixels
    for (int threads : threadCounts) {
        newRow(QStringLiteral("1, as stored"), threads) << 1 << QTransform();
        newRow(QStringLiteral("3, upside down"), threads) << 3 << QTransform().rotate(180);
        newRow(QStringLiteral("6, turned left"), threads) << 6 << QTransform().rotate(90);
        newRow(QStringLiteral("8, turned right"), threads) << 8 << QTransform().rotate(270);
    }
}

void TestConvertThread::orientation()
{
    QFETCH(int, threads);
    QFETCH(int, orientation);
    QFETCH(QTransform, upright);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QImage stored = fixtures::exifJpegPicture(QSize(64, 48));
    const QString source = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(fixtures::writeExifJpeg(source, stored.size(), orientation));
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputPng);

    runBatch({source}, settings, options, threads);
    const QImage result = readFrame(QDir(out).filePath(QStringLiteral("photo.png")));
    const QImage expected = stored.transformed(upright);
    QCOMPARE(result.size(), expected.size());
    const QList<QColor> actualColours = quadrantColours(result);
    const QList<QColor> expectedColours = quadrantColours(expected);
    for (int q = 0; q < 4; ++q)
        QVERIFY2(near(actualColours[q], expectedColours[q]), qPrintable(QString::number(q)));
}

void TestConvertThread::outputOverSource_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QStringList>("entries"); // made before the batch, see makeEntries
    QTest::addColumn<QStringList>("list"); // the batch's files
    QTest::addColumn<QString>("output"); // the output folder
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("newName"); // the rename option's new name; empty: rename off
    QTest::addColumn<QStringList>("expected"); // every entry of the output folder, and more, see verifyEntries
    QTest::addColumn<QStringList>("failed"); // the listed files reported
    QTest::addColumn<QString>("savedAnew"); // an entry that an editor saves anew as the first output is placed
    QTest::addColumn<bool>("caseInsensitive"); // everything on a file system where X.PNG names x.png

    enum Order { OneOrder, EitherOrder }; // EitherOrder: the same result with the list reversed
    enum Disk { AnyDisk, CaseInsensitive };
    struct Case
    {
        const char *name;
        QStringList entries;
        QStringList list;
        QString output;
        int format;
        QString newName;
        QStringList expected;
        QStringList failed;
        Order order;
        QString savedAnew = {};
        Disk disk = AnyDisk;
    };
    // Sources are 64 pixels wide and outputs 32: an entry of width 64 is a
    // photo as it was, one of width 32 an output (colours by their SVG names:
    // frameColours are red, lime and blue). A source's own output
    // replaces it; another photo of the list keeps its name, and the output
    // that would go there takes the next free one.
    const QList<Case> cases{
        {"a still's name", {"f/x.jpg=red", "f/x.png=blue"}, {"f/x.jpg", "f/x.png"}, "f", OutputPng, {},
         {"f/x.jpg=red:64", "f/x.png=blue:32", "f/x_1.png=red:32"}, {}, EitherOrder},
        {"a frame's name", {"f/anim.gif=frames", "f/anim_2.png=yellow"}, {"f/anim.gif", "f/anim_2.png"}, "f",
         OutputPng, {},
         {"f/anim.gif=frames:64", "f/anim_1.png=red:32", "f/anim_2.png=yellow:32", "f/anim_2_1.png=lime:32",
          "f/anim_3.png=blue:32"},
         {}, EitherOrder},
        {"an animation's name", {"f/x.png=yellow", "f/x.gif=frames"}, {"f/x.png", "f/x.gif"}, "f", OutputGif, {},
         {"f/x.gif=frames:32", "f/x.png=yellow:64", "f/x_1.gif=yellow:32"}, {}, EitherOrder},
        {"a renamed name", {"f/a.png=red", "f/trip_1.png=blue"}, {"f/a.png", "f/trip_1.png"}, "f", OutputPng,
         "trip", {"f/a.png=red:64", "f/trip_1.png=blue:64", "f/trip_1_1.png=red:32", "f/trip_2.png=blue:32"}, {},
         OneOrder},
        {"a renamed name, reversed", {"f/a.png=red", "f/trip_1.png=blue"}, {"f/trip_1.png", "f/a.png"}, "f",
         OutputPng, "trip", {"f/a.png=red:64", "f/trip_1.png=blue:32", "f/trip_2.png=red:32"}, {}, OneOrder},
        {"a photo listed through a linked folder", {"real/x.jpg=red", "real/x.png=blue", "alias->real"},
         {"real/x.jpg", "alias/x.png"}, "real", OutputPng, {},
         {"real/x.jpg=red:64", "real/x.png=blue:32", "real/x_1.png=red:32"}, {}, EitherOrder},
        {"the output folder through a link", {"real/x.jpg=red", "real/x.png=blue", "alias->real"},
         {"real/x.jpg", "real/x.png"}, "alias", OutputPng, {},
         {"alias/x.jpg=red:64", "alias/x.png=blue:32", "alias/x_1.png=red:32"}, {}, EitherOrder},
        {"a listed link", {"f/x.jpg=red", "elsewhere/photo.png=blue", "f/x.png->../elsewhere/photo.png"},
         {"f/x.jpg", "f/x.png"}, "f", OutputPng, {},
         {"f/x.jpg=red:64", "f/x.png=blue:32", "f/x_1.png=red:32", "elsewhere/photo.png=blue:64"}, {}, EitherOrder},
        {"a link to a photo in the output folder", {"f/x.jpg=red", "f/x.png=blue", "elsewhere/y.png->../f/x.png"},
         {"f/x.jpg", "elsewhere/y.png"}, "f", OutputPng, {},
         {"f/x.jpg=red:64", "f/x.png=blue:64", "f/x_1.png=red:32", "f/y.png=blue:32",
          "elsewhere/y.png->../f/x.png"},
         {}, EitherOrder},
        {"a link in the output folder on a listed link's way",
         {"f/x.jpg=red", "store/p.png=blue", "f/x.png->../store/p.png", "elsewhere/y.png->../f/x.png"},
         {"f/x.jpg", "elsewhere/y.png"}, "f", OutputPng, {},
         {"f/x.jpg=red:64", "f/x.png->../store/p.png", "f/x_1.png=red:32", "f/y.png=blue:32", "store/p.png=blue:64"},
         {}, EitherOrder},
        {"a listed photo gone", {"f/x.jpg=red"}, {"f/x.jpg", "f/x.png"}, "f", OutputPng, {},
         {"f/x.jpg=red:64", "f/x_1.png=red:32"}, {"f/x.png"}, EitherOrder},
        // A photo keeps its name when an editor saves it anew (a new file
        // renamed over the old one) while the batch runs. On one thread, so
        // that it is read after the save.
        {"a photo saved anew meanwhile", {"f/w.jpg=lime", "f/x.jpg=red", "f/x.png=blue"},
         {"f/w.jpg", "f/x.jpg", "f/x.png"}, "f", OutputPng, {},
         {"f/w.jpg=lime:64", "f/w.png=lime:32", "f/x.jpg=red:64", "f/x.png=yellow:32", "f/x_1.png=red:32"}, {},
         OneOrder, "f/x.png=yellow"},
        // Where the file system takes two spellings for one name, neither
        // another photo nor another output of the batch is replaced under
        // the other spelling; a file from before the batch still is.
        {"a photo named in another case", {"f/x.jpg=red", "f/X.PNG=blue"}, {"f/x.jpg", "f/X.PNG"}, "f", OutputPng,
         {}, {"f/X.png=blue:32", "f/x.jpg=red:64", "f/x_1.png=red:32"}, {}, EitherOrder, {}, CaseInsensitive},
        {"two outputs named in two cases", {"a/x.jpg=red", "b/X.jpg=blue"}, {"a/x.jpg", "b/X.jpg"}, "out",
         OutputPng, {}, {"out/X_1.png=blue:32", "out/x.png=red:32"}, {}, OneOrder, {}, CaseInsensitive},
        {"two outputs named in two cases, reversed", {"a/x.jpg=red", "b/X.jpg=blue"}, {"b/X.jpg", "a/x.jpg"},
         "out", OutputPng, {}, {"out/X.png=blue:32", "out/x_1.png=red:32"}, {}, OneOrder, {}, CaseInsensitive},
        {"two outputs named in two cases, over an old file", {"a/x.jpg=red", "b/X.jpg=blue", "out/X.PNG=lime"},
         {"a/x.jpg", "b/X.jpg"}, "out", OutputPng, {}, {"out/X_1.png=blue:32", "out/x.png=red:32"}, {}, OneOrder,
         {}, CaseInsensitive},
    };
    for (int threads : threadCounts) {
        for (const Case &c : cases) {
            if (!c.savedAnew.isEmpty() && threads > 1)
                continue;
            const bool caseInsensitive = c.disk == CaseInsensitive;
            newRow(QString::fromUtf8(c.name), threads) << c.entries << c.list << c.output << c.format << c.newName
                                                       << c.expected << c.failed << c.savedAnew << caseInsensitive;
            if (c.order == EitherOrder) {
                QStringList reversed(c.list.crbegin(), c.list.crend());
                newRow(QString::fromUtf8(c.name) + QStringLiteral(", reversed"), threads)
                    << c.entries << reversed << c.output << c.format << c.newName << c.expected << c.failed
                    << c.savedAnew << caseInsensitive;
            }
        }
    }
}

// With overwrite on and the sources' own folder as output, an output may
// replace its own source once read (a folder converted in place), but never
// another photo of the list, however either is spelled and in whichever
// order the files are read: no photo is lost and every output comes from its
// own source.
void TestConvertThread::outputOverSource()
{
    QFETCH(int, threads);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, list);
    QFETCH(QString, output);
    QFETCH(int, format);
    QFETCH(QString, newName);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, failed);
    QFETCH(QString, savedAnew);
    QFETCH(bool, caseInsensitive);
    if (caseInsensitive && !caseInsensitiveDisk())
        QSKIP("no case-insensitive file system to mount here (root, a loop device, exfatprogs and exfat-fuse)");
    QTemporaryDir dir(caseInsensitive ? m_caseInsensitiveDisk->path() + QStringLiteral("/row-XXXXXX")
                                      : QDir::tempPath() + QStringLiteral("/tst_convertthread-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(makeEntries(dir.path(), entries));
    QVERIFY(QDir().mkpath(dir.filePath(output)));
    QStringList files;
    for (const QString &name : list)
        files << dir.filePath(name);
    IQConvertSettings settings;
    settings.resizeWidth = 32;
    settings.renameEnabled = !newName.isEmpty();
    settings.renameNewName = newName;
    BatchOutputOptions options = outputOptions(dir.filePath(output), format);
    options.overwrite = true;

    // The editor writes the whole new file first, then renames it over the
    // old one: the name stays, the file is another.
    bool saved = savedAnew.isEmpty();
    bool tried = saved;
    IQConvertThread::setPlacingHook([&](const QString &) {
        if (tried)
            return;
        tried = true;
        const QString path = dir.filePath(entryPath(savedAnew));
        const QString edited = QStringLiteral("editor/") + QFileInfo(path).fileName();
        saved = makeEntries(dir.path(), {edited + savedAnew.mid(entryPath(savedAnew).size())})
            && ::rename(QFile::encodeName(dir.filePath(edited)).constData(), QFile::encodeName(path).constData()) == 0;
    });
    const BatchResult result = runBatch(files, settings, options, threads);
    IQConvertThread::setPlacingHook({});
    QVERIFY(saved);
    QStringList reported;
    for (int index : result.failed)
        reported << list.value(index);
    QCOMPARE(reported, failed);
    QStringList inOutput;
    for (const QString &entry : expected) {
        if (entry.startsWith(output + QLatin1Char('/')))
            inOutput << entryPath(entry).section(QLatin1Char('/'), 1);
    }
    inOutput.sort();
    QCOMPARE(testsupport::folderEntries(dir.filePath(output)), inOutput);
    verifyEntries(dir.path(), expected);
}

void TestConvertThread::unwritableFiles_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("source"); // photo.png (red) or photo.gif (frameColours)
    QTest::addColumn<QString>("taken"); // the output name where a file waits
    QTest::addColumn<int>("mode"); // that file's permission bits
    QTest::addColumn<testsupport::PlantedFor>("whose");
    QTest::addColumn<QStringList>("expected"); // the output folder afterwards; "older": the file as it was
    using testsupport::PlantedFor;
    for (int threads : threadCounts) {
        newRow(QStringLiteral("own read-only file"), threads)
            << "photo.png" << "photo.png" << 0444 << PlantedFor::Own << QStringList{"photo.png=older"};
        newRow(QStringLiteral("another user's private file, group-writable folder"), threads)
            << "photo.png" << "photo.png" << 0600 << PlantedFor::Other << QStringList{"photo.png=older"};
        newRow(QStringLiteral("a frame's name, own read-only file"), threads)
            << "photo.gif" << "photo_2.png" << 0444 << PlantedFor::Own
            << QStringList{"photo_1.png=red", "photo_2.png=older", "photo_3.png=blue"};
        newRow(QStringLiteral("own writable file"), threads)
            << "photo.png" << "photo.png" << 0644 << PlantedFor::Own << QStringList{"photo.png=red"};
    }
}

// With overwrite on, a file that the user may not write stays as it is (the
// folder would let a rename replace it, but an editor's save in place would
// fail), and its photo is reported. Run as the user nobody where this runs as
// root, for whom every file is writable.
void TestConvertThread::unwritableFiles()
{
    QFETCH(int, threads);
    QFETCH(QString, source);
    QFETCH(QString, taken);
    QFETCH(int, mode);
    QFETCH(testsupport::PlantedFor, whose);
    QFETCH(QStringList, expected);
    if (whose == testsupport::PlantedFor::Other && !testsupport::runningAsRoot())
        QSKIP("another user's file needs root to plant and another user to meet it");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(testsupport::plantFile(out, taken, "older", mode_t(mode), whose));
    const QString photo = dir.filePath(source);
    QVERIFY(source.endsWith(QLatin1String(".gif")) ? writeAnimatedGif(photo) : !writePng(photo, Qt::red).isEmpty());
    QCOMPARE(::chmod(QFile::encodeName(photo).constData(), 0644), 0);
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputPng);
    options.overwrite = true;

    BatchResult result;
    QVERIFY(testsupport::runAsNobodyWhereRoot([&] { result = runBatch({photo}, settings, options, threads); }));
    const bool refused = expected.join(QLatin1Char(' ')).contains(QLatin1String("=older"));
    QCOMPARE(result.failed, refused ? QList<int>{0} : QList<int>());
    QCOMPARE(testsupport::folderEntries(out), namesOf(expected));
    for (const QString &entry : expected) {
        const QString path = QDir(out).filePath(entry.section(QLatin1Char('='), 0, 0));
        if (!entry.endsWith(QLatin1String("=older"))) {
            verifyColours(out, {entry});
            continue;
        }
        QCOMPARE(testsupport::fileBytes(path), QByteArray("older"));
        QCOMPARE(QString::number(testsupport::accessOf(path).mode, 8), QString::number(mode, 8));
    }
}

// Mounted once for every row that needs it.
bool TestConvertThread::caseInsensitiveDisk()
{
    if (!m_caseInsensitiveDisk)
        m_caseInsensitiveDisk = std::make_unique<testsupport::CaseInsensitiveDisk>();
    return m_caseInsensitiveDisk->isMounted();
}

// 8192 x 5464, an ordinary camera's 45 megapixels: more than Qt's default
// reader limit of 128 MB once decoded. Made once for every row.
QString TestConvertThread::largePhoto()
{
    if (m_largePhoto.isEmpty()) {
        const QString path = m_shared.filePath(QStringLiteral("large.jpg"));
        if (fixtures::writeExifJpeg(path, QSize(8192, 5464), 0))
            m_largePhoto = path;
    }
    return m_largePhoto;
}

void TestConvertThread::largePhotos_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("width"); // 0: no resize
    QTest::addColumn<QSize>("size");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("to width 1920"), threads) << 1920 << QSize(1920, 1281);
        newRow(QStringLiteral("at full size"), threads) << 0 << QSize(8192, 5464);
    }
}

// A large photo converts; a small file declaring 60000 x 60000 pixels is
// refused like any unreadable file, and the batch goes on with the next.
void TestConvertThread::largePhotos()
{
    QFETCH(int, threads);
    QFETCH(int, width);
    QFETCH(QSize, size);
    const QString photo = largePhoto();
    QVERIFY(!photo.isEmpty());
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    QVERIFY(fixtures::writePngDeclaring(huge, QSize(60000, 60000)));
    QVERIFY(QFileInfo(huge).size() < 4096);
    IQConvertSettings settings;
    settings.resizeWidth = width;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    fixtures::expectAllocationLimitRefusal();
    const BatchResult result = runBatch({huge, photo}, settings, options, threads);
    QCOMPARE(result.announced, QList<int>({0, 1}));
    QCOMPARE(testsupport::folderEntries(out), QStringList{QStringLiteral("large.jpg")});
    const QImage converted = readFrame(QDir(out).filePath(QStringLiteral("large.jpg")));
    QCOMPARE(converted.size(), size);
    const QImage expected = fixtures::exifJpegPicture(size);
    const QList<QColor> actualColours = quadrantColours(converted);
    const QList<QColor> expectedColours = quadrantColours(expected);
    for (int q = 0; q < 4; ++q)
        QVERIFY2(near(actualColours[q], expectedColours[q]), qPrintable(QString::number(q)));
}

void TestConvertThread::writeFailures_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("format");
    for (int threads : threadCounts) {
        newRow(QStringLiteral("to JPEG"), threads) << int(OutputJpeg);
        newRow(QStringLiteral("to GIF"), threads) << int(OutputGif);
        newRow(QStringLiteral("to WebP"), threads) << int(OutputWebp);
    }
}

// Files that were read but could not be written (here the output folder went
// away) are reported as failed, each once and in list order.
void TestConvertThread::writeFailures()
{
    QFETCH(int, threads);
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString anim = dir.filePath(QStringLiteral("anim.gif"));
    QVERIFY(writeAnimatedGif(anim));
    const QStringList files{writePng(dir.filePath(QStringLiteral("a.png")), Qt::red), anim,
                            writePng(dir.filePath(QStringLiteral("b.png")), Qt::blue)};
    const QString missing = dir.filePath(QStringLiteral("gone"));
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(missing, format);

    const BatchResult result = runBatch(files, settings, options, threads);
    QCOMPARE(result.announced, QList<int>({0, 1, 2}));
    QCOMPARE(result.failed, QList<int>({0, 1, 2}));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestConvertThread::partialLosses_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("loss");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected"); // name=colour

    for (int threads : threadCounts) {
        newRow(QStringLiteral("unreadable page, a file per page"), threads)
            << int(UnreadablePage) << int(OutputJpeg)
            << QStringList{"good.jpg=red", "scan_1.jpg=red", "scan_3.jpg=blue", "scan_4.jpg=yellow"};
        newRow(QStringLiteral("unreadable frame of a GIF animation"), threads)
            << int(UnreadablePage) << int(OutputGif) << QStringList{"good.gif=red"};
        newRow(QStringLiteral("unreadable frame of a WebP animation"), threads)
            << int(UnreadablePage) << int(OutputWebp) << QStringList{"good.webp=red"};
        newRow(QStringLiteral("page chain broken after page 2, a file per page"), threads)
            << int(BrokenChain) << int(OutputJpeg)
            << QStringList{"good.jpg=red", "scan_1.jpg=red", "scan_2.jpg=green"};
        newRow(QStringLiteral("page chain broken, GIF animation"), threads)
            << int(BrokenChain) << int(OutputGif) << QStringList{"good.gif=red"};
        newRow(QStringLiteral("page chain broken, WebP animation"), threads)
            << int(BrokenChain) << int(OutputWebp) << QStringList{"good.webp=red"};
        newRow(QStringLiteral("GIF cut inside frame 4, a file per frame"), threads)
            << int(CutShort) << int(OutputJpeg)
            << QStringList{"good.jpg=red", "scan_1.jpg=red", "scan_2.jpg=green", "scan_3.jpg=blue"};
        newRow(QStringLiteral("GIF cut inside frame 4, GIF animation"), threads)
            << int(CutShort) << int(OutputGif) << QStringList{"good.gif=red"};
        newRow(QStringLiteral("GIF cut inside frame 4, WebP animation"), threads)
            << int(CutShort) << int(OutputWebp) << QStringList{"good.webp=red"};
        // On several threads the good file's output may be written while
        // page 3 holds the disk, and then it meets the full disk too: which
        // output is lost would follow the order the threads happen to run.
        if (threads == 1) {
            newRow(QStringLiteral("disk full at page 3"), threads)
                << int(FullDisk) << int(OutputJpeg)
                << QStringList{"good.jpg=red", "scan_1.jpg=red", "scan_2.jpg=green", "scan_4.jpg=yellow"};
        }
    }
}

// A file that gives some of its outputs but not all is reported, though what
// it wrote stays; the file beside it is not. An animation with a frame
// missing is not written at all. Pages that a broken page chain hides from
// the reader's count are missing too, and a frame that the file ends inside
// is never written as the picture the reader makes of the frame before it.
void TestConvertThread::partialLosses()
{
    QFETCH(int, threads);
    QFETCH(int, loss);
    QFETCH(int, format);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    const QString scan = dir.filePath(loss == CutShort ? QStringLiteral("scan.gif") : QStringLiteral("scan.tif"));
    QVERIFY(makeLossyScan(Loss(loss), scan));
    const QStringList files{writePng(dir.filePath(QStringLiteral("good.png")), Qt::red), scan};
    testsupport::SmallDisk disk(fixtures::scanDiskBytes);
    if (loss == FullDisk && !disk.isMounted())
        QSKIP("no small disk can be mounted here");
    const QString out = loss == FullDisk ? disk.path() : outputFolder(dir);
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, format);

    const BatchResult result = runBatch(files, settings, options, threads);
    QCOMPARE(result.announced, QList<int>({0, 1}));
    QCOMPARE(result.failed, QList<int>{1});
    QCOMPARE(testsupport::folderEntries(out), namesOf(expected));
    verifyColours(out, expected);
}

void TestConvertThread::memoryBudget_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("large"); // a picture beyond the whole budget among them
    for (int threads : threadCounts) {
        newRow(QStringLiteral("two at a time"), threads) << false;
        newRow(QStringLiteral("one beyond the budget"), threads) << true;
    }
}

// With a budget for two and a half pictures the batch never holds more than
// that, and every file is still converted; a picture larger than the whole
// budget is converted with nothing else held beside it.
void TestConvertThread::memoryBudget()
{
    QFETCH(int, threads);
    QFETCH(bool, large);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QSize small(300, 200);
    QStringList files;
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("g%1").arg(i);
        const QSize size = large && i == 3 ? small * 3 : small;
        files << writeGreyPng(dir.filePath(name + QStringLiteral(".png")), size);
        QVERIFY(!files.last().isEmpty());
        names << name + QStringLiteral(".jpg");
    }
    IQConvertSettings settings;
    settings.resizeWidth = 150;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    // One small picture's share, as the batch counts it: the 8-bit decode and
    // at least the 32-bit copy that smooth scaling makes of it.
    const qint64 share = shareOfOne(files.first(), settings, options, threads);
    QVERIFY2(share >= qint64(small.width()) * small.height() * (1 + 4), qPrintable(QString::number(share)));

    const qint64 budget = share * 5 / 2;
    const BatchResult result = runBatch(files, settings, options, threads, -1, budget);
    QCOMPARE(testsupport::folderEntries(out), names);
    QCOMPARE(result.failed, QList<int>());
    const BatchMemoryBudget::Use use = result.memory;
    if (large) {
        QVERIFY(use.largestShare > budget);
        QCOMPARE(use.peakBytes, use.largestShare);
    } else {
        QCOMPARE(use.largestShare, share);
        QVERIFY2(use.peakBytes <= budget, qPrintable(QStringLiteral("%1 > %2").arg(use.peakBytes).arg(budget)));
    }
}

// A JPEG that the batch decodes reduced counts at its reduced size: 1600 x
// 1200 for a width of 200 is decoded at 200 x 150.
void TestConvertThread::memoryOfReducedDecode()
{
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(fixtures::writeExifJpeg(photo, QSize(1600, 1200), 0));
    IQConvertSettings settings;
    settings.resizeWidth = 200;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    const qint64 share = runBatch({photo}, settings, options, 1).memory.largestShare;
    QCOMPARE(readFrame(QDir(out).filePath(QStringLiteral("photo.jpg"))).size(), QSize(200, 150));
    QVERIFY2(share >= qint64(200) * 150 * 4, qPrintable(QString::number(share)));
    QVERIFY2(share < qint64(1600) * 1200 * 4, qPrintable(QString::number(share)));
}

void TestConvertThread::memoryOfLargerLaterImages_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("icon"); // an icon file instead of a multi-page TIFF
    for (int threads : threadCounts) {
        newRow(QStringLiteral("TIFF pages"), threads) << false;
        newRow(QStringLiteral("icon images"), threads) << true;
    }
}

// A file of several images whose first one is small is counted by its
// largest one, which takes as much as a file of that image alone: with a
// budget for two and a half of those, the batch never holds more.
void TestConvertThread::memoryOfLargerLaterImages()
{
    QFETCH(int, threads);
    QFETCH(bool, icon);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString extension = icon ? QStringLiteral(".ico") : QStringLiteral(".tif");
    const auto write = [&](const QString &path, const QList<QSize> &sizes) {
        QList<QImage> images;
        for (const QSize &size : sizes)
            images << (icon ? fixtures::iconImage(size.width(), Qt::blue) : solid(size, Qt::blue));
        return icon ? fixtures::makeIcoFile(path, images) : fixtures::makeMultiPageTiff(path, images);
    };
    const QSize small(16, 16);
    const QSize large = icon ? QSize(256, 256) : QSize(600, 400);
    const QString alone = dir.filePath(QStringLiteral("alone") + extension);
    QVERIFY(write(alone, {large}));
    QStringList files;
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("m%1").arg(i);
        files << dir.filePath(name + extension);
        QVERIFY(write(files.last(), {small, large, small}));
        for (int k = 1; k <= 3; ++k)
            names << QStringLiteral("%1_%2.jpg").arg(name).arg(k);
    }
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    const qint64 share = shareOfOne(alone, settings, options, threads);
    QVERIFY(share >= qint64(large.width()) * large.height() * 4);

    const qint64 budget = share * 5 / 2;
    const BatchResult result = runBatch(files, settings, options, threads, -1, budget);
    QCOMPARE(testsupport::folderEntries(out), names);
    QCOMPARE(result.failed, QList<int>());
    const BatchMemoryBudget::Use use = result.memory;
    QCOMPARE(use.largestShare, share);
    QVERIFY2(use.peakBytes <= budget, qPrintable(QStringLiteral("%1 > %2").arg(use.peakBytes).arg(budget)));
    QCOMPARE(use.heldBytes, qint64(0));
}

void TestConvertThread::memoryAfterHugeDeclaredFile_data()
{
    QTest::addColumn<int>("threads");
    for (int threads : threadCounts)
        newRow(QStringLiteral("first in the list"), threads);
}

// A file of a few hundred bytes that declares 1500000000 x 1500000000 pixels
// counts as more than the whole budget, and gives its share back when the
// reader refuses it: the files after it are still let in by the budget.
void TestConvertThread::memoryAfterHugeDeclaredFile()
{
    QFETCH(int, threads);
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString huge = dir.filePath(QStringLiteral("huge.tif"));
    QVERIFY(fixtures::writeSmallTiffDeclaring(huge, QSize(1500000000, 1500000000)));
    QVERIFY(QFileInfo(huge).size() < 4096);
    QStringList files{huge};
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("g%1").arg(i);
        files << writeGreyPng(dir.filePath(name + QStringLiteral(".png")), QSize(300, 200));
        QVERIFY(!files.last().isEmpty());
        names << name + QStringLiteral(".jpg");
    }
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);

    const qint64 share = shareOfOne(files.at(1), settings, options, threads);

    const qint64 budget = share * 5 / 2;
    const BatchResult result = runBatch(files, settings, options, threads, -1, budget);
    QCOMPARE(testsupport::folderEntries(out), names);
    QCOMPARE(result.failed, QList<int>{0});
    const BatchMemoryBudget::Use use = result.memory;
    QVERIFY2(use.largestShare > budget, qPrintable(QString::number(use.largestShare)));
    QCOMPARE(use.heldBytes, qint64(0));
}

// A job that waits for memory when the batch stops gives up at once and is
// never granted its share: the first file's decode is held up, its share
// held, while the second, too large to go beside it, asks for its own.
void TestConvertThread::stopWhileWaitingForMemory()
{
    QTemporaryDir dir;
    const QString out = outputFolder(dir);
    QVERIFY(!out.isEmpty());
    const QString first = dir.filePath(QStringLiteral("first.bmp"));
    const QString second = dir.filePath(QStringLiteral("second.bmp"));
    QVERIFY(solid(QSize(600, 400), Qt::red).save(first, "BMP"));
    QVERIFY(solid(QSize(700, 500), Qt::blue).save(second, "BMP"));
    IQConvertSettings settings;
    BatchOutputOptions options = outputOptions(out, OutputJpeg);
    const int threads = threadCounts.last();
    const qint64 firstShare = shareOfOne(first, settings, options, threads);
    const qint64 secondShare = shareOfOne(second, settings, options, threads);

    GatedBatch batch({first, second}, settings, options);
    batch.worker->setThreadCount(threads);
    batch.worker->setMemoryBudget(secondShare + firstShare / 2);
    batch.worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(batch.gateReached.available() > 0, testsupport::kWorkWaitMs);
    // Once its file is open, the second job is past its own test of the stop
    // flag: it asks for its share now or a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(batch.laterOpened.load() > 0, testsupport::kWorkWaitMs);
    batch.worker->stop();
    batch.gate.release();
    QVERIFY(batch.worker->wait(testsupport::kBatchWaitMs));
    const BatchMemoryBudget::Use use = batch.worker->memoryUse();
    QCOMPARE(use.largestShare, firstShare);
    QCOMPARE(use.heldBytes, qint64(0));
    QCOMPARE(testsupport::folderEntries(out), QStringList());
}

VELLUMIX_TEST_MAIN(TestConvertThread)
#include "tst_convertthread.moc"
