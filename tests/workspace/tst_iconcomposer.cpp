/*
 * Tests the icon composer dialog. Each test builds the dialog from a generated square picture and
 * a kind: 0 writes an ICO file, 1 writes an ICNS file, and 2 is a kind whose save fails. The tests
 * check the dialog's texts, which size boxes start checked, when the low-quality warning and the
 * Save button show, and what a save writes through a file chooser that test helpers answer.
 * Written files are read back: ICO entries through QImageReader, and ICNS elements by walking the
 * element headers and each embedded PNG's chunks to find its pHYs density. A save that is declined
 * or fails must leave an existing target byte for byte as it was.
 */
#include "dialogtest.h"
#include "messageboxanswers.h"
#include "optionframetest.h"
#include "testfiles.h"
#include "testsupport.h"

#include "iqiconcomposerdialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDataStream>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

// Set as the application display name in initTestCase; failedSaveKeepsTarget expects it as the
// title of the failure box.
const QString kDisplayName = QStringLiteral("Quillfern Vellumix");

// A square source with a transparent corner and a diagonal, so scaling shows.
QImage source(int side)
{
    // ARGB32 keeps the alpha of the cleared corner; a format without alpha would lose the
    // transparency the scaling is meant to show.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 200));
    for (int i = 0; i < side; ++i)
        image.setPixelColor(i, i, Qt::yellow);
    // Runs after the diagonal, so the corner wins where they overlap: for side 64 the pixels 0..15
    // on both axes end transparent, diagonal included.
    for (int y = 0; y < side / 4; ++y)
        for (int x = 0; x < side / 4; ++x)
            image.setPixelColor(x, y, Qt::transparent);
    return image;
}

QList<QCheckBox *> sizeBoxes(QDialog *dialog)
{
    // In the order of the layout they were added to.
    QList<QCheckBox *> boxes;
    // A missing layout leaves the loop at once, giving an empty list instead of a null
    // dereference.
    QLayout *layout = dialog->findChild<QLayout *>(QStringLiteral("sizeLayout"));
    for (int i = 0; layout && i < layout->count(); ++i) {
        // Nested layouts and spacers have no widget, and qobject_cast of null yields null, so only
        // check boxes placed directly in this layout are kept.
        if (auto *box = qobject_cast<QCheckBox *>(layout->itemAt(i)->widget()))
            boxes << box;
    }
    return boxes;
}

QCheckBox *sizeBox(QDialog *dialog, const QString &label)
{
    // The label must match exactly, such as "32 x 32 @2x". With no match this warns and returns
    // nullptr; warning() checks for that, while the other callers hand the result straight to
    // clickIndicator.
    for (QCheckBox *box : sizeBoxes(dialog)) {
        if (box->text() == label)
            return box;
    }
    qWarning("no size %s", qPrintable(label));
    return nullptr;
}

QString typeName(quint32 type)
{
    QString name;
    // Takes the most significant byte first, so the characters come out in the order the four-byte
    // code has in the file.
    for (int shift = 24; shift >= 0; shift -= 8)
        name += QLatin1Char(char((type >> shift) & 0xff));
    return name;
}

// "type WxH dpm" per image element of an ICNS file, in file order (the table
// of contents left out); dpm is the pHYs chunk's pixels per metre, x,y.
QStringList icnsElements(const QByteArray &bytes)
{
    QStringList elements;
    if (!bytes.startsWith("icns"))
        return {QStringLiteral("no ICNS header")};
    // The first 8 bytes are the file's "icns" magic and total length, so the first element starts
    // at offset 8.
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        QDataStream head(bytes.mid(at, 8));
        quint32 type = 0;
        quint32 length = 0;
        // QDataStream reads big-endian by default, which is the byte order of the ICNS header
        // fields.
        head >> type >> length;
        // Each element's length counts its own 8-byte header. A shorter length, or one that runs
        // past the end of the file, appends a marker and stops, so the comparison fails visibly
        // instead of looping or reading out of range.
        if (length < 8 || at + length > bytes.size())
            return elements << QStringLiteral("bad length at %1").arg(at);
        const QByteArray data = bytes.mid(at + 8, length - 8);
        at += length;
        // The table of contents is skipped after the offset has already moved past it.
        if (typeName(type) == QLatin1String("TOC "))
            continue;
        QString dpm = QStringLiteral("no pHYs");
        // PNG chunks start after the 8-byte signature; each chunk is 4 bytes of length, 4 of type,
        // the data and a 4-byte CRC, hence the step of 12 plus the data length.
        for (qsizetype chunk = 8; chunk + 12 <= data.size();) {
            // 17 bytes cover the chunk's length and type plus the 9 bytes of pHYs data: x, y and a
            // unit byte.
            QDataStream stream(data.mid(chunk, 17));
            quint32 chunkLength = 0;
            quint32 chunkType = 0;
            stream >> chunkLength >> chunkType;
            if (typeName(chunkType) == QLatin1String("pHYs")) {
                quint32 x = 0;
                quint32 y = 0;
                stream >> x >> y;
                dpm = QStringLiteral("%1,%2").arg(x).arg(y);
                break;
            }
            chunk += 12 + chunkLength;
        }
        // An element that is not a PNG decodes to a null image and is reported as 0x0.
        const QImage image = QImage::fromData(data, "PNG");
        elements << QStringLiteral("%1 %2x%3 %4").arg(typeName(type)).arg(image.width()).arg(image.height()).arg(dpm);
    }
    return elements;
}

// "WxH" of every entry of an ICO file, in file order.
QStringList icoEntries(const QString &path)
{
    QStringList entries;
    // The format is given explicitly, so the file is read through the ICO plugin whatever its name
    // says.
    QImageReader reader(path, "ico");
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Each entry has to be selected before read(); imageCount() comes from the plugin's own
        // directory of the file.
        reader.jumpToImage(i);
        const QImage image = reader.read();
        entries << QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
    }
    return entries;
}

} // namespace

// QtTest runs these slots in declaration order, and each foo_data slot supplies the rows of foo.
class TestIconComposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void texts_data();
    void texts();
    void defaultChecks_data();
    void defaultChecks();
    void warning_data();
    void warning();
    void saveButton();

    void save_data();
    void save();
    void replaceAnsweredNo();
    void failedSaveKeepsTarget_data();
    void failedSaveKeepsTarget();
    void takenName_data();
    void takenName();
};

void TestIconComposer::initTestCase()
{
    // Must be set before any dialog exists, since the failure boxes take this name as their title.
    QGuiApplication::setApplicationDisplayName(kDisplayName);
}

void TestIconComposer::texts_data()
{
    QTest::addColumn<QString>("object"); // empty: the dialog itself
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    // An empty object column selects the dialog itself.
    QTest::newRow("title") << "" << "windowTitle" << "Icon Composer";
    QTest::newRow("size") << "" << "size" << "500x360";
    QTest::newRow("size label") << "sizeLabel" << "text" << "200 x 200 Pix";
    QTest::newRow("sizes heading") << "label_2" << "text" << "Include icon size:";
    QTest::newRow("warning") << "warningLabel" << "text" << "Quality might be low.";
    QTest::newRow("warning picture") << "iconLabel" << "pixmap" << "20x20";
    QTest::newRow("cancel") << "cancelButton" << "text" << "Cancel";
    QTest::newRow("save") << "convertButton" << "text" << "Save";
}

void TestIconComposer::texts()
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    // A 200-pixel source, which is why the size label row expects "200 x 200 Pix".
    IQIconComposerDialog dialog(source(200), 1);
    QWidget *widget = object.isEmpty() ? &dialog : dialog.findChild<QWidget *>(object);
    QVERIFY2(widget, qPrintable(object));
    QString actual;
    // The size and the pixmap are turned into "WxH" strings here, so they compare in the same way
    // as the plain text properties.
    if (property == QLatin1String("size")) {
        actual = QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height());
    } else if (property == QLatin1String("pixmap")) {
        // Only the iconLabel row reaches this branch, so the cast always has a QLabel to work on.
        const QPixmap pixmap = qobject_cast<QLabel *>(widget)->pixmap();
        actual = QStringLiteral("%1x%2").arg(pixmap.width()).arg(pixmap.height());
    } else {
        actual = widget->property(qPrintable(property)).toString();
    }
    QCOMPARE(actual, expected);
}

void TestIconComposer::defaultChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("boxes"); // "label" checked, "-label" unchecked

    // For ICO only 16 and 32 start checked; for ICNS all ten do. Each label carries a leading "-"
    // when its box is unchecked.
    QTest::newRow("ico") << 0 << "16 x 16|32 x 32|-48 x 48|-64 x 64|-128 x 128|-256 x 256";
    QTest::newRow("icns") << 1
                          << "16 x 16|16 x 16 @2x|32 x 32|32 x 32 @2x|128 x 128|128 x 128 @2x|256 x 256|"
                             "256 x 256 @2x|512 x 512|1024 x 1024";
}

void TestIconComposer::defaultChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, boxes);

    // Twice: what one opening changes never reaches the next.
    for (int opening = 0; opening < 2; ++opening) {
        IQIconComposerDialog dialog(source(64), kind);
        QStringList shown;
        for (QCheckBox *box : sizeBoxes(&dialog)) {
            // Each box is recorded first and then flipped, so a second dialog that inherited the
            // flipped state would fail the comparison.
            shown << (box->isChecked() ? QString() : QStringLiteral("-")) + box->text();
            box->setChecked(!box->isChecked());
        }
        QCOMPARE(shown.join(QLatin1Char('|')), boxes);
    }
}

void TestIconComposer::warning_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("clicks"); // size boxes clicked in turn
    QTest::addColumn<QList<bool>>("shown");  // the warning at opening, then after each click

    // The warning rows expect it to show while any checked size is larger than the source side.
    // For side 200 that covers every box from 128 @2x (256) upwards, so it goes off only once 1024
    // is cleared and comes back when 512 is checked again.
    const QStringList large{"128 x 128 @2x", "256 x 256", "256 x 256 @2x", "512 x 512", "1024 x 1024"};
    QTest::newRow("icns 200, larger sizes off and one on again")
        << 1 << 200 << (large + QStringList{"512 x 512"})
        << QList<bool>{true, true, true, true, true, false, true};
    QTest::newRow("icns 1024") << 1 << 1024 << QStringList{} << QList<bool>{false};
    // With side 48, checking 64 shows the warning, and checking 48 leaves it off because it equals
    // the side.
    QTest::newRow("ico 48, 64 on and off") << 0 << 48 << QStringList{"64 x 64", "64 x 64", "48 x 48"}
                                           << QList<bool>{false, true, false, false};
    // With side 16, the 32 that is checked by default shows the warning from the start.
    QTest::newRow("ico 16, 32 off") << 0 << 16 << QStringList{"32 x 32"} << QList<bool>{true, false};
}

void TestIconComposer::warning()
{
    QFETCH(int, kind);
    QFETCH(int, side);
    QFETCH(QStringList, clicks);
    QFETCH(QList<bool>, shown);

    IQIconComposerDialog dialog(source(side), kind);
    GrabOnFailure grab(&dialog);
    // The dialog has to be shown and exposed, because isVisible() is false for a label inside a
    // dialog that was never shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *icon = dialog.findChild<QWidget *>(QStringLiteral("iconLabel"));
    QWidget *text = dialog.findChild<QWidget *>(QStringLiteral("warningLabel"));

    // shown has one more entry than clicks: index 0 is the state at opening, and index i + 1 is
    // the state after click i.
    QCOMPARE(icon->isVisible(), shown.at(0));
    QCOMPARE(text->isVisible(), shown.at(0));
    for (int i = 0; i < clicks.size(); ++i) {
        QCheckBox *box = sizeBox(&dialog, clicks.at(i));
        QVERIFY(box);
        clickIndicator(box);
        QCOMPARE(icon->isVisible(), shown.at(i + 1));
        QCOMPARE(text->isVisible(), shown.at(i + 1));
    }
}

void TestIconComposer::saveButton()
{
    IQIconComposerDialog dialog(source(64), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("convertButton"));
    // The rows expect Save to be enabled while at least one box is checked: it stays enabled after
    // 16 is cleared, is disabled once 32 is cleared too, and is enabled again when 256 is checked.
    QVERIFY(save->isEnabled());
    // 16 and 32 are checked at first.
    clickIndicator(sizeBox(&dialog, QStringLiteral("16 x 16")));
    QVERIFY(save->isEnabled());
    clickIndicator(sizeBox(&dialog, QStringLiteral("32 x 32")));
    QVERIFY(!save->isEnabled());
    clickIndicator(sizeBox(&dialog, QStringLiteral("256 x 256")));
    QVERIFY(save->isEnabled());
}

void TestIconComposer::save_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("unchecked");
    QTest::addColumn<QString>("typed"); // empty: the chooser is cancelled
    QTest::addColumn<QString>("file");  // what is written, empty for nothing
    QTest::addColumn<QStringList>("content");

    QTest::newRow("ico, default sizes") << 0 << QStringList{} << "app" << "app.ico" << QStringList{"16x16", "32x32"};
    QTest::newRow("ico, 16 off") << 0 << QStringList{"16 x 16"} << "app" << "app.ico" << QStringList{"32x32"};
    // 2834 and 5669 pixels per metre are 72 and 144 dots per inch; the @2x elements (ic11 to ic14
    // and ic10) are expected to carry the doubled density.
    const QString s72 = QStringLiteral("2834,2834");
    const QString s144 = QStringLiteral("5669,5669");
    QTest::newRow("icns, all sizes")
        << 1 << QStringList{} << "app" << "app.icns"
        << QStringList{"ic04 16x16 " + s72,     "ic11 32x32 " + s144,   "ic05 32x32 " + s72,
                       "ic12 64x64 " + s144,    "ic07 128x128 " + s72,  "ic13 256x256 " + s144,
                       "ic08 256x256 " + s72,   "ic14 512x512 " + s144, "ic09 512x512 " + s72,
                       "ic10 1024x1024 " + s144};
    // Typing the suffix yourself must not double it. Clearing 16 and 1024 drops ic04 and ic10 and
    // keeps the order of the rest.
    QTest::newRow("icns, suffix typed") << 1 << QStringList{"16 x 16", "1024 x 1024"} << "app.icns" << "app.icns"
                                        << QStringList{"ic11 32x32 " + s144, "ic05 32x32 " + s72,
                                                       "ic12 64x64 " + s144, "ic07 128x128 " + s72,
                                                       "ic13 256x256 " + s144, "ic08 256x256 " + s72,
                                                       "ic14 512x512 " + s144, "ic09 512x512 " + s72};
    // An empty typed name cancels the chooser; the composer still counts as accepted, and the
    // folder stays empty.
    QTest::newRow("chooser cancelled") << 0 << QStringList{} << "" << "" << QStringList{};
}

void TestIconComposer::save()
{
    QFETCH(int, kind);
    QFETCH(QStringList, unchecked);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QStringList, content);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A 96-pixel source stays below some checked ICNS sizes, so those elements are upscaled.
    IQIconComposerDialog dialog(source(96), kind);
    GrabOnFailure grab(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &label : unchecked)
        clickIndicator(sizeBox(&dialog, label));

    ChooserLook look;
    // The answer is set up before the click, because mouseClick does not return while the modal
    // chooser is open.
    ModalAnswer<QFileDialog> chooser(chooseIn(look, folder.path(), typed));
    // No answers are queued, and the test later expects that no box was shown at all.
    MessageBoxAnswers boxes;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("convertButton")), Qt::LeftButton);

    // Save closes the composer before the chooser shows.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(chooser.seen);
    QCOMPARE(look.title, QStringLiteral("Save Icon"));
    QCOMPARE(look.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(look.nameFilters,
             QStringList{kind == 1 ? QStringLiteral("macOS Icon (*.icns)") : QStringLiteral("Windows Icon (*.ico)")});
    QCOMPARE(look.defaultSuffix, kind == 1 ? QStringLiteral("icns") : QStringLiteral("ico"));
    QCOMPARE(boxes.texts(), QStringList());

    // Exactly the one expected file, so no temporary file may be left beside it.
    QCOMPARE(folderEntries(folder.path()), file.isEmpty() ? QStringList{} : QStringList{file});
    if (file.isEmpty())
        return;
    const QString path = folder.filePath(file);
    if (kind == 0)
        QCOMPARE(icoEntries(path), content);
    else
        QCOMPARE(icnsElements(fileBytes(path)), content);
}

void TestIconComposer::replaceAnsweredNo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("app.ico"));
    QFile old(target);
    // The old content must be fully written, all 12 bytes, for the comparison after the declined
    // replace to mean anything.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the old icon") == 12);
    old.close();

    IQIconComposerDialog dialog(source(64), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The chooser itself asks about "app.ico", although "app" was typed.
    MessageBoxAnswers boxes({QMessageBox::No});
    ChooserLook look;
    ModalAnswer<QFileDialog> chooser(chooseIn(look, folder.path(), QStringLiteral("app")));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("convertButton")), Qt::LeftButton);

    QVERIFY(chooser.seen);
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY2(boxes.seen.first().text.contains(QLatin1String("app.ico")), qPrintable(boxes.seen.first().text));
    // Answering No leaves the folder holding only the old file, with its bytes unchanged.
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("app.ico")});
    QCOMPARE(fileBytes(target), QByteArray("the old icon"));
}

void TestIconComposer::failedSaveKeepsTarget_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("nullSource");
    QTest::addColumn<bool>("noneChecked");
    QTest::addColumn<QString>("file");

    QTest::newRow("ico, null source") << 0 << true << false << "app.ico";
    QTest::newRow("icns, null source") << 1 << true << false << "app.icns";
    // Kind 2 is given a valid source, so the only cause of failure is the kind itself.
    QTest::newRow("a kind without a writer") << 2 << false << false << "app.ico";
    // An Apple icon file could hold no image at all; none is written.
    QTest::newRow("icns, nothing checked") << 1 << false << true << "app.icns";
}

void TestIconComposer::failedSaveKeepsTarget()
{
    QFETCH(int, kind);
    QFETCH(bool, nullSource);
    QFETCH(bool, noneChecked);
    QFETCH(QString, file);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(file);
    const QByteArray oldBytes = "the old icon, whole";
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
    old.close();

    // A default-constructed QImage is null.
    IQIconComposerDialog dialog(nullSource ? QImage() : source(64), kind);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The chooser's own replace question is answered Yes, then the failure Ok.
    MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});
    ChooserLook look;
    ModalAnswer<QFileDialog> chooser(chooseIn(look, folder.path(), file));
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("convertButton"));
    if (noneChecked) {
        // setChecked() bypasses clickIndicator, so the boxes change without any user click.
        for (QCheckBox *box : sizeBoxes(&dialog))
            box->setChecked(false);
        // No user gets past the disabled button; the save itself refuses too.
        QVERIFY(!save->isEnabled());
        // Calls the slot by name; invokeMethod returns false if no such invokable exists, which
        // the QVERIFY turns into a failure.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "on_convertButton_clicked"));
    } else {
        QTest::mouseClick(save, Qt::LeftButton);
    }

    QVERIFY(chooser.seen);
    QCOMPARE(boxes.seen.size(), 2);
    // The first box is the replace question and must name the target file.
    QVERIFY2(boxes.seen.at(0).text.contains(file), qPrintable(boxes.seen.at(0).text));
    const MessageBoxAnswers::Seen &failure = boxes.seen.at(1);
    QCOMPARE(failure.text, QStringLiteral("Save failed."));
    QCOMPARE(failure.title, kDisplayName);
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QCOMPARE(failure.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(folderEntries(folder.path()), QStringList{file});
    // The target keeps all of its old bytes, not merely its name.
    QCOMPARE(fileBytes(target), oldBytes);
}

void TestIconComposer::takenName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("occupant");
    // Two kinds times five occupants make ten rows, each named like "icns, dangling link".
    for (const int kind : {0, 1}) {
        for (const char *occupant : {"file", "folder", "link to a file", "dangling link", "link to a folder"})
            QTest::addRow("%s, %s", kind == 0 ? "ico" : "icns", occupant) << kind << QString::fromLatin1(occupant);
    }
}

// Whatever entry holds the icon's name, the chooser asks before it is
// replaced; Yes puts an icon file of its own there and leaves what a link
// points to as it was. A folder cannot be replaced: "Save failed.", and the
// folder stays as it was.
void TestIconComposer::takenName()
{
    QFETCH(int, kind);
    QFETCH(QString, occupant);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The icon goes into its own "out" subfolder, so folderEntries and folderState there see only
    // the occupant, while the links' target "outside" lies beside it.
    const QString out = folder.filePath(QStringLiteral("out"));
    const QString file = kind == 1 ? QStringLiteral("app.icns") : QStringLiteral("app.ico");
    TakenName taken;
    QVERIFY(taken.make(out, file, occupant, folder.filePath(QStringLiteral("outside"))));

    IQIconComposerDialog dialog(source(64), kind);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});
    ChooserLook look;
    // Only "app" is typed; the chooser adds the suffix, and its question names the file name
    // alone.
    ModalAnswer<QFileDialog> chooser(chooseIn(look, out, QStringLiteral("app")));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("convertButton")), Qt::LeftButton);

    QVERIFY(chooser.seen);
    const bool isFolder = occupant == QLatin1String("folder");
    // Only a folder occupant leads to a second box, which is the failure message.
    QCOMPARE(boxes.seen.size(), isFolder ? 2 : 1);
    QCOMPARE(boxes.seen.first().text, file + QStringLiteral(" already exists.\nDo you want to replace it?"));
    QCOMPARE(boxes.seen.first().buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default button, so simply pressing Enter would keep the occupant.
    QCOMPARE(boxes.seen.first().defaultButton, QMessageBox::No);
    // Whatever the occupant, the entries outside must be unchanged, so a link is replaced rather
    // than written through.
    QCOMPARE(folderState(taken.outside), taken.outsideBefore);
    if (isFolder) {
        QCOMPARE(boxes.seen.at(1).text, QStringLiteral("Save failed."));
        QCOMPARE(folderState(out), taken.folderBefore);
        return;
    }
    // The entry at the name now reports as a plain file, even where a link or dangling link stood.
    QVERIFY2(entryState(taken.path).startsWith(QStringLiteral("file ")), qPrintable(entryState(taken.path)));
    QCOMPARE(folderEntries(out), QStringList{file});
    if (kind == 0)
        QCOMPARE(icoEntries(taken.path), QStringList({"16x16", "32x32"}));
    else
        QCOMPARE(icnsElements(fileBytes(taken.path)).size(), 10);
}

// The generated moc file is included after this because the Q_OBJECT class is declared in this
// .cpp file.
VELLUMIX_TEST_MAIN(TestIconComposer)
#include "tst_iconcomposer.moc"
