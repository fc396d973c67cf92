/*
 * Qt Test cases that drive the batch convert dialog and the Save As dialog with real key presses
 * and mouse clicks, then check what each dialog writes back into the option record it was handed,
 * into the IQSettings store file, into its preview table and into the message boxes it raises.
 * initTestCase makes one still PNG and one three-frame GIF in a folder kept for the whole run, and
 * init resets the store before every case so stored values from one case never reach the next.
 * OpenedDialog lets data-driven cases run the same checks against either dialog. Message box and
 * file chooser answers are set up before the click that opens them, because those windows are
 * modal.
 */
#include "dialogtest.h"
#include "messageboxanswers.h"
#include "optionframetest.h"
#include "testfiles.h"
#include "testsupport.h"

#include "animations.h"
#include "exifjpeg.h"

#include "batchoutputoptions.h"
#include "exportoptions.h"
#include "iqbatchdialog.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqexportdialog.h"
#include "iqimagefile.h"
#include "iqsettings.h"
#include "pathfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

namespace {

// Set as the application display name in initTestCase; folderChecks and exportReplacing expect
// every message box title to equal it.
const QString kDisplayName = QStringLiteral("Quillfern Vellumix");

// Builds a convert record from its defaults with resize and rename forced off, then hands it to
// the caller's lambda; an empty lambda gives the plain record that rows use when only the output
// format varies.
IQConvertSettings plainRecord(const std::function<void(IQConvertSettings &)> &change)
{
    // Nothing but what a case sets: no resize, no rename.
    IQConvertSettings settings;
    settings.resizeEnabled = false;
    settings.renameEnabled = false;
    // Runs last, so a row may switch rename or resize back on and its choice wins over the two
    // lines above.
    change(settings);
    return settings;
}

// True only when the file opens for writing and the write reports every byte, so a short write
// also counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A source file made after its name: "rotated*.jpg" a 30 x 20 JPEG whose Exif
// turns it a quarter to the right, "unreadable*" bytes that are no image,
// anything else a 30 x 20 PNG.
bool makeSource(const QString &path)
{
    // Only the file name picks the kind, by its start: "rotated.png" would still get JPEG bytes,
    // while "archive.tar.png" gets a PNG.
    const QString name = QFileInfo(path).fileName();
    if (name.startsWith(QLatin1String("rotated")))
        return fixtures::writeExifJpeg(path, QSize(30, 20), 6);
    if (name.startsWith(QLatin1String("unreadable")))
        return writeBytes(path, "this is no picture");
    // The 30 x 20 size is what the preview rows expect in their size column, as "30 x 20".
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The format is named explicitly, so the bytes are PNG whatever the extension.
    return image.save(path, "PNG");
}

// Picks a combo box entry with the keyboard, as a user would.
void pickWithKeys(QComboBox *combo, int index)
{
    // One key press per step, so the combo box passes through every entry in between and its
    // change handlers run for each, as they would for a user; the index must lie within the combo
    // box's entries.
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Joins the first three columns of a row with '|', giving the "name|type|size" form that
// batchPreview's expected rows use.
QString tableRow(const QTableView *view, int row)
{
    QStringList cells;
    for (int column = 0; column < 3; ++column)
        cells << view->model()->index(row, column).data().toString();
    return cells.join(QLatin1Char('|'));
}

// The settings file as text, and one of its values as stored.
QByteArray storeText()
{
    // Raw bytes of the store file, so batchConvertStores can compare it byte for byte and search
    // for whole "key=value" lines.
    return fileBytes(IQSettings::defaultFileName());
}

QString storedValue(const QString &key)
{
    // Reads one key from the store's default file in INI format; a missing key comes back as an
    // empty string.
    return QSettings(IQSettings::defaultFileName(), QSettings::IniFormat).value(key).toString();
}

// Selects which dialog a data row targets; Q_DECLARE_METATYPE below lets it serve as a QTest
// column type.
enum class Dialog { Batch, Export };

// A batch or Save As dialog over records of its own: the batch record and
// the Save As copy both start with the given folder, the Save As name is
// "fresh" and its document the given one.
struct OpenedDialog {
    // Both records are filled whatever the kind, so outputDir() starts out equal to the given
    // folder for either dialog. The dialogs keep pointers to the fields of this struct, which is
    // why the records live here rather than on the caller's stack.
    OpenedDialog(Dialog kind, const QString &folder, IQImageFile *document)
    {
        batchOptions.outputDir = folder;
        exportOptions.outputDir = folder;
        exportOptions.name = QStringLiteral("fresh");
        if (kind == Dialog::Batch)
            dialog = std::make_unique<IQBatchDialog>(&settings, &batchOptions);
        else
            dialog = std::make_unique<IQExportDialog>(document, &exportOptions);
    }

    // Shown on screen, so that clicks and visibility are real.
    bool show()
    {
        dialog->show();
        return QTest::qWaitForWindowExposed(dialog.get());
    }

    // The folder the dialog would hand on.
    QString outputDir() const
    {
        // The Save As dialog reports its choices through options() into a fresh record, while the
        // batch dialog writes straight into the record it was given, so for the batch case the
        // field itself is read.
        if (auto *saveAs = qobject_cast<IQExportDialog *>(dialog.get())) {
            ExportOptions out;
            saveAs->options(&out);
            return out.outputDir;
        }
        return batchOptions.outputDir;
    }

    // A default record; only the batch dialog is given it.
    const IQConvertSettings settings;
    BatchOutputOptions batchOptions;
    ExportOptions exportOptions;
    // Declared last, so it is destroyed first, while the records it points at still exist.
    std::unique_ptr<QDialog> dialog;
};

} // namespace

// Needed for QTest::addColumn<Dialog> and QFETCH of that type.
Q_DECLARE_METATYPE(Dialog)

class TestOutputDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void texts_data();
    void texts();

    void batchOpening_data();
    void batchOpening();
    void batchFormats_data();
    void batchFormats();
    void batchPreview_data();
    void batchPreview();
    void batchConvertStores_data();
    void batchConvertStores();
    void batchOverwrite();

    void folderChecks_data();
    void folderChecks();
    void folderChooser_data();
    void folderChooser();

    void exportRows_data();
    void exportRows();
    void exportValues_data();
    void exportValues();
    void exportName();
    void exportReplacing_data();
    void exportReplacing();

private:
    std::unique_ptr<IQImageFile> document(const QString &kind);

    // Lives for the whole run; holds still.png and anim.gif plus the folders some cases make in it
    // ("stored", "chosen", "shown", "picked").
    QTemporaryDir m_dir;
    QString m_stillPath;
    QString m_animationPath;
};

// Runs once before any case; a failing QVERIFY here stops the whole test.
void TestOutputDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The dialogs' message boxes are expected to take their title from this, see kDisplayName.
    QGuiApplication::setApplicationDisplayName(kDisplayName);
    m_stillPath = m_dir.filePath(QStringLiteral("still.png"));
    QVERIFY(makeSource(m_stillPath));
    m_animationPath = m_dir.filePath(QStringLiteral("anim.gif"));
    // Three 24 x 16 frames, red, green and blue, each shown for 100 ms.
    QVERIFY(fixtures::makeAnimatedGif(m_animationPath,
                                      fixtures::animationFrames(QSize(24, 16), {Qt::red, Qt::green, Qt::blue}),
                                      {100, 100, 100}));
}

// Runs before every data row of every case.
void TestOutputDialogs::init()
{
    // Every case starts from the store's defaults.
    IQSettings *store = IQSettings::instance();
    // batchConvertStores depends on these starting points (JPEG 90 lowered to 87, GIF 100 to 98,
    // WebP left at 90), and folderChooser and batchOverwrite read the stored folder and overwrite
    // values that are cleared here.
    store->setJpegQuality(90);
    store->setWebpQuality(90);
    store->setGifQuality(100);
    store->setTiffCompression(0);
    store->setOverwrite(0);
    store->setLastBatchDir(QString());
    store->setLastSaveDir(QString());
}

// "still" (a PNG), "animated" (a 3-frame GIF) or "unknown" (a file that is
// gone, so nothing could be detected).
std::unique_ptr<IQImageFile> TestOutputDialogs::document(const QString &kind)
{
    if (kind == QLatin1String("still"))
        return std::make_unique<IQImageFile>(m_stillPath);
    if (kind == QLatin1String("animated"))
        return std::make_unique<IQImageFile>(m_animationPath);
    // Nothing in this file creates gone.gif, so this document has no readable image behind it.
    return std::make_unique<IQImageFile>(m_dir.filePath(QStringLiteral("gone.gif")));
}

// Each row names a dialog, the objectName of a child widget (empty for the dialog itself), a
// property and the expected text; "items", "headers" and "size" are not real properties but are
// read specially in texts().
void TestOutputDialogs::texts_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("object"); // empty: the dialog itself
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    const struct {
        Dialog dialog;
        const char *object;
        const char *property;
        const char *expected;
    } rows[] = {
        {Dialog::Batch, "", "windowTitle", "Batch Convert"},
        {Dialog::Batch, "", "size", "873x480"},
        {Dialog::Batch, "outputLabel", "text", "Output:"},
        {Dialog::Batch, "selectButton", "text", "Select"},
        {Dialog::Batch, "formatLabel", "text", "Format:"},
        {Dialog::Batch, "formatComboBox", "items", "JPEG|PNG|BMP|TIF|GIF|WEBP"},
        {Dialog::Batch, "compressionLabel", "text", "Compression:"},
        {Dialog::Batch, "compressionChck", "text", "LZW"},
        {Dialog::Batch, "qualityDescLabel", "text", "Quality:"},
        {Dialog::Batch, "durationLabel", "text", "Duration:"},
        {Dialog::Batch, "durationUnitLabel", "text", "ms"},
        {Dialog::Batch, "overwriteCheck", "text", "Overwrites exist files"},
        {Dialog::Batch, "cancelButton", "text", "Cancel"},
        {Dialog::Batch, "convertButton", "text", "Convert"},
        {Dialog::Batch, "tableView", "headers", "File|Image Type|Image Size"},
        {Dialog::Export, "", "windowTitle", "Save As"},
        {Dialog::Export, "", "size", "400x409"},
        {Dialog::Export, "outputLabel", "text", "Output:"},
        {Dialog::Export, "selectButton", "text", "Select"},
        {Dialog::Export, "nameLabel", "text", "Name:"},
        {Dialog::Export, "optionLabel", "text", "Option:"},
        {Dialog::Export, "optionComboBox", "items", "Export Current Frame|Export All Frames|Export Animation"},
        {Dialog::Export, "formatLabel", "text", "Format:"},
        {Dialog::Export, "compressionDescLabel", "text", "Compression:"},
        {Dialog::Export, "compressionChck", "text", "LZW"},
        {Dialog::Export, "qualityDescLabel", "text", "Quality:"},
        {Dialog::Export, "durationLabel", "text", "Duration:"},
        {Dialog::Export, "durationUnitLabel", "text", "ms"},
        {Dialog::Export, "applyCheckBox", "text", "Apply Convert Settings"},
        {Dialog::Export, "cancelButton", "text", "Cancel"},
        {Dialog::Export, "convertButton", "text", "Export"},
    };
    for (const auto &row : rows) {
        // Row names join dialog, object and property so each is unique, for example "batch
        // formatComboBox items"; for the dialog itself the empty object leaves a double space.
        QTest::addRow("%s %s %s", row.dialog == Dialog::Batch ? "batch" : "save as", row.object, row.property)
            << row.dialog << row.object << row.property << row.expected;
    }
}

// Reads one widget's text from a dialog that is never shown and compares it with its data row.
void TestOutputDialogs::texts()
{
    QFETCH(Dialog, dialog);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    // The Save As dialog needs a document; the animated one is used for every row.
    const auto file = document(QStringLiteral("animated"));
    OpenedDialog opened(dialog, QString(), file.get());
    QDialog *shown = opened.dialog.get();

    // findChild searches the whole child tree by objectName, so nested widgets are found too.
    QWidget *widget = object.isEmpty() ? shown : shown->findChild<QWidget *>(object);
    // On failure the message names the object that could not be found.
    QVERIFY2(widget, qPrintable(object));
    QString actual;
    if (property == QLatin1String("items")) {
        actual = comboItems(qobject_cast<QComboBox *>(widget));
    } else if (property == QLatin1String("headers")) {
        auto *view = qobject_cast<QTableView *>(widget);
        QStringList headers;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            headers << view->model()->headerData(column, Qt::Horizontal).toString();
        actual = headers.join(QLatin1Char('|'));
    } else if (property == QLatin1String("size")) {
        // Formatted as width x height, for example "873x480" for the batch dialog.
        actual = QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height());
    } else {
        // Any other property is read by name through Qt's meta-object system and turned into text.
        actual = widget->property(qPrintable(property)).toString();
    }
    QCOMPARE(actual, expected);
}

void TestOutputDialogs::batchOpening_data()
{
    // What an earlier opening in the same run left in the record.
    QTest::addColumn<int>("previousFormat");
    QTest::addColumn<int>("jpegQuality");
    QTest::addColumn<int>("gifQuality");
    QTest::addColumn<int>("webpQuality");
    QTest::addColumn<int>("previousDuration");
    QTest::addColumn<int>("shownQuality"); // also what the record's JPEG quality becomes

    // Format indexes follow the combo box order JPEG, PNG, BMP, TIF, GIF, WEBP, so 4 is GIF, 5
    // WEBP and 3 TIF.
    QTest::newRow("after GIF") << 4 << 77 << 55 << 66 << 500 << 77;
    QTest::newRow("after WebP") << 5 << 77 << 55 << 66 << 300 << 77;
    QTest::newRow("after TIF") << 3 << 80 << 100 << 90 << 100 << 80;
    // The last two rows expect out-of-range stored JPEG qualities to be brought into range: 10
    // comes out as 40 and 150 as 100, and the record then holds the shown value.
    QTest::newRow("stored 10 after GIF") << 4 << 10 << 55 << 66 << 100 << 40;
    QTest::newRow("stored 150") << 0 << 150 << 100 << 90 << 100 << 100;
}

// Opening the batch dialog resets the record's format to JPEG and its duration to 100 whatever it
// held before, keeps the GIF and WebP qualities, and shows the record's folder rather than the
// stored one. All checks are made on a dialog that is constructed but never shown.
void TestOutputDialogs::batchOpening()
{
    QFETCH(int, previousFormat);
    QFETCH(int, jpegQuality);
    QFETCH(int, gifQuality);
    QFETCH(int, webpQuality);
    QFETCH(int, previousDuration);
    QFETCH(int, shownQuality);

    // The store's folder differs from the record's: the record's is the one
    // Convert checks and the worker writes to.
    const QString stored = m_dir.filePath(QStringLiteral("stored"));
    const QString chosen = m_dir.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(stored) && QDir().mkpath(chosen));
    IQSettings::instance()->setLastBatchDir(stored);

    const IQConvertSettings settings;
    BatchOutputOptions options;
    options.format = previousFormat;
    options.jpegQuality = jpegQuality;
    options.gifQuality = gifQuality;
    options.webpQuality = webpQuality;
    options.frameDurationMs = previousDuration;
    options.outputDir = chosen;
    // Construction alone already writes into options, as the checks below show for format and
    // duration.
    IQBatchDialog dialog(&settings, &options);
    GrabOnFailure grab(&dialog);

    QCOMPARE(options.format, 0);
    QCOMPARE(control<QComboBox>(&dialog, "formatComboBox")->currentIndex(), 0);
    QCOMPARE(control<QSlider>(&dialog, "qualitySlider")->value(), shownQuality);
    QCOMPARE(control<QLabel>(&dialog, "qualityLabel")->text(), QString::number(shownQuality));
    QCOMPARE(options.jpegQuality, shownQuality);
    QCOMPARE(options.gifQuality, gifQuality);
    QCOMPARE(options.webpQuality, webpQuality);
    // Any earlier duration, 300 or 500 in the rows, is replaced by 100.
    QCOMPARE(options.frameDurationMs, 100);
    QCOMPARE(control<QSpinBox>(&dialog, "durationSpinBox")->value(), 100);
    QCOMPARE(control<QSpinBox>(&dialog, "durationSpinBox")->minimum(), 50);
    // isVisibleTo answers for a dialog not yet shown: whether the widget would be visible once the
    // dialog is, here hidden for JPEG.
    QVERIFY(!control(&dialog, "durationFrame")->isVisibleTo(&dialog));
    QVERIFY(control(&dialog, "qualityFrame")->isVisibleTo(&dialog));
    QVERIFY(!control(&dialog, "tiffFrame")->isVisibleTo(&dialog));
    // The edit shows "chosen" from the record, not "stored" from the store.
    QCOMPARE(shownPath(control<QLineEdit>(&dialog, "outputEdit")), chosen);
    QCOMPARE(control<QLineEdit>(&dialog, "outputEdit")->toolTip(), chosen);
}

// One row per format index: whether the whole option area shows, which of its rows show, and which
// quality the slider starts at.
void TestOutputDialogs::batchFormats_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("optionArea");
    QTest::addColumn<bool>("quality");
    QTest::addColumn<bool>("duration");
    QTest::addColumn<bool>("lzw");
    QTest::addColumn<int>("slider"); // -1: no quality for this format

    // The slider values 81, 62 and 73 are the JPEG, GIF and WebP qualities batchFormats puts in
    // the record, so each format shows its own quality.
    QTest::newRow("JPEG") << 0 << true << true << false << false << 81;
    // PNG and BMP hide the whole option area; TIF shows only the LZW check.
    QTest::newRow("PNG") << 1 << false << false << false << false << -1;
    QTest::newRow("BMP") << 2 << false << false << false << false << -1;
    QTest::newRow("TIF") << 3 << true << false << false << true << -1;
    QTest::newRow("GIF") << 4 << true << true << true << false << 62;
    QTest::newRow("WEBP") << 5 << true << true << true << false << 73;
}

// Picks a format with the keyboard on a shown dialog, checks which option rows are visible, then
// moves the quality slider once and checks that only the chosen format's quality changes.
void TestOutputDialogs::batchFormats()
{
    QFETCH(int, index);
    QFETCH(bool, optionArea);
    QFETCH(bool, quality);
    QFETCH(bool, duration);
    QFETCH(bool, lzw);
    QFETCH(int, slider);

    const IQConvertSettings settings;
    BatchOutputOptions options;
    options.jpegQuality = 81;
    options.gifQuality = 62;
    options.webpQuality = 73;
    IQBatchDialog dialog(&settings, &options);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Through the other formats first, so every row is shown and hidden.
    auto *combo = control<QComboBox>(&dialog, "formatComboBox");
    pickWithKeys(combo, 5);
    pickWithKeys(combo, index);
    // The record follows the combo box as soon as its index changes, without any button press.
    QCOMPARE(options.format, index);
    QCOMPARE(control(&dialog, "formatOptionFrame")->isVisibleTo(&dialog), optionArea);
    QCOMPARE(control(&dialog, "qualityFrame")->isVisibleTo(&dialog), quality);
    QCOMPARE(control(&dialog, "durationFrame")->isVisibleTo(&dialog), duration);
    QCOMPARE(control(&dialog, "tiffFrame")->isVisibleTo(&dialog), lzw);
    // Passing through every format changes no quality in the record.
    QCOMPARE(options.jpegQuality, 81);
    QCOMPARE(options.gifQuality, 62);
    QCOMPARE(options.webpQuality, 73);
    if (slider < 0)
        return;

    // The slider moves the quality of the chosen format, and only that one.
    auto *qualitySlider = control<QSlider>(&dialog, "qualitySlider");
    QCOMPARE(qualitySlider->value(), slider);
    // One Right press raises the slider by one step: for JPEG 81 becomes 82 in the label and the
    // record, while GIF stays 62 and WebP 73.
    QTest::keyClick(qualitySlider, Qt::Key_Right);
    QCOMPARE(control<QLabel>(&dialog, "qualityLabel")->text(), QString::number(slider + 1));
    QCOMPARE(options.jpegQuality, index == 0 ? 82 : 81);
    QCOMPARE(options.gifQuality, index == 4 ? 63 : 62);
    QCOMPARE(options.webpQuality, index == 5 ? 74 : 73);
}

void TestOutputDialogs::batchPreview_data()
{
    // Each row lists source files to create, a convert record, the format index to pick, the
    // expected preview rows and whether to run the convert worker to compare its output names with
    // the preview.
    QTest::addColumn<QStringList>("files"); // made by makeSource
    QTest::addColumn<IQConvertSettings>("settings");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("rows"); // "name|type|size" per row
    QTest::addColumn<bool>("runWorker");   // the worker writes the names of column 0

    const IQConvertSettings plain = plainRecord([](IQConvertSettings &) {});
    // Only the last suffix is replaced: "archive.tar.png" becomes "archive.tar.jpg".
    QTest::newRow("two dots, rename off")
        << QStringList{"archive.tar.png"} << plain << 0
        << QStringList{"archive.tar.png -> archive.tar.jpg|PNG -> JPG|30 x 20 -> 30 x 20"} << true;
    // Rename switched on with no new name gives the same name as rename off.
    QTest::newRow("rename on without a new name")
        << QStringList{"archive.tar.png"} << plainRecord([](IQConvertSettings &s) { s.renameEnabled = true; }) << 0
        << QStringList{"archive.tar.png -> archive.tar.jpg|PNG -> JPG|30 x 20 -> 30 x 20"} << true;
    // With a new name, each output is prefix + name + suffix + "_" + a counter from the start
    // number: A-Trip-B_5.jpg, then A-Trip-B_6.jpg.
    QTest::newRow("new name, prefix, suffix, start 5")
        << QStringList{"a.png", "b.png"} << plainRecord([](IQConvertSettings &s) {
               s.renameEnabled = true;
               s.renameNewName = QStringLiteral("Trip");
               s.renamePrefix = QStringLiteral("A-");
               s.renameSuffix = QStringLiteral("-B");
               s.renameStartNumber = 5;
           })
        << 0
        << QStringList{"a.png -> A-Trip-B_5.jpg|PNG -> JPG|30 x 20 -> 30 x 20",
                       "b.png -> A-Trip-B_6.jpg|PNG -> JPG|30 x 20 -> 30 x 20"}
        << true;
    // Without a new name the original base name sits between prefix and suffix and no counter is
    // added: "a" becomes "A-a-B.gif".
    QTest::newRow("prefix and suffix without a new name")
        << QStringList{"a.png", "b.png"} << plainRecord([](IQConvertSettings &s) {
               s.renameEnabled = true;
               s.renamePrefix = QStringLiteral("A-");
               s.renameSuffix = QStringLiteral("-B");
               s.renameStartNumber = 5;
           })
        << 4
        << QStringList{"a.png -> A-a-B.gif|PNG -> GIF|30 x 20 -> 30 x 20",
                       "b.png -> A-b-B.gif|PNG -> GIF|30 x 20 -> 30 x 20"}
        << true;
    // "/" and ":" are dropped from every part ("n/e:w" becomes "new", "a/b" becomes "ab") while
    // "%2" stays as typed, giving "abnew%2_1.png" with the counter starting at 1.
    QTest::newRow("separators and %2 in the parts")
        << QStringList{"a.png"} << plainRecord([](IQConvertSettings &s) {
               s.renameEnabled = true;
               s.renameNewName = QStringLiteral("n/e:w");
               s.renamePrefix = QStringLiteral("a/b");
               s.renameSuffix = QStringLiteral("%2");
           })
        << 1 << QStringList{"a.png -> abnew%2_1.png|PNG -> PNG|30 x 20 -> 30 x 20"} << true;
    // The size column shows the stored 30 x 20 on the left; the Exif quarter turn makes it 20 x
    // 30, and 50 percent gives 10 x 15.
    QTest::newRow("Exif quarter turn, half size, to TIF")
        << QStringList{"rotated.jpg"} << plainRecord([](IQConvertSettings &s) {
               s.resizeEnabled = true;
               s.resizeMode = ResizeByPercent;
               s.resizePercent = 50;
           })
        << 3 << QStringList{"rotated.jpg -> rotated.tif|JPG -> TIF|30 x 20 -> 10 x 15"} << true;
    // The Exif quarter turn plus a quarter turn right make a half turn, so the result is 30 x 20
    // again.
    QTest::newRow("Exif quarter turn and a quarter turn right")
        << QStringList{"rotated.jpg"} << plainRecord([](IQConvertSettings &s) { s.rotateMode = RotateRight; }) << 0
        << QStringList{"rotated.jpg -> rotated.jpg|JPG -> JPG|30 x 20 -> 30 x 20"} << true;
    // An unreadable source shows 0 x 0 and does not stop the next file's row; this row checks the
    // preview only.
    QTest::newRow("unreadable file")
        << QStringList{"unreadable.png", "b.png"} << plain << 0
        << QStringList{"unreadable.png -> unreadable.jpg|PNG -> JPG|0 x 0 -> 0 x 0",
                       "b.png -> b.jpg|PNG -> JPG|30 x 20 -> 30 x 20"}
        << false;
}

// Creates the sources, lets the dialog preview them, checks each table row, then runs a convert
// worker on the same records and checks it wrote exactly the previewed names.
void TestOutputDialogs::batchPreview()
{
    QFETCH(QStringList, files);
    QFETCH(IQConvertSettings, settings);
    QFETCH(int, format);
    QFETCH(QStringList, rows);
    QFETCH(bool, runWorker);

    QTemporaryDir sources;
    QTemporaryDir output;
    QVERIFY(sources.isValid() && output.isValid());
    QStringList paths;
    for (const QString &name : files) {
        paths << sources.filePath(name);
        QVERIFY2(makeSource(paths.last()), qPrintable(name));
    }

    BatchOutputOptions options;
    options.outputDir = output.path();
    IQBatchDialog dialog(&settings, &options);
    GrabOnFailure grab(&dialog);
    // Files are set before the dialog is shown, so the table already has its rows when the format
    // is picked.
    dialog.setFiles(paths);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Chosen after the rows exist, so the names follow the change.
    pickWithKeys(control<QComboBox>(&dialog, "formatComboBox"), format);
    QCOMPARE(options.format, format);

    auto *view = control<QTableView>(&dialog, "tableView");
    // One preview row per source file, in the order given.
    QCOMPARE(view->model()->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(tableRow(view, row), rows.at(row));
    if (!runWorker)
        return;

    QStringList previewed;
    for (const QString &row : rows)
        previewed << row.section(QLatin1Char('|'), 0, 0).section(QStringLiteral(" -> "), 1);
    // Sorted before comparing with the listing of the output folder.
    previewed.sort();
    // The worker gets the same paths and the same records the dialog edited, so any difference
    // between preview and output shows up below.
    auto *worker = new IQConvertThread(paths, &settings, &options, new IQConvertEngine(&settings));
    worker->setThreadCount(1);
    worker->start();
    // wait returns false when the time runs out, failing the case before the worker is deleted.
    QVERIFY(worker->wait(testsupport::kBatchWaitMs));
    delete worker;
    // The output folder must hold exactly the previewed names, no more and no fewer.
    QCOMPARE(folderEntries(output.path()), previewed);
}

void TestOutputDialogs::batchConvertStores_data()
{
    QTest::addColumn<bool>("convert"); // else Cancel
    QTest::newRow("convert") << true;
    QTest::newRow("cancel") << false;
}

// Changes three format settings and LZW in a shown batch dialog, closes it with Convert or Cancel,
// and checks that the record always keeps the changes while the store file changes only on
// Convert.
void TestOutputDialogs::batchConvertStores()
{
    QFETCH(bool, convert);

    const IQConvertSettings settings;
    BatchOutputOptions options;
    options.outputDir = m_dir.path();
    // Snapshot of the store taken before the dialog exists, for the Cancel branch.
    const QByteArray before = storeText();
    IQBatchDialog dialog(&settings, &options);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // JPEG 90 -> 87, GIF 100 -> 98, WebP untouched, LZW on.
    auto *combo = control<QComboBox>(&dialog, "formatComboBox");
    auto *slider = control<QSlider>(&dialog, "qualitySlider");
    // Three Left presses lower JPEG's quality from 90 to 87.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Left);
    // With GIF chosen the same slider shows GIF's quality, and two presses lower it from 100 to
    // 98.
    pickWithKeys(combo, 4);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    // TIF shows the LZW check, which turns tiffCompression to 1 in the record.
    pickWithKeys(combo, 3);
    clickIndicator(control<QCheckBox>(&dialog, "compressionChck"));
    QCOMPARE(options.tiffCompression, 1);

    QTest::mouseClick(control<QPushButton>(&dialog, convert ? "convertButton" : "cancelButton"), Qt::LeftButton);
    // Convert accepts and Cancel rejects; either way the dialog is hidden afterwards.
    QCOMPARE(dialog.result(), convert ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // The record keeps the changes either way.
    QCOMPARE(options.jpegQuality, 87);
    QCOMPARE(options.gifQuality, 98);
    QCOMPARE(options.webpQuality, 90);
    if (!convert) {
        // After Cancel the store file is the same byte for byte.
        QCOMPARE(storeText(), before);
        return;
    }
    const QByteArray text = storeText();
    for (const char *line : {"jpegquality=87", "gifquality=98", "webpquality=90", "tiffcompression=1"})
        QVERIFY2(text.contains(QByteArray("\n") + line + "\n"), text.constData());
    // The store's own getters return the new values as well as the file.
    QCOMPARE(IQSettings::instance()->jpegQuality(), 87);
    QCOMPARE(IQSettings::instance()->gifQuality(), 98);
    QCOMPARE(IQSettings::instance()->tiffCompression(), 1);
}

// Checks that the overwrite check box shows the record's switch and that the store file follows it
// both at opening and on each click.
void TestOutputDialogs::batchOverwrite()
{
    const IQConvertSettings settings;
    BatchOutputOptions options;
    options.overwrite = true;
    {
        // The record's switch shows; showing it writes it.
        IQBatchDialog dialog(&settings, &options);
        // Checked from a dialog that was only constructed; the stored "1" is read back from the
        // file.
        QVERIFY(control<QCheckBox>(&dialog, "overwriteCheck")->isChecked());
        QCOMPARE(storedValue(QStringLiteral("batch/overwrite")), QStringLiteral("1"));
    }
    // Store reset and record switched off before a second dialog, which is shown so the clicks
    // below are real.
    IQSettings::instance()->setOverwrite(0);
    options.overwrite = false;
    IQBatchDialog dialog(&settings, &options);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *check = control<QCheckBox>(&dialog, "overwriteCheck");
    QVERIFY(!check->isChecked());
    QCOMPARE(storedValue(QStringLiteral("batch/overwrite")), QStringLiteral("0"));

    // Written at once, while the dialog is still open.
    clickIndicator(check);
    // Each click flips both the record and the stored value, "0" to "1" and back.
    QVERIFY(options.overwrite);
    QCOMPARE(storedValue(QStringLiteral("batch/overwrite")), QStringLiteral("1"));
    clickIndicator(check);
    QVERIFY(!options.overwrite);
    QCOMPARE(storedValue(QStringLiteral("batch/overwrite")), QStringLiteral("0"));
}

// Five folder kinds for each dialog, each with the warning text Convert or Export should raise, or
// none.
void TestOutputDialogs::folderChecks_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("folder"); // "missing", "regular file", "read-only" or "usable"
    QTest::addColumn<QString>("warning"); // empty: accepted

    const QString missing = QStringLiteral("The selected folder does not exist.");
    const QString readOnly = QStringLiteral("The folder you selected does not have write permissions.");
    for (const Dialog dialog : {Dialog::Batch, Dialog::Export}) {
        const char *name = dialog == Dialog::Batch ? "batch" : "save as";
        QTest::addRow("%s, missing", name) << dialog << "missing" << missing;
        // A regular file and an empty path get the same "does not exist" text as a missing folder.
        QTest::addRow("%s, a regular file", name) << dialog << "regular file" << missing;
        QTest::addRow("%s, empty path", name) << dialog << "" << missing;
        QTest::addRow("%s, read-only", name) << dialog << "read-only" << readOnly;
        QTest::addRow("%s, usable", name) << dialog << "usable" << QString();
    }
}

// Puts a folder of the row's kind into the dialog's record, clicks Convert or Export, and checks
// the warning box and whether the dialog closes.
void TestOutputDialogs::folderChecks()
{
    QFETCH(Dialog, dialog);
    QFETCH(QString, folder);
    QFETCH(QString, warning);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QString path;
    if (folder == QLatin1String("missing")) {
        path = temporary.filePath(QStringLiteral("gone"));
    } else if (folder == QLatin1String("regular file")) {
        path = temporary.filePath(QStringLiteral("plain"));
        QVERIFY(writeBytes(path, "not a folder"));
    } else if (folder == QLatin1String("read-only")) {
        // The root user can write into a folder without write permission, so the read-only row
        // could not be told apart from the usable one.
        if (runningAsRoot())
            QSKIP("root writes into any folder");
        path = temporary.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(path));
        // Owner may read and enter the folder but not write into it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    } else if (folder == QLatin1String("usable")) {
        // An empty folder string matches none of the branches above, so the path stays empty for
        // that row.
        path = temporary.path();
    }

    const auto file = document(QStringLiteral("still"));
    OpenedDialog opened(dialog, path, file.get());
    QDialog *shown = opened.dialog.get();
    GrabOnFailure grab(shown);
    QVERIFY(opened.show());

    // Set up before the click, since the box is modal; every box that appears is answered with Ok
    // and recorded.
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QTest::mouseClick(control<QPushButton>(shown, "convertButton"), Qt::LeftButton);
    if (warning.isEmpty()) {
        // A usable folder raises no box and the dialog closes accepted.
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(shown->result(), int(QDialog::Accepted));
        QVERIFY(!shown->isVisible());
        return;
    }
    QCOMPARE(boxes.texts(), QStringList{warning});
    // The single box expected: titled with the display name, a warning icon and an Ok button only.
    const MessageBoxAnswers::Seen &look = boxes.seen.first();
    QCOMPARE(look.title, kDisplayName);
    QCOMPARE(look.icon, QMessageBox::Warning);
    QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(shown->isVisible());
    // The dialog stays open and its result stays 0, the value it holds before any accept or
    // reject.
    QCOMPARE(shown->result(), 0);
}

void TestOutputDialogs::folderChooser_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<bool>("choose"); // else the chooser is cancelled

    QTest::newRow("batch, chosen") << Dialog::Batch << true;
    QTest::newRow("batch, cancelled") << Dialog::Batch << false;
    QTest::newRow("save as, chosen") << Dialog::Export << true;
    QTest::newRow("save as, cancelled") << Dialog::Export << false;
}

// Opens the folder chooser from the Select button, answers it or cancels it, then cancels the
// dialog and checks the shown folder, the dialog's reported folder and the stored folder.
void TestOutputDialogs::folderChooser()
{
    QFETCH(Dialog, dialog);
    QFETCH(bool, choose);

    // The batch chooser starts in the stored folder, the Save As chooser in
    // the one the dialog shows.
    const QString stored = m_dir.filePath(QStringLiteral("stored"));
    const QString shownFolder = m_dir.filePath(QStringLiteral("shown"));
    const QString picked = m_dir.filePath(QStringLiteral("picked"));
    QVERIFY(QDir().mkpath(stored) && QDir().mkpath(shownFolder) && QDir().mkpath(picked));
    IQSettings::instance()->setLastBatchDir(stored);
    // Both stored folders get the same path, so one expected value serves either dialog.
    IQSettings::instance()->setLastSaveDir(stored);

    const auto file = document(QStringLiteral("still"));
    OpenedDialog opened(dialog, shownFolder, file.get());
    QDialog *shown = opened.dialog.get();
    GrabOnFailure grab(shown);
    QVERIFY(opened.show());

    ChooserLook look;
    // The chooser is answered with "picked", or with an empty choice when the row cancels it; look
    // records what the chooser was opened with.
    ModalAnswer<QFileDialog> chooser(chooseIn(look, QString(), choose ? picked : QString()));
    QTest::mouseClick(control<QPushButton>(shown, "selectButton"), Qt::LeftButton);
    // seen shows that a file dialog actually appeared after the click.
    QVERIFY(chooser.seen);
    QCOMPARE(look.directory, dialog == Dialog::Batch ? stored : shownFolder);
    // Then the dialog is cancelled: the choice is kept all the same.
    QTest::mouseClick(control<QPushButton>(shown, "cancelButton"), Qt::LeftButton);
    QCOMPARE(shown->result(), int(QDialog::Rejected));

    // A cancelled chooser leaves the folder the dialog started with.
    const QString expected = choose ? picked : shownFolder;
    auto *edit = control<QLineEdit>(shown, "outputEdit");
    QCOMPARE(shownPath(edit), expected);
    QCOMPARE(edit->toolTip(), expected);
    QCOMPARE(opened.outputDir(), expected);
    const QString key =
        dialog == Dialog::Batch ? QStringLiteral("batch/lastBatchDir") : QStringLiteral("app/lastSaveDir");
    // A chosen folder is written to the store at once, under the dialog's own key, even though the
    // dialog was cancelled afterwards; a cancelled chooser leaves "stored" in place.
    QCOMPARE(storedValue(key), choose ? picked : stored);
}

void TestOutputDialogs::exportRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("option"); // picked in the option combo box
    QTest::addColumn<int>("pick");   // then picked in the format combo box
    QTest::addColumn<bool>("optionRow");
    QTest::addColumn<QString>("formats");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("rows"); // shown option rows: q quality, d duration, c LZW
    QTest::addColumn<int>("slider");   // -1: no quality

    const QString all = QStringLiteral("JPEG|PNG|BMP|TIF|GIF|WEBP");
    const QString animations = QStringLiteral("GIF|WEBP");
    // A still document shows no option row and offers all six formats; the slider shows the
    // quality of the picked format.
    QTest::newRow("still, JPEG") << "still" << 0 << 0 << false << all << 0 << "q" << 81;
    QTest::newRow("still, PNG") << "still" << 0 << 1 << false << all << 1 << "" << -1;
    QTest::newRow("still, TIF") << "still" << 0 << 3 << false << all << 3 << "c" << -1;
    QTest::newRow("still, GIF") << "still" << 0 << 4 << false << all << 4 << "q" << 62;
    QTest::newRow("still, WEBP") << "still" << 0 << 5 << false << all << 5 << "q" << 73;
    QTest::newRow("animated, current frame, GIF") << "animated" << 0 << 4 << true << all << 4 << "q" << 62;
    QTest::newRow("animated, every frame, WEBP") << "animated" << 1 << 5 << true << all << 5 << "q" << 73;
    // The animation option narrows the list to GIF and WEBP, so pick 0 means GIF, format 4 in the
    // full list, and pick 1 means WEBP, format 5.
    QTest::newRow("animated, animation") << "animated" << 2 << 0 << true << animations << 4 << "qd" << 62;
    QTest::newRow("animated, animation, WEBP") << "animated" << 2 << 1 << true << animations << 5 << "qd" << 73;
    // For a document with nothing detected, the animation option still limits the formats, but the
    // row expects no duration row.
    QTest::newRow("unknown, animation") << "unknown" << 2 << 0 << true << animations << 4 << "q" << 62;
}

// Opens Save As over a still, animated or unknown document, moves through the option and format
// combo boxes, and checks which option rows are visible, the format list, the slider and what
// options() reports.
void TestOutputDialogs::exportRows()
{
    QFETCH(QString, kind);
    QFETCH(int, option);
    QFETCH(int, pick);
    QFETCH(bool, optionRow);
    QFETCH(QString, formats);
    QFETCH(int, format);
    QFETCH(QString, rows);
    QFETCH(int, slider);

    const auto file = document(kind);
    ExportOptions initial;
    initial.jpegQuality = 81;
    initial.gifQuality = 62;
    initial.webpQuality = 73;
    initial.name = QStringLiteral("out");
    IQExportDialog dialog(file.get(), &initial);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *options = control<QComboBox>(&dialog, "optionComboBox");
    auto *formatCombo = control<QComboBox>(&dialog, "formatComboBox");
    // The option combo box and its label are shown or hidden together.
    QCOMPARE(options->isVisibleTo(&dialog), optionRow);
    QCOMPARE(control(&dialog, "optionLabel")->isVisibleTo(&dialog), optionRow);
    if (optionRow) {
        // Through the animation option and back, so the list is rebuilt.
        pickWithKeys(options, 2);
        pickWithKeys(options, option);
        // Changing the option puts the format combo box back on its first entry.
        QCOMPARE(formatCombo->currentIndex(), 0);
    }
    pickWithKeys(formatCombo, pick);
    QCOMPARE(comboItems(formatCombo), formats);

    // Letters are added in a fixed order, q then d then c, so the text can be compared with the
    // row's "qd" or "c".
    QString shownRows;
    if (control(&dialog, "qualityFrame")->isVisibleTo(&dialog))
        shownRows += u'q';
    if (control(&dialog, "durationFrame")->isVisibleTo(&dialog))
        shownRows += u'd';
    if (control(&dialog, "compressFrame")->isVisibleTo(&dialog))
        shownRows += u'c';
    QCOMPARE(shownRows, rows);
    // The outer option area shows exactly when at least one of its rows does.
    QCOMPARE(control(&dialog, "formatOptionFrame")->isVisibleTo(&dialog), !rows.isEmpty());
    if (slider >= 0)
        QCOMPARE(control<QSlider>(&dialog, "qualitySlider")->value(), slider);

    ExportOptions out;
    dialog.options(&out);
    // Without an option row the reported option is 0, the current frame.
    QCOMPARE(out.exportOption, optionRow ? option : 0);
    // The reported format is the index in the full list, not the position in the narrowed one.
    QCOMPARE(out.format, format);
}

void TestOutputDialogs::exportValues_data()
{
    // The caller's record; what options() hands back when the user changes
    // nothing. Values out of the controls' ranges come back as shown.
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("jpegQuality");
    QTest::addColumn<int>("expectedDuration");
    QTest::addColumn<int>("expectedJpeg");

    // The rows expect durations kept within 50 to 1000 ms (1500 gives 1000, 20 gives 50) and JPEG
    // qualities within 50 to 100 (45 gives 50, 150 gives 100), both in the spin box or label and
    // in options().
    QTest::newRow("in range") << 250 << 75 << 250 << 75;
    QTest::newRow("1500 ms") << 1500 << 90 << 1000 << 90;
    QTest::newRow("20 ms") << 20 << 90 << 50 << 90;
    QTest::newRow("50 ms") << 50 << 90 << 50 << 90;
    QTest::newRow("quality 45") << 100 << 45 << 100 << 50;
    QTest::newRow("quality 150") << 100 << 150 << 100 << 100;
}

// Builds a Save As dialog from a record filled in every field and reads options() straight away,
// without showing the dialog or touching any control.
void TestOutputDialogs::exportValues()
{
    QFETCH(int, duration);
    QFETCH(int, jpegQuality);
    QFETCH(int, expectedDuration);
    QFETCH(int, expectedJpeg);

    const auto file = document(QStringLiteral("animated"));
    ExportOptions initial;
    // WebP and the animation option are set here so the resets to JPEG and the current frame
    // checked below are visible.
    initial.format = OutputWebp;
    initial.exportOption = ExportAnimation;
    initial.jpegQuality = jpegQuality;
    initial.gifQuality = 61;
    initial.webpQuality = 72;
    initial.frameDurationMs = duration;
    initial.tiffCompression = 1;
    initial.outputDir = m_dir.path();
    initial.name = QStringLiteral("holiday");
    // The apply check box must follow this switch, unticked.
    initial.applySettings = false;
    IQExportDialog dialog(file.get(), &initial);
    GrabOnFailure grab(&dialog);

    ExportOptions out;
    dialog.options(&out);
    QCOMPARE(out.frameDurationMs, expectedDuration);
    QCOMPARE(control<QSpinBox>(&dialog, "durationSpinBox")->value(), expectedDuration);
    QCOMPARE(out.jpegQuality, expectedJpeg);
    QCOMPARE(control<QLabel>(&dialog, "qualityLabel")->text(), QString::number(expectedJpeg));
    // Every opening starts at the current frame and JPEG.
    QCOMPARE(out.exportOption, 0);
    QCOMPARE(out.format, 0);
    QCOMPARE(out.gifQuality, 61);
    QCOMPARE(out.webpQuality, 72);
    QCOMPARE(out.tiffCompression, 1);
    QVERIFY(control<QCheckBox>(&dialog, "compressionChck")->isChecked());
    QCOMPARE(out.outputDir, m_dir.path());
    QCOMPARE(out.name, QStringLiteral("holiday"));
    QCOMPARE(control<QLineEdit>(&dialog, "nameEdit")->text(), QStringLiteral("holiday"));
    QCOMPARE(out.applySettings, false);
    QVERIFY(!control<QCheckBox>(&dialog, "applyCheckBox")->isChecked());
}

// Types into the name field of a shown Save As dialog and checks which characters are refused and
// that Export is enabled only while a name is present.
void TestOutputDialogs::exportName()
{
    const auto file = document(QStringLiteral("still"));
    ExportOptions initial;
    initial.outputDir = m_dir.path();
    IQExportDialog dialog(file.get(), &initial);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *name = control<QLineEdit>(&dialog, "nameEdit");
    auto *exportButton = control<QPushButton>(&dialog, "convertButton");
    // With no name in the record, Export starts disabled.
    QVERIFY(!exportButton->isEnabled());

    // The characters no file name may hold are refused as they are typed.
    typeText(name, QStringLiteral("a/b:c"));
    // "/" and ":" are dropped as typed, so "a/b:c" leaves "abc".
    QCOMPARE(name->text(), QStringLiteral("abc"));
    QVERIFY(exportButton->isEnabled());
    ExportOptions out;
    dialog.options(&out);
    QCOMPARE(out.name, QStringLiteral("abc"));

    // Three backspaces clear "abc"; Export is disabled again and options() reports an empty name.
    typeText(name, QStringLiteral("\b\b\b"));
    QVERIFY(!exportButton->isEnabled());
    dialog.options(&out);
    QCOMPARE(out.name, QString());
}

void TestOutputDialogs::exportReplacing_data()
{
    // In a folder holding the still a.jpg and the 3-frame GIF f.gif.
    QTest::addColumn<QString>("documentName"); // "a.jpg" or "f.gif"
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("pick"); // in the format list of the option
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("present");  // a further file ("name/" a folder), or empty
    QTest::addColumn<int>("answer");       // to the question, if one comes
    QTest::addColumn<QString>("box");      // "none", "question" or "refusal"
    QTest::addColumn<QString>("boxPath");  // the path the box names
    QTest::addColumn<bool>("accepted");

    const int no = QMessageBox::No;
    const int yes = QMessageBox::Yes;
    // Name "b" as JPEG gives b.jpg, which nothing in the folder holds, so no box appears and the
    // dialog closes.
    QTest::newRow("free name") << "a.jpg" << 0 << 0 << "b" << "" << no << "none" << "" << true;
    // Name "a" as JPEG gives a.jpg, the open document itself, which is asked about like any other
    // file.
    QTest::newRow("the photo itself, No") << "a.jpg" << 0 << 0 << "a" << "" << no << "question" << "a.jpg" << false;
    QTest::newRow("the photo itself, Yes") << "a.jpg" << 0 << 0 << "a" << "" << yes << "question" << "a.jpg" << true;
    QTest::newRow("another file, No") << "f.gif" << 0 << 1 << "a" << "a.png" << no << "question" << "a.png" << false;
    // All frames of f.gif as PNG under the name "f" would include f_2.png, which is present, so
    // that name is asked about.
    QTest::newRow("every frame, second taken") << "f.gif" << 1 << 1 << "f" << "f_2.png" << no << "question"
                                               << "f_2.png" << false;
    // f.gif has only three frames, so the present f_4.png is not in the way.
    QTest::newRow("every frame, fourth is no frame") << "f.gif" << 1 << 1 << "f" << "f_4.png" << no << "none" << ""
                                                     << true;
    // The animation option with pick 0 means GIF, so the output would be f.gif, the file the
    // frames are read from; this is refused, not asked.
    QTest::newRow("animation named after the GIF") << "f.gif" << 2 << 0 << "f" << "" << yes << "refusal" << "f.gif"
                                                   << false;
    // A single frame written as GIF over the source is only asked about, and Yes goes ahead.
    QTest::newRow("current frame over the GIF, Yes") << "f.gif" << 0 << 4 << "f" << "" << yes << "question"
                                                     << "f.gif" << true;
    // Asked about like any entry; replacing it then fails, which the page reports.
    QTest::newRow("a folder of that name") << "a.jpg" << 0 << 0 << "b" << "b.jpg/" << no << "question" << "b.jpg"
                                           << false;
}

// Fills a fresh folder with a.jpg, f.gif and the row's further entry, opens Save As over one of
// the two documents, clicks Export with one answer ready, then checks the box shown, the dialog's
// result and that the folder is unchanged.
void TestOutputDialogs::exportReplacing()
{
    QFETCH(QString, documentName);
    QFETCH(int, option);
    QFETCH(int, pick);
    QFETCH(QString, name);
    QFETCH(QString, present);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(QString, boxPath);
    QFETCH(bool, accepted);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(fixtures::writeExifJpeg(folder.filePath(QStringLiteral("a.jpg")), QSize(30, 20), 1));
    QVERIFY(QFile::copy(m_animationPath, folder.filePath(QStringLiteral("f.gif"))));
    // A trailing "/" asks for a folder of that name, any other non-empty entry becomes a small
    // file.
    if (present.endsWith(u'/'))
        QVERIFY(QDir(folder.path()).mkdir(present.chopped(1)));
    else if (!present.isEmpty())
        QVERIFY(writeBytes(folder.filePath(present), "kept"));
    // Names and bytes are saved first, for the check below that nothing was written.
    const QStringList entries = folderEntries(folder.path());
    QList<QByteArray> contents;
    for (const QString &entry : entries)
        contents << fileBytes(folder.filePath(entry));

    IQImageFile file(folder.filePath(documentName));
    ExportOptions initial;
    initial.outputDir = folder.path();
    initial.name = name;
    IQExportDialog dialog(&file, &initial);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Still documents keep option 0; only the animated rows pick another option.
    if (option != 0)
        pickWithKeys(control<QComboBox>(&dialog, "optionComboBox"), option);
    pickWithKeys(control<QComboBox>(&dialog, "formatComboBox"), pick);

    // One answer is ready, used for the replace question; a refusal box is answered with the same
    // button.
    MessageBoxAnswers boxes({QMessageBox::StandardButton(answer)});
    QTest::mouseClick(control<QPushButton>(&dialog, "convertButton"), Qt::LeftButton);

    // At most one box may appear.
    QCOMPARE(boxes.seen.size(), box == QLatin1String("none") ? 0 : 1);
    // value(0) gives a default Seen when the list is empty, so the "none" rows read nothing out of
    // range.
    const MessageBoxAnswers::Seen look = boxes.seen.value(0);
    // The box names the path with the platform's native separators.
    const QString nativePath = QDir::toNativeSeparators(folder.filePath(boxPath));
    if (box == QLatin1String("question")) {
        QCOMPARE(look.text, nativePath + QStringLiteral(" already exists.\nDo you want to replace it?"));
        QCOMPARE(look.icon, QMessageBox::Question);
        QCOMPARE(look.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default button, so pressing Enter keeps the existing file.
        QCOMPARE(look.defaultButton, QMessageBox::No);
        QCOMPARE(look.title, kDisplayName);
    } else if (box == QLatin1String("refusal")) {
        QCOMPARE(look.text, QStringLiteral("Cannot replace ") + nativePath
                                + QStringLiteral(": the frames are read from it. Choose another name or folder."));
        QCOMPARE(look.icon, QMessageBox::Warning);
        QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(look.title, kDisplayName);
    }
    // An accepted export closes the dialog; a No or a refusal leaves it open with result 0.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : 0);
    QCOMPARE(dialog.isVisible(), !accepted);

    // Asking or refusing writes nothing, and a No leaves every choice as it was.
    QCOMPARE(folderEntries(folder.path()), entries);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(fileBytes(folder.filePath(entries.at(i))), contents.at(i));
    ExportOptions out;
    dialog.options(&out);
    // After the click the name, option and folder are still what the row set.
    QCOMPARE(out.name, name);
    QCOMPARE(out.exportOption, option);
    QCOMPARE(out.outputDir, folder.path());
}

VELLUMIX_TEST_MAIN(TestOutputDialogs)
#include "tst_outputdialogs.moc"
