#include "iqconvertsettings.h"

#include <cmath>

namespace {

// Signals and slots carry the record by value and are connected by signature,
// so the type must be known by name before the first connection.
const int settingsMetaTypeId = qRegisterMetaType<IQConvertSettings>("IQConvertSettings");

// The text scale spin box shows hundredths; NaN, which no range holds, gets
// the smallest scale.
double clampedTextScale(double scale)
{
    const double low = ControlRanges::textScalePercent.low / 100.0;
    const double high = ControlRanges::textScalePercent.high / 100.0;
    if (std::isnan(scale) || scale < low)
        return low;
    return scale > high ? high : scale;
}
} // namespace

IQConvertSettings::IQConvertSettings() = default;

const IQConvertSettings &IQConvertSettings::sharedDefaults()
{
    // Never freed on purpose: it may be used until the very end of the process.
    static const IQConvertSettings *defaults = new IQConvertSettings;
    return *defaults;
}

QDataStream &operator<<(QDataStream &stream, const IQConvertSettings &s)
{
    stream << s.renameEnabled << s.renamePrefix << s.renameSuffix << s.renameNewName
           << qint32(s.renameStartNumber);
    stream << s.rotateEnabled << qint32(s.rotateMode) << s.flipHorizontal << s.flipVertical;
    stream << s.borderEnabled << qint32(s.borderWidth) << s.borderColor << s.reserved1
           << s.reserved2;
    stream << s.textEnabled << s.watermarkText << s.textFont << s.textColor
           << qint32(s.textPixelSize) << qint32(s.textStyle) << qint32(s.textSizeMode)
           << s.textScale << qint32(s.textAngle) << qint32(s.textPosition) << qint32(s.textX)
           << qint32(s.textY);
    stream << s.stampEnabled << qint32(s.stampOpacity) << qint32(s.stampScaleMode)
           << qint32(s.stampPercentOfImage) << qint32(s.stampPercentOfStamp)
           << qint32(s.stampAngle) << qint32(s.stampPosition) << qint32(s.stampX)
           << qint32(s.stampY);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, IQConvertSettings &s)
{
    stream >> s.renameEnabled >> s.renamePrefix >> s.renameSuffix >> s.renameNewName
        >> s.renameStartNumber;
    stream >> s.rotateEnabled >> s.rotateMode >> s.flipHorizontal >> s.flipVertical;
    stream >> s.borderEnabled >> s.borderWidth >> s.borderColor >> s.reserved1 >> s.reserved2;
    stream >> s.textEnabled >> s.watermarkText >> s.textFont >> s.textColor >> s.textPixelSize
        >> s.textStyle >> s.textSizeMode >> s.textScale >> s.textAngle >> s.textPosition
        >> s.textX >> s.textY;
    stream >> s.stampEnabled >> s.stampOpacity >> s.stampScaleMode >> s.stampPercentOfImage
        >> s.stampPercentOfStamp >> s.stampAngle >> s.stampPosition >> s.stampX >> s.stampY;
    clampToControlRanges(s);
    return stream;
}

void clampToControlRanges(IQConvertSettings &s)
{
    using namespace ControlRanges;
    // The text and border opacities are their colours' alpha, which holds no
    // more than the sliders do.
    s.renameStartNumber = renameStartNumber.clamped(s.renameStartNumber);
    s.borderWidth = borderWidth.clamped(s.borderWidth);
    s.textPixelSize = textPixelSize.clamped(s.textPixelSize);
    s.textScale = clampedTextScale(s.textScale);
    s.textAngle = angle.clamped(s.textAngle);
    s.textX = offset.clamped(s.textX);
    s.textY = offset.clamped(s.textY);
    s.stampOpacity = opacity.clamped(s.stampOpacity);
    s.stampPercentOfImage = stampPercent.clamped(s.stampPercentOfImage);
    s.stampPercentOfStamp = stampPercent.clamped(s.stampPercentOfStamp);
    s.stampAngle = angle.clamped(s.stampAngle);
    s.stampX = offset.clamped(s.stampX);
    s.stampY = offset.clamped(s.stampY);
}
