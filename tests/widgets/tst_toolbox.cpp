/*
 * Tests a collapsible section widget that has a header button, an on/off check box, a content area
 * and an arrow label inside the header. The tests find these inner widgets by object name and
 * check four things: how the indent places them, how a header click hides and shows the content
 * and swaps the arrow image, how a switch click or setStatus reports the section's name and check
 * state through statusChanged, and how the tool tip follows that state.
 */
#include "testsupport.h"

#include "qtoolboxwidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Handles to the box's inner widgets; a member is null when no child has the looked-up object
// name.
struct Section
{
    QToolBoxWidget *box;
    QPushButton *header;
    QCheckBox *onOff;
    QWidget *contentArea;
    QLabel *arrow;
};

Section parts(QToolBoxWidget *box)
{
    // The lookups depend on the exact object names the widget gives its children, so renaming any
    // of them breaks every test here.
    return {box, box->findChild<QPushButton *>(QStringLiteral("closureButn")),
            box->findChild<QCheckBox *>(QStringLiteral("onoffChckButn")),
            box->findChild<QWidget *>(QStringLiteral("widgetContent")),
            box->findChild<QLabel *>(QStringLiteral("arrow"))};
}

QImage arrowAtRatioOne(const QString &path)
{
    // The resource image is scaled to 9 pixels wide with FastTransformation, so that it can be
    // compared pixel for pixel with the pixmap the label shows.
    return QPixmap(path).scaledToWidth(9, Qt::FastTransformation).toImage();
}

QImage shownArrow(const Section &s)
{
    return s.arrow->pixmap().toImage();
}

} // namespace

class TestToolBox : public QObject
{
    Q_OBJECT

private slots:
    void indent_data();
    void indent();
    void headerClickCollapsesAndExpands();
    void notCollapsible();
    void switchClickReportsNameAndState();
    void setStatus_data();
    void setStatus();
};

void TestToolBox::indent_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("switchShown");
    QTest::addColumn<int>("arrowX");
    QTest::addColumn<int>("contentX");
    // Indent 1 shows the switch, puts the arrow at x 10 and shifts the content 6 pixels; indent 0
    // hides the switch, puts the arrow at x 2 and leaves the content flush with the box.
    QTest::newRow("indent 1") << 1 << true << 10 << 6;
    QTest::newRow("indent 0") << 0 << false << 2 << 0;
}

void TestToolBox::indent()
{
    QFETCH(int, indent);
    QFETCH(bool, switchShown);
    QFETCH(int, arrowX);
    QFETCH(int, contentX);

    QToolBoxWidget box(nullptr, indent);
    auto *content = new QWidget;
    content->setMinimumSize(100, 40);
    box.setContent(QStringLiteral("Resize"), content, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const Section s = parts(&box);
    QCOMPARE(s.onOff->isVisible(), switchShown);
    // The arrow is a child of the header button, so its x is measured within the header.
    QCOMPARE(s.arrow->parentWidget(), s.header);
    QCOMPARE(s.arrow->x(), arrowX);
    QCOMPARE(s.arrow->size(), QSize(9, 9));
    QCOMPARE(content->mapTo(&box, QPoint(0, 0)).x(), contentX);
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Resize"));
}

void TestToolBox::headerClickCollapsesAndExpands()
{
    QToolBoxWidget box;
    box.setContent(QStringLiteral("Border"), new QLabel(QStringLiteral("inside")), true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const Section s = parts(&box);
    const QImage expandedArrow = arrowAtRatioOne(QStringLiteral(":/kv/icon/Icon_ex.png"));
    const QImage collapsedArrow = arrowAtRatioOne(QStringLiteral(":/kv/icon/Icon_ret.png"));
    // Scaled to 9 wide, the expanded arrow is 9 by 7, while the label itself is 9 by 9.
    QCOMPARE(expandedArrow.size(), QSize(9, 7));

    QVERIFY(s.contentArea->isVisible());
    QCOMPARE(shownArrow(s), expandedArrow);

    QTest::mouseClick(s.header, Qt::LeftButton);
    QVERIFY(!s.contentArea->isVisible());
    QCOMPARE(shownArrow(s), collapsedArrow);

    QTest::mouseClick(s.header, Qt::LeftButton);
    QVERIFY(s.contentArea->isVisible());
    QCOMPARE(shownArrow(s), expandedArrow);
}

void TestToolBox::notCollapsible()
{
    QToolBoxWidget box;
    box.setContent(QStringLiteral("Presets"), new QLabel(QStringLiteral("inside")), true);
    // With collapsing turned off, a header click must leave the content visible and the arrow
    // hidden.
    box.setCollapsible(false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const Section s = parts(&box);

    QTest::mouseClick(s.header, Qt::LeftButton);
    QVERIFY(s.contentArea->isVisible());
    QVERIFY(!s.arrow->isVisible());
}

void TestToolBox::switchClickReportsNameAndState()
{
    QToolBoxWidget box;
    // The name is what statusChanged reports as its first argument.
    box.name = QStringLiteral("rename");
    box.setContent(QStringLiteral("Rename"), new QLabel(QStringLiteral("inside")), false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const Section s = parts(&box);
    // No tool tip until the state is first set.
    QVERIFY(s.onOff->toolTip().isEmpty());

    QSignalSpy status(&box, &QToolBoxWidget::statusChanged);
    // The click is made 12 pixels in and at half the height so that it lands on the check
    // indicator.
    const QPoint indicator(12, s.onOff->height() / 2);
    QTest::mouseClick(s.onOff, Qt::LeftButton, {}, indicator);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("rename"));
    // 2 is Qt::Checked. The tool tip then offers the opposite action.
    QCOMPARE(status.at(0).at(1).toInt(), 2);
    QCOMPARE(s.onOff->toolTip(), QStringLiteral("Turn Off"));

    QTest::mouseClick(s.onOff, Qt::LeftButton, {}, indicator);
    QCOMPARE(status.count(), 2);
    // The second click returns the box to Qt::Unchecked (0).
    QCOMPARE(status.at(1).at(1).toInt(), 0);
    QCOMPARE(s.onOff->toolTip(), QStringLiteral("Turn On"));
}

void TestToolBox::setStatus_data()
{
    QTest::addColumn<Qt::CheckState>("before");
    QTest::addColumn<Qt::CheckState>("state");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("silent on") << Qt::Unchecked << Qt::Checked << true << 0 << "Turn Off";
    QTest::newRow("silent off") << Qt::Checked << Qt::Unchecked << true << 0 << "Turn On";
    QTest::newRow("reported on") << Qt::Unchecked << Qt::Checked << false << 1 << "Turn Off";
    // Setting the state the box already has emits nothing, even when the call is not silent.
    QTest::newRow("already on") << Qt::Checked << Qt::Checked << false << 0 << "Turn Off";
}

void TestToolBox::setStatus()
{
    QFETCH(Qt::CheckState, before);
    QFETCH(Qt::CheckState, state);
    QFETCH(bool, silent);
    QFETCH(int, emitted);
    QFETCH(QString, toolTip);

    QToolBoxWidget box;
    box.name = QStringLiteral("border");
    // The section is given no content widget; only the switch is under test.
    box.setContent(QStringLiteral("Border"), nullptr, true);
    // The starting state is set silently and before the spy is attached, so that only the call
    // under test is counted.
    box.setStatus(before, true);
    const Section s = parts(&box);
    QSignalSpy status(&box, &QToolBoxWidget::statusChanged);

    box.setStatus(state, silent);

    QCOMPARE(s.onOff->checkState(), state);
    QCOMPARE(s.onOff->toolTip(), toolTip);
    QCOMPARE(status.count(), emitted);
    if (emitted) {
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("border"));
        QCOMPARE(status.at(0).at(1).toInt(), int(state));
    }
    // A silent setStatus must not leave the check box with its signals blocked afterwards.
    QVERIFY(!s.onOff->signalsBlocked());
}

VELLUMIX_TEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
