#include "testsupport.h"

#include "qtoast.h"

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

// Times are checked as at least this share of what they should be: a
// coarse timer may fire up to 5 % early, and clocks count whole
// milliseconds. A busy machine only makes them later.
constexpr double kTimerEarliest = 0.9;
// How long the fade-out takes.
constexpr int kFadeOutMs = 1000;

QGraphicsOpacityEffect *effectOf(QToast &toast)
{
    return static_cast<QGraphicsOpacityEffect *>(toast.graphicsEffect());
}

double opacityOf(QToast &toast)
{
    return effectOf(toast)->opacity();
}

// What a toast shows from the moment the watch is made: every opacity it
// takes, in turn, and when it is hidden. A moment on a busy machine may come
// late, but the whole course is there to compare once the toast has gone.
class ToastWatch : public QObject
{
public:
    explicit ToastWatch(QToast &toast)
    {
        clock.start();
        toast.installEventFilter(this);
        connect(effectOf(toast), &QGraphicsOpacityEffect::opacityChanged, this,
                [this](qreal opacity) { opacities << opacity; });
    }

    QList<double> opacities;
    qint64 hiddenAfterMs = -1; // -1 while shown

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && hiddenAfterMs < 0)
            hiddenAfterMs = clock.elapsed();
        return false;
    }

private:
    QElapsedTimer clock;
};

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QToast *makeToast(QWidget *parent)
{
    auto *toast = new QToast(parent);
    toast->setContentWidget(new QLabel(QStringLiteral("Saved")));
    toast->setFixedSize(120, 40);
    return toast;
}

} // namespace

class TestToast : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { runDeferredDeletes(); }
    void placementWithoutParent_data();
    void placementWithoutParent();
    void placementOverParent();
    void fadeAndTimeout_data();
    void fadeAndTimeout();
    void noTimeout_data();
    void noTimeout();
    void reshownToastTimesOutAfresh_data();
    void reshownToastTimesOutAfresh();
    void contentReplacement();
    void deleteOnHide();
};

void TestToast::placementWithoutParent_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("placed");
    QTest::newRow("centred") << 0.5 << 0.5 << true;
    QTest::newRow("past the edges") << 1.5 << 0.0 << true;
    QTest::newRow("one fraction negative") << 1.5 << -0.2 << false;
}

void TestToast::placementWithoutParent()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, placed);

    std::unique_ptr<QToast> toast(makeToast(nullptr));
    if (x == 0.5 && y == 0.5)
        toast->setCentered();
    else
        toast->setPosition(x, y);
    toast->move(7, 9);
    toast->StartShowAnimation();
    QVERIFY(QTest::qWaitForWindowExposed(toast.get()));

    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QPoint expected = placed
        ? QPoint(int(screen.width() * qMin(x, 1.0) - 60), int(screen.height() * y - 20))
        : QPoint(7, 9);
    QCOMPARE(toast->pos(), expected);
}

void TestToast::placementOverParent()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QToast *toast = makeToast(&parent);
    toast->setPosition(0.25, 0.75);
    toast->StartShowAnimation();

    QVERIFY(!toast->isWindow());
    QCOMPARE(toast->pos(), QPoint(100 - 60, 225 - 20));
}

void TestToast::fadeAndTimeout_data()
{
    QTest::addColumn<bool>("fadeOut");
    QTest::newRow("fades out") << true;
    QTest::newRow("hides at once") << false;
}

void TestToast::fadeAndTimeout()
{
    QFETCH(bool, fadeOut);

    std::unique_ptr<QToast> toast(makeToast(nullptr));
    const int timeout = 800;
    toast->setTimeout(timeout);
    toast->setFadeOut(fadeOut);
    QCOMPARE(opacityOf(*toast), 0.0);

    ToastWatch watch(*toast);
    toast->StartShowAnimation();
    QVERIFY(toast->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(watch.hiddenAfterMs >= 0, testsupport::kWorkWaitMs);

    // Faded in all the way, held until the time-out, then faded out while
    // still shown, or hidden at once.
    const QList<double> &seen = watch.opacities;
    const qsizetype opaque = seen.indexOf(1.0);
    QVERIFY2(opaque >= 0, "never opaque");
    QVERIFY(std::is_sorted(seen.begin(), seen.begin() + opaque + 1));
    const QList<double> fading = seen.mid(opaque + 1);
    const int shownMs = fadeOut ? timeout + kFadeOutMs : timeout;
    QVERIFY2(watch.hiddenAfterMs >= kTimerEarliest * shownMs,
             qPrintable(QStringLiteral("hidden after %1 ms").arg(watch.hiddenAfterMs)));
    if (fadeOut) {
        QVERIFY(std::is_sorted(fading.rbegin(), fading.rend()));
        QCOMPARE(fading.value(fading.size() - 1, -1.0), 0.0);
    } else {
        QCOMPARE(fading, QList<double>());
    }
    QCOMPARE(opacityOf(*toast), fadeOut ? 0.0 : 1.0);
}

void TestToast::noTimeout_data()
{
    QTest::addColumn<int>("timeout");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

void TestToast::noTimeout()
{
    QFETCH(int, timeout);

    std::unique_ptr<QToast> toast(makeToast(nullptr));
    toast->setTimeout(timeout);
    toast->setFadeOut(false);
    toast->StartShowAnimation();
    QTest::qWait(400);
    QVERIFY(toast->isVisible());
}

void TestToast::reshownToastTimesOutAfresh_data()
{
    QTest::addColumn<int>("secondTimeout");
    QTest::newRow("time-out cleared") << 0;
    QTest::newRow("same time-out") << 1500;
}

void TestToast::reshownToastTimesOutAfresh()
{
    QFETCH(int, secondTimeout);

    // Hidden 1000 ms into a 1500 ms showing: the first showing's time-out
    // must not end the second one 500 ms after it began.
    std::unique_ptr<QToast> toast(makeToast(nullptr));
    toast->setTimeout(1500);
    toast->setFadeOut(false);
    toast->StartShowAnimation();
    QTest::qWait(1000);
    toast->hide();
    toast->setTimeout(secondTimeout);
    ToastWatch watch(*toast);
    toast->StartShowAnimation();

    if (secondTimeout > 0) {
        QTRY_VERIFY_WITH_TIMEOUT(watch.hiddenAfterMs >= 0, testsupport::kWorkWaitMs);
        QVERIFY2(watch.hiddenAfterMs >= kTimerEarliest * secondTimeout,
                 qPrintable(QStringLiteral("hidden after %1 ms").arg(watch.hiddenAfterMs)));
    } else {
        QTest::qWait(1000);
        QVERIFY(toast->isVisible());
    }
}

void TestToast::contentReplacement()
{
    auto toast = std::make_unique<QToast>(nullptr);
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    toast->setContentWidget(first);
    QCOMPARE(first->parentWidget(), toast.get());

    // The same widget again stays.
    toast->setContentWidget(first);
    toast->setContentWidget(nullptr);
    runDeferredDeletes();
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), toast.get());

    // Another one replaces it, and the old one goes.
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
    toast->setContentWidget(second);
    runDeferredDeletes();
    QVERIFY(!first);
    QCOMPARE(second->parentWidget(), toast.get());
    QCOMPARE(toast->layout()->count(), 1);
    QCOMPARE(toast->layout()->contentsMargins(), QMargins());

    toast.reset();
    runDeferredDeletes();
    QVERIFY(!second);
}

void TestToast::deleteOnHide()
{
    QPointer<QToast> toast = makeToast(nullptr);
    toast->setDeleteOnHide(true);
    toast->StartShowAnimation();
    toast->hide();
    runDeferredDeletes();
    QVERIFY(!toast);
}

VELLUMIX_TEST_MAIN(TestToast)
#include "tst_toast.moc"
