// The comparison helper itself: every image test relies on it failing loudly
// and leaving pictures behind.
#include "imagecompare.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

class TestImageCompare : public QObject
{
    Q_OBJECT
private slots:
    void compare_data();
    void compare();
    void writesPicturesOnFailure();
};

void TestImageCompare::compare_data()
{
    QTest::addColumn<QImage>("actual");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("equal");

    QImage base(13, 7, QImage::Format_RGB32);
    base.fill(QColor(100, 150, 200));
    QImage offByTwo = base;
    // Only the green channel of the last pixel changes, by exactly 2, so a tolerance of 2 accepts
    // the pair and a tolerance of 1 rejects it.
    offByTwo.setPixel(12, 6, qRgb(100, 152, 200));
    QImage transparent(13, 7, QImage::Format_ARGB32);
    transparent.fill(QColor(100, 150, 200, 0));

    QTest::newRow("identical") << base << base << 0 << true;
    QTest::newRow("within tolerance") << offByTwo << base << 2 << true;
    QTest::newRow("beyond tolerance") << offByTwo << base << 1 << false;
    // The colour channels match the base, but alpha is 0 against the opaque base's 255, so even a
    // tolerance of 10 must reject the pair.
    QTest::newRow("alpha counts") << transparent << base << 10 << false;
    // Premultiplying an opaque image leaves every pixel value unchanged, so only the format
    // differs.
    QTest::newRow("format does not matter") << base.convertToFormat(QImage::Format_ARGB32_Premultiplied) << base << 0 << true;
    // Tolerance 255 admits any channel difference, so the one-column shortfall in width alone must
    // make the comparison fail.
    QTest::newRow("size differs") << base.copy(0, 0, 12, 7) << base << 255 << false;
}

void TestImageCompare::compare()
{
    QFETCH(QImage, actual);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);
    QFETCH(bool, equal);
    // Pictures from a failing row land in a directory that is removed when the row ends.
    QTemporaryDir dir;
    QString message;
    QCOMPARE(testsupport::fuzzyCompare(actual, expected, tolerance, QStringLiteral("case"), &message, dir.path()), equal);
}

void TestImageCompare::writesPicturesOnFailure()
{
    QTemporaryDir dir;
    QImage a(4, 4, QImage::Format_RGB32);
    a.fill(Qt::black);
    QImage b(4, 4, QImage::Format_RGB32);
    b.fill(Qt::white);
    QString message;
    QVERIFY(!testsupport::fuzzyCompare(a, b, 0, QStringLiteral("bw"), &message, dir.path()));
    // Each picture is expected as "<name>-<suffix>.png" directly inside the given directory.
    for (const char *suffix : {"expected", "actual", "difference"})
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("bw-%1.png").arg(QLatin1String(suffix)))));
    QVERIFY2(message.contains(dir.path()), qPrintable(message));
}

VELLUMIX_TEST_MAIN(TestImageCompare)
#include "tst_imagecompare.moc"
