/*
 * Tests three kinds of input widget. The first kind covers controls that should ignore the mouse
 * wheel: a wheel notch is sent over each one inside a scrolling panel, and the test checks whether
 * the control's value changed and whether the panel scrolled. The second kind is a continuous
 * slider, checked for which of its two signals a click or a drag emits. The third kind is a double
 * slider, which maps doubles onto integer positions. Each slider test sizes the widget so that a
 * step of value has a known pixel or integer width, which lets the expected numbers be derived
 * directly.
 */
#include "testsupport.h"

#include "qcontinuesslider.h"
#include "qdoubleslider.h"
#include "qnomousewheelcombo.h"
#include "qnomousewheelfontcombo.h"
#include "qnomousewheellistwidget.h"
#include "qnomousewheelslider.h"
#include "qnomousewheelspinbox.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <limits>

namespace {

// A wheel notch sent the way the window system delivers it: to the deepest
// widget under the pointer, marked spontaneous so that an ignored wheel
// travels on to the parents.
void spinWheelOver(QWidget *control)
{
    // The centre is aimed at so that the deepest child there receives the event. For a spin box or
    // combo box that child is an inner widget, as it would be for a real pointer.
    const QPoint local = control->rect().center();
    QWidget *target = control->childAt(local);
    if (!target)
        target = control;
    // The position is expressed in the target's own coordinates, because that widget is the
    // event's receiver.
    const QPoint pos = target->mapFrom(control, local);
    // An angle delta of -120 is one notch of wheel rotation away from the user; the pixel delta is
    // left empty and the delta is not inverted.
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() would clear the spontaneous flag again; QTest delivers its
    // own input events through notify() for the same reason.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

// Pairs a control with a getter for whatever value a wheel over it would change, so that every
// kind can be checked the same way.
struct Control
{
    QWidget *widget;
    std::function<int()> value;
};

// Each control starts in the middle of its range, so a wheel in either direction would show up as
// a change. Any kind not matched below falls through to the list.
Control makeControl(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("combo")) {
        auto *combo = new QNoMouseWheelCombo(parent);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo->setCurrentIndex(1);
        return {combo, [combo] { return combo->currentIndex(); }};
    }
    if (kind == QLatin1String("font combo")) {
        auto *combo = new QNoMouseWheelFontCombo(parent);
        combo->setCurrentIndex(combo->count() / 2);
        return {combo, [combo] { return combo->currentIndex(); }};
    }
    if (kind == QLatin1String("spin box")) {
        auto *spin = new QNoMouseWheelSpinbox(parent);
        spin->setRange(0, 100);
        spin->setValue(50);
        return {spin, [spin] { return spin->value(); }};
    }
    if (kind == QLatin1String("slider")) {
        auto *slider = new QNoMouseWheelSlider(parent);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        return {slider, [slider] { return slider->value(); }};
    }
    if (kind == QLatin1String("continuous slider")) {
        auto *slider = new QContinuesSlider(parent);
        slider->setRange(0, 100);
        // Passing true sets the value without emitting valueChanged, as
        // continuesSliderSetValueBlocking expects of it.
        slider->setValue(50, true);
        return {slider, [slider] { return slider->value(); }};
    }
    // A hundred items give the list its own scroll range. Its scroll bar position then stands in
    // for its value, so a list that scrolled itself would fail the test.
    auto *list = new QNoMouseWheelListWidget(parent);
    for (int i = 0; i < 100; ++i)
        list->addItem(QString::number(i));
    return {list, [list] { return list->verticalScrollBar()->value(); }};
}

} // namespace

class TestInputs : public QObject
{
    Q_OBJECT

private slots:
    void wheelOverControlInScrollingPanel_data();
    void wheelOverControlInScrollingPanel();
    void continuesSliderClick_data();
    void continuesSliderClick();
    void continuesSliderDragReportsPositions();
    void continuesSliderSetValueBlocking_data();
    void continuesSliderSetValueBlocking();
    void doubleSliderTruncatesAndReports();
    void doubleSliderSilentSetValueUnblocks();
    void doubleSliderRanges();
    void doubleSliderHugeValueStaysInRange();
};

void TestInputs::wheelOverControlInScrollingPanel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("panelScrolls");
    QTest::newRow("combo box") << QStringLiteral("combo") << true;
    QTest::newRow("font combo box") << QStringLiteral("font combo") << true;
    QTest::newRow("slider") << QStringLiteral("slider") << true;
    QTest::newRow("continuous slider") << QStringLiteral("continuous slider") << true;
    QTest::newRow("list") << QStringLiteral("list") << true;
    // The spin box is the one control expected to consume the wheel, so the panel must stay put.
    QTest::newRow("spin box swallows") << QStringLiteral("spin box") << false;
}

void TestInputs::wheelOverControlInScrollingPanel()
{
    QFETCH(QString, kind);
    QFETCH(bool, panelScrolls);

    QScrollArea panel;
    panel.resize(240, 200);
    auto *content = new QWidget;
    // Content far taller than the 200-pixel panel gives the panel room to scroll.
    content->setFixedSize(200, 2000);
    const Control control = makeControl(kind, content);
    // The list is made tall enough to show items and a scroll bar; the other controls get a normal
    // single-line height.
    control.widget->setGeometry(10, 20, 160, kind == QLatin1String("list") ? 120 : 30);
    panel.setWidget(content);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    const int before = control.value();
    spinWheelOver(control.widget);

    QCOMPARE(control.value(), before);
    // The panel's scroll bar starts at 0, so any positive value means the ignored wheel travelled
    // on to the panel.
    QCOMPARE(panel.verticalScrollBar()->value() > 0, panelScrolls);
}

void TestInputs::continuesSliderClick_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("jumps");
    // The slider is two pixels per step wide, and each click lands in the
    // middle of its step, so `clicked` is exactly the position computed from it.
    QTest::newRow("0..100, 3 above jumps") << 0 << 100 << 50 << 53 << true;
    // Worked example: with 0..100 the slider is 200 pixels wide, and clicking 47 presses at x = 2
    // * 47 + 1 = 95. The rows encode which distances from the handle count as a jump and which as
    // a grab.
    QTest::newRow("0..100, 3 below jumps") << 0 << 100 << 50 << 47 << true;
    QTest::newRow("0..100, 2 above grabs") << 0 << 100 << 50 << 52 << false;
    QTest::newRow("0..100, 2 below grabs") << 0 << 100 << 50 << 48 << false;
    QTest::newRow("0..99, 1 away jumps") << 0 << 99 << 50 << 51 << true;
    QTest::newRow("0..99, on the handle grabs") << 0 << 99 << 50 << 50 << false;
    QTest::newRow("0..50, 1 away jumps") << 0 << 50 << 25 << 26 << true;
    // Here the minimum is 100, so the offset from it sets the pixel: 260 is pressed at x = 2 * 160
    // + 1 = 321 on a 400-pixel slider.
    QTest::newRow("100..300, far jump") << 100 << 300 << 200 << 260 << true;
}

void TestInputs::continuesSliderClick()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(int, clicked);
    QFETCH(bool, jumps);

    const int range = maximum - minimum;
    QContinuesSlider slider(nullptr);
    slider.setRange(minimum, maximum);
    slider.setValue(start, true);
    slider.setFixedSize(2 * range, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));

    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
    // Adding 1 lands in the middle of the two-pixel step, so the value the slider computes cannot
    // round to a neighbouring step.
    const QPoint at(2 * (clicked - minimum) + 1, 10);
    QTest::mousePress(&slider, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);

    // Either way the value is reported exactly once: by the jump, or at the
    // release of a click on the handle.
    const int expected = jumps ? clicked : start;
    QCOMPARE(slider.value(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
    // A plain click never goes through the valueChanging path; only a drag does.
    QCOMPARE(changing.count(), 0);
}

void TestInputs::continuesSliderDragReportsPositions()
{
    QContinuesSlider slider(nullptr);
    slider.setRange(0, 100);
    slider.setValue(50, true);
    slider.setFixedSize(200, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));

    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
    // On the 200-pixel slider x = 101 is the middle of value 50, so the press grabs the handle.
    // The moves then carry it to roughly value 70 in steps of about 5.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(101, 10));
    for (int x = 111; x <= 141; x += 10)
        QTest::mouseMove(&slider, QPoint(x, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(141, 10));

    QVERIFY(slider.value() > 60);
    // At least two positions must be reported while the mouse moves, which shows that reporting
    // happens during the drag and not only at its end.
    QVERIFY(changing.count() >= 2);
    QCOMPARE(changing.last().at(0).toInt(), slider.value());
    // The final value comes once more at the release.
    QCOMPARE(changed.last().at(0).toInt(), slider.value());
}

void TestInputs::continuesSliderSetValueBlocking_data()
{
    QTest::addColumn<bool>("blockedBefore");
    QTest::addColumn<bool>("blockArgument");
    QTest::addColumn<int>("emitted");
    QTest::newRow("reports") << false << false << 1;
    QTest::newRow("silent") << false << true << 0;
    // A silent set leaves an outer block in place.
    QTest::newRow("silent keeps an outer block") << true << true << 0;
    // With false, valueChanged is emitted even though the caller had blocked signals beforehand.
    QTest::newRow("reports even under an outer block") << true << false << 1;
}

void TestInputs::continuesSliderSetValueBlocking()
{
    QFETCH(bool, blockedBefore);
    QFETCH(bool, blockArgument);
    QFETCH(int, emitted);

    QContinuesSlider slider(nullptr);
    slider.setRange(0, 100);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    slider.blockSignals(blockedBefore);
    slider.setValue(70, blockArgument);

    QCOMPARE(slider.value(), 70);
    QCOMPARE(changed.count(), emitted);
    // In every row the block state the caller chose must be restored once setValue returns.
    QCOMPARE(slider.signalsBlocked(), blockedBefore);
}

void TestInputs::doubleSliderTruncatesAndReports()
{
    QDoubleSlider slider(nullptr);
    slider.setRange(0, 100000);
    QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));

    slider.setValue(0.123456);

    // With 0..100000 each integer step is 1/10000, so 0.123456 becomes 1234.56 and is truncated to
    // 1234.
    QCOMPARE(slider.value(), 1234);
    // First the position through the integer path, then the value as given.
    QCOMPARE(changed.count(), 2);
    // The first emission is the truncated position turned back into a double, 1234 / 10000 =
    // 0.1234.
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.1234);
    QCOMPARE(changed.at(1).at(0).toDouble(), 0.123456);

    changed.clear();
    slider.setValue(int(5000)); // the slot reports, it does not move the handle
    QCOMPARE(slider.value(), 1234);
    QCOMPARE(changed.count(), 1);
    // 5000 / 10000 = 0.5, using the same scale as the double path.
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.5);
}

void TestInputs::doubleSliderSilentSetValueUnblocks()
{
    QDoubleSlider slider(nullptr);
    slider.setRange(0, 100000);
    QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
    slider.blockSignals(true);

    slider.setValue(0.123456, true);

    QCOMPARE(slider.value(), 1234);
    QCOMPARE(changed.count(), 0);
    // Unlike QContinuesSlider, a silent set here leaves signals unblocked even if they were
    // blocked before the call.
    QVERIFY(!slider.signalsBlocked());
}

void TestInputs::doubleSliderRanges()
{
    QDoubleSlider slider(nullptr);
    QSignalSpy ranges(&slider, qOverload<double, double>(&QDoubleSlider::rangeChanged));

    slider.setDoubleRange(0.01, 10);
    QCOMPARE(slider.minimum(), 100);
    // Both bounds are scaled by 10000: 0.01 becomes 100 and 10 becomes 100000.
    QCOMPARE(slider.maximum(), 100000);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.at(0).at(0).toDouble(), 0.01);
    QCOMPARE(ranges.at(0).at(1).toDouble(), 10.0);

    slider.setDoubleMinimum(0.5);
    slider.setDoubleMaximum(4.25);
    QCOMPARE(slider.minimum(), 5000);
    QCOMPARE(slider.maximum(), 42500);
    // Each bound setter emits rangeChanged once, which adds two emissions to the first one.
    QCOMPARE(ranges.count(), 3);
    QCOMPARE(ranges.last().at(0).toDouble(), 0.5);
    QCOMPARE(ranges.last().at(1).toDouble(), 4.25);
    QCOMPARE(slider.doubleMinimum(), 0.5);
    QCOMPARE(slider.doubleMaximum(), 4.25);
}

void TestInputs::doubleSliderHugeValueStaysInRange()
{
    QDoubleSlider slider(nullptr);
    slider.setRange(0, 100000);
    slider.setValue(1e12, true);
    // 1e12 * 10000 lies far outside int, so the expected result is the maximum, not a wrapped
    // value.
    QCOMPARE(slider.value(), 100000);
    slider.setValue(-1e12, true);
    QCOMPARE(slider.value(), 0);
    slider.setValue(std::numeric_limits<double>::quiet_NaN(), true);
    // NaN has no position in the range; the slider is expected to end at 0.
    QCOMPARE(slider.value(), 0);
}

VELLUMIX_TEST_MAIN(TestInputs)
#include "tst_inputs.moc"
