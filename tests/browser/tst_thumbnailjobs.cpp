/*
 * Tests the job that reads a picture on a pool thread and hands a tile back through readFinished
 * on the receiver's thread. It covers the tile's geometry and transparency for large, small,
 * missing and truncated files, how faithful a low-depth PNG's tile is, and aborting a job before
 * or during its read. Each test starts a job in its own QThreadPool and gathers its deliveries
 * with collect into a shared list. It then waits for the pool and processes events so queued
 * deliveries arrive before counting. HeldThumbThread blocks inside readImage on two semaphores, so
 * abort can land at a known point.
 */
#include "imagecompare.h"
#include "testsupport.h"

#include "lowdepthpng.h"

#include "iqimagethumbthread.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

namespace {

// Every job asks for this tile; the rectangles in tile_data are worked out against 240 x 240.
const QSize tileSize(240, 240);

struct Result
{
    QImage tile;
    // Stays -1, with onGuiThread false, unless a delivery fills the record in.
    int index = -1;
    QSize originalSize;
    bool onGuiThread = false;
};

// Records every readFinished the job delivers to the receiver's thread.
std::shared_ptr<QList<Result>> collect(IQFileThumbThread *job, QObject *receiver)
{
    // The lambda and the caller hold the same list, so what the connection appends stays readable
    // after collect returns.
    auto results = std::make_shared<QList<Result>>();
    QObject::connect(job, &IQFileThumbThread::readFinished, receiver,
                     [results](const QIcon &icon, int index, QSize originalSize) {
                         Result result;
                         const QList<QSize> sizes = icon.availableSizes();
                         // An icon with no available sizes leaves the tile a null QImage.
                         if (!sizes.isEmpty())
                             result.tile = icon.pixmap(sizes.first()).toImage();
                         result.index = index;
                         result.originalSize = originalSize;
                         // The receiver lives on the application thread, so a delivery from a pool
                         // thread must arrive there and not on the reading thread.
                         result.onGuiThread = QThread::currentThread() == qApp->thread();
                         *results << result;
                     });
    return results;
}

// A job whose read waits until the test lets it go.
class HeldThumbThread : public IQImageThumbThread
{
public:
    using IQImageThumbThread::IQImageThumbThread;
    QSemaphore reading;
    QSemaphore release;

protected:
    QImage readImage(QString path, QSize tileSize, QSize *originalSize) override
    {
        // Signalled before blocking, so the test knows the job is inside the read when it calls
        // abort.
        reading.release();
        release.acquire();
        return IQImageThumbThread::readImage(path, tileSize, originalSize);
    }
};

} // namespace

class TestThumbnailJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tile_data();
    void tile();
    void lowDepthPng_data();
    void lowDepthPng();
    void abort_data();
    void abort();

private:
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

void TestThumbnailJobs::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(40, 90, 160));
    QVERIFY(photo.save(path("photo.jpg"), "JPEG", 90));
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::darkYellow);
    QVERIFY(small.save(path("small.png")));

    // A PNG cut off in its image data: the header still tells the size.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(small.save(&buffer, "PNG"));
    QFile truncated(path("truncated.png"));
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    // Keeps the header but only half the data: the job still reports 100 x 50 while no opaque
    // pixel is painted.
    truncated.write(png.left(png.size() / 2));
}

void TestThumbnailJobs::tile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("originalSize");
    QTest::addColumn<QRect>("picture"); // where the tile is opaque; empty: nowhere

    // 240 x 180 painted into 220 x 220 at (10, 0): 220 x 165, centred.
    QTest::newRow("large photo") << "photo.jpg" << QSize(4000, 3000) << QRect(QPoint(10, 28), QPoint(229, 192));
    // Smaller than the tile: its own size, centred, never enlarged.
    QTest::newRow("small picture") << "small.png" << QSize(100, 50) << QRect(QPoint(70, 85), QPoint(169, 134));
    // No file: the size is (-1, -1) and the tile is fully transparent.
    QTest::newRow("missing file") << "missing.png" << QSize(-1, -1) << QRect();
    QTest::newRow("truncated file") << "truncated.png" << QSize(100, 50) << QRect();
}

void TestThumbnailJobs::tile()
{
    QFETCH(QString, file);
    QFETCH(QSize, originalSize);
    QFETCH(QRect, picture);

    QThreadPool pool;
    pool.setMaxThreadCount(5);
    QObject receiver;
    auto *job = new IQImageThumbThread(path(file), 7, tileSize); // the pool deletes it
    const auto results = collect(job, &receiver);
    pool.start(job);
    QVERIFY(pool.waitForDone(testsupport::kBatchWaitMs));
    // QTRY_COMPARE spins events until the queued delivery arrives; the second processEvents and
    // count then catch a late, duplicate emission.
    QTRY_COMPARE(results->size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(results->size(), 1);

    const Result &result = results->first();
    QVERIFY(result.onGuiThread);
    QCOMPARE(result.index, 7);
    QCOMPARE(result.originalSize, originalSize);
    QCOMPARE(result.tile.size(), tileSize);
    // Checks every pixel: opaque inside the picture, transparent elsewhere, including the 20-pixel
    // strip below. For the small picture: x starts at (240 - 100) / 2 = 70 and y at (220 - 50) / 2
    // = 85, giving 70..169 by 85..134.
    for (int y = 0; y < tileSize.height(); ++y) {
        for (int x = 0; x < tileSize.width(); ++x) {
            const int alpha = qAlpha(result.tile.pixel(x, y));
            const int expected = picture.contains(x, y) ? 255 : 0;
            if (alpha != expected)
                QFAIL(qPrintable(QStringLiteral("alpha %1 at (%2, %3), expected %4").arg(alpha).arg(x).arg(y).arg(expected)));
        }
    }
}

void TestThumbnailJobs::lowDepthPng_data()
{
    fixtures::addLowDepthPngRows();
}

void TestThumbnailJobs::lowDepthPng()
{
    // The tile of a picture of few colours shows the picture, not noise.
    const QString file = fixtures::writeCurrentLowDepthPng(dir.path(), QSize(600, 400));
    QVERIFY(!file.isEmpty());
    const QImage full = QImageReader(file).read();
    QVERIFY(!full.isNull());

    QThreadPool pool;
    QObject receiver;
    auto *job = new IQImageThumbThread(file, 0, tileSize); // the pool deletes it
    const auto results = collect(job, &receiver);
    pool.start(job);
    QVERIFY(pool.waitForDone(testsupport::kBatchWaitMs));
    QTRY_COMPARE(results->size(), 1);

    // The picture is centred in the tile above its 20-pixel strip.
    const QRect pictureArea(10, 0, tileSize.width() - 20, tileSize.height() - 20);
    VELLUMIX_COMPARE_IMAGES(testsupport::centrePixel(results->first().tile, pictureArea),
                            testsupport::centrePixel(full), testsupport::kScaledReadTolerance);
}

void TestThumbnailJobs::abort_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("emitted");
    QTest::newRow("not aborted") << "never" << 1;
    QTest::newRow("aborted before the start") << "before" << 0;
    QTest::newRow("aborted while reading") << "reading" << 0;
}

void TestThumbnailJobs::abort()
{
    QFETCH(QString, when);
    QFETCH(int, emitted);

    QThreadPool pool;
    pool.setMaxThreadCount(5);
    // Owned here, not by the pool, so the semaphores stay reachable after the pool is done.
    const std::unique_ptr<HeldThumbThread> job(new HeldThumbThread(path("small.png"), 3, tileSize));
    job->setAutoDelete(false); // as the editing page keeps its jobs
    QObject receiver;
    const auto results = collect(job.get(), &receiver);
    if (when == QLatin1String("before"))
        job->abort();
    pool.start(job.get());
    if (when != QLatin1String("before")) {
        // Waits until the read has begun, so an abort in the "reading" row lands while the job is
        // blocked.
        QVERIFY(job->reading.tryAcquire(1, 60000));
        if (when == QLatin1String("reading"))
            job->abort();
    }
    // Given in every row so a held read always ends; without it waitForDone would time out.
    job->release.release();
    QVERIFY(pool.waitForDone(testsupport::kBatchWaitMs));
    // Flushes queued deliveries first: a count of 0 means an aborted job emits nothing even after
    // its read finishes.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(results->size(), emitted);
}

VELLUMIX_TEST_MAIN(TestThumbnailJobs)
#include "tst_thumbnailjobs.moc"
