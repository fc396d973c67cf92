#pragma once

#include "iqbatchmoduleframe.h"
#include "iqconvertsettings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// Helpers for the option frame tests: load a record, drive the controls as a
// user would, and compare records field by field.
namespace testsupport {

namespace detail {

inline QString shown(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString shown(int value) { return QString::number(value); }
inline QString shown(double value) { return QString::number(value); }
inline QString shown(const QString &value) { return u'"' + value + u'"'; }
inline QString shown(const QColor &value) { return value.name(QColor::HexArgb); }
inline QString shown(const QFont &value) { return value.toString(); }
inline QString shown(const QImage &value)
{
    return value.isNull() ? QStringLiteral("null image")
                          : QStringLiteral("%1x%2 image").arg(value.width()).arg(value.height());
}

template<typename T>
void diffField(QStringList &out, const char *name, const T &before, const T &after)
{
    if (!(before == after))
        out << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(name), shown(before), shown(after));
}

} // namespace detail

// One entry "field: before -> after" per field that differs, in declaration
// order; empty when the records are equal. Compare it joined, so that a
// failure prints the fields (QCOMPARE of two lists of different lengths
// prints only the lengths).
inline QStringList settingsDiff(const IQConvertSettings &before, const IQConvertSettings &after)
{
    QStringList out;
#define VELLUMIX_DIFF(field) detail::diffField(out, #field, before.field, after.field)
    VELLUMIX_DIFF(resizeEnabled);
    VELLUMIX_DIFF(resizeMode);
    VELLUMIX_DIFF(resizeWidth);
    VELLUMIX_DIFF(resizeHeight);
    VELLUMIX_DIFF(resizePercent);
    VELLUMIX_DIFF(resolutionDpi);
    VELLUMIX_DIFF(enlargeSmall);
    VELLUMIX_DIFF(renameEnabled);
    VELLUMIX_DIFF(renamePrefix);
    VELLUMIX_DIFF(renameSuffix);
    VELLUMIX_DIFF(renameNewName);
    VELLUMIX_DIFF(renameStartNumber);
    VELLUMIX_DIFF(rotateEnabled);
    VELLUMIX_DIFF(rotateMode);
    VELLUMIX_DIFF(flipHorizontal);
    VELLUMIX_DIFF(flipVertical);
    VELLUMIX_DIFF(borderEnabled);
    VELLUMIX_DIFF(borderWidth);
    VELLUMIX_DIFF(borderColor);
    VELLUMIX_DIFF(reserved1);
    VELLUMIX_DIFF(reserved2);
    VELLUMIX_DIFF(textEnabled);
    VELLUMIX_DIFF(watermarkText);
    VELLUMIX_DIFF(textFont);
    VELLUMIX_DIFF(textColor);
    VELLUMIX_DIFF(textPixelSize);
    VELLUMIX_DIFF(textStyle);
    VELLUMIX_DIFF(textSizeMode);
    VELLUMIX_DIFF(textScale);
    VELLUMIX_DIFF(textAngle);
    VELLUMIX_DIFF(textPosition);
    VELLUMIX_DIFF(textX);
    VELLUMIX_DIFF(textY);
    VELLUMIX_DIFF(stampEnabled);
    VELLUMIX_DIFF(stampImage);
    VELLUMIX_DIFF(stampOpacity);
    VELLUMIX_DIFF(stampScaleMode);
    VELLUMIX_DIFF(stampPercentOfImage);
    VELLUMIX_DIFF(stampPercentOfStamp);
    VELLUMIX_DIFF(stampAngle);
    VELLUMIX_DIFF(stampPosition);
    VELLUMIX_DIFF(stampX);
    VELLUMIX_DIFF(stampY);
#undef VELLUMIX_DIFF
    return out;
}

// Listens to settingsChanged of a frame or of the option panel the way the
// panel and the editing page connect it: by its written signature.
class ReportSpy : public QSignalSpy
{
public:
    explicit ReportSpy(QObject *source)
        : QSignalSpy(source, SIGNAL(settingsChanged(ConvertModule::ModuleType)))
    {
    }

    // The module type of every report, in order.
    QList<int> modules() const
    {
        QList<int> out;
        for (const QList<QVariant> &arguments : *this)
            out << int(arguments.at(0).value<ConvertModule::ModuleType>());
        return out;
    }
};

// Listens to settingSelected of the preset selector or of the option panel,
// by its written signature as the panel and the editing page connect it.
class ChoiceSpy : public QSignalSpy
{
public:
    explicit ChoiceSpy(QObject *source)
        : QSignalSpy(source, SIGNAL(settingSelected(IQConvertSettings)))
    {
    }

    // The record of the latest choice.
    IQConvertSettings last() const { return constLast().at(0).value<IQConvertSettings>(); }
};

// Records every signal that an object or any of its descendants emits, for
// checking that something (a load) emits nothing at all.
class SignalRecorder
{
public:
    // Watches the root, every widget under it and the other objects the root
    // owns itself (a button group, validators). The internals of a control (a
    // line edit's text control, a combo box's model, a spin box's
    // "qt_spinbox_lineedit") are left out: the control itself speaks for them.
    // So is editingFinished: disabling a focused edit ends its editing
    // whatever its value; and a text edit's updateRequest, a repaint notice
    // that its cursor's blinking sends too.
    explicit SignalRecorder(QObject *root)
    {
        QList<QObject *> objects{root};
        for (QObject *object : root->findChildren<QObject *>()) {
            if (isInternal(object, root))
                continue;
            if (object->isWidgetType() || object->parent() == root)
                objects << object;
        }
        for (QObject *object : objects) {
            const QMetaObject *meta = object->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed"
                    || method.name() == "editingFinished" || method.name() == "updateRequest")
                    continue;
                auto spy = std::make_unique<QSignalSpy>(object, method);
                if (!spy->isValid())
                    continue;
                m_names << QStringLiteral("%1(%2).%3")
                               .arg(QLatin1String(meta->className()), object->objectName(),
                                    QLatin1String(method.name()));
                m_spies.push_back(std::move(spy));
            }
        }
    }

    // "Class(objectName).signal xN" for every signal that fired since the
    // last clear.
    QStringList emitted() const
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            if (!m_spies[i]->isEmpty())
                out << QStringLiteral("%1 x%2").arg(m_names.at(int(i))).arg(m_spies[i]->count());
        }
        return out;
    }

    void clear()
    {
        for (auto &spy : m_spies)
            spy->clear();
    }

private:
    static bool isInternal(const QObject *object, const QObject *root)
    {
        for (; object && object != root; object = object->parent()) {
            if (object->objectName().startsWith(QLatin1String("qt_")))
                return true;
        }
        return false;
    }

    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_names;
};

// What a control shows, as text: a line edit's text, a combo box's current
// text, a spin box's or slider's value, "checked"/"unchecked" for a check box
// or radio button, a label's text.
inline QString shownValue(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *spin = qobject_cast<const QSpinBox *>(control))
        return QString::number(spin->value());
    if (auto *spin = qobject_cast<const QDoubleSpinBox *>(control))
        return QString::number(spin->value());
    if (auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return QString::number(slider->value());
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->isCheckable())
            return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        return button->text();
    }
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        const QPixmap pixmap = label->pixmap();
        if (label->text().isEmpty() && !pixmap.isNull())
            return QStringLiteral("%1x%2 pixmap").arg(pixmap.width()).arg(pixmap.height());
        return label->text();
    }
    if (auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText();
    return QStringLiteral("<%1 shows nothing known>").arg(QLatin1String(control->metaObject()->className()));
}

// The centre of a radio button's or check box's indicator. The centre of the
// whole button may lie past its text, where a click does nothing.
inline QPoint indicatorCentre(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    const QStyle::SubElement element = qobject_cast<QRadioButton *>(button)
                                           ? QStyle::SE_RadioButtonIndicator
                                           : QStyle::SE_CheckBoxIndicator;
    return button->style()->subElementRect(element, &option, button).center();
}

inline void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, indicatorCentre(button));
}

// The ways a test drives one control, with the argument each takes.
enum class Input {
    Type,           // key clicks of the text, appended at the cursor
    ReplaceText,    // select all, then key clicks of the text ("\b" deletes)
    Paste,          // the text through the clipboard and Ctrl+V
    Key,            // one key named as QKeySequence spells it ("Down", "End")
    ClickIndicator, // a click on the indicator of a check box or radio button
    WheelUp,        // one notch of the mouse wheel away from the user
    Click,          // a left click in the middle of the control
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Input)

namespace testsupport {

// Types text key by key, any character ("\b" is Backspace). QTest::keyClicks
// knows only part of ASCII.
inline void typeText(QWidget *control, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\b')
            QTest::keyClick(control, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

inline void applyInput(QWidget *control, Input input, const QString &argument)
{
    switch (input) {
    case Input::Type:
        typeText(control, argument);
        break;
    case Input::ReplaceText:
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        typeText(control, argument);
        break;
    case Input::Paste:
        QApplication::clipboard()->setText(argument);
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        break;
    case Input::Key:
        QTest::keyClick(control, Qt::Key(QKeySequence::fromString(argument)[0].key()));
        break;
    case Input::ClickIndicator:
        clickIndicator(qobject_cast<QAbstractButton *>(control));
        break;
    case Input::Click:
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    case Input::WheelUp: {
        const QPointF centre = QRectF(control->rect()).center();
        QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
        break;
    }
    }
}

// Picks an entry of a combo box's open list with keys, the way a user does.
inline void pickFromPopup(QComboBox *combo, const QString &entry)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const int row = combo->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// A frame reached through the base, with its own loadSettings and
// setModuleEnabled (members of each frame class, not virtual).
struct FrameUnderTest
{
    std::unique_ptr<IQBatchModuleFrame> frame;
    std::function<void(IQConvertSettings *)> load;
    std::function<void(bool)> setModuleEnabled;

    FrameUnderTest(std::unique_ptr<IQBatchModuleFrame> frame,
                   std::function<void(IQConvertSettings *)> load,
                   std::function<void(bool)> setModuleEnabled)
        : frame(std::move(frame)), load(std::move(load)), setModuleEnabled(std::move(setModuleEnabled))
    {
    }
    FrameUnderTest(FrameUnderTest &&) = default;

    // After a failed check, the frame as it was, for a look.
    ~FrameUnderTest()
    {
        if (!frame || !QTest::currentTestFailed())
            return;
        QString tag = QString::fromLatin1(QTest::currentDataTag());
        tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        const QString path = QDir::temp().filePath(
            QStringLiteral("%1-%2-%3.png")
                .arg(QLatin1String(frame->metaObject()->className()),
                     QLatin1String(QTest::currentTestFunction()), tag));
        if (frame->grab().save(path))
            qInfo("frame at the failure: %s", qPrintable(path));
    }

    template<typename Frame>
    static FrameUnderTest make()
    {
        auto *frame = new Frame;
        return FrameUnderTest(std::unique_ptr<IQBatchModuleFrame>(frame),
                              [frame](IQConvertSettings *settings) { frame->loadSettings(settings); },
                              [frame](bool on) { frame->setModuleEnabled(on); });
    }

    // Shown on screen, so that layouts, visibility and clicks are real.
    bool show()
    {
        frame->show();
        return QTest::qWaitForWindowExposed(frame.get());
    }

    template<typename T = QWidget>
    T *control(const QString &name) const
    {
        return frame->findChild<T *>(name);
    }
};

// The default record with a few fields changed.
inline IQConvertSettings record(const std::function<void(IQConvertSettings &)> &change)
{
    IQConvertSettings settings;
    change(settings);
    return settings;
}

// Columns of a load table: a control and what it shows after loading the
// default record and after loading the changed one.
inline void addLoadColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shownByDefault");
    QTest::addColumn<QString>("shownChanged");
}

// Loads the defaults, the changed record twice and the defaults again: the
// control follows every load, and nothing reports or writes. The changed
// record has the module off, which disables every control of the table but
// those kept enabled (labels, and the inputs that stay usable while off).
inline void checkLoad(FrameUnderTest f, const IQConvertSettings &changed,
                      const QStringList &keptEnabled = QStringList())
{
    QFETCH(QString, control);
    QFETCH(QString, shownByDefault);
    QFETCH(QString, shownChanged);

    QVERIFY(f.show());
    QWidget *widget = f.control(control);
    QVERIFY2(widget, qPrintable(control));
    const bool enabledWhenOff = keptEnabled.contains(control);
    const SignalRecorder recorder(f.frame.get());

    const IQConvertSettings defaults;
    IQConvertSettings first;
    f.load(&first);
    QCOMPARE(shownValue(widget), shownByDefault);
    QVERIFY(widget->isEnabled());

    IQConvertSettings second = changed;
    for (int pass = 1; pass <= 2; ++pass) {
        f.load(&second);
        QVERIFY2(shownValue(widget) == shownChanged,
                 qPrintable(QStringLiteral("load %1 shows \"%2\"").arg(pass).arg(shownValue(widget))));
        QCOMPARE(widget->isEnabled(), enabledWhenOff);
    }

    f.load(&first);
    QCOMPARE(shownValue(widget), shownByDefault);
    QVERIFY(widget->isEnabled());

    QCOMPARE(recorder.emitted().join(QLatin1String("; ")), QString());
    QCOMPARE(settingsDiff(defaults, first).join(QLatin1String("; ")), QString());
    QCOMPARE(settingsDiff(changed, second).join(QLatin1String("; ")), QString());
}

// Columns of an input table: the record loaded first, one input on one
// control, the fields that change ("field: before -> after") and the module
// types reported, in order.
inline void addInputColumns()
{
    QTest::addColumn<IQConvertSettings>("start");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QList<int>>("reports");
}

// One user input on a loaded frame: exactly the named fields change, with the
// listed reports.
inline void checkInput(FrameUnderTest f)
{
    QFETCH(IQConvertSettings, start);
    QFETCH(QString, control);
    QFETCH(Input, input);
    QFETCH(QString, argument);
    QFETCH(QStringList, changes);
    QFETCH(QList<int>, reports);

    QVERIFY(f.show());
    IQConvertSettings settings = start;
    f.load(&settings);
    QWidget *widget = f.control(control);
    QVERIFY2(widget, qPrintable(control));
    ReportSpy spy(f.frame.get());
    QVERIFY(spy.isValid());

    applyInput(widget, input, argument);

    QCOMPARE(settingsDiff(start, settings).join(QLatin1String("; ")), changes.join(QLatin1String("; ")));
    QCOMPARE(spy.modules(), reports);
}

// With every control enabled by a load, switching the module off disables
// exactly the inputs named (the parts of a compound input, such as the colour
// chooser's boxes, follow it without being named), and changes no value shown
// or stored; on brings them back. Nothing emits.
inline void checkModuleEnabled(FrameUnderTest f, IQConvertSettings settings, QStringList inputs)
{
    QVERIFY(f.show());
    const IQConvertSettings loaded = settings;
    f.load(&settings);
    QList<QWidget *> named;
    QStringList shownBefore;
    for (QWidget *widget : f.frame->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        named << widget;
        shownBefore << widget->objectName() + u'=' + shownValue(widget);
    }
    const SignalRecorder recorder(f.frame.get());

    f.setModuleEnabled(false);
    QStringList disabled;
    QStringList shownAfter;
    for (QWidget *widget : named) {
        if (widget->testAttribute(Qt::WA_ForceDisabled))
            disabled << widget->objectName();
        shownAfter << widget->objectName() + u'=' + shownValue(widget);
    }
    disabled.sort();
    inputs.sort();
    QCOMPARE(disabled.join(u' '), inputs.join(u' '));
    QCOMPARE(shownAfter, shownBefore);
    QCOMPARE(settingsDiff(loaded, settings).join(QLatin1String("; ")), QString());

    f.setModuleEnabled(true);
    for (QWidget *widget : named)
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
    QCOMPARE(recorder.emitted().join(QLatin1String("; ")), QString());
}

// Before its first load a frame has no record: input changes the control
// and nothing else.
inline void checkNoRecordNoReport(FrameUnderTest f, const QString &control, Input input,
                                  const QString &argument)
{
    QVERIFY(f.show());
    QWidget *widget = f.control(control);
    QVERIFY2(widget, qPrintable(control));
    const QString before = shownValue(widget);
    ReportSpy spy(f.frame.get());

    applyInput(widget, input, argument);

    QVERIFY(shownValue(widget) != before);
    QCOMPARE(spy.count(), 0);
}

// One text a frame shows with a loaded default record: a property of an
// object, or "items", a combo box's entries in order joined by "|".
struct TextRow
{
    const char *frameClass;
    const char *object;
    const char *property;
    const char *expected;
};

inline void addTextRows(std::initializer_list<TextRow> rows)
{
    QTest::addColumn<QString>("frameClass");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");
    for (const TextRow &row : rows) {
        QTest::addRow("%s %s %s", row.frameClass, row.object, row.property)
            << row.frameClass << row.object << row.property << row.expected;
    }
}

// The frame of the row's frameClass, through the English catalogue.
inline void checkText(FrameUnderTest f)
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    IQConvertSettings settings;
    f.load(&settings);
    QWidget *widget = f.control(object);
    QVERIFY2(widget, qPrintable(object));
    if (property == QLatin1String("items")) {
        auto *combo = qobject_cast<QComboBox *>(widget);
        QVERIFY2(combo, qPrintable(object));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items.join(u'|'), expected);
    } else {
        QCOMPARE(widget->property(qPrintable(property)).toString(), expected);
    }
}

} // namespace testsupport

