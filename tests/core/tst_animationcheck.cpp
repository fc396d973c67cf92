// Animations whose declared canvas (or, for MNG, a picture or a loop) would
// make the toolkit's readers allocate and fill far more than the file holds:
// which ones are refused from their headers, and that every path reading a
// user's file then treats them as files that cannot be decoded, while an
// honest 4000 x 3000 animation still plays and converts.
#include "animationcheck.h"
#include "animations.h"
#include "batchoutputoptions.h"
#include "exportoptions.h"
#include "fixturebytes.h"
#include "imageallocationlimit.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqdocumentinfo.h"
#include "iqexportthread.h"
#include "iqimagefile.h"
#include "iqimagefileitem.h"
#include "iqimagereadthread.h"
#include "qheicmovie.h"
#include "qstdmovie.h"
#include "refusedimage.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using fixtures::CanvasFormat;
namespace mng = fixtures::mng;

namespace {

// Just past the canvas that is drawn whatever its frames: 4100 x 4100 is
// 16,810,000 pixels, 64 MB a copy, cheap enough for the old readers too.
const QSize pastSmall(4100, 4100);
// A sixteenth of a 4200 x 4200 canvas is 1050 x 1050.
const QSize coverable(4200, 4200);
// Four 32-bit copies of 11585 x 11585 stay within 2048 MB; of 11586 x 11586
// they do not.
constexpr int lastSideWithinLimit = 11585;
const QSize honest(4000, 3000);

QList<QRect> tinyFrames()
{
    return {QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
}

QByteArray stillPngDeclaring(const QSize &size)
{
    QByteArray header;
    fixtures::bytes::appendBe32(header, quint32(size.width()));
    fixtures::bytes::appendBe32(header, quint32(size.height()));
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + fixtures::bytes::pngChunk("IHDR", header)
        + fixtures::bytes::pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8))
        + fixtures::bytes::pngChunk("IEND", QByteArray());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a path made of the file: the size of the picture it read or wrote,
// invalid when it gave none.
using ReadPath = std::function<QSize(const QString &file, const QString &workFolder)>;

QSize thumbnail(const QString &file, const QString &)
{
    const QImage picture = IQImageFileItem(file).thumbnail(QSize(120, 120));
    return picture.isNull() ? QSize() : picture.size();
}

QSize wholePicture(const QString &file, const QString &)
{
    const QImage picture = IQImageFileItem(file).image();
    return picture.isNull() ? QSize() : picture.size();
}

QSize documentSize(const QString &file, const QString &)
{
    const QSize size = IQDocumentInfo(file).pixelSize();
    return size.isEmpty() ? QSize() : size;
}

// The image a viewer would show first: the still, or the reader's first frame.
QSize readWorker(const QString &file, const QString &)
{
    IQImageFile document(file);
    IQConvertSettings settings;
    IQImageReadThread worker(&document, &settings, 0, false);
    QImage shown;
    std::unique_ptr<QMovieProxy> movie;
    QObject::connect(&worker, &IQImageReadThread::readStaticFinished, &worker,
                     [&shown](IQImageFile *, const QImage &image) { shown = image; }, Qt::DirectConnection);
    QObject::connect(&worker, &IQImageReadThread::readAnimationFinished, &worker,
                     [&movie](IQImageFile *, QMovieProxy *reader) { movie.reset(reader); }, Qt::DirectConnection);
    worker.run();
    if (movie)
        shown = movie->currentImage();
    return shown.isNull() ? QSize() : shown.size();
}

// Every frame the viewer's reader steps to must have the first one's size.
QSize viewerReader(const QString &file, const QString &)
{
    QStdMovie movie;
    movie.open(file, QImageReader::imageFormat(file));
    const QImage first = movie.currentImage();
    if (first.isNull() || movie.frameCount() < 2)
        return QSize();
    for (int frame = 1; frame < movie.frameCount(); ++frame) {
        if (!movie.jumpToNextFrame() || movie.currentImage().size() != first.size())
            return QSize(-2, -2);
    }
    return first.size();
}

// The HEIF reader finds a format from the content too.
QSize heifReader(const QString &file, const QString &workFolder)
{
    const QString named = QDir(workFolder).filePath(QStringLiteral("named.heic"));
    if (!QFile::copy(file, named))
        return QSize(-3, -3);
    QHEICMovie movie;
    if (!movie.open(named))
        return QSize();
    movie.jumpToFrame(0);
    const QImage first = movie.currentImage();
    return first.isNull() ? QSize() : first.size();
}

// Every frame written as a JPEG file of its own; the first one's size.
QSize batch(const QString &file, const QString &workFolder)
{
    IQConvertSettings settings;
    BatchOutputOptions options;
    options.outputDir = workFolder;
    options.format = OutputJpeg;
    QList<int> failed;
    IQConvertThread worker({file}, &settings, &options, new IQConvertEngine(&settings));
    QObject::connect(&worker, &IQConvertThread::convertFailed, &worker,
                     [&failed](int index) { failed << index; }, Qt::DirectConnection);
    worker.start();
    if (!worker.wait(300000))
        return QSize(-4, -4);
    const QStringList outputs = QDir(workFolder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (!failed.isEmpty())
        return outputs.isEmpty() ? QSize() : QSize(-5, -5);
    return outputs.isEmpty() ? QSize(-6, -6) : QImageReader(QDir(workFolder).filePath(outputs.first())).size();
}

QSize saveAs(const QString &file, const QString &workFolder)
{
    IQImageFile document(file);
    IQConvertSettings settings;
    ExportOptions options;
    options.outputDir = workFolder;
    options.name = QStringLiteral("saved");
    options.format = OutputJpeg;
    IQExportThread worker(&document, &settings, QImage(), options);
    bool saved = false;
    QObject::connect(&worker, &IQExportThread::saveFinished, &worker,
                     [&saved](IQImageFile *, const QString &, bool result) { saved = result; }, Qt::DirectConnection);
    worker.start();
    if (!worker.wait(300000))
        return QSize(-4, -4);
    const QString output = QDir(workFolder).filePath(QStringLiteral("saved.jpg"));
    if (!saved)
        return QFile::exists(output) ? QSize(-5, -5) : QSize();
    return QImageReader(output).size();
}

} // namespace

Q_DECLARE_METATYPE(ReadPath)

class TestAnimationCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusal_data();
    void refusal();
    void readPaths_data();
    void readPaths();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    bool write(const QString &name, const QByteArray &content) const
    {
        return fixtures::bytes::writeFile(path(name), content);
    }

    QTemporaryDir dir;
};

void TestAnimationCheck::initTestCase()
{
    QVERIFY(dir.isValid());
    applyImageAllocationLimit();
    QVERIFY(write("screen.gif", fixtures::animationOnCanvas(CanvasFormat::Gif, pastSmall, tinyFrames())));
    QVERIFY(write("canvas.webp", fixtures::animationOnCanvas(CanvasFormat::Webp, pastSmall,
                                                             {QRect(0, 0, 16, 12), QRect(16, 0, 16, 12)})));
    QVERIFY(write("canvas.mng", fixtures::animationOnCanvas(CanvasFormat::Mng, pastSmall, tinyFrames())));
    const QRect whole(QPoint(0, 0), honest);
    QVERIFY(write("honest.gif", fixtures::animationOnCanvas(CanvasFormat::Gif, honest, {whole, whole})));
}

void TestAnimationCheck::refusal_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("refused");

    const auto row = [](const char *name, const QByteArray &content, const char *suffix, bool refused) {
        QTest::newRow(name) << content << QString::fromLatin1(suffix) << refused;
    };
    const QRect sixteenth(0, 0, 1050, 1050);
    const QRect lessThanASixteenth(0, 0, 1049, 1050);
    QList<QRect> sixteenthInPieces;
    for (int i = 0; i < 16; ++i)
        sixteenthInPieces << QRect(i % 4 * 263, i / 4 * 263, 263, 263);
    const int limit = lastSideWithinLimit;

    // The two fuzz findings as they were found.
    row("gif finding: 15000 x 15000 screen, 2 x 2 frames",
        fileBytes(QStringLiteral(FINDINGS_DIR "/gif-screen-15000x15000")), "gif", true);
    row("webp finding: 6518377 x 50 canvas, 16 x 12 frames",
        fileBytes(QStringLiteral(FINDINGS_DIR "/webp-canvas-6518377x50")), "webp", true);

    row("gif: 4000 x 3000, frames fill it",
        fixtures::gifDeclaring(honest, {QRect(QPoint(), honest), QRect(0, 0, 100, 100)}), "gif", false);
    row("gif: the small canvas, tiny frames", fixtures::gifDeclaring(QSize(4096, 4096), tinyFrames()), "gif", false);
    row("gif: past the small canvas, tiny frames", fixtures::gifDeclaring(pastSmall, tinyFrames()), "gif", true);
    row("gif: a sixteenth covered", fixtures::gifDeclaring(coverable, {sixteenth}), "gif", false);
    row("gif: less than a sixteenth", fixtures::gifDeclaring(coverable, {lessThanASixteenth}), "gif", true);
    row("gif: a sixteenth in sixteen frames", fixtures::gifDeclaring(coverable, sixteenthInPieces), "gif", false);
    // Qt's reader takes a side the screen leaves at 0 from the first frame.
    row("gif: no screen, a 2 x 2 frame at 6000, 6000",
        fixtures::gifDeclaring(QSize(0, 0), {QRect(6000, 6000, 2, 2)}), "gif", true);
    row("gif: filled, four copies within the limit",
        fixtures::gifDeclaring(QSize(limit, limit), {QRect(0, 0, limit, limit)}), "gif", false);
    row("gif: filled, four copies past the limit",
        fixtures::gifDeclaring(QSize(limit + 1, limit + 1), {QRect(0, 0, limit + 1, limit + 1)}), "gif", true);

    row("webp: 640 x 480, frames fill it",
        fixtures::animationOnCanvas(CanvasFormat::Webp, QSize(640, 480), {QRect(0, 0, 640, 480), QRect(0, 0, 64, 48)}),
        "webp", false);
    row("webp: past the small canvas, small frames",
        fixtures::animationOnCanvas(CanvasFormat::Webp, pastSmall, {QRect(0, 0, 16, 12)}), "webp", true);
    row("webp: a sixteenth covered",
        fixtures::animationOnCanvas(CanvasFormat::Webp, coverable, {QRect(0, 0, 16, 12), sixteenth}), "webp",
        false);

    row("apng: made like any other", QByteArray(), "apng", false);
    row("apng: past the small canvas, small frames",
        fixtures::animationOnCanvas(CanvasFormat::Apng, pastSmall, {QRect(0, 0, 16, 12)}), "png", true);
    row("apng: a sixteenth covered", fixtures::animationOnCanvas(CanvasFormat::Apng, coverable, {sixteenth}), "png",
        false);
    // A still picture is the reader's and its allocation limit's.
    row("png: a still declaring 20000 x 20000", stillPngDeclaring(QSize(20000, 20000)), "png", false);

    row("mng: past the small canvas, filled", mng::stream(coverable, mng::declaredPicture(coverable)), "mng", false);
    row("mng: past the small canvas, 2 x 2 pictures",
        fixtures::animationOnCanvas(CanvasFormat::Mng, pastSmall, tinyFrames()), "mng", true);
    row("mng: picture past its canvas and the small one",
        mng::stream(QSize(100, 100), mng::declaredPicture(QSize(20000, 20000))), "mng", true);
    row("mng: picture past its canvas within the small one",
        mng::stream(QSize(100, 100), mng::declaredPicture(QSize(4000, 4000))), "mng", false);
    row("mng: magnified to its canvas",
        mng::stream(QSize(6000, 6000), mng::define(1) + mng::picture(QSize(2, 2)) + mng::magnify(1, 1, 3000)), "mng",
        false);
    row("mng: magnified past its canvas",
        mng::stream(QSize(100, 100), mng::define(1) + mng::picture(QSize(2, 2)) + mng::magnify(1, 1, 3000)), "mng",
        true);
    const quint32 endless = 0x7fffffff;
    row("mng: loop showing a picture", mng::stream(QSize(16, 16), mng::loop(endless, mng::picture(QSize(2, 2)))),
        "mng", false);
    row("mng: loop of hidden pictures",
        mng::stream(QSize(16, 16), mng::loop(endless, mng::define(1, true) + mng::picture(QSize(2, 2)))), "mng", true);
    row("mng: loop showing hidden objects",
        mng::stream(QSize(16, 16), mng::define(1, true) + mng::picture(QSize(2, 2))
                                       + mng::loop(endless, mng::show(1, 1))),
        "mng", false);
    row("mng: inner loop showing nothing",
        mng::stream(QSize(16, 16), mng::loop(endless, mng::loop(endless, mng::define(2)) + mng::picture(QSize(2, 2)))),
        "mng", true);
    row("mng: loop of framing chunks, a frame per layer",
        mng::stream(QSize(16, 16), mng::picture(QSize(2, 2)) + mng::loop(endless, mng::framing(1))), "mng", true);
    row("mng: loop of framing chunks, a frame per framing chunk",
        mng::stream(QSize(16, 16), mng::picture(QSize(2, 2)) + mng::loop(endless, mng::framing(2))), "mng", false);
    row("mng: stream repeated showing nothing",
        mng::stream(QSize(16, 16), mng::repeatStream(endless) + mng::define(1, true)), "mng", true);

    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    row("jpeg", jpeg, "jpg", false);
    row("missing", QByteArray(), "gif", false);
}

void TestAnimationCheck::refusal()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, suffix);
    QFETCH(bool, refused);

    const QString file = path(QStringLiteral("refusal.") + suffix);
    QFile::remove(file);
    if (suffix == QLatin1String("apng")) {
        const QList<QImage> frames = fixtures::animationFrames(QSize(24, 16), {Qt::red, Qt::green});
        QVERIFY(fixtures::makeAnimatedPng(file, frames, {100, 100}));
    } else if (QTest::currentDataTag() != QByteArrayLiteral("missing")) {
        QVERIFY(!content.isEmpty());
        QVERIFY(write(QStringLiteral("refusal.") + suffix, content));
    }

    QCOMPARE(isRefusedAnimation(file), refused);
    QCOMPARE(isRefusedImage(file), refused);
}

void TestAnimationCheck::readPaths_data()
{
    QTest::addColumn<ReadPath>("read");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("result"); // invalid: nothing read or written

    const QSize nothing;
    QTest::newRow("thumbnail, webp") << ReadPath(thumbnail) << "canvas.webp" << nothing;
    QTest::newRow("whole picture, mng") << ReadPath(wholePicture) << "canvas.mng" << nothing;
    QTest::newRow("document size, mng") << ReadPath(documentSize) << "canvas.mng" << nothing;
    QTest::newRow("read worker, gif") << ReadPath(readWorker) << "screen.gif" << nothing;
    QTest::newRow("read worker, mng") << ReadPath(readWorker) << "canvas.mng" << nothing;
    QTest::newRow("viewer's reader, webp") << ReadPath(viewerReader) << "canvas.webp" << nothing;
    QTest::newRow("viewer's reader, 4000 x 3000 gif") << ReadPath(viewerReader) << "honest.gif" << honest;
    QTest::newRow("HEIF reader, gif named heic") << ReadPath(heifReader) << "screen.gif" << nothing;
    QTest::newRow("batch, gif") << ReadPath(batch) << "screen.gif" << nothing;
    QTest::newRow("batch, 4000 x 3000 gif") << ReadPath(batch) << "honest.gif" << honest;
    QTest::newRow("Save As, webp") << ReadPath(saveAs) << "canvas.webp" << nothing;
}

void TestAnimationCheck::readPaths()
{
    QFETCH(ReadPath, read);
    QFETCH(QString, file);
    QFETCH(QSize, result);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QCOMPARE(read(path(file), work.path()), result);
}

VELLUMIX_TEST_MAIN(TestAnimationCheck)
#include "tst_animationcheck.moc"
