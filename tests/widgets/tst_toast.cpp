#include "testsupport.h"

#include "qtoast.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>

namespace {

double opacityOf(QToast &toast)
{
    return static_cast<QGraphicsOpacityEffect *>(toast.graphicsEffect())->opacity();
}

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
    toast->setTimeout(800);
    toast->setFadeOut(fadeOut);
    QCOMPARE(opacityOf(*toast), 0.0);

    toast->StartShowAnimation();
    QVERIFY(toast->isVisible());
    QTRY_COMPARE(opacityOf(*toast), 1.0);
    if (fadeOut) {
        // Fading: still shown, partly transparent.
        QTRY_VERIFY(opacityOf(*toast) < 1.0);
        QVERIFY(toast->isVisible());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 5000);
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
