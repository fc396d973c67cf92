/*
 * Tests for the image-file checks, the regular-file opener, unique file naming, the image filter
 * string and the file chooser dialogs. Each `_data` slot lays out rows that its matching slot then
 * plays: the test builds what a row needs in a temporary folder (an ordinary file, PNG bytes,
 * plain text, or a FIFO, folder or device link through SpecialEntry) and compares the results.
 * Dialog tests hand a handler to ModalAnswer, which gets the open QFileDialog or QMessageBox,
 * records it and answers it. initTestCase has to run first so that the dialogs are the toolkit's
 * own.
 */
#include "testsupport.h"
#include "fifowatchdog.h"
#include "modalanswer.h"

#include "filedialogs.h"
#include "imagefiles.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QComboBox>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using testsupport::DialogLook;
using testsupport::FifoWatchdog;
using testsupport::lookAt;
using testsupport::ModalAnswer;
using testsupport::typeAndAccept;

// True only when the file opens and every byte is written; because of `&&`, nothing is written if
// opening fails. Truncate makes an existing file hold just the new bytes.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Something that is not a regular file, made at a path: "fifo", "folder",
// "device" (a link to /dev/zero, which never ends) or "fifo link" (a link to
// a FIFO beside it). A FIFO comes with its watchdog.
struct SpecialEntry
{
    // Any kind other than "folder" or "device" goes to the FIFO branch, so an unknown kind gives a
    // plain FIFO. Callers check `made` before using the entry.
    SpecialEntry(const QString &kind, const QString &path)
    {
        if (kind == QLatin1String("folder")) {
            made = QDir().mkpath(path);
        } else if (kind == QLatin1String("device")) {
            made = QFile::link(QStringLiteral("/dev/zero"), path);
        } else {
            // For "fifo link" the FIFO is made beside the entry, e.g. linked.png gets
            // linked.png.fifo, and the entry becomes a symbolic link to it.
            const bool linked = kind == QLatin1String("fifo link");
            const QString fifo = linked ? path + QStringLiteral(".fifo") : path;
            watchdog = std::make_unique<FifoWatchdog>(fifo);
            // `made` needs both the FIFO and, for a link, the link; `&&` skips making the link
            // when the FIFO failed.
            made = watchdog->made() && (!linked || QFile::link(fifo, path));
        }
    }

    // A read had to be let go at the FIFO: something blocked on it.
    bool blocked() const { return watchdog && watchdog->released(); }

    bool made = false;
    // Null for "folder" and "device", so blocked() is false for them.
    std::unique_ptr<FifoWatchdog> watchdog;
};

// The cancel answer, used in choosers when a row types nothing; a plain function so it fits the
// same std::function as typeAndAccept.
void reject(QFileDialog *dialog)
{
    dialog->reject();
}

// Says No to the "replace it?" question and keeps its text.
std::function<void(QMessageBox *)> answerNo(QString &text)
{
    // Captures the caller's QString by reference, so that string must outlive the handler. If the
    // box has no No button it is rejected, which still declines the replacement.
    return [&text](QMessageBox *box) {
        text = box->text();
        if (QAbstractButton *no = box->button(QMessageBox::No))
            no->click();
        else
            box->reject();
    };
}

} // namespace

class TestFileTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileTests_data();
    void fileTests();
    void onlyRegularFilesOpen_data();
    void onlyRegularFilesOpen();
    void uniquePath_data();
    void uniquePath();
    void openFilter_data();
    void openFilter();
    void readerFilterLeavesOutRareFormats();
    void choosers_data();
    void choosers();
    void saveChoosersFinalName_data();
    void saveChoosersFinalName();

private:
    // Lives for the whole test object, so every fileTests row shares one folder; each row uses its
    // own name.
    QTemporaryDir m_dir;
};

void TestFileTests::initTestCase()
{
    // Always the toolkit's own dialog, which the test can see and answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Checked once here because every fileTests row builds its paths inside m_dir.
    QVERIFY(m_dir.isValid());
}

void TestFileTests::fileTests_data()
{
    QTest::addColumn<QString>("name");
    // "", "png", "text", or an entry that is no regular file (SpecialEntry);
    // "" = nothing there
    QTest::addColumn<QString>("content");
    // The four expected answers; `supported` is not the OR of the other three: a missing GIF is
    // supported by name alone, while special entries never are, even when a predicate accepts
    // their suffix.
    QTest::addColumn<bool>("heif");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("common");
    QTest::addColumn<bool>("supported");

    QTest::newRow("HEIC upper case") << "photo.HEIC" << "" << true << false << false << true;
    QTest::newRow("heif mixed case") << "photo.HeIf" << "" << true << false << false << true;
    QTest::newRow("heics sequence") << "burst.heics" << "" << true << false << false << true;
    QTest::newRow("heifs sequence") << "burst.HEIFS" << "" << true << false << false << true;
    // A whole name equal to a suffix is no suffix: there is no dot, so every check is false.
    QTest::newRow("heic without dot") << "heic" << "" << false << false << false << false;
    // Only the part after the last dot counts, so ".heic.txt" is text.
    QTest::newRow("heic before last dot") << "photo.heic.txt" << "text" << false << false << false << false;
    QTest::newRow("NEF upper case") << "scan.NEF" << "" << false << true << false << true;
    QTest::newRow("cr3") << "shot.Cr3" << "" << false << true << false << true;
    QTest::newRow("mrw last raw entry") << "old.mrw" << "" << false << true << false << true;
    // "a.b.rw2" is split at its last dot and gives "rw2".
    QTest::newRow("raw of two dots") << "a.b.rw2" << "" << false << true << false << true;
    QTest::newRow("jpg upper case") << "holiday.JPG" << "" << false << false << true << true;
    QTest::newRow("tiff mixed case") << "scan.TiFf" << "" << false << false << true << true;
    // Nothing is on disk, so this row's answer comes from the name alone.
    QTest::newRow("missing gif by name") << "missing.gif" << "" << false << false << false << true;
    // No suffix, but the bytes are PNG, so only `supported` is true.
    QTest::newRow("png without suffix") << "picture" << "png" << false << false << false << true;
    QTest::newRow("text file") << "notes.txt" << "text" << false << false << false << false;
    QTest::newRow("text without suffix") << "readme" << "text" << false << false << false << false;
    QTest::newRow("missing without suffix") << "nothing" << "" << false << false << false << false;
    // Whatever their names say, these can never be read.
    QTest::newRow("FIFO named like a JPEG") << "pipe.jpg" << "fifo" << false << false << true << false;
    QTest::newRow("FIFO with a raw suffix") << "pipe.dng" << "fifo" << false << true << false << false;
    QTest::newRow("link to a FIFO") << "linked.png" << "fifo link" << false << false << true << false;
    // isHeifFile goes by the name and says true, yet a folder is never a supported image.
    QTest::newRow("folder with a HEIF suffix") << "album.heic" << "folder" << true << false << false << false;
    QTest::newRow("link to a device") << "zero.png" << "device" << false << false << true << false;
}

void TestFileTests::fileTests()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, heif);
    QFETCH(bool, raw);
    QFETCH(bool, common);
    QFETCH(bool, supported);

    const QString path = m_dir.filePath(name);
    // Clears anything already at the path; a missing file makes this a no-op.
    QFile::remove(path);
    std::unique_ptr<SpecialEntry> special;
    if (content == QLatin1String("png")) {
        // Saved under a name with a suffix, then renamed: only the bytes say PNG.
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path + QStringLiteral(".png"), "PNG"));
        QVERIFY(QFile::rename(path + QStringLiteral(".png"), path));
    } else if (content == QLatin1String("text")) {
        QVERIFY(writeFile(path, "plain words, no picture here\n"));
    } else if (!content.isEmpty()) {
        // Kept until the row ends so the FIFO and its watchdog stay in place during every check.
        special = std::make_unique<SpecialEntry>(content, path);
        QVERIFY(special->made);
    }

    QCOMPARE(isHeifFile(path), heif);
    QCOMPARE(isRawFile(path), raw);
    QCOMPARE(isCommonImageFile(path), common);
    QCOMPARE(isSupportedImageFile(path), supported);
    // Checked after all four predicates: a release here means one of them opened and read the
    // FIFO.
    QVERIFY(!special || !special->blocked());
}

void TestFileTests::onlyRegularFilesOpen_data()
{
    QTest::addColumn<QString>("kind"); // "file", "file link", "missing" or a SpecialEntry kind
    // Stored as int because the data columns need a type the test framework can hold.
    QTest::addColumn<int>("mode"); // QIODevice::OpenMode
    QTest::addColumn<bool>("opens");

    QTest::newRow("regular file") << "file" << int(QIODevice::ReadOnly) << true;
    QTest::newRow("link to a regular file") << "file link" << int(QIODevice::ReadOnly) << true;
    QTest::newRow("regular file, unbuffered text")
        << "file" << int(QIODevice::ReadOnly | QIODevice::Unbuffered | QIODevice::Text) << true;
    // Only reading opens; a write mode fails even on a plain regular file.
    QTest::newRow("regular file for writing") << "file" << int(QIODevice::ReadWrite) << false;
    QTest::newRow("missing") << "missing" << int(QIODevice::ReadOnly) << false;
    QTest::newRow("FIFO") << "fifo" << int(QIODevice::ReadOnly) << false;
    QTest::newRow("link to a FIFO") << "fifo link" << int(QIODevice::ReadOnly) << false;
    QTest::newRow("folder") << "folder" << int(QIODevice::ReadOnly) << false;
    QTest::newRow("link to a device") << "device" << int(QIODevice::ReadOnly) << false;
}

// A user's path opens only as a regular file, at once, and keeps its name:
// the image reader picks its plug-in by the suffix.
void TestFileTests::onlyRegularFilesOpen()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, opens);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The ".png" suffix is kept in every case, since the opened file must keep the path it was
    // given.
    const QString path = folder.filePath(QStringLiteral("entry.png"));
    std::unique_ptr<SpecialEntry> special;
    if (kind.startsWith(QLatin1String("file"))) {
        // For "file link" the content goes to "target" and entry.png becomes a link to it, so
        // fileName() must still give the link's path.
        const QString target = kind == QLatin1String("file") ? path : folder.filePath(QStringLiteral("target"));
        QVERIFY(writeFile(target, "content"));
        QVERIFY(target == path || QFile::link(target, path));
    } else if (kind != QLatin1String("missing")) {
        special = std::make_unique<SpecialEntry>(kind, path);
        QVERIFY(special->made);
    }

    RegularFile file(path);
    QCOMPARE(file.open(QIODevice::OpenMode(mode)), opens);
    QCOMPARE(file.isOpen(), opens);
    // Compared whether or not the open succeeded.
    QCOMPARE(file.fileName(), path);
    if (opens)
        QCOMPARE(file.readAll(), QByteArray("content"));
    QVERIFY(!special || !special->blocked());
    // True only for the SpecialEntry kinds: a missing path, a regular file and a link to one all
    // give false.
    QCOMPARE(isNonRegularFile(path), special != nullptr);
}

void TestFileTests::uniquePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList() << "a.jpg" << "a.jpg";
    QTest::newRow("taken once") << QStringList{"a.jpg"} << "a.jpg" << "a_1.jpg";
    // The first free number is used, so the gap at 2 is filled rather than going past 3.
    QTest::newRow("taken with a gap") << QStringList{"a.jpg", "a_1.jpg", "a_3.jpg"} << "a.jpg" << "a_2.jpg";
    // The number goes before the last dot only: "a.b.png" becomes "a.b_1.png".
    QTest::newRow("split at the last dot") << QStringList{"a.b.png"} << "a.b.png" << "a.b_1.png";
    // With no dot the number is appended at the end.
    QTest::newRow("no dot") << QStringList{"readme"} << "readme" << "readme_1";
}

void TestFileTests::uniquePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : existing)
        QVERIFY(writeFile(folder.filePath(name), "x"));

    // The result is the folder, a slash and the chosen name; a free name comes back unchanged.
    QCOMPARE(uniqueFilePath(fileName, folder.path()), folder.path() + QLatin1Char('/') + expected);
}

void TestFileTests::openFilter_data()
{
    QTest::addColumn<QByteArrayList>("formats");
    QTest::addColumn<QString>("expected");

    // Each pattern is followed by a space, and "jpeg" brings "*.jpg" with it.
    QTest::newRow("bmp jpeg png") << QByteArrayList{"bmp", "jpeg", "png"}
                                  << "All Images (*.bmp *.jpeg *.jpg *.png )";
    QTest::newRow("tiff without tif") << QByteArrayList{"tiff"} << "All Images (*.tiff *.tif )";
    // xpm, xbm, ppm, pgm and pbm are dropped; gif and webp stay.
    QTest::newRow("rare formats left out")
        << QByteArrayList{"xpm", "gif", "xbm", "ppm", "pgm", "pbm", "webp"}
        << "All Images (*.gif *.webp )";
    // Upper-case names are lowered; PBM is still dropped and HEIC kept.
    QTest::newRow("upper-case names") << QByteArrayList{"JPEG", "PBM", "HEIC"}
                                      << "All Images (*.jpeg *.jpg *.heic )";
    // An empty format list still gives the label with empty brackets.
    QTest::newRow("nothing readable") << QByteArrayList{} << "All Images ()";
}

void TestFileTests::openFilter()
{
    QFETCH(QByteArrayList, formats);
    QFETCH(QString, expected);
    QCOMPARE(imageFilesFilter(formats), expected);
}

void TestFileTests::readerFilterLeavesOutRareFormats()
{
    const QString filter = imageFilesFilter(supportedImageFormats());
    // The trailing space ends each pattern, so "*.pbm " cannot match a longer suffix that begins
    // the same way.
    for (const char *pattern : {"*.xpm ", "*.xbm ", "*.ppm ", "*.pgm ", "*.pbm "})
        QVERIFY2(!filter.contains(QLatin1String(pattern)), pattern);
    for (const char *pattern : {"*.png ", "*.jpg ", "*.jpeg ", "*.bmp "})
        QVERIFY2(filter.contains(QLatin1String(pattern)), pattern);
}

void TestFileTests::choosers_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QStringList>("typed"); // empty = cancel
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected"); // relative to the start folder

    QTest::newRow("open two files") << "open" << QStringList{"a.png", "b.png"} << "Open File"
                                    << QStringList{"a.png", "b.png"};
    QTest::newRow("open cancelled") << "open" << QStringList() << "Open File" << QStringList();
    QTest::newRow("open by fixed list") << "open fixed" << QStringList{"b.png"} << "Open File"
                                        << QStringList{"b.png"};
    QTest::newRow("folder chosen") << "folder" << QStringList{"sub"} << "Select Folder"
                                   << QStringList{"sub"};
    QTest::newRow("folder cancelled") << "folder" << QStringList() << "Select Folder" << QStringList();
    QTest::newRow("save png by filter") << "save png" << QStringList{"out"} << "Save File"
                                        << QStringList{"out.png"};
    QTest::newRow("save gif") << "save gif" << QStringList{"anim"} << "Save File"
                              << QStringList{"anim.gif"};
}

void TestFileTests::choosers()
{
    QFETCH(QString, chooser);
    QFETCH(QStringList, typed);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);

    QTemporaryDir start;
    QVERIFY(start.isValid());
    QVERIFY(writeFile(start.filePath(QStringLiteral("a.png")), "x"));
    QVERIFY(writeFile(start.filePath(QStringLiteral("b.png")), "x"));
    QVERIFY(QDir(start.path()).mkdir(QStringLiteral("sub")));

    DialogLook look;
    // An empty row cancels; otherwise the names are typed and the dialog accepted.
    const auto respond = typed.isEmpty() ? std::function<void(QFileDialog *)>(reject)
                                         : typeAndAccept(typed);
    // The look is taken before answering, while the dialog is still open.
    ModalAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
        look = lookAt(dialog);
        respond(dialog);
    });
    // A value no dialog could return: cancelled choosers must leave the caller's variable exactly
    // as it was.
    const QStringList before{QStringLiteral("/kept/by/caller")};
    QStringList files = before;
    QString single = before.first();
    // -1 matches neither expected result, so a chooser that was never called fails the comparison.
    int result = -1;
    QStringList filters;
    // The folder chooser changes `mode`; the save choosers keep these defaults and change
    // acceptMode instead.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;

    if (chooser == QLatin1String("open")) {
        result = openImageFilesDialog(nullptr, files, start.path(), QFileDialog::ExistingFiles);
        // The expected filter is built the same way the open chooser's filter is.
        filters = QStringList{imageFilesFilter(supportedImageFormats())};
        mode = QFileDialog::ExistingFiles;
    } else if (chooser == QLatin1String("open fixed")) {
        result = openImageFileDialog(nullptr, files, start.path(), QFileDialog::ExistingFiles);
        // The fixed chooser offers this one list, whatever formats the reader supports.
        filters = QStringList{"(*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng "
                              "*.orf *.arw *.srf *.sr2 *.rw2 *.nrw *.pef *.mrw *.raf *.heic)"};
        mode = QFileDialog::ExistingFiles;
    } else if (chooser == QLatin1String("folder")) {
        result = selectFolderDialog(nullptr, single, start.path());
        mode = QFileDialog::Directory;
    } else if (chooser == QLatin1String("save png")) {
        result = saveImageFileDialog(nullptr, single, start.path(), QStringLiteral("PNG image (*.png)"));
        // The offered "PNG image" is the second of five entries; saveChoosersFinalName switches by
        // index into this list.
        filters = QStringList{"JPEG Image (*.jpeg *.jpg)", "PNG image (*.png)", "Windows BMP image (*.bmp)",
                              "GIF image (*.gif)", "Webp image (*.webp)"};
        acceptMode = QFileDialog::AcceptSave;
    } else if (chooser == QLatin1String("save gif")) {
        result = saveGifFileDialog(nullptr, single, start.path());
        filters = QStringList{"GIF image (*.gif)"};
        acceptMode = QFileDialog::AcceptSave;
    }

    QVERIFY(answer.seen);
    QCOMPARE(look.title, title);
    // Compared as an absolute path, so a relative start folder would fail.
    QCOMPARE(look.directory, QDir(start.path()).absolutePath());
    QCOMPARE(look.acceptMode, acceptMode);
    // The file mode is checked only for open choosers; save choosers are checked by their accept
    // mode.
    if (acceptMode == QFileDialog::AcceptOpen)
        QCOMPARE(look.fileMode, mode);
    // The folder chooser sets no expected filters and skips this check.
    if (!filters.isEmpty())
        QCOMPARE(look.nameFilters, filters);

    QStringList chosen;
    for (const QString &name : expected)
        chosen << QDir(start.path()).absoluteFilePath(name);
    // 1 when the user accepted, 0 when cancelled.
    QCOMPARE(result, expected.isEmpty() ? 0 : 1);
    if (chooser.startsWith(QLatin1String("open"))) {
        // Open choosers fill the list; the others fill the single path.
        QCOMPARE(files, expected.isEmpty() ? before : chosen);
    } else {
        QCOMPARE(single, expected.isEmpty() ? before.first() : chosen.first());
    }
}

void TestFileTests::saveChoosersFinalName_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("switchToFilter"); // -1 = keep the one offered
    QTest::addColumn<QString>("typed");
    // Empty also means the dialog asked about replacing and was told No.
    QTest::addColumn<QString>("expected"); // empty = the user said No to replacing

    // The suffix is added to the typed name before the dialog checks for an
    // existing file, so a file is never replaced without asking.
    QTest::newRow("gif replaces without suffix typed") << "gif" << "anim.gif" << -1 << "anim" << "";
    // Typing "out" becomes "out.png", which exists, so the question appears and is declined.
    QTest::newRow("png replaces without suffix typed") << "png" << "out.png" << -1 << "out" << "";
    QTest::newRow("png, other name free") << "png" << "out.png" << -1 << "new" << "new.png";
    // Index 2 is "Windows BMP image (*.bmp)", so "pic" becomes "pic.bmp"; that name is free, so
    // the existing pic.png raises no question.
    QTest::newRow("filter switched to bmp") << "png" << "pic.png" << 2 << "pic" << "pic.bmp";
    // An empty filter gives ".jpg" as the suffix.
    QTest::newRow("jpeg when no filter given") << "none" << "" << -1 << "photo" << "photo.jpg";
}

void TestFileTests::saveChoosersFinalName()
{
    QFETCH(QString, chooser);
    QFETCH(QString, existing);
    QFETCH(int, switchToFilter);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QTemporaryDir start;
    QVERIFY(start.isValid());
    if (!existing.isEmpty())
        QVERIFY(writeFile(start.filePath(existing), "old picture"));

    QString questionText;
    // Registered before the save dialog opens, so the replace question that the dialog raises is
    // answered too.
    ModalAnswer<QMessageBox> question(answerNo(questionText));
    const auto accept = typeAndAccept({typed});
    ModalAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
        if (switchToFilter >= 0) {
            // As a user would: pick the entry in the file type box.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setCurrentIndex(switchToFilter);
            // setCurrentIndex alone emits neither activation signal, so both are emitted by hand
            // as a user's click would.
            emit types->activated(switchToFilter);
            emit types->textActivated(types->currentText());
        }
        accept(dialog);
    });

    const QString before = QStringLiteral("/kept/by/caller");
    QString file = before;
    int result = -1;
    if (chooser == QLatin1String("gif"))
        result = saveGifFileDialog(nullptr, file, start.path());
    else if (chooser == QLatin1String("png"))
        result = saveImageFileDialog(nullptr, file, start.path(), QStringLiteral("PNG image (*.png)"));
    else
        result = saveImageFileDialog(nullptr, file, start.path(), QString());

    QVERIFY(answer.seen);
    // The question appears exactly in the rows that expect no file name.
    QCOMPARE(question.seen, expected.isEmpty());
    if (expected.isEmpty()) {
        // The question names the file it would replace; its text is printed if it does not.
        QVERIFY2(questionText.contains(existing), qPrintable(questionText));
        QCOMPARE(result, 0);
        QCOMPARE(file, before);
    } else {
        QCOMPARE(result, 1);
        QCOMPARE(file, QDir(start.path()).absoluteFilePath(expected));
    }
    if (!existing.isEmpty())
        QCOMPARE(QFile(start.filePath(existing)).size(), qint64(11));
}

VELLUMIX_TEST_MAIN(TestFileTests)
#include "tst_filetests.moc"
