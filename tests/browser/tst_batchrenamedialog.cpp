/*
 * Exercises IQBatchRenameDialog with QtTest over an IQConvertSettings record. The tests cover
 * label texts and starting state, the new-name preview column, the typing and paste limits of the
 * three name fields, what Cancel leaves in the record, and the output folder checks and chooser.
 * workerGivesTheseNames runs the same rows through IQRenameThread on real files, so the preview
 * and the actual renames are held to one table. ShownDialog builds, shows and waits for each
 * dialog. Modal choosers and message boxes are answered by ModalAnswer and MessageBoxAnswers,
 * which are set up before the click that opens them.
 */
#include "dialogtest.h"
#include "messageboxanswers.h"
#include "testfiles.h"
#include "testsupport.h"

#include "fixturebytes.h"

#include "iqbatchrenamedialog.h"
#include "iqconvertsettings.h"
#include "iqrenamethread.h"
#include "iqsettings.h"
#include "pathfield.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

// initTestCase sets this as the application display name, and folderChecks expects it as the title
// of the warning boxes.
const QString kDisplayName = QStringLiteral("Quillfern Vellumix");

// Reads every row of one column of the child "tableView" as text: column 0 holds the original
// names, column 1 the new ones. The dialog must have that child.
QStringList column(const QDialog &dialog, int index)
{
    const QAbstractItemModel *model = dialog.findChild<QTableView *>(QStringLiteral("tableView"))->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, index).data().toString();
    return texts;
}

// Reads the key through a separate QSettings on IQSettings::defaultFileName(), so the test sees
// the stored key rather than asking the IQSettings object that wrote it.
QString storedRenameFolder()
{
    return QSettings(IQSettings::defaultFileName(), QSettings::IniFormat)
        .value(QStringLiteral("batch/lastBatchRenameDir"))
        .toString();
}

// The browser's record at first: new name "Photo", the rest empty.
IQConvertSettings browserRecord()
{
    IQConvertSettings settings;
    settings.renameNewName = QStringLiteral("Photo");
    return settings;
}

// The rename fields of the current row of a names table.
IQConvertSettings fetchedRecord()
{
    // QFETCH works only inside a test function whose data table has these columns, so this helper
    // may only be called from names or workerGivesTheseNames.
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    IQConvertSettings settings;
    settings.renamePrefix = prefix;
    settings.renameSuffix = suffix;
    settings.renameNewName = newName;
    settings.renameStartNumber = start;
    return settings;
}

// The dialog on screen over a record, with files in a folder of its own.
struct ShownDialog {
    // The default files are a.png and b.jpg. Each name gets "/photos/" put in front, and this code
    // never creates those paths on disk.
    explicit ShownDialog(IQConvertSettings *settings, const QStringList &names = {"a.png", "b.jpg"})
        : dialog(settings)
    {
        for (const QString &name : names)
            files << QStringLiteral("/photos/") + name;
        dialog.setFiles(files);
        dialog.show();
        // The result is stored rather than checked here; each test checks it with QVERIFY right
        // after construction.
        exposed = QTest::qWaitForWindowExposed(&dialog);
    }

    // Finds the child by object name as a QAbstractButton, so push buttons and radio buttons are
    // clicked the same way.
    void click(const char *name) { QTest::mouseClick(control<QAbstractButton>(&dialog, name), Qt::LeftButton); }

    IQBatchRenameDialog dialog;
    QStringList files;
    bool exposed = false;
};

} // namespace

class TestBatchRenameDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void texts_data();
    void texts();

    void names_data();
    void names();
    void workerGivesTheseNames_data();
    void workerGivesTheseNames();

    void keystrokes_data();
    void keystrokes();
    void fieldsEndOnWholeCharacters_data();
    void fieldsEndOnWholeCharacters();
    void editsSurviveCancel();

    void folderChecks_data();
    void folderChecks();
    void folderChooser_data();
    void folderChooser();

private:
    // One temporary folder serves the whole run. Both folderChooser rows mkpath the same
    // subfolders, which mkpath accepts when they already exist.
    QTemporaryDir m_dir;
};

void TestBatchRenameDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set once, before any dialog opens, so every message box in the run carries this title.
    QGuiApplication::setApplicationDisplayName(kDisplayName);
}

void TestBatchRenameDialog::texts_data()
{
    QTest::addColumn<QString>("object"); // empty: the dialog itself
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("title") << "" << "windowTitle" << QVariant("Batch Rename");
    QTest::newRow("prefix") << "prefixDescLabel" << "text" << QVariant("Prefix:");
    QTest::newRow("suffix") << "suffixDescLabel" << "text" << QVariant("Suffix:");
    QTest::newRow("new name") << "newNameDescLabel" << "text" << QVariant("New name:");
    QTest::newRow("new name placeholder") << "newNameEdit" << "placeholderText" << QVariant("Original name");
    QTest::newRow("start") << "startLabel" << "text" << QVariant("Start with:");
    QTest::newRow("option") << "label" << "text" << QVariant("Option:");
    QTest::newRow("in place") << "radioButton" << "text" << QVariant("Rename files directly.");
    QTest::newRow("copy") << "radioButton_2" << "text" << QVariant("Rename and copy files to folder.");
    QTest::newRow("select") << "selectButton" << "text" << QVariant("Select");
    QTest::newRow("cancel") << "cancelButton" << "text" << QVariant("Cancel");
    QTest::newRow("rename") << "convertButton" << "text" << QVariant("Rename");
    // The start number is limited to the range 1 to 99.
    QTest::newRow("start from") << "startSpinBox" << "minimum" << QVariant(1);
    QTest::newRow("start up to") << "startSpinBox" << "maximum" << QVariant(99);
    QTest::newRow("in place at first") << "radioButton" << "checked" << QVariant(true);
    QTest::newRow("no folder row at first") << "outputWidget" << "visible" << QVariant(false);
}

void TestBatchRenameDialog::texts()
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    IQConvertSettings settings = browserRecord();
    ShownDialog shown(&settings);
    QVERIFY(shown.exposed);
    // An empty object name means the property belongs to the dialog itself, as in the title row.
    QObject *target = object.isEmpty() ? &shown.dialog : shown.dialog.findChild<QObject *>(object);
    QVERIFY(target);
    QCOMPARE(target->property(qPrintable(property)), expected);
    // The two header texts are checked on every row, whatever that row's property is.
    const QAbstractItemModel *model = control<QTableView>(&shown.dialog, "tableView")->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("New name"));
}

// The preview name is prefix + (new name, or else the file name up to its last dot) + suffix + "_"
// + number + the extension. For example, "A" + "Trip" + "B" + "_7" + ".JPG" gives ATripB_7.JPG,
// and the later files count up from there.
void TestBatchRenameDialog::names_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the browser's first record")
        << "" << "" << "Photo" << 1 << QStringList{"a.png", "b.jpg"} << QStringList{"Photo_1.png", "Photo_2.jpg"};
    QTest::newRow("no new name keeps the name up to the last dot")
        << "" << "" << "" << 1 << QStringList{"a.b.jpg", "c.png"} << QStringList{"a.b_1.jpg", "c_2.png"};
    QTest::newRow("no extension, no dot")
        << "" << "" << "" << 1 << QStringList{"noext"} << QStringList{"noext_1"};
    // A new name of ".." behaves like an empty one: a.b.jpg still becomes a.b_1.jpg.
    QTest::newRow("new name .. keeps the file's name")
        << "" << "" << ".." << 1 << QStringList{"a.b.jpg"} << QStringList{"a.b_1.jpg"};
    QTest::newRow("prefix and suffix around the file's name")
        << "x_" << "_y" << "" << 1 << QStringList{"photo.png"} << QStringList{"x_photo_y_1.png"};
    QTest::newRow("every field set, start 7")
        << "A" << "B" << "Trip" << 7 << QStringList{"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"}
        << QStringList{"ATripB_7.JPG", "ATripB_8.JPG", "ATripB_9.JPG"};
}

void TestBatchRenameDialog::names()
{
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    // The record goes in whole, so every handler runs while the dialog is
    // being built, before its table exists.
    IQConvertSettings settings = fetchedRecord();
    ShownDialog shown(&settings, files);
    GrabOnFailure grab(&shown.dialog);
    QVERIFY(shown.exposed);

    // Column 0 shows only the bare names, without the "/photos/" folder that ShownDialog put in
    // front.
    QCOMPARE(column(shown.dialog, 0), files);
    QCOMPARE(column(shown.dialog, 1), expected);
    QCOMPARE(control<QLineEdit>(&shown.dialog, "prefixEdit")->text(), prefix);
    QCOMPARE(control<QLineEdit>(&shown.dialog, "suffixEdit")->text(), suffix);
    QCOMPARE(control<QLineEdit>(&shown.dialog, "newNameEdit")->text(), newName);
    QCOMPARE(control<QSpinBox>(&shown.dialog, "startSpinBox")->value(), start);
    // Building the dialog leaves the record's four fields as they were given.
    QCOMPARE(settings.renamePrefix, prefix);
    QCOMPARE(settings.renameSuffix, suffix);
    QCOMPARE(settings.renameNewName, newName);
    QCOMPARE(settings.renameStartNumber, start);
}

void TestBatchRenameDialog::workerGivesTheseNames_data()
{
    // Reuses the rows of names, so fetchedRecord finds the same columns here.
    names_data();
}

void TestBatchRenameDialog::workerGivesTheseNames()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (const QString &name : files) {
        paths << dir.filePath(name);
        // Each file holds its own original name as content, so the check at the end can tell which
        // file ended up under which new name.
        QVERIFY(fixtures::bytes::writeFile(paths.last(), name.toUtf8()));
    }
    IQConvertSettings settings = fetchedRecord();
    QList<RenameResult> results;
    // An empty output folder with RenameInPlace renames the files inside dir.
    IQRenameThread worker(paths, &settings, QString(), RenameInPlace);
    // With a direct connection the lambda runs on the emitting thread; results is read only after
    // wait() has returned.
    connect(&worker, &IQRenameThread::renameFinished, &worker,
            [&results](const QList<RenameResult> &list) { results = list; }, Qt::DirectConnection);
    worker.start();
    // wait() returns false after 30 seconds, and the row then fails.
    QVERIFY(worker.wait(30000));

    QStringList targets;
    for (const RenameResult &result : std::as_const(results)) {
        QVERIFY(result.success);
        targets << QFileInfo(result.target).fileName();
    }
    QCOMPARE(targets, expected);
    // For example, the file named a.b.jpg must now be a.b_1.jpg and still hold the bytes
    // "a.b.jpg".
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(fileBytes(dir.filePath(expected.at(i))), files.at(i).toUtf8());
}

void TestBatchRenameDialog::keystrokes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("newName"); // column 1 of a.png

    QTest::newRow("colon refused") << "prefixEdit" << "a:b" << "ab" << "abPhoto_1.png";
    // The field limits are 32 characters for the prefix and 64 for the new name; the suffix is
    // limited to 32 in a later test.
    QTest::newRow("33rd prefix character refused")
        << "prefixEdit" << QString(33, 'p') << QString(32, 'p') << QString(32, 'p') + "Photo_1.png";
    QTest::newRow("suffix, the nine refused characters")
        << "suffixEdit" << "x\\/:*?\"<>|y" << "xy" << "Photoxy_1.png";
    QTest::newRow("65th new name character refused")
        << "newNameEdit" << QString(65, 'n') << QString(64, 'n') << QString(64, 'n') + "_1.png";
}

void TestBatchRenameDialog::keystrokes()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, newName);

    IQConvertSettings settings = browserRecord();
    ShownDialog opened(&settings);
    GrabOnFailure grab(&opened.dialog);
    QVERIFY(opened.exposed);
    auto *line = control<QLineEdit>(&opened.dialog, qPrintable(edit));
    // The new name field starts as "Photo", so its text is selected first to make the typing
    // replace it; the other two fields start empty.
    if (edit == QLatin1String("newNameEdit"))
        line->selectAll();
    QTest::keyClicks(line, typed);

    QCOMPARE(line->text(), shown);
    QCOMPARE(column(opened.dialog, 1).value(0), newName);
    // The record is updated while typing, without the dialog being accepted.
    const QString stored = edit == QLatin1String("prefixEdit") ? settings.renamePrefix
        : edit == QLatin1String("suffixEdit")                  ? settings.renameSuffix
                                                               : settings.renameNewName;
    QCOMPARE(stored, shown);
}

void TestBatchRenameDialog::fieldsEndOnWholeCharacters_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("stored");  // in the record as the dialog opens
    QTest::addColumn<QString>("pasted");  // at the end of it; empty: nothing
    QTest::addColumn<QString>("expected");

    const QString accented = QStringLiteral("e\u0301");              // e and a combining acute
    const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD"); // with a skin tone: four code units
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");     // two regional indicators
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F467"); // joined: five code units
    // Here 31 p, an e and the combining accent make 33 code units, one over the limit of 32.
    // Cutting at 32 would leave a bare e, so the whole accented letter is dropped.
    QTest::newRow("prefix: an accented letter pasted across the end")
        << "prefixEdit" << QString(31, u'p') << accented << QString(31, u'p');
    // 28 plus two accented letters of two units each fills exactly 32, so the third accented
    // letter would make 34 and is dropped whole.
    QTest::newRow("prefix: one that fits, one that does not")
        << "prefixEdit" << QString(28, u'p') << accented + accented + accented << QString(28, u'p') + accented + accented;
    QTest::newRow("suffix: 40 pasted") << "suffixEdit" << QString() << QString(40, u's') << QString(32, u's');
    // 30 plus the four code units of the thumbs-up with skin tone makes 34, so the whole pair
    // goes.
    QTest::newRow("suffix: a skin tone across the end")
        << "suffixEdit" << QString(30, u's') << thumbsUp << QString(30, u's');
    // 62 plus 4 makes 66. A single regional indicator would still fit at 64, but it would be half
    // a flag, so the whole flag goes.
    QTest::newRow("new name: a flag across the end") << "newNameEdit" << QString(62, u'n') << flag << QString(62, u'n');
    QTest::newRow("new name: a joined emoji across the end")
        << "newNameEdit" << QString(61, u'n') << family << QString(61, u'n');
    // 59 plus the five code units of the joined emoji is exactly 64, so it stays.
    QTest::newRow("new name: a joined emoji that fits")
        << "newNameEdit" << QString(59, u'n') << family << QString(59, u'n') + family;
    QTest::newRow("prefix: stored with an accent across the end")
        << "prefixEdit" << QString(31, u'p') + accented << QString() << QString(31, u'p');
}

// Whatever comes in, by a paste or from the record, the three fields keep
// to their widths and end where a character ends: never on a bare letter
// whose accent was cut, half a flag or part of a joined emoji.
void TestBatchRenameDialog::fieldsEndOnWholeCharacters()
{
    QFETCH(QString, edit);
    QFETCH(QString, stored);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    IQConvertSettings settings = browserRecord();
    // A reference into the record, so the final comparison sees what the dialog wrote back into
    // it.
    QString &field = edit == QLatin1String("prefixEdit") ? settings.renamePrefix
        : edit == QLatin1String("suffixEdit")             ? settings.renameSuffix
                                                          : settings.renameNewName;
    field = stored;
    ShownDialog opened(&settings);
    GrabOnFailure grab(&opened.dialog);
    QVERIFY(opened.exposed);
    auto *line = control<QLineEdit>(&opened.dialog, qPrintable(edit));
    if (!pasted.isEmpty()) {
        // Moves the cursor to the end without selecting, so the paste appends to the stored text.
        line->end(false);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(line->text(), expected);
    QCOMPARE(field, expected);
}

void TestBatchRenameDialog::editsSurviveCancel()
{
    IQConvertSettings settings = browserRecord();
    {
        ShownDialog shown(&settings);
        GrabOnFailure grab(&shown.dialog);
        QVERIFY(shown.exposed);
        QTest::keyClicks(control(&shown.dialog, "prefixEdit"), "x");
        QTest::keyClicks(control(&shown.dialog, "suffixEdit"), "y");
        auto *newName = control<QLineEdit>(&shown.dialog, "newNameEdit");
        newName->selectAll();
        QTest::keyClick(newName, Qt::Key_Backspace);
        auto *start = control<QSpinBox>(&shown.dialog, "startSpinBox");
        // Selecting first makes the typed "7" replace the starting 1. With prefix "x", suffix "y"
        // and an empty new name, the preview becomes xay_7.png.
        start->selectAll();
        QTest::keyClicks(start, "7");
        QCOMPARE(column(shown.dialog, 1), (QStringList{"xay_7.png", "xby_8.jpg"}));
        shown.click("cancelButton");
        QCOMPARE(shown.dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(settings.renamePrefix, QStringLiteral("x"));
    QCOMPARE(settings.renameSuffix, QStringLiteral("y"));
    QCOMPARE(settings.renameNewName, QString());
    QCOMPARE(settings.renameStartNumber, 7);

    // The next opening starts from them.
    ShownDialog again(&settings);
    QVERIFY(again.exposed);
    QCOMPARE(control<QSpinBox>(&again.dialog, "startSpinBox")->value(), 7);
    QCOMPARE(column(again.dialog, 1), (QStringList{"xay_7.png", "xby_8.jpg"}));
}

void TestBatchRenameDialog::folderChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("folder"); // what became of the chosen folder
    QTest::addColumn<QString>("warning"); // empty: accepted

    const QString missing = QStringLiteral("The selected folder does not exist.");
    const QString readOnly = QStringLiteral("The folder you selected does not have write permissions.");
    // The mode column is compared with RenameCopyToFolder and renameMode(), so 1 stands for
    // copying and 0 for renaming in place.
    QTest::newRow("in place, chosen folder deleted") << 0 << "deleted" << QString();
    QTest::newRow("copy, chosen folder deleted") << 1 << "deleted" << missing;
    QTest::newRow("copy, chosen folder now a regular file") << 1 << "regular file" << missing;
    QTest::newRow("copy, read-only folder") << 1 << "read-only" << readOnly;
    QTest::newRow("copy, usable folder") << 1 << "usable" << QString();
}

void TestBatchRenameDialog::folderChecks()
{
    QFETCH(int, mode);
    QFETCH(QString, folder);
    QFETCH(QString, warning);

    // A root user can write into a read-only folder, so this row could not show the warning.
    if (folder == QLatin1String("read-only") && runningAsRoot())
        QSKIP("root writes into any folder");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));

    IQConvertSettings settings = browserRecord();
    ShownDialog shown(&settings);
    GrabOnFailure grab(&shown.dialog);
    QVERIFY(shown.exposed);
    ChooserLook look;
    // The answer is set up before the click, so the modal chooser returns the chosen folder
    // without blocking.
    ModalAnswer<QFileDialog> chooser(chooseIn(look, QString(), chosen));
    shown.click("selectButton");
    QVERIFY(chooser.seen);

    // The folder is changed only after it was chosen, so the check must happen when Rename is
    // clicked.
    if (folder == QLatin1String("deleted")) {
        QVERIFY(QDir(chosen).removeRecursively());
    } else if (folder == QLatin1String("regular file")) {
        QVERIFY(QDir(chosen).removeRecursively());
        QVERIFY(fixtures::bytes::writeFile(chosen, "not a folder"));
    } else if (folder == QLatin1String("read-only")) {
        // Leaves the owner read and search rights but no write right.
        QVERIFY(QFile::setPermissions(chosen, QFile::ReadOwner | QFile::ExeOwner));
    }

    auto *folderRow = control(&shown.dialog, "outputWidget");
    if (mode == RenameCopyToFolder) {
        shown.click("radioButton_2");
        QVERIFY(folderRow->isVisible());
    }
    // Each message box is answered with Ok, and its text, title, icon and buttons are recorded.
    MessageBoxAnswers boxes({QMessageBox::Ok});
    shown.click("convertButton");

    if (warning.isEmpty()) {
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
        QVERIFY(!shown.dialog.isVisible());
        QCOMPARE(shown.dialog.renameMode(), mode);
        // The chosen folder is reported even after renaming in place with that folder deleted.
        QCOMPARE(shown.dialog.outputDirectory(), chosen);
        return;
    }
    QCOMPARE(boxes.texts(), QStringList{warning});
    QCOMPARE(boxes.seen.first().title, kDisplayName);
    QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(shown.dialog.isVisible());
    // A result of 0 while the dialog is still visible means it was neither accepted nor rejected.
    QCOMPARE(shown.dialog.result(), 0);

    // Back to renaming in place: the folder no longer matters.
    shown.click("radioButton");
    QVERIFY(!folderRow->isVisible());
    shown.click("convertButton");
    // No second warning appears, so the count of boxes stays at one.
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(shown.dialog.renameMode(), int(RenameInPlace));
}

void TestBatchRenameDialog::folderChooser_data()
{
    QTest::addColumn<bool>("choose"); // else the chooser is cancelled
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestBatchRenameDialog::folderChooser()
{
    QFETCH(bool, choose);

    const QString stored = m_dir.filePath(QStringLiteral("stored"));
    const QString picked = m_dir.filePath(QStringLiteral("picked"));
    QVERIFY(QDir().mkpath(stored) && QDir().mkpath(picked));
    // Stored before the dialog opens; the output field then shows it at once.
    IQSettings::instance()->setLastBatchRenameDir(stored);

    IQConvertSettings settings = browserRecord();
    ShownDialog shown(&settings);
    GrabOnFailure grab(&shown.dialog);
    QVERIFY(shown.exposed);
    auto *edit = control<QLineEdit>(&shown.dialog, "outputEdit");
    QCOMPARE(shownPath(edit), stored);

    ChooserLook look;
    // An empty answer cancels the chooser.
    ModalAnswer<QFileDialog> chooser(chooseIn(look, QString(), choose ? picked : QString()));
    shown.click("radioButton_2");
    shown.click("selectButton");
    QVERIFY(chooser.seen);
    // The chooser opens in the last stored folder.
    QCOMPARE(look.directory, stored);
    // Cancelled afterwards: a chosen folder stays stored all the same.
    shown.click("cancelButton");
    QCOMPARE(shown.dialog.result(), int(QDialog::Rejected));

    // Cancelling the chooser keeps the stored folder, and cancelling the dialog does not undo a
    // folder that was chosen.
    const QString expected = choose ? picked : stored;
    QCOMPARE(shownPath(edit), expected);
    QCOMPARE(edit->toolTip(), expected);
    QCOMPARE(shown.dialog.outputDirectory(), expected);
    // The setting is written when the folder is chosen, not when the dialog is accepted.
    QCOMPARE(storedRenameFolder(), expected);
}

VELLUMIX_TEST_MAIN(TestBatchRenameDialog)
#include "tst_batchrenamedialog.moc"
