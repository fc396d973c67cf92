// Camera raw files in the three small reads of the browser and the editing
// page (the list's tile, the file strip's job, the properties panel's
// preview): each takes the camera's embedded preview, never a full decode of
// the sensor data, which costs seconds and hundreds of MB for a real raw file.
#include "testsupport.h"

#include "dngmaker.h"

#include "fileinfoframe.h"
#include "imageviewerwidget.h"
#include "iqimagefileitem.h"
#include "iqimagethumbthread.h"

#include <QFile>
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
    void fromEmbeddedPreview_data();
    void fromEmbeddedPreview();

private:
    QTemporaryDir m_dir;
    QString m_dng;
};

void TestRawThumbnails::initTestCase()
{
    QVERIFY(m_dir.isValid());
    dngmaker::DngOptions options;
    options.sensorSize = kSensor;
    options.previewPicture = dngmaker::markedPicture(kPreview);
    m_dng = m_dir.filePath(QStringLiteral("camera.dng"));
    QFile file(m_dng);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(dngmaker::makeDng(options)) > 0);
}

void TestRawThumbnails::fromEmbeddedPreview_data()
{
    QTest::addColumn<SmallRead>("read");
    QTest::addColumn<QSize>("size"); // of the picture read; the tile's for the strip job

    QTest::newRow("thumbnail list tile") << SmallRead::ListTile << QSize(120, 80);
    QTest::newRow("file strip job") << SmallRead::StripJob << QSize(240, 240);
    QTest::newRow("properties panel preview") << SmallRead::PanelPreview << QSize(240, 160);
}

void TestRawThumbnails::fromEmbeddedPreview()
{
    QFETCH(SmallRead, read);
    QFETCH(QSize, size);

    QImage picture;
    QStringList lines;
    {
        const DebugLines debug;
        switch (read) {
        case SmallRead::ListTile:
            picture = IQImageFileItem(m_dng).thumbnail(QSize(120, 120));
            break;
        case SmallRead::StripJob:
            picture = stripTile(m_dng);
            break;
        case SmallRead::PanelPreview:
            picture = panelPreview(m_dng);
            break;
        }
        lines = debug.taken();
    }

    // The camera-raw reader says which way it read.
    QVERIFY2(lines.contains(QLatin1String("Using thumbnail")), qPrintable(lines.join(QLatin1String(" | "))));
    QVERIFY2(!lines.contains(QLatin1String("Decoding raw data")), qPrintable(lines.join(QLatin1String(" | "))));
    QCOMPARE(picture.size(), size);
    // The marked picture's bright quarter, top left as the camera stored it.
    const QPoint centre = QRect(QPoint(0, 0), picture.size()).center();
    QVERIFY(qGray(picture.pixel(centre / 2)) > qGray(picture.pixel(centre + centre / 2)));
}

VELLUMIX_TEST_MAIN(TestRawThumbnails)
#include "tst_rawthumbnails.moc"
