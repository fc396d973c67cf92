/*
 * Tests IQSettings, a store of numbers and folder paths kept in an INI file. Two tables pair each
 * key's setter and getter, called through member pointers, with the INI section and entry the
 * value must land in. Data-driven slots walk those tables by row index. HOME points at a temporary
 * home whose Pictures folder is made once in initTestCase, and init gives each test a fresh, empty
 * work folder for the store file. Checks read the file's raw text through iniEntry, so each write
 * must reach disk while the store is still alive.
 */
#include "testfiles.h"
#include "testsupport.h"

#include "iqsettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

using NumberSetter = void (IQSettings::*)(int);
using NumberGetter = int (IQSettings::*)() const;
using FolderSetter = void (IQSettings::*)(const QString &);
using FolderGetter = QString (IQSettings::*)() const;

// One integer key: name labels its data row, section and entry locate it in the INI text, and
// fallback is what a store reads when the file has no value.
struct NumberKey {
    const char *name;
    NumberSetter setter;
    NumberGetter getter;
    const char *section;
    const char *entry;
    int fallback;
};

// Data functions pick rows by number (0 language, 1 jpeg quality, 3 gif quality, 5 overwrite), so
// reordering this table silently retargets those rows.
const NumberKey kNumberKeys[] = {
    {"language", &IQSettings::setLanguage, &IQSettings::language, "app", "language", 0},
    {"jpeg quality", &IQSettings::setJpegQuality, &IQSettings::jpegQuality, "batch", "jpegquality", 90},
    {"webp quality", &IQSettings::setWebpQuality, &IQSettings::webpQuality, "batch", "webpquality", 90},
    {"gif quality", &IQSettings::setGifQuality, &IQSettings::gifQuality, "batch", "gifquality", 100},
    {"tiff compression", &IQSettings::setTiffCompression, &IQSettings::tiffCompression, "batch", "tiffcompression", 0},
    {"overwrite", &IQSettings::setOverwrite, &IQSettings::overwrite, "batch", "overwrite", 1},
    {"show guide", &IQSettings::setShowGuide, &IQSettings::showGuide, "app", "showGuide", 1},
    {"combine as gif", &IQSettings::setCombineAsGif, &IQSettings::combineAsGif, "batch", "combineAsGif", 1},
};

// There is no fallback column: freshStoreDefaults expects every folder getter to return
// IQSettings::defaultFolder() on a fresh store.
struct FolderKey {
    const char *name;
    FolderSetter setter;
    FolderGetter getter;
    const char *section;
    const char *entry;
};

const FolderKey kFolderKeys[] = {
    {"open", &IQSettings::setLastOpenDir, &IQSettings::lastOpenDir, "app", "lastOpenDir"},
    {"stamp", &IQSettings::setLastStampDir, &IQSettings::lastStampDir, "app", "lastStampDir"},
    {"save", &IQSettings::setLastSaveDir, &IQSettings::lastSaveDir, "app", "lastSaveDir"},
    {"batch", &IQSettings::setLastBatchDir, &IQSettings::lastBatchDir, "batch", "lastBatchDir"},
    {"batch rename", &IQSettings::setLastBatchRenameDir, &IQSettings::lastBatchRenameDir, "batch", "lastBatchRenameDir"},
};

// True only when the file opened and every byte was written; Truncate replaces any earlier content
// wholesale.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The value of one entry as the INI text holds it, or a null array when the
// section or entry is missing. Reads the text, not a QSettings, on purpose.
QByteArray iniEntry(const QByteArray &text, const QByteArray &section, const QByteArray &entry)
{
    // Empty until the first [section] header, so entries above any header never match a named
    // section.
    QByteArray current;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            current = line.mid(1, line.size() - 2);
        } else if (current == section) {
            const int equals = line.indexOf('=');
            // equals > 0 skips lines without '=' and lines that begin with it. Only the first '='
            // splits, so "jpegquality = 85" yields "85".
            if (equals > 0 && line.left(equals).trimmed() == entry)
                return line.mid(equals + 1).trimmed();
        }
    }
    return {};
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshStoreDefaults();
    void numberWrittenAtOnce_data();
    void numberWrittenAtOnce();
    void folderWrittenAtOnce_data();
    void folderWrittenAtOnce();
    void numberThatIsNoNumber_data();
    void numberThatIsNoNumber();
    void missingFolderFallsBack_data();
    void missingFolderFallsBack();
    void defaultFolderRule();
    void unwritableFileDoesNotCrash();
    void processWideStore();

private:
    // The file lies inside m_work, so each test starts with no store file.
    QString storePath() const { return m_work.path() + QStringLiteral("/IQSettings.ini"); }

    // Everything, the home folder included, lives under this folder, so the
    // Pictures fallback is ours to shape and no user file is ever touched.
    QTemporaryDir m_home;
    // Replaced before every test function by init.
    QTemporaryDir m_work;
    QString m_originalHome;
};

void TestSettingsStore::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_originalHome = qEnvironmentVariable("HOME");
    // HOME is redirected before anything asks for a default folder, so Pictures and the app data
    // folder resolve inside m_home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // In QStandardPaths test mode the writable locations fall under the redirected home;
    // processWideStore relies on this.
    QVERIFY(QStandardPaths::isTestModeEnabled());
    // defaultFolder() resolves to this folder. defaultFolderRule deletes it and makes it again.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

void TestSettingsStore::init()
{
    // Removing first and then assigning a fresh QTemporaryDir leaves no file from the previous
    // test.
    m_work.remove();
    m_work = QTemporaryDir();
    QVERIFY(m_work.isValid());
    // Restored here as well because defaultFolderRule moves HOME mid-test, and a failed check
    // there would leave it pointing at a home that does not exist.
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void TestSettingsStore::freshStoreDefaults()
{
    IQSettings store(storePath());
    for (const NumberKey &key : kNumberKeys)
        QCOMPARE((store.*key.getter)(), key.fallback);

    // The fresh store expects every folder getter to give this same Pictures path.
    const QString pictures = m_home.path() + QStringLiteral("/Pictures");
    QCOMPARE(IQSettings::defaultFolder(), pictures);
    for (const FolderKey &key : kFolderKeys)
        QCOMPARE((store.*key.getter)(), pictures);

    // Reading alone never creates the file.
    QVERIFY(!QFile::exists(storePath()));
}

void TestSettingsStore::numberWrittenAtOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    // One row per table entry, each writing 85; the row number indexes kNumberKeys.
    for (int i = 0; i < int(std::size(kNumberKeys)); ++i)
        QTest::newRow(kNumberKeys[i].name) << i << 85;
    // A negative jpeg quality is expected back as -3 both on disk and from the getter, so no
    // clamping.
    QTest::newRow("jpeg quality negative") << 1 << -3;
    QTest::newRow("overwrite off") << 5 << 0;
}

void TestSettingsStore::numberWrittenAtOnce()
{
    QFETCH(int, row);
    QFETCH(int, value);
    const NumberKey &key = kNumberKeys[row];

    IQSettings store(storePath());
    (store.*key.setter)(value);

    // On disk while the store is still alive: nothing waits for the exit.
    QCOMPARE(iniEntry(testsupport::fileBytes(storePath()), key.section, key.entry), QByteArray::number(value));
    // The getter of the same store agrees with the file.
    QCOMPARE((store.*key.getter)(), value);
    // Another store on the same file reads the same.
    IQSettings reader(storePath());
    QCOMPARE((reader.*key.getter)(), value);
}

void TestSettingsStore::folderWrittenAtOnce_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kFolderKeys)); ++i)
        QTest::newRow(kFolderKeys[i].name) << i;
}

void TestSettingsStore::folderWrittenAtOnce()
{
    QFETCH(int, row);
    const FolderKey &key = kFolderKeys[row];
    // The folder must exist, because a stored path that is not an existing folder reads back as
    // the default.
    const QString folder = m_work.path() + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(folder));

    IQSettings store(storePath());
    (store.*key.setter)(folder);

    QCOMPARE(iniEntry(testsupport::fileBytes(storePath()), key.section, key.entry), folder.toUtf8());
    QCOMPARE((store.*key.getter)(), folder);
    // Only the one key was written.
    for (const FolderKey &other : kFolderKeys) {
        // Comparing addresses tells the chosen row apart from the others.
        if (&other != &key)
            QCOMPARE((store.*other.getter)(), IQSettings::defaultFolder());
    }
}

void TestSettingsStore::numberThatIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("row");
    QTest::newRow("jpeg quality letters") << QByteArray("[batch]\njpegquality=abc\n") << 1;
    QTest::newRow("gif quality empty") << QByteArray("[batch]\ngifquality=\n") << 3;
    QTest::newRow("language letters") << QByteArray("[app]\nlanguage=english\n") << 0;
    QTest::newRow("overwrite trailing letters") << QByteArray("[batch]\noverwrite=1x\n") << 5;
}

void TestSettingsStore::numberThatIsNoNumber()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, row);
    // Written before the store is constructed, so the store reads this text.
    QVERIFY(writeFile(storePath(), ini));

    IQSettings store(storePath());
    // Text that is not wholly an integer reads as 0, not as the key's fallback: "abc" for jpeg
    // quality gives 0 rather than 90, and "1x" for overwrite gives 0.
    QCOMPARE((store.*kNumberKeys[row].getter)(), 0);
}

void TestSettingsStore::missingFolderFallsBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("deleted") << QStringLiteral("gone");
    QTest::newRow("regular file") << QStringLiteral("afile");
    QTest::newRow("empty text") << QString();
}

void TestSettingsStore::missingFolderFallsBack()
{
    QFETCH(QString, stored);
    // Three cases: a folder that is later deleted, a regular file, and an empty path.
    QString folder;
    if (!stored.isEmpty())
        folder = m_work.path() + QLatin1Char('/') + stored;
    if (stored == QLatin1String("gone"))
        QVERIFY(QDir().mkpath(folder));
    if (stored == QLatin1String("afile"))
        QVERIFY(writeFile(folder, "not a folder"));

    IQSettings store(storePath());
    store.setLastOpenDir(folder);
    if (stored == QLatin1String("gone")) {
        // While the folder exists, the stored path is returned unchanged.
        QCOMPARE(store.lastOpenDir(), folder);
        QVERIFY(QDir(folder).removeRecursively());
    }

    // Once the folder is gone, or the path is a file or is empty, the getter hands out
    // home/Pictures.
    QCOMPARE(store.lastOpenDir(), m_home.path() + QStringLiteral("/Pictures"));
    // The fallback is handed out, never written over what the user chose.
    QCOMPARE(iniEntry(testsupport::fileBytes(storePath()), "app", "lastOpenDir"), folder.toUtf8());
}

void TestSettingsStore::defaultFolderRule()
{
    const QString pictures = m_home.path() + QStringLiteral("/Pictures");
    QCOMPARE(IQSettings::defaultFolder(), pictures);

    // No Pictures folder, as in many Linux homes: the home folder.
    QVERIFY(QDir(pictures).removeRecursively());
    QCOMPARE(IQSettings::defaultFolder(), m_home.path());

    // Not even a home folder: the current directory.
    qputenv("HOME", QFile::encodeName(m_work.path() + QStringLiteral("/nohome")));
    QCOMPARE(IQSettings::defaultFolder(), QDir::currentPath());

    // Put back for later tests; init resets HOME but never recreates Pictures.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

void TestSettingsStore::unwritableFileDoesNotCrash()
{
    // A regular file where the store's folder should be: every write fails.
    const QString blocker = m_work.path() + QStringLiteral("/blocker");
    QVERIFY(writeFile(blocker, "keep me"));
    // The parent path is a regular file, so neither the folder nor the file can be created.
    const QString fileName = blocker + QStringLiteral("/IQSettings.ini");

    auto store = std::make_unique<IQSettings>(fileName);
    store->setJpegQuality(85);
    store->setLanguage(3);
    store->setLastBatchDir(m_work.path());
    // The value is still returned from this store even though it could not be saved.
    QCOMPARE(store->lastBatchDir(), m_work.path());
    // Destroying the store must neither crash nor write through the blocker.
    store.reset();

    QCOMPARE(testsupport::fileBytes(blocker), QByteArray("keep me"));
    // A new store on the same path finds nothing and gives the jpeg default of 90.
    QCOMPARE(IQSettings(fileName).jpegQuality(), 90);
}

void TestSettingsStore::processWideStore()
{
    // The store sits in the application data folder, which may not exist yet.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(appData.startsWith(m_home.path()));
    // The folder must not exist yet, so the first write has to create it.
    QVERIFY(!QDir(appData).exists());

    IQSettings *store = IQSettings::instance();
    QVERIFY(store);
    // Every call returns the same store.
    QCOMPARE(IQSettings::instance(), store);

    store->setWebpQuality(77);
    const QString fileName = appData + QStringLiteral("/IQSettings.ini");
    // The write lands in the app data folder at once, under the batch section.
    QCOMPARE(iniEntry(testsupport::fileBytes(fileName), "batch", "webpquality"), QByteArray("77"));
}

VELLUMIX_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
