/*
 * Tests how an image viewer plays animations: once or in a loop, seeking and stepping, refitting
 * when a filtered frame changes size, a one-frame file, a reader that stops stepping, and frames
 * that cannot be decoded. Each test builds a shown viewer (Shown) and gives it a reader opened
 * from files that initTestCase writes to a temporary directory. It then watches the viewer's
 * signals through PlaybackLog or QSignalSpy. Frame filters are plain functions whose void pointer
 * context points at a local of the test, so a test can count filter calls or change the target
 * size between steps. Expected pictures are taken from threeFrames, the frames read back once from
 * three.gif.
 */
#include "testsupport.h"

#include "animations.h"
#include "graphicsimageviewer.h"
#include "iconfiles.h"
#include "imagecompare.h"
#include "qicomovie.h"
#include "qstdmovie.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>
#include <memory>

namespace {

// Shared by markFrame and marked, so a filtered frame and its expected image carry the same
// corner.
const QColor markColour(Qt::magenta);

// Marks the bottom right corner of every frame, so that a shown or reported
// frame tells whether it went through the filter.
void markFrame(QPixmap *frame, void *context)
{
    // The context is an int counter owned by the test; it goes up by one per filtered frame, so
    // playsOnceThroughFilter can require exactly 3 for three.gif.
    ++*static_cast<int *>(context);
    QPainter painter(frame);
    painter.fillRect(frame->width() - 4, frame->height() - 4, 4, 4, markColour);
}

// Builds the expected picture for a filtered frame by painting the same 4 x 4 corner on a copy;
// converting to ARGB32 first lets the painter work whatever format the frame was read in.
QImage marked(const QImage &frame)
{
    QImage copy = frame.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&copy);
    painter.fillRect(copy.width() - 4, copy.height() - 4, 4, 4, markColour);
    return copy;
}

// Scales every frame to the size in the context, when it is valid.
void resizeFrame(QPixmap *frame, void *context)
{
    // The context is a QSize owned by the test; the default QSize is invalid, so frames pass
    // unchanged until the test sets a size.
    const QSize size = *static_cast<QSize *>(context);
    if (size.isValid())
        *frame = frame->scaled(size);
}

// A real reader seen through: it notes the delay it gave for each frame
// (the movie player takes its own decoding time off a frame's delay), and
// it can be made to stop stepping after one frame, as a file cut short does.
class WatchedMovie : public QMovieProxy
{
public:
    // With the default lastReachable of the int maximum every frame can be reached; with 1, only
    // frames 0 and 1 can.
    explicit WatchedMovie(QMovieProxy *inner, int lastReachable = std::numeric_limits<int>::max())
        : inner(inner)
        , lastReachable(lastReachable)
    {
    }
    QRect frameRect() override { return inner->frameRect(); }
    QImage currentImage() override { return inner->currentImage(); }
    QPixmap currentPixmap() override { return inner->currentPixmap(); }
    // A jump past lastReachable fails without reaching the inner reader, so the inner reader stays
    // on the frame it was on.
    bool jumpToFrame(int frame) override { return frame <= lastReachable && inner->jumpToFrame(frame); }
    int currentFrameNumber() override { return inner->currentFrameNumber(); }
    int nextFrameDelay() override
    {
        // The delay is filed under the frame the inner reader stands on when asked, so three.gif
        // leaves keys 0, 1 and 2; asking again for a frame overwrites its entry.
        const int delay = inner->nextFrameDelay();
        (*delays)[inner->currentFrameNumber()] = delay;
        return delay;
    }
    int loopCount() override { return inner->loopCount(); }
    int frameCount() override { return inner->frameCount(); }
    bool isValid() override { return inner->isValid(); }
    bool jumpToNextFrame() override
    {
        // Steps are refused once the inner reader is on lastReachable: with 1 it goes 0 to 1 and
        // every later step fails, like a file that ends early.
        return inner->currentFrameNumber() < lastReachable && inner->jumpToNextFrame();
    }
    QString lastErrorString() override { return inner->lastErrorString(); }
    void moveToThread(QThread *thread) override { inner->moveToThread(thread); }

    // Outlives the reader, which the viewer deletes.
    std::shared_ptr<QHash<int, int>> delays = std::make_shared<QHash<int, int>>();

private:
    // Owned here, so the inner reader is deleted along with this proxy.
    std::unique_ptr<QMovieProxy> inner;
    int lastReachable;
};

// The playback signals of a viewer in the order they came, with the time
// each came at.
struct PlaybackLog
{
    // events and times run in parallel: times[i] is when events[i] came.
    QStringList events;
    QList<double> times;
    QList<QImage> frames;
    QElapsedTimer clock;
    // Stays -1 until a durationChanged signal has come.
    int firstDelay = -1;

    explicit PlaybackLog(GraphicsImageViewer *viewer)
    {
        clock.start();
        // The viewer is the context object of each connection, so the connections end when the
        // viewer is destroyed.
        QObject::connect(viewer, &GraphicsImageViewer::frameChanged, viewer, [this](int frame, const QImage &image) {
            add(QStringLiteral("frame %1").arg(frame));
            frames << image;
        });
        QObject::connect(viewer, &GraphicsImageViewer::durationChanged, viewer, [this](int delay, int count) {
            add(QStringLiteral("duration %1").arg(count));
            firstDelay = delay;
        });
        QObject::connect(viewer, &GraphicsImageViewer::animationPaused, viewer, [this](bool paused) {
            add(paused ? QStringLiteral("paused") : QStringLiteral("playing"));
        });
        QObject::connect(viewer, &GraphicsImageViewer::playbackFinished, viewer,
                         [this] { add(QStringLiteral("finished")); });
    }
    void add(const QString &event)
    {
        events << event;
        // Nanoseconds divided by a million give fractional milliseconds, finer than elapsed(), so
        // the 5 % bounds still mean something for short delays.
        times << clock.nsecsElapsed() / 1e6;
    }
    // Looks up the first occurrence of the event only; later repeats, such as a second "frame 0",
    // are not reached.
    double timeOf(const QString &event) const { return times.at(events.indexOf(event)); }
};

// Shown at 800 x 600, so the 200 x 150 frames and the 400 x 300 filtered size both fit inside the
// window.
struct Shown
{
    GraphicsImageViewer viewer;
    Shown()
    {
        viewer.resize(800, 600);
        viewer.show();
    }
};

} // namespace

class TestViewerPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsOnceThroughFilter();
    void loopsAndStops();
    void seeksAndSteps_data();
    void seeksAndSteps();
    void frameOfAnotherSizeRefits_data();
    void frameOfAnotherSizeRefits();
    void singleFrameNeverStarts();
    void readerThatCannotStepPauses();
    void undecodableFramesAreNotShown_data();
    void undecodableFramesAreNotShown();
    void playbackGoesOnPastUndecodableFrame();

private:
    // Returns a new reader that belongs to the caller until it is handed to showAnimation.
    QStdMovie *openGif(const QString &name) const;
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QList<QImage> threeFrames;
};

void TestViewerPlayback::initTestCase()
{
    QVERIFY(dir.isValid());
    const QList<QImage> frames =
        fixtures::animationFrames(QSize(200, 150), {Qt::red, Qt::green, Qt::blue});
    QVERIFY(fixtures::makeAnimatedGif(path("three.gif"), frames, {30, 150, 30}));
    // Read back from the written file rather than taken from the frames built above, so
    // comparisons use what the GIF actually holds after encoding.
    threeFrames = testsupport::readAllFrames(path("three.gif"));
    QCOMPARE(threeFrames.size(), 3);
    QVERIFY(fixtures::makeAnimatedGif(path("single.gif"), frames.mid(0, 1), {50}));
    const QList<QImage> icons{fixtures::iconImage(16, Qt::red), fixtures::iconImage(32, Qt::green),
                              fixtures::iconImage(48, Qt::blue)};
    // brokenN.ico has its entry N unreadable, which is what the rows of
    // undecodableFramesAreNotShown expect for 0, 1 and 2.
    for (int broken = 0; broken < 3; ++broken)
        QVERIFY(fixtures::makeIcoFile(path(QStringLiteral("broken%1.ico").arg(broken)), icons, false, broken));
    // A text file with a .gif name, for a reader that opens but decodes no picture.
    QFile text(path("notes.gif"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all\n");
}

QStdMovie *TestViewerPlayback::openGif(const QString &name) const
{
    auto *movie = new QStdMovie;
    // The result of open is not checked, so notes.gif still yields a reader to hand to the viewer.
    movie->open(path(name), QByteArrayLiteral("gif"));
    return movie;
}

void TestViewerPlayback::playsOnceThroughFilter()
{
    Shown shown;
    int filtered = 0;
    shown.viewer.setLoopPlayback(false);
    shown.viewer.setFrameFilter(markFrame, &filtered);
    PlaybackLog log(&shown.viewer);
    auto *movie = new WatchedMovie(openGif("three.gif"));
    const std::shared_ptr<QHash<int, int>> delays = movie->delays;

    QVERIFY(shown.viewer.showAnimation(movie));
    QVERIFY(shown.viewer.isAnimationPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), testsupport::kWorkWaitMs);

    // Frame 0 and its duration come before play starts; the pause and play pair comes from
    // starting; with looping off, the pause after frame 2 comes before "finished".
    const QStringList expected{"frame 0", "duration 3", "paused", "playing", "frame 1",
                               "frame 2", "paused", "finished"};
    QCOMPARE(log.events, expected);
    QCOMPARE(log.firstDelay, delays->value(0));
    QCOMPARE(delays->size(), 3);
    // Each frame stays up for its delay; a coarse timer may fire up to 5 %
    // early.
    QVERIFY(log.timeOf("frame 1") - log.timeOf("playing") >= 0.95 * delays->value(0));
    QVERIFY(log.timeOf("frame 2") - log.timeOf("frame 1") >= 0.95 * delays->value(1));
    QVERIFY(log.timeOf("finished") - log.timeOf("frame 2") >= 0.95 * delays->value(2));

    // One filter call per frame: the three frames were each filtered once, with no extra pass for
    // the frame left shown at the end.
    QCOMPARE(filtered, 3);
    QCOMPARE(log.frames.size(), 3);
    for (int i = 0; i < 3; ++i)
        VELLUMIX_COMPARE_IMAGES(log.frames.at(i), marked(threeFrames.at(i)), 0);
    // The last frame stays shown, filtered.
    VELLUMIX_COMPARE_IMAGES(shown.viewer.currentImage(), marked(threeFrames.at(2)), 0);
    QVERIFY(!shown.viewer.isAnimationPlaying());
}

void TestViewerPlayback::loopsAndStops()
{
    Shown shown;
    shown.viewer.setLoopPlayback(false);
    PlaybackLog log(&shown.viewer);
    QVERIFY(shown.viewer.showAnimation(openGif("three.gif")));
    QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), testsupport::kWorkWaitMs);

    // Looping switched on at the end starts again from the first frame.
    log.events.clear();
    shown.viewer.setLoopPlayback(true);
    // Switching looping on restarts at once: a pause and a play come before any new frame.
    QCOMPARE(log.events, (QStringList{"paused", "playing"}));
    QTRY_VERIFY_WITH_TIMEOUT(log.events.count("frame 0") == 2, testsupport::kWorkWaitMs);
    // mid(2, 4) skips that pause and play pair, so the check starts at the first frame of the new
    // run.
    QCOMPARE(log.events.mid(2, 4), (QStringList{"frame 0", "frame 1", "frame 2", "frame 0"}));
    QVERIFY(!log.events.contains("finished"));

    shown.viewer.stopAnimation();
    QVERIFY(!shown.viewer.isAnimationPlaying());
    QCOMPARE(log.events.last(), QStringLiteral("paused"));
}

void TestViewerPlayback::seeksAndSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("argument");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<int>("shown");

    // Each row gives the starting frame, the action, the seek target, the expected return, the
    // frameChanged numbers and the frame left shown. Seeking to the frame already shown reports
    // nothing, out-of-range seeks return false and leave the frame alone, and steps wrap around:
    // from 2, next gives 0; from 0, previous gives 2.
    QTest::newRow("seek forward") << 0 << "seek" << 2 << true << QList<int>{2} << 2;
    QTest::newRow("seek back rewinds") << 2 << "seek" << 1 << true << QList<int>{1} << 1;
    QTest::newRow("seek to the shown frame") << 1 << "seek" << 1 << true << QList<int>{} << 1;
    QTest::newRow("seek past the end") << 1 << "seek" << 3 << false << QList<int>{} << 1;
    QTest::newRow("seek before the start") << 1 << "seek" << -1 << false << QList<int>{} << 1;
    QTest::newRow("step") << 0 << "next" << 0 << true << QList<int>{1} << 1;
    QTest::newRow("step after the last") << 2 << "next" << 0 << true << QList<int>{0} << 0;
    QTest::newRow("step back") << 2 << "previous" << 0 << true << QList<int>{1} << 1;
    QTest::newRow("step back before the first") << 0 << "previous" << 0 << true << QList<int>{2} << 2;
}

void TestViewerPlayback::seeksAndSteps()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, argument);
    QFETCH(bool, result);
    QFETCH(QList<int>, reported);
    QFETCH(int, shown);

    Shown view;
    QVERIFY(view.viewer.showAnimation(openGif("three.gif")));
    // Stopped first so the timer cannot move the frame between the setup seek and the action.
    view.viewer.stopAnimation();
    QVERIFY(view.viewer.showAnimationFrame(start));

    QSignalSpy frames(&view.viewer, &GraphicsImageViewer::frameChanged);
    if (action == QLatin1String("seek"))
        QCOMPARE(view.viewer.showAnimationFrame(argument), result);
    else if (action == QLatin1String("next"))
        view.viewer.nextFrame();
    else
        view.viewer.prevFrame();

    QList<int> numbers;
    for (const QList<QVariant> &signal : frames)
        numbers << signal.at(0).toInt();
    QCOMPARE(numbers, reported);
    VELLUMIX_COMPARE_IMAGES(view.viewer.currentImage(), threeFrames.at(shown), 0);
    // Seeking and stepping leave the timer alone.
    QVERIFY(!view.viewer.isAnimationPlaying());
}

void TestViewerPlayback::frameOfAnotherSizeRefits_data()
{
    QTest::addColumn<QSize>("filteredSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<ImageFitMode>("mode");

    // Same size: the zoom from one zoomIn (1.2) and FitFree survive the step. Another size: 400 x
    // 300 fits the 800 x 600 window and expansion is off, so the refit lands on 1.0, not enlarged.
    QTest::newRow("same size keeps the zoom") << QSize() << double(1.2f) << FitFree;
    QTest::newRow("another size refits") << QSize(400, 300) << 1.0 << FitWindow;
}

void TestViewerPlayback::frameOfAnotherSizeRefits()
{
    QFETCH(QSize, filteredSize);
    QFETCH(double, scale);
    QFETCH(ImageFitMode, mode);

    Shown shown;
    QSize size;
    shown.viewer.setFrameFilter(resizeFrame, &size);
    // Without expansion, a frame smaller than the window is fitted at scale 1.0 rather than blown
    // up.
    shown.viewer.setExpandImage(false);
    QVERIFY(shown.viewer.showAnimation(openGif("three.gif")));
    shown.viewer.stopAnimation();
    // zoomIn has to leave the viewer in FitFree, so the row's expected fit mode shows whether the
    // step refitted.
    shown.viewer.zoomIn();
    QCOMPARE(shown.viewer.fitMode(), FitFree);

    // Set only now, so the frames shown before this step went through at 200 x 150.
    size = filteredSize;
    shown.viewer.nextFrame();
    QCOMPARE(shown.viewer.scale(), scale);
    QCOMPARE(shown.viewer.fitMode(), mode);
    QCOMPARE(shown.viewer.sourceSize(), filteredSize.isValid() ? filteredSize : QSize(200, 150));
}

void TestViewerPlayback::singleFrameNeverStarts()
{
    Shown shown;
    PlaybackLog log(&shown.viewer);
    QVERIFY(shown.viewer.showAnimation(openGif("single.gif")));
    shown.viewer.startAnimation();
    // Long enough for a playback timer to fire had one been started; only the two events from
    // showAnimation may appear.
    QTest::qWait(150);

    QCOMPARE(log.events, (QStringList{"frame 0", "duration 1"}));
    QVERIFY(!shown.viewer.isAnimationPlaying());
    QVERIFY(shown.viewer.hasImage());
}

void TestViewerPlayback::readerThatCannotStepPauses()
{
    Shown shown;
    PlaybackLog log(&shown.viewer);
    // With lastReachable 1 the reader plays 0 then 1, fails to step and pauses, with no
    // "finished".
    QVERIFY(shown.viewer.showAnimation(new WatchedMovie(openGif("three.gif"), 1)));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.viewer.isAnimationPlaying(), testsupport::kWorkWaitMs);

    QCOMPARE(log.events, (QStringList{"frame 0", "duration 3", "paused", "playing", "frame 1", "paused"}));
    VELLUMIX_COMPARE_IMAGES(shown.viewer.currentImage(), threeFrames.at(1), 0);

    // A seek shows the frame it reached.
    QVERIFY(shown.viewer.showAnimationFrame(0));
    log.events.clear();
    // From frame 0 the wrapper refuses the jump to 2; the seek still returns true, reports frame 1
    // and shows frame 1.
    QVERIFY(shown.viewer.showAnimationFrame(2));
    QCOMPARE(log.events, QStringList{"frame 1"});
    VELLUMIX_COMPARE_IMAGES(shown.viewer.currentImage(), threeFrames.at(1), 0);
}

void TestViewerPlayback::undecodableFramesAreNotShown_data()
{
    QTest::addColumn<QString>("file");
    // The picture size after showing the reader and after each of two steps;
    // 0 x 0 while nothing could be shown yet.
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<bool>>("decoded");

    // For broken1 the undecodable middle entry leaves the 16 x 16 picture up. For broken0 nothing
    // shows until entry 1. For broken2 the 32 x 32 entry stays. notes.gif never shows anything and
    // checks a frame report only for step 0.
    QTest::newRow("icon, middle entry")
        << "broken1.ico" << QList<QSize>{{16, 16}, {16, 16}, {48, 48}} << QList<bool>{true, false, true};
    QTest::newRow("icon, first entry")
        << "broken0.ico" << QList<QSize>{{0, 0}, {32, 32}, {48, 48}} << QList<bool>{false, true, true};
    QTest::newRow("icon, last entry")
        << "broken2.ico" << QList<QSize>{{16, 16}, {32, 32}, {32, 32}} << QList<bool>{true, true, false};
    QTest::newRow("animation that is no picture")
        << "notes.gif" << QList<QSize>{{0, 0}, {0, 0}, {0, 0}} << QList<bool>{false};
}

void TestViewerPlayback::undecodableFramesAreNotShown()
{
    QFETCH(QString, file);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<bool>, decoded);

    Shown shown;
    QSignalSpy frames(&shown.viewer, &GraphicsImageViewer::frameChanged);
    QSignalSpy ranges(&shown.viewer, &GraphicsImageViewer::scaleRangeChanged);
    QMovieProxy *movie = nullptr;
    if (file.endsWith(QLatin1String(".ico"))) {
        auto *icons = new QIcoMovie;
        QVERIFY(icons->open(path(file)));
        movie = icons;
    } else {
        movie = openGif(file);
    }
    QVERIFY(shown.viewer.showAnimation(movie));
    shown.viewer.stopAnimation();

    // Step 0 checks the state right after showAnimation, before any step.
    for (int step = 0; step < sizes.size(); ++step) {
        if (step > 0) {
            // Zooming only when a picture is shown lets a following undecodable frame prove that
            // it left scale 2 and FitFree in place.
            if (shown.viewer.hasImage())
                shown.viewer.zoom(2.0f);
            frames.clear();
            ranges.clear();
            shown.viewer.nextFrame();
        }
        const QString where = QStringLiteral("step %1").arg(step);
        QCOMPARE(shown.viewer.sourceSize(), sizes.at(step));
        QCOMPARE(shown.viewer.hasImage(), !sizes.at(step).isEmpty());
        // Scales must stay finite even while the source size is 0 x 0.
        QVERIFY2(std::isfinite(shown.viewer.minScale()) && std::isfinite(shown.viewer.scale()), qPrintable(where));
        // Rows with fewer decode flags than steps, as for notes.gif, skip the frame checks for the
        // later steps.
        if (step >= decoded.size())
            continue;
        // Every frame is reported, an undecodable one as a null image.
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.at(0).at(1).value<QImage>().isNull(), !decoded.at(step));
        if (!decoded.at(step) && step > 0 && shown.viewer.hasImage()) {
            // The previous frame stays as it was: no refit.
            QCOMPARE(ranges.size(), 0);
            QCOMPARE(shown.viewer.scale(), 2.0);
            QCOMPARE(shown.viewer.fitMode(), FitFree);
        }
        if (decoded.at(step))
            QCOMPARE(shown.viewer.fitMode(), FitWindow);
    }
}

void TestViewerPlayback::playbackGoesOnPastUndecodableFrame()
{
    Shown shown;
    // broken1.ico has an undecodable middle entry; playback must carry on through it to frame 2
    // and show the 48 x 48 entry while still playing.
    PlaybackLog log(&shown.viewer);
    auto *movie = new QIcoMovie;
    QVERIFY(movie->open(path("broken1.ico")));
    QVERIFY(shown.viewer.showAnimation(movie));
    QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("frame 2"), testsupport::kWorkWaitMs);

    QCOMPARE(log.events.mid(0, 6),
             (QStringList{"frame 0", "duration 3", "paused", "playing", "frame 1", "frame 2"}));
    QVERIFY(shown.viewer.isAnimationPlaying());
    QCOMPARE(shown.viewer.sourceSize(), QSize(48, 48));
}

VELLUMIX_TEST_MAIN(TestViewerPlayback)
#include "tst_viewerplayback.moc"
