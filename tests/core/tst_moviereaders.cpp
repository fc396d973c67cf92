// The four frame-by-frame readers the viewer steps through: counts, delays,
// loop counts, stepping and wrapping, refused jumps and what an invalid
// reader answers.
#include "animations.h"
#include "heicmaker.h"
#include "iconfiles.h"
#include "lossyscans.h"
#include "multipagetiff.h"
#include "processreads.h"
#include "qheicmovie.h"
#include "qicnsmovie.h"
#include "qicomovie.h"
#include "qstdmovie.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

using Opener = std::function<std::unique_ptr<QMovieProxy>(const QString &path)>;
Q_DECLARE_METATYPE(Opener)

namespace {

// Opens a reader of the given class on a path, with the extra open arguments.
template <typename Movie, typename... Args>
Opener opener(Args... args)
{
    return [=](const QString &path) {
        auto movie = std::make_unique<Movie>();
        movie->open(path, args...);
        return std::unique_ptr<QMovieProxy>(std::move(movie));
    };
}

bool writeBytes(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QList<QSize> squares(const QList<int> &sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes.append(QSize(side, side));
    return sizes;
}

QList<QImage> iconImages(const QList<int> &sides)
{
    const QList<QColor> colors = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    QList<QImage> images;
    for (int i = 0; i < sides.size(); ++i)
        images.append(fixtures::iconImage(sides.at(i), colors.at(i % colors.size())));
    return images;
}

// Centre pixel of every frame, stepping from frame 0 with jumpToNextFrame.
QList<QRgb> centresByStepping(QMovieProxy &movie, int frames)
{
    QList<QRgb> centres;
    for (int i = 0; i < frames; ++i) {
        const QImage image = movie.currentImage();
        centres.append(image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() - 1));
        movie.jumpToNextFrame();
    }
    return centres;
}

// The movie takes the time it spent decoding off a frame's delay, down to 0;
// a frame without delay (or with its delay used up) waits 100 ms.
void checkDelay(int delay, int fileDelay)
{
    if (fileDelay == 0) {
        QCOMPARE(delay, 100);
        return;
    }
    QVERIFY2(delay > 0 && delay <= qMax(fileDelay, 100), qPrintable(QString::number(delay)));
    if (fileDelay >= 1000)
        QVERIFY2(delay > fileDelay - 1000, qPrintable(QString::number(delay)));
}

} // namespace

class TestMovieReaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wrappingReaders_data();
    void wrappingReaders();
    void icnsStopsAfterLastImage();
    void icnsWhateverTheName();
    void undecodableIcoEntry();
    void invalidReaders_data();
    void invalidReaders();
    void stdMovie_data();
    void stdMovie();
    void stdMovieOnNoAnimation();
    void stdMovieOnCutGif_data();
    void stdMovieOnCutGif();
    void stdMovieOpensLongGif();
    void handedToAnotherThread_data();
    void handedToAnotherThread();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestMovieReaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(fixtures::makeIcoFile(path("three.ico"), iconImages({16, 32, 48})));
    QVERIFY(fixtures::makeIcoFile(path("cursor.cur"), iconImages({32, 16}), true));
    QVERIFY(fixtures::makeIcoFile(path("broken.ico"), iconImages({16, 32, 48}), false, 1));
    QVERIFY(fixtures::makeIcnsFile(path("three.icns"), iconImages({16, 32, 128})));
    QVERIFY(fixtures::makeMultiPageTiff(path("pages.tif"), iconImages({20, 12, 30})));
    const QList<QImage> frames = fixtures::animationFrames(QSize(24, 16), {Qt::red, Qt::green, Qt::blue});
    QVERIFY(fixtures::makeAnimatedGif(path("anim.gif"), frames, {2000, 50, 0}));
    QVERIFY(fixtures::makeAnimatedGif(path("twice.gif"), frames, {2000, 50, 0}, 2));
    QVERIFY(fixtures::makeAnimatedWebp(path("anim.webp"), frames, {2000, 50, 3000}));
    const QList<QImage> heicImages = {heicmaker::quadrantImage(QSize(64, 48)),
                                      heicmaker::quadrantImage(QSize(32, 40)),
                                      heicmaker::quadrantImage(QSize(48, 48))};
    QVERIFY(writeBytes(path("three.heic"), heicmaker::makeHeic(heicImages)));
    QVERIFY(writeBytes(path("one.heic"), heicmaker::makeHeic(heicImages.mid(0, 1))));
    QVERIFY(writeBytes(path("notes.txt"), "hello"));
    QVERIFY(writeBytes(path("empty.ico"), QByteArray()));
    QImage png(10, 10, QImage::Format_RGB32);
    png.fill(Qt::red);
    QVERIFY(png.save(path("plain.png")));
    QVERIFY(png.save(path("png-named.ico"), "PNG"));
}

void TestMovieReaders::wrappingReaders_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("hasFrameRect");

    // The HEIF reader reads any multi-image file the image reader knows.
    QTest::newRow("ico, three sizes") << opener<QIcoMovie>() << "three.ico" << squares({16, 32, 48}) << 300 << false;
    QTest::newRow("cursor") << opener<QIcoMovie>() << "cursor.cur" << squares({32, 16}) << 300 << false;
    QTest::newRow("heif, three images") << opener<QHEICMovie>() << "three.heic"
                                        << QList<QSize>{{64, 48}, {32, 40}, {48, 48}} << 100 << true;
    QTest::newRow("heif, one image") << opener<QHEICMovie>() << "one.heic" << QList<QSize>{{64, 48}} << 100 << true;
    QTest::newRow("heif reader, three tiff pages") << opener<QHEICMovie>() << "pages.tif" << squares({20, 12, 30})
                                                   << 100 << true;
}

void TestMovieReaders::wrappingReaders()
{
    QFETCH(Opener, open);
    QFETCH(QString, file);
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, delay);
    QFETCH(bool, hasFrameRect);

    const std::unique_ptr<QMovieProxy> movie = open(path(file));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), sizes.size());
    QCOMPARE(movie->loopCount(), -1);
    QCOMPARE(movie->currentFrameNumber(), 0);

    // Every frame in order, each with its own size, then back to the first.
    for (int i = 0; i < sizes.size(); ++i) {
        QCOMPARE(movie->currentFrameNumber(), i);
        QCOMPARE(movie->currentImage().size(), sizes.at(i));
        QCOMPARE(movie->currentPixmap().size(), sizes.at(i));
        QCOMPARE(movie->frameRect(), hasFrameRect ? QRect(QPoint(0, 0), sizes.at(i)) : QRect());
        QCOMPARE(movie->nextFrameDelay(), delay);
        QVERIFY(movie->jumpToNextFrame());
    }
    QCOMPARE(movie->currentFrameNumber(), 0);
    QCOMPARE(movie->currentImage().size(), sizes.first());

    // Reading twice does not move on.
    const int second = qMin(1, int(sizes.size()) - 1);
    QVERIFY(movie->jumpToFrame(second));
    QCOMPARE(movie->currentImage().size(), sizes.at(second));
    QCOMPARE(movie->currentImage().size(), sizes.at(second));

    // Jumps outside the frames are refused and change nothing.
    QVERIFY(!movie->jumpToFrame(-1));
    QVERIFY(!movie->jumpToFrame(sizes.size()));
    QCOMPARE(movie->currentFrameNumber(), second);
    QCOMPARE(movie->currentImage().size(), sizes.at(second));
    QVERIFY(movie->jumpToFrame(sizes.size() - 1));
    QCOMPARE(movie->currentImage().size(), sizes.last());
}

void TestMovieReaders::icnsStopsAfterLastImage()
{
    QIcnsMovie movie;
    QVERIFY(movie.open(path("three.icns"), "icns"));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.nextFrameDelay(), 300);
    QCOMPARE(movie.loopCount(), -1);
    QCOMPARE(movie.frameRect(), QRect());

    QList<QSize> seen;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(movie.currentFrameNumber(), i);
        seen.append(movie.currentImage().size());
        QCOMPARE(movie.jumpToNextFrame(), i < 2);
    }
    // No wrap: the last image stays.
    QCOMPARE(movie.currentFrameNumber(), 2);
    QCOMPARE(movie.currentImage().size(), seen.last());
    std::sort(seen.begin(), seen.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(seen, squares({16, 32, 128}));

    // The handler would take -1 and read past its entries.
    QVERIFY(!movie.jumpToFrame(-1));
    QVERIFY(!movie.jumpToFrame(3));
    QCOMPARE(movie.currentFrameNumber(), 2);
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentFrameNumber(), 0);
    QVERIFY(!movie.currentImage().isNull());
}

void TestMovieReaders::icnsWhateverTheName()
{
    // A lying suffix gives the document another format name; the file is
    // still read as the icon file it is.
    QVERIFY(QFile::copy(path("three.icns"), path("icns-named.ico")));
    QIcnsMovie named;
    QVERIFY(named.open(path("icns-named.ico"), "ico"));
    QCOMPARE(named.frameCount(), 3);
    QVERIFY(!named.currentImage().isNull());

    // A file that opens makes a valid reader, with nothing in it.
    QIcnsMovie text;
    QVERIFY(text.open(path("notes.txt"), "icns"));
    QVERIFY(text.isValid());
    QCOMPARE(text.frameCount(), 0);
    QVERIFY(text.currentImage().isNull());
    QVERIFY(!text.jumpToFrame(0));
    QVERIFY(!text.jumpToNextFrame());
    QCOMPARE(text.currentFrameNumber(), 0);
}

void TestMovieReaders::undecodableIcoEntry()
{
    QIcoMovie movie;
    QVERIFY(movie.open(path("broken.ico")));
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.currentImage().size(), QSize(16, 16));
    QVERIFY(movie.jumpToNextFrame());
    QVERIFY(movie.currentImage().isNull());
    QVERIFY(movie.currentPixmap().isNull());
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentImage().size(), QSize(48, 48));
}

void TestMovieReaders::invalidReaders_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("loops");
    QTest::addColumn<bool>("hasErrorText");

    // Only the HEIF reader keeps its image reader, and with it an error text.
    QTest::newRow("ico, missing file") << opener<QIcoMovie>() << "missing.ico" << 300 << -1 << false;
    QTest::newRow("ico, empty file") << opener<QIcoMovie>() << "empty.ico" << 300 << -1 << false;
    QTest::newRow("ico, png inside") << opener<QIcoMovie>() << "png-named.ico" << 300 << -1 << false;
    QTest::newRow("ico, text") << opener<QIcoMovie>() << "notes.txt" << 300 << -1 << false;
    QTest::newRow("icns, missing file") << opener<QIcnsMovie>(QByteArray("icns")) << "missing.icns" << 300 << 0
                                        << false;
    QTest::newRow("heif, missing file") << opener<QHEICMovie>() << "missing.heic" << 100 << -1 << true;
    QTest::newRow("heif, text") << opener<QHEICMovie>() << "notes.txt" << 100 << -1 << true;
    QTest::newRow("std, never opened") << Opener([](const QString &) { return std::make_unique<QStdMovie>(); })
                                       << "" << 100 << 0 << false;
}

void TestMovieReaders::invalidReaders()
{
    QFETCH(Opener, open);
    QFETCH(QString, file);
    QFETCH(int, delay);
    QFETCH(int, loops);
    QFETCH(bool, hasErrorText);

    const std::unique_ptr<QMovieProxy> movie = open(path(file));
    QVERIFY(!movie->isValid());
    QCOMPARE(movie->frameRect(), QRect());
    QVERIFY(movie->currentImage().isNull());
    QVERIFY(movie->currentPixmap().isNull());
    QVERIFY(!movie->jumpToFrame(0));
    QCOMPARE(movie->currentFrameNumber(), 0);
    QCOMPARE(movie->nextFrameDelay(), delay);
    QCOMPARE(movie->loopCount(), loops);
    QCOMPARE(movie->frameCount(), 0);
    QVERIFY(!movie->jumpToNextFrame());
    QCOMPARE(!movie->lastErrorString().isEmpty(), hasErrorText);
}

void TestMovieReaders::stdMovie_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<int>>("delays");

    // The files' own delays; 0 for a frame without one.
    QTest::newRow("gif") << "anim.gif" << QByteArray("gif") << QList<int>{2000, 50, 0};
    QTest::newRow("gif, no format given") << "anim.gif" << QByteArray() << QList<int>{2000, 50, 0};
    QTest::newRow("webp") << "anim.webp" << QByteArray("webp") << QList<int>{2000, 50, 3000};
    // The file's own loop count is not the reader's: the viewer decides.
    QTest::newRow("gif that loops twice") << "twice.gif" << QByteArray("gif") << QList<int>{2000, 50, 0};
}

void TestMovieReaders::stdMovie()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QList<int>, delays);

    QStdMovie movie;
    QVERIFY(movie.open(path(file), format));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), delays.size());
    QCOMPARE(movie.loopCount(), -1);
    QCOMPARE(movie.currentFrameNumber(), 0);
    QCOMPARE(movie.frameRect(), QRect(0, 0, 24, 16));

    const QList<QRgb> expected = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < delays.size(); ++i) {
        QCOMPARE(movie.currentFrameNumber(), i);
        checkDelay(movie.nextFrameDelay(), delays.at(i));
        if (QTest::currentTestFailed())
            return;
        const QImage image = movie.currentImage();
        QCOMPARE(image.pixel(image.width() / 2, image.height() - 1), expected.at(i));
        QCOMPARE(movie.currentPixmap().size(), QSize(24, 16));
        if (i + 1 < delays.size())
            QVERIFY(movie.jumpToNextFrame());
    }
    // The movie starts over after the last frame (at least once).
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 0);
    QCOMPARE(movie.currentImage().pixel(12, 15), expected.first());
    QVERIFY(movie.jumpToFrame(1));
    QCOMPARE(movie.currentFrameNumber(), 1);
    QVERIFY(!movie.jumpToFrame(-1));
    QCOMPARE(movie.currentFrameNumber(), 1);
}

void TestMovieReaders::stdMovieOnNoAnimation()
{
    // The movie exists, so the reader is valid; the movie reports the failure.
    QStdMovie movie;
    QVERIFY(movie.open(path("notes.txt"), QByteArray()));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 0);
    QVERIFY(movie.currentImage().isNull());
    QVERIFY(!movie.lastErrorString().isEmpty());
    QCOMPARE(movie.nextFrameDelay(), 100);
}

// A GIF that ends inside its last frame: the movie would show that frame as
// the one before it; the reader gives nothing for it, which the viewer
// reports and does not show. The frames before it are as they were. Qt's
// reader plays the file whatever its first six bytes say.
void TestMovieReaders::stdMovieOnCutGif_data()
{
    QTest::addColumn<QByteArray>("signature"); // empty: as written

    QTest::newRow("as written") << QByteArray();
    QTest::newRow("version 89b") << QByteArray("GIF89b");
    QTest::newRow("six zero bytes") << QByteArray(6, '\0');
}

void TestMovieReaders::stdMovieOnCutGif()
{
    QFETCH(QByteArray, signature);

    QVERIFY(fixtures::makeAnimationCutShort(path("cut.gif")));
    if (!signature.isEmpty()) {
        QFile file(path("cut.gif"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(signature), qint64(6));
    }
    QStdMovie movie;
    QVERIFY(movie.open(path("cut.gif"), QByteArray("gif")));
    QCOMPARE(movie.frameCount(), 4);
    const QList<QColor> colours = fixtures::scanColours();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(movie.currentFrameNumber(), i);
        const QImage image = movie.currentImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), colours.at(i));
        QVERIFY(!movie.currentPixmap().isNull());
        QVERIFY(movie.jumpToNextFrame());
    }
    QCOMPARE(movie.currentFrameNumber(), 3);
    QVERIFY(movie.currentImage().isNull());
    QVERIFY(movie.currentPixmap().isNull());
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentImage().pixelColor(0, movie.currentImage().height() - 1), colours.first());
}

// Opening a long GIF reads its first frame, not the whole file: whether a
// later frame is whole is found as the frames are reached.
void TestMovieReaders::stdMovieOpensLongGif()
{
    const QList<QRect> frames(100000, QRect(0, 0, 1, 1));
    QVERIFY(writeBytes(path("long.gif"), fixtures::gifDeclaring(QSize(16, 16), frames)));
    const qint64 fileSize = QFileInfo(path("long.gif")).size();
    const qint64 before = testsupport::bytesReadSoFar();
    if (before < 0)
        QSKIP("the system does not count the bytes a process reads");

    QStdMovie movie;
    QVERIFY(movie.open(path("long.gif"), QByteArray("gif")));
    QVERIFY(!movie.currentImage().isNull());
    const qint64 read = testsupport::bytesReadSoFar() - before;
    QVERIFY2(read < fileSize / 4, qPrintable(QStringLiteral("%1 of %2 bytes read").arg(read).arg(fileSize)));

    for (int frame = 1; frame <= 5; ++frame) {
        QVERIFY(movie.jumpToNextFrame());
        QVERIFY(!movie.currentImage().isNull());
    }
}

void TestMovieReaders::handedToAnotherThread_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("frames");

    QTest::newRow("ico") << opener<QIcoMovie>() << "three.ico" << 3;
    QTest::newRow("icns") << opener<QIcnsMovie>(QByteArray("icns")) << "three.icns" << 3;
    QTest::newRow("heif") << opener<QHEICMovie>() << "three.heic" << 3;
    QTest::newRow("std") << opener<QStdMovie>(QByteArray()) << "anim.gif" << 3;
}

void TestMovieReaders::handedToAnotherThread()
{
    QFETCH(Opener, open);
    QFETCH(QString, file);
    QFETCH(int, frames);

    // As the read worker does: open on its thread, hand the Qt objects to the
    // GUI thread, end; the GUI thread then steps and deletes the reader.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    std::unique_ptr<QMovieProxy> movie;
    QThread *gui = QThread::currentThread();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        movie = open(path(file));
        movie->frameCount();
        movie->currentImage();
        movie->moveToThread(gui);
    }));
    worker->start();
    QVERIFY(worker->wait(testsupport::kWorkWaitMs));
    worker.reset();

    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), frames);
    for (int i = 0; i < frames; ++i) {
        QVERIFY(!movie->currentImage().isNull());
        movie->jumpToNextFrame();
    }
    movie.reset();
}

VELLUMIX_TEST_MAIN(TestMovieReaders)
#include "tst_moviereaders.moc"
