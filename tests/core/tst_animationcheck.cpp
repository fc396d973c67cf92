// Files refused from their headers before any reader decodes them: an
// animation whose declared canvas would make the toolkit's readers allocate
// and fill far more than the file holds, and every MNG or JNG file. Which
// ones are refused, and that every path reading a user's file then treats
// them as files that cannot be decoded, while an honest 4000 x 3000
// animation, and one moving small frames about a large canvas, still play
// and convert.
#include "animationcheck.h"
#include "animations.h"
#include "batchoutputoptions.h"
#include "dialogtest.h"
#include "editingpage.h"
#include "exportoptions.h"
#include "fileinfoframe.h"
#include "fixturebytes.h"
#include "imageallocationlimit.h"
#include "imageviewerwidget.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqdocumentinfo.h"
#include "iqexportthread.h"
#include "iqiconcomposerdialog.h"
#include "iqimagefile.h"
#include "iqimagefileitem.h"
#include "iqimagereadthread.h"
#include "iqimagestampframe.h"
#include "iqimagethumbthread.h"
#include "messageboxanswers.h"
#include "processreads.h"
#include "modalanswer.h"
#include "qheicmovie.h"
#include "qstdmovie.h"
#include "refusedimage.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>
#include <memory>

using fixtures::CanvasFormat;

namespace {

// Four 32-bit copies of 11585 x 11585 stay within 2048 MB; of 11586 x 11586
// they do not.
constexpr int lastSideWithinLimit = 11585;
const QSize honest(4000, 3000);
// The canvas of an optimised animation, far larger than all its frames.
const QSize sparse(5000, 5000);
const QSize tileSize(240, 240);

QList<QRect> tinyFrames()
{
    return {QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
}

// Small frames moving about the sparse canvas, at even places as WebP keeps
// them.
QList<QRect> sparseFrames()
{
    return {QRect(0, 0, 64, 48), QRect(2400, 2600, 64, 48), QRect(4936, 4952, 64, 48)};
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

QByteArray gifFinding()
{
    return fileBytes(QStringLiteral(FINDINGS_DIR "/gif-screen-15000x15000"));
}

// A GIF file under other first bytes, which Qt's GIF reader skips unread: a
// version no encoder writes, which the MIME database still takes for a GIF,
// or nothing a GIF starts with, which the reader gets by a .gif name.
QByteArray gifAs(const QByteArray &signature, const QByteArray &gif)
{
    return signature + gif.mid(6);
}

QByteArray gifFindingAs(const QByteArray &signature)
{
    return gifAs(signature, gifFinding());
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
    // Opened as the viewer does, with the format detection found.
    QStdMovie movie;
    movie.open(file, IQDocumentInfo(file).format().toLatin1());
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

// The properties panel's preview: the animation playing (the first frame
// arrives while the panel takes the file), or the still picture it read.
QSize panelPreview(const QString &file, const QString &)
{
    FileInfoFrame panel;
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return QSize(-3, -3);
    panel.setFile(file);
    const auto *preview = panel.findChild<ImageViewerWidget *>();
    return preview->hasImage() ? preview->sourceSize() : QSize();
}

// The icon composer reads the document again and converts it: the file is
// put at the path of a square picture that the editing page has shown. The
// size is the one the composer offers.
QSize iconComposer(const QString &file, const QString &workFolder)
{
    const QString shown = QDir(workFolder).filePath(QStringLiteral("shown.png"));
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::darkGreen);
    if (!square.save(shown))
        return QSize(-3, -3);
    testsupport::EditingPage page;
    if (!page.show())
        return QSize(-3, -3);
    page.page.setItems({shown}, 0);
    if (page.page.image().isNull() || !QFile::remove(shown) || !QFile::copy(file, shown))
        return QSize(-3, -3);

    QString offered;
    testsupport::ModalAnswer<IQIconComposerDialog> composer([&offered](IQIconComposerDialog *dialog) {
        offered = testsupport::control<QLabel>(dialog, "sizeLabel")->text();
        dialog->reject();
    });
    testsupport::MessageBoxAnswers boxes({QMessageBox::Ok});
    const QList<QAction *> entries = page.control<QPushButton>("iconButton")->menu()->actions();
    for (QAction *entry : entries) {
        if (entry->text() == QLatin1String("Windows icon (ico)"))
            entry->trigger();
    }
    if (!composer.seen)
        return boxes.seen.isEmpty() ? QSize() : QSize(-5, -5);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+) x (\\d+) Pix$")).match(offered);
    return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize(-6, -6);
}

// The watermark chosen in the Image Watermark section; an unreadable one is
// reported in a message box.
QSize watermark(const QString &file, const QString &)
{
    IQImageStampFrame frame;
    IQConvertSettings settings;
    frame.loadSettings(&settings);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return QSize(-3, -3);
    testsupport::ModalAnswer<QFileDialog> chooser(testsupport::typeAndAccept({file}));
    testsupport::MessageBoxAnswers boxes({QMessageBox::Ok});
    QTest::mouseClick(frame.findChild<QPushButton *>(QStringLiteral("selectButn")), Qt::LeftButton);
    if (!chooser.seen)
        return QSize(-3, -3);
    if (settings.stampImage.isNull())
        return boxes.seen.isEmpty() ? QSize(-5, -5) : QSize();
    return settings.stampImage.size();
}

// A thumbnail job of the browser's list: the stored size when the tile shows
// a picture at all.
QSize thumbnailJob(const QString &file, const QString &)
{
    QThreadPool pool;
    QObject receiver;
    auto *job = new IQImageThumbThread(file, 0, tileSize); // the pool deletes it
    QImage tile;
    QSize stored;
    bool finished = false;
    QObject::connect(job, &IQFileThumbThread::readFinished, &receiver,
                     [&](const QIcon &icon, int, QSize originalSize) {
                         tile = icon.pixmap(tileSize).toImage();
                         stored = originalSize;
                         finished = true;
                     });
    pool.start(job);
    if (!pool.waitForDone(testsupport::kBatchWaitMs) || !QTest::qWaitFor([&finished] { return finished; }))
        return QSize(-4, -4);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (qAlpha(tile.pixel(x, y)) != 0)
                return stored;
        }
    }
    return QSize();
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
    // The fuzz findings, under names their readers take.
    QVERIFY(write("screen.gif", gifFinding()));
    QVERIFY(write("canvas.webp", fileBytes(QStringLiteral(FINDINGS_DIR "/webp-canvas-6518377x50"))));
    QVERIFY(write("version89b.gif", gifFindingAs("GIF89b")));
    QVERIFY(write("zeroed.gif", gifFindingAs(QByteArray(6, '\0'))));
    // A picture the toolkit's MNG reader decodes.
    QVERIFY(write("small.mng", fixtures::animationOnCanvas(CanvasFormat::Mng, QSize(64, 48),
                                                          {QRect(0, 0, 64, 48), QRect(8, 8, 16, 16)})));
    const QRect whole(QPoint(0, 0), honest);
    QVERIFY(write("honest.gif", fixtures::animationOnCanvas(CanvasFormat::Gif, honest, {whole, whole})));
    QVERIFY(write("sparse.gif", fixtures::animationOnCanvas(CanvasFormat::Gif, sparse, sparseFrames())));
    QVERIFY(write("sparse.webp", fixtures::animationOnCanvas(CanvasFormat::Webp, sparse, sparseFrames())));
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    QVERIFY(square.save(path("square.png")));
}

void TestAnimationCheck::refusal_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("refusedFor"); // "canvas", "signature", or empty: read

    const auto row = [](const char *name, const QByteArray &content, const char *suffix, const char *refusedFor) {
        QTest::newRow(name) << content << QString::fromLatin1(suffix) << QString::fromLatin1(refusedFor);
    };
    const int limit = lastSideWithinLimit;
    const QList<QRect> small{QRect(0, 0, 16, 12), QRect(16, 0, 16, 12)};

    // The two fuzz findings as they were found.
    row("gif finding: 15000 x 15000 screen, 2 x 2 frames", gifFinding(), "gif", "canvas");
    row("webp finding: 6518377 x 50 canvas, 16 x 12 frames",
        fileBytes(QStringLiteral(FINDINGS_DIR "/webp-canvas-6518377x50")), "webp", "canvas");

    row("gif: 4000 x 3000, frames fill it",
        fixtures::gifDeclaring(honest, {QRect(QPoint(), honest), QRect(0, 0, 100, 100)}), "gif", "");
    // However little of its canvas the frames cover.
    row("gif: tiny frames, four copies within the limit",
        fixtures::gifDeclaring(QSize(limit, limit), tinyFrames()), "gif", "");
    row("gif: tiny frames, four copies past the limit",
        fixtures::gifDeclaring(QSize(limit + 1, limit + 1), tinyFrames()), "gif", "canvas");
    row("gif: filled, four copies within the limit",
        fixtures::gifDeclaring(QSize(limit, limit), {QRect(0, 0, limit, limit)}), "gif", "");
    row("gif: filled, four copies past the limit",
        fixtures::gifDeclaring(QSize(limit + 1, limit + 1), {QRect(0, 0, limit + 1, limit + 1)}), "gif", "canvas");
    // Qt's reader takes a side the screen leaves at 0 from the first frame.
    row("gif: no screen, a 2 x 2 frame at 12000, 12000",
        fixtures::gifDeclaring(QSize(0, 0), {QRect(12000, 12000, 2, 2)}), "gif", "canvas");
    row("gif: no screen, a 2 x 2 frame at 6000, 6000",
        fixtures::gifDeclaring(QSize(0, 0), {QRect(6000, 6000, 2, 2)}), "gif", "");

    // Qt's GIF reader skips the signature unchecked.
    row("gif finding, version 89b", gifFindingAs("GIF89b"), "gif", "canvas");
    row("gif finding, version 89b, named .bin", gifFindingAs("GIF89b"), "bin", "canvas");
    row("gif finding, six zero bytes first, named .gif", gifFindingAs(QByteArray(6, '\0')), "gif", "canvas");
    row("gif finding, six zero bytes first, named .GIF", gifFindingAs(QByteArray(6, '\0')), "GIF", "canvas");
    row("gif finding, six zero bytes first, named .bin", gifFindingAs(QByteArray(6, '\0')), "bin", "");
    row("gif: 4000 x 3000, version 89b", gifAs("GIF89b", fixtures::gifDeclaring(honest, tinyFrames())), "gif", "");

    row("webp: 640 x 480, frames fill it",
        fixtures::animationOnCanvas(CanvasFormat::Webp, QSize(640, 480), {QRect(0, 0, 640, 480), QRect(0, 0, 64, 48)}),
        "webp", "");
    row("webp: small frames, four copies within the limit",
        fixtures::animationOnCanvas(CanvasFormat::Webp, QSize(limit, limit), small), "webp", "");
    row("webp: small frames, four copies past the limit",
        fixtures::animationOnCanvas(CanvasFormat::Webp, QSize(limit + 1, limit + 1), small), "webp", "canvas");

    // An animated PNG is read as the still picture its header declares.
    row("apng: made like any other", QByteArray(), "apng", "");
    row("apng: 20000 x 20000, small frames",
        fixtures::animationOnCanvas(CanvasFormat::Apng, QSize(20000, 20000), small), "png", "");
    row("png: a still declaring 20000 x 20000", stillPngDeclaring(QSize(20000, 20000)), "png", "");

    // Whatever the name.
    row("mng", fixtures::animationOnCanvas(CanvasFormat::Mng, QSize(16, 16), tinyFrames()), "mng", "signature");
    row("mng named gif", fixtures::animationOnCanvas(CanvasFormat::Mng, QSize(16, 16), tinyFrames()), "gif",
        "signature");
    row("jng named jpg", fixtures::mng::jng(QSize(16, 16)), "jpg", "signature");

    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    row("jpeg", jpeg, "jpg", "");
    // Its bytes where a GIF keeps its screen read as 17994 x 17993, but they
    // lead the GIF reader to no frame: it gives up, and the JPEG is read.
    row("jpeg named .gif", jpeg, "gif", "");
    row("missing", QByteArray(), "gif", "");
}

void TestAnimationCheck::refusal()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, suffix);
    QFETCH(QString, refusedFor);

    const QString file = path(QStringLiteral("refusal.") + suffix);
    QFile::remove(file);
    if (suffix == QLatin1String("apng")) {
        const QList<QImage> frames = fixtures::animationFrames(QSize(24, 16), {Qt::red, Qt::green});
        QVERIFY(fixtures::makeAnimatedPng(file, frames, {100, 100}));
    } else if (QTest::currentDataTag() != QByteArrayLiteral("missing")) {
        QVERIFY(!content.isEmpty());
        QVERIFY(write(QStringLiteral("refusal.") + suffix, content));
    }

    QCOMPARE(isRefusedAnimation(file), refusedFor == QLatin1String("canvas"));
    QCOMPARE(isRefusedImage(file), !refusedFor.isEmpty());
}

void TestAnimationCheck::readPaths_data()
{
    QTest::addColumn<ReadPath>("read");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("result"); // invalid: nothing read or written

    const QSize nothing;
    QTest::newRow("thumbnail, webp") << ReadPath(thumbnail) << "canvas.webp" << nothing;
    QTest::newRow("whole picture, mng") << ReadPath(wholePicture) << "small.mng" << nothing;
    QTest::newRow("document size, mng") << ReadPath(documentSize) << "small.mng" << nothing;
    QTest::newRow("read worker, gif") << ReadPath(readWorker) << "screen.gif" << nothing;
    QTest::newRow("read worker, mng") << ReadPath(readWorker) << "small.mng" << nothing;
    QTest::newRow("viewer's reader, webp") << ReadPath(viewerReader) << "canvas.webp" << nothing;
    QTest::newRow("viewer's reader, 4000 x 3000 gif") << ReadPath(viewerReader) << "honest.gif" << honest;
    QTest::newRow("viewer's reader, sparse gif") << ReadPath(viewerReader) << "sparse.gif" << sparse;
    QTest::newRow("viewer's reader, sparse webp") << ReadPath(viewerReader) << "sparse.webp" << sparse;
    QTest::newRow("HEIF reader, gif named heic") << ReadPath(heifReader) << "screen.gif" << nothing;
    QTest::newRow("batch, gif") << ReadPath(batch) << "screen.gif" << nothing;
    QTest::newRow("batch, 4000 x 3000 gif") << ReadPath(batch) << "honest.gif" << honest;
    QTest::newRow("batch, sparse webp") << ReadPath(batch) << "sparse.webp" << sparse;
    QTest::newRow("Save As, webp") << ReadPath(saveAs) << "canvas.webp" << nothing;

    QTest::newRow("properties panel, gif") << ReadPath(panelPreview) << "screen.gif" << nothing;
    QTest::newRow("properties panel, mng") << ReadPath(panelPreview) << "small.mng" << nothing;
    QTest::newRow("properties panel, sparse gif") << ReadPath(panelPreview) << "sparse.gif" << sparse;
    QTest::newRow("properties panel, square png") << ReadPath(panelPreview) << "square.png" << QSize(64, 64);
    QTest::newRow("icon composer, gif") << ReadPath(iconComposer) << "screen.gif" << nothing;
    QTest::newRow("icon composer, square png") << ReadPath(iconComposer) << "square.png" << QSize(64, 64);
    QTest::newRow("watermark, webp") << ReadPath(watermark) << "canvas.webp" << nothing;
    QTest::newRow("watermark, square png") << ReadPath(watermark) << "square.png" << QSize(64, 64);
    QTest::newRow("thumbnail job, gif") << ReadPath(thumbnailJob) << "screen.gif" << nothing;
    QTest::newRow("thumbnail job, square png") << ReadPath(thumbnailJob) << "square.png" << QSize(64, 64);

    // The GIF finding under first bytes that Qt's GIF reader skips.
    QTest::newRow("document size, gif 89b") << ReadPath(documentSize) << "version89b.gif" << nothing;
    QTest::newRow("document size, zeroed gif") << ReadPath(documentSize) << "zeroed.gif" << nothing;
    QTest::newRow("viewer's reader, gif 89b") << ReadPath(viewerReader) << "version89b.gif" << nothing;
    QTest::newRow("read worker, gif 89b") << ReadPath(readWorker) << "version89b.gif" << nothing;
    QTest::newRow("read worker, zeroed gif") << ReadPath(readWorker) << "zeroed.gif" << nothing;
    QTest::newRow("thumbnail, zeroed gif") << ReadPath(thumbnail) << "zeroed.gif" << nothing;
    QTest::newRow("whole picture, zeroed gif") << ReadPath(wholePicture) << "zeroed.gif" << nothing;
    QTest::newRow("properties panel, gif 89b") << ReadPath(panelPreview) << "version89b.gif" << nothing;
    QTest::newRow("properties panel, zeroed gif") << ReadPath(panelPreview) << "zeroed.gif" << nothing;
    QTest::newRow("thumbnail job, zeroed gif") << ReadPath(thumbnailJob) << "zeroed.gif" << nothing;
    QTest::newRow("batch, gif 89b") << ReadPath(batch) << "version89b.gif" << nothing;
}

void TestAnimationCheck::readPaths()
{
    QFETCH(ReadPath, read);
    QFETCH(QString, file);
    QFETCH(QSize, result);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    testsupport::restartPeakResident();
    const qint64 before = testsupport::peakResidentKb();
    QCOMPARE(read(path(file), work.path()), result);
    // Nothing of a refused canvas is allocated on the way either, not even
    // to find out what the file is (one copy of the finding's is 858 MB).
    if (!result.isValid() && before >= 0) {
        const qint64 grownMb = (testsupport::peakResidentKb() - before) / 1024;
        QVERIFY2(grownMb < 400, qPrintable(QStringLiteral("the peak grew by %1 MB").arg(grownMb)));
    }
}

VELLUMIX_TEST_MAIN(TestAnimationCheck)
#include "tst_animationcheck.moc"
