/*
 * Runs IQExportThread on fixture documents and checks both what it writes into an output folder
 * and what it signals. runExport starts the worker, waits for it to end, and gathers its saving
 * and saveFinished signals through queued connections into an ExportReport. Each test then reads
 * the output back with QImageReader and compares it with the source frames, pixel by pixel within
 * a tolerance, or by size and mean colour for lossy formats. initTestCase builds the source
 * documents once, including TIFF and GIF files damaged in known ways, and init gives each row a
 * fresh output folder, so folder listings start empty.
 */
#include "testfiles.h"
#include "testsupport.h"

#include "animations.h"
#include "damagedtiff.h"
#include "exifjpeg.h"
#include "fixturebytes.h"
#include "gifreadback.h"
#include "imagecompare.h"
#include "iqconvertsettings.h"
#include "iqexportthread.h"
#include "lossyscans.h"
#include "multipagetiff.h"
#include "seekcounter.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTransform>

#include <memory>

namespace {

// Written first where an output is expected, so a test can tell a replaced file from one that was
// left alone.
const QByteArray oldContent("an older file of that name");

// What a worker reported, received through queued connections as the page
// receives it.
struct ExportReport {
    // Indexes from each saving signal, in the order they arrived.
    QList<int> saving;
    // The document pointer handed back by saveFinished; it is only compared, never dereferenced.
    IQImageFile *file = nullptr;
    QString path;
    bool result = false;
    // Counts saveFinished emissions, so that tests can require exactly one.
    int finishedCount = 0;
};

// The worker lives on this stack, so the report is read only after the thread has ended and
// saveFinished has been delivered.
ExportReport runExport(IQImageFile *document, IQConvertSettings *settings, const QImage &frame,
                       const ExportOptions &options)
{
    ExportReport report;
    IQExportThread worker(document, settings, frame, options);
    // A context object in the test thread makes both connections queued from the worker thread, so
    // the lambdas run here while the event loop turns.
    QObject receiver;
    QObject::connect(&worker, &IQExportThread::saving, &receiver,
                     [&report](int index) { report.saving.append(index); });
    QObject::connect(&worker, &IQExportThread::saveFinished, &receiver,
                     [&report](IQImageFile *file, const QString &path, bool result) {
                         report.file = file;
                         report.path = path;
                         report.result = result;
                         ++report.finishedCount;
                     });
    worker.start();
    // Generous: 2,000 pages written one file each take a while under the
    // sanitizers.
    if (!worker.wait(testsupport::kBatchWaitMs))
        qFatal("export worker hangs");
    // Queued results arrive once the test's event loop runs.
    if (!QTest::qWaitFor([&report] { return report.finishedCount > 0; }, 5000))
        qWarning("saveFinished never arrived");
    return report;
}

struct Frame {
    QImage image;
    int delay = 0;
};

// Reads at most 100 frames, each with the delay the reader reports for it, and stops at the first
// null image.
QList<Frame> readFrames(const QString &path)
{
    QList<Frame> frames;
    QImageReader reader(path);
    for (int i = 0; i < 100 && reader.canRead(); ++i) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        frames.append({image, reader.nextImageDelay()});
    }
    return frames;
}

// Frame k (from 0) as Qt's reader gives it, read on to it where the reader
// cannot jump.
QImage sourceFrame(const QString &path, int k)
{
    QImageReader reader(path);
    // Where the reader cannot jump, it reads and discards k frames instead: for k = 2 it reads
    // twice, and the next read returns the third frame.
    if (!reader.jumpToImage(k)) {
        for (int skipped = 0; skipped < k; ++skipped)
            reader.read();
    }
    return reader.read();
}

// Averages each channel over every pixel and ignores alpha; integer division truncates, so channel
// values 255 and 0 average to 127.
QRgb meanColor(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    // Clamped to at least 1, so an empty image gives black rather than a division by zero.
    const qint64 n = qMax<qint64>(1, qint64(argb.width()) * argb.height());
    return qRgb(int(r / n), int(g / n), int(b / n));
}

// A negative tolerance marks a lossy format: it smears colour across sharp
// edges, so its frames are checked by size and mean colour, which still tells
// the frames apart.
void compareFrame(const QImage &actual, const QImage &expected, int tolerance)
{
    if (tolerance >= 0) {
        // Only the decoded image is converted to ARGB32; the expected one is passed as it is.
        VELLUMIX_COMPARE_IMAGES(actual.convertToFormat(QImage::Format_ARGB32), expected, tolerance);
        return;
    }
    QCOMPARE(actual.size(), expected.size());
    const QRgb a = meanColor(actual);
    const QRgb e = meanColor(expected);
    // The largest per-channel gap between the means; tolerance -8 allows up to 8 in any channel.
    const int worst = qMax(qAbs(qRed(a) - qRed(e)), qMax(qAbs(qGreen(a) - qGreen(e)), qAbs(qBlue(a) - qBlue(e))));
    if (worst > -tolerance)
        QFAIL(qPrintable(QString("mean colour %1 instead of %2").arg(a, 8, 16).arg(e, 8, 16)));
}

// Reference for outputs with settings applied: each of those tests sets RotateRight, and the
// output must match a 90-degree QTransform turn.
QImage rotatedRight(const QImage &image)
{
    return image.transformed(QTransform().rotate(90));
}

// Returns 1 to count inclusive, so oneTo(3) is {1, 2, 3}; a count of 0 or less gives an empty
// list.
QList<int> oneTo(int count)
{
    QList<int> list;
    for (int i = 1; i <= count; ++i)
        list.append(i);
    return list;
}

} // namespace

class TestExportThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void currentFrame_data();
    void currentFrame();
    void currentFrameFromDocument_data();
    void currentFrameFromDocument();
    void everyFrame_data();
    void everyFrame();
    void animation_data();
    void animation();
    void partialLosses_data();
    void partialLosses();
    void manyTiffPages_data();
    void manyTiffPages();
    void unknownOption();
    void largePhoto();

private:
    QString source(const QString &name) const { return m_sources.filePath(name); }
    QList<QImage> framesOf(const QString &name) const;
    QString out(const QString &name) const { return m_out->filePath(name); }
    ExportOptions optionsFor(int exportOption, int format) const;

    // Built once in initTestCase and shared by every test, which only read from it.
    QTemporaryDir m_sources;
    // Replaced in init for each row; reassigning the unique_ptr deletes the previous folder and
    // its files.
    std::unique_ptr<QTemporaryDir> m_out;
    QList<QImage> m_threeFrames;
    QList<QImage> m_fivePages;
};

void TestExportThread::initTestCase()
{
    QVERIFY(m_sources.isValid());
    // Odd sizes catch stride slips; above the GIF encoder's 16-pixel minimum.
    const QSize size(41, 23);
    // Frames of distinct solid colours, so the mean-colour check can still tell them apart after
    // lossy encoding.
    m_threeFrames = fixtures::animationFrames(size, {Qt::red, Qt::green, Qt::blue});
    m_fivePages = fixtures::animationFrames(size, {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta});
    QVERIFY(fixtures::makeAnimatedGif(source("three.gif"), m_threeFrames, {100, 100, 100}));
    QVERIFY(m_threeFrames.first().save(source("still.png")));
    QVERIFY(fixtures::bytes::writeFile(source("garbage.png"), "no image in here"));
    // Stored lying on its side: orientation 6 turns it upright by 90 degrees.
    QVERIFY(fixtures::writeExifJpeg(source("turned.jpg"), QSize(41, 23), 6));
    QVERIFY(fixtures::makeMultiPageTiff(source("middle-broken.tif"), m_fivePages));
    // Breaks the page with index 2, the third of five; the loop below checks that only that page
    // is affected.
    QVERIFY(fixtures::damageTiffPage(source("middle-broken.tif"), 2));
    QVERIFY(fixtures::makeMultiPageTiff(source("last-broken.tif"), m_fivePages));
    // Breaks index 4, the last page, which everyFrame relies on for its result-false row.
    QVERIFY(fixtures::damageTiffPage(source("last-broken.tif"), 4));
    QVERIFY(fixtures::makeScanOverfillingDisk(source("overfilling.tif")));
    QVERIFY(fixtures::makeScanWithBrokenChain(source("broken-chain.tif")));
    QVERIFY(fixtures::makeAnimationCutShort(source("cut.gif")));
    QVERIFY(fixtures::makeMultiPageTiff(source("self-linked.tif"), m_fivePages.mid(0, 1)));
    QVERIFY(fixtures::linkTiffChainBack(source("self-linked.tif"), 0, 0));
    QVERIFY(fixtures::makeMultiPageTiff(source("linked-back.tif"), m_fivePages.mid(0, 2)));
    QVERIFY(fixtures::linkTiffChainBack(source("linked-back.tif"), 1, 0));
    // The readers pass over both kinds of damage: the first hides the pages
    // after the break, the second shows frame 3 again as frame 4. A chain
    // that links back to a page ends there, every page before it counted.
    QCOMPARE(QImageReader(source("broken-chain.tif")).imageCount(), 2);
    QCOMPARE(QImageReader(source("cut.gif")).imageCount(), 4);
    QCOMPARE(QImageReader(source("self-linked.tif")).imageCount(), 1);
    QCOMPARE(QImageReader(source("linked-back.tif")).imageCount(), 2);

    // The damage must hit exactly one page, or the cases below prove nothing.
    for (int k = 0; k < 5; ++k) {
        QImageReader reader(source("middle-broken.tif"));
        QCOMPARE(reader.imageCount(), 5);
        QVERIFY(reader.jumpToImage(k));
        QCOMPARE(reader.read().isNull(), k == 2);
    }
}

void TestExportThread::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
}

// Source frames that a document was made from, used as references. Every .tif name maps to the
// five pages, so shorter TIFFs use only a prefix; any other name gets an empty list, which makes
// the comparison loops skip.
QList<QImage> TestExportThread::framesOf(const QString &name) const
{
    if (name == "three.gif")
        return m_threeFrames;
    if (name == "still.png")
        return {m_threeFrames.first()};
    if (name.endsWith(".tif"))
        return m_fivePages;
    return {};
}

// Every output goes into this row's folder with the base name name; only the option and format
// vary.
ExportOptions TestExportThread::optionsFor(int exportOption, int format) const
{
    ExportOptions options;
    options.exportOption = exportOption;
    options.format = format;
    options.outputDir = m_out->path();
    options.name = "name";
    options.tiffCompression = 1;
    return options;
}

void TestExportThread::currentFrame_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("applySettings");
    QTest::addColumn<QByteArray>("readFormat");
    QTest::addColumn<int>("tolerance");

    // A negative tolerance selects the mean-colour check for lossy JPEG and WebP; GIF gets 24, the
    // widest pixel tolerance in these rows.
    QTest::newRow("png") << int(OutputPng) << false << QByteArray("png") << 0;
    QTest::newRow("jpeg") << int(OutputJpeg) << false << QByteArray("jpeg") << -8;
    QTest::newRow("bmp") << int(OutputBmp) << false << QByteArray("bmp") << 0;
    QTest::newRow("tiff") << int(OutputTiff) << false << QByteArray("tiff") << 0;
    QTest::newRow("gif") << int(OutputGif) << false << QByteArray("gif") << 24;
    QTest::newRow("webp") << int(OutputWebp) << false << QByteArray("webp") << -8;
    QTest::newRow("png, converted") << int(OutputPng) << true << QByteArray("png") << 8;
}

void TestExportThread::currentFrame()
{
    QFETCH(int, format);
    QFETCH(bool, applySettings);
    QFETCH(QByteArray, readFormat);
    QFETCH(int, tolerance);

    const QString expectedPath = out("name." + outputFormatExtension(format));
    QVERIFY(fixtures::bytes::writeFile(expectedPath, oldContent)); // Save As replaces its target

    IQImageFile document(source("three.gif"));
    IQConvertSettings settings;
    settings.rotateEnabled = true;
    settings.rotateMode = RotateRight;
    ExportOptions options = optionsFor(ExportCurrentFrame, format);
    options.applySettings = applySettings;
    // The frame given, not the document's first one.
    const QImage shown = m_threeFrames.at(1);
    const ExportReport report = runExport(&document, &settings, shown, options);

    QCOMPARE(report.finishedCount, 1);
    QCOMPARE(report.file, &document);
    QCOMPARE(report.path, expectedPath);
    QVERIFY(report.result);
    // A current-frame export signals saving exactly once, with index 1.
    QCOMPARE(report.saving, QList<int>{1});
    QImageReader reader(expectedPath);
    QCOMPARE(reader.format(), readFormat);
    const QImage written = reader.read();
    // With applySettings false, the rotation set in settings must not appear in the output.
    compareFrame(written, applySettings ? rotatedRight(shown) : shown, tolerance);
}

void TestExportThread::currentFrameFromDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("applySettings");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QSize>("size");

    // turned.jpg is stored at 41x23 with orientation 6, so the upright output is 23x41; rotating
    // the PNG right gives the same size.
    QTest::newRow("turned JPEG, upright") << "turned.jpg" << false << true << QSize(23, 41);
    QTest::newRow("PNG, converted") << "still.png" << true << true << QSize(23, 41);
    QTest::newRow("first image of a GIF") << "three.gif" << false << true << QSize(41, 23);
    QTest::newRow("unreadable document") << "garbage.png" << false << false << QSize();
}

// Without a frame given, the current-frame option saves the document's own
// first image, read upright, never a copy made for the screen.
void TestExportThread::currentFrameFromDocument()
{
    QFETCH(QString, document);
    QFETCH(bool, applySettings);
    QFETCH(bool, result);
    QFETCH(QSize, size);

    const QString expectedPath = out("name.png");
    QVERIFY(fixtures::bytes::writeFile(expectedPath, oldContent));
    IQImageFile doc(source(document));
    IQConvertSettings settings;
    settings.rotateEnabled = true;
    settings.rotateMode = RotateRight;
    ExportOptions options = optionsFor(ExportCurrentFrame, OutputPng);
    options.applySettings = applySettings;
    const ExportReport report = runExport(&doc, &settings, QImage(), options);

    QCOMPARE(report.finishedCount, 1);
    QCOMPARE(report.path, expectedPath);
    QCOMPARE(report.result, result);
    QCOMPARE(report.saving, QList<int>{1});
    // On failure the older file must stay byte for byte as it was.
    if (!result) {
        QCOMPARE(testsupport::fileBytes(expectedPath), oldContent);
        return;
    }
    QImageReader reader(source(document));
    // Applies the EXIF orientation so the reference is upright, as the output is expected to be.
    reader.setAutoTransform(true);
    const QImage upright = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage written(expectedPath);
    QCOMPARE(written.size(), size);
    VELLUMIX_COMPARE_IMAGES(written.convertToFormat(QImage::Format_ARGB32),
                            applySettings ? rotatedRight(upright) : upright, applySettings ? 8 : 0);
}

void TestExportThread::everyFrame_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("written"); // frame numbers with a file
    QTest::addColumn<QList<int>>("saving");
    QTest::addColumn<QString>("lastPath");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("applySettings");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("3-frame GIF to JPEG")
        << "three.gif" << int(OutputJpeg) << oneTo(3) << oneTo(3) << "name_3.jpg" << true << false << -8;
    QTest::newRow("3-frame GIF to PNG, converted")
        << "three.gif" << int(OutputPng) << oneTo(3) << oneTo(3) << "name_3.png" << true << true << 8;
    // All five pages are signalled but only four are written, and the reported path is still
    // name_5.png, the last one attempted.
    QTest::newRow("unreadable last page: false")
        << "last-broken.tif" << int(OutputPng) << oneTo(4) << oneTo(5) << "name_5.png" << false << false << 0;
    // The chain ends where it links back to a page already read: nothing lost.
    QTest::newRow("one page linking to itself")
        << "self-linked.tif" << int(OutputPng) << oneTo(1) << oneTo(1) << "name_1.png" << true << false << 0;
    QTest::newRow("second page linking back to the first")
        << "linked-back.tif" << int(OutputPng) << oneTo(2) << oneTo(2) << "name_2.png" << true << false << 0;
    QTest::newRow("still image: one numbered file")
        << "still.png" << int(OutputTiff) << oneTo(1) << oneTo(1) << "name_1.tif" << true << false << 0;
    QTest::newRow("unreadable document: nothing")
        << "garbage.png" << int(OutputPng) << QList<int>() << QList<int>() << QString() << false << false << 0;
}

void TestExportThread::everyFrame()
{
    QFETCH(QString, document);
    QFETCH(int, format);
    QFETCH(QList<int>, written);
    QFETCH(QList<int>, saving);
    QFETCH(QString, lastPath);
    QFETCH(bool, result);
    QFETCH(bool, applySettings);
    QFETCH(int, tolerance);

    const QString extension = outputFormatExtension(format);
    const QString firstPath = out("name_1." + extension);
    // Prefilled so the check below shows whether name_1 was really replaced.
    QVERIFY(fixtures::bytes::writeFile(firstPath, oldContent));

    IQImageFile doc(source(document));
    IQConvertSettings settings;
    settings.rotateEnabled = true;
    settings.rotateMode = RotateRight;
    ExportOptions options = optionsFor(ExportEveryFrame, format);
    options.applySettings = applySettings;
    const ExportReport report = runExport(&doc, &settings, QImage(), options);

    QCOMPARE(report.finishedCount, 1);
    QCOMPARE(report.saving, saving);
    QCOMPARE(report.path, lastPath.isEmpty() ? QString() : out(lastPath));
    QCOMPARE(report.result, result);
    const QList<QImage> frames = framesOf(document);
    for (int k = 1; k <= frames.size(); ++k) {
        const QString path = out(QString("name_%1.%2").arg(k).arg(extension));
        // name_1 exists in every row, either as output or as the prefilled file; every other page
        // file exists only if it was written.
        QCOMPARE(QFile::exists(path), written.contains(k) || k == 1);
        if (written.contains(k)) {
            const QImage expected = frames.at(k - 1);
            compareFrame(QImage(path), applySettings ? rotatedRight(expected) : expected, tolerance);
        }
    }
    if (!written.contains(1))
        QCOMPARE(testsupport::fileBytes(firstPath), oldContent);
}

void TestExportThread::animation_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("applySettings");
    QTest::addColumn<QList<int>>("frames"); // source frames expected in the output, from 1
    QTest::addColumn<QList<int>>("saving");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("3-frame GIF to GIF")
        << "three.gif" << int(OutputGif) << 100 << false << oneTo(3) << oneTo(3) << 100 << true << 16;
    // A duration of 0 ms is expected to come out as 10 ms frames.
    QTest::newRow("GIF frames of 0 ms last 10 ms")
        << "three.gif" << int(OutputGif) << 0 << false << oneTo(3) << oneTo(3) << 10 << true << 16;
    QTest::newRow("3-frame GIF to GIF, converted")
        << "three.gif" << int(OutputGif) << 100 << true << oneTo(3) << oneTo(3) << 100 << true << 16;
    QTest::newRow("3-frame GIF to WebP")
        << "three.gif" << int(OutputWebp) << 70 << false << oneTo(3) << oneTo(3) << 70 << true << -8;
    QTest::newRow("3-frame GIF to WebP, converted")
        << "three.gif" << int(OutputWebp) << 70 << true << oneTo(3) << oneTo(3) << 70 << true << -8;
    // A single image exported to GIF is expected with a delay of 0.
    QTest::newRow("one-image document to GIF")
        << "still.png" << int(OutputGif) << 100 << false << oneTo(1) << oneTo(1) << 0 << true << 16;
    QTest::newRow("TIFF whose second page links back to the first, to WebP")
        << "linked-back.tif" << int(OutputWebp) << 70 << false << oneTo(2) << oneTo(2) << 70 << true << -8;
    // JPEG cannot hold an animation: nothing is signalled or written, and the result is false.
    QTest::newRow("JPEG is no animation format")
        << "three.gif" << int(OutputJpeg) << 100 << false << QList<int>() << QList<int>() << 0 << false << 16;
    QTest::newRow("unreadable document")
        << "garbage.png" << int(OutputGif) << 100 << false << QList<int>() << QList<int>() << 0 << false << 16;
}

void TestExportThread::animation()
{
    QFETCH(QString, document);
    QFETCH(int, format);
    QFETCH(int, duration);
    QFETCH(bool, applySettings);
    QFETCH(QList<int>, frames);
    QFETCH(QList<int>, saving);
    QFETCH(int, delay);
    QFETCH(bool, result);
    QFETCH(int, tolerance);

    const QString expectedPath = out("name." + outputFormatExtension(format));
    QVERIFY(fixtures::bytes::writeFile(expectedPath, oldContent));

    IQImageFile doc(source(document));
    IQConvertSettings settings;
    settings.rotateEnabled = true;
    settings.rotateMode = RotateRight;
    ExportOptions options = optionsFor(ExportAnimation, format);
    options.frameDurationMs = duration;
    options.applySettings = applySettings;
    const ExportReport report = runExport(&doc, &settings, QImage(), options);

    QCOMPARE(report.finishedCount, 1);
    QCOMPARE(report.path, expectedPath);
    QCOMPARE(report.saving, saving);
    QCOMPARE(report.result, result);
    if (frames.isEmpty()) {
        // Nothing written: an existing file of that name stays as it was.
        QCOMPARE(testsupport::fileBytes(expectedPath), oldContent);
        // The folder must hold only the prefilled file, with no temporary or partial file beside
        // it, not even a hidden one.
        QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"name." + outputFormatExtension(format)});
        return;
    }
    const QList<Frame> written = readFrames(expectedPath);
    // One output frame for each expected source frame; frames lists source numbers counted from 1.
    QCOMPARE(written.size(), frames.size());
    const QList<QImage> sourceFrames = framesOf(document);
    for (int i = 0; i < written.size(); ++i) {
        const QImage expected = sourceFrames.at(frames.at(i) - 1);
        compareFrame(written.at(i).image, applySettings ? rotatedRight(expected) : expected, tolerance);
    }
    QList<int> delays;
    for (const Frame &frame : written)
        delays.append(frame.delay);
    // Qt's reader shows GIF delays under 20 ms as 100 ms, so giflib is asked.
    if (format == OutputGif) {
        delays.clear();
        // giflib gives centiseconds, so a value of 10 becomes 100 ms.
        for (int centiseconds : readGifBack(expectedPath).delays)
            delays.append(centiseconds * 10);
    }
    // Builds frames.size() copies of the same delay, since every frame is expected to have it.
    QCOMPARE(delays, QList<int>(frames.size(), delay));
}

void TestExportThread::partialLosses_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("smallDisk"); // the output folder is a disk that page 3 overfills
    QTest::addColumn<int>("exportOption");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("written"); // frame numbers with a file
    QTest::addColumn<QList<int>>("saving");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("every frame, page 3 of 5 unreadable")
        << "middle-broken.tif" << false << int(ExportEveryFrame) << int(OutputPng) << QList<int>{1, 2, 4, 5}
        << oneTo(5) << 0;
    // The write of page 3 fails on the full disk, yet page 4 is still written: the export carries
    // on after a failed write.
    QTest::newRow("every frame, disk full at page 3 of 4")
        << "overfilling.tif" << true << int(ExportEveryFrame) << int(OutputJpeg) << QList<int>{1, 2, 4} << oneTo(4)
        << -8;
    // An animation stops at the first unreadable frame: saving reaches 2, and no file is left.
    QTest::newRow("GIF animation, frame 3 of 5 unreadable")
        << "middle-broken.tif" << false << int(ExportAnimation) << int(OutputGif) << QList<int>() << oneTo(2) << 0;
    QTest::newRow("WebP animation, frame 3 of 5 unreadable")
        << "middle-broken.tif" << false << int(ExportAnimation) << int(OutputWebp) << QList<int>() << oneTo(2) << 0;
    QTest::newRow("every frame, page chain broken after page 2 of 4")
        << "broken-chain.tif" << false << int(ExportEveryFrame) << int(OutputPng) << QList<int>{1, 2} << oneTo(2)
        << 0;
    QTest::newRow("every frame, GIF cut inside frame 4")
        << "cut.gif" << false << int(ExportEveryFrame) << int(OutputPng) << QList<int>{1, 2, 3} << oneTo(4) << 0;
    QTest::newRow("GIF animation, page chain broken after page 2 of 4")
        << "broken-chain.tif" << false << int(ExportAnimation) << int(OutputGif) << QList<int>() << oneTo(2) << 0;
    // cut.gif counts four frames, but the animation signals only three before it gives up.
    QTest::newRow("WebP animation, GIF cut inside frame 4")
        << "cut.gif" << false << int(ExportAnimation) << int(OutputWebp) << QList<int>() << oneTo(3) << 0;
}

// A save that loses any page fails, though the pages it could write stay;
// an animation with a frame missing is not written at all. Pages that a
// broken page chain hides from the reader's count are lost too, and a frame
// that the file ends inside is not written as the frame before it.
void TestExportThread::partialLosses()
{
    QFETCH(QString, document);
    QFETCH(bool, smallDisk);
    QFETCH(int, exportOption);
    QFETCH(int, format);
    QFETCH(QList<int>, written);
    QFETCH(QList<int>, saving);
    QFETCH(int, tolerance);

    // Built for every row, but its folder is used only when the row asks for it; such rows are
    // skipped where it cannot be mounted.
    testsupport::SmallDisk disk(fixtures::scanDiskBytes);
    if (smallDisk && !disk.isMounted())
        QSKIP("no small disk can be mounted here");
    ExportOptions options = optionsFor(exportOption, format);
    if (smallDisk)
        options.outputDir = disk.path();
    IQImageFile doc(source(document));
    IQConvertSettings settings;
    // Default settings apply no rotation, so written pages compare directly with the source frames
    // as Qt reads them.
    const ExportReport report = runExport(&doc, &settings, QImage(), options);

    QCOMPARE(report.finishedCount, 1);
    QVERIFY(!report.result);
    QCOMPARE(report.saving, saving);
    const QString extension = outputFormatExtension(format);
    QStringList names;
    for (int k : written)
        names << QStringLiteral("name_%1.%2").arg(k).arg(extension);
    // The exact listing: no file for a lost page, and nothing left behind by an animation that
    // failed.
    QCOMPARE(testsupport::folderEntries(options.outputDir), names);
    for (int k : written) {
        // takeFirst walks names in step with written, so each file is paired with its own frame
        // number.
        compareFrame(QImage(QDir(options.outputDir).filePath(names.takeFirst())),
                     sourceFrame(source(document), k - 1), tolerance);
    }
}

void TestExportThread::manyTiffPages_data()
{
    QTest::addColumn<int>("exportOption");
    QTest::addColumn<int>("format");

    QTest::newRow("every frame to PNG") << int(ExportEveryFrame) << int(OutputPng);
    QTest::newRow("animation to WebP") << int(ExportAnimation) << int(OutputWebp);
}

// Each page is reached once, not by walking the pages before it again: every
// page's directory is visited a few times in all, the first one as seldom as
// the last (a walk from the start for every page visits the first 600 times).
// More pages would show nothing more, and take minutes in the sanitizer build.
void TestExportThread::manyTiffPages()
{
    QFETCH(int, exportOption);
    QFETCH(int, format);
    // 600 pages are enough to show whether each page is reached from its predecessor or by a walk
    // from the start.
    const int pageCount = 600;
    QList<qint64> pageOffsets;
    // Fills pageOffsets with each page's position, which visitRange uses to attribute visits to
    // pages.
    QVERIFY(fixtures::makeMultiPageTiff(out("scan.tif"), fixtures::numberedPages(pageCount), &pageOffsets));
    IQImageFile document(out("scan.tif"));
    IQConvertSettings settings;

    // Created after the file is written and opened, so all of the setup comes before anything it
    // can record.
    testsupport::SeekCounter seeks;
    const ExportReport report = runExport(&document, &settings, QImage(), optionsFor(exportOption, format));
    const auto [fewest, most] = seeks.visitRange(pageOffsets);
    // fewest of at least 1 proves every page was visited; most of at most 4 bounds how often any
    // one page is revisited.
    QVERIFY2(fewest >= 1 && most <= 4, qPrintable(QStringLiteral("%1 to %2 visits").arg(fewest).arg(most)));
    QVERIFY(report.result);
    QCOMPARE(report.saving, oneTo(pageCount));
    // The encoder merges frames that come out alike, so only the pages'
    // own files are compared.
    if (exportOption == ExportAnimation) {
        QVERIFY(QImageReader(out("name.webp")).canRead());
        return;
    }
    // Checks the first, second, middle and last pages and those either side of 256; files are
    // numbered from 1, hence k + 1.
    for (const int k : {0, 1, 255, 256, pageCount / 2, pageCount - 1})
        QCOMPARE(fixtures::pageNumber(QImage(out(QStringLiteral("name_%1.png").arg(k + 1)))), k);
}

void TestExportThread::unknownOption()
{
    IQImageFile doc(source("three.gif"));
    IQConvertSettings settings;
    // An option value of 3 is expected to be refused outright.
    const ExportReport report = runExport(&doc, &settings, m_threeFrames.first(), optionsFor(3, OutputPng));
    QCOMPARE(report.finishedCount, 1);
    QVERIFY(!report.result);
    QVERIFY(report.path.isEmpty());
    QVERIFY(report.saving.isEmpty());
    // Refusal must leave the output folder empty, with no file created.
    QVERIFY(QDir(m_out->path()).isEmpty());
}

// 8192 x 5464 decodes to 171 MB, more than Qt's default reader limit.
void TestExportThread::largePhoto()
{
    const QSize size(8192, 5464);
    QVERIFY(fixtures::writeExifJpeg(source("large.jpg"), size, 0));
    IQImageFile document(source("large.jpg"));
    IQConvertSettings settings;
    const ExportReport report = runExport(&document, &settings, QImage(), optionsFor(ExportEveryFrame, OutputJpeg));

    QVERIFY(report.result);
    QCOMPARE(report.path, out("name_1.jpg"));
    // QImageReader::size reads the header only, so the check does not decode the pixels a second
    // time.
    QCOMPARE(QImageReader(report.path).size(), size);
}

VELLUMIX_TEST_MAIN(TestExportThread)
#include "tst_exportthread.moc"
