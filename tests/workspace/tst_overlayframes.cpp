/*
 * Drives the border, text, image-stamp, resize, rotate and rename frames through their real
 * widgets under QTest and checks what each one writes into an IQConvertSettings record, what it
 * reports and what it shows. Each test builds a frame with makeFrame from a class name in its data
 * row, shows it and loads it with a record the test keeps. Key clicks, typing and dialog answers
 * then land in that record, where they are read directly or compared field by field with
 * settingsDiff. Data functions fill the QTest tables, and the matching slots fetch the row and
 * mostly pass it to shared check helpers. engineResult ties five frames to one record and converts
 * a marked picture with IQConvertEngine to check the drawn result.
 */
#include "messageboxanswers.h"
#include "modalanswer.h"
#include "imagecompare.h"
#include "optionframetest.h"
#include "testsupport.h"

#include "animations.h"

#include "iqborderframe.h"
#include "iqconvertengine.h"
#include "iqimagestampframe.h"
#include "iqrenameframe.h"
#include "iqresizeframe.h"
#include "iqrotateframe.h"
#include "iqsettings.h"
#include "iqtextframe.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIntValidator>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace testsupport;

namespace {

// Maps a class name from a data row to a new frame of that type. Only these six names are
// accepted; any other string stops the whole run through qFatal instead of failing one row.
FrameUnderTest makeFrame(const QString &frameClass)
{
    if (frameClass == QLatin1String("IQBorderFrame"))
        return FrameUnderTest::make<IQBorderFrame>();
    if (frameClass == QLatin1String("IQTextFrame"))
        return FrameUnderTest::make<IQTextFrame>();
    if (frameClass == QLatin1String("IQImageStampFrame"))
        return FrameUnderTest::make<IQImageStampFrame>();
    if (frameClass == QLatin1String("IQResizeFrame"))
        return FrameUnderTest::make<IQResizeFrame>();
    if (frameClass == QLatin1String("IQRotateFrame"))
        return FrameUnderTest::make<IQRotateFrame>();
    if (frameClass == QLatin1String("IQRenameFrame"))
        return FrameUnderTest::make<IQRenameFrame>();
    qFatal("no frame class %s", qPrintable(frameClass));
}

// Builds a solid picture in the 32-bit RGB format, which carries no alpha. It serves both as stamp
// image content and as the base of the conversion fixture.
QImage filled(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The family the font box shows for a font: the one the font resolves to.
QString shownFamily(const QFont &font)
{
    // QFontInfo reports the family the font database actually matched, which can differ from the
    // one requested when that family is not installed. Comparing against it keeps expected box
    // texts right on any system.
    return QFontInfo(font).family();
}

// Records at the edges of the ranges, with the module off.
IQConvertSettings changedBorder()
{
    // The colour QColor(255, 128, 0, 64) splits into 255, 128 and 0 in the three colour boxes and
    // 64 on the opacity slider and label, which is what borderLoad_data expects after loading this
    // record.
    return record([](IQConvertSettings &s) {
        s.borderEnabled = false;
        s.borderWidth = 200;
        s.borderColor = QColor(255, 128, 0, 64);
    });
}

IQConvertSettings changedText()
{
    // textLoad_data expects each value on its control: TextItalic shows as Italic, TextFixedPixels
    // as Free, scale 1.0 as 100 in the percent box, and PositionCustom as Custom with X 10000 and
    // Y 20.
    return record([](IQConvertSettings &s) {
        s.textEnabled = false;
        s.watermarkText = QStringLiteral("Line 1\nLine 2");
        s.textFont = QFont(QStringLiteral("Liberation Serif"));
        s.textColor = QColor(0, 128, 255, 64);
        s.textPixelSize = 300;
        s.textStyle = TextItalic;
        s.textSizeMode = TextFixedPixels;
        s.textScale = 1.0;
        s.textAngle = 360;
        s.textPosition = PositionCustom;
        s.textX = 10000;
        s.textY = 20;
    });
}

IQConvertSettings changedStamp()
{
    // With StampPercentOfStamp stored, scaleSpinBox shows stampPercentOfStamp (100), not
    // stampPercentOfImage (20). That is why stampLoad_data expects 100 in that box.
    return record([](IQConvertSettings &s) {
        s.stampEnabled = false;
        s.stampImage = filled(30, 30, Qt::blue);
        s.stampOpacity = 64;
        s.stampScaleMode = StampPercentOfStamp;
        s.stampPercentOfImage = 20;
        s.stampPercentOfStamp = 100;
        s.stampAngle = 360;
        s.stampPosition = PositionCustom;
        s.stampX = 10000;
        s.stampY = 20;
    });
}

// Moves a 0...255 slider to value with keys only: Home, then page and single
// steps up.
void slideTo(QWidget *slider, int value)
{
    // Home comes first so the count starts from 0 whatever the slider showed before. For example,
    // value 128 gives 12 PageUp and 8 Right presses, which relies on a page step of 10 and a
    // single step of 1.
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < value / 10; ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
    for (int i = 0; i < value % 10; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
}

// Picks a colour by typing into the colour chooser's red, green and blue
// boxes.
void typeColor(const FrameUnderTest &f, const QColor &color)
{
    // Only red, green and blue are typed, so alpha stays whatever the frame holds. Each value
    // replaces the box's whole text.
    const std::pair<const char *, int> boxes[] = {
        {"rSpinBox", color.red()}, {"gSpinBox", color.green()}, {"bSpinBox", color.blue()}};
    for (const auto &[name, value] : boxes)
        applyInput(f.control(QLatin1String(name)), Input::ReplaceText, QString::number(value));
}

QString stampFilter()
{
    // The exact filter string the stamp dialog must offer. stampDialog compares the dialog's name
    // filters against a one-item list holding it.
    return QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp");
}

// A white picture with a yellow 2 x 2 mark in its top left corner: pale
// enough to count as light, and told apart from white by its blue.
QImage markedFixture()
{
    // The picture is wider than tall, so rotate rows can tell a quarter turn from a half turn by
    // the result size as well as by where the mark lands.
    QImage image = filled(120, 80, Qt::white);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            image.setPixelColor(x, y, Qt::yellow);
    }
    return image;
}

// One pixel the conversion must give, within a tolerance per channel.
struct Probe
{
    // Pixel position in the converted result; it has to lie inside the expected size.
    QPoint at;
    // Expected colour. engineResult compares only red, green and blue, each within 3, so alpha
    // plays no part.
    QColor color;
};

// One input of an engine case: the frame ("resize", "rotate", "border",
// "text", "image"), the control, the input and its argument.
struct Step
{
    // Key into engineResult's frame map. shownRows leaves it empty because it drives a single
    // frame.
    QString frame;
    // objectName of the widget to drive, looked up through FrameUnderTest::control.
    QString control;
    Input input;
    // Key name, text to type or paste, or empty for clicks.
    QString argument;
};

QList<Step> repeated(const Step &step, int times)
{
    // Returns times copies of step. It is used for runs of identical key presses, such as the 90
    // Right presses that turn the stamp to 90.
    return QList<Step>(times, step);
}

} // namespace

// Registering Probe and Step with the meta-type system lets QTest::addColumn and QFETCH carry
// them, and lists of them, in data tables.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(Step)

class TestOverlayFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void borderLoad_data();
    void borderLoad();
    void textLoad_data();
    void textLoad();
    void stampLoad_data();
    void stampLoad();

    void borderInput_data();
    void borderInput();
    void textInput_data();
    void textInput();
    void stampInput_data();
    void stampInput();

    void opacityAndColour_data();
    void opacityAndColour();
    void fontSizeBox_data();
    void fontSizeBox();
    void fontAndScaleFollowLoads_data();
    void fontAndScaleFollowLoads();
    void shownRows_data();
    void shownRows();
    void stampDialog_data();
    void stampDialog();
    void texts_data();
    void texts();

    void moduleEnabled_data();
    void moduleEnabled();
    void noRecordNoReport_data();
    void noRecordNoReport();

    void engineResult_data();
    void engineResult();

    void storedRangesAreTheControls_data();
    void storedRangesAreTheControls();
    void storedFontSizeIsTheBoxes();
    void textKeepsToItsField_data();
    void textKeepsToItsField();

private:
    // One temporary folder for the whole run, removed when the test object is destroyed.
    // stampDialog makes a subfolder per row in it, and engineResult writes its stamp file there.
    QTemporaryDir temp;
};

void TestOverlayFrames::initTestCase()
{
    // Without a valid temporary folder, stampDialog and engineResult cannot write their files, so
    // the run stops here.
    QVERIFY(temp.isValid());
    // The changed text record uses this family.
    QCOMPARE(shownFamily(QFont(QStringLiteral("Liberation Serif"))), QStringLiteral("Liberation Serif"));
}

void TestOverlayFrames::borderLoad_data()
{
    // Each row gives the control name, what it shows after loading defaults, and what it shows
    // after loading changedBorder().
    addLoadColumns();
    QTest::newRow("widthSpinBox") << "widthSpinBox" << "0" << "200";
    QTest::newRow("rSpinBox") << "rSpinBox" << "0" << "255";
    QTest::newRow("gSpinBox") << "gSpinBox" << "0" << "128";
    QTest::newRow("bSpinBox") << "bSpinBox" << "0" << "0";
    QTest::newRow("opacitySlider") << "opacitySlider" << "255" << "64";
    QTest::newRow("opacityValueLabel") << "opacityValueLabel" << "255" << "64";
}

void TestOverlayFrames::borderLoad()
{
    checkLoad(makeFrame(QStringLiteral("IQBorderFrame")), changedBorder(),
              {"opacitySlider", "opacityValueLabel"});
}

void TestOverlayFrames::textLoad_data()
{
    addLoadColumns();
    QTest::newRow("plainTextEdit") << "plainTextEdit" << "" << "Line 1\nLine 2";
    // The expected default family also goes through shownFamily, since a default QFont may resolve
    // to a different family on each platform.
    QTest::newRow("fontComboBox") << "fontComboBox" << shownFamily(QFont()) << "Liberation Serif";
    QTest::newRow("styleComboBox") << "styleComboBox" << "Normal" << "Italic";
    QTest::newRow("rSpinBox") << "rSpinBox" << "0" << "0";
    QTest::newRow("gSpinBox") << "gSpinBox" << "0" << "128";
    QTest::newRow("bSpinBox") << "bSpinBox" << "0" << "255";
    QTest::newRow("opacitySlider") << "opacitySlider" << "255" << "64";
    QTest::newRow("opacityValueLabel") << "opacityValueLabel" << "255" << "64";
    // Combo boxes show item text. TextFixedPixels is "Free", and the default textPosition 4 is
    // item 4, "Bottom Right", of the position list in texts_data.
    QTest::newRow("sizeComboBox") << "sizeComboBox" << "Auto" << "Free";
    QTest::newRow("fontSizeComboBox") << "fontSizeComboBox" << "28" << "300";
    // The scale box shows textScale as a percent: the default 0.1 shows 10 and the changed 1.0
    // shows 100.
    QTest::newRow("textScaleSpinBox") << "textScaleSpinBox" << "10" << "100";
    QTest::newRow("angelSlider") << "angelSlider" << "0" << "360";
    QTest::newRow("angelValueLabel") << "angelValueLabel" << "0" << "360";
    QTest::newRow("positionComboBox") << "positionComboBox" << "Bottom Right" << "Custom";
    QTest::newRow("xSpinBox") << "xSpinBox" << "0" << "10000";
    QTest::newRow("ySpinBox") << "ySpinBox" << "0" << "20";
}

void TestOverlayFrames::textLoad()
{
    checkLoad(makeFrame(QStringLiteral("IQTextFrame")), changedText(),
              {"opacitySlider", "opacityValueLabel", "textScaleSpinBox", "angelValueLabel"});
}

void TestOverlayFrames::stampLoad_data()
{
    addLoadColumns();
    // The 30 x 30 watermark fills the label's 120 pixels of height.
    QTest::newRow("watermarkLabel") << "watermarkLabel" << "" << "120x120 pixmap";
    QTest::newRow("opacitySlider") << "opacitySlider" << "255" << "64";
    QTest::newRow("opacitylValueLabel") << "opacitylValueLabel" << "255" << "64";
    // The default scale mode is item 0, "of image width". StampPercentOfStamp shows as item 2, "of
    // stamp".
    QTest::newRow("scaleModeComboBox") << "scaleModeComboBox" << "of image width" << "of stamp";
    QTest::newRow("scaleSpinBox") << "scaleSpinBox" << "10" << "100";
    QTest::newRow("angelSlider") << "angelSlider" << "0" << "360";
    QTest::newRow("angelValueLabel") << "angelValueLabel" << "0" << "360";
    // The stamp's default position is item 0, "Top Left", unlike the text frame's Bottom Right.
    QTest::newRow("positionComboBox") << "positionComboBox" << "Top Left" << "Custom";
    QTest::newRow("xSpinBox") << "xSpinBox" << "0" << "10000";
    QTest::newRow("ySpinBox") << "ySpinBox" << "0" << "20";
}

void TestOverlayFrames::stampLoad()
{
    checkLoad(makeFrame(QStringLiteral("IQImageStampFrame")), changedStamp(),
              {"watermarkLabel", "opacitylValueLabel", "scaleSpinBox", "angelValueLabel"});
}

void TestOverlayFrames::borderInput_data()
{
    // Input rows hold the record to load, the control, the input kind, its argument, the expected
    // settingsDiff lines, and the module of each report in order. Typed arguments can report more
    // than once; for example, "200" expects three entries.
    addInputColumns();
    const IQConvertSettings defaults;
    // Expects a single report naming the border module.
    const QList<int> one{ConvertModule::Border};

    QTest::newRow("width, Up") << defaults << "widthSpinBox" << Input::Key << "Up"
                               << QStringList{"borderWidth: 0 -> 1"} << one;
    QTest::newRow("width, typed 200") << defaults << "widthSpinBox" << Input::ReplaceText << "200"
                                      << QStringList{"borderWidth: 0 -> 200"} << QList<int>{64, 64, 64};
    // Starting at 1 shows that Down reaches 0, the bottom of the width box, and writes it.
    QTest::newRow("width, down to 0") << record([](IQConvertSettings &s) { s.borderWidth = 1; })
                                      << "widthSpinBox" << Input::Key << "Down"
                                      << QStringList{"borderWidth: 1 -> 0"} << one;
    // A chosen colour keeps the loaded opacity.
    QTest::newRow("red box, opacity 64")
        << record([](IQConvertSettings &s) { s.borderColor = QColor(0, 0, 0, 64); }) << "rSpinBox"
        << Input::Key << "Up" << QStringList{"borderColor: #40000000 -> #40010000"} << one;
    // Typing 255 into the blue box leaves the default black's red, green and alpha alone, so
    // #ff000000 becomes #ff0000ff.
    QTest::newRow("blue box typed") << defaults << "bSpinBox" << Input::ReplaceText << "255"
                                    << QStringList{"borderColor: #ff000000 -> #ff0000ff"}
                                    << QList<int>{64, 64, 64};
    // The slider drives borderColor's alpha. One Left press takes it from 255 to 254 (hex ff to
    // fe), and Home takes it to 0.
    QTest::newRow("opacity, Left") << defaults << "opacitySlider" << Input::Key << "Left"
                                   << QStringList{"borderColor: #ff000000 -> #fe000000"} << one;
    QTest::newRow("opacity, Home") << defaults << "opacitySlider" << Input::Key << "Home"
                                   << QStringList{"borderColor: #ff000000 -> #00000000"} << one;
    // Even with borderEnabled false, the row expects the same write and report as with the module
    // on.
    QTest::newRow("opacity, module off")
        << record([](IQConvertSettings &s) { s.borderEnabled = false; }) << "opacitySlider"
        << Input::Key << "Home" << QStringList{"borderColor: #ff000000 -> #00000000"} << one;
}

void TestOverlayFrames::borderInput()
{
    checkInput(makeFrame(QStringLiteral("IQBorderFrame")));
}

void TestOverlayFrames::textInput_data()
{
    addInputColumns();
    const IQConvertSettings defaults;
    // free preloads TextFixedPixels so the font size box is in use. custom preloads PositionCustom
    // with X 5 and Y 7, so the coordinate boxes start from known values.
    const IQConvertSettings free = record([](IQConvertSettings &s) { s.textSizeMode = TextFixedPixels; });
    const IQConvertSettings custom = record([](IQConvertSettings &s) {
        s.textPosition = PositionCustom;
        s.textX = 5;
        s.textY = 7;
    });
    const QList<int> one{ConvertModule::Text};

    QTest::newRow("text") << defaults << "plainTextEdit" << Input::Type << "Hi"
                          << QStringList{"watermarkText: \"\" -> \"Hi\""} << QList<int>{128, 128};
    // The expected "\na" shows the cursor sits at the start of the loaded text when Return is
    // pressed.
    QTest::newRow("second line") << record([](IQConvertSettings &s) { s.watermarkText = QStringLiteral("a"); })
                                 << "plainTextEdit" << Input::Key << "Return"
                                 << QStringList{"watermarkText: \"a\" -> \"\na\""} << one;
    // Typing the start of a name picks the first family it fits (a space
    // would open the list); the font keeps all but its family.
    QFont mono;
    // The expected font is a default QFont whose families list holds just this name. It is
    // compared through toString, so every other font attribute must match the default.
    mono.setFamilies({QStringLiteral("Liberation Mono")});
    QTest::newRow("font by name") << defaults << "fontComboBox" << Input::Type << "Liberation"
                                  << QStringList{QStringLiteral("textFont: %1 -> %2")
                                                     .arg(QFont().toString(), mono.toString())}
                                  << one;
    // Style indices follow the item order in texts_data: Down from Normal gives 1 (Bold), and End
    // gives 2 (Italic).
    QTest::newRow("style, Down") << defaults << "styleComboBox" << Input::Key << "Down"
                                 << QStringList{"textStyle: 0 -> 1"} << one;
    QTest::newRow("style, End") << defaults << "styleComboBox" << Input::Key << "End"
                                << QStringList{"textStyle: 0 -> 2"} << one;
    QTest::newRow("green box typed") << defaults << "gSpinBox" << Input::ReplaceText << "255"
                                     << QStringList{"textColor: #ff000000 -> #ff00ff00"}
                                     << QList<int>{128, 128, 128};
    // Loading alpha 64 (hex 40) and stepping red up by one gives #40010000.
    QTest::newRow("red box, opacity 64")
        << record([](IQConvertSettings &s) { s.textColor = QColor(0, 0, 0, 64); }) << "rSpinBox"
        << Input::Key << "Up" << QStringList{"textColor: #40000000 -> #40010000"} << one;
    QTest::newRow("opacity, Left") << defaults << "opacitySlider" << Input::Key << "Left"
                                   << QStringList{"textColor: #ff000000 -> #fe000000"} << one;
    QTest::newRow("opacity, module off")
        << record([](IQConvertSettings &s) { s.textEnabled = false; }) << "opacitySlider"
        << Input::Key << "Home" << QStringList{"textColor: #ff000000 -> #00000000"} << one;
    // Size mode items are Auto (0) and Free (1). Down from the default Auto and Up from a loaded
    // Free switch textSizeMode between them.
    QTest::newRow("size mode Free") << defaults << "sizeComboBox" << Input::Key << "Down"
                                    << QStringList{"textSizeMode: 0 -> 1"} << one;
    QTest::newRow("size mode Auto") << free << "sizeComboBox" << Input::Key << "Up"
                                    << QStringList{"textSizeMode: 1 -> 0"} << one;
    // Typing 72 over 28 expects two reports, while the diff shows only the final 72.
    QTest::newRow("pixel size typed") << free << "fontSizeComboBox" << Input::ReplaceText << "72"
                                      << QStringList{"textPixelSize: 28 -> 72"} << QList<int>{128, 128};
    // The scale box counts percent of textScale. Up adds 10 (0.1 to 0.2), typing 30 stores 0.3,
    // and PgUp ends at 100, that is 1.0.
    QTest::newRow("scale, Up") << defaults << "textScaleSpinBox" << Input::Key << "Up"
                               << QStringList{"textScale: 0.1 -> 0.2"} << one;
    QTest::newRow("scale typed 30") << defaults << "textScaleSpinBox" << Input::ReplaceText << "30"
                                    << QStringList{"textScale: 0.1 -> 0.3"} << one;
    QTest::newRow("scale, PgUp") << defaults << "textScaleSpinBox" << Input::Key << "PgUp"
                                << QStringList{"textScale: 0.1 -> 1"} << one;
    QTest::newRow("scale, module off")
        << record([](IQConvertSettings &s) { s.textEnabled = false; }) << "textScaleSpinBox"
        << Input::Key << "Up" << QStringList{"textScale: 0.1 -> 0.2"} << one;
    // End takes the angle slider to its top, 360, the same value the changed records load.
    QTest::newRow("angle, End") << defaults << "angelSlider" << Input::Key << "End"
                                << QStringList{"textAngle: 0 -> 360"} << one;
    // End picks the last position item, Custom (7), starting from the default 4.
    QTest::newRow("position Custom") << defaults << "positionComboBox" << Input::Key << "End"
                                     << QStringList{"textPosition: 4 -> 7"} << one;
    // Leaving Custom keeps the coordinates.
    QTest::newRow("position from Custom") << custom << "positionComboBox" << Input::Key << "Home"
                                          << QStringList{"textPosition: 7 -> 0"} << one;
    QTest::newRow("x, Up") << custom << "xSpinBox" << Input::Key << "Up"
                           << QStringList{"textX: 5 -> 6"} << one;
    // Typing the five characters of 10000 expects five reports, and the record holds all of 10000.
    QTest::newRow("y typed 10000") << custom << "ySpinBox" << Input::ReplaceText << "10000"
                                   << QStringList{"textY: 7 -> 10000"} << QList<int>(5, 128);
}

void TestOverlayFrames::textInput()
{
    checkInput(makeFrame(QStringLiteral("IQTextFrame")));
}

void TestOverlayFrames::stampInput_data()
{
    addInputColumns();
    const IQConvertSettings defaults;
    // Builds a record whose only change is stampScaleMode, so scale box rows can start in each
    // mode, including the unlisted 7.
    const auto mode = [](int m) { return record([m](IQConvertSettings &s) { s.stampScaleMode = m; }); };
    const QList<int> one{ConvertModule::ImageStamp};

    QTest::newRow("opacity, Home") << defaults << "opacitySlider" << Input::Key << "Home"
                                   << QStringList{"stampOpacity: 255 -> 0"} << one;
    // The box then shows the other percentage, silently.
    QTest::newRow("mode of stamp") << defaults << "scaleModeComboBox" << Input::Key << "End"
                                   << QStringList{"stampScaleMode: 0 -> 2"} << one;
    // Down gives StampPercentOfImageHeight (1). The next two rows show that both the width and the
    // height modes edit stampPercentOfImage.
    QTest::newRow("mode of height") << defaults << "scaleModeComboBox" << Input::Key << "Down"
                                    << QStringList{"stampScaleMode: 0 -> 1"} << one;
    QTest::newRow("scale of width") << defaults << "scaleSpinBox" << Input::Key << "Up"
                                    << QStringList{"stampPercentOfImage: 10 -> 11"} << one;
    QTest::newRow("scale of height") << mode(StampPercentOfImageHeight) << "scaleSpinBox" << Input::Key
                                     << "Up" << QStringList{"stampPercentOfImage: 10 -> 11"} << one;
    // In the of-stamp mode the box edits stampPercentOfStamp, whose default 50 is where the diff
    // starts.
    QTest::newRow("scale of stamp, typed 70") << mode(StampPercentOfStamp) << "scaleSpinBox"
                                              << Input::ReplaceText << "70"
                                              << QStringList{"stampPercentOfStamp: 50 -> 70"} << one;
    // With the unrecognised mode 7 stored, Up on the scale box changes no field, yet the row still
    // expects one stamp report.
    QTest::newRow("scale, unknown mode") << mode(7) << "scaleSpinBox" << Input::Key << "Up"
                                         << QStringList() << one;
    QTest::newRow("scale, module off")
        << record([](IQConvertSettings &s) { s.stampEnabled = false; }) << "scaleSpinBox"
        << Input::Key << "Up" << QStringList{"stampPercentOfImage: 10 -> 11"} << one;
    QTest::newRow("angle, End") << defaults << "angelSlider" << Input::Key << "End"
                                << QStringList{"stampAngle: 0 -> 360"} << one;
    QTest::newRow("position Custom") << defaults << "positionComboBox" << Input::Key << "End"
                                     << QStringList{"stampPosition: 0 -> 7"} << one;
    // Typing 10000 into X expects five entries, one for each character.
    QTest::newRow("x typed 10000") << defaults << "xSpinBox" << Input::ReplaceText << "10000"
                                   << QStringList{"stampX: 0 -> 10000"} << QList<int>(5, 256);
    QTest::newRow("y, Up") << defaults << "ySpinBox" << Input::Key << "Up"
                           << QStringList{"stampY: 0 -> 1"} << one;
    // Removing a loaded 20 x 10 stamp leaves a null image in the record. settingsDiff describes
    // images by their size or as null.
    QTest::newRow("remove") << record([](IQConvertSettings &s) { s.stampImage = filled(20, 10, Qt::red); })
                            << "removeButn" << Input::Click << ""
                            << QStringList{"stampImage: 20x10 image -> null image"} << one;
}

void TestOverlayFrames::stampInput()
{
    checkInput(makeFrame(QStringLiteral("IQImageStampFrame")));
}

void TestOverlayFrames::opacityAndColour_data()
{
    QTest::addColumn<QString>("frameClass");
    // These two frames hold a colour whose alpha the opacity slider sets. The stamp frame keeps a
    // separate stampOpacity.
    QTest::newRow("border") << "IQBorderFrame";
    QTest::newRow("text") << "IQTextFrame";
}

// The chooser has no opacity: a colour picked there takes the slider's; the
// slider changes the alpha only.
void TestOverlayFrames::opacityAndColour()
{
    QFETCH(QString, frameClass);

    FrameUnderTest f = makeFrame(frameClass);
    QVERIFY(f.show());
    IQConvertSettings settings;
    f.load(&settings);
    // A reference into settings, so each check below reads what the frame has just written.
    QColor &color = frameClass == QLatin1String("IQBorderFrame") ? settings.borderColor : settings.textColor;
    QWidget *slider = f.control(QStringLiteral("opacitySlider"));
    auto *valueLabel = f.control<QLabel>(QStringLiteral("opacityValueLabel"));

    // slideTo reaches 100 with ten PageUp presses, and 100 is hex 64, the alpha in #64000000.
    slideTo(slider, 100);
    QCOMPARE(color.name(QColor::HexArgb), QStringLiteral("#64000000"));
    // White typed box by box keeps alpha 100, giving #64ffffff.
    typeColor(f, Qt::white);
    QCOMPARE(color.name(QColor::HexArgb), QStringLiteral("#64ffffff"));
    QCOMPARE(valueLabel->text(), QStringLiteral("100"));

    // Home drops only the alpha to 0; the white picked above stays, giving #00ffffff.
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(color.name(QColor::HexArgb), QStringLiteral("#00ffffff"));
    QCOMPARE(valueLabel->text(), QStringLiteral("0"));

    // The loaded alpha is the one a new colour gets.
    IQConvertSettings faint;
    (frameClass == QLatin1String("IQBorderFrame") ? faint.borderColor : faint.textColor) =
        QColor(0, 0, 0, 30);
    // A second load switches the same frame to a new record. Its alpha 30 (hex 1e) must carry into
    // the blue typed next, giving #1e0000ff.
    f.load(&faint);
    typeColor(f, QColor(0, 0, 255));
    QCOMPARE((frameClass == QLatin1String("IQBorderFrame") ? faint.borderColor : faint.textColor)
                 .name(QColor::HexArgb),
             QStringLiteral("#1e0000ff"));
}

void TestOverlayFrames::fontSizeBox_data()
{
    // shown is the box text after the input, pixelSize what the record holds, and reports how many
    // reports the frame sends.
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("reports");

    // A value below the stored range is shown as typed but stored raised to 9. 999 arrives as
    // three keystrokes, gives three reports, and is stored as 300.
    QTest::newRow("5 gives 9") << Input::ReplaceText << "5" << "5" << 9 << 1;
    QTest::newRow("999 gives 300") << Input::ReplaceText << "999" << "999" << 300 << 3;
    // "\b" as the replacement empties the box, and an empty size is stored as 9 with one report.
    QTest::newRow("emptied gives 9") << Input::ReplaceText << "\b" << "" << 9 << 1;
    QTest::newRow("letters refused") << Input::Type << "ab" << "28" << 28 << 0;
    // The box drops the minus sign, so only 4 is shown, and 4 is stored raised to 9.
    QTest::newRow("sign refused") << Input::ReplaceText << "-4" << "4" << 9 << 1;
    // Click rows pick an entry from the open list instead of typing.
    QTest::newRow("popup entry 72") << Input::Click << "72" << "72" << 72 << 1;
}

// The box shows what was typed; the record gets a size the engine can draw.
void TestOverlayFrames::fontSizeBox()
{
    QFETCH(Input, input);
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    QFETCH(int, pixelSize);
    QFETCH(int, reports);

    FrameUnderTest f = makeFrame(QStringLiteral("IQTextFrame"));
    QVERIFY(f.show());
    IQConvertSettings settings;
    // Free size mode is loaded so the font size box is the visible one, as shownRows checks.
    settings.textSizeMode = TextFixedPixels;
    f.load(&settings);
    auto *box = f.control<QComboBox>(QStringLiteral("fontSizeComboBox"));
    // The spy is created after the load, so reports sent while loading are not counted.
    ReportSpy spy(f.frame.get());

    // Click means picking from the drop-down list; every other input goes through applyInput.
    if (input == Input::Click)
        pickFromPopup(box, argument);
    else
        applyInput(box, input, argument);

    QCOMPARE(box->currentText(), shown);
    QCOMPARE(settings.textPixelSize, pixelSize);
    QCOMPARE(spy.count(), reports);
    // Typed sizes are never added to the list.
    QCOMPARE(box->count(), QFontDatabase::standardSizes().size());
}

void TestOverlayFrames::fontAndScaleFollowLoads_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("familyShown");
    QTest::addColumn<int>("scaleShown");
    QTest::addColumn<double>("scaleStepUp");

    // scaleShown is textScale as a percent, and scaleStepUp is the record after one Up press: 0.3
    // shows 30 and steps to 0.4.
    QTest::newRow("Liberation Serif, 0.3") << "Liberation Serif" << 0.3 << true << 30 << 0.4;
    QTest::newRow("Liberation Mono, 0.5") << "Liberation Mono" << 0.5 << true << 50 << 0.6;
    // The box shows a stand-in; the record keeps the family it names.
    QTest::newRow("missing family, 0.15") << "Vellumix Missing Family" << 0.15 << false << 15 << 0.25;
}

// A load sets the font box and the scale box too, silently, and the next
// load (the defaults) sets them back: a step of the scale box starts from
// what the record holds.
void TestOverlayFrames::fontAndScaleFollowLoads()
{
    QFETCH(QString, family);
    QFETCH(double, scale);
    QFETCH(bool, familyShown);
    QFETCH(int, scaleShown);
    QFETCH(double, scaleStepUp);

    FrameUnderTest f = makeFrame(QStringLiteral("IQTextFrame"));
    QVERIFY(f.show());
    auto *fonts = f.control<QFontComboBox>(QStringLiteral("fontComboBox"));
    auto *scaleBox = f.control<QSpinBox>(QStringLiteral("textScaleSpinBox"));
    // Collects signals the frame emits from here on; the three loads below must emit none.
    const SignalRecorder recorder(f.frame.get());

    // a stays untouched as the reference. first is the copy the frame is loaded with, so any write
    // made by a load shows up in settingsDiff(a, first).
    const IQConvertSettings a = record([&](IQConvertSettings &s) {
        s.textFont = QFont(family);
        s.textScale = scale;
    });
    IQConvertSettings first = a;
    f.load(&first);
    // A family the font box cannot show is not compared on the box. The record's family is still
    // checked below.
    if (familyShown)
        QCOMPARE(fonts->currentText(), family);
    QCOMPARE(scaleBox->value(), scaleShown);

    IQConvertSettings defaults;
    // Loading defaults must move both boxes back, to the default font's shown family and to 10,
    // the percent of the default 0.1.
    f.load(&defaults);
    QCOMPARE(fonts->currentText(), shownFamily(QFont()));
    QCOMPARE(scaleBox->value(), 10);

    // Reloading first is followed by three checks: no signal across all three loads, and neither
    // record changed by being loaded.
    f.load(&first);
    QCOMPARE(recorder.emitted().join(QLatin1String("; ")), QString());
    QCOMPARE(settingsDiff(a, first).join(QLatin1String("; ")), QString());
    QCOMPARE(settingsDiff(IQConvertSettings(), defaults).join(QLatin1String("; ")), QString());

    // For the missing family row, 0.15 steps to 0.25.
    QTest::keyClick(scaleBox, Qt::Key_Up);
    QCOMPARE(first.textScale, scaleStepUp);
}

void TestOverlayFrames::shownRows_data()
{
    // Loads the record, applies the inputs, then checks which of the rows
    // that come and go are shown.
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<IQConvertSettings>("settings");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const IQConvertSettings defaults;
    // Sets Free size and Custom position for text and stamp alike, so one record serves both
    // frames' rows.
    const IQConvertSettings freeCustom = record([](IQConvertSettings &s) {
        s.textSizeMode = TextFixedPixels;
        s.textPosition = PositionCustom;
        s.stampPosition = PositionCustom;
    });

    // Defaults are Auto size and a non-Custom position, so the font row shows while the size box
    // and the position row do not.
    QTest::newRow("text, defaults") << "IQTextFrame" << defaults << QList<Step>()
                                    << QStringList{"fontWidget"}
                                    << QStringList{"fontSizeComboBox", "positionWidget"};
    QTest::newRow("text, Free and Custom loaded")
        << "IQTextFrame" << freeCustom << QList<Step>()
        << QStringList{"fontSizeComboBox", "positionWidget"} << QStringList{"fontWidget"};
    // Down on size picks Free and End on position picks Custom. The steps leave frame empty
    // because shownRows drives a single frame.
    QTest::newRow("text, Free and Custom picked")
        << "IQTextFrame" << defaults
        << QList<Step>{{"", "sizeComboBox", Input::Key, "Down"}, {"", "positionComboBox", Input::Key, "End"}}
        << QStringList{"fontSizeComboBox", "positionWidget"} << QStringList{"fontWidget"};
    // Up from Custom lands on Bottom Center and Up from Free on Auto, hiding the size box and the
    // position row again.
    QTest::newRow("text, Auto and Center picked")
        << "IQTextFrame" << freeCustom
        << QList<Step>{{"", "sizeComboBox", Input::Key, "Up"}, {"", "positionComboBox", Input::Key, "Up"}}
        << QStringList{"fontWidget"} << QStringList{"fontSizeComboBox", "positionWidget"};
    // The stamp frame has no size rows. Only positionWidget comes and goes, and in these rows it
    // shows only for Custom.
    QTest::newRow("stamp, defaults") << "IQImageStampFrame" << defaults << QList<Step>() << QStringList()
                                     << QStringList{"positionWidget"};
    QTest::newRow("stamp, Custom loaded") << "IQImageStampFrame" << freeCustom << QList<Step>()
                                          << QStringList{"positionWidget"} << QStringList();
    QTest::newRow("stamp, Custom picked")
        << "IQImageStampFrame" << defaults << QList<Step>{{"", "positionComboBox", Input::Key, "End"}}
        << QStringList{"positionWidget"} << QStringList();
    QTest::newRow("stamp, Custom left")
        << "IQImageStampFrame" << freeCustom << QList<Step>{{"", "positionComboBox", Input::Key, "Up"}}
        << QStringList() << QStringList{"positionWidget"};
}

void TestOverlayFrames::shownRows()
{
    QFETCH(QString, frameClass);
    QFETCH(IQConvertSettings, settings);
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    FrameUnderTest f = makeFrame(frameClass);
    QVERIFY(f.show());
    // show() has to come first, because isVisible is false for any widget whose window is not
    // shown.
    f.load(&settings);
    for (const Step &step : steps)
        applyInput(f.control(step.control), step.input, step.argument);

    for (const QString &name : shown)
        QVERIFY2(f.control(name)->isVisible(), qPrintable(name + QLatin1String(" hidden")));
    for (const QString &name : hidden)
        QVERIFY2(!f.control(name)->isVisible(), qPrintable(name + QLatin1String(" shown")));
}

void TestOverlayFrames::stampDialog_data()
{
    // file: what the user picks in the dialog (written to a folder of its
    // own), empty to cancel.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("folderStored");

    // A real PNG is encoded in memory so the good row loads a 20 x 10 red picture the checks can
    // recognise.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        filled(20, 10, Qt::red).save(&buffer, "PNG");
    }
    QTest::newRow("PNG") << "stamp.png" << png << "" << true << true;
    // The name says PNG but the bytes are plain text, so loading fails with "Open Failed.". The
    // folder is still stored because a file was picked.
    QTest::newRow("text named .png") << "notes.png" << QByteArray("not a picture\n") << "Open Failed."
                                     << false << true;
    // Two 2 x 2 frames on a canvas of which four copies pass the readers'
    // allocation limit: refused before it is read.
    QTest::newRow("WebP canvas past the limit")
        << "canvas.webp"
        << fixtures::animationOnCanvas(fixtures::CanvasFormat::Webp, QSize(12000, 12000),
                                       {QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)})
        << "Open Failed." << false << true;
    // An empty file name makes the dialog handler reject. Nothing loads, and the stored folder
    // stays the start folder.
    QTest::newRow("cancelled") << "" << QByteArray() << "" << false << false;
}

void TestOverlayFrames::stampDialog()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(bool, loaded);
    QFETCH(bool, folderStored);

    QDir root(temp.path());
    // The data tag, with spaces turned into underscores, names a folder per row, for example
    // text_named_.png, so rows do not share files.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    QVERIFY(root.mkpath(tag + QLatin1String("/start")));
    QVERIFY(root.mkpath(tag + QLatin1String("/stamps")));
    const QString start = root.filePath(tag + QLatin1String("/start"));
    const QString stamps = root.filePath(tag + QLatin1String("/stamps"));
    // The dialog must open in this start folder. After an accepted pick the stored folder should
    // become stamps, which is how the check below tells the two cases apart.
    IQSettings::instance()->setLastStampDir(start);
    QString picked;
    // The file is written only when one is picked; the cancelled row leaves picked empty.
    if (!file.isEmpty()) {
        picked = QDir(stamps).filePath(file);
        QFile out(picked);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(content) == content.size());
    }

    FrameUnderTest f = makeFrame(QStringLiteral("IQImageStampFrame"));
    QVERIFY(f.show());
    IQConvertSettings settings;
    f.load(&settings);
    auto *remove = f.control<QPushButton>(QStringLiteral("removeButn"));
    // With no stamp loaded, Remove starts disabled.
    QVERIFY(!remove->isEnabled());
    ReportSpy spy(f.frame.get());

    DialogLook look;
    // Handles the file dialog when it opens: it records how the dialog looks, then either rejects
    // it or types the path and accepts.
    ModalAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
        look = lookAt(dialog);
        if (picked.isEmpty())
            dialog->reject();
        else
            typeAndAccept({picked})(dialog);
    });
    // Every message box is answered with Ok, and its texts and titles are kept for the checks.
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QTest::mouseClick(f.control(QStringLiteral("selectButn")), Qt::LeftButton);

    QVERIFY(answer.seen);
    QCOMPARE(look.title, QStringLiteral("Select watermark"));
    QCOMPARE(look.directory, start);
    QCOMPARE(look.nameFilters, QStringList{stampFilter()});
    QCOMPARE(look.fileMode, QFileDialog::ExistingFile);
    QCOMPARE(look.acceptMode, QFileDialog::AcceptOpen);

    // A failed load must show exactly one box saying "Open Failed."; successful and cancelled
    // picks show none.
    QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!boxes.seen.isEmpty())
        QCOMPARE(boxes.seen.first().title, QApplication::applicationDisplayName());
    // The folder is stored for every accepted pick, whether or not the file loads; cancel keeps
    // start.
    QCOMPARE(IQSettings::instance()->lastStampDir(), folderStored ? stamps : start);
    const QString label = shownValue(f.control(QStringLiteral("watermarkLabel")));
    if (loaded) {
        // The 20 x 10 red PNG must arrive unchanged, and the diff from a default record must show
        // only the image. Scaling 20 x 10 to a height of 120 gives the 240-pixel width checked
        // next.
        QCOMPARE(settings.stampImage.size(), QSize(20, 10));
        QCOMPARE(settings.stampImage.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(settingsDiff(IQConvertSettings(), settings).join(QLatin1String("; ")),
                 QStringLiteral("stampImage: null image -> 20x10 image"));
        // Scaled to the label's height of 120.
        QCOMPARE(label, QStringLiteral("240x120 pixmap"));
        QVERIFY(remove->isEnabled());
        QCOMPARE(spy.modules(), QList<int>{ConvertModule::ImageStamp});

        // Remove undoes it all and cannot be pressed again.
        QTest::mouseClick(remove, Qt::LeftButton);
        // After Remove the record's image is null, the label is blank and the button is disabled
        // again. The spy counts two reports, one for the load and one for the removal.
        QVERIFY(settings.stampImage.isNull());
        QCOMPARE(shownValue(f.control(QStringLiteral("watermarkLabel"))), QString());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(spy.count(), 2);
    } else {
        // Nothing loaded: the record equals the defaults, the label is blank, Remove stays off,
        // and no report is sent.
        QCOMPARE(settingsDiff(IQConvertSettings(), settings).join(QLatin1String("; ")), QString());
        QCOMPARE(label, QString());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(spy.count(), 0);
    }
}

void TestOverlayFrames::texts_data()
{
    // Position indices used elsewhere refer to this order: 0 Top Left, 3 Top Right, 4 Bottom
    // Right, 6 Bottom Center, 7 Custom.
    const char *positions =
        "Top Left|Bottom Left|Center|Top Right|Bottom Right|Top Center|Bottom Center|Custom";
    // Each entry gives the frame class, widget name, property and expected value. Item lists are
    // joined with |, and booleans and numbers are written as text.
    addTextRows({
        {"IQBorderFrame", "widthDescLabel", "text", "Width:"},
        {"IQBorderFrame", "pixelLabel", "text", "Pixels"},
        {"IQBorderFrame", "colorLabel", "text", "Color:"},
        {"IQBorderFrame", "opacityLabel", "text", "Opacity:"},
        {"IQTextFrame", "plainTextEdit", "maximumBlockCount", "256"},
        {"IQTextFrame", "plainTextEdit", "acceptDrops", "false"},
        {"IQTextFrame", "fontDescLabel", "text", "Font:"},
        {"IQTextFrame", "fontComboBox", "editable", "false"},
        {"IQTextFrame", "styleDescLabel", "text", "Style:"},
        {"IQTextFrame", "styleComboBox", "items", "Normal|Bold|Italic"},
        {"IQTextFrame", "colorDescLabel", "text", "Color:"},
        {"IQTextFrame", "opacityLabel", "text", "Opacity:"},
        {"IQTextFrame", "sizeDescLabel", "text", "Size:"},
        {"IQTextFrame", "sizeComboBox", "items", "Auto|Free"},
        {"IQTextFrame", "fontSizeComboBox", "items", "6|7|8|9|10|11|12|14|16|18|20|22|24|26|28|36|48|72"},
        {"IQTextFrame", "precentLabel", "text", "% "},
        {"IQTextFrame", "scaleDescLabel", "text", "of image width"},
        {"IQTextFrame", "angelDescLabel", "text", "Angel:"},
        {"IQTextFrame", "positionDescLabel", "text", "Position:"},
        {"IQTextFrame", "positionComboBox", "items", positions},
        {"IQTextFrame", "xDescLabel", "text", "X:"},
        {"IQTextFrame", "yDescLabel", "text", "Y:"},
        {"IQImageStampFrame", "selectButn", "toolTip", "Select Stamp"},
        {"IQImageStampFrame", "selectButn", "text", ""},
        {"IQImageStampFrame", "removeButn", "toolTip", "Remove Stamp"},
        {"IQImageStampFrame", "removeButn", "text", ""},
        {"IQImageStampFrame", "opacitylDescLabel", "text", "Opacity:"},
        {"IQImageStampFrame", "scaleDescLabel", "text", "Scale:"},
        {"IQImageStampFrame", "label", "text", "%"},
        {"IQImageStampFrame", "scaleModeComboBox", "items", "of image width|of image height|of stamp"},
        {"IQImageStampFrame", "angelDescLabel", "text", "Angel:"},
        {"IQImageStampFrame", "positionDescLabel", "text", "Position:"},
        {"IQImageStampFrame", "positionComboBox", "items", positions},
        {"IQImageStampFrame", "xDescLabel", "text", "X:"},
        {"IQImageStampFrame", "yDescLabel", "text", "Y:"},
    });
}

void TestOverlayFrames::texts()
{
    QFETCH(QString, frameClass);
    checkText(makeFrame(frameClass));
}

void TestOverlayFrames::moduleEnabled_data()
{
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<IQConvertSettings>("settings");
    QTest::addColumn<QStringList>("inputs");

    // Each changed record is switched back on, so the module's inputs are checked with non-default
    // values loaded.
    IQConvertSettings border = changedBorder();
    border.borderEnabled = true;
    IQConvertSettings text = changedText();
    text.textEnabled = true;
    IQConvertSettings stamp = changedStamp();
    stamp.stampEnabled = true;
    QTest::newRow("border") << "IQBorderFrame" << border << QStringList{"colorWidget", "widthSpinBox"};
    QTest::newRow("text") << "IQTextFrame" << text
                          << QStringList{"plainTextEdit", "styleComboBox", "fontComboBox", "colorWidget",
                                         "sizeComboBox", "fontSizeComboBox", "angelSlider",
                                         "positionComboBox", "xSpinBox", "ySpinBox"};
    QTest::newRow("image") << "IQImageStampFrame" << stamp
                           << QStringList{"selectButn", "removeButn", "opacitySlider", "scaleModeComboBox",
                                          "angelSlider", "positionComboBox", "xSpinBox", "ySpinBox"};
}

void TestOverlayFrames::moduleEnabled()
{
    QFETCH(QString, frameClass);
    QFETCH(IQConvertSettings, settings);
    QFETCH(QStringList, inputs);
    checkModuleEnabled(makeFrame(frameClass), settings, inputs);
}

void TestOverlayFrames::noRecordNoReport_data()
{
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");

    // Each row names one control and an input that changes the record and reports in the input
    // rows above. The row is passed with a fresh frame to checkNoRecordNoReport.
    QTest::newRow("border width") << "IQBorderFrame" << "widthSpinBox" << Input::Key << "Up";
    QTest::newRow("border colour") << "IQBorderFrame" << "rSpinBox" << Input::Key << "Up";
    QTest::newRow("border opacity") << "IQBorderFrame" << "opacitySlider" << Input::Key << "End";
    QTest::newRow("text") << "IQTextFrame" << "plainTextEdit" << Input::Type << "a";
    QTest::newRow("text colour") << "IQTextFrame" << "gSpinBox" << Input::Key << "Up";
    QTest::newRow("text size mode") << "IQTextFrame" << "sizeComboBox" << Input::Key << "Down";
    QTest::newRow("text pixel size") << "IQTextFrame" << "fontSizeComboBox" << Input::ReplaceText << "40";
    QTest::newRow("text scale") << "IQTextFrame" << "textScaleSpinBox" << Input::Key << "Up";
    QTest::newRow("text position") << "IQTextFrame" << "positionComboBox" << Input::Key << "Down";
    QTest::newRow("stamp opacity") << "IQImageStampFrame" << "opacitySlider" << Input::Key << "End";
    QTest::newRow("stamp scale mode") << "IQImageStampFrame" << "scaleModeComboBox" << Input::Key << "Down";
    QTest::newRow("stamp scale") << "IQImageStampFrame" << "scaleSpinBox" << Input::Key << "Up";
    QTest::newRow("stamp angle") << "IQImageStampFrame" << "angelSlider" << Input::Key << "End";
}

void TestOverlayFrames::noRecordNoReport()
{
    QFETCH(QString, frameClass);
    QFETCH(QString, control);
    QFETCH(Input, input);
    QFETCH(QString, argument);
    checkNoRecordNoReport(makeFrame(frameClass), control, input, argument);
}

void TestOverlayFrames::engineResult_data()
{
    // The five frames the engine reads share one record, loaded with the
    // defaults; the steps drive their controls, then the marked white
    // 120 x 80 picture is converted.
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<QList<Probe>>("probes");
    // Where dark pixels (every channel below 128: the black text) must be, all
    // of them and at least one; empty: none anywhere.
    QTest::addColumn<QRect>("darkArea");
    // The picture comes back as it went in.
    QTest::addColumn<bool>("unchanged");

    const QColor white(Qt::white);
    const QColor red(Qt::red);
    const QColor mark(Qt::yellow);
    const QRect none;
    // Clicking the select button opens the file dialog, which engineResult answers with the red 20
    // x 10 PNG it writes.
    const Step selectStamp{"image", "selectButn", Input::Click, ""};
    // Mode End is of-stamp, 100 keeps the stamp at 20 x 10, position End is Custom, and X 40, Y 30
    // place its top left corner, so red covers x 40 to 59 and y 30 to 39.
    const QList<Step> redStamp{selectStamp,
                               {"image", "scaleModeComboBox", Input::Key, "End"},
                               {"image", "scaleSpinBox", Input::ReplaceText, "100"},
                               {"image", "positionComboBox", Input::Key, "End"},
                               {"image", "xSpinBox", Input::ReplaceText, "40"},
                               {"image", "ySpinBox", Input::ReplaceText, "30"}};

    // Defaults change nothing: the size stays the same and the image is identical to the fixture.
    QTest::newRow("defaults") << QList<Step>() << QSize(120, 80) << 3779 << QList<Probe>() << none
                              << true;
    // Width 60 keeps the 3:2 aspect, giving 60 x 40.
    QTest::newRow("width 60") << QList<Step>{{"resize", "widthEdit", Input::Type, "60"}} << QSize(60, 40)
                              << 3779 << QList<Probe>() << none << false;
    // Two Down presses on the mode box pick a percent mode; 25 % of 120 x 80 is 30 x 20.
    QTest::newRow("25 %") << QList<Step>{{"resize", "modeComboBox", Input::Key, "Down"},
                                         {"resize", "modeComboBox", Input::Key, "Down"},
                                         {"resize", "widthEdit", Input::Type, "25"}}
                          << QSize(30, 20) << 3779 << QList<Probe>() << none << false;
    // Without enlarge, a width above the picture's keeps 120 x 80; with it, the result is 240 x
    // 160.
    QTest::newRow("width 240, enlarge on")
        << QList<Step>{{"resize", "widthEdit", Input::Type, "240"},
                       {"resize", "enlargeCheck", Input::ClickIndicator, ""}}
        << QSize(240, 160) << 3779 << QList<Probe>() << none << false;
    QTest::newRow("width 240, enlarge off") << QList<Step>{{"resize", "widthEdit", Input::Type, "240"}}
                                            << QSize(120, 80) << 3779 << QList<Probe>() << none << false;
    // 300 dots per inch is 300 / 0.0254 = 11811 dots per meter on both axes, while the size is
    // kept.
    QTest::newRow("300 dpi") << QList<Step>{{"resize", "resolutionEdit", Input::ReplaceText, "300"}}
                             << QSize(120, 80) << 11811 << QList<Probe>() << none << false;
    // The top-left mark shows the turn. Left moves it to (0, 119) of the 80 x 120 result, right to
    // (79, 0), 180 to the bottom-right corner, and each flip to the mirrored corner.
    QTest::newRow("rotate left") << QList<Step>{{"rotate", "radioButton_2", Input::ClickIndicator, ""}}
                                 << QSize(80, 120) << 3779 << QList<Probe>{{{0, 119}, mark}} << none << false;
    QTest::newRow("rotate right") << QList<Step>{{"rotate", "radioButton_3", Input::ClickIndicator, ""}}
                                  << QSize(80, 120) << 3779 << QList<Probe>{{{79, 0}, mark}} << none << false;
    QTest::newRow("180") << QList<Step>{{"rotate", "radioButton_4", Input::ClickIndicator, ""}}
                         << QSize(120, 80) << 3779 << QList<Probe>{{{119, 79}, mark}} << none << false;
    QTest::newRow("flip horizontal") << QList<Step>{{"rotate", "filpHChckBox", Input::ClickIndicator, ""}}
                                     << QSize(120, 80) << 3779 << QList<Probe>{{{119, 0}, mark}} << none << false;
    QTest::newRow("flip vertical") << QList<Step>{{"rotate", "filpVChckBox", Input::ClickIndicator, ""}}
                                   << QSize(120, 80) << 3779 << QList<Probe>{{{0, 79}, mark}} << none << false;

    // Width 6 in pure red, then opacity 128, reached by Home plus 12 PageUp and 8 Right presses as
    // slideTo would do.
    QList<Step> border{{"border", "widthSpinBox", Input::ReplaceText, "6"},
                       {"border", "rSpinBox", Input::ReplaceText, "255"},
                       {"border", "opacitySlider", Input::Key, "Home"}};
    border << repeated({"border", "opacitySlider", Input::Key, "PgUp"}, 12)
           << repeated({"border", "opacitySlider", Input::Key, "Right"}, 8);
    // Red at alpha 128 over white keeps red at 255 and brings green and blue to 255 x 127 / 255 =
    // 127. (2, 2) and (117, 77) lie in the 6-pixel border, and (6, 6), the first pixel inside it,
    // stays white.
    QTest::newRow("border 6, red at 128")
        << border << QSize(120, 80) << 3779
        << QList<Probe>{{{2, 2}, QColor(255, 127, 127)}, {{117, 77}, QColor(255, 127, 127)},
                        {{10, 10}, white}, {{6, 6}, white}}
        << none << false;

    // Types W, picks Free at 30 px, then presses Home and three Downs to reach item 3, Top Right.
    // The default black text must then be dark only in the top-right quarter, x 60 to 119 and y 0
    // to 39.
    QList<Step> text{{"text", "plainTextEdit", Input::Type, "W"},
                     {"text", "sizeComboBox", Input::Key, "Down"},
                     {"text", "fontSizeComboBox", Input::ReplaceText, "30"},
                     {"text", "positionComboBox", Input::Key, "Home"}};
    text << repeated({"text", "positionComboBox", Input::Key, "Down"}, 3);
    QTest::newRow("text W, 30 px, top right")
        << text << QSize(120, 80) << 3779 << QList<Probe>() << QRect(60, 0, 60, 40) << false;

    // (40, 30), (45, 35) and (59, 39) lie inside the stamp and must be red. (60, 35) and (45, 40),
    // one past its right and bottom edges, must be white.
    QTest::newRow("red stamp at 40, 30")
        << redStamp << QSize(120, 80) << 3779
        << QList<Probe>{{{45, 35}, red}, {{40, 30}, red}, {{59, 39}, red}, {{60, 35}, white},
                        {{45, 40}, white}}
        << none << false;
    // At opacity 0 the stamp leaves no trace, so its middle stays white.
    QTest::newRow("red stamp, opacity 0")
        << QList<Step>(redStamp) + QList<Step>{{"image", "opacitySlider", Input::Key, "Home"}}
        << QSize(120, 80) << 3779 << QList<Probe>{{{45, 35}, white}} << none << false;
    // The probes place the turned stamp about its centre (50, 35), now 10 wide and 20 tall. (49,
    // 26) and (49, 42) are red, and (58, 35), past the new right edge, is white.
    QList<Step> turned = redStamp;
    turned << repeated({"image", "angelSlider", Input::Key, "Right"}, 90);
    QTest::newRow("red stamp, angle 90")
        << turned << QSize(120, 80) << 3779
        << QList<Probe>{{{58, 35}, white}, {{49, 42}, red}, {{49, 26}, red}} << none << false;
    // Remove after select takes the stamp out again, so the result must equal the fixture.
    QTest::newRow("red stamp removed")
        << QList<Step>(redStamp) + QList<Step>{{"image", "removeButn", Input::Click, ""}}
        << QSize(120, 80) << 3779 << QList<Probe>() << none << true;
}

void TestOverlayFrames::engineResult()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerMeter);
    QFETCH(QList<Probe>, probes);
    QFETCH(QRect, darkArea);
    QFETCH(bool, unchanged);

    // Keyed by the names Step.frame uses. All five frames load the same settings object, so every
    // control writes into the one record the engine reads.
    std::map<QString, FrameUnderTest> frames;
    frames.emplace("resize", makeFrame(QStringLiteral("IQResizeFrame")));
    frames.emplace("rotate", makeFrame(QStringLiteral("IQRotateFrame")));
    frames.emplace("border", makeFrame(QStringLiteral("IQBorderFrame")));
    frames.emplace("text", makeFrame(QStringLiteral("IQTextFrame")));
    frames.emplace("image", makeFrame(QStringLiteral("IQImageStampFrame")));
    IQConvertSettings settings;
    for (auto &[name, f] : frames) {
        QVERIFY2(f.show(), qPrintable(name));
        f.load(&settings);
    }

    // The red stamp is written into the shared temporary folder, and the answer below accepts it
    // if a step opens the dialog.
    const QString stampPath = QDir(temp.path()).filePath(QStringLiteral("red-stamp.png"));
    QVERIFY(filled(20, 10, Qt::red).save(stampPath));
    ModalAnswer<QFileDialog> answer(typeAndAccept({stampPath}));

    for (const Step &step : steps) {
        QWidget *control = frames.at(step.frame).control(step.control);
        // A control name that matches no widget fails the row here, naming it.
        QVERIFY2(control, qPrintable(step.control));
        applyInput(control, step.input, step.argument);
    }

    const IQConvertEngine engine(&settings);
    // Converts the fixture with the record as the steps left it.
    const QImage result = engine.process(markedFixture());
    QCOMPARE(result.size(), size);
    QCOMPARE(result.dotsPerMeterX(), dotsPerMeter);
    QCOMPARE(result.dotsPerMeterY(), dotsPerMeter);
    for (const Probe &probe : probes) {
        const QColor got = result.pixelColor(probe.at);
        // The tolerance of 3 per channel lets blended values such as 127 come out a little off;
        // alpha is not compared.
        const bool near = qAbs(got.red() - probe.color.red()) <= 3
                          && qAbs(got.green() - probe.color.green()) <= 3
                          && qAbs(got.blue() - probe.color.blue()) <= 3;
        QVERIFY2(near, qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                      .arg(probe.at.x())
                                      .arg(probe.at.y())
                                      .arg(got.name(), probe.color.name())));
    }
    // Every pixel whose channels are all below 128 counts as dark and must lie in darkArea.
    // Yellow, white and the red blends each have a channel at 255, so only text can be dark.
    int dark = 0;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QColor c = result.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) >= 128)
                continue;
            ++dark;
            QVERIFY2(darkArea.contains(x, y), qPrintable(QStringLiteral("dark at (%1, %2)").arg(x).arg(y)));
        }
    }
    // An empty darkArea demands no dark pixel at all, and a non-empty one demands at least one, so
    // a text row cannot pass with the text missing.
    QCOMPARE(dark > 0, !darkArea.isEmpty());
    // Compared with a tolerance of 0.
    if (unchanged)
        VELLUMIX_COMPARE_IMAGES(result, markedFixture(), 0);
}

void TestOverlayFrames::storedRangesAreTheControls_data()
{
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    // What a stored record is clamped to must be what the control can set.
    using namespace ControlRanges;
    // Each row takes both bounds from a ControlRanges entry, and its tag joins frame and control,
    // for example "IQTextFrame xSpinBox".
    const auto row = [](const char *frame, const char *control, const ControlRange &range) {
        QTest::addRow("%s %s", frame, control) << frame << control << range.low << range.high;
    };
    row("IQRenameFrame", "startSpinBox", renameStartNumber);
    row("IQBorderFrame", "widthSpinBox", borderWidth);
    row("IQTextFrame", "textScaleSpinBox", textScalePercent);
    row("IQTextFrame", "angelSlider", angle);
    row("IQTextFrame", "xSpinBox", offset);
    row("IQTextFrame", "ySpinBox", offset);
    row("IQImageStampFrame", "opacitySlider", opacity);
    row("IQImageStampFrame", "scaleSpinBox", stampPercent);
    row("IQImageStampFrame", "angelSlider", angle);
    row("IQImageStampFrame", "xSpinBox", offset);
    row("IQImageStampFrame", "ySpinBox", offset);
}

void TestOverlayFrames::storedRangesAreTheControls()
{
    QFETCH(QString, frameClass);
    QFETCH(QString, control);
    QFETCH(int, low);
    QFETCH(int, high);

    // Only range properties are read, so no show or load is needed.
    const FrameUnderTest f = makeFrame(frameClass);
    QWidget *widget = f.control(control);
    QVERIFY(widget);
    // Spin boxes and sliders keep their bounds in different classes, so anything that is not a
    // QSpinBox must be a QAbstractSlider or the row fails.
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        QCOMPARE(spin->minimum(), low);
        QCOMPARE(spin->maximum(), high);
    } else {
        auto *slider = qobject_cast<QAbstractSlider *>(widget);
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), low);
        QCOMPARE(slider->maximum(), high);
    }
}

void TestOverlayFrames::storedFontSizeIsTheBoxes()
{
    // The font size box takes any number up to its validator's top and
    // writes it within the range a stored record is clamped to.
    const FrameUnderTest f = makeFrame(QStringLiteral("IQTextFrame"));
    IQConvertSettings settings;
    f.load(&settings);
    auto *box = f.control<QComboBox>(QStringLiteral("fontSizeComboBox"));
    // The box must carry a validator, and its top must equal the stored high bound.
    QVERIFY(box && box->validator());
    const ControlRange &range = ControlRanges::textPixelSize;
    QCOMPARE(qobject_cast<const QIntValidator *>(box->validator())->top(), range.high);
    // setCurrentText drives the box without key events; "1" is stored as range.low.
    box->setCurrentText(QStringLiteral("1"));
    QCOMPARE(settings.textPixelSize, range.low);
    box->setCurrentText(QString::number(range.high));
    QCOMPARE(settings.textPixelSize, range.high);
}

void TestOverlayFrames::textKeepsToItsField_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursorAt");
    QTest::addColumn<int>("selected"); // characters selected from the cursor on
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("reports");

    // full fills the field to its limit of 1000, and smile is one character made of a surrogate
    // pair.
    const QString full(1000, u'a');
    const QString smile = QStringLiteral("\U0001F600"); // two code units
    QTest::newRow("typed at the end of 1000") << full << 1000 << 0 << Input::Type << "b" << full << 0;
    QTest::newRow("typed in the middle of 1000") << full << 500 << 0 << Input::Type << "b" << full << 0;
    QTest::newRow("new line at 1000") << full << 1000 << 0 << Input::Key << "Return" << full << 0;
    // From 998, b and c fit and d is refused, giving two reports, one per accepted key.
    QTest::newRow("typed up to 1000") << QString(998, u'a') << 998 << 0 << Input::Type << "bcd"
                                      << QString(998, u'a') + "bc" << 2;
    QTest::newRow("typed over a selection") << full << 10 << 1 << Input::Type << "b"
                                            << QString(10, u'a') + "b" + QString(989, u'a') << 1;
    // The 10 kept characters leave room for 990 of the 2000 pasted ones.
    QTest::newRow("pasted after 10") << "0123456789" << 10 << 0 << Input::Paste << QString(2000, u'p')
                                     << "0123456789" + QString(990, u'p') << 1;
    // 998 of the 1500 pasted characters fit between a and b, and b stays at the end.
    QTest::newRow("pasted into the middle") << "ab" << 1 << 0 << Input::Paste << QString(1500, u'p')
                                            << "a" + QString(998, u'p') + "b" << 1;
    // 300 lines of five characters make 1500; cutting at 1000 keeps exactly 200 whole lines.
    QTest::newRow("pasted lines") << "" << 0 << 0 << Input::Paste << QString("line\n").repeated(300)
                                  << QString("line\n").repeated(200) << 1;
    // A selection of all 1000 frees the whole field for the paste.
    QTest::newRow("pasted over everything") << full << 0 << 1000 << Input::Paste << QString(1500, u'p')
                                            << QString(1000, u'p') << 1;
    // 999 plus a two-unit pair would make 1001, so the pair is dropped whole: nothing changes and
    // nothing is reported.
    QTest::newRow("pasted pair across the end") << QString(999, u'a') << 999 << 0 << Input::Paste << smile
                                                << QString(999, u'a') << 0;
    // Cut where a character ends, never past the end.
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA"); // two regional indicators
    // e plus the combining acute is two units, so at 999 it does not fit, and half of it is not
    // kept.
    QTest::newRow("pasted accented letter across the end") << QString(999, u'a') << 999 << 0 << Input::Paste
                                                           << accented << QString(999, u'a') << 0;
    // 997 plus three two-unit letters: the first brings the text to 999, the second would make
    // 1001, so one letter stays.
    QTest::newRow("pasted accented letters, the whole ones that fit stay")
        << QString(997, u'a') << 997 << 0 << Input::Paste << accented.repeated(3) << QString(997, u'a') + accented
        << 1;
    // The selected "e" goes, and the pasted one with it: it does not fit with
    // its accent.
    QTest::newRow("pasted accented letter over the plain one at the end")
        << QString(999, u'a') + "e" << 999 << 1 << Input::Paste << accented << QString(999, u'a') << 1;
    // The field is full at 1000 units, so even a combining mark typed onto the last letter is
    // refused.
    QTest::newRow("typed accent onto the last letter of 1000")
        << QString(999, u'a') + "e" << 1000 << 0 << Input::Type << "\u0301" << QString(999, u'a') + "e" << 0;
    // The flag is four units, two surrogate pairs. 998 leaves room for one indicator only, and a
    // lone indicator is not kept.
    QTest::newRow("pasted flag into the middle, half of it fits")
        << QString(998, u'a') << 500 << 0 << Input::Paste << flag << QString(998, u'a') << 0;
}

// The text holds at most 1,000 characters however they come in; a paste is
// cut at its end, and a keystroke that would go beyond is refused unheard.
void TestOverlayFrames::textKeepsToItsField()
{
    QFETCH(QString, start);
    QFETCH(int, cursorAt);
    QFETCH(int, selected);
    QFETCH(Input, input);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QFETCH(int, reports);

    FrameUnderTest f = makeFrame(QStringLiteral("IQTextFrame"));
    QVERIFY(f.show());
    // Loading puts start into both the editor and the record; the cursor and selection are set
    // after that.
    IQConvertSettings settings = record([&](IQConvertSettings &s) { s.watermarkText = start; });
    f.load(&settings);
    auto *edit = f.control<QPlainTextEdit>(QStringLiteral("plainTextEdit"));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(cursorAt);
    // Anchored at cursorAt and extended by selected characters, so typed or pasted input replaces
    // that span.
    cursor.setPosition(cursorAt + selected, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    ReportSpy spy(f.frame.get());

    applyInput(edit, input, argument);
    // Editor and record must agree after every input, whether or not it was cut.
    QCOMPARE(edit->toPlainText(), expected);
    QCOMPARE(settings.watermarkText, expected);
    QCOMPARE(spy.count(), reports);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included at the end of
// the file.
VELLUMIX_TEST_MAIN(TestOverlayFrames)
#include "tst_overlayframes.moc"
