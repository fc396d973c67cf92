// Output names of the batch, frame names, batch-rename names and free
// targets, in a temporary output folder with files already in it; and the
// batch output options loaded from the settings store.
#include "batchoutputoptions.h"
#include "iqconvertsettings.h"
#include "imagefiles.h"
#include "iqconvertthread.h"
#include "iqsettings.h"
#include "outputnaming.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each name becomes an empty file in the folder, so the naming functions see it as taken. A failed
// QVERIFY here ends only this helper, not the calling test, but it still marks the test as failed.
void touch(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(folder + '/' + name);
        // Opening for writing creates the file at zero length. The QFile closes it when it goes
        // out of scope at the end of each pass.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// Only the four rename fields are set; every other field of IQConvertSettings keeps its default.
IQConvertSettings renameSettings(bool enabled, const QString &prefix, const QString &suffix, const QString &newName)
{
    IQConvertSettings settings;
    settings.renameEnabled = enabled;
    settings.renamePrefix = prefix;
    settings.renameSuffix = suffix;
    settings.renameNewName = newName;
    return settings;
}

} // namespace

// Every case that touches the disk makes its own QTemporaryDir, so the only names already taken
// are the ones a row lists.
class TestOutputNaming : public QObject
{
    Q_OBJECT
private slots:
    void extension_data();
    void extension();
    void outputPath_data();
    void outputPath();
    void sourceNameKept();
    void frameOutputPath_data();
    void frameOutputPath();
    void batchRenameFileName_data();
    void batchRenameFileName();
    void uniqueTargetPath_data();
    void uniqueTargetPath();
    void everyEntryTakesItsName_data();
    void everyEntryTakesItsName();
    void optionsFromSettings();
};

// Format numbers 0 to 5 map to their own extensions. Any other number, above or below that range,
// is expected to give "jpg".
void TestOutputNaming::extension_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("jpeg") << 0 << "jpg";
    QTest::newRow("png") << 1 << "png";
    QTest::newRow("bmp") << 2 << "bmp";
    QTest::newRow("tiff") << 3 << "tif";
    QTest::newRow("gif") << 4 << "gif";
    QTest::newRow("webp") << 5 << "webp";
    QTest::newRow("unknown 7") << 7 << "jpg";
    QTest::newRow("negative") << -1 << "jpg";
}

void TestOutputNaming::extension()
{
    QFETCH(int, format);
    QFETCH(QString, extension);
    QCOMPARE(outputFormatExtension(format), extension);
}

// The source is always /photos/a.b.c.png written as jpg. Each row gives the files already present,
// the overwrite and rename switches, the three rename texts, the number passed in and the file
// name expected in the output folder.
void TestOutputNaming::outputPath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    const QStringList none;
    // With renaming off, the prefix, suffix, new name and number are all ignored. Only the
    // extension changes, and the base keeps every one of its dots.
    QTest::newRow("rename off") << none << false << false << "x_" << "_y" << "trip" << 5 << "a.b.c.jpg";
    QTest::newRow("existing gets _1") << QStringList{"a.b.c.jpg"} << false << false << "" << "" << "" << 1
                                      << "a.b.c_1.jpg";
    // A clash appends _1, _2 and so on. The gap row shows the search starts again at 1 and takes
    // the lowest free number, not the one after the highest.
    QTest::newRow("first free of the series") << QStringList{"a.b.c.jpg", "a.b.c_1.jpg"} << false << false << ""
                                              << "" << "" << 1 << "a.b.c_2.jpg";
    QTest::newRow("gap in the series is taken") << QStringList{"a.b.c.jpg", "a.b.c_2.jpg"} << false << false << ""
                                                << "" << "" << 1 << "a.b.c_1.jpg";
    QTest::newRow("overwrite replaces") << QStringList{"a.b.c.jpg"} << true << false << "" << "" << "" << 1
                                        << "a.b.c.jpg";
    // Prefix and suffix without a new name wrap the source's base and add no number. A new name
    // always gets _number, as in trip_5.
    QTest::newRow("prefix and suffix, no number") << none << false << true << "x_" << "_y" << "" << 1
                                                  << "x_a.b.c_y.jpg";
    QTest::newRow("new name numbered") << none << false << true << "" << "" << "trip" << 5 << "trip_5.jpg";
    // x_ + trip + _y + _6 gives x_trip_y_6.jpg, which exists, so the clash counter _1 goes after
    // the number.
    QTest::newRow("new name with prefix, existing")
        << QStringList{"x_trip_y_6.jpg"} << false << true << "x_" << "_y" << "trip" << 6 << "x_trip_y_6_1.jpg";
    // Slashes are dropped from user-given parts while dots stay: "../x" becomes "..x", so the name
    // cannot leave the output folder.
    QTest::newRow("hostile prefix ../x") << none << false << true << "../x" << "" << "" << 1 << "..xa.b.c.jpg";
    QTest::newRow("hostile prefix a/b") << none << false << true << "a/b" << "" << "" << 1 << "aba.b.c.jpg";
    QTest::newRow("percent stays literal") << none << false << true << "%2" << "%1" << "" << 1 << "%2a.b.c%1.jpg";
    // Every one of these nine characters is removed, leaving an empty prefix.
    QTest::newRow("refused characters dropped") << none << false << true << "\\:*?\"<>|" << "" << "" << 1
                                                << "a.b.c.jpg";
    // A new name of ".." or of separators only is treated as no new name at all. The source base
    // is used, without a number.
    QTest::newRow("new name .. counts as empty") << none << false << true << "" << "" << ".." << 3 << "a.b.c.jpg";
    QTest::newRow("new name of separators counts as empty") << none << false << true << "" << "" << "//" << 3
                                                            << "a.b.c.jpg";
    // Once the slashes go, "....evil" is left. It is not empty, so it is used as the new name and
    // numbered _3.
    QTest::newRow("new name ../../evil") << none << false << true << "" << "" << "../../evil" << 3
                                         << "....evil_3.jpg";
}

void TestOutputNaming::outputPath()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, overwrite);
    QFETCH(bool, rename);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, newName);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    touch(dir.path(), existing);
    BatchOutputOptions options;
    options.outputDir = dir.path();
    options.overwrite = overwrite;
    const IQConvertSettings settings = renameSettings(rename, prefix, suffix, newName);

    bool keepBase = false;
    // outputBaseName fills keepBase, and outputPath reads it, so the calls must come in this
    // order. The false start value only matters if the first call did not set it.
    const QString base = IQConvertThread::outputBaseName("/photos/a.b.c.png", settings, &keepBase);
    QCOMPARE(IQConvertThread::outputPath(base, "jpg", keepBase, number, settings, options),
             dir.path() + '/' + expected);
}

// Characters refused in user-given parts are legal in a Linux file name: the
// source's own name reaches the output unchanged.
void TestOutputNaming::sourceNameKept()
{
    QTemporaryDir dir;
    BatchOutputOptions options;
    options.outputDir = dir.path();
    const IQConvertSettings settings = renameSettings(true, "x:", "", "");
    bool keepBase = false;
    const QString base = IQConvertThread::outputBaseName("/photos/a:b|c.png", settings, &keepBase);
    QCOMPARE(IQConvertThread::outputPath(base, "jpg", keepBase, 1, settings, options), dir.path() + "/xa:b|c.jpg");
    // The prefix "x:" loses its colon, while the source's own name keeps its colons and pipes.
    // Frame 2 adds _2, and number 1 does not show because there is no new name.
    QCOMPARE(IQConvertThread::frameOutputPath(base, "jpg", keepBase, 1, 2, settings, options),
             dir.path() + "/xa:b|c_2.jpg");
}

// Each frame's file is the base plus _frame. A clash adds _1, _2 after that. With a new name, the
// file number 4 comes before the frame, as in trip_4_1.
void TestOutputNaming::frameOutputPath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("three frames") << QStringList() << false << "" << QStringList{"name_1.png", "name_2.png", "name_3.png"};
    QTest::newRow("existing frame 2") << QStringList{"name_2.png"} << false << ""
                                      << QStringList{"name_1.png", "name_2_1.png", "name_3.png"};
    QTest::newRow("existing frame 2 twice") << QStringList{"name_2.png", "name_2_1.png"} << false << ""
                                            << QStringList{"name_1.png", "name_2_2.png", "name_3.png"};
    QTest::newRow("overwrite") << QStringList{"name_2.png"} << true << ""
                               << QStringList{"name_1.png", "name_2.png", "name_3.png"};
    QTest::newRow("new name numbered") << QStringList() << false << "trip"
                                       << QStringList{"trip_4_1.png", "trip_4_2.png", "trip_4_3.png"};
}

void TestOutputNaming::frameOutputPath()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, overwrite);
    QFETCH(QString, newName);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    touch(dir.path(), existing);
    BatchOutputOptions options;
    options.outputDir = dir.path();
    options.overwrite = overwrite;
    const IQConvertSettings settings = renameSettings(true, "", "", newName);

    bool keepBase = false;
    const QString base = IQConvertThread::outputBaseName("/photos/name.gif", settings, &keepBase);
    // Frames 1 to 3 are all asked for with file number 4. Only the new-name row puts that number
    // into the names.
    for (int frame = 1; frame <= 3; ++frame) {
        QCOMPARE(IQConvertThread::frameOutputPath(base, "png", keepBase, 4, frame, settings, options),
                 dir.path() + '/' + expected[frame - 1]);
    }
}

// The expected names read prefix + name + suffix + _number + .extension. An empty extension leaves
// no trailing dot, and the extension's case is kept.
void TestOutputNaming::batchRenameFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain, extension keeps its case") << "IMG" << "" << "" << "JPG" << 1 << "IMG_1.JPG";
    QTest::newRow("prefix and suffix") << "trip" << "x_" << "_y" << "png" << 12 << "x_trip_y_12.png";
    QTest::newRow("no extension, no dot") << "README" << "" << "" << "" << 3 << "README_3";
    // Only the prefix and suffix are cleaned: the colon leaves "x:", but the colon and pipe in the
    // name itself stay.
    QTest::newRow("source name kept as it stands") << "a:b|c" << "x:" << "" << "png" << 1 << "xa:b|c_1.png";
    QTest::newRow("hostile prefix ../x") << "IMG" << "../x" << "" << "jpg" << 1 << "..xIMG_1.jpg";
    QTest::newRow("hostile suffix a/b") << "IMG" << "" << "a/b" << "jpg" << 1 << "IMGab_1.jpg";
    // Percent signs in any part reach the result as written, with no placeholder filled in.
    QTest::newRow("percent stays literal") << "%1" << "%2" << "%3" << "jpg" << 7 << "%2%1%3_7.jpg";
}

void TestOutputNaming::batchRenameFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, extension);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(::batchRenameFileName(name, prefix, suffix, extension, number), expected);
}

// The clash number goes before the last dot, so "a.b.png" becomes "a.b_1.png". Separators in the
// given name are dropped, keeping the target inside the folder.
void TestOutputNaming::uniqueTargetPath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList() << "IMG_1.JPG" << "IMG_1.JPG";
    QTest::newRow("taken") << QStringList{"IMG_1.JPG"} << "IMG_1.JPG" << "IMG_1_1.JPG";
    QTest::newRow("taken twice") << QStringList{"IMG_1.JPG", "IMG_1_1.JPG"} << "IMG_1.JPG" << "IMG_1_2.JPG";
    QTest::newRow("several dots") << QStringList{"a.b.png"} << "a.b.png" << "a.b_1.png";
    QTest::newRow("separators stay inside the folder") << QStringList() << "../x.jpg" << "..x.jpg";
    // A source's own name may hold characters the dialogs refuse (legal here).
    QTest::newRow("source's characters kept") << QStringList{"a:b_1.x|y"} << "a:b_1.x|y" << "a:b_1_1.x|y";
    // Even in an empty folder ".." is never returned as it stands. The expected result is "_1".
    QTest::newRow(".. alone stays inside the folder") << QStringList() << ".." << "_1";
    QTest::newRow("taken, no extension") << QStringList{"README_1"} << "README_1" << "README_1_1";
}

void TestOutputNaming::uniqueTargetPath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    touch(dir.path(), existing);
    // The result is the full path, the folder joined to the chosen name with a slash.
    QCOMPARE(::uniqueTargetPath(dir.path(), fileName), dir.path() + '/' + expected);
}

void TestOutputNaming::everyEntryTakesItsName_data()
{
    QTest::addColumn<QString>("occupant");
    // makeEntry creates each of these five kinds of entry under the name being tested.
    for (const char *occupant : {"file", "folder", "link to a file", "dangling link", "link to a folder"})
        QTest::newRow(occupant) << QString::fromLatin1(occupant);
}

// A link counts as the entry it is, not as what it points to: one that
// points nowhere takes its name as well.
void TestOutputNaming::everyEntryTakesItsName()
{
    QFETCH(QString, occupant);
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder");
    QVERIFY(QDir().mkpath(folder));
    // The links made below aim at entries in this folder beside "folder", so they can point at
    // something outside the folder being searched.
    QVERIFY(testsupport::makeOutsideFolder(dir.filePath("outside")));
    QVERIFY(testsupport::makeEntry(folder + "/IMG_1.JPG", occupant, dir.filePath("outside")));

    // Each of the five kinds counts as taken, the dangling link included. A name with nothing at
    // it does not.
    QVERIFY(nameTaken(folder + "/IMG_1.JPG"));
    QVERIFY(!nameTaken(folder + "/IMG_2.JPG"));
    QCOMPARE(::uniqueTargetPath(folder, "IMG_1.JPG"), folder + "/IMG_1_1.JPG");
    // uniqueFilePath takes the name first and the folder second, the reverse of uniqueTargetPath,
    // and is expected to choose the same path.
    QCOMPARE(uniqueFilePath("IMG_1.JPG", folder), folder + "/IMG_1_1.JPG");
}

void TestOutputNaming::optionsFromSettings()
{
    QTemporaryDir dir;
    IQSettings *store = IQSettings::instance();
    store->setLastBatchDir(dir.path());
    store->setJpegQuality(71);
    store->setWebpQuality(72);
    store->setGifQuality(73);
    store->setTiffCompression(1);
    store->setOverwrite(1); // written by the dialog, never read back

    // The options object is built only after the setters have run, and its fields are expected to
    // match the values stored just above.
    const BatchOutputOptions options;
    QCOMPARE(options.outputDir, dir.path());
    QCOMPARE(options.jpegQuality, 71);
    QCOMPARE(options.webpQuality, 72);
    QCOMPARE(options.gifQuality, 73);
    QCOMPARE(options.tiffCompression, 1);
    // The format and frame duration are not set in this test, yet they are expected to be JPEG and
    // 100 ms.
    QCOMPARE(options.format, int(OutputJpeg));
    QCOMPARE(options.frameDurationMs, 100);
    QCOMPARE(options.overwrite, false);
    // instance() is expected to return the same object on both calls, and that object reports the
    // gif quality stored above.
    QVERIFY(BatchOutputOptions::instance() == BatchOutputOptions::instance());
    QCOMPARE(BatchOutputOptions::instance()->gifQuality, 73);

    // The settings file is removed so that the values stored here do not carry over into later
    // runs.
    QFile::remove(IQSettings::defaultFileName());
}

VELLUMIX_TEST_MAIN(TestOutputNaming)
#include "tst_outputnaming.moc"
