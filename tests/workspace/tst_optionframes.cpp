/*
 * Qt Test suite for the resize, rename and rotate option frames. It checks that loading a settings
 * record sets each control, that user input writes back into the record and emits the expected
 * reports, the visible texts, the rules the rename edits keep, how a rotate mode with no button
 * loads, and module enabling. The helpers at the top build a frame by class name and build records
 * whose fields differ from the defaults; these feed both the shared checks from testsupport and
 * the tests that drive controls directly. Each slot ending in _data builds rows, and QtTest runs
 * the matching slot once per row. Where a test drives a frame itself, it loads the record and
 * makes its setup moves first, then creates the ReportSpy, so only the final action is counted.
 */
#include "optionframetest.h"
#include "testsupport.h"

#include "iqrenameframe.h"
#include "iqresizeframe.h"
#include "iqrotateframe.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBoundaryFinder>

using namespace testsupport;

namespace {

// Maps the class name used in data rows to a fresh frame. The name must match one of the three
// exactly; any other string calls qFatal and aborts the whole run, not just the current row.
FrameUnderTest makeFrame(const QString &frameClass)
{
    if (frameClass == QLatin1String("IQResizeFrame"))
        return FrameUnderTest::make<IQResizeFrame>();
    if (frameClass == QLatin1String("IQRenameFrame"))
        return FrameUnderTest::make<IQRenameFrame>();
    if (frameClass == QLatin1String("IQRotateFrame"))
        return FrameUnderTest::make<IQRotateFrame>();
    qFatal("no frame class %s", qPrintable(frameClass));
}

// Presses the keys QKeySequence spells ("End, Shift+Left"), one after another.
void pressKeys(QWidget *control, const QString &keys)
{
    // A QKeySequence holds at most four keys, so a spelling with more would lose the rest; "Home,
    // Right, Shift+Right, Shift+Right" is exactly four.
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(control, sequence[i].key(), sequence[i].keyboardModifiers());
}

// Types text one key per character as a reader sees it: an input method or
// an emoji keyboard gives an emoji with its skin tone in one key.
void typeCharacters(QWidget *control, const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to = finder.toNextBoundary(); to > from; from = to, to = finder.toNextBoundary()) {
        const QString character = text.mid(from, to - from);
        // One UTF-16 unit is typed as an ordinary key. A grapheme of several units, such as a
        // surrogate pair or a letter with a combining mark, is sent as one Key_unknown event
        // carrying the whole text, so the edit sees it as a single insertion.
        if (character.size() == 1)
            typeText(control, character);
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

// Records whose every field of one group differs from the defaults.
IQConvertSettings changedResize()
{
    // The load rows for resize show these values against the defaults: resolution 96 becomes 300
    // and the mode "By Width" becomes "Free".
    return record([](IQConvertSettings &s) {
        s.resizeEnabled = false;
        s.resizeMode = ResizeFree;
        s.resizeWidth = 800;
        s.resizeHeight = 600;
        s.resizePercent = 50;
        s.resolutionDpi = 300;
        s.enlargeSmall = true;
    });
}

// The defaults seen in the rename load rows are empty texts and a start number of 1. Every field
// here moves off them, with 99 at the top of the spin box range.
IQConvertSettings changedRename()
{
    return record([](IQConvertSettings &s) {
        s.renameEnabled = false;
        s.renamePrefix = QStringLiteral("pre_");
        s.renameSuffix = QStringLiteral("_suf");
        s.renameNewName = QStringLiteral("Holiday");
        s.renameStartNumber = 99;
    });
}

// Rotate180 is the fourth button, so a load of this record checks radioButton_4 instead of
// radioButton_1.
IQConvertSettings changedRotate()
{
    return record([](IQConvertSettings &s) {
        s.rotateEnabled = false;
        s.rotateMode = Rotate180;
        s.flipHorizontal = true;
        s.flipVertical = true;
    });
}

// Returns a reference into the given record, so tests can both seed and read back the field behind
// an edit. Any name other than prefixEdit or suffixEdit selects renameNewName.
QString &renameField(IQConvertSettings &settings, const QString &edit)
{
    if (edit == QLatin1String("prefixEdit"))
        return settings.renamePrefix;
    if (edit == QLatin1String("suffixEdit"))
        return settings.renameSuffix;
    return settings.renameNewName;
}

// The nine characters the rename edits must refuse, fed one at a time by refusedNameCharacters.
const QString nameCharacters = QStringLiteral("\\/:*?\"<>|");

} // namespace

// Private slots come in pairs: each name ending in _data declares columns and rows, and the slot
// of the same name without the suffix fetches them.
class TestOptionFrames : public QObject
{
    Q_OBJECT

private slots:
    void resizeLoad_data();
    void resizeLoad();
    void renameLoad_data();
    void renameLoad();
    void rotateLoad_data();
    void rotateLoad();

    void resizeInput_data();
    void resizeInput();
    void renameInput_data();
    void renameInput();
    void rotateInput_data();
    void rotateInput();

    void resizeModes_data();
    void resizeModes();

    void texts_data();
    void texts();

    void refusedNameCharacters_data();
    void refusedNameCharacters();
    void nameLengthLimits_data();
    void nameLengthLimits();

    void damagedRotateMode_data();
    void damagedRotateMode();

    void moduleEnabled_data();
    void moduleEnabled();

    void noRecordNoReport_data();
    void noRecordNoReport();
};

void TestOptionFrames::resizeLoad_data()
{
    addLoadColumns();
    // The last two values of each row match a default record and changedResize(); the width edit
    // is empty in both.
    QTest::newRow("modeComboBox") << "modeComboBox" << "By Width" << "Free";
    // A load empties the value edit whatever the record holds.
    QTest::newRow("widthEdit") << "widthEdit" << "" << "";
    QTest::newRow("heightEdit") << "heightEdit" << "" << "600";
    QTest::newRow("resolutionEdit") << "resolutionEdit" << "96" << "300";
    QTest::newRow("enlargeCheck") << "enlargeCheck" << "unchecked" << "checked";
}

void TestOptionFrames::resizeLoad()
{
    checkLoad(makeFrame(QStringLiteral("IQResizeFrame")), changedResize());
}

void TestOptionFrames::renameLoad_data()
{
    addLoadColumns();
    QTest::newRow("prefixEdit") << "prefixEdit" << "" << "pre_";
    QTest::newRow("suffixEdit") << "suffixEdit" << "" << "_suf";
    QTest::newRow("newNameEdit") << "newNameEdit" << "" << "Holiday";
    QTest::newRow("startSpinBox") << "startSpinBox" << "1" << "99";
}

void TestOptionFrames::renameLoad()
{
    checkLoad(makeFrame(QStringLiteral("IQRenameFrame")), changedRename());
}

void TestOptionFrames::rotateLoad_data()
{
    addLoadColumns();
    // Only the mode button for the stored rotateMode is checked: radioButton_1 for the default and
    // radioButton_4 for Rotate180.
    QTest::newRow("radioButton_1") << "radioButton_1" << "checked" << "unchecked";
    QTest::newRow("radioButton_2") << "radioButton_2" << "unchecked" << "unchecked";
    QTest::newRow("radioButton_3") << "radioButton_3" << "unchecked" << "unchecked";
    QTest::newRow("radioButton_4") << "radioButton_4" << "unchecked" << "checked";
    QTest::newRow("filpHChckBox") << "filpHChckBox" << "unchecked" << "checked";
    QTest::newRow("filpVChckBox") << "filpVChckBox" << "unchecked" << "checked";
}

void TestOptionFrames::rotateLoad()
{
    checkLoad(makeFrame(QStringLiteral("IQRotateFrame")), changedRotate());
}

void TestOptionFrames::resizeInput_data()
{
    addInputColumns();
    const IQConvertSettings defaults;
    // Builds a record that differs from the defaults only in resizeMode. In that mode the single
    // value edit writes to the height or percent field instead of the width.
    const auto mode = [](int m) { return record([m](IQConvertSettings &s) { s.resizeMode = m; }); };
    const QList<int> none;
    const QList<int> one{ConvertModule::Resize};

    // Down moves the mode from entry 0 to 1, and End jumps to the last of the four entries, index
    // 3. A mode change alone is expected to report nothing.
    QTest::newRow("mode, Down") << defaults << "modeComboBox" << Input::Key << "Down"
                                << QStringList{"resizeMode: 0 -> 1"} << none;
    QTest::newRow("mode, End") << defaults << "modeComboBox" << Input::Key << "End"
                               << QStringList{"resizeMode: 0 -> 3"} << none;
    // Each accepted keystroke adds one report, so the three digits of "800" give three entries.
    QTest::newRow("by width, 800") << defaults << "widthEdit" << Input::Type << "800"
                                   << QStringList{"resizeWidth: 0 -> 800"} << QList<int>{2, 2, 2};
    QTest::newRow("by height, 600") << mode(ResizeByHeight) << "widthEdit" << Input::Type << "600"
                                    << QStringList{"resizeHeight: 0 -> 600"} << QList<int>{2, 2, 2};
    QTest::newRow("percentage, 50") << mode(ResizeByPercent) << "widthEdit" << Input::Type << "50"
                                    << QStringList{"resizePercent: 100 -> 50"} << QList<int>{2, 2};
    QTest::newRow("free, width") << mode(ResizeFree) << "widthEdit" << Input::Type << "640"
                                 << QStringList{"resizeWidth: 0 -> 640"} << QList<int>{2, 2, 2};
    QTest::newRow("free, height") << mode(ResizeFree) << "heightEdit" << Input::Type << "480"
                                  << QStringList{"resizeHeight: 0 -> 480"} << QList<int>{2, 2, 2};
    // Intermediate texts of the validator reach the record as typed.
    QTest::newRow("below the range") << defaults << "widthEdit" << Input::Type << "5"
                                     << QStringList{"resizeWidth: 0 -> 5"} << one;
    // The edit takes at most four digits. "20000" leaves "2000" and four reports, one for each
    // digit that got in.
    QTest::newRow("fifth digit refused") << defaults << "widthEdit" << Input::Type << "20000"
                                         << QStringList{"resizeWidth: 0 -> 2000"} << QList<int>{2, 2, 2, 2};
    // The minus and the letter are dropped, leaving "80" and only the two reports from the
    // accepted digits.
    QTest::newRow("letters and sign refused") << defaults << "widthEdit" << Input::Type << "-8a0"
                                              << QStringList{"resizeWidth: 0 -> 80"} << QList<int>{2, 2};
    // A group separator would read as 0 while the edit shows the number.
    QTest::newRow("group separator refused") << defaults << "widthEdit" << Input::Type << "1,000"
                                             << QStringList{"resizeWidth: 0 -> 1000"} << QList<int>{2, 2, 2, 2};
    // With the width 800 stored, the load still empties the edit. Typing 7 writes 7, and the
    // backspace empties the edit again, which stores 0, so the diff shows 800 -> 0 with two
    // reports.
    QTest::newRow("emptied writes 0")
        << record([](IQConvertSettings &s) { s.resizeWidth = 800; }) << "widthEdit" << Input::Type
        << "7\b" << QStringList{"resizeWidth: 800 -> 0"} << QList<int>{2, 2};
    // Replacing the resolution text changes the record but is expected to raise no report.
    QTest::newRow("resolution, no report") << defaults << "resolutionEdit" << Input::ReplaceText << "300"
                                           << QStringList{"resolutionDpi: 96 -> 300"} << none;
    QTest::newRow("enlarge on") << defaults << "enlargeCheck" << Input::ClickIndicator << ""
                                << QStringList{"enlargeSmall: false -> true"} << one;
    QTest::newRow("enlarge off") << record([](IQConvertSettings &s) { s.enlargeSmall = true; })
                                 << "enlargeCheck" << Input::ClickIndicator << ""
                                 << QStringList{"enlargeSmall: true -> false"} << one;
}

void TestOptionFrames::resizeInput()
{
    checkInput(makeFrame(QStringLiteral("IQResizeFrame")));
}

void TestOptionFrames::renameInput_data()
{
    addInputColumns();
    const IQConvertSettings defaults;
    const QList<int> one{ConvertModule::Rename};

    // The prefix and suffix rows show one report per typed character: two for "ab" and four for
    // "Trip".
    QTest::newRow("prefix") << defaults << "prefixEdit" << Input::Type << "ab"
                            << QStringList{"renamePrefix: \"\" -> \"ab\""} << QList<int>{4, 4};
    QTest::newRow("suffix") << defaults << "suffixEdit" << Input::Type << "_x"
                            << QStringList{"renameSuffix: \"\" -> \"_x\""} << QList<int>{4, 4};
    QTest::newRow("new name") << defaults << "newNameEdit" << Input::Type << "Trip"
                              << QStringList{"renameNewName: \"\" -> \"Trip\""} << QList<int>{4, 4, 4, 4};
    // Erasing the whole loaded "Trip" in one replacement stores an empty name and reports once.
    QTest::newRow("new name cleared")
        << record([](IQConvertSettings &s) { s.renameNewName = QStringLiteral("Trip"); })
        << "newNameEdit" << Input::ReplaceText << "\b"
        << QStringList{"renameNewName: \"Trip\" -> \"\""} << one;
    QTest::newRow("start, Up") << defaults << "startSpinBox" << Input::Key << "Up"
                               << QStringList{"renameStartNumber: 1 -> 2"} << one;
    // The one spin box of the frames that keeps the mouse wheel.
    QTest::newRow("start, wheel") << defaults << "startSpinBox" << Input::WheelUp << ""
                                  << QStringList{"renameStartNumber: 1 -> 2"} << one;
    QTest::newRow("start, typed 99") << defaults << "startSpinBox" << Input::ReplaceText << "99"
                                     << QStringList{"renameStartNumber: 1 -> 99"} << QList<int>{4, 4};
    // At the lower bound 1, Down changes nothing, so the rows expect no diff and no report. The
    // next row does the same at the upper bound 99.
    QTest::newRow("start, below 1") << defaults << "startSpinBox" << Input::Key << "Down"
                                    << QStringList() << QList<int>();
    QTest::newRow("start, above 99")
        << record([](IQConvertSettings &s) { s.renameStartNumber = 99; }) << "startSpinBox"
        << Input::Key << "Up" << QStringList() << QList<int>();
}

void TestOptionFrames::renameInput()
{
    checkInput(makeFrame(QStringLiteral("IQRenameFrame")));
}

void TestOptionFrames::rotateInput_data()
{
    addInputColumns();
    const IQConvertSettings defaults;
    const QList<int> rotate{ConvertModule::Rotate};
    const QList<int> flip{ConvertModule::Flip};

    // radioButton_1 to radioButton_4 stand for rotateMode 0 to 3, and each change reports the
    // rotate module.
    QTest::newRow("Rotate Left") << defaults << "radioButton_2" << Input::ClickIndicator << ""
                                 << QStringList{"rotateMode: 0 -> 1"} << rotate;
    QTest::newRow("Rotate Right") << defaults << "radioButton_3" << Input::ClickIndicator << ""
                                  << QStringList{"rotateMode: 0 -> 2"} << rotate;
    QTest::newRow("180") << defaults << "radioButton_4" << Input::ClickIndicator << ""
                         << QStringList{"rotateMode: 0 -> 3"} << rotate;
    QTest::newRow("back to No") << record([](IQConvertSettings &s) { s.rotateMode = RotateRight; })
                                << "radioButton_1" << Input::ClickIndicator << ""
                                << QStringList{"rotateMode: 2 -> 0"} << rotate;
    // Clicking the button that is already checked changes nothing, so no diff and no report are
    // expected.
    QTest::newRow("No again") << defaults << "radioButton_1" << Input::ClickIndicator << ""
                              << QStringList() << QList<int>();
    // The flip boxes report a module of their own, not the rotate one.
    QTest::newRow("Horizontal on") << defaults << "filpHChckBox" << Input::ClickIndicator << ""
                                   << QStringList{"flipHorizontal: false -> true"} << flip;
    QTest::newRow("Horizontal off") << record([](IQConvertSettings &s) { s.flipHorizontal = true; })
                                    << "filpHChckBox" << Input::ClickIndicator << ""
                                    << QStringList{"flipHorizontal: true -> false"} << flip;
    QTest::newRow("Vertical on") << defaults << "filpVChckBox" << Input::ClickIndicator << ""
                                 << QStringList{"flipVertical: false -> true"} << flip;
    QTest::newRow("Vertical off") << record([](IQConvertSettings &s) { s.flipVertical = true; })
                                  << "filpVChckBox" << Input::ClickIndicator << ""
                                  << QStringList{"flipVertical: true -> false"} << flip;
}

void TestOptionFrames::rotateInput()
{
    checkInput(makeFrame(QStringLiteral("IQRotateFrame")));
}

void TestOptionFrames::resizeModes_data()
{
    // Steps from a loaded default record: "mode N" picks entry N of the mode
    // list, "width X" and "height X" type into the value and height edits.
    // Then the mode is picked and checked.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("heightRow");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("heightText");

    // Typing 800 stores the width; switching to percentage then empties the edit, keeps the width
    // 800 in the record, stores percent 0 and reports once.
    QTest::newRow("800, then percentage")
        << QStringList{"width 800"} << 2 << 800 << 0 << 0 << 1 << false << false
        << "Percentage:" << "%" << "";
    // Combo entries 0 to 3 are By Width, By Height, Percentage and Free. Only Free shows the
    // height row, and only Percentage hides the enlarge box.
    QTest::newRow("empty, then by height")
        << QStringList() << 1 << 0 << 0 << 100 << 0 << false << true << "Height:" << "Pixels" << "";
    QTest::newRow("empty, then percentage")
        << QStringList() << 2 << 0 << 0 << 100 << 0 << false << false << "Percentage:" << "%" << "";
    QTest::newRow("empty, then free")
        << QStringList() << 3 << 0 << 0 << 100 << 0 << true << true << "Width:" << "Pixels" << "";
    // "mode 1" makes the value edit write the height, so "width 600" stores resizeHeight 600.
    // Going back to By Width keeps it in the record and shows it in the height edit.
    QTest::newRow("height 600, then by width: height kept")
        << QStringList{"mode 1", "width 600"} << 0 << 0 << 600 << 100 << 1 << false << true
        << "Width:" << "Pixels" << "600";
    QTest::newRow("free 800 x 600, by width, free: height shown")
        << QStringList{"mode 3", "width 800", "height 600", "mode 0"} << 3 << 0 << 600 << 100 << 0
        << true << true << "Width:" << "Pixels" << "600";
    // The height the by-height step emptied must not show in free again.
    QTest::newRow("free 800 x 600, by height, free")
        << QStringList{"mode 3", "width 800", "height 600", "mode 1"} << 3 << 0 << 0 << 100 << 1
        << true << true << "Width:" << "Pixels" << "";
    // An empty box must not leave an earlier width in force.
    QTest::newRow("by width 800, by height, by width")
        << QStringList{"width 800", "mode 1"} << 0 << 0 << 0 << 100 << 1 << false << true
        << "Width:" << "Pixels" << "";
    // The 50 typed in percentage mode is left behind when By Width empties the edit, so percent
    // reads 0 when percentage is picked again.
    QTest::newRow("percentage 50, by width, percentage")
        << QStringList{"mode 2", "width 50", "mode 0"} << 2 << 0 << 0 << 0 << 1 << false << false
        << "Percentage:" << "%" << "";
}

void TestOptionFrames::resizeModes()
{
    QFETCH(QStringList, steps);
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, percent);
    QFETCH(int, reports);
    QFETCH(bool, heightRow);
    QFETCH(bool, enlarge);
    QFETCH(QString, valueLabel);
    QFETCH(QString, unit);
    QFETCH(QString, heightText);

    // show() must succeed before any input, because the checks below rely on widget visibility.
    FrameUnderTest f = makeFrame(QStringLiteral("IQResizeFrame"));
    QVERIFY(f.show());
    IQConvertSettings settings;
    f.load(&settings);
    auto *modes = f.control<QComboBox>(QStringLiteral("modeComboBox"));
    auto *valueEdit = f.control<QLineEdit>(QStringLiteral("widthEdit"));
    auto *heightEdit = f.control<QLineEdit>(QStringLiteral("heightEdit"));

    // setCurrentIndex is what picking an entry from the open list does.
    for (const QString &step : steps) {
        // section(u' ', 1) keeps what follows the first space, so "mode 3" yields "3" and "height
        // 600" yields "600".
        const QString argument = step.section(u' ', 1);
        // Any step that starts with neither "mode" nor "width" is taken as a height step.
        if (step.startsWith(QLatin1String("mode")))
            modes->setCurrentIndex(argument.toInt());
        else if (step.startsWith(QLatin1String("width")))
            typeText(valueEdit, argument);
        else
            typeText(heightEdit, argument);
    }
    // The spy starts after the setup steps, so reports counts only the final mode pick.
    ReportSpy spy(f.frame.get());
    modes->setCurrentIndex(mode);

    QCOMPARE(settings.resizeMode, mode);
    QCOMPARE(settings.resizeWidth, width);
    QCOMPARE(settings.resizeHeight, height);
    QCOMPARE(settings.resizePercent, percent);
    QCOMPARE(spy.count(), reports);
    // Whatever mode is picked, the value edit is expected to be empty afterwards.
    QCOMPARE(valueEdit->text(), QString());
    QCOMPARE(heightEdit->text(), heightText);
    // The height label, edit and unit label must show or hide together; the object name is given
    // as the failure message.
    for (const char *name : {"heightDescLabel", "heightEdit", "heightPixelLabel"})
        QVERIFY2(f.control(QLatin1String(name))->isVisible() == heightRow, name);
    QCOMPARE(f.control(QStringLiteral("enlargeCheck"))->isVisible(), enlarge);
    QCOMPARE(f.control<QLabel>(QStringLiteral("widthDescLabel"))->text(), valueLabel);
    QCOMPARE(f.control<QLabel>(QStringLiteral("widthPixelLabel"))->text(), unit);
}

void TestOptionFrames::texts_data()
{
    addTextRows({
        {"IQResizeFrame", "modeDescLabel", "text", "Mode:"},
        {"IQResizeFrame", "modeComboBox", "items", "By Width|By Height|Percentage|Free"},
        {"IQResizeFrame", "widthDescLabel", "text", "Width:"},
        {"IQResizeFrame", "widthPixelLabel", "text", "Pixels"},
        {"IQResizeFrame", "heightDescLabel", "text", "Height:"},
        {"IQResizeFrame", "heightPixelLabel", "text", "Pixels"},
        {"IQResizeFrame", "resolutionDescLabel", "text", "Resolution:"},
        {"IQResizeFrame", "dpiLabel", "text", "Pixels/Inch"},
        {"IQResizeFrame", "enlargeCheck", "text", "Enlarge Small Images"},
        {"IQResizeFrame", "widthEdit", "placeholderText", ""},
        {"IQRenameFrame", "prefixDescLabel", "text", "Prefix:"},
        {"IQRenameFrame", "suffixDescLabel", "text", "Suffix:"},
        {"IQRenameFrame", "newNameDescLabel", "text", "New name:"},
        {"IQRenameFrame", "startLabel", "text", "Start with:"},
        {"IQRenameFrame", "newNameEdit", "placeholderText", "Original name"},
        {"IQRotateFrame", "label", "text", "Rotate:"},
        {"IQRotateFrame", "radioButton_1", "text", "No"},
        {"IQRotateFrame", "radioButton_2", "text", "Rotate Left"},
        {"IQRotateFrame", "radioButton_3", "text", "Rotate Right"},
        {"IQRotateFrame", "radioButton_4", "text", "180"},
        {"IQRotateFrame", "label_2", "text", "Flip:"},
        {"IQRotateFrame", "filpHChckBox", "text", "Horizontal"},
        {"IQRotateFrame", "filpVChckBox", "text", "Vertical"},
    });
}

void TestOptionFrames::texts()
{
    QFETCH(QString, frameClass);
    checkText(makeFrame(frameClass));
}

void TestOptionFrames::refusedNameCharacters_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("paste");
    // Each rename edit is tried twice, once typing single characters and once pasting them inside
    // other text.
    for (const char *edit : {"prefixEdit", "suffixEdit", "newNameEdit"}) {
        QTest::addRow("%s, typed", edit) << edit << false;
        QTest::addRow("%s, pasted", edit) << edit << true;
    }
}

// None of the nine characters gets in, alone or inside a pasted name; any
// other text does, spaces, dots and accents included.
void TestOptionFrames::refusedNameCharacters()
{
    QFETCH(QString, edit);
    QFETCH(bool, paste);

    FrameUnderTest f = makeFrame(QStringLiteral("IQRenameFrame"));
    QVERIFY(f.show());
    IQConvertSettings settings;
    // Seeding "ab" gives a known text, so any refused character that got in would show as a
    // change.
    renameField(settings, edit) = QStringLiteral("ab");
    f.load(&settings);
    auto *lineEdit = f.control<QLineEdit>(edit);
    // The test expects the refusal to come from a validator set on the edit.
    QVERIFY(lineEdit->validator());
    ReportSpy spy(f.frame.get());

    const Input input = paste ? Input::Paste : Input::Type;
    // Before each try the cursor moves to the end with no selection, so every attempt appends
    // after "ab". A pasted "x*y" must be refused whole, not just stripped of the star.
    for (const QChar c : nameCharacters) {
        const QString text = paste ? QStringLiteral("x%1y").arg(c) : QString(c);
        lineEdit->end(false);
        applyInput(lineEdit, input, text);
        QVERIFY2(lineEdit->text() == QLatin1String("ab"), qPrintable(QStringLiteral("%1 got in").arg(c)));
    }
    // Nothing was accepted, so the record still holds "ab" and no report was raised.
    QCOMPARE(renameField(settings, edit), QStringLiteral("ab"));
    QCOMPARE(spy.count(), 0);

    // A leading space, accented capital, parentheses, digits and dots must all be accepted when
    // appended.
    const QString accepted = QStringLiteral(" Été (1).v2");
    applyInput(lineEdit, input, accepted);
    QCOMPARE(lineEdit->text(), QStringLiteral("ab") + accepted);
    QCOMPARE(renameField(settings, edit), QStringLiteral("ab") + accepted);
}

void TestOptionFrames::nameLengthLimits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("stored"); // in the record loaded first
    QTest::addColumn<QString>("keys");   // pressed first, as QKeySequence spells them
    QTest::addColumn<bool>("paste");     // else typed key by key
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("reports");

    // The prefix and suffix take at most 32 UTF-16 units and the new name at most 64. Typing 35
    // characters into an empty prefix keeps 32, with one report for each of them.
    const QString full32(32, u'n');
    const QString full64(64, u'n');
    const QString xyz = QStringLiteral("xyz");
    const QString none;
    QTest::newRow("prefix, 33rd typed") << "prefixEdit" << QString() << none << false << full32 + xyz << full32 << 32;
    QTest::newRow("suffix, 33rd typed") << "suffixEdit" << QString() << none << false << full32 + xyz << full32 << 32;
    QTest::newRow("new name, 65th typed") << "newNameEdit" << QString() << none << false << full64 + xyz << full64
                                          << 64;
    // A paste is cut to fit and raises a single report.
    QTest::newRow("prefix, pasted") << "prefixEdit" << QString() << none << true << full32 + xyz << full32 << 1;
    QTest::newRow("new name, pasted") << "newNameEdit" << QString() << none << true << full64 + xyz << full64 << 1;
    // The accent would leave a bare "e" at the end.
    QTest::newRow("suffix, an accented letter pasted across the end")
        << "suffixEdit" << QString(31, u'n') << none << true << QStringLiteral("e\u0301") << QString(31, u'n') << 0;
    // A selection replaced that starts as the new text does: the new text
    // still begins where the selection did, and its first character, which
    // does not fit whole, goes with the selection.
    QTest::newRow("suffix, an accented letter pasted over the plain one")
        << "suffixEdit" << QString(31, u'n') + "e" << "End, Shift+Left" << true << QStringLiteral("e\u0301")
        << QString(31, u'n') << 1;
    const QString thumb = QStringLiteral("\U0001F44D");
    // 30 units plus the 2-unit thumb fill 32. Shift+Left selects the whole surrogate pair, and the
    // 4-unit toned emoji typed as one key does not fit, so only the deletion remains, with one
    // report.
    QTest::newRow("suffix, a toned emoji typed over the plain one")
        << "suffixEdit" << QString(30, u'n') + thumb << "End, Shift+Left" << false << thumb + "\U0001F3FD"
        << QString(30, u'n') << 1;
    QTest::newRow("new name, pasted over two letters in the middle, the second cut from its accent")
        << "newNameEdit" << "ab" + QString(62, u'n') << "Home, Right, Shift+Right, Shift+Right" << true
        << QStringLiteral("bn\u0301") << "ab" + QString(61, u'n') << 1;
}

void TestOptionFrames::nameLengthLimits()
{
    QFETCH(QString, edit);
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(bool, paste);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QFETCH(int, reports);

    FrameUnderTest f = makeFrame(QStringLiteral("IQRenameFrame"));
    QVERIFY(f.show());
    IQConvertSettings settings;
    renameField(settings, edit) = stored;
    f.load(&settings);
    auto *lineEdit = f.control<QLineEdit>(edit);
    // The keys move the cursor and selection before the spy starts, so they are never counted.
    pressKeys(lineEdit, keys);
    ReportSpy spy(f.frame.get());

    if (paste)
        applyInput(lineEdit, Input::Paste, argument);
    else
        typeCharacters(lineEdit, argument);

    QCOMPARE(lineEdit->text(), expected);
    QCOMPARE(renameField(settings, edit), expected);
    QCOMPARE(spy.count(), reports);
}

void TestOptionFrames::damagedRotateMode_data()
{
    QTest::addColumn<int>("rotateMode");
    QTest::newRow("-1") << -1;
    QTest::newRow("4") << 4;
    QTest::newRow("7") << 7;
}

// A mode without a button shows "No", what the engine applies, and keeps the
// stored value.
void TestOptionFrames::damagedRotateMode()
{
    QFETCH(int, rotateMode);

    FrameUnderTest f = makeFrame(QStringLiteral("IQRotateFrame"));
    QVERIFY(f.show());
    // Loading RotateRight first checks radioButton_3, so a load that left an earlier button
    // checked would fail the check below.
    IQConvertSettings right = record([](IQConvertSettings &s) { s.rotateMode = RotateRight; });
    f.load(&right);
    // The recorder is set up between the two loads, so it catches any signal the damaged load
    // sends.
    const SignalRecorder recorder(f.frame.get());

    // Keeps a copy of the damaged record so the diff can show the load left the stored value
    // alone.
    const IQConvertSettings damaged = record([=](IQConvertSettings &s) { s.rotateMode = rotateMode; });
    IQConvertSettings settings = damaged;
    f.load(&settings);

    QStringList checked;
    // Collects the names of all checked radio buttons, so two checked buttons would also fail the
    // comparison.
    for (auto *button : f.frame->findChildren<QRadioButton *>()) {
        if (button->isChecked())
            checked << button->objectName();
    }
    QCOMPARE(checked, QStringList{"radioButton_1"});
    QCOMPARE(settingsDiff(damaged, settings).join(QLatin1String("; ")), QString());
    QCOMPARE(recorder.emitted().join(QLatin1String("; ")), QString());

    // The buttons still work from there.
    ReportSpy spy(f.frame.get());
    clickIndicator(f.control<QRadioButton>(QStringLiteral("radioButton_2")));
    QCOMPARE(settings.rotateMode, int(RotateLeft));
    QCOMPARE(spy.modules(), QList<int>{ConvertModule::Rotate});
}

void TestOptionFrames::moduleEnabled_data()
{
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<IQConvertSettings>("settings");
    QTest::addColumn<QStringList>("inputs");

    // The changed records disable their module, so each is set back to enabled here. The input
    // list names every input control of that frame, as used in the other tests.
    IQConvertSettings resize = changedResize();
    resize.resizeEnabled = true;
    IQConvertSettings rename = changedRename();
    rename.renameEnabled = true;
    IQConvertSettings rotate = changedRotate();
    rotate.rotateEnabled = true;
    QTest::newRow("resize") << "IQResizeFrame" << resize
                            << QStringList{"widthEdit", "heightEdit", "resolutionEdit", "modeComboBox",
                                           "enlargeCheck"};
    QTest::newRow("rename") << "IQRenameFrame" << rename
                            << QStringList{"newNameEdit", "suffixEdit", "prefixEdit", "startSpinBox"};
    QTest::newRow("rotate") << "IQRotateFrame" << rotate
                            << QStringList{"radioButton_1", "radioButton_2", "radioButton_3",
                                           "radioButton_4", "filpHChckBox", "filpVChckBox"};
}

void TestOptionFrames::moduleEnabled()
{
    QFETCH(QString, frameClass);
    QFETCH(IQConvertSettings, settings);
    QFETCH(QStringList, inputs);
    checkModuleEnabled(makeFrame(frameClass), settings, inputs);
}

void TestOptionFrames::noRecordNoReport_data()
{
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");

    // Each row drives one input control with the same kinds of input the input tests use, covering
    // every control of all three frames.
    QTest::newRow("resize mode") << "IQResizeFrame" << "modeComboBox" << Input::Key << "End";
    QTest::newRow("resize value") << "IQResizeFrame" << "widthEdit" << Input::Type << "80";
    QTest::newRow("resize height") << "IQResizeFrame" << "heightEdit" << Input::Type << "80";
    QTest::newRow("resolution") << "IQResizeFrame" << "resolutionEdit" << Input::Type << "80";
    QTest::newRow("enlarge") << "IQResizeFrame" << "enlargeCheck" << Input::ClickIndicator << "";
    QTest::newRow("prefix") << "IQRenameFrame" << "prefixEdit" << Input::Type << "a";
    QTest::newRow("suffix") << "IQRenameFrame" << "suffixEdit" << Input::Type << "a";
    QTest::newRow("new name") << "IQRenameFrame" << "newNameEdit" << Input::Type << "a";
    QTest::newRow("start") << "IQRenameFrame" << "startSpinBox" << Input::Key << "Up";
    QTest::newRow("rotation") << "IQRotateFrame" << "radioButton_3" << Input::ClickIndicator << "";
    QTest::newRow("horizontal") << "IQRotateFrame" << "filpHChckBox" << Input::ClickIndicator << "";
    QTest::newRow("vertical") << "IQRotateFrame" << "filpVChckBox" << Input::ClickIndicator << "";
}

void TestOptionFrames::noRecordNoReport()
{
    QFETCH(QString, frameClass);
    QFETCH(QString, control);
    QFETCH(Input, input);
    QFETCH(QString, argument);
    checkNoRecordNoReport(makeFrame(frameClass), control, input, argument);
}

VELLUMIX_TEST_MAIN(TestOptionFrames)
#include "tst_optionframes.moc"
