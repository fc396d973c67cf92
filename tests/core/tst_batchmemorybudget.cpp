// The batch's memory budget on its own: the order in which waiting jobs are
// let in, shares beyond the budget, shares from declared sizes of any size,
// and the stop; then one file job of a batch, which gives its share back on
// every path; then the sizes it counts for the pictures inside icon files,
// and what a batch of those takes at its peak as the kernel measures it.
#include "batchfilejob.h"
#include "batchmemorybudget.h"
#include "animations.h"
#include "batchoutputoptions.h"
#include "declaredsize.h"
#include "fixturebytes.h"
#include "iconfiles.h"
#include "imagesequencereader.h"
#include "imageallocationlimit.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "staletemporaries.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <climits>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr qint64 largestShare = std::numeric_limits<qint64>::max();

// One job asking for its share on a thread of its own; it holds what it is
// granted until the test gives it back.
class Asker
{
public:
    Asker(BatchMemoryBudget &budget, int place, qint64 share) : m_budget(budget), m_place(place), m_share(share)
    {
        m_thread.reset(QThread::create([this] {
            m_granted = m_budget.acquire(m_place, m_share);
            m_answered.store(true);
        }));
        m_thread->start();
    }

    ~Asker()
    {
        // A test that failed may leave it waiting: a stopped budget lets it go.
        m_budget.stop();
        if (!m_thread->wait(30000))
            qFatal("a job still waits for memory after the budget stopped");
        giveBack();
    }

    int place() const { return m_place; }
    bool answered() const { return m_answered.load(); }
    bool granted() const { return answered() && m_granted; }

    void giveBack()
    {
        if (granted() && !m_givenBack) {
            m_givenBack = true;
            m_budget.release(m_share);
        }
    }

private:
    BatchMemoryBudget &m_budget;
    const int m_place;
    const qint64 m_share;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_answered{false};
    bool m_granted = false;
    bool m_givenBack = false;
};

enum class StopAt { Never, WhileWaiting, AfterFirstRead };

QString writePhoto(const QString &path)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG") ? path : QString();
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

// What one batch in a process of its own took at its peak, as the kernel
// counts resident memory.
struct ProbedBatch
{
    qint64 peakKb = -1;
    int failed = -1;
};

// The files converted to JPEGs 600 pixels wide on eight threads under a
// budget of 400 MB.
ProbedBatch probeBatch(const QString &out, const QStringList &files)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(BATCH_PROBE), QStringList{out, "400", "8", "600"} + files);
    // No bound of its own: ctest's limit for the whole test stands.
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    const QList<QByteArray> words = probe.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (words.size() != 2 || !words[0].startsWith("peak-kb=") || !words[1].startsWith("failed="))
        return {};
    return {words[0].mid(8).toLongLong(), words[1].mid(7).toInt()};
}

} // namespace

Q_DECLARE_METATYPE(StopAt)

class TestBatchMemoryBudget : public QObject
{
    Q_OBJECT
private slots:
    void admissionOrder_data();
    void admissionOrder();
    void stopLetsWaitersGo();
    void shareOf_data();
    void shareOf();
    void jobGivesItsShareBack_data();
    void jobGivesItsShareBack();
    void iconPicturesByTheirOwnHeaders_data();
    void iconPicturesByTheirOwnHeaders();
    void peakOfIconPictures();
};

void TestBatchMemoryBudget::admissionOrder_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<qint64>("held");          // by the job at place 0 while the others ask
    QTest::addColumn<QList<int>>("places");    // of the jobs that ask, in the order they ask
    QTest::addColumn<QList<qint64>>("shares"); // what each of them asks for
    // The places let in at once; then, each time the held share and those
    // let in before are given back, the places let in next.
    QTest::addColumn<QList<QList<int>>>("rounds");

    QTest::newRow("list order, not the order of asking")
        << qint64(10) << qint64(10) << QList<int>{3, 2, 1} << QList<qint64>{4, 4, 4}
        << QList<QList<int>>{{}, {1, 2}, {3}};
    QTest::newRow("a later share that would fit waits behind an earlier one")
        << qint64(10) << qint64(6) << QList<int>{1, 2} << QList<qint64>{6, 2} << QList<QList<int>>{{}, {1, 2}};
    QTest::newRow("beyond the budget: alone")
        << qint64(10) << qint64(1) << QList<int>{1, 2} << QList<qint64>{25, 1} << QList<QList<int>>{{}, {1}, {2}};
    QTest::newRow("the largest share there is: alone")
        << qint64(10) << qint64(5) << QList<int>{1, 2} << QList<qint64>{largestShare, 1}
        << QList<QList<int>>{{}, {1}, {2}};
    QTest::newRow("the whole budget beside the largest share there is")
        << largestShare << qint64(1) << QList<int>{1} << QList<qint64>{largestShare} << QList<QList<int>>{{}, {1}};
    QTest::newRow("a negative share holds nothing and frees nothing")
        << qint64(10) << qint64(10) << QList<int>{1, 2} << QList<qint64>{-20, 5} << QList<QList<int>>{{1}, {2}};
}

void TestBatchMemoryBudget::admissionOrder()
{
    QFETCH(qint64, budget);
    QFETCH(qint64, held);
    QFETCH(QList<int>, places);
    QFETCH(QList<qint64>, shares);
    QFETCH(QList<QList<int>>, rounds);
    BatchMemoryBudget memory(budget);
    QVERIFY(memory.acquire(0, held));

    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < places.size(); ++i) {
        askers.push_back(std::make_unique<Asker>(memory, places[i], shares[i]));
        if (rounds.first().contains(places[i]))
            QTRY_VERIFY(askers.back()->granted());
        else
            QTRY_VERIFY2(memory.waits(places[i]), qPrintable(QStringLiteral("place %1").arg(places[i])));
    }

    for (int r = 0; r < rounds.size(); ++r) {
        for (const auto &asker : askers) {
            if (rounds[r].contains(asker->place()))
                QTRY_VERIFY2(asker->granted(), qPrintable(QStringLiteral("place %1").arg(asker->place())));
        }
        // Nobody else got in meanwhile: only a share given back lets more in.
        for (const auto &asker : askers) {
            bool due = false;
            for (int earlier = 0; earlier <= r; ++earlier)
                due = due || rounds[earlier].contains(asker->place());
            QVERIFY2(due || memory.waits(asker->place()), qPrintable(QStringLiteral("place %1").arg(asker->place())));
        }
        if (r == 0)
            memory.release(held);
        for (const auto &asker : askers) {
            if (rounds[r].contains(asker->place()))
                asker->giveBack();
        }
    }
    QCOMPARE(memory.use().heldBytes, qint64(0));
}

// A job that waits when the batch stops gives up at once, holding nothing,
// however much is held; later jobs are not let in either.
void TestBatchMemoryBudget::stopLetsWaitersGo()
{
    BatchMemoryBudget memory(10);
    QVERIFY(memory.acquire(0, 10));
    Asker fitting(memory, 1, 5);
    Asker beyond(memory, 2, 25);
    QTRY_VERIFY(memory.waits(1) && memory.waits(2));

    memory.stop();
    QTRY_VERIFY(fitting.answered() && beyond.answered());
    QVERIFY(!fitting.granted());
    QVERIFY(!beyond.granted());
    QVERIFY(!memory.waits(1) && !memory.waits(2));
    QCOMPARE(memory.use().heldBytes, qint64(10));

    memory.release(10);
    QVERIFY(!memory.acquire(3, 1));
    const BatchMemoryBudget::Use use = memory.use();
    QCOMPARE(use.heldBytes, qint64(0));
    QCOMPARE(use.largestShare, qint64(10));
}

void TestBatchMemoryBudget::shareOf_data()
{
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<qint64>("expected");

    // Decoded picture, working copy of at least 32 bits, two converted ones.
    QTest::newRow("grey photo scaled down")
        << QSize(6000, 4000) << int(QImage::Format_Grayscale8) << QSize(1500, 1000)
        << qint64(6000) * 4000 * (1 + 4) + 2 * qint64(1500) * 1000 * 4;
    QTest::newRow("64-bit pixels") << QSize(100, 100) << int(QImage::Format_RGBA64) << QSize(100, 100)
                                   << qint64(100) * 100 * (8 + 8) + 2 * qint64(100) * 100 * 8;
    QTest::newRow("unknown format: 32 bits") << QSize(100, 100) << int(QImage::Format_Invalid) << QSize(50, 50)
                                             << qint64(100) * 100 * (4 + 4) + 2 * qint64(50) * 50 * 4;
    QTest::newRow("INT_MAX by 1") << QSize(INT_MAX, 1) << int(QImage::Format_RGB32) << QSize(INT_MAX, 1)
                                  << qint64(INT_MAX) * 16;
    // Declared by a file of a few hundred bytes: it must not wrap to a small
    // or negative share that lets it in beside everything.
    QTest::newRow("1500000000 square") << QSize(1500000000, 1500000000) << int(QImage::Format_Grayscale8)
                                       << QSize(1500000000, 1500000000) << largestShare;
    QTest::newRow("INT_MAX square") << QSize(INT_MAX, INT_MAX) << int(QImage::Format_RGBA32FPx4)
                                    << QSize(100, 100) << largestShare;
    QTest::newRow("INT_MAX square output") << QSize(1, 1) << int(QImage::Format_RGB32)
                                           << QSize(INT_MAX, INT_MAX) << largestShare;
    QTest::newRow("negative sides") << QSize(-5, 100) << int(QImage::Format_RGB32) << QSize(100, -5) << qint64(0);
    QTest::newRow("INT_MIN sides") << QSize(INT_MIN, INT_MIN) << int(QImage::Format_RGB32)
                                   << QSize(INT_MIN, INT_MIN) << qint64(0);
    QTest::newRow("invalid decoded size") << QSize() << int(QImage::Format_RGB32) << QSize(10, 10)
                                          << qint64(2 * 10 * 10 * 4);
}

void TestBatchMemoryBudget::shareOf()
{
    QFETCH(QSize, decoded);
    QFETCH(int, format);
    QFETCH(QSize, output);
    QFETCH(qint64, expected);
    QCOMPARE(BatchMemoryBudget::shareOf(decoded, QImage::Format(format), output), expected);
}

void TestBatchMemoryBudget::jobGivesItsShareBack_data()
{
    QTest::addColumn<bool>("huge"); // a file declaring 1500000000 x 1500000000, refused by the reader
    QTest::addColumn<StopAt>("stopAt");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("outputs");

    QTest::newRow("converted") << false << StopAt::Never << true << 1;
    QTest::newRow("decode refused") << true << StopAt::Never << false << 0;
    QTest::newRow("stopped while waiting") << false << StopAt::WhileWaiting << false << 0;
    QTest::newRow("stopped after the first read") << false << StopAt::AfterFirstRead << true << 0;
}

// Whatever becomes of a file, its job gives back exactly what it was
// granted, and a job that waits when the batch stops is granted nothing.
void TestBatchMemoryBudget::jobGivesItsShareBack()
{
    QFETCH(bool, huge);
    QFETCH(StopAt, stopAt);
    QFETCH(bool, readable);
    QFETCH(int, outputs);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QString source = dir.filePath(huge ? QStringLiteral("huge.tif") : QStringLiteral("photo.png"));
    if (huge)
        QVERIFY(fixtures::writeSmallTiffDeclaring(source, QSize(1500000000, 1500000000)));
    else
        QVERIFY(!writePhoto(source).isEmpty());
    applyImageAllocationLimit();

    IQConvertSettings settings;
    IQConvertEngine engine(&settings);
    BatchOutputOptions options;
    options.outputDir = out;
    options.format = OutputJpeg;
    BatchMemoryBudget memory(qint64(1) << 30);
    std::atomic<bool> stop{false};
    BatchJobContext context(options);
    context.engine = &engine;
    context.settings = &settings;
    context.extension = QStringLiteral("jpg");
    context.temporaryStem = batchTemporaryStem(out);
    context.stop = &stop;
    context.memory = &memory;

    // The whole budget, held by an earlier job while this one asks.
    const qint64 earlier = stopAt == StopAt::WhileWaiting ? memory.bytes() : 0;
    {
        BatchFileJob job(context, 1, source);
        if (stopAt == StopAt::WhileWaiting) {
            QVERIFY(memory.acquire(0, earlier));
            std::unique_ptr<QThread> thread(QThread::create([&job] { job.run(); }));
            thread->start();
            QTRY_VERIFY(memory.waits(1));
            stop.store(true);
            memory.stop();
            const bool ended = thread->wait(30000);
            if (!ended) {
                // Not let go: free it, so that the test ends.
                memory.release(earlier);
                thread->wait();
            }
            QVERIFY2(ended, "the waiting job did not give up when the batch stopped");
        } else if (stopAt == StopAt::AfterFirstRead) {
            QVERIFY(job.readFirst());
            stop.store(true);
            job.convert();
        } else {
            job.run();
        }
        QCOMPARE(job.readable(), readable);
        QCOMPARE(job.outputCount(), outputs);
        QCOMPARE(memory.use().heldBytes, earlier);
    }
    const BatchMemoryBudget::Use use = memory.use();
    QCOMPARE(use.heldBytes, earlier);
    if (huge)
        QCOMPARE(use.largestShare, largestShare);
    if (stopAt == StopAt::WhileWaiting)
        QCOMPARE(use.largestShare, earlier);
}

void TestBatchMemoryBudget::iconPicturesByTheirOwnHeaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");

    const QImage small = fixtures::iconImage(16, Qt::blue);
    QImage wide(600, 300, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    QImage deep(300, 200, QImage::Format_RGBA64);
    deep.fill(Qt::green);
    QTest::newRow("a PNG entry the directory calls 256 x 256")
        << fixtures::icoFileBytesWithPng({small, wide}) << wide.size() << int(QImage::Format_ARGB32);
    QTest::newRow("a PNG entry of 16-bit samples")
        << fixtures::icoFileBytesWithPng({deep, small}) << deep.size() << int(QImage::Format_RGBA64);
    QTest::newRow("an Apple icon's PNG larger than its type says")
        << fixtures::icnsFileBytes({{"icp4", small}, {"ic07", wide}}) << wide.size() << int(QImage::Format_ARGB32);
    // JPEG 2000 data tells nothing here: no size, and the file runs alone.
    QTest::newRow("an Apple icon with JPEG 2000 data")
        << fixtures::icnsFileBytes({{"icp4", small}, {"ic08", QImage()}}) << QSize() << int(QImage::Format_Invalid);
    // The reader names the first frame's size, and draws every frame onto
    // the whole screen.
    QTest::newRow("a GIF whose first frame is smaller than its screen")
        << fixtures::animationOnCanvas(fixtures::CanvasFormat::Gif, QSize(400, 300),
                                       {QRect(0, 0, 40, 30), QRect(0, 0, 400, 300)})
        << QSize(400, 300) << int(QImage::Format_Invalid);
}

// What the budget counts for a file of icons is its largest picture as that
// picture's own header says, whatever the icon file says of it; for an
// animation, the canvas its frames are drawn onto.
void TestBatchMemoryBudget::iconPicturesByTheirOwnHeaders()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon"));
    QVERIFY(fixtures::bytes::writeFile(path, file));

    ImageSequenceReader images(path);
    const ImageSequenceReader::ImageHeader largest = images.largestImage();
    QCOMPARE(largest.size, size);
    if (size.isValid())
        QCOMPARE(largest.format, QImage::Format(format));
}

// Eight icons, each a 16 x 16 bitmap and a PNG of 6000 x 4000 pixels that the
// directory calls 256 x 256, converted on eight threads under a 400 MB budget,
// take no more memory at their peak than the same pictures as PNG files, two
// of which fit the budget at once. Counted by the directory, all eight decode
// at once, at several times that. The kernel's peak is asked, for the
// budget's own tally cannot see a share counted too small; both batches run
// in this one test, on the same machine under the same load.
void TestBatchMemoryBudget::peakOfIconPictures()
{
    QTemporaryDir dir;
    QImage picture(6000, 4000, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray icon = fixtures::icoFileBytesWithPng({fixtures::iconImage(16, Qt::darkCyan), picture});
    const QByteArray photo = pngBytes(picture);
    picture = QImage();
    QStringList icons;
    QStringList photos;
    for (int i = 0; i < 8; ++i) {
        icons << dir.filePath(QStringLiteral("icon%1.ico").arg(i));
        photos << dir.filePath(QStringLiteral("photo%1.png").arg(i));
        QVERIFY(fixtures::bytes::writeFile(icons.last(), icon));
        QVERIFY(fixtures::bytes::writeFile(photos.last(), photo));
    }
    const QString iconsOut = dir.filePath(QStringLiteral("icons"));
    const QString photosOut = dir.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(iconsOut) && QDir().mkpath(photosOut));

    const ProbedBatch photoBatch = probeBatch(photosOut, photos);
    const ProbedBatch iconBatch = probeBatch(iconsOut, icons);
    QCOMPARE(photoBatch.failed, 0);
    QCOMPARE(iconBatch.failed, 0);
    // Every large picture was decoded: its output is there.
    QCOMPARE(QDir(photosOut).entryList(QDir::Files).size(), 8);
    QCOMPARE(QDir(iconsOut).entryList(QDir::Files).size(), 16);
    QCOMPARE(QImageReader(QDir(iconsOut).filePath(QStringLiteral("icon7_2.jpg"))).size(), QSize(600, 400));
    qInfo("peak resident memory: %lld MB for the icons, %lld MB for the PNG files", iconBatch.peakKb / 1024,
          photoBatch.peakKb / 1024);
    QVERIFY2(iconBatch.peakKb <= 2 * photoBatch.peakKb,
             qPrintable(QStringLiteral("%1 kB against %2 kB").arg(iconBatch.peakKb).arg(photoBatch.peakKb)));
}

VELLUMIX_TEST_MAIN(TestBatchMemoryBudget)
#include "tst_batchmemorybudget.moc"
