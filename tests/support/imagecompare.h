#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace testsupport {

// Per-channel slack between a picture the program read scaled and the same
// picture read whole: the two smoothings may round a level or two apart, and
// a flat area stays flat.
inline constexpr int kScaledReadTolerance = 8;

// The pixel at the centre of area (of the whole image when area is empty) as
// a 1 x 1 picture, to compare with fuzzyCompare.
QImage centrePixel(const QImage &image, const QRect &area = QRect());

// Compares two images channel by channel (ARGB, non-premultiplied) and allows
// each channel to differ by at most `tolerance`. On a mismatch writes
// <name>-expected.png, <name>-actual.png and <name>-difference.png into
// `outputDir` (a temporary folder of the test when empty) and returns false
// with a description in *message.
bool fuzzyCompare(const QImage &actual, const QImage &expected, int tolerance,
                  const QString &name, QString *message, const QString &outputDir = QString());

} // namespace testsupport

// Fails the current test when the images differ beyond the tolerance.
#define VELLUMIX_COMPARE_IMAGES(actual, expected, tolerance)                                   \
    do {                                                                                       \
        QString message_;                                                                      \
        if (!testsupport::fuzzyCompare((actual), (expected), (tolerance),                      \
                                       QString::fromLatin1(QTest::currentTestFunction()) +     \
                                           (QTest::currentDataTag()                            \
                                                ? QLatin1Char('-') + QString::fromLatin1(      \
                                                      QTest::currentDataTag())                 \
                                                : QString()),                                  \
                                       &message_))                                             \
            QFAIL(qPrintable(message_));                                                       \
    } while (false)
