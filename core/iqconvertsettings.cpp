#include "iqconvertsettings.h"

#include "fieldtext.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>

namespace {

// Signals and slots carry the record by value and are connected by signature,
// so the type must be known by name before the first connection.
const int settingsMetaTypeId = qRegisterMetaType<IQConvertSettings>("IQConvertSettings");

// Reads ahead in a stream's remaining bytes without consuming them, the way
// the toolkit's own reading moves on: a read past the end takes what is
// left (and gives 0 for a number).
class Lookahead
{
public:
    Lookahead(const QByteArray &bytes, QDataStream::ByteOrder order) : m_bytes(bytes), m_order(order) {}

    void skip(qint64 count) { m_at += qBound<qint64>(0, count, left()); }
    quint32 number()
    {
        if (left() < 4) {
            m_at = m_bytes.size();
            return 0;
        }
        const auto *at = reinterpret_cast<const uchar *>(m_bytes.constData() + m_at);
        m_at += 4;
        return m_order == QDataStream::BigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    }
    // A string: its byte count, then that many bytes. A null string (count
    // 0xffffffff) has none, and the toolkit reads nothing after an odd count.
    void skipString()
    {
        const quint32 bytes = number();
        if (bytes != 0xffffffffu && bytes % 2 == 0)
            skip(bytes);
    }
    qint64 left() const { return m_bytes.size() - m_at; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
    QDataStream::ByteOrder m_order;
};

// The toolkit reads a font's list of family names by first making room for as
// many names as the stream claims, so a damaged payload of a few bytes that
// claims four thousand million names asks for some 100 GB and ends the
// process. False when the font ahead claims more names than the rest of the
// stream can hold (each takes four bytes at least). The font's stream form
// up to that count: family, style name, point size (double), pixel size,
// style hint, style strategy, weight, bits, stretch, more bits, letter and
// word spacing, hinting, capitalisation.
bool fontFamiliesFit(QDataStream &stream)
{
    QIODevice *device = stream.device();
    if (!device || device->isSequential() || stream.version() < QDataStream::Qt_5_13)
        return true;
    Lookahead ahead(device->peek(device->bytesAvailable()), stream.byteOrder());
    ahead.skipString();
    ahead.skipString();
    ahead.skip(8 + 4 + 1 + 2 + 2 + 1 + 2 + 1 + 4 + 4 + 1 + 1);
    const quint32 names = ahead.number();
    return qint64(names) <= ahead.left() / 4;
}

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

// Gives the font the size that sized holds, in points or in pixels. Each of
// QFont's size setters does nothing when the font holds that size already,
// not even clear the other size, which a stored font may hold as well: the
// font first takes another size of the other kind, which the setter then
// clears.
void takeSizeOf(QFont &font, const QFont &sized)
{
    if (sized.pixelSize() > 0) {
        font.setPointSizeF(font.pointSizeF() == 1 ? 2 : 1);
        font.setPixelSize(sized.pixelSize());
    } else {
        font.setPixelSize(font.pixelSize() == 1 ? 2 : 1);
        font.setPointSizeF(sized.pointSizeF());
    }
}

// The text frame's font box chooses a family, nothing else: spacing and
// stretch come only from damaged or foreign payloads. A word spacing of
// millions of pixels kept the text narrower than any target, so fitting it
// grew the font 2000 times, loading a font for every size.
// Only what differs is touched, so that a font as the chooser made it stays
// equal to itself.
void clampFontToChooser(QFont &font)
{
    const QFont chosen;
    if (font.letterSpacingType() != chosen.letterSpacingType() || font.letterSpacing() != chosen.letterSpacing())
        font.setLetterSpacing(chosen.letterSpacingType(), chosen.letterSpacing());
    if (font.wordSpacing() != chosen.wordSpacing())
        font.setWordSpacing(chosen.wordSpacing());
    if (font.stretch() != chosen.stretch())
        font.setStretch(chosen.stretch());
    // A size outside what the size box offers (negative, NaN, huge) made the
    // painter ask for glyph caches terabytes in size; such a font gets the
    // chooser's own size, in the chooser's unit (the program's font is given
    // in pixels).
    // A font holds one of the two sizes; the other is -1, and Qt uses any
    // pixel size that is not.
    const int largest = ControlRanges::textPixelSize.high;
    const int pixels = font.pixelSize();
    const qreal points = font.pointSizeF();
    const bool pixelsFit = pixels > 0 && pixels <= largest;
    const bool pointsFit = std::isfinite(points) && points >= 1 && points <= largest;
    const bool fits = pixelsFit ? points == -1 : pointsFit && pixels == -1;
    if (!fits)
        takeSizeOf(font, chosen);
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
    stream >> s.textEnabled >> s.watermarkText;
    if (fontFamiliesFit(stream)) {
        stream >> s.textFont >> s.textColor >> s.textPixelSize >> s.textStyle >> s.textSizeMode
            >> s.textScale >> s.textAngle >> s.textPosition >> s.textX >> s.textY;
        stream >> s.stampEnabled >> s.stampOpacity >> s.stampScaleMode >> s.stampPercentOfImage
            >> s.stampPercentOfStamp >> s.stampAngle >> s.stampPosition >> s.stampX >> s.stampY;
    } else {
        stream.setStatus(QDataStream::ReadCorruptData);
    }
    clampToControlRanges(s);
    return stream;
}

void clampToControlRanges(IQConvertSettings &s)
{
    s.renamePrefix = cutToWidth(s.renamePrefix, FieldWidths::renamePrefix);
    s.renameSuffix = cutToWidth(s.renameSuffix, FieldWidths::renameSuffix);
    s.renameNewName = cutToWidth(s.renameNewName, FieldWidths::renameNewName);
    s.watermarkText = cutToWidth(s.watermarkText, FieldWidths::watermarkText);

    using namespace ControlRanges;
    // The text and border opacities are their colours' alpha, which holds no
    // more than the sliders do.
    s.renameStartNumber = renameStartNumber.clamped(s.renameStartNumber);
    s.borderWidth = borderWidth.clamped(s.borderWidth);
    s.textPixelSize = textPixelSize.clamped(s.textPixelSize);
    s.textScale = clampedTextScale(s.textScale);
    clampFontToChooser(s.textFont);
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
