// The image read worker: which documents come back as a still image and which
// as an opened multi-frame reader, what the still images look like, and that
// every run reports exactly once, on the receiver's thread.
#include "iqimagereadthread.h"

#include "animations.h"
#include "declaredsize.h"
#include "exifjpeg.h"
#include "fixturebytes.h"
#include "heicmaker.h"
#include "iconfiles.h"
#include "imagecompare.h"
#include "iqconvertsettings.h"
#include "iqimagefile.h"
#include "qheicmovie.h"
#include "qicnsmovie.h"
#include "qicomovie.h"
#include "qstdmovie.h"
#include "testsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace {

QImage flatImage(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Left half `left`, right half `right`.
QImage halvesImage(const QSize &size, const QColor &left, const QColor &right)
{
    QImage image = flatImage(size, left);
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    return image;
}

QList<QImage> iconImages(int count)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    QList<QImage> images;
    for (int i = 0; i < count; ++i)
        images.append(fixtures::iconImage(16 << i, colours[i % 5]));
    return images;
}

// An icon directory that announces five images, but whose first entry is too
// small to hold a bitmap: no icon reader takes it, so it is read (and fails)
// as a still image.
QByteArray refusedIcoFile()
{
    QByteArray bytes(6 + 5 * 16, '\0');
    qToLittleEndian<quint16>(1, bytes.data() + 2);
    qToLittleEndian<quint16>(5, bytes.data() + 4);
    for (int i = 0; i < 5; ++i) {
        char *entry = bytes.data() + 6 + 16 * i;
        entry[0] = 16;
        entry[1] = 16;
        qToLittleEndian<quint16>(1, entry + 4);
        qToLittleEndian<quint16>(32, entry + 6);
        qToLittleEndian<quint32>(8, entry + 8);
        qToLittleEndian<quint32>(quint32(bytes.size()), entry + 12);
    }
    return bytes;
}

QByteArray imageFile(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format, 95) ? bytes : QByteArray();
}

// What one run of the worker reported, received on the test's (GUI) thread.
struct ReadResult
{
    std::unique_ptr<IQImageReadThread> worker;
    int stillCount = 0;
    int animationCount = 0;
    IQImageFile *reportedFile = nullptr;
    QImage image;
    QImage converted;
    bool update = true;
    std::unique_ptr<QMovieProxy> movie;
};

std::unique_ptr<ReadResult> readDocument(IQImageFile *file, IQConvertSettings *settings,
                                         bool applySettings)
{
    auto result = std::make_unique<ReadResult>();
    ReadResult *r = result.get();
    r->worker = std::make_unique<IQImageReadThread>(file, settings, 7, applySettings);
    QObject receiver;
    QObject::connect(r->worker.get(), &IQImageReadThread::readStaticFinished, &receiver,
                     [r](IQImageFile *f, const QImage &image, const QImage &converted, bool update) {
                         ++r->stillCount;
                         r->reportedFile = f;
                         r->image = image;
                         r->converted = converted;
                         r->update = update;
                     });
    QObject::connect(r->worker.get(), &IQImageReadThread::readAnimationFinished, &receiver,
                     [r](IQImageFile *f, QMovieProxy *movie) {
                         ++r->animationCount;
                         r->reportedFile = f;
                         r->movie.reset(movie);
                     });
    r->worker->start();
    if (!r->worker->wait(testsupport::kBatchWaitMs))
        return nullptr;
    // The worker has ended: whatever it emitted is queued for the receiver.
    QCoreApplication::sendPostedEvents(&receiver);
    return result;
}

} // namespace

class TestImageReadThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void documentKinds_data();
    void documentKinds();
    void iconFileReadAgain_data();
    void iconFileReadAgain();
    void displayImageWidth_data();
    void displayImageWidth();
    void orientationApplied();
    void convertedImage_data();
    void convertedImage();
    void heifDocuments_data();
    void heifDocuments();
    void largeImages_data();
    void largeImages();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestImageReadThread::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Connections by signature find the pointer types by these names.
    QVERIFY(QMetaType::fromName("IQImageFile*").isValid());
    QVERIFY(QMetaType::fromName("QMovieProxy*").isValid());
}

QString TestImageReadThread::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    return fixtures::bytes::writeFile(path, bytes) ? path : QString();
}

// Files are written here already; an empty path means the fixture failed.
void TestImageReadThread::documentKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reader");  // class of the handed-over reader; empty: still image
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("kind");        // the document's kind after the run
    QTest::addColumn<bool>("readable");   // a still image that decodes

    const QString gif = m_dir.filePath(QStringLiteral("anim.gif"));
    const bool gifMade = fixtures::makeAnimatedGif(
        gif, fixtures::animationFrames(QSize(20, 10), {Qt::red, Qt::green, Qt::blue}), {100, 100, 100});
    const QImage colours = halvesImage(QSize(30, 20), Qt::red, Qt::blue);

    QTest::newRow("ico with five images")
        << writeFile("five.ico", fixtures::icoFileBytes(iconImages(5))) << "QIcoMovie" << 5 << 2 << true;
    QTest::newRow("ico with one image")
        << writeFile("one.ico", fixtures::icoFileBytes(iconImages(1))) << QString() << 0 << 1 << true;
    QTest::newRow("ico the icon reader refuses")
        << writeFile("refused.ico", refusedIcoFile()) << QString() << 0 << 1 << false;
    QTest::newRow("icns with three images")
        << writeFile("three.icns", fixtures::icnsFileBytes(iconImages(3))) << "QIcnsMovie" << 3 << 2 << true;
    QTest::newRow("icns with one image")
        << writeFile("one.icns", fixtures::icnsFileBytes(iconImages(1))) << QString() << 0 << 1 << true;
    QTest::newRow("animated gif") << (gifMade ? gif : QString()) << "QStdMovie" << 3 << 2 << true;
    QTest::newRow("png") << writeFile("still.png", imageFile(colours, "png")) << QString() << 0 << 1 << true;
    QTest::newRow("png named as heic")
        << writeFile("png.heic", imageFile(colours, "png")) << QString() << 0 << 1 << true;
    QTest::newRow("unreadable")
        << writeFile("broken.png", QByteArray("no image in here")) << QString() << 0 << 1 << false;
    QTest::newRow("truncated jpeg")
        << writeFile("cut.jpg", imageFile(colours, "jpg").left(40)) << QString() << 0 << 1 << false;
}

void TestImageReadThread::documentKinds()
{
    QFETCH(QString, path);
    QFETCH(QString, reader);
    QFETCH(int, frames);
    QFETCH(int, kind);
    QFETCH(bool, readable);
    QVERIFY(!path.isEmpty());

    IQImageFile file(path);
    IQConvertSettings settings;
    auto result = readDocument(&file, &settings, false);
    QVERIFY(result);
    QCOMPARE(result->stillCount + result->animationCount, 1);
    QCOMPARE(result->reportedFile, &file);
    QCOMPARE(file.kind(), kind);

    if (reader.isEmpty()) {
        QCOMPARE(result->stillCount, 1);
        QCOMPARE(result->image.isNull(), !readable);
        QVERIFY(result->converted.isNull());
        QCOMPARE(result->update, false);
        return;
    }

    QCOMPARE(result->animationCount, 1);
    QMovieProxy *movie = result->movie.get();
    QVERIFY(movie);
    const bool rightClass = (reader == "QIcoMovie" && dynamic_cast<QIcoMovie *>(movie))
        || (reader == "QIcnsMovie" && dynamic_cast<QIcnsMovie *>(movie))
        || (reader == "QStdMovie" && dynamic_cast<QStdMovie *>(movie));
    QVERIFY2(rightClass, qPrintable(reader));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), frames);
    QCOMPARE(movie->currentFrameNumber(), 0);
    QVERIFY(!movie->currentImage().isNull());

    // The reader's objects must already belong to this thread: moving them
    // from here only works for objects this thread owns.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("moveToThread")));
    movie->moveToThread(QThread::currentThread());
}

void TestImageReadThread::iconFileReadAgain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<bool>("readable");

    QTest::newRow("ico with five images")
        << writeFile("again5.ico", fixtures::icoFileBytes(iconImages(5))) << true << true;
    QTest::newRow("ico now with one image")
        << writeFile("again1.ico", fixtures::icoFileBytes(iconImages(1))) << false << true;
    QTest::newRow("ico the icon reader now refuses")
        << writeFile("again-refused.ico", refusedIcoFile()) << false << false;
}

// A document an earlier read found to hold several images (the file may have
// changed since): an ICO file is still shown by the icon reader or as a still
// image, never handed to the animation reader.
void TestImageReadThread::iconFileReadAgain()
{
    QFETCH(QString, path);
    QFETCH(bool, animation);
    QFETCH(bool, readable);
    QVERIFY(!path.isEmpty());

    IQImageFile file(path);
    file.setKind(DocumentAnimated);
    auto result = readDocument(&file, nullptr, false);
    QVERIFY(result);
    QCOMPARE(result->stillCount + result->animationCount, 1);
    if (animation) {
        QVERIFY(dynamic_cast<QIcoMovie *>(result->movie.get()));
        return;
    }
    QCOMPARE(result->stillCount, 1);
    QCOMPARE(result->image.isNull(), !readable);
}

void TestImageReadThread::displayImageWidth_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("display");

    QTest::newRow("1001 wide stretched to 1004") << QSize(1001, 500) << QSize(1004, 500);
    QTest::newRow("1003 wide stretched to 1004") << QSize(1003, 7) << QSize(1004, 7);
    QTest::newRow("multiple of 4 kept") << QSize(1000, 3) << QSize(1000, 3);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(4, 1);
}

// The display image is ARGB32 with a width rounded up to a multiple of 4, got
// by stretching: the right edge keeps the image's colour, nothing is padded.
void TestImageReadThread::displayImageWidth()
{
    QFETCH(QSize, size);
    QFETCH(QSize, display);
    const QColor left(200, 40, 40);
    const QColor right(30, 60, 220);
    const QString path = writeFile(QStringLiteral("w%1.jpg").arg(size.width()),
                                   imageFile(halvesImage(size, left, right), "jpg"));
    QVERIFY(!path.isEmpty());

    IQImageFile file(path);
    auto result = readDocument(&file, nullptr, false);
    QVERIFY(result);
    QCOMPARE(result->stillCount + result->animationCount, 1);
    QCOMPARE(result->image.size(), display);
    QCOMPARE(result->image.format(), QImage::Format_ARGB32);
    VELLUMIX_COMPARE_IMAGES(result->image.copy(display.width() - 1, 0, 1, display.height()),
                            flatImage(QSize(1, display.height()), right), 24);
}

// Stored 64 × 42 with red, green, blue and black corners (top left, top
// right, bottom left, bottom right), tagged "rotate 90 degrees clockwise":
// upright it is 42 × 64 (44 × 64 once stretched) with blue at the top left,
// red at the top right, black at the bottom left and green at the bottom right.
void TestImageReadThread::orientationApplied()
{
    const QString path = m_dir.filePath(QStringLiteral("oriented.jpg"));
    QVERIFY(fixtures::writeExifJpeg(path, QSize(64, 42), 6));

    IQImageFile file(path);
    auto result = readDocument(&file, nullptr, false);
    QVERIFY(result);
    QCOMPARE(result->stillCount, 1);
    QCOMPARE(result->image.size(), QSize(44, 64));
    const struct {
        QPoint at;
        QColor colour;
    } corners[] = {{{3, 3}, Qt::blue}, {{33, 3}, Qt::red}, {{3, 47}, Qt::black}, {{33, 47}, Qt::green}};
    for (const auto &corner : corners) {
        VELLUMIX_COMPARE_IMAGES(result->image.copy(QRect(corner.at, QSize(8, 14))),
                                flatImage(QSize(8, 14), corner.colour), 40);
    }
}

void TestImageReadThread::convertedImage_data()
{
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QSize>("converted");

    QTest::newRow("settings applied") << true << QSize(20, 36);
    QTest::newRow("settings not applied") << false << QSize();
}

// Rotated to the right, the 36 × 20 display image becomes 20 × 36; nothing is
// converted when the page does not ask.
void TestImageReadThread::convertedImage()
{
    QFETCH(bool, apply);
    QFETCH(QSize, converted);
    const QString path = writeFile(QStringLiteral("convert.png"),
                                   imageFile(halvesImage(QSize(35, 20), Qt::green, Qt::black), "png"));
    IQImageFile file(path);
    IQConvertSettings settings;
    settings.rotateEnabled = true;
    settings.rotateMode = RotateRight;

    auto result = readDocument(&file, &settings, apply);
    QVERIFY(result);
    QCOMPARE(result->stillCount, 1);
    QCOMPARE(result->animationCount, 0);
    QCOMPARE(result->image.size(), QSize(36, 20));
    QCOMPARE(result->converted.isNull(), !converted.isValid());
    if (converted.isValid())
        QCOMPARE(result->converted.size(), converted);
}

void TestImageReadThread::heifDocuments_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<int>("kind");

    QTest::newRow("single image is a still") << 1 << false << 1;
    QTest::newRow("three images are an animation") << 3 << true << 2;
}

void TestImageReadThread::heifDocuments()
{
    QFETCH(int, images);
    QFETCH(bool, animation);
    QFETCH(int, kind);

    QList<QImage> pictures;
    for (int i = 0; i < images; ++i)
        pictures.append(heicmaker::quadrantImage(QSize(64 + 16 * i, 48)));
    const QByteArray heic = heicmaker::makeHeic(pictures);
    if (heic.isEmpty())
        QSKIP("this libheif offers no HEVC encoder to make the test files");
    const QString path = writeFile(QStringLiteral("pictures%1.heic").arg(images), heic);

    IQImageFile file(path);
    auto result = readDocument(&file, nullptr, false);
    QVERIFY(result);
    QCOMPARE(result->stillCount + result->animationCount, 1);
    QCOMPARE(file.kind(), kind);
    if (!animation) {
        QCOMPARE(result->stillCount, 1);
        QCOMPARE(result->image.size(), QSize(64, 48));
        return;
    }
    auto *movie = dynamic_cast<QHEICMovie *>(result->movie.get());
    QVERIFY(movie);
    QCOMPARE(movie->frameCount(), images);
    QCOMPARE(movie->currentFrameNumber(), 0);
    QCOMPARE(movie->currentImage().size(), QSize(64, 48));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("moveToThread")));
    movie->moveToThread(QThread::currentThread());
}

void TestImageReadThread::largeImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("display"); // 0 x 0: refused, a null image

    // 171 MB decoded, more than Qt's default reader limit.
    QTest::newRow("45-megapixel photo") << "large.jpg" << QSize(8192, 5464);
    QTest::newRow("PNG declaring 60000 x 60000") << "huge.png" << QSize(0, 0);
}

void TestImageReadThread::largeImages()
{
    QFETCH(QString, name);
    QFETCH(QSize, display);
    const QString path = m_dir.filePath(name);
    if (display.isEmpty()) {
        QVERIFY(fixtures::writePngDeclaring(path, QSize(60000, 60000)));
        fixtures::expectAllocationLimitRefusal();
    } else {
        QVERIFY(fixtures::writeExifJpeg(path, display, 0));
    }

    IQImageFile file(path);
    auto result = readDocument(&file, nullptr, false);
    QVERIFY(result);
    QCOMPARE(result->stillCount, 1);
    QCOMPARE(result->image.size(), display);
}

VELLUMIX_TEST_MAIN(TestImageReadThread)
#include "tst_imagereadthread.moc"
