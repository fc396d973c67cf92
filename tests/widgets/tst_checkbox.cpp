/*
 * Tests CheckBoxWordWrap in two ways. The first is that one real click, on the indicator or on the
 * text, toggles it once and leaves it not pressed. The second is that its text sits in a wrapping
 * child label, so the height it asks for grows as the box narrows.
 */
#include "testsupport.h"

#include "checkboxwordwrap.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStyle>

class TestCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void clickTogglesOnce_data();
    void clickTogglesOnce();
    void heightFollowsWrapping();
};

void TestCheckBox::clickTogglesOnce_data()
{
    QTest::addColumn<bool>("onIndicator");
    QTest::newRow("indicator") << true;
    QTest::newRow("text") << false;
}

void TestCheckBox::clickTogglesOnce()
{
    QFETCH(bool, onIndicator);

    QWidget window;
    auto *box = new CheckBoxWordWrap(QStringLiteral("Keep the original files"), &window);
    box->setGeometry(10, 10, 300, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy toggled(box, &QCheckBox::toggled);

    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    // The indicator point lies just past the middle of the indicator's width, for example 7 for a
    // width of 13. The other point, 150, is the middle of the 300-wide box, over the text. Both
    // points are at half the box's height.
    const QPoint at(onIndicator ? indicator / 2 + 1 : 150, box->height() / 2);
    // Through the window, so that the press and release reach whichever child
    // lies under the pointer, as a real click does.
    for (int click = 1; click <= 2; ++click) {
        // The point is in the box's coordinates, so it is mapped into the window's, because the
        // click is sent to the window handle.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, box->mapTo(&window, at));
        QCOMPARE(toggled.count(), click);
        QCOMPARE(box->isChecked(), click == 1);
        // A press that leaves the box held down would show here even when the toggle count is
        // right.
        QVERIFY(!box->isDown());
    }
}

void TestCheckBox::heightFollowsWrapping()
{
    QWidget window;
    auto *box = new CheckBoxWordWrap(&window);
    box->setText(QStringLiteral("Convert every frame of an animation into a file of its own, "
                                "numbered from one, beside the other output files"));
    QVERIFY(box->wordwrap());
    QVERIFY(box->findChild<QLabel *>()->wordWrap());
    // The button's own text stays empty, so all of the text is drawn by the wrapping label.
    QVERIFY(box->QAbstractButton::text().isEmpty());
    box->setGeometry(0, 0, 800, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int wide = box->sizeHint().height();

    box->resize(140, 40);
    // The hint is read again after the resize, at 140 pixels where the text needs more lines than
    // at 800.
    const int narrow = box->sizeHint().height();
    QVERIFY2(narrow > wide, qPrintable(QStringLiteral("%1 vs %2").arg(narrow).arg(wide)));
}

VELLUMIX_TEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
