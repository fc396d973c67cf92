#pragma once

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QString>

// The small enumerations stored as plain integers in IQConvertSettings. Any other
// stored value is tolerated by every consumer (see each enumeration).

// Size unchanged for other values.
enum ResizeMode {
    ResizeByWidth = 0,   // keep aspect ratio
    ResizeByHeight = 1,  // keep aspect ratio
    ResizeByPercent = 2,
    ResizeFree = 3,      // width and height, aspect ratio not kept
};

// No rotation for other values.
enum RotateMode {
    RotateNone = 0,
    RotateLeft = 1,   // 270 degrees
    RotateRight = 2,  // 90 degrees
    Rotate180 = 3,
};

// Normal for other values.
enum TextStyle {
    TextNormal = 0,
    TextBold = 1,     // weight 700
    TextItalic = 2,
};

// Other values behave as TextFitWidth.
enum TextSizeMode {
    TextFitWidth = 0,    // a fraction (textScale) of the image width
    TextFixedPixels = 1, // textPixelSize
};

// No watermark drawn for other values.
enum StampScaleMode {
    StampPercentOfImageWidth = 0,
    StampPercentOfImageHeight = 1,
    StampPercentOfStamp = 2,
};

// Top left for other values.
enum WatermarkPosition {
    PositionTopLeft = 0,
    PositionBottomLeft = 1,
    PositionCenter = 2,
    PositionTopRight = 3,
    PositionBottomRight = 4,
    PositionTopCenter = 5,
    PositionBottomCenter = 6,
    PositionCustom = 7,  // textX/textY or stampX/stampY
};

namespace ConvertModule {
// Which option group changed. The rotate-and-flip section's switch reports
// ModuleType(Rotate | Flip), that is 24; 1 and 32 are unused.
enum ModuleType {
    Resize = 2,
    Rename = 4,
    Rotate = 8,
    Flip = 16,
    Border = 64,
    Text = 128,
    ImageStamp = 256,
};
} // namespace ConvertModule

// The options of one conversion job. Its stream form (operator<< / >>) is the
// payload the preset store keeps, so its byte layout must never change. Streams
// carrying it are set to QDataStream::Qt_6_4 by whoever creates them; the
// operators use the stream as given.
class IQConvertSettings
{
public:
    IQConvertSettings();

    // A process-wide record holding the defaults, created on first use.
    static const IQConvertSettings &sharedDefaults();

    bool resizeEnabled = true;  // also gates the resolution
    int resizeMode = ResizeByWidth;
    int resizeWidth = 0;
    int resizeHeight = 0;
    int resizePercent = 100;
    int resolutionDpi = 96;     // applied only when > 0 and resizeEnabled
    bool enlargeSmall = false;

    bool renameEnabled = true;
    QString renamePrefix;
    QString renameSuffix;
    QString renameNewName;      // when non-empty a running number is appended
    int renameStartNumber = 1;

    bool rotateEnabled = true;  // gates the rotation and both flips
    int rotateMode = RotateNone;
    bool flipHorizontal = false;
    bool flipVertical = false;

    bool borderEnabled = true;
    int borderWidth = 0;
    QColor borderColor = Qt::black;  // alpha is the border's opacity
    bool reserved1 = false;          // streamed, read by nothing
    bool reserved2 = false;          // streamed, read by nothing

    bool textEnabled = true;
    QString watermarkText;
    QFont textFont;
    QColor textColor = Qt::black;    // alpha is the text's opacity
    int textPixelSize = 28;
    int textStyle = TextNormal;
    int textSizeMode = TextFitWidth;
    double textScale = 0.1;
    int textAngle = 0;
    int textPosition = PositionBottomRight;
    int textX = 0;
    int textY = 0;

    bool stampEnabled = true;
    QImage stampImage;
    int stampOpacity = 255;
    int stampScaleMode = StampPercentOfImageWidth;
    int stampPercentOfImage = 10;
    int stampPercentOfStamp = 50;
    int stampAngle = 0;
    int stampPosition = PositionTopLeft;
    int stampX = 0;
    int stampY = 0;
};

// The values each field can get from its control in the option frames, both
// ends included. A stored record is brought into these ranges when it is read,
// so that a damaged or hand-made preset asks no more of the engine than a user
// could. The enumerations are left alone: their other values already behave
// as one of theirs (see each enumeration).
struct ControlRange
{
    int low;
    int high;
    constexpr int clamped(int value) const { return value < low ? low : value > high ? high : value; }
};

namespace ControlRanges {
inline constexpr ControlRange renameStartNumber{1, 99};  // start number spin box
inline constexpr ControlRange borderWidth{0, 200};       // border width spin box
inline constexpr ControlRange textPixelSize{9, 300};     // font size box, as the text frame writes it
inline constexpr ControlRange textScalePercent{10, 100}; // text scale spin box: textScale x 100
inline constexpr ControlRange angle{0, 360};             // both angle sliders
inline constexpr ControlRange offset{0, 10000};          // x and y spin boxes of both watermarks
inline constexpr ControlRange opacity{0, 255};           // watermark opacity slider
inline constexpr ControlRange stampPercent{10, 100};     // watermark scale spin box, either percentage
} // namespace ControlRanges

// The most characters (UTF-16 code units, as the edits count them) each text
// field's edit holds; texts are cut to them where a character ends
// (fieldtext.h). A stored text is cut to its field when it is read: a prefix
// of 100,000 characters made every output name too long for the file system,
// and a watermark of that length took seconds to draw on each image.
namespace FieldWidths {
inline constexpr int renamePrefix = 32;   // prefix edits (rename frame, batch-rename dialog)
inline constexpr int renameSuffix = 32;   // suffix edits, the same two
inline constexpr int renameNewName = 64;  // new name edits, the same two
inline constexpr int watermarkText = 1000; // the text watermark frame's text edit
} // namespace FieldWidths

// Brings every streamed number of the record into its control's range and
// cuts every streamed text to its field's width.
void clampToControlRanges(IQConvertSettings &settings);

// The resize group and the stamp image are not part of the payload: reading
// leaves them as they were. Reading keeps the numbers and texts to what their
// controls hold (clampToControlRanges). After a read, a stream status other
// than Ok means a damaged record.
QDataStream &operator<<(QDataStream &stream, const IQConvertSettings &settings);
QDataStream &operator>>(QDataStream &stream, IQConvertSettings &settings);

Q_DECLARE_METATYPE(IQConvertSettings)
