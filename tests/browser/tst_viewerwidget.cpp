/*
 * Tests ImageViewerWidget together with the GraphicsImageViewer it holds as a child: zoom and fit
 * commands and wheel events against the interaction switch, the lock toggles, scale signals while
 * hidden, a still replacing an animation, string-signature connections with seeking, the idle
 * cursor, and null pictures or refused readers leaving the shown picture alone. Each case builds
 * its own Shown fixture, an 800 x 600 widget with its viewer looked up once. Most cases wait for
 * the window to be exposed before showing anything. initTestCase writes the three-frame GIF that
 * openGif opens, so every animation case depends on it having run first.
 */
#include "testsupport.h"

#include "animations.h"
#include "graphicsimageviewer.h"
#include "imageviewerwidget.h"
#include "qicomovie.h"
#include "qstdmovie.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Made on the heap because the widget's show, update and reset calls take a pixmap pointer; the
// tests never delete it themselves.
QPixmap *picture(const QSize &size, const QColor &color = Qt::darkCyan)
{
    auto *image = new QPixmap(size);
    image->fill(color);
    return image;
}

// What a page connects by signature.
class PageStandIn : public QObject
{
    Q_OBJECT

public:
    // Both start at -1, so a compare against 0 or 3 also proves that the slot ran at all.
    int lastFrame = -1;
    int frames = -1;
    // Every animationPaused value in order, so a case can check the whole sequence and not only
    // the last value.
    QList<bool> pauses;

public slots:
    // The unnamed QImage stays in the signature because the string-based SLOT must match
    // frameChanged(int,QImage) exactly.
    void onFrame(int frame, QImage) { lastFrame = frame; }
    void onDuration(int, int count) { frames = count; }
    void onPaused(bool paused) { pauses << paused; }
};

struct Shown
{
    ImageViewerWidget widget;
    // Found among the widget's children in the constructor; this relies on widget being declared
    // first, since members are initialised in declaration order.
    GraphicsImageViewer *viewer;

    // The 800 x 600 size is what the expected scales in commandsFollowInteraction are computed
    // from; false keeps the widget hidden for hiddenWidgetForwardsNoScale.
    explicit Shown(bool show = true)
        : viewer(widget.findChild<GraphicsImageViewer *>())
    {
        widget.resize(800, 600);
        if (show)
            widget.show();
    }
};

} // namespace

class TestViewerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsFollowInteraction_data();
    void commandsFollowInteraction();
    void lockToggleArrivesOnce();
    void hiddenWidgetForwardsNoScale();
    void stillStopsPlayingAnimation();
    void signatureConnectionsAndSeek();
    void cursorHidesAfterStillness();
    void cursorStaysWithoutInteraction();
    void nullPictures_data();
    void nullPictures();
    void refusedReaderChangesNothing_data();
    void refusedReaderChangesNothing();

private:
    QStdMovie *openGif() const;
    void showFirst(Shown &shown, bool animation) const;

    // Holds three.gif for the whole test case and is removed with the test object.
    QTemporaryDir dir;
};

void TestViewerWidget::initTestCase()
{
    QVERIFY(dir.isValid());
    const QList<QImage> frames = fixtures::animationFrames(QSize(200, 150), {Qt::red, Qt::green, Qt::blue});
    QVERIFY(fixtures::makeAnimatedGif(dir.filePath("three.gif"), frames, {30, 30, 30}));
}

QStdMovie *TestViewerWidget::openGif() const
{
    auto *movie = new QStdMovie;
    movie->open(dir.filePath("three.gif"), QByteArrayLiteral("gif"));
    return movie;
}

// What the widget shows before a case: a playing animation or a still.
void TestViewerWidget::showFirst(Shown &shown, bool animation) const
{
    // A failing QVERIFY here only returns from this helper, so its callers check
    // QTest::currentTestFailed before going on.
    QVERIFY(QTest::qWaitForWindowExposed(&shown.widget));
    if (animation)
        QVERIFY(shown.widget.showAnimation(openGif()));
    else
        QVERIFY(shown.widget.showImage(picture(QSize(300, 200), Qt::red)));
}

void TestViewerWidget::commandsFollowInteraction_data()
{
    // One of "zoom in", "actual size", "fit width", "zoom 2"; any other value sends a wheel event.
    QTest::addColumn<QString>("command");
    // 0 on, 1 off, 2 off and on again.
    QTest::addColumn<int>("interaction");
    QTest::addColumn<double>("scale");

    // A 1000 x 1000 picture fits the 800 x 600 widget at 0.6.
    QTest::newRow("zoom in") << "zoom in" << 0 << double(0.72f);
    // With interaction off the command is ignored and the fit scale of 0.6 (600 / 1000) stays.
    QTest::newRow("zoom in, interaction off") << "zoom in" << 1 << double(0.6f);
    QTest::newRow("zoom in, interaction on again") << "zoom in" << 2 << double(0.72f);
    QTest::newRow("actual size") << "actual size" << 0 << 1.0;
    QTest::newRow("actual size, interaction off") << "actual size" << 1 << double(0.6f);
    // Fitting the width gives 800 / 1000 = 0.8.
    QTest::newRow("fit width") << "fit width" << 0 << double(0.8f);
    QTest::newRow("fit width, interaction off") << "fit width" << 1 << double(0.6f);
    // An explicit zoom to a value applies even with interaction off, unlike the zoom-in step and
    // the fit modes.
    QTest::newRow("zoom to 2, interaction off") << "zoom 2" << 1 << 2.0;
    QTest::newRow("wheel") << "wheel" << 0 << double(0.72f);
    QTest::newRow("wheel, interaction off") << "wheel" << 1 << double(0.6f);
}

void TestViewerWidget::commandsFollowInteraction()
{
    QFETCH(QString, command);
    QFETCH(int, interaction);
    QFETCH(double, scale);

    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.widget));
    QVERIFY(shown.widget.showImage(picture(QSize(1000, 1000))));
    if (interaction > 0)
        shown.widget.disableInteraction();
    // Value 2 disables and then enables again, to show that re-enabling restores the commands.
    if (interaction > 1)
        shown.widget.enableInteraction();
    // Checks the switch itself first, so a wrong scale cannot come from a wrong setup.
    QCOMPARE(shown.widget.isInteractionEnabled(), interaction != 1);

    if (command == QLatin1String("zoom in")) {
        shown.widget.slotZoomIn();
    } else if (command == QLatin1String("actual size")) {
        shown.widget.setFitMode(FitOriginal);
    } else if (command == QLatin1String("fit width")) {
        shown.widget.setFitMode(FitWidth);
    } else if (command == QLatin1String("zoom 2")) {
        shown.widget.slotZoom(2.0);
    } else {
        QWidget *viewport = shown.viewer->viewport();
        const QPoint at = viewport->rect().center();
        // An angle delta of 120 upward is one wheel notch; the expected 0.72 matches the zoom-in
        // command.
        QWheelEvent wheel(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marked spontaneous and delivered straight to the viewport, so it arrives at once like a
        // user's wheel turn.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(viewport, &wheel);
    }
    QCOMPARE(shown.widget.scale(), scale);
}

void TestViewerWidget::lockToggleArrivesOnce()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.widget));
    QVERIFY(shown.widget.showImage(picture(QSize(1000, 1000))));
    // The lock toggles stay connected while interaction is off, and come
    // through once after it is on again.
    shown.widget.disableInteraction();
    // The toggle still works while interaction is off.
    emit shown.widget.toggleLockZoom();
    QVERIFY(shown.widget.lockZoomEnabled());
    shown.widget.enableInteraction();
    // After re-enabling, one toggle turns the lock off; had the connection been made twice, the
    // two deliveries would cancel and the lock would stay on.
    emit shown.widget.toggleLockZoom();
    QVERIFY(!shown.widget.lockZoomEnabled());
    emit shown.widget.toggleLockView();
    QVERIFY(shown.widget.lockViewEnabled());
}

void TestViewerWidget::hiddenWidgetForwardsNoScale()
{
    Shown shown(false);
    QSignalSpy scales(&shown.widget, &ImageViewerWidget::scaleChanged);
    QSignalSpy ranges(&shown.widget, &ImageViewerWidget::scaleRangeChanged);
    QSignalSpy viewerRanges(shown.viewer, &GraphicsImageViewer::scaleRangeChanged);
    QVERIFY(shown.widget.showImage(picture(QSize(1000, 1000))));
    shown.widget.slotZoom(2.0);
    // The viewer itself reports its new range once, but the hidden widget forwards neither scale
    // nor range.
    QCOMPARE(viewerRanges.count(), 1);
    QCOMPARE(scales.count(), 0);
    QCOMPARE(ranges.count(), 0);

    shown.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.widget));
    // Showing the widget may emit scales of its own; clearing leaves only the one from zoom 3.
    scales.clear();
    shown.widget.slotZoom(3.0);
    QCOMPARE(scales.count(), 1);
    QCOMPARE(scales.at(0).at(0).toDouble(), 3.0);
}

void TestViewerWidget::stillStopsPlayingAnimation()
{
    Shown shown;
    QVERIFY(shown.widget.showAnimation(openGif()));
    QVERIFY(shown.viewer->isAnimationPlaying());
    QSignalSpy pauses(&shown.widget, &ImageViewerWidget::animationPaused);
    QSignalSpy frames(&shown.widget, &ImageViewerWidget::frameChanged);

    QVERIFY(shown.widget.showImage(picture(QSize(300, 200))));
    QVERIFY(!pauses.isEmpty());
    // Replacing the animation pauses it first; the last pause value must be true.
    QCOMPARE(pauses.last().at(0).toBool(), true);
    QVERIFY(!shown.viewer->hasAnimation());
    // 150 ms gives a still-running frame timer time to emit; the spy must stay empty.
    QTest::qWait(150);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(shown.widget.sourceSize(), QSize(300, 200));
}

void TestViewerWidget::signatureConnectionsAndSeek()
{
    Shown shown;
    PageStandIn page;
    // connect returns false when the string signatures do not match the widget's signals.
    QVERIFY(connect(&shown.widget, SIGNAL(frameChanged(int,QImage)), &page, SLOT(onFrame(int,QImage))));
    QVERIFY(connect(&shown.widget, SIGNAL(durationChanged(int,int)), &page, SLOT(onDuration(int,int))));
    QVERIFY(connect(&shown.widget, SIGNAL(animationPaused(bool)), &page, SLOT(onPaused(bool))));

    QVERIFY(shown.widget.showAnimation(openGif()));
    QCOMPARE(page.lastFrame, 0);
    QCOMPARE(page.frames, 3);
    // Showing the animation emits a pause of true and then false as playback starts, frame 0 and a
    // count of 3.
    QCOMPARE(page.pauses, (QList<bool>{true, false}));

    // Seeking a playing animation leaves it paused there.
    shown.widget.seek(2);
    // Seeking to 2, the last of the three frames, leaves playback paused there.
    QCOMPARE(page.lastFrame, 2);
    QCOMPARE(page.pauses.last(), true);
    QVERIFY(!shown.viewer->isAnimationPlaying());
    // Stepping back from 2 lands on 1.
    shown.widget.frameStepBack();
    QCOMPARE(page.lastFrame, 1);
    shown.widget.pauseResumePlayback();
    QVERIFY(shown.viewer->isAnimationPlaying());
    QCOMPARE(page.pauses.last(), false);
}

void TestViewerWidget::cursorHidesAfterStillness()
{
    Shown shown;
    // The window is made active before the picture is shown; cursor hiding is checked only on an
    // active window.
    QApplication::setActiveWindow(&shown.widget);
    QVERIFY(QTest::qWaitForWindowActive(&shown.widget));
    QVERIFY(shown.widget.showImage(picture(QSize(1000, 1000))));
    QTRY_COMPARE_WITH_TIMEOUT(shown.widget.cursor().shape(), Qt::BlankCursor, testsupport::kWorkWaitMs);

    // Moving the mouse brings the arrow back, until it rests again.
    QTest::mouseMove(shown.viewer->viewport(), QPoint(300, 200));
    QCOMPARE(shown.widget.cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(shown.widget.cursor().shape(), Qt::BlankCursor, testsupport::kWorkWaitMs);

    shown.widget.closeImage();
    // Closing the image brings the arrow back, and the 1300 ms wait shows that nothing hides it
    // again without an image.
    QCOMPARE(shown.widget.cursor().shape(), Qt::ArrowCursor);
    QTest::qWait(1300);
    QCOMPARE(shown.widget.cursor().shape(), Qt::ArrowCursor);

    // Switching interaction off brings a hidden cursor back.
    QVERIFY(shown.widget.showImage(picture(QSize(1000, 1000))));
    QTRY_COMPARE_WITH_TIMEOUT(shown.widget.cursor().shape(), Qt::BlankCursor, testsupport::kWorkWaitMs);
    // Disabling interaction restores the arrow at once, without waiting for a mouse move.
    shown.widget.disableInteraction();
    QCOMPARE(shown.widget.cursor().shape(), Qt::ArrowCursor);
}

void TestViewerWidget::cursorStaysWithoutInteraction()
{
    Shown shown;
    shown.widget.disableInteraction();
    QApplication::setActiveWindow(&shown.widget);
    QVERIFY(QTest::qWaitForWindowActive(&shown.widget));
    QVERIFY(shown.widget.showImage(picture(QSize(1000, 1000))));
    // A distinct shape shows whether hideCursor replaced it.
    shown.widget.setCursor(Qt::CrossCursor);

    shown.widget.hideCursor();
    QCOMPARE(shown.widget.cursor().shape(), Qt::CrossCursor);
    QTest::qWait(1300);
    QCOMPARE(shown.widget.cursor().shape(), Qt::CrossCursor);
}

void TestViewerWidget::nullPictures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<bool>("closes");

    QTest::newRow("show, null pointer") << "show pointer" << false << false;
    // A null pixmap given to show closes the current image, while a null pointer leaves it; update
    // and reset leave it in every row.
    QTest::newRow("show, null pixmap") << "show pixmap" << false << true;
    QTest::newRow("show, null image") << "show image" << false << true;
    QTest::newRow("update, null pointer") << "update pointer" << false << false;
    QTest::newRow("update, null pixmap") << "update pixmap" << false << false;
    QTest::newRow("reset, null pointer") << "reset pointer" << false << false;
    QTest::newRow("reset, null pixmap") << "reset pixmap" << false << false;
    QTest::newRow("show, null pointer over an animation") << "show pointer" << true << false;
    QTest::newRow("show, null pixmap over an animation") << "show pixmap" << true << true;
    QTest::newRow("update, null pixmap over an animation") << "update pixmap" << true << false;
    QTest::newRow("reset, null pixmap over an animation") << "reset pixmap" << true << false;
}

void TestViewerWidget::nullPictures()
{
    QFETCH(QString, operation);
    QFETCH(bool, animation);
    QFETCH(bool, closes);

    Shown shown;
    showFirst(shown, animation);
    if (QTest::currentTestFailed())
        return;
    // Zooming to 2 makes any reset of the view visible as a scale change in the checks below.
    shown.widget.slotZoom(2.0);
    const QImage before = shown.widget.currentImage();

    if (operation == QLatin1String("show pointer"))
        QVERIFY(!shown.widget.showImage(static_cast<QPixmap *>(nullptr)));
    else if (operation == QLatin1String("show pixmap"))
        QVERIFY(!shown.widget.showImage(new QPixmap));
    else if (operation == QLatin1String("show image"))
        QVERIFY(!shown.widget.showImage(QImage()));
    else if (operation == QLatin1String("update pointer"))
        shown.widget.updateImage(nullptr);
    else if (operation == QLatin1String("update pixmap"))
        shown.widget.updateImage(new QPixmap);
    else if (operation == QLatin1String("reset pointer"))
        shown.widget.resetImage(nullptr);
    else
        shown.widget.resetImage(new QPixmap);

    if (closes) {
        QVERIFY(!shown.widget.hasImage());
        QVERIFY(!shown.viewer->hasAnimation());
        QVERIFY(shown.widget.currentImage().isNull());
        QCOMPARE(shown.widget.sourceSize(), QSize(0, 0));
        return;
    }
    QCOMPARE(shown.widget.currentImage(), before);
    QCOMPARE(shown.widget.scale(), 2.0);
    QCOMPARE(shown.viewer->hasAnimation(), animation);
}

void TestViewerWidget::refusedReaderChangesNothing_data()
{
    QTest::addColumn<bool>("animation");
    QTest::addColumn<bool>("nullReader");

    QTest::newRow("over a still, invalid reader") << false << false;
    QTest::newRow("over a still, null reader") << false << true;
    QTest::newRow("over a playing animation, invalid reader") << true << false;
}

void TestViewerWidget::refusedReaderChangesNothing()
{
    QFETCH(bool, animation);
    QFETCH(bool, nullReader);

    Shown shown;
    showFirst(shown, animation);
    if (QTest::currentTestFailed())
        return;
    const QImage before = shown.widget.currentImage();
    QSignalSpy pauses(&shown.widget, &ImageViewerWidget::animationPaused);

    // The widget deletes what it refuses: the test keeps no pointer to it.
    QMovieProxy *reader = nullptr;
    if (!nullReader) {
        auto *icons = new QIcoMovie;
        // No such file exists, so the reader fails to open and is handed over invalid.
        QVERIFY(!icons->open(dir.filePath("missing.ico")));
        reader = icons;
    }
    QVERIFY(!shown.widget.showAnimation(reader));

    // A refused reader must not pause a playing animation, which keeps playing.
    QCOMPARE(pauses.count(), 0);
    QCOMPARE(shown.viewer->hasAnimation(), animation);
    QCOMPARE(shown.viewer->isAnimationPlaying(), animation);
    // Only a still is compared, since a playing animation's current frame changes between the two
    // reads.
    if (!animation)
        QCOMPARE(shown.widget.currentImage(), before);
    QVERIFY(shown.widget.hasImage());
}

VELLUMIX_TEST_MAIN(TestViewerWidget)
#include "tst_viewerwidget.moc"
