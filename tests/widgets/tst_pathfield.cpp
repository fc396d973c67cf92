#include "testsupport.h"

#include "pathfield.h"

#include <QLineEdit>

// The output folder fields of the batch, Save As and rename dialogs: a path
// that does not fit loses its middle, never its start or its end, and the
// tool tip always holds all of it.
class TestPathField : public QObject
{
    Q_OBJECT

private slots:
    void shownPath_data();
    void shownPath();
    void followsTheWidth();
};

namespace {

const QString kLong = QStringLiteral("/home/someone/Pictures/Holidays 2026/Family album for the website/Converted");

// Start and end of the path stay, with one ellipsis between them.
bool keepsBothEnds(const QString &shown, const QString &path)
{
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    return cut > 0 && cut < shown.size() - 1 && path.startsWith(shown.left(cut))
           && path.endsWith(shown.mid(cut + 1));
}

} // namespace

void TestPathField::shownPath_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole");

    QTest::newRow("short path, narrow field") << 160 << QStringLiteral("/tmp/out") << true;
    QTest::newRow("long path, wide field") << 900 << kLong << true;
    QTest::newRow("long path, narrow field") << 160 << kLong << false;
    QTest::newRow("empty") << 160 << QString() << true;
}

void TestPathField::shownPath()
{
    QFETCH(int, width);
    QFETCH(QString, path);
    QFETCH(bool, whole);

    QLineEdit edit;
    edit.setReadOnly(true);
    edit.resize(width, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    showPath(&edit, path);

    QCOMPARE(::shownPath(&edit), path);
    QCOMPARE(edit.toolTip(), path);
    if (whole)
        QCOMPARE(edit.text(), path);
    else
        QVERIFY2(keepsBothEnds(edit.text(), path), qPrintable(edit.text()));
    QVERIFY2(edit.fontMetrics().horizontalAdvance(edit.text()) < lineEditTextArea(&edit).width(),
             qPrintable(edit.text()));
}

// The field is shortened again when the dialog's layout gives it its width
// after the path was set, and shows all of it once there is room.
void TestPathField::followsTheWidth()
{
    QLineEdit edit;
    edit.setReadOnly(true);
    showPath(&edit, kLong);
    edit.resize(160, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QVERIFY2(keepsBothEnds(edit.text(), kLong), qPrintable(edit.text()));

    edit.resize(900, 24);
    QTRY_COMPARE(edit.text(), kLong);
    QCOMPARE(edit.toolTip(), kLong);
}

VELLUMIX_TEST_MAIN(TestPathField)
#include "tst_pathfield.moc"
