/*
 * Maps the conversion's output size back to the file's stored orientation, then tries the
 * reductions 1/8, 1/4 and 1/2 in that order and returns the first one that divides evenly and
 * covers the need. For example, a stored 4000 x 3000 image that needs 900 x 700 fails at 1/8 (500
 * x 375) and returns 1000 x 750 at 1/4.
 */
#include "reducedreadsize.h"

#include "iqconvertengine.h"
#include "iqconvertsettings.h"

QSize reducedReadSize(const QSize &storedSize, QImageIOHandler::Transformations orientation,
                      const IQConvertSettings &settings)
{
    // An empty size is returned as it is, because there is nothing to reduce.
    if (storedSize.isEmpty())
        return storedSize;
    const bool turned = orientation.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = turned ? storedSize.transposed() : storedSize;

    // What the decoded picture must cover: the converted size, taken back
    // through the engine's own quarter turn and then the file's orientation.
    QSize needed = IQConvertEngine::outputSize(upright.width(), upright.height(), settings);
    const int angle = int(IQConvertEngine::rotationAngle(settings));
    if (settings.rotateEnabled && (angle == 90 || angle == 270))
        needed.transpose();
    if (turned)
        needed.transpose();

    for (int shift = 3; shift >= 1; --shift) {
        const int mask = (1 << shift) - 1;
        // The mask tests divisibility: at shift 3 the mask is 7, so a side of 4001 skips the 1/8
        // step.
        if ((storedSize.width() & mask) != 0 || (storedSize.height() & mask) != 0)
            continue;
        const QSize reduced(storedSize.width() >> shift, storedSize.height() >> shift);
        if (reduced.width() >= needed.width() && reduced.height() >= needed.height())
            return reduced;
    }
    return storedSize;
}
