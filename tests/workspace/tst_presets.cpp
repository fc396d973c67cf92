/*
 * Tests the preset store, IQPresetMgr, and the preset selector that QSettingsFrame shows. The
 * store tests each build a private store in a temporary folder with StoreFixture. They look at its
 * SQLite file through a Peer connection, or change that file behind the store's back. The selector
 * tests use the program's shared store, which init() empties of rows and of the "refuse" trigger
 * before every test. Dialogs are answered by ModalAnswer and MessageBoxAnswers objects set up
 * before the click that opens them. Loaded options are checked with loadedDiff, which expects the
 * resize group at its defaults and compares the watermark by its pixels.
 */
#include "fifowatchdog.h"
#include "imagecompare.h"
#include "messageboxanswers.h"
#include "modalanswer.h"
#include "optionframetest.h"
#include "testfiles.h"
#include "testsupport.h"

#include "iqpresetmgr.h"
#include "qsettingsframe.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <limits>
#include <memory>

using namespace testsupport;

namespace {

// Name of the database file in a store's data folder. The tests expect it and the kStamps folder
// to be the folder's only entries.
const QString kDatabase = QStringLiteral("settings_v1.database");
// Name of the folder, beside the database, that holds the watermark pictures of stored presets.
const QString kStamps = QStringLiteral("imageStamp");

// A second connection on a store's database: looks at what the store wrote
// and changes it behind the store's back, as another program could.
class Peer
{
public:
    // The static counter gives every peer a connection name of its own. Several peers and the
    // store's own connection can then be open on one file at once, since addDatabase replaces a
    // connection of the same name. A failed open only logs a warning; later queries then fail, so
    // column returns an empty list and exec returns false.
    explicit Peer(const QString &databaseFile)
        : m_name(QStringLiteral("peer-%1").arg(++s_count))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(databaseFile);
        if (!m_db.open())
            qWarning("peer: %s", qPrintable(m_db.lastError().text()));
    }

    // The order of these steps matters. Qt warns that a connection is still in use if
    // removeDatabase runs while a QSqlDatabase handle on it still lives, so the member handle is
    // dropped first.
    ~Peer()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    // The first column of every row.
    QVariantList column(const QString &sql, const QVariantList &bound = {}) const
    {
        QVariantList out;
        QSqlQuery query(m_db);
        if (!run(query, sql, bound))
            return out;
        while (query.next())
            out << query.value(0);
        return out;
    }

    // A NULL value converts to an empty string here. Queries that must tell NULL from empty text
    // therefore build a text of their own in SQL.
    QStringList texts(const QString &sql) const
    {
        QStringList out;
        for (const QVariant &value : column(sql))
            out << value.toString();
        return out;
    }

    bool exec(const QString &sql, const QVariantList &bound = {}) const
    {
        QSqlQuery query(m_db);
        return run(query, sql, bound);
    }

private:
    // Values are bound by position, one per "?" from left to right, so the list must follow the
    // placeholders' order. A QByteArray is bound as a blob and a QString as text.
    static bool run(QSqlQuery &query, const QString &sql, const QVariantList &bound)
    {
        if (!query.prepare(sql))
            return false;
        for (const QVariant &value : bound)
            query.addBindValue(value);
        return query.exec();
    }

    // Only ever counts up, for the whole run, so a name is never reused even after an earlier peer
    // is gone.
    static int s_count;
    QString m_name;
    QSqlDatabase m_db;
};

int Peer::s_count = 0;

// A store of its own in a temporary folder whose data folder is missing
// until the store makes it.
struct StoreFixture
{
    // Declared first because the folder initialiser below reads its path; members are initialised
    // in declaration order.
    QTemporaryDir temp;
    // The folder does not exist until the store's constructor makes it, with both levels missing.
    QString folder = temp.path() + QStringLiteral("/profile/data");
    // Declared last, so it is destroyed first, before the temporary folder and the files in it are
    // deleted.
    std::unique_ptr<IQPresetMgr> store;

    StoreFixture()
    {
        // Each fixture gets its own connection name ("store-1", "store-2", ...). Fixtures created
        // one after another therefore never share a registered connection.
        static int count = 0;
        store = std::make_unique<IQPresetMgr>(folder, QStringLiteral("store-%1").arg(++count));
    }

    QString database() const { return folder + u'/' + kDatabase; }
    QString stamps() const { return folder + u'/' + kStamps; }
};

// Every pixel differs from its neighbours, and alpha varies too.
QImage stampFixture(int seed)
{
    // Pixels come from x, y and the seed. For seed 5, pixel (0,0) is rgba(5,5,55,100) and pixel
    // (6,4) is rgba(185,165,55,220). For the seeds used here every channel stays below 256.
    // Different seeds give different pictures, so a watermark that ends up under the wrong preset
    // is caught.
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(30 * x + seed, 40 * y + seed, 11 * seed % 256, 100 + 20 * x));
    }
    return image;
}

// Every field away from its default.
IQConvertSettings fullRecord()
{
    // Any field left at its default could be lost in storage without a diff showing it. The resize
    // group is set as well, so loadedDiff can confirm it comes back at its defaults.
    return record([](IQConvertSettings &s) {
        s.resizeEnabled = false;
        s.resizeMode = ResizeFree;
        s.resizeWidth = 640;
        s.resizeHeight = 480;
        s.resizePercent = 50;
        s.resolutionDpi = 300;
        s.enlargeSmall = true;
        s.renameEnabled = false;
        s.renamePrefix = QStringLiteral("pre-");
        s.renameSuffix = QStringLiteral("-suf");
        s.renameNewName = QStringLiteral("Photo");
        s.renameStartNumber = 7;
        s.rotateEnabled = false;
        s.rotateMode = RotateRight;
        s.flipHorizontal = true;
        s.flipVertical = true;
        s.borderEnabled = false;
        s.borderWidth = 12;
        s.borderColor = QColor(10, 20, 30, 40);
        s.reserved1 = true;
        s.reserved2 = true;
        s.textEnabled = false;
        // A character outside ASCII, to check that the text keeps it through storage.
        s.watermarkText = QStringLiteral("\u00a9 Vellumix");
        s.textFont = QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold, true);
        s.textColor = QColor(200, 100, 50, 128);
        s.textPixelSize = 40;
        s.textStyle = TextItalic;
        s.textSizeMode = TextFixedPixels;
        s.textScale = 0.25;
        s.textAngle = 45;
        s.textPosition = PositionCustom;
        s.textX = 11;
        s.textY = 12;
        s.stampEnabled = false;
        // A seed the other tests do not use, so this picture differs from theirs.
        s.stampImage = stampFixture(5);
        s.stampOpacity = 77;
        s.stampScaleMode = StampPercentOfStamp;
        s.stampPercentOfImage = 33;
        s.stampPercentOfStamp = 66;
        s.stampAngle = 90;
        s.stampPosition = PositionCustom;
        s.stampX = 13;
        s.stampY = 14;
    });
}

// What a stored record comes back as: the resize group is never stored.
IQConvertSettings withDefaultResize(IQConvertSettings settings)
{
    // Only the seven resize fields are reset. Any other field lost or changed in storage still
    // shows in the diff.
    const IQConvertSettings defaults;
    settings.resizeEnabled = defaults.resizeEnabled;
    settings.resizeMode = defaults.resizeMode;
    settings.resizeWidth = defaults.resizeWidth;
    settings.resizeHeight = defaults.resizeHeight;
    settings.resizePercent = defaults.resizePercent;
    settings.resolutionDpi = defaults.resolutionDpi;
    settings.enlargeSmall = defaults.enlargeSmall;
    return settings;
}

// The stream version is fixed to Qt_6_4. QDataStream's default follows the Qt library in use, and
// the bytes written for types such as QFont and QColor depend on the version. The tests compare
// the store's blob with these bytes and write rows of their own in this form.
QByteArray qt64Stream(const IQConvertSettings &settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << settings;
    return bytes;
}

// The fields that differ between what was stored and what came back, the
// watermark compared by its pixels.
QString loadedDiff(const IQConvertSettings &stored, const IQConvertSettings &loaded)
{
    // The picture is checked here rather than by settingsDiff. A null picture on only one side is
    // reported first; otherwise both sides are converted to one format, so a picture read back in
    // another format but with equal pixels still matches.
    IQConvertSettings expected = withDefaultResize(stored);
    QString pictures;
    if (expected.stampImage.isNull() != loaded.stampImage.isNull())
        pictures = QStringLiteral("stampImage: null %1 -> %2")
                       .arg(expected.stampImage.isNull())
                       .arg(loaded.stampImage.isNull());
    else if (!expected.stampImage.isNull()
             && expected.stampImage.convertToFormat(QImage::Format_ARGB32)
                    != loaded.stampImage.convertToFormat(QImage::Format_ARGB32))
        pictures = QStringLiteral("stampImage: other pixels");
    // Gives both sides the same picture, so settingsDiff ignores it and a picture difference is
    // reported once, by the text built above.
    expected.stampImage = loaded.stampImage;
    QStringList diff = settingsDiff(expected, loaded);
    if (!pictures.isEmpty())
        diff << pictures;
    // Empty when nothing differs. That is what every caller compares against.
    return diff.join(QLatin1String("; "));
}

// Entries in list order joined by "|", for example "Custom|Default|B|A".
QString comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items.join(u'|');
}

// The program's own store and its database file.
IQPresetMgr *programStore()
{
    // The shared store the selector reads and writes. init() empties it before each test.
    return IQPresetMgr::instance();
}

QString programDatabase()
{
    // The file the program's store uses. The Peers of the selector tests and DatabaseReplaced open
    // this same path.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + kDatabase;
}

// Puts something else in the place of the program's database file (a file
// of other bytes, or a folder when there are none) and reopens the store on
// it; the destructor brings the database back as it was.
class DatabaseReplaced
{
public:
    // The original bytes are read first. The store is closed before the file is removed and
    // reopened after the new content is in place, so it meets the replacement. Empty bytes put a
    // folder at the path instead of a file.
    explicit DatabaseReplaced(const QByteArray &bytes)
        : m_saved(fileBytes(programDatabase()))
    {
        programStore()->closeDatabase();
        QFile::remove(programDatabase());
        if (bytes.isEmpty()) {
            QDir().mkdir(programDatabase());
        } else {
            QFile file(programDatabase());
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        // Reopening here makes the store try the damaged path before the test's selector is built.
        programStore()->openDatabase();
    }

    // Runs in reverse of the constructor: close, clear the path, write the saved bytes back,
    // reopen. Only one of the two removals has something to delete, a folder or a file, depending
    // on what the constructor put there.
    ~DatabaseReplaced()
    {
        programStore()->closeDatabase();
        QDir(programDatabase()).removeRecursively();
        QFile::remove(programDatabase());
        QFile file(programDatabase());
        if (file.open(QIODevice::WriteOnly))
            file.write(m_saved);
        file.close();
        // Reopened so that later tests find the program's store on its original database.
        programStore()->openDatabase();
    }

    // False when the original file could not be read or was empty. The restore would then write an
    // empty file, so the test checks this first.
    bool saved() const { return !m_saved.isEmpty(); }

private:
    QByteArray m_saved;
};

// A selector shown on screen over a record of the page, with the parts the
// tests drive.
struct SelectorFixture
{
    // Declared before the frame, so the frame is destroyed first and never holds a pointer to a
    // destroyed record.
    IQConvertSettings page;
    QSettingsFrame frame;
    // Each control is looked up by object name and stays null if the frame has none of that name.
    // show() checks all three.
    QComboBox *combo = frame.findChild<QComboBox *>(QStringLiteral("presetComboBox"));
    QPushButton *add = frame.findChild<QPushButton *>(QStringLiteral("addPresetButn"));
    QPushButton *remove = frame.findChild<QPushButton *>(QStringLiteral("removePresetButn"));

    explicit SelectorFixture(const IQConvertSettings &settings = IQConvertSettings())
        : page(settings)
    {
        frame.setSettings(&page);
    }

    // Tests must QVERIFY this before using the pointers. It is false when a control is missing or
    // the window was never exposed.
    bool show()
    {
        frame.show();
        return combo && add && remove && QTest::qWaitForWindowExposed(&frame);
    }

    // On a failed test, saves a picture of the selector to the temporary folder, named after the
    // test function.
    ~SelectorFixture()
    {
        if (QTest::currentTestFailed())
            frame.grab().save(QDir::temp().filePath(QStringLiteral("selector-%1.png")
                                                        .arg(QLatin1String(QTest::currentTestFunction()))));
    }
};

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void storeCreatesFolders();
    void storeRoundTrip();
    void storeHostileNames_data();
    void storeHostileNames();
    void storeRefusedInsert_data();
    void storeRefusedInsert();
    void storeRemoveKeepsForeignFiles_data();
    void storeRemoveKeepsForeignFiles();
    void storeDamagedPayload();
    void storeOutOfRangeValues();

    void selectorStart();
    void selectorAdd_data();
    void selectorAdd();
    void selectorChoose();
    void selectorRemove_data();
    void selectorRemove();
    void selectorUnreadablePreset_data();
    void selectorUnreadablePreset();
    void selectorFifoStamp();
    void selectorDamagedDatabase_data();
    void selectorDamagedDatabase();
};

// Wiping the folder gives the program's store an empty database for the first test.
void TestPresets::initTestCase()
{
    // The program's store must start from an empty test-mode folder.
    QVERIFY(wipeAppDataFolder());
    QVERIFY(programStore()->names().isEmpty());
}

// Runs before every test. Any warning matching "QObject::connect", such as a failed signal
// connection, fails the test.
void TestPresets::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect")));
    // Drops a trigger a test may have left on the program's database. Otherwise a refusing trigger
    // would make the removals below fail. The temporary peer closes at the end of the statement.
    Peer(programDatabase()).exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
    // Removes each stored name, so every selector test starts from an empty list of presets.
    for (const QString &name : programStore()->names())
        programStore()->remove(name);
    QVERIFY(programStore()->names().isEmpty());
}

// Both missing folder levels must be made, and the table created with exactly the expected schema.
void TestPresets::storeCreatesFolders()
{
    QTemporaryDir temp;
    const QString folder = temp.path() + QStringLiteral("/fresh/account");
    const QString connection = QStringLiteral("fresh");
    {
        // Scoped so that the store is destroyed before the checks after the block.
        IQPresetMgr store(folder, connection);
        QVERIFY(QFileInfo(folder + u'/' + kDatabase).isFile());
        QVERIFY(QFileInfo(folder + u'/' + kStamps).isDir());
        QVERIFY(store.names().isEmpty());
        // SQLite upper-cases only the statement's first two words.
        QCOMPARE(Peer(folder + u'/' + kDatabase)
                     .texts(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='preset_entity'")),
                 QStringList(QStringLiteral("CREATE TABLE preset_entity (id INTEGER PRIMARY KEY "
                                            "AUTOINCREMENT, name VARCHAR(128),settings  TEXT,stampPath "
                                            "TEXT)")));
        // A row stored now must survive a second store on the same folder.
        QVERIFY(store.insert(QStringLiteral("A"), IQConvertSettings()));
    }
    // The destroyed store must have removed its named connection. The same name is reused just
    // below.
    QVERIFY(!QSqlDatabase::contains(connection));

    // A second start finds the table and keeps its rows.
    IQPresetMgr again(folder, connection);
    // The second store keeps the existing table and its row rather than creating them afresh.
    QCOMPARE(again.names(), QStringList(QStringLiteral("A")));
}

void TestPresets::storeRoundTrip()
{
    // A single fixture, so both presets share one database and one stamp folder.
    StoreFixture f;
    const IQConvertSettings plain = record([](IQConvertSettings &s) {
        s.renamePrefix = QStringLiteral("a-");
        s.resizeWidth = 800;
    });
    const IQConvertSettings full = fullRecord();
    QVERIFY(f.store->insert(QStringLiteral("A"), plain));
    QVERIFY(f.store->insert(QStringLiteral("B"), full));
    // Names are listed newest first: B was inserted after A.
    QCOMPARE(f.store->names(), QStringList({QStringLiteral("B"), QStringLiteral("A")}));

    const Peer peer(f.database());
    // Both option values are blobs, although the column is declared TEXT. SQLite keeps a bound
    // blob as a blob in a TEXT column.
    QCOMPARE(peer.texts(QStringLiteral("SELECT typeof(settings) FROM preset_entity ORDER BY id")),
             QStringList({QStringLiteral("blob"), QStringLiteral("blob")}));
    // The stored bytes must match this test's own Qt_6_4 stream of the same record, byte for byte.
    QCOMPARE(peer.column(QStringLiteral("SELECT settings FROM preset_entity WHERE name = 'B'")).value(0).toByteArray(),
             qt64Stream(full));
    // No watermark: an empty text (a null string would be stored as NULL), no file.
    QCOMPARE(peer.texts(QStringLiteral("SELECT typeof(stampPath) || ':' || stampPath FROM preset_entity "
                                       "WHERE name = 'A'")),
             QStringList(QStringLiteral("text:")));
    // Only B has a watermark, so the stamp folder holds exactly one picture.
    QCOMPARE(folderEntries(f.stamps()).size(), 1);

    // Loading with true reads the picture from stampPath. With false, on the line below, the
    // picture stays null.
    const PresetRecord b = f.store->load(QStringLiteral("B"), true);
    QCOMPARE(b.name, QStringLiteral("B"));
    QCOMPARE(QFileInfo(b.stampPath).absolutePath(), f.stamps());
    // B's options come back whole, with the resize group at its defaults.
    QCOMPARE(loadedDiff(full, b.settings), QString());
    // Tolerance 0: the picture must come back pixel for pixel.
    VELLUMIX_COMPARE_IMAGES(b.settings.stampImage, full.stampImage, 0);
    QVERIFY(f.store->load(QStringLiteral("B"), false).settings.stampImage.isNull());

    const PresetRecord a = f.store->load(QStringLiteral("A"), true);
    // A row without a watermark gives an empty path.
    QCOMPARE(a.stampPath, QString());
    QCOMPARE(loadedDiff(plain, a.settings), QString());

    // allPresets lists records in the same order as names(), newest first.
    const QList<PresetRecord> all = f.store->allPresets(true);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).name, QStringLiteral("B"));
    QCOMPARE(loadedDiff(full, all.at(0).settings), QString());
    QCOMPARE(all.at(1).name, QStringLiteral("A"));

    // An unknown name gives a record with an empty name, and removing it returns false.
    QVERIFY(f.store->load(QStringLiteral("C"), true).name.isEmpty());
    QVERIFY(!f.store->remove(QStringLiteral("C")));
    QVERIFY(f.store->remove(QStringLiteral("B")));
    // Removing a preset deletes its picture file as well.
    QVERIFY(!QFile::exists(b.stampPath));
    QCOMPARE(f.store->names(), QStringList(QStringLiteral("A")));
}

// Rows probe names that could leave the stamp folder or break SQL built from text. "%" is a LIKE
// wildcard. The 300-character name is longer than the VARCHAR(128) column, which SQLite does not
// enforce. The last row checks that two names differing only in case stay two presets.
void TestPresets::storeHostileNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("parent folder") << QStringList{QStringLiteral("../escape")};
    QTest::newRow("separator") << QStringList{QStringLiteral("a/b")};
    QTest::newRow("dot dot") << QStringList{QStringLiteral("..")};
    QTest::newRow("SQL") << QStringList{QStringLiteral("x'); DROP TABLE preset_entity;--")};
    QTest::newRow("percent") << QStringList{QStringLiteral("%")};
    QTest::newRow("300 bytes") << QStringList{QString(300, u'n')};
    QTest::newRow("names differing in case") << QStringList{QStringLiteral("Web"), QStringLiteral("web")};
}

// Every name comes back with its own watermark; the pictures lie in the
// stamp folder under names of the store's making, and nothing else is
// written. Removing the last name keeps the others and their pictures.
void TestPresets::storeHostileNames()
{
    QFETCH(QStringList, names);
    // Pictures are made with seeds i + 1, so each name's picture differs from the others'.
    StoreFixture f;
    for (int i = 0; i < names.size(); ++i) {
        IQConvertSettings settings;
        settings.stampImage = stampFixture(i + 1);
        // The message names the preset that was refused.
        QVERIFY2(f.store->insert(names.at(i), settings), qPrintable(names.at(i)));
    }
    // One row per name: no name merged with another or split.
    QCOMPARE(Peer(f.database()).column(QStringLiteral("SELECT count(*) FROM preset_entity")).value(0).toInt(),
             names.size());

    QStringList stampFiles;
    for (int i = 0; i < names.size(); ++i) {
        const PresetRecord loaded = f.store->load(names.at(i), true);
        QCOMPARE(loaded.name, names.at(i));
        VELLUMIX_COMPARE_IMAGES(loaded.settings.stampImage, stampFixture(i + 1), 0);
        const QFileInfo file(loaded.stampPath);
        QCOMPARE(file.absolutePath(), f.stamps());
        // A picture's file name must not contain the preset's name in any case, so no name can
        // steer where the file goes.
        QVERIFY2(!file.fileName().contains(names.at(i), Qt::CaseInsensitive), qPrintable(file.fileName()));
        stampFiles << file.fileName();
    }
    // Sorted to match the sorted order folderEntries gives.
    stampFiles.sort();
    QCOMPARE(folderEntries(f.stamps()), stampFiles);
    // The data folder holds only the stamp folder and the database, so nothing else was written
    // there.
    QCOMPARE(folderEntries(f.folder), QStringList({kStamps, kDatabase}));
    // Nothing was written beside the data folder, for example through "../escape".
    QCOMPARE(folderEntries(f.temp.path() + QStringLiteral("/profile")), QStringList(QStringLiteral("data")));

    // The last name is removed. In the case row this is "web", and "Web" must stay, so removal
    // matches case exactly.
    const QString removed = names.takeLast();
    const QString removedFile = f.store->load(removed, false).stampPath;
    QVERIFY(f.store->remove(removed));
    // The removed preset's picture is gone, while the others' pictures stay, as the loop below
    // checks.
    QVERIFY(!QFile::exists(removedFile));
    QCOMPARE(f.store->names(), names);
    for (int i = 0; i < names.size(); ++i) {
        const PresetRecord kept = f.store->load(names.at(i), true);
        QVERIFY(QFile::exists(kept.stampPath));
        VELLUMIX_COMPARE_IMAGES(kept.settings.stampImage, stampFixture(i + 1), 0);
    }
}

// One row makes the picture impossible to write; the other lets the picture be written but aborts
// the row.
void TestPresets::storeRefusedInsert_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("stamp folder is a file") << QStringLiteral("stamp folder");
    QTest::newRow("database refuses the row") << QStringLiteral("trigger");
}

// A preset whose picture or row cannot be written leaves neither behind.
void TestPresets::storeRefusedInsert()
{
    QFETCH(QString, failure);
    StoreFixture f;
    // The stamp folder is replaced by an empty file of the same name. The file closes when it
    // leaves scope at the end of this branch.
    if (failure == QLatin1String("stamp folder")) {
        QVERIFY(QDir(f.stamps()).removeRecursively());
        QFile file(f.stamps());
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // The trigger aborts every INSERT, so the row fails after the store may already have
        // written the picture.
        QVERIFY(Peer(f.database()).exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON preset_entity BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    IQConvertSettings settings;
    settings.stampImage = stampFixture(1);

    QVERIFY(!f.store->insert(QStringLiteral("Web"), settings));

    // No row was stored in either case.
    QCOMPARE(Peer(f.database()).column(QStringLiteral("SELECT count(*) FROM preset_entity")).value(0).toInt(), 0);
    QCOMPARE(folderEntries(f.folder), QStringList({kStamps, kDatabase}));
    // In the trigger case the folder exists and must be empty: a picture written before the row
    // failed must be gone. In the other case the path is a file.
    if (QFileInfo(f.stamps()).isDir())
        QCOMPARE(folderEntries(f.stamps()), QStringList());
}

// Rows: the database file itself, a path that reaches it through "..", a link inside the stamp
// folder pointing out of it, and two rows with one name whose pictures must both go.
void TestPresets::storeRemoveKeepsForeignFiles_data()
{
    // Stamp paths of the rows named "Web" ($data: the data folder, $stamps:
    // the stamp folder), and the files that must stay or go.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("gone");
    const QString database = QStringLiteral("$data/") + kDatabase;
    QTest::newRow("the database") << QStringList{database} << QStringList{database} << QStringList();
    QTest::newRow("out through ..") << QStringList{QStringLiteral("$stamps/../") + kDatabase}
                                    << QStringList{database} << QStringList();
    QTest::newRow("a link leading out") << QStringList{QStringLiteral("$stamps/link.png")}
                                        << QStringList{QStringLiteral("$data/outside.png")} << QStringList();
    QTest::newRow("two rows of one name")
        << QStringList{QStringLiteral("$stamps/one.png"), QStringLiteral("$stamps/two.png")} << QStringList()
        << QStringList{QStringLiteral("$stamps/one.png"), QStringLiteral("$stamps/two.png")};
}

// Stamp paths come from the database, which anyone may edit: remove deletes
// files in the stamp folder only, and those of every row it removes.
void TestPresets::storeRemoveKeepsForeignFiles()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, gone);
    StoreFixture f;
    // Works on a copy of the list, turning the $stamps and $data placeholders into this fixture's
    // paths.
    const auto resolved = [&f](QStringList list) {
        for (QString &path : list)
            path.replace(QLatin1String("$stamps"), f.stamps()).replace(QLatin1String("$data"), f.folder);
        return list;
    };
    // Two pictures inside the stamp folder, one outside it in the data folder, and a link inside
    // pointing to the outside one.
    for (const QString &name : {QStringLiteral("one.png"), QStringLiteral("two.png")})
        QVERIFY(stampFixture(1).save(f.stamps() + u'/' + name));
    QVERIFY(stampFixture(2).save(f.folder + QStringLiteral("/outside.png")));
    QVERIFY(QFile::link(f.folder + QStringLiteral("/outside.png"), f.stamps() + QStringLiteral("/link.png")));
    {
        // Scoped so that the peer's connection closes before the store removes anything.
        const Peer peer(f.database());
        for (const QString &path : resolved(paths)) {
            // Rows are written directly with valid options, so only stampPath is unusual.
            QVERIFY(peer.exec(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"),
                              {QStringLiteral("Web"), qt64Stream(IQConvertSettings()), path}));
        }
    }

    // remove reports success even when it leaves a file in place because the file lies outside the
    // stamp folder.
    QVERIFY(f.store->remove(QStringLiteral("Web")));

    QVERIFY(f.store->names().isEmpty());
    for (const QString &path : resolved(kept))
        QVERIFY2(QFile::exists(path), qPrintable(path));
    for (const QString &path : resolved(gone))
        QVERIFY2(!QFile::exists(path), qPrintable(path));
}

// A row whose options cannot be read is no preset to load, but it is listed
// and can be removed with its picture.
void TestPresets::storeDamagedPayload()
{
    // The good row gives a readable record to list next to the broken one.
    StoreFixture f;
    QVERIFY(f.store->insert(QStringLiteral("Good"), IQConvertSettings()));
    const QString picture = f.stamps() + QStringLiteral("/broken.png");
    QVERIFY(stampFixture(1).save(picture));
    // Five bytes that are no options stream, with a real picture in the stamp folder.
    QVERIFY(Peer(f.database())
                .exec(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"),
                      {QStringLiteral("Broken"), QByteArray("\x01\x02\x03\x04\x05", 5), picture}));

    // Loading gives an empty name and default options, not part of the broken bytes.
    const PresetRecord broken = f.store->load(QStringLiteral("Broken"), true);
    QVERIFY(broken.name.isEmpty());
    QCOMPARE(loadedDiff(IQConvertSettings(), broken.settings), QString());
    // allPresets leaves out the unreadable row, but names(), on the next lines, still lists it,
    // newest first.
    const QList<PresetRecord> all = f.store->allPresets(true);
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).name, QStringLiteral("Good"));
    QCOMPARE(f.store->names(), QStringList({QStringLiteral("Broken"), QStringLiteral("Good")}));

    // Removing the unreadable row deletes its picture as well.
    QVERIFY(f.store->remove(QStringLiteral("Broken")));
    QCOMPARE(f.store->names(), QStringList(QStringLiteral("Good")));
    QVERIFY(!QFile::exists(picture));
}

void TestPresets::storeOutOfRangeValues()
{
    // A preset another program wrote asks for a watermark of gigapixels and
    // holds texts of 100,000 characters: it comes back within what the
    // controls allow, and its row stays as it was.
    StoreFixture f;
    // Each value lies outside what the controls allow. The angle is negative, and the scale is a
    // NaN, which compares unequal to every number.
    const IQConvertSettings extreme = record([](IQConvertSettings &s) {
        s.renamePrefix = QString(100000, u'p');
        s.renameSuffix = QString(100000, u's');
        s.renameNewName = QString(100000, u'n');
        s.watermarkText = QString(100000, u'w');
        s.stampPercentOfStamp = 1000000000;
        s.stampPercentOfImage = INT_MAX;
        s.stampAngle = -90;
        s.borderWidth = INT_MAX;
        s.textScale = std::numeric_limits<double>::quiet_NaN();
    });
    // Kept, so the row can be checked afterwards to be unchanged.
    const QByteArray bytes = qt64Stream(extreme);
    const Peer peer(f.database());
    // QString() binds as NULL, so this row has no watermark path at all.
    QVERIFY(peer.exec(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"),
                      {QStringLiteral("Huge"), bytes, QString()}));

    // The loaded record is brought within range. Both percentages become 100 and the border width
    // 200. The negative angle becomes 0, rather than being wrapped to 270. The NaN scale becomes
    // 0.1, and the texts are cut to 32, 32, 64 and 1000 characters.
    const PresetRecord huge = f.store->load(QStringLiteral("Huge"), true);
    QCOMPARE(huge.name, QStringLiteral("Huge"));
    QCOMPARE(huge.settings.stampPercentOfStamp, 100);
    QCOMPARE(huge.settings.stampPercentOfImage, 100);
    QCOMPARE(huge.settings.stampAngle, 0);
    QCOMPARE(huge.settings.borderWidth, 200);
    QCOMPARE(huge.settings.textScale, 0.1);
    QCOMPARE(huge.settings.renamePrefix, QString(32, u'p'));
    QCOMPARE(huge.settings.renameSuffix, QString(32, u's'));
    QCOMPARE(huge.settings.renameNewName, QString(64, u'n'));
    QCOMPARE(huge.settings.watermarkText, QString(1000, u'w'));
    // allPresets applies the same limits as load.
    QCOMPARE(f.store->allPresets(false).value(0).settings.stampPercentOfStamp, 100);
    QCOMPARE(f.store->allPresets(false).value(0).settings.watermarkText.size(), 1000);
    // Loading writes nothing back: the row still holds the bytes inserted above.
    QCOMPARE(peer.column(QStringLiteral("SELECT settings FROM preset_entity")).value(0).toByteArray(), bytes);
}

// The spy is created before show(), so a choice emitted while showing would be counted.
void TestPresets::selectorStart()
{
    QVERIFY(programStore()->insert(QStringLiteral("A"), IQConvertSettings()));
    QVERIFY(programStore()->insert(QStringLiteral("B"), IQConvertSettings()));
    SelectorFixture f;
    ChoiceSpy chosen(&f.frame);
    QVERIFY(f.show());

    // The two fixed entries come first, then the stored names newest first. "Default" is selected
    // at start, and Remove is enabled only for stored presets.
    QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|B|A"));
    QCOMPARE(f.combo->currentText(), QStringLiteral("Default"));
    QVERIFY(!f.remove->isEnabled());
    QVERIFY(f.add->isEnabled());
    QCOMPARE(f.add->toolTip(), QStringLiteral("Add Preset"));
    QCOMPARE(f.remove->toolTip(), QStringLiteral("Remove Preset"));
    QCOMPARE(chosen.count(), 0);
}

// "photo" in another case is a new name. "Custom" and "Default" count as taken. Spaces around a
// name are trimmed, and a name left blank gets its own warning. A cancelled dialog stores nothing
// and shows no box.
void TestPresets::selectorAdd_data()
{
    // With "Photo" stored: what the user types, whether the dialog is
    // accepted, the warning shown and the name stored.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("stored");
    const QString exists = QStringLiteral("A preset with this name already exists.");
    const QString noName = QStringLiteral("Please input preset name.");
    QTest::newRow("padded") << QStringLiteral("  Web  ") << true << QString() << QStringLiteral("Web");
    QTest::newRow("other case") << QStringLiteral("photo") << true << QString() << QStringLiteral("photo");
    QTest::newRow("taken") << QStringLiteral("Photo") << true << exists << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << true << noName << QString();
    QTest::newRow("empty") << QString() << true << noName << QString();
    QTest::newRow("Custom") << QStringLiteral("Custom") << true << exists << QString();
    QTest::newRow("Default") << QStringLiteral("Default") << true << exists << QString();
    QTest::newRow("cancelled") << QStringLiteral("Web") << false << QString() << QString();
}

void TestPresets::selectorAdd()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, warning);
    QFETCH(QString, stored);
    QVERIFY(programStore()->insert(QStringLiteral("Photo"), IQConvertSettings()));
    // The page holds the full record, so the stored preset can be checked for every field.
    SelectorFixture f(fullRecord());
    const IQConvertSettings before = f.page;
    QVERIFY(f.show());
    // Created after show(), so it counts only what the Add click causes.
    ChoiceSpy chosen(&f.frame);

    QString title;
    QString label;
    QString initial;
    // The answer must be set up before the click, because the name dialog is modal. It records the
    // dialog's texts, types the row's text and accepts or cancels.
    ModalAnswer<QInputDialog> answer([&](QInputDialog *dialog) {
        title = dialog->windowTitle();
        label = dialog->labelText();
        initial = dialog->textValue();
        auto *edit = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, accepted ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Answers every message box with Ok. Its texts() list stays empty when no box appears.
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QTest::mouseClick(f.add, Qt::LeftButton);

    QVERIFY(answer.seen);
    QCOMPARE(title, QStringLiteral("Save Preset"));
    QCOMPARE(label, QStringLiteral("Please input preset name:"));
    QCOMPARE(initial, QString());
    // Empty in the accepted and cancelled rows, where no box is expected.
    QCOMPARE(boxes.texts().join(u'|'), warning);
    for (const MessageBoxAnswers::Seen &box : boxes.seen)
        QCOMPARE(box.title, QApplication::applicationDisplayName());
    // Adding never emits a choice and never changes the page's record.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(settingsDiff(before, f.page).join(QLatin1String("; ")), QString());

    // Nothing stored: the list is as it was, with index 1, "Default", selected.
    if (stored.isEmpty()) {
        QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|Photo"));
        QCOMPARE(f.combo->currentIndex(), 1);
        QVERIFY(!f.remove->isEnabled());
        QCOMPARE(programStore()->names(), QStringList(QStringLiteral("Photo")));
        return;
    }
    // The new entry is added at the end of the list, while names() below lists it first, newest
    // first.
    QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|Photo|") + stored);
    // Index 3 is the entry just added, selected, so Remove is enabled.
    QCOMPARE(f.combo->currentIndex(), 3);
    QVERIFY(f.remove->isEnabled());
    QCOMPARE(programStore()->names(), QStringList({stored, QStringLiteral("Photo")}));
    // The stored preset holds the page's options, pixels included.
    QCOMPARE(loadedDiff(before, programStore()->load(stored, true).settings), QString());
}

// A stored preset, "Default" and "Custom" chosen in the list as a user
// does, and an edit in between.
void TestPresets::selectorChoose()
{
    const IQConvertSettings web = fullRecord();
    QVERIFY(programStore()->insert(QStringLiteral("Web"), web));
    // A page that differs from both the stored preset and the defaults.
    SelectorFixture f(record([](IQConvertSettings &s) {
        s.resizeWidth = 640;
        s.borderWidth = 3;
    }));
    const IQConvertSettings before = f.page;
    QVERIFY(f.show());
    ChoiceSpy chosen(&f.frame);

    // Choosing a stored preset emits one choice carrying its options, with the resize group at its
    // defaults.
    pickFromPopup(f.combo, QStringLiteral("Web"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(loadedDiff(web, chosen.last()), QString());
    QVERIFY(f.remove->isEnabled());

    // The call the page makes on an edit. It switches the list to "Custom" and emits nothing.
    f.frame.onCurrentSettingsChanged();
    QCOMPARE(f.combo->currentText(), QStringLiteral("Custom"));
    QVERIFY(!f.remove->isEnabled());
    QCOMPARE(chosen.count(), 1);

    // "Default" emits a default-constructed record.
    pickFromPopup(f.combo, QStringLiteral("Default"));
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(settingsDiff(IQConvertSettings(), chosen.last()).join(QLatin1String("; ")), QString());
    QVERIFY(!f.remove->isEnabled());

    // "Custom" emits nothing: it only names the page's own state.
    pickFromPopup(f.combo, QStringLiteral("Custom"));
    QCOMPARE(f.combo->currentText(), QStringLiteral("Custom"));
    QCOMPARE(chosen.count(), 2);
    QVERIFY(!f.remove->isEnabled());

    // The selector never writes the page's record itself.
    QCOMPARE(settingsDiff(before, f.page).join(QLatin1String("; ")), QString());
}

// The store refuses when a trigger aborts every DELETE, even though the user answered Yes.
void TestPresets::selectorRemove_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("storeRefuses");
    QTest::addColumn<bool>("removed");
    QTest::newRow("yes") << QMessageBox::Yes << false << true;
    QTest::newRow("no") << QMessageBox::No << false << false;
    QTest::newRow("store refuses") << QMessageBox::Yes << true << false;
}

// An entry leaves the list only when the store no longer holds it; the
// page's options stay as they are in every case.
void TestPresets::selectorRemove()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, storeRefuses);
    QFETCH(bool, removed);
    QVERIFY(programStore()->insert(QStringLiteral("Photo"), IQConvertSettings()));
    QVERIFY(programStore()->insert(QStringLiteral("Web"), fullRecord()));
    SelectorFixture f;
    QVERIFY(f.show());
    // "Web" is selected so that Remove applies to it.
    pickFromPopup(f.combo, QStringLiteral("Web"));
    // Makes the page differ from "Web", so any reset of the page by the removal would show.
    f.page.borderWidth = 9;
    const IQConvertSettings before = f.page;
    if (storeRefuses) {
        // Created only after the pick, so choosing "Web" still worked.
        QVERIFY(Peer(programDatabase()).exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON preset_entity BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    ChoiceSpy chosen(&f.frame);

    // The confirmation box is answered with the row's button.
    MessageBoxAnswers boxes({answer});
    QTest::mouseClick(f.remove, Qt::LeftButton);

    // Exactly one box: the confirmation. A refused removal adds no further box.
    QCOMPARE(boxes.texts(), QStringList(QStringLiteral("Do you want to remove this preset?")));
    QCOMPARE(boxes.seen.at(0).title, QApplication::applicationDisplayName());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(settingsDiff(before, f.page).join(QLatin1String("; ")), QString());
    // On removal the list falls back to "Custom", which describes the untouched page.
    if (removed) {
        QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|Photo"));
        QCOMPARE(f.combo->currentText(), QStringLiteral("Custom"));
        QVERIFY(!f.remove->isEnabled());
        QCOMPARE(programStore()->names(), QStringList(QStringLiteral("Photo")));
    } else {
        // Otherwise the entry stays in the list and stays selected.
        QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|Web|Photo"));
        QCOMPARE(f.combo->currentText(), QStringLiteral("Web"));
        QVERIFY(f.remove->isEnabled());
        QCOMPARE(programStore()->names(), QStringList({QStringLiteral("Web"), QStringLiteral("Photo")}));
    }
}

// One row has options that cannot be read. In the other, the row is deleted after the list has
// shown it.
void TestPresets::selectorUnreadablePreset_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("damaged options") << true;
    QTest::newRow("removed behind the list") << false;
}

// A listed preset that cannot be loaded changes nothing when chosen, and
// Remove clears it away.
void TestPresets::selectorUnreadablePreset()
{
    QFETCH(bool, damaged);
    QVERIFY(programStore()->insert(QStringLiteral("Photo"), IQConvertSettings()));
    if (damaged) {
        // Inserted directly with an empty picture path and five bytes that are no options stream.
        QVERIFY(Peer(programDatabase())
                    .exec(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, '')"),
                          {QStringLiteral("Broken"), QByteArray("\x01\x02\x03\x04\x05", 5)}));
    } else {
        QVERIFY(programStore()->insert(QStringLiteral("Broken"), fullRecord()));
    }
    SelectorFixture f;
    QVERIFY(f.show());
    QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|Broken|Photo"));
    // The list was filled at show(), so it still shows "Broken" after the row is gone.
    if (!damaged)
        QVERIFY(Peer(programDatabase()).exec(QStringLiteral("DELETE FROM preset_entity WHERE name = 'Broken'")));
    ChoiceSpy chosen(&f.frame);

    // Choosing it emits nothing, yet it stays selected and can be removed.
    pickFromPopup(f.combo, QStringLiteral("Broken"));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(f.combo->currentText(), QStringLiteral("Broken"));
    QVERIFY(f.remove->isEnabled());

    // Yes removes it. In the deleted case the store holds no row, and the entry still leaves the
    // list.
    MessageBoxAnswers boxes({QMessageBox::Yes});
    QTest::mouseClick(f.remove, Qt::LeftButton);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default|Photo"));
    QCOMPARE(programStore()->names(), QStringList(QStringLiteral("Photo")));
    QCOMPARE(chosen.count(), 0);
}

// A preset whose watermark file was replaced by a FIFO: opening that for
// reading would wait for a writer, for good. Chosen in the list, the preset
// gives its options at once, without a watermark.
void TestPresets::selectorFifoStamp()
{
    // The FIFO lives in its own temporary folder, outside the stamp folder.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Named like a picture, so only its file type tells it apart.
    FifoWatchdog fifo(folder.filePath(QStringLiteral("stamp.png")));
    QVERIFY(fifo.made());
    const IQConvertSettings web = fullRecord();
    QVERIFY(programStore()->insert(QStringLiteral("Web"), web));
    // Points the stored preset's picture path at the FIFO.
    QVERIFY(Peer(programDatabase())
                .exec(QStringLiteral("UPDATE preset_entity SET stampPath = ? WHERE name = 'Web'"),
                      {folder.filePath(QStringLiteral("stamp.png"))}));
    SelectorFixture f;
    QVERIFY(f.show());
    ChoiceSpy chosen(&f.frame);

    pickFromPopup(f.combo, QStringLiteral("Web"));
    // The message says what a released watchdog means: the FIFO was opened for reading.
    QVERIFY2(!fifo.released(), "the FIFO was opened for reading");
    QCOMPARE(chosen.count(), 1);
    // Expected: every option of the preset, with no picture.
    IQConvertSettings withoutStamp = web;
    withoutStamp.stampImage = QImage();
    QCOMPARE(loadedDiff(withoutStamp, chosen.last()), QString());
}

void TestPresets::selectorDamagedDatabase_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: a folder in its place
    // 200 copies of a line of text, a file that is not an SQLite database.
    QTest::newRow("not SQLite") << QByteArray("These are no presets.\n").repeated(200);
    QTest::newRow("a folder") << QByteArray();
}

// A database that cannot be opened or written: Add tells the user once and
// names the file, which stays exactly as it was.
void TestPresets::selectorDamagedDatabase()
{
    QFETCH(QByteArray, bytes);
    // Stays in place for the whole test; its destructor brings the original database back.
    const DatabaseReplaced damaged(bytes);
    // Only a non-empty original can be written back afterwards.
    QVERIFY(damaged.saved());
    SelectorFixture f(fullRecord());
    QVERIFY(f.show());
    ChoiceSpy chosen(&f.frame);

    // Types a valid name and accepts, so the save reaches the database.
    ModalAnswer<QInputDialog> answer([](QInputDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(edit, QStringLiteral("Web"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // The stamp folder beside the program's database, listed before the Add so it can be checked
    // for a leftover picture.
    const QString stamps = QFileInfo(programDatabase()).absolutePath() + u'/' + kStamps;
    const QStringList stampsBefore = folderEntries(stamps);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QTest::mouseClick(f.add, Qt::LeftButton);
    QVERIFY(answer.seen);
    // Gives a second box time to appear, so the check for a single warning means something.
    QTest::qWait(100);

    // One warning naming the file with the platform's separators.
    QCOMPARE(boxes.texts(), QStringList(QStringLiteral("The preset could not be saved in the preset database:\n")
                                        + QDir::toNativeSeparators(programDatabase())));
    QCOMPARE(boxes.seen.first().title, QApplication::applicationDisplayName());
    QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
    // Only the fixed entries remain, and "Default" is still selected.
    QCOMPARE(comboItems(f.combo), QStringLiteral("Custom|Default"));
    QCOMPARE(f.combo->currentText(), QStringLiteral("Default"));
    QVERIFY(!f.remove->isEnabled());
    QCOMPARE(chosen.count(), 0);
    // No picture left behind for the preset that was not stored.
    QCOMPARE(folderEntries(stamps), stampsBefore);
    // The path is as the test left it: an empty folder, or a file with exactly the bytes written.
    if (bytes.isEmpty())
        QCOMPARE(folderEntries(programDatabase()), QStringList());
    else
        QCOMPARE(fileBytes(programDatabase()), bytes);
}

// Creates the application and runs every test slot of this class.
VELLUMIX_TEST_MAIN(TestPresets)
#include "tst_presets.moc"
