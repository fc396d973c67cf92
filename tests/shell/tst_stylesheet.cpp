// The dark style sheet: its bytes, the palette it gives, the colours it paints
// and the pictures it names.
#include "shelltestmain.h"

#include "appstylesheet.h"
#include "videoslider.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kSheet = QStringLiteral(":/qss/psblack.css");
const QString kPictureFolder = QStringLiteral(":/qss/psblack/");

// Returns an empty array when the resource cannot be opened, so sheetAndPalette and pictures then
// fail on their checks instead of stopping.
QByteArray sheetBytes()
{
    QFile file(kSheet);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names the widget a row of colours_data looks at. Menu serves two rows, one per corner.
enum class Sample { PushButton, DisabledPushButton, Menu, MenuBar, FrameSlider };

// The widget a row looks at, shown at a fixed size inside container.
QWidget *makeSample(Sample sample, QWidget *container)
{
    switch (sample) {
    case Sample::PushButton:
    case Sample::DisabledPushButton: {
        auto *button = new QPushButton(container);
        // Only DisabledPushButton ends up disabled. The same geometry keeps both grabs alike.
        button->setEnabled(sample == Sample::PushButton);
        button->setGeometry(10, 10, 80, 30);
        return button;
    }
    case Sample::Menu: {
        // The menu gets no geometry here: colours() pops it up as a window of its own, sized by
        // its actions.
        auto *menu = new QMenu(container);
        menu->addAction(QStringLiteral("Open"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Quit"))->setEnabled(false);
        return menu;
    }
    case Sample::MenuBar: {
        auto *bar = new QMenuBar(container);
        bar->addMenu(QStringLiteral("File"));
        bar->addMenu(QStringLiteral("Help"));
        // The height comes from the size hint, so the grab holds just the bar. Its 300 pixels fit
        // inside the 320-pixel container.
        bar->setGeometry(0, 0, 300, bar->sizeHint().height());
        return bar;
    }
    case Sample::FrameSlider: {
        auto *slider = new VideoSlider(container);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        // With the value at 50 of 0..100 over 200 pixels, x = 50 lies in the played part and x =
        // 150 in the part still to come.
        slider->setGeometry(0, 10, 200, 20);
        return slider;
    }
    }
    return nullptr;
}

} // namespace

class StyleSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetAndPalette();
    void colours_data();
    void colours();
    void progressBarFillsBrighter();
    void pictures();
};

// Applies the sheet before any test, so every later check sees the application as the main window
// styles it.
void StyleSheetTest::initTestCase()
{
    applyAppStyleSheet();
}

// The palette colour is read at a fixed place in the text, and a zero byte
// would end the sheet early.
void StyleSheetTest::sheetAndPalette()
{
    const QByteArray bytes = sheetBytes();
    // The sheet must open with exactly this 29-character rule. Any text before it moves the
    // palette colour off its fixed place.
    QCOMPARE(bytes.left(29), QByteArray("QPalette{background:#222222;}"));
    // This rejects zero bytes, and also every byte above 127 where char is signed.
    for (const char byte : bytes)
        QVERIFY2(byte > 0, "the sheet is ASCII without zero bytes");

    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x22, 0x22, 0x22));
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(0x22, 0x22, 0x22));
    // The application's sheet must equal the resource text read as Latin-1, character for
    // character.
    QCOMPARE(qApp->styleSheet(), QString::fromLatin1(bytes));
}

void StyleSheetTest::colours_data()
{
    QTest::addColumn<Sample>("sample");
    QTest::addColumn<QPoint>("point"); // negative: from the right or bottom edge
    QTest::addColumn<QColor>("colour");

    QTest::newRow("push button") << Sample::PushButton << QPoint(8, 8) << QColor(0x30, 0x30, 0x30);
    QTest::newRow("disabled push button") << Sample::DisabledPushButton << QPoint(8, 8) << QColor(0x44, 0x44, 0x44);
    QTest::newRow("menu") << Sample::Menu << QPoint(-6, 6) << QColor(0x48, 0x48, 0x48);
    QTest::newRow("menu, disabled item") << Sample::Menu << QPoint(-6, -6) << QColor(0x48, 0x48, 0x48);
    QTest::newRow("menu bar") << Sample::MenuBar << QPoint(-10, 5) << QColor(0x48, 0x48, 0x48);
    QTest::newRow("menu bar item") << Sample::MenuBar << QPoint(4, 4) << QColor(0x48, 0x48, 0x48);
    QTest::newRow("frame slider, played part") << Sample::FrameSlider << QPoint(50, 10) << QColor(Qt::white);
    QTest::newRow("frame slider, part to come") << Sample::FrameSlider << QPoint(150, 10) << QColor(68, 68, 68);
}

void StyleSheetTest::colours()
{
    QFETCH(Sample, sample);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    QWidget container;
    container.resize(320, 120);
    QWidget *widget = makeSample(sample, &container);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    // Showing the container does not show a menu, so it is popped up at the container's top-left
    // and waited for.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        menu->popup(container.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    const QImage image = widget->grab().toImage();
    // Negative coordinates count back from the far edge. For example, (-6, 6) on a grab 100 pixels
    // wide reads x = 94, y = 6.
    const QPoint at(point.x() < 0 ? image.width() + point.x() : point.x(),
                    point.y() < 0 ? image.height() + point.y() : point.y());
    const QColor actual = image.pixelColor(at);
    if (actual != colour) {
        // The folder is kept after the test, so the saved grab named in the failure message can
        // still be opened.
        QTemporaryDir folder;
        folder.setAutoRemove(false);
        const QString file = folder.filePath(QStringLiteral("sample.png"));
        image.save(file);
        QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3), expected %4; the grab is %5")
                             .arg(actual.name())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(colour.name(), file)));
    }
}

// A bar half done reads as half done: its filled part is the accent, clearly
// brighter than the track still to fill, as the sliders show it.
void StyleSheetTest::progressBarFillsBrighter()
{
    QWidget container;
    container.resize(320, 60);
    auto *bar = new QProgressBar(&container);
    bar->setRange(0, 100);
    bar->setValue(50);
    bar->setGeometry(10, 10, 300, 20);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    // The mean lightness of the middle row over a span, away from the
    // centred text and the rounded ends.
    const QImage image = bar->grab().toImage();
    // This is the integer mean of the pixels' lightness (0 to 255) on the middle row over [from,
    // to). It needs to > from.
    const auto lightness = [&image](int from, int to) {
        int sum = 0;
        for (int x = from; x < to; ++x)
            sum += image.pixelColor(x, image.height() / 2).lightness();
        return sum / (to - from);
    };
    const int width = image.width();
    // For a 300-pixel bar, the filled span is x 15 to 104 and the track span is x 195 to 284. Both
    // stay clear of the text near x = 150 and of the ends.
    const int filled = lightness(width / 20, width * 7 / 20);
    const int track = lightness(width * 13 / 20, width * 19 / 20);
    // The filled part must be at least 40 lightness units brighter than the track.
    if (filled < track + 40) {
        QTemporaryDir folder;
        folder.setAutoRemove(false);
        const QString file = folder.filePath(QStringLiteral("progressbar.png"));
        image.save(file);
        QFAIL(qPrintable(QStringLiteral("filled part lightness %1, track %2; the grab is %3")
                             .arg(filled).arg(track).arg(file)));
    }
}

// Every url() of the sheet is one of the 18 pictures, each of them is used and
// loads.
void StyleSheetTest::pictures()
{
    const QString text = QString::fromLatin1(sheetBytes());
    QSet<QString> used;
    // The capture is everything between "url(" and the first ")". It is compared as written, so
    // each url must be the full resource path without quotes.
    static const QRegularExpression url(QStringLiteral(R"(url\(([^)]*)\))"));
    for (const QRegularExpressionMatch &match : url.globalMatch(text))
        used << match.captured(1);

    QSet<QString> pictures;
    // Lists only file names, so the folder prefix is added back to compare them with the captured
    // urls.
    const QStringList names = QDir(kPictureFolder).entryList(QDir::Files);
    for (const QString &name : names) {
        pictures << kPictureFolder + name;
        QVERIFY2(!QImage(kPictureFolder + name).isNull(), qPrintable(name));
    }
    // There must be exactly 18 pictures, and the four add_ arrows must be among them.
    QCOMPARE(pictures.size(), 18);
    for (const char *name : {"add_top", "add_bottom", "add_left", "add_right"})
        QVERIFY2(pictures.contains(kPictureFolder + QLatin1String(name) + QStringLiteral(".png")), name);
    // Equal sets mean every url names a listed picture and every picture is named at least once. A
    // picture named twice counts once.
    QCOMPARE(used, pictures);
}

VELLUMIX_SHELL_TEST_MAIN(StyleSheetTest)
#include "tst_stylesheet.moc"
