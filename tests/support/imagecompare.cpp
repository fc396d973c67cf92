/*
 * Compares two images channel by channel within a tolerance and, on a mismatch, saves the
 * expected, actual and difference pictures and writes a message naming the worst pixel.
 * fuzzyCompare converts both inputs to ARGB32, so pixels are read the same way whatever their
 * stored format. The unnamed-namespace helpers supply a file-safe base name and the folder for the
 * saved pictures. centrePixel cuts out a 1 x 1 ARGB32 picture so that one colour can be checked
 * with the same comparison.
 */
#include "imagecompare.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace testsupport {

namespace {

// Works on its own copy: every character other than a letter, digit, '-' or '_' becomes '_', so
// "load/a b" gives "load_a_b".
QString safeName(QString name)
{
    for (QChar &c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return name;
}

// The static folder is made on the first call with an empty request, and every later failure in
// the process reuses it.
QString failureDir(const QString &requested)
{
    if (!requested.isEmpty())
        return requested;
    // Kept after the run so that the pictures can be looked at.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vellumix-image-failures-XXXXXX"));
    dir.setAutoRemove(false);
    return dir.path();
}

} // namespace

bool fuzzyCompare(const QImage &actualIn, const QImage &expectedIn, int tolerance,
                  const QString &name, QString *message, const QString &outputDir)
{
    // Two null images count as equal, but a message is still written.
    if (actualIn.isNull() || expectedIn.isNull()) {
        *message = QStringLiteral("%1: %2 image is null").arg(name, actualIn.isNull() ? QStringLiteral("actual") : QStringLiteral("expected"));
        return actualIn.isNull() && expectedIn.isNull();
    }
    if (actualIn.size() != expectedIn.size()) {
        *message = QStringLiteral("%1: size %2x%3, expected %4x%5")
                       .arg(name)
                       .arg(actualIn.width()).arg(actualIn.height())
                       .arg(expectedIn.width()).arg(expectedIn.height());
        return false;
    }
    const QImage actual = actualIn.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = expectedIn.convertToFormat(QImage::Format_ARGB32);
    QImage difference(actual.size(), QImage::Format_ARGB32);
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(difference.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int dr = std::abs(qRed(a[x]) - qRed(e[x]));
            const int dg = std::abs(qGreen(a[x]) - qGreen(e[x]));
            const int db = std::abs(qBlue(a[x]) - qBlue(e[x]));
            const int da = std::abs(qAlpha(a[x]) - qAlpha(e[x]));
            // The largest channel difference decides: differences of 3, 9, 0 and 0 give 9, which
            // fails a tolerance of 8.
            const int m = std::max({dr, dg, db, da});
            // The strict comparison keeps the first pixel, in row order, that has the worst value.
            if (m > worst) {
                worst = m;
                worstAt = QPoint(x, y);
            }
            // Identical pixels come out opaque black.
            d[x] = qRgba(dr, dg, db, 255 - da);
        }
    }
    // With a tolerance of 0, only an exact match passes, and no files are written on success.
    if (worst <= tolerance)
        return true;

    const QString dir = failureDir(outputDir);
    QDir().mkpath(dir);
    const QString base = dir + QLatin1Char('/') + safeName(name);
    expected.save(base + QStringLiteral("-expected.png"));
    actual.save(base + QStringLiteral("-actual.png"));
    difference.save(base + QStringLiteral("-difference.png"));
    *message = QStringLiteral("%1: channel difference %2 at (%3,%4) exceeds %5 (actual %6, expected %7); images in %8-*.png")
                   .arg(name).arg(worst).arg(worstAt.x()).arg(worstAt.y()).arg(tolerance)
                   .arg(QString::number(actual.pixel(worstAt), 16), QString::number(expected.pixel(worstAt), 16), base);
    return false;
}

} // namespace testsupport

namespace testsupport {

QImage centrePixel(const QImage &image, const QRect &area)
{
    if (image.isNull())
        return QImage();
    // QRect::center rounds down: for a 4 x 4 image, the rect (0,0) to (3,3) gives the centre
    // (1,1).
    const QRect where = area.isEmpty() ? image.rect() : area;
    return image.copy(QRect(where.center(), QSize(1, 1))).convertToFormat(QImage::Format_ARGB32);
}

} // namespace testsupport
