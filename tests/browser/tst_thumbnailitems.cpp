#include "imagecompare.h"
#include "testsupport.h"

#include "declaredsize.h"
#include "exifjpeg.h"
#include "lowdepthpng.h"
#include "imageallocationlimit.h"
#include "iqimagefileitem.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

// Far enough from the colour that JPEG and the reduced decode may shift it.
bool near(QRgb actual, const QColor &expected)
{
    return qAbs(qRed(actual) - expected.red()) < 60 && qAbs(qGreen(actual) - expected.green()) < 60
        && qAbs(qBlue(actual) - expected.blue()) < 60;
}

} // namespace

class TestThumbnailItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thumbnail_data();
    void thumbnail();
    void lowDepthPng_data();
    void lowDepthPng();
    void namesFollowThePath();
    void idsAreUnique();
    void readsKeepAFiniteLimit_data();
    void readsKeepAFiniteLimit();

private:
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

void TestThumbnailItems::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage small(50, 40, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QVERIFY(small.save(path("small.png")));
    QVERIFY(fixtures::writeExifJpeg(path("turned.jpg"), QSize(400, 300), 6));
    QFile garbage(path("garbage.png"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(300, 'x'));
    garbage.close();

    QVERIFY(fixtures::writeTiffDeclaring(path("declared.tif"), QSize(60000, 60000)));
    // 144 000 000 bytes once decoded to 32 bits: more than Qt's default
    // limit of 128 MB, far less than the program's.
    QImage large(6000, 6000, QImage::Format_RGB32);
    large.fill(QColor(200, 100, 50));
    QImageWriter writer(path("large.tif"), "tiff");
    writer.setCompression(1); // LZW
    QVERIFY(writer.write(large));
}

void TestThumbnailItems::thumbnail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");   // invalid: a null image
    QTest::addColumn<QPoint>("probe"); // a pixel of the red corner, when given
    QTest::newRow("small picture enlarged to the box") << "small.png" << QSize(120, 96) << QPoint();
    // Read at 120 x 90, then turned a quarter clockwise: the red top left
    // corner ends at the top right.
    QTest::newRow("Exif quarter turn") << "turned.jpg" << QSize(90, 120) << QPoint(80, 10);
    QTest::newRow("garbage") << "garbage.png" << QSize() << QPoint();
    QTest::newRow("missing") << "missing.png" << QSize() << QPoint();
}

void TestThumbnailItems::thumbnail()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QPoint, probe);
    const IQImageFileItem item(path(file));
    const QImage thumbnail = item.thumbnail(QSize(120, 120));
    QCOMPARE(thumbnail.isNull(), !size.isValid());
    if (!size.isValid())
        return;
    QCOMPARE(thumbnail.size(), size);
    if (!probe.isNull())
        QVERIFY2(near(thumbnail.pixel(probe), Qt::red), qPrintable(QColor(thumbnail.pixel(probe)).name()));
}

void TestThumbnailItems::lowDepthPng_data()
{
    fixtures::addLowDepthPngRows();
}

void TestThumbnailItems::lowDepthPng()
{
    // ImageMagick writes a picture of few colours at the least depth that
    // holds them; the thumbnail shows the same picture as the full read.
    const QString file = fixtures::writeCurrentLowDepthPng(dir.path(), QSize(600, 400));
    QVERIFY(!file.isEmpty());
    const QImage full = QImageReader(file).read();
    QVERIFY(!full.isNull());

    const QImage thumbnail = IQImageFileItem(file).thumbnail(QSize(120, 120));
    QCOMPARE(thumbnail.size(), QSize(120, 80));
    VELLUMIX_COMPARE_IMAGES(testsupport::centrePixel(thumbnail), testsupport::centrePixel(full),
                            testsupport::kScaledReadTolerance);
}

void TestThumbnailItems::namesFollowThePath()
{
    IQImageFileItem item(path("small.png"));
    const QDateTime added = item.addedTime();
    const QString id = item.id();
    QCOMPARE(item.displayName(), QStringLiteral("small.png"));

    item.setFilePath(path("renamed.later.jpeg"));
    QCOMPARE(item.filePath(), path("renamed.later.jpeg"));
    QCOMPARE(item.displayName(), QStringLiteral("renamed.later.jpeg"));
    QCOMPARE(item.fileName(), QStringLiteral("renamed.later.jpeg"));
    QCOMPARE(item.suffix(), QStringLiteral("jpeg"));
    // A file that is not there: empty texts, no time, no picture.
    QVERIFY(!item.fileTime().isValid());
    QVERIFY(item.image().isNull());
    QCOMPARE(item.id(), id);
    QCOMPARE(item.addedTime(), added);
}

void TestThumbnailItems::idsAreUnique()
{
    const IQImageFileItem first(path("small.png"));
    const IQImageFileItem second(path("small.png"));
    QCOMPARE(first.id().size(), 36);
    QCOMPARE(second.id().size(), 36);
    QVERIFY(first.id() != second.id());
    QVERIFY(!first.id().startsWith(QLatin1Char('{')));
}

void TestThumbnailItems::readsKeepAFiniteLimit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("whole"); // image() rather than thumbnail()
    QTest::addColumn<bool>("refused");
    QTest::newRow("thumbnail of a huge declared size") << "declared.tif" << false << true;
    QTest::newRow("image of a huge declared size") << "declared.tif" << true << true;
    QTest::newRow("thumbnail over Qt's default limit") << "large.tif" << false << false;
    QTest::newRow("image over Qt's default limit") << "large.tif" << true << false;
}

// A reader without limit would decode the declared 60000 x 60000 (gigabytes,
// half a minute); the program's finite limit refuses it before allocating,
// and stays in force for every reader after it.
void TestThumbnailItems::readsKeepAFiniteLimit()
{
    QFETCH(QString, file);
    QFETCH(bool, whole);
    QFETCH(bool, refused);
    QImageReader::setAllocationLimit(128);
    if (refused)
        fixtures::expectAllocationLimitRefusal();
    const IQImageFileItem item(path(file));
    const QImage picture = whole ? item.image() : item.thumbnail(QSize(120, 120));
    QCOMPARE(picture.isNull(), refused);
    if (!refused)
        QCOMPARE(picture.size(), whole ? QSize(6000, 6000) : QSize(120, 120));
    QCOMPARE(QImageReader::allocationLimit(), imageAllocationLimitMB);
}

VELLUMIX_TEST_MAIN(TestThumbnailItems)
#include "tst_thumbnailitems.moc"
