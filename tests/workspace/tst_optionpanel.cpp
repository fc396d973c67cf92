/*
 * Tests the batch option panel, IQBatchOptionFrame. Each test builds a PanelFixture, which holds a
 * settings record that the panel edits in place, and shows it on screen. It then drives the
 * panel's controls through helpers such as pickFromPopup, clickIndicator and applyInput. The
 * checks cover the record, the reports heard by ReportSpy, ChoiceSpy and SignalRecorder, and the
 * on-screen geometry. initTestCase wipes the app data folder and stores the preset "Web" once for
 * the whole run, and every test that picks "Web" depends on it. init makes any QObject::connect
 * warning fail the current test.
 */
#include "imagecompare.h"
#include "modalanswer.h"
#include "optionframetest.h"
#include "testfiles.h"
#include "testsupport.h"

#include "iqbatchmoduleframe.h"
#include "iqbatchoptionframe.h"
#include "iqpresetmgr.h"
#include "qsettingsframe.h"
#include "qtoolboxwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

#include <algorithm>

using namespace testsupport;

namespace {

// The watermark of the stored preset "Web".
QImage webStamp()
{
    // Each channel moves with the pixel's position, so pixels differ from one another; for example
    // pixel (4,2) is red 200, green 160, blue 200, alpha 135. presetChoiceRelayed compares this
    // image at tolerance 0.
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(50 * x, 80 * y, 200, 255 - 30 * x));
    }
    return image;
}

// The panel over a record of the page, shown on screen, with its parts
// found by name.
struct PanelFixture
{
    // The panel writes edits into this record through the pointer given in the constructor, as
    // sectionSwitch checks. It is declared before panel, so it is built before the panel and
    // destroyed after it.
    IQConvertSettings settings;
    IQBatchOptionFrame panel;
    // Looked up once the panel is built; it is null if no child has this name, and show() then
    // reports failure.
    QComboBox *presets = panel.findChild<QComboBox *>(QStringLiteral("presetComboBox"));

    // The tall default height lets the sections lay out at length; the geometry tests pass 500 so
    // that the vertical scroll bar appears.
    explicit PanelFixture(const IQConvertSettings &start = IQConvertSettings(), int height = 2000)
        : settings(start)
    {
        panel.setSettings(&settings);
        // Only the height changes; the panel keeps its own width, which longPresetName compares
        // against.
        panel.resize(panel.width(), height);
    }

    ~PanelFixture()
    {
        // On failure a screenshot goes to the temp folder, named after the failing test function,
        // for example optionpanel-sections.png.
        if (QTest::currentTestFailed())
            panel.grab().save(QDir::temp().filePath(
                QStringLiteral("optionpanel-%1.png").arg(QLatin1String(QTest::currentTestFunction()))));
    }

    bool show()
    {
        panel.show();
        // Returns false when the selector was not found or the window was not exposed in time;
        // every test wraps this in QVERIFY.
        return presets && QTest::qWaitForWindowExposed(&panel);
    }

    // The sections from top to bottom.
    QList<QToolBoxWidget *> sections() const
    {
        // findChildren returns children in creation order, not layout order, so the list is sorted
        // by each section's global top edge. This only means something once the panel is shown.
        QList<QToolBoxWidget *> list = panel.findChildren<QToolBoxWidget *>();
        std::sort(list.begin(), list.end(), [](QToolBoxWidget *a, QToolBoxWidget *b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        return list;
    }

    QToolBoxWidget *section(const QString &name) const
    {
        // The first section whose name field matches is returned; when none matches the result is
        // nullptr.
        for (QToolBoxWidget *section : panel.findChildren<QToolBoxWidget *>()) {
            if (section->name == name)
                return section;
        }
        return nullptr;
    }

    QCheckBox *sectionSwitch(const QString &name) const
    {
        QToolBoxWidget *s = section(name);
        // A section's on/off switch is the check box named onoffChckButn inside it; the result is
        // null when the section or the box is missing.
        return s ? s->findChild<QCheckBox *>(QStringLiteral("onoffChckButn")) : nullptr;
    }

    bool removeEnabled() const
    {
        return panel.findChild<QPushButton *>(QStringLiteral("removePresetButn"))->isEnabled();
    }
};

// The width a layout gives a widget at least.
int layoutMinimumWidth(const QWidget *widget)
{
    // An explicit minimum width wins. Otherwise the size hint is used, capped by the maximum
    // width: a hint of 320 with a maximum of 300 gives 300.
    if (widget->minimumWidth() > 0)
        return widget->minimumWidth();
    return std::min(widget->minimumSizeHint().width(), widget->maximumWidth());
}

// The sections, their frames and the preset selector's controls that reach
// past the right edge of the scroll area's viewport.
QStringList pastTheRight(QWidget *viewport)
{
    // The parts gathered are every section, every module frame, the selector frame and all of the
    // selector's descendants.
    QList<QWidget *> parts;
    for (QToolBoxWidget *section : viewport->findChildren<QToolBoxWidget *>())
        parts << section;
    for (IQBatchModuleFrame *frame : viewport->findChildren<IQBatchModuleFrame *>())
        parts << frame;
    auto *selector = viewport->findChild<QSettingsFrame *>();
    parts << selector << selector->findChildren<QWidget *>();
    QStringList past;
    for (QWidget *part : parts) {
        // The part's top-right corner is mapped into viewport coordinates. A part 200 wide at x
        // 150 ends at 350, which is past a viewport 300 wide.
        const int right = part->mapTo(viewport, QPoint(part->width(), 0)).x();
        // Hidden parts are skipped, so a collapsed or hidden control never counts as overflow.
        if (part->isVisible() && right > viewport->width())
            past << QStringLiteral("%1 %2 to %3")
                        .arg(QLatin1String(part->metaObject()->className()), part->objectName())
                        .arg(right);
    }
    return past;
}

} // namespace

class TestOptionPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sections();
    void setSettingsLoadsQuietly();
    void sectionSwitch_data();
    void sectionSwitch();
    void frameEdit_data();
    void frameEdit();
    void presetChoiceRelayed();
    void framesShowWhole();
    void longPresetName_data();
    void longPresetName();
};

void TestOptionPanel::initTestCase()
{
    // Wiping the folder first makes the stored preset list start from a known state before "Web"
    // is inserted.
    QVERIFY(wipeAppDataFolder());
    IQConvertSettings web;
    web.borderWidth = 25;
    web.watermarkText = QStringLiteral("web");
    web.stampImage = webStamp();
    QVERIFY(IQPresetMgr::instance()->insert(QStringLiteral("Web"), web));
}

void TestOptionPanel::init()
{
    // The pattern is set per test in init, so it covers each test function in turn.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect")));
}

// Order, names, English titles, contents; the Presets section has no switch.
void TestOptionPanel::sections()
{
    PanelFixture f;
    QVERIFY(f.show());
    QStringList shown;
    for (QToolBoxWidget *section : f.sections()) {
        // The Presets section holds a QSettingsFrame instead of a module frame, hence the second
        // lookup.
        QWidget *frame = section->findChild<IQBatchModuleFrame *>();
        if (!frame)
            frame = section->findChild<QSettingsFrame *>();
        // isVisibleTo(&f.panel) judges the switch by its own and its ancestors' visibility within
        // the panel, independent of the window.
        shown << QStringLiteral("%1 \"%2\" %3 switch %4")
                     .arg(section->name, section->findChild<QLabel *>(QStringLiteral("title"))->text(),
                          frame ? QLatin1String(frame->metaObject()->className()) : QLatin1String("none"),
                          QLatin1String(f.sectionSwitch(section->name)->isVisibleTo(&f.panel) ? "shown" : "hidden"));
        QVERIFY2(frame && frame->isVisible(), qPrintable(section->name));
    }
    QCOMPARE(shown, QStringList({
                        QStringLiteral("preset \"Presets\" QSettingsFrame switch hidden"),
                        QStringLiteral("rename \"Rename\" IQRenameFrame switch shown"),
                        QStringLiteral("resize \"Resize\" IQResizeFrame switch shown"),
                        QStringLiteral("rotate \"Rotate & Flip\" IQRotateFrame switch shown"),
                        QStringLiteral("text \"Text Watermark\" IQTextFrame switch shown"),
                        QStringLiteral("image \"Image Watermark\" IQImageStampFrame switch shown"),
                        QStringLiteral("border \"Border\" IQBorderFrame switch shown"),
                    }));
}

// Loading again after a preset choice, as the page does: switches and
// controls follow the record, nothing is reported, the choice stays shown.
void TestOptionPanel::setSettingsLoadsQuietly()
{
    PanelFixture f;
    QVERIFY(f.show());
    // "Web" is picked before the spies exist, so the selector shows a stored entry and this
    // choice's own reports are not counted.
    pickFromPopup(f.presets, QStringLiteral("Web"));
    QCOMPARE(f.presets->currentText(), QStringLiteral("Web"));
    // Rotate and image are left untouched by the lambda, so their switches are expected on; the
    // other four sections are turned off.
    IQConvertSettings chosen = record([](IQConvertSettings &s) {
        s.renameEnabled = false;
        s.renamePrefix = QStringLiteral("x-");
        s.resizeEnabled = false;
        s.textEnabled = false;
        s.borderEnabled = false;
        s.borderWidth = 17;
    });
    // This copy proves later that setSettings leaves the record it is given unchanged.
    const IQConvertSettings loaded = chosen;
    ReportSpy changed(&f.panel);
    ChoiceSpy selected(&f.panel);
    // SignalRecorder lists every signal the panel emits; an empty join means none was emitted
    // during the load.
    const SignalRecorder recorder(&f.panel);

    f.panel.setSettings(&chosen);

    QStringList switches;
    for (const QString &name : {"rename", "resize", "rotate", "text", "image", "border"})
        switches << name + u'=' + QLatin1String(f.sectionSwitch(name)->isChecked() ? "on" : "off");
    QCOMPARE(switches.join(u' '),
             QStringLiteral("rename=off resize=off rotate=on text=off image=on border=off"));
    QCOMPARE(shownValue(f.panel.findChild<QWidget *>(QStringLiteral("prefixEdit"))), QStringLiteral("x-"));
    auto *borderWidth = f.section(QStringLiteral("border"))->findChild<QWidget *>(QStringLiteral("widthSpinBox"));
    QCOMPARE(shownValue(borderWidth), QStringLiteral("17"));
    // The border width still shows the loaded 17 but is disabled, because borderEnabled is false.
    QVERIFY(!borderWidth->isEnabled());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(recorder.emitted().join(QLatin1String("; ")), QString());
    QCOMPARE(f.presets->currentText(), QStringLiteral("Web"));
    // Remove stays enabled because the selector still shows the stored "Web" rather than "Custom".
    QVERIFY(f.removeEnabled());
    QCOMPARE(settingsDiff(loaded, chosen).join(QLatin1String("; ")), QString());
}

void TestOptionPanel::sectionSwitch_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("flag");
    // The module column is the single value the panel must report for the section's switch; the
    // input column names a control in the frame that must follow the switch.
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("input");
    QTest::newRow("rename") << QStringLiteral("rename") << QStringLiteral("renameEnabled") << 4
                            << QStringLiteral("prefixEdit");
    QTest::newRow("resize") << QStringLiteral("resize") << QStringLiteral("resizeEnabled") << 2
                            << QStringLiteral("widthEdit");
    QTest::newRow("rotate") << QStringLiteral("rotate") << QStringLiteral("rotateEnabled") << 24
                            << QStringLiteral("filpHChckBox");
    QTest::newRow("text") << QStringLiteral("text") << QStringLiteral("textEnabled") << 128
                          << QStringLiteral("plainTextEdit");
    QTest::newRow("image") << QStringLiteral("image") << QStringLiteral("stampEnabled") << 256
                           << QStringLiteral("selectButn");
    QTest::newRow("border") << QStringLiteral("border") << QStringLiteral("borderEnabled") << 64
                            << QStringLiteral("widthSpinBox");
}

// Off clears only the flag and disables the frame's inputs; on restores
// them. Each flip is one report, and the selector shows "Custom".
void TestOptionPanel::sectionSwitch()
{
    QFETCH(QString, section);
    QFETCH(QString, flag);
    QFETCH(int, module);
    QFETCH(QString, input);
    // The non-empty values show that turning a section off keeps its contents, so the diff names
    // only the flag.
    PanelFixture f(record([](IQConvertSettings &s) {
        s.renamePrefix = QStringLiteral("kept");
        s.watermarkText = QStringLiteral("kept");
        s.borderWidth = 4;
    }));
    QVERIFY(f.show());
    const IQConvertSettings before = f.settings;
    QWidget *inputWidget = f.section(section)->findChild<QWidget *>(input);
    QVERIFY(inputWidget && inputWidget->isEnabled());
    ReportSpy changed(&f.panel);

    clickIndicator(f.sectionSwitch(section));
    // settingsDiff lists each changed field as "field: old -> new"; here the one expected entry is
    // the flag going false.
    QCOMPARE(settingsDiff(before, f.settings).join(QLatin1String("; ")), flag + QStringLiteral(": true -> false"));
    QCOMPARE(changed.modules(), QList<int>{module});
    QVERIFY(!inputWidget->isEnabled());
    QCOMPARE(f.presets->currentText(), QStringLiteral("Custom"));
    // "Custom" is not a stored preset, so Remove is disabled.
    QVERIFY(!f.removeEnabled());

    clickIndicator(f.sectionSwitch(section));
    // The second flip must restore the record exactly as it was before.
    QCOMPARE(settingsDiff(before, f.settings).join(QLatin1String("; ")), QString());
    QCOMPARE(changed.modules(), QList<int>({module, module}));
    QVERIFY(inputWidget->isEnabled());
}

void TestOptionPanel::frameEdit_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("control");
    // Input picks how applyInput drives the control: typing the argument, clicking the indicator,
    // or pressing the named key.
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("module");
    QTest::newRow("rename") << QStringLiteral("rename") << QStringLiteral("prefixEdit") << Input::Type
                            << QStringLiteral("p") << 4;
    QTest::newRow("resize") << QStringLiteral("resize") << QStringLiteral("widthEdit") << Input::Type
                            << QStringLiteral("5") << 2;
    // The vertical flip box alone reports 16, while the rotate section's switch is expected to
    // report 24.
    QTest::newRow("rotate") << QStringLiteral("rotate") << QStringLiteral("filpVChckBox")
                            << Input::ClickIndicator << QString() << 16;
    QTest::newRow("text") << QStringLiteral("text") << QStringLiteral("plainTextEdit") << Input::Type
                          << QStringLiteral("w") << 128;
    QTest::newRow("image") << QStringLiteral("image") << QStringLiteral("opacitySlider") << Input::Key
                           << QStringLiteral("Left") << 256;
    QTest::newRow("border") << QStringLiteral("border") << QStringLiteral("widthSpinBox") << Input::Key
                            << QStringLiteral("Up") << 64;
}

// One edit in a frame is one report on the panel, heard while the selector
// still shows the earlier entry; "Custom" follows.
void TestOptionPanel::frameEdit()
{
    QFETCH(QString, section);
    QFETCH(QString, control);
    QFETCH(Input, input);
    QFETCH(QString, argument);
    QFETCH(int, module);
    PanelFixture f;
    QVERIFY(f.show());
    const IQConvertSettings before = f.settings;
    QStringList entryWhenHeard;
    // The lambda records the selector text at the moment of each report. Its context object is the
    // panel, so the connection ends with the fixture.
    connect(&f.panel, &IQBatchOptionFrame::settingsChanged, &f.panel,
            [&] { entryWhenHeard << f.presets->currentText(); });
    ReportSpy changed(&f.panel);
    QWidget *widget = f.section(section)->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));

    applyInput(widget, input, argument);

    QCOMPARE(changed.modules(), QList<int>{module});
    // "Default" heard during the report proves that the report comes before the selector switches
    // to "Custom".
    QCOMPARE(entryWhenHeard, QStringList(QStringLiteral("Default")));
    QCOMPARE(f.presets->currentText(), QStringLiteral("Custom"));
    QVERIFY(!settingsDiff(before, f.settings).isEmpty());
}

// A stored preset chosen in the selector leaves the panel as a copy; the
// panel itself applies nothing.
void TestOptionPanel::presetChoiceRelayed()
{
    // A resize width of 640 in the panel's record shows that the chosen preset's resize width of 0
    // comes from the stored "Web", not from the panel.
    PanelFixture f(record([](IQConvertSettings &s) { s.resizeWidth = 640; }));
    QVERIFY(f.show());
    const IQConvertSettings before = f.settings;
    ChoiceSpy selected(&f.panel);
    ReportSpy changed(&f.panel);

    pickFromPopup(f.presets, QStringLiteral("Web"));

    QCOMPARE(selected.count(), 1);
    // The last ChoiceSpy entry is the settings record the choice carried.
    const IQConvertSettings chosen = selected.last();
    QCOMPARE(chosen.borderWidth, 25);
    QCOMPARE(chosen.watermarkText, QStringLiteral("web"));
    QCOMPARE(chosen.resizeWidth, 0);
    VELLUMIX_COMPARE_IMAGES(chosen.stampImage, webStamp(), 0);
    QCOMPARE(changed.count(), 0);
    // Neither the panel's record nor its controls take on the choice; it is only handed on.
    QCOMPARE(settingsDiff(before, f.settings).join(QLatin1String("; ")), QString());
    // The border spin box still shows the panel's own 0 instead of Web's 25.
    QCOMPARE(shownValue(f.section(QStringLiteral("border"))->findChild<QWidget *>(QStringLiteral("widthSpinBox"))),
             QStringLiteral("0"));
}

// With every section open and the vertical scroll bar shown, each frame gets
// at least the width its layout asks for and lies inside the visible area.
void TestOptionPanel::framesShowWhole()
{
    // A height of 500 makes the sections overflow, so the vertical scroll bar must appear and take
    // viewport width.
    PanelFixture f(IQConvertSettings(), 500);
    QVERIFY(f.show());
    auto *area = f.panel.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // The scroll area lays its contents out from posted events.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QWidget *viewport = area->viewport();
    // The contents widget matching the viewport width means the contents do not overflow
    // horizontally.
    QCOMPARE(area->widget()->width(), viewport->width());
    for (QToolBoxWidget *section : f.sections()) {
        QWidget *frame = section->findChild<IQBatchModuleFrame *>();
        if (!frame)
            frame = section->findChild<QSettingsFrame *>();
        const int left = frame->mapTo(viewport, QPoint()).x();
        QVERIFY2(frame->width() >= layoutMinimumWidth(frame),
                 qPrintable(QStringLiteral("%1: %2 wide, needs %3")
                                .arg(section->name)
                                .arg(frame->width())
                                .arg(layoutMinimumWidth(frame))));
        QVERIFY2(left >= 0 && left + frame->width() <= viewport->width(), qPrintable(section->name));
    }
}

void TestOptionPanel::longPresetName_data()
{
    // Rows where typed is false insert the long name before the panel is built, so the panel loads
    // it at start.
    QTest::addColumn<bool>("typed"); // added through the name dialog, else stored before the start
    QTest::addColumn<int>("length");
    QTest::newRow("stored, 100,000 characters") << false << 100000;
    QTest::newRow("typed, 30,000 characters") << true << 30000;
}

// However long a preset's name, the panel keeps its width and the sections
// stay in view: the box and its list show the name elided, whole in the
// tool tips.
void TestOptionPanel::longPresetName()
{
    QFETCH(bool, typed);
    QFETCH(int, length);
    // The name is the letter N repeated length times.
    const QString name(length, u'N');
    // The guard removes the long preset even when a check fails, so later rows and tests see only
    // the presets stored by initTestCase.
    const auto removeLong = qScopeGuard([&] { IQPresetMgr::instance()->remove(name); });
    // The width of a fresh panel that was never shown serves as the width the panel must keep.
    const int panelWidth = IQBatchOptionFrame().width();
    if (!typed)
        QVERIFY(IQPresetMgr::instance()->insert(name, IQConvertSettings()));
    PanelFixture f(IQConvertSettings(), 500);
    QVERIFY(f.show());
    auto *area = f.panel.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QWidget *viewport = area->viewport();
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    const int boxHint = f.presets->sizeHint().width();

    if (typed) {
        // ModalAnswer answers the name dialog that the add button opens: it fills the line edit
        // and confirms with Return, and seen records that the dialog appeared.
        ModalAnswer<QInputDialog> answer([&](QInputDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>();
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(f.panel.findChild<QPushButton *>(QStringLiteral("addPresetButn")), Qt::LeftButton);
        QVERIFY(answer.seen);
    } else {
        f.presets->showPopup();
        QAbstractItemView *view = f.presets->view();
        QTRY_VERIFY(view->isVisible());
        // The popup list, even with the long entry, must fit within the screen's available width.
        QVERIFY(view->window()->width() <= f.presets->screen()->availableGeometry().width());
        view->setCurrentIndex(view->model()->index(2, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    // The screenshot is saved on every run, not only on failure, and its path is logged for visual
    // checking.
    const QString shot = QDir::temp().filePath(QStringLiteral("optionpanel-longPresetName-%1.png").arg(length));
    QVERIFY(f.panel.grab().save(shot));
    qInfo("the panel: %s", qPrintable(shot));
    QCOMPARE(IQPresetMgr::instance()->names().value(0), name);
    QCOMPARE(f.panel.width(), panelWidth);
    // QTRY is needed because the scroll area re-lays its contents from posted events after the
    // name appears.
    QTRY_COMPARE(area->widget()->width(), viewport->width());
    QCOMPARE(pastTheRight(viewport).join(QLatin1String("; ")), QString());

    QCOMPARE(f.presets->toolTip(), name);
    QCOMPARE(f.presets->itemData(f.presets->currentIndex(), Qt::ToolTipRole).toString(), name);
    const QString shown = f.presets->currentText();
    // The shown text must end in an ellipsis and stay under 100 characters, far shorter than the
    // 30,000 or 100,000-character name.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < 100, qPrintable(shown));
    QCOMPARE(f.presets->sizeHint().width(), boxHint);

    // Chosen again from its elided entry, it is still the whole name's preset.
    f.panel.onSettingChanged(ConvertModule::Border);
    ChoiceSpy chosen(&f.panel);
    // The pick is made by the elided text; exactly one choice must follow, and the tool tip must
    // again hold the whole name.
    pickFromPopup(f.presets, shown);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(f.presets->toolTip(), name);
}

VELLUMIX_TEST_MAIN(TestOptionPanel)
#include "tst_optionpanel.moc"
