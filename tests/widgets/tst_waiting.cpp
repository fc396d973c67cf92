/*
 * Tests the spinning progress indicator and the waiting dialog built around it. The indicator
 * cases read its timers straight from the event dispatcher and grab its rendering, so they check
 * how many timers it runs, at what interval, and when it paints, rather than trusting its getters.
 * The dialog cases check its look and its modality. They also run it under exec() and fire user
 * and code closes from a zero-delay timer, so each check happens while the dialog's own event loop
 * is running.
 */
#include "testsupport.h"

#include "qprogressindicator.h"
#include "qwaitingdialog.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Asks the event dispatcher for every timer registered on the object, so a test sees how many
// timers really run and their intervals. An empty list means none.
QList<int> timerIntervals(QObject *object)
{
    QList<int> intervals;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(object);
    for (const auto &t : timers)
        intervals.append(t.interval);
    return intervals;
}

// Compares every pixel with the top-left one. A grab that comes back all one colour counts as
// nothing painted.
bool isUniform(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

class TestWaiting : public QObject
{
    Q_OBJECT

private slots:
    void indicatorRunsOneTimer();
    void indicatorDelayChange();
    void indicatorPaintsOnlyWhileAnimated();
    void indicatorTicks();
    void dialogIsModalAndDim();
    void dialogRefusesUserButNotCaller();
};

void TestWaiting::indicatorRunsOneTimer()
{
    QProgressIndicator indicator(nullptr);
    QCOMPARE(indicator.sizeHint(), QSize(20, 20));
    QCOMPARE(indicator.heightForWidth(33), 33);
    QVERIFY(!indicator.isAnimated());
    QVERIFY(timerIntervals(&indicator).isEmpty());

    indicator.startAnimation();
    // Starting twice must not add a second timer: the list holds exactly one interval.
    indicator.startAnimation();
    QCOMPARE(timerIntervals(&indicator), QList<int>{40});
    QVERIFY(indicator.isAnimated());

    indicator.stopAnimation();
    QVERIFY(timerIntervals(&indicator).isEmpty());
    QVERIFY(!indicator.isAnimated());
}

void TestWaiting::indicatorDelayChange()
{
    QProgressIndicator indicator(nullptr);
    indicator.startAnimation();
    // A delay set while running takes effect at once: the single timer now fires every 100 ms.
    indicator.setAnimationDelay(100);
    QCOMPARE(timerIntervals(&indicator), QList<int>{100});

    indicator.stopAnimation();
    // While stopped the new delay is only stored; no timer appears until the next start.
    indicator.setAnimationDelay(60);
    QVERIFY(timerIntervals(&indicator).isEmpty());
    indicator.startAnimation();
    QCOMPARE(timerIntervals(&indicator), QList<int>{60});
    QCOMPARE(indicator.property("delay").toInt(), 60);
}

void TestWaiting::indicatorPaintsOnlyWhileAnimated()
{
    QProgressIndicator indicator(nullptr);
    indicator.resize(40, 40);
    // A freshly built, stopped indicator draws nothing over its 40 x 40 area.
    QVERIFY(isUniform(indicator.grab().toImage()));

    indicator.setDisplayedWhenStopped(true);
    QVERIFY(!isUniform(indicator.grab().toImage()));

    indicator.setDisplayedWhenStopped(false);
    indicator.startAnimation();
    QVERIFY(!isUniform(indicator.grab().toImage()));
}

void TestWaiting::indicatorTicks()
{
    QProgressIndicator indicator(nullptr);
    indicator.resize(40, 40);
    indicator.startAnimation();
    const QImage first = indicator.grab().toImage();
    // Keeps grabbing until a frame differs from the first, which proves the timer repaints it.
    QTRY_VERIFY(indicator.grab().toImage() != first);
}

void TestWaiting::dialogIsModalAndDim()
{
    QWidget page;
    QWaitingDialog dialog(&page);
    // The editing page turns it into a frameless window before running it.
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(qAbs(dialog.windowOpacity() - 0.7) < 0.01);
    QCOMPARE(dialog.size(), QSize(104, 104));
    // The object name must match exactly as the dialog spells it, or findChild returns null.
    auto *indicator = dialog.findChild<QProgressIndicator *>(QStringLiteral("progressIndictor"));
    QVERIFY(indicator);
    QVERIFY(indicator->isAnimated());
    QCOMPARE(indicator->color(), QColor(Qt::white));
    QCOMPARE(indicator->size(), QSize(80, 80));
}

void TestWaiting::dialogRefusesUserButNotCaller()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWaitingDialog dialog(&page);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    bool modalWhileRunning = false;
    bool shownAfterEscape = false;
    bool shownAfterWindowClose = false;
    bool timedOut = false;
    // A zero-delay shot runs only once exec() has entered its loop, so everything inside sees the
    // dialog shown and modal.
    QTimer::singleShot(0, &dialog, [&] {
        modalWhileRunning = QApplication::activeModalWidget() == &dialog;
        // Escape would reject a plain QDialog; here the dialog must still be visible afterwards.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        shownAfterEscape = dialog.isVisible();

        // What the window system sends for the title bar's close or Alt+F4.
        QCloseEvent windowClose;
        // Marking the event spontaneous makes it look like one from the window system rather than
        // from close() in code.
        QSpontaneKeyEvent::setSpontaneous(&windowClose);
        qApp->notify(&dialog, &windowClose);
        shownAfterWindowClose = dialog.isVisible();

        // The worker's end closes it from code.
        dialog.close();
    });
    // Fallback after 5 s: if the code close were ignored too, exec() ends here and the test fails
    // on timedOut instead of hanging.
    QTimer::singleShot(5000, &dialog, [&] {
        timedOut = true;
        dialog.done(QDialog::Accepted);
    });

    const int result = dialog.exec();

    QVERIFY(!timedOut);
    // Closing from code ends exec() with Rejected.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(modalWhileRunning);
    QVERIFY(shownAfterEscape);
    QVERIFY(shownAfterWindowClose);
    QVERIFY(!dialog.isVisible());
}

VELLUMIX_TEST_MAIN(TestWaiting)
#include "tst_waiting.moc"
