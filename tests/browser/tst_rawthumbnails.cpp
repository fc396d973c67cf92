// Camera raw files in the three small reads of the browser and the editing
// page (the list's tile, the file strip's job, the properties panel's
// preview): each takes the camera's embedded preview, never a full decode of
// the sensor data, which costs seconds and hundreds of MB for a real raw file;
// only where the preview does not decode does the sensor data give the
// picture. Listing and selecting a raw file reads it twice at the most.
#include "testsupport.h"

#include "dngmaker.h"
#include "processreads.h"

#include "fileinfoframe.h"
#include "imageviewerwidget.h"
#include "iqimagefileitem.h"
#include "iqimagethumbthread.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

// Sensor and preview of a small DNG written by hand: the preview is larger
// than every one of the three reads, and smaller than the sensor picture.
const QSize kSensor(600, 400);
const QSize kPreview(300, 200);

enum class SmallRead { ListTile, StripJob, PanelPreview };

bool writeDng(const QString &path, const dngmaker::DngOptions &options)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(dngmaker::makeDng(options)) > 0;
}

// Collects the debug lines written on any thread while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
        m_previous = qInstallMessageHandler(&DebugLines::collect);
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }

    QStringList taken() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg)
            return;
        QMutexLocker lock(&mutex());
        lines() << message;
    }

    QtMessageHandler m_previous;
};

// The picture the strip job painted into its tile (its tile, in fact: the
// picture sits in it, never enlarged).
QImage stripTile(const QString &path)
{
    QThreadPool pool;
    QImage tile;
    auto *job = new IQImageThumbThread(path, 0, QSize(240, 240)); // the pool deletes it
    QObject receiver;
    QObject::connect(job, &IQFileThumbThread::readFinished, &receiver,
                     [&tile](const QIcon &icon, int, QSize) { tile = icon.pixmap(QSize(240, 240)).toImage(); });
    pool.start(job);
    pool.waitForDone();
    QCoreApplication::processEvents();
    return tile;
}

QImage panelPreview(const QString &path)
{
    FileInfoFrame panel;
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return QImage();
    panel.setFile(path);
    auto *preview = panel.findChild<ImageViewerWidget *>();
    return preview && preview->hasImage() ? preview->currentImage() : QImage();
}

} // namespace

Q_DECLARE_METATYPE(SmallRead)

class TestRawThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void smallReads_data();
    void smallReads();
    void listingAndSelectionReadTwiceAtMost();

private:
    QTemporaryDir m_dir;
    QString m_dng;
    QString m_damagedPreviewDng;
};

void TestRawThumbnails::initTestCase()
{
    QVERIFY(m_dir.isValid());
    dngmaker::DngOptions options;
    options.sensorSize = kSensor;
    options.previewPicture = dngmaker::markedPicture(kPreview);
    m_dng = m_dir.filePath(QStringLiteral("camera.dng"));
    QVERIFY(writeDng(m_dng, options));
    // A preview strip no JPEG decoder takes, where the camera's should be.
    options.previewBytes = QByteArray(600, 'x');
    m_damagedPreviewDng = m_dir.filePath(QStringLiteral("damaged-preview.dng"));
    QVERIFY(writeDng(m_damagedPreviewDng, options));
}

void TestRawThumbnails::smallReads_data()
{
    QTest::addColumn<SmallRead>("read");
    QTest::addColumn<bool>("previewDamaged");
    QTest::addColumn<QSize>("size"); // of the picture read; the tile's for the strip job

    for (const bool damaged : {false, true}) {
        const char *preview = damaged ? "damaged preview" : "preview";
        QTest::addRow("thumbnail list tile, %s", preview) << SmallRead::ListTile << damaged << QSize(120, 80);
        QTest::addRow("file strip job, %s", preview) << SmallRead::StripJob << damaged << QSize(240, 240);
        QTest::addRow("properties panel preview, %s", preview)
            << SmallRead::PanelPreview << damaged << QSize(240, 160);
    }
}

void TestRawThumbnails::smallReads()
{
    QFETCH(SmallRead, read);
    QFETCH(bool, previewDamaged);
    QFETCH(QSize, size);

    const QString path = previewDamaged ? m_damagedPreviewDng : m_dng;
    QImage picture;
    QStringList lines;
    {
        const DebugLines debug;
        switch (read) {
        case SmallRead::ListTile:
            picture = IQImageFileItem(path).thumbnail(QSize(120, 120));
            break;
        case SmallRead::StripJob:
            picture = stripTile(path);
            break;
        case SmallRead::PanelPreview:
            picture = panelPreview(path);
            break;
        }
        lines = debug.taken();
    }

    // The camera-raw reader says which way it read: the preview first, and
    // the sensor data only when the preview failed.
    const QString said = lines.join(QLatin1String(" | "));
    QVERIFY2(lines.contains(QLatin1String("Using thumbnail")), qPrintable(said));
    QVERIFY2(lines.contains(QLatin1String("Decoding raw data")) == previewDamaged, qPrintable(said));
    QCOMPARE(picture.size(), size);
    // The marked picture's bright quarter, top left as the camera stored it.
    const QPoint centre = QRect(QPoint(0, 0), picture.size()).center();
    QVERIFY(qGray(picture.pixel(centre / 2)) > qGray(picture.pixel(centre + centre / 2)));
}

void TestRawThumbnails::listingAndSelectionReadTwiceAtMost()
{
    // Every look at a raw file used to read all of it: the list's tile three
    // times, the properties panel seven. With files of tens of megabytes that
    // is seconds of the GUI thread.
    if (testsupport::bytesReadSoFar() < 0)
        QSKIP("this system does not count the bytes a process reads (/proc/self/io)");
    // Whatever the tile and the panel load once per process (fonts, MIME
    // data, plug-ins) is loaded before counting.
    {
        const DebugLines quiet;
        QVERIFY(!IQImageFileItem(m_dng).thumbnail(QSize(120, 120)).isNull());
        QVERIFY(!panelPreview(m_dng).isNull());
    }

    // Large enough that a few kilobytes of other reads do not count.
    dngmaker::DngOptions options;
    options.sensorSize = QSize(1500, 1000);
    options.previewPicture = dngmaker::markedPicture(kPreview);
    const QString path = m_dir.filePath(QStringLiteral("large.dng"));
    QVERIFY(writeDng(path, options));
    const qint64 fileSize = QFileInfo(path).size();

    const qint64 before = testsupport::bytesReadSoFar();
    QImage tile;
    QImage preview;
    {
        const DebugLines quiet;
        tile = IQImageFileItem(path).thumbnail(QSize(120, 120));
        preview = panelPreview(path);
    }
    const qint64 read = testsupport::bytesReadSoFar() - before;
    QCOMPARE(tile.size(), QSize(120, 80));
    QCOMPARE(preview.size(), QSize(240, 160));
    QVERIFY2(read <= 2 * fileSize + fileSize / 2,
             qPrintable(QStringLiteral("%1 bytes read from a file of %2").arg(read).arg(fileSize)));
}

VELLUMIX_TEST_MAIN(TestRawThumbnails)
#include "tst_rawthumbnails.moc"
