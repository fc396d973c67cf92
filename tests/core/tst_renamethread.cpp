/*
 * Tests the worker that renames files in place or copies them into a folder under a new numbered
 * name, and the lower-level calls that move or copy a file to a name only if it is still free.
 * RenameRun runs the worker and records its signals in the order they arrive on the test thread;
 * RenameFolders builds the source, target and outside folders. FileSystemSeam swaps in a file-move
 * seam that fakes file systems without some features and can plant an entry at a name just before
 * it is taken. dirtyPages reads Linux page-cache flags to show a copy reaches the disk before it
 * is named.
 */
#include "testfiles.h"
#include "testsupport.h"

#include "fixturebytes.h"

#include "filemoves.h"
#include "iqconvertsettings.h"
#include "iqrenamethread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Every file holds its own original name unless told otherwise, so a moved
// or copied file can be recognised by its content.
bool makeFile(const QString &folder, const QString &name, const QString &content = QString())
{
    // An empty content argument means use the name, so this helper cannot write an empty file.
    return fixtures::bytes::writeFile(folder + QLatin1Char('/') + name, (content.isEmpty() ? name : content).toUtf8());
}

// Runs the worker on its own thread and collects what it reports, in order,
// through queued connections as the browser receives them.
struct RenameRun {
    // started holds one count per renamesStarted, renamed one path per renaming signal, results
    // the list from the last renameFinished, and finishedCount how often that signal came.
    QList<int> started;
    QStringList renamed;
    QList<RenameResult> results;
    int finishedCount = 0;

    void run(IQRenameThread &worker, int stopAfterIndex = -1)
    {
        // receiver lives on the test thread, so the three recording lambdas run queued there as
        // signals arrive; it is destroyed when run returns, which disconnects them.
        QObject receiver;
        QObject::connect(&worker, &IQRenameThread::renamesStarted, &receiver,
                         [this](int count) { started.append(count); });
        QObject::connect(&worker, &IQRenameThread::renaming, &receiver,
                         [this](int, const QString &file) { renamed.append(file); });
        QObject::connect(&worker, &IQRenameThread::renameFinished, &receiver,
                         [this](const QList<RenameResult> &list) {
                             results = list;
                             ++finishedCount;
                         });
        if (stopAfterIndex >= 0) {
            // Runs on the worker's thread, like a Cancel pressed while that file is handled.
            QObject::connect(&worker, &IQRenameThread::renaming, &worker,
                             [&worker, stopAfterIndex](int index, const QString &) {
                                 if (index == stopAfterIndex)
                                     worker.stop();
                             }, Qt::DirectConnection);
        }
        worker.start();
        // QVERIFY here returns from run only. The finished signal is queued, so the thread ending
        // does not deliver it: QTRY_COMPARE spins the event loop until it arrives, and the count
        // of 1 also rules out a second one.
        QVERIFY(worker.wait(30000));
        QTRY_COMPARE(finishedCount, 1);
    }
};

} // namespace

class TestRenameThread : public QObject
{
    Q_OBJECT
private slots:
    void renames_data();
    void renames();
    void caseOnlyRename();
    void takenNames_data();
    void takenNames();
    void neverThroughAnEntry_data();
    void neverThroughAnEntry();
    void failingStepsAlone_data();
    void failingStepsAlone();
    void fallBacks_data();
    void fallBacks();
    void copyOnDiskBeforeItsName();
    void stopAfterSecondFile();
    void emptyList();
};

// Expected names are prefix, new name (or the old base name) and suffix, then _number counting
// from start, then the old extension. A taken name gains _1, _2 and so on: with Trip_2.JPG and
// Trip_2_1.JPG taken, the second file becomes Trip_2_2.JPG.
void TestRenameThread::renames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("taken"); // already in the target folder
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("expected");

    const QStringList shots{"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"};
    QTest::newRow("in place, new name")
        << int(RenameInPlace) << shots << QStringList() << QString() << QString() << "Trip" << 1
        << QStringList{"Trip_1.JPG", "Trip_2.JPG", "Trip_3.JPG"};
    QTest::newRow("in place, prefix and suffix around the old name")
        << int(RenameInPlace) << QStringList{"photo.png"} << QStringList() << "A" << "B" << QString() << 10
        << QStringList{"AphotoB_10.png"};
    QTest::newRow("in place, names taken get _n")
        << int(RenameInPlace) << shots << QStringList{"Trip_2.JPG", "Trip_2_1.JPG"} << QString() << QString()
        << "Trip" << 1 << QStringList{"Trip_1.JPG", "Trip_2_2.JPG", "Trip_3.JPG"};
    // The file's own name counts as taken, so Trip_1.JPG renamed in place to Trip_1 becomes
    // Trip_1_1.JPG.
    QTest::newRow("in place, a file already named so moves on")
        << int(RenameInPlace) << QStringList{"Trip_1.JPG"} << QStringList() << QString() << QString() << "Trip"
        << 1 << QStringList{"Trip_1_1.JPG"};
    QTest::newRow("in place, no dot in the name")
        << int(RenameInPlace) << QStringList{"README"} << QStringList() << QString() << QString() << QString()
        << 1 << QStringList{"README_1"};
    // A new name of .. is not used as a name; the base name a:b is kept instead.
    QTest::newRow("in place, new name .. falls back to the file's name")
        << int(RenameInPlace) << QStringList{"a:b.png"} << QStringList() << QString() << QString() << ".."
        << 1 << QStringList{"a:b_1.png"};
    QTest::newRow("copy into a folder")
        << int(RenameCopyToFolder) << shots << QStringList() << QString() << QString() << "Trip" << 1
        << QStringList{"Trip_1.JPG", "Trip_2.JPG", "Trip_3.JPG"};
    // Only the file whose name is taken gains _1; the numbers of the others do not shift.
    QTest::newRow("copy, names taken get _n")
        << int(RenameCopyToFolder) << shots << QStringList{"Trip_1.JPG"} << QString() << QString() << "Trip" << 1
        << QStringList{"Trip_1_1.JPG", "Trip_2.JPG", "Trip_3.JPG"};
}

void TestRenameThread::renames()
{
    QFETCH(int, mode);
    QFETCH(QStringList, files);
    QFETCH(QStringList, taken);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sourceFolder = dir.filePath("src");
    // In place the target folder is the source folder, and the worker gets an empty output folder.
    const QString outputFolder = mode == RenameInPlace ? sourceFolder : dir.filePath("out");
    QVERIFY(QDir().mkpath(sourceFolder));
    QVERIFY(QDir().mkpath(outputFolder));
    QStringList paths;
    for (const QString &name : files) {
        QVERIFY(makeFile(sourceFolder, name));
        paths.append(sourceFolder + QLatin1Char('/') + name);
    }
    for (const QString &name : taken)
        QVERIFY(makeFile(outputFolder, name, "taken " + name));

    IQConvertSettings settings;
    settings.renameEnabled = false; // not consulted: the rename fields always apply
    settings.renamePrefix = prefix;
    settings.renameSuffix = suffix;
    settings.renameNewName = newName;
    settings.renameStartNumber = start;
    IQRenameThread worker(paths, &settings, mode == RenameInPlace ? QString() : outputFolder, mode);
    RenameRun run;
    run.run(worker);

    // Every file's content is its old name, so the content at each target proves which file landed
    // there; the source remains only for a copy.
    QCOMPARE(run.started, QList<int>{int(files.size())});
    QCOMPARE(run.renamed, paths);
    QCOMPARE(run.results.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const RenameResult &result = run.results.at(i);
        QCOMPARE(result.source, paths.at(i));
        QCOMPARE(result.target, outputFolder + QLatin1Char('/') + expected.at(i));
        QCOMPARE(result.mode, mode);
        QVERIFY(result.success);
        QCOMPARE(testsupport::fileBytes(result.target), files.at(i).toUtf8());
        QCOMPARE(QFile::exists(result.source), mode == RenameCopyToFolder);
    }
    for (const QString &name : taken)
        QCOMPARE(testsupport::fileBytes(outputFolder + '/' + name), ("taken " + name).toUtf8());
}

void TestRenameThread::caseOnlyRename()
{
    // On a case-sensitive file system IMG_1.jpg and img_1.jpg are two names.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFile(dir.path(), "IMG_1.jpg"));
    IQConvertSettings settings;
    settings.renameNewName = "img";
    settings.renameStartNumber = 1;
    IQRenameThread worker({dir.filePath("IMG_1.jpg")}, &settings, QString(), RenameInPlace);
    RenameRun run;
    run.run(worker);

    QCOMPARE(run.results.size(), 1);
    QCOMPARE(run.results.first().target, dir.filePath("img_1.jpg"));
    QVERIFY(run.results.first().success);
    // The only entry left is img_1.jpg with the old content, and the target is not img_1_1.jpg, so
    // the old upper-case name did not count as taken.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"img_1.jpg"});
    QCOMPARE(testsupport::fileBytes(dir.filePath("img_1.jpg")), QByteArray("IMG_1.jpg"));
}

namespace {

// The kinds of entry testsupport::makeEntry can put at a name; links point into the outside
// folder.
const QStringList occupantKinds{"file", "folder", "link to a file", "dangling link", "link to a folder"};

// src holding IMG_1.JPG, the folder its new name goes to (src itself for a
// rename in place) and a folder outside that links point into.
struct RenameFolders {
    QTemporaryDir dir;
    // Members initialise in declaration order: dir exists before the paths use it, and mode,
    // declared before targetFolder, is set by the constructor before targetFolder's initialiser
    // reads it. Reordering these fields would break that.
    int mode;
    QString sourceFolder = dir.filePath("src");
    QString targetFolder = mode == RenameInPlace ? sourceFolder : dir.filePath("out");
    QString outside = dir.filePath("outside");
    QString source = sourceFolder + "/IMG_1.JPG";

    explicit RenameFolders(int mode) : mode(mode) {}

    bool make()
    {
        // Each step runs only if the ones before it succeeded.
        return dir.isValid() && QDir().mkpath(sourceFolder) && QDir().mkpath(targetFolder)
            && testsupport::makeOutsideFolder(outside) && makeFile(sourceFolder, "IMG_1.JPG");
    }

    // Renames or copies the source to Trip_1.JPG, or the next free name.
    QList<RenameResult> renameToTrip()
    {
        // Only the new name and start number are set, so the first name tried is Trip_1.JPG.
        IQConvertSettings settings;
        settings.renameNewName = "Trip";
        settings.renameStartNumber = 1;
        IQRenameThread worker({source}, &settings, mode == RenameInPlace ? QString() : targetFolder, mode);
        RenameRun run;
        run.run(worker);
        return run.results;
    }
};

// The moves meet the file system the seam makes of the real one while this
// lives, and plant runs each time a move is about to take a name.
class FileSystemSeam
{
public:
    // The constructor installs the new seam and keeps the one it replaces; the destructor puts
    // that back, so the fake lasts only as long as this object. Copying is deleted so the previous
    // seam is never restored twice.
    FileSystemSeam(bool noRenameFlag, int linkError, std::function<void(const QString &)> plant = {})
    {
        FileMoveSeam seam;
        seam.noRenameFlag = noRenameFlag;
        seam.linkError = linkError;
        seam.beforeTakingName = std::move(plant);
        previous = setFileMoveSeam(seam);
    }
    ~FileSystemSeam() { setFileMoveSeam(previous); }
    FileSystemSeam(const FileSystemSeam &) = delete;
    FileSystemSeam &operator=(const FileSystemSeam &) = delete;

private:
    FileMoveSeam previous;
};

// How many of the file's pages in the page cache still wait to be written,
// from the kernel's page flags; -1 where they cannot be read (not root).
int dirtyPages(const QString &path)
{
    // In each pagemap entry bit 63 marks a page that is present and the low 55 bits give its frame
    // number; bit 4 of the frame's flags marks it dirty. A zero frame is what an unprivileged
    // reader sees, so it counts as unreadable.
    constexpr quint64 presentBit = 1ULL << 63;
    constexpr quint64 frameMask = (1ULL << 55) - 1;
    constexpr quint64 dirtyFlag = 1ULL << 4;
    QFile file(path);
    // An empty file cannot be mapped, so it gives -1 as well.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return -1;
    const qint64 size = file.size();
    uchar *map = file.map(0, size);
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    const int pageFlags = ::open("/proc/kpageflags", O_RDONLY | O_CLOEXEC);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    int dirty = 0;
    // The first page that cannot be resolved sets dirty to -1, which ends the loop and becomes the
    // result.
    for (qint64 offset = 0; map && pagemap >= 0 && pageFlags >= 0 && dirty >= 0 && offset < size;
         offset += pageSize) {
        // A volatile read faults the page in, so pagemap lists it as present.
        const volatile uchar touched = map[offset];
        Q_UNUSED(touched);
        quint64 entry = 0;
        quint64 flags = 0;
        // pagemap holds one 8-byte entry per virtual page, at the page's address divided by the
        // page size, times 8; kpageflags is indexed the same way by frame number.
        const off_t slot = off_t(quintptr(map + offset) / quintptr(pageSize) * sizeof entry);
        if (::pread(pagemap, &entry, sizeof entry, slot) != sizeof entry || !(entry & presentBit)
            || (entry & frameMask) == 0
            || ::pread(pageFlags, &flags, sizeof flags, off_t((entry & frameMask) * sizeof flags)) != sizeof flags)
            dirty = -1;
        else if (flags & dirtyFlag)
            ++dirty;
    }
    if (pagemap >= 0)
        ::close(pagemap);
    if (pageFlags >= 0)
        ::close(pageFlags);
    return map ? dirty : -1;
}

} // namespace

void TestRenameThread::takenNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("occupant"); // the entry at the first new name
    // Each mode gets a free row and one row per occupant kind, twelve rows in all.
    for (const int mode : {int(RenameInPlace), int(RenameCopyToFolder)}) {
        const QString modeName = mode == RenameInPlace ? QStringLiteral("in place") : QStringLiteral("copy");
        for (const QString &occupant : QStringList{"free"} + occupantKinds)
            QTest::newRow(qPrintable(modeName + QStringLiteral(", ") + occupant)) << mode << occupant;
    }
}

// Every entry takes its name, links that point nowhere included: the file
// gets the next free name, arrives there as a file of its own, and nothing
// a link points to changes.
void TestRenameThread::takenNames()
{
    QFETCH(int, mode);
    QFETCH(QString, occupant);

    RenameFolders folders(mode);
    QVERIFY(folders.make());
    const QString occupied = folders.targetFolder + "/Trip_1.JPG";
    QVERIFY(testsupport::makeEntry(occupied, occupant, folders.outside));
    // The occupant's state and the outside folder are captured first, so a change made through a
    // link would show.
    const QString occupiedBefore = testsupport::entryState(occupied);
    const QStringList outsideBefore = testsupport::folderState(folders.outside);

    const QList<RenameResult> results = folders.renameToTrip();

    QCOMPARE(results.size(), 1);
    const RenameResult &result = results.first();
    QVERIFY(result.success);
    QCOMPARE(result.target, folders.targetFolder + (occupant == "free" ? "/Trip_1.JPG" : "/Trip_1_1.JPG"));
    // This is the state expected of a regular file holding the source's bytes, so a link or folder
    // at the target would fail it.
    QCOMPARE(testsupport::entryState(result.target), "file " + QString::fromLatin1(QByteArray("IMG_1.JPG").toHex()));
    if (occupant != "free")
        QCOMPARE(testsupport::entryState(occupied), occupiedBefore);
    QCOMPARE(QFile::exists(folders.source), mode == RenameCopyToFolder);
    QCOMPARE(testsupport::folderState(folders.outside), outsideBefore);
}

void TestRenameThread::neverThroughAnEntry_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("occupant");
    // Two operations times five occupant kinds give ten rows, with no free name among them.
    for (const bool copy : {false, true}) {
        for (const QString &occupant : occupantKinds)
            QTest::newRow(qPrintable((copy ? QStringLiteral("copy onto ") : QStringLiteral("move onto ")) + occupant))
                << copy << occupant;
    }
}

// A name taken after it was found free (by another program, say): the move
// or copy fails, and neither the source, nor the entry there, nor what a
// link there points to changes. No copy goes through a link, and no
// temporary file stays behind.
void TestRenameThread::neverThroughAnEntry()
{
    QFETCH(bool, copy);
    QFETCH(QString, occupant);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("photos");
    const QString outside = dir.filePath("outside");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(testsupport::makeOutsideFolder(outside));
    QVERIFY(makeFile(folder, "IMG_1.JPG"));
    const QString target = folder + "/Trip_1.JPG";
    QVERIFY(testsupport::makeEntry(target, occupant, outside));
    const QStringList folderBefore = testsupport::folderState(folder);
    const QStringList outsideBefore = testsupport::folderState(outside);

    const QString source = folder + "/IMG_1.JPG";
    // The target is already taken when the call is made, which stands for a name taken after the
    // worker found it free. Both calls must refuse, and equal folder states mean the source
    // stayed, the occupant is untouched and no temporary entry remains.
    QVERIFY(!(copy ? copyToFreeName(source, target) : moveToFreeName(source, target)));
    QCOMPARE(testsupport::folderState(folder), folderBefore);
    QCOMPARE(testsupport::folderState(outside), outsideBefore);
}

void TestRenameThread::failingStepsAlone_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QList<bool>>("expected");

    // The list holds one success flag per file. In place only the broken file fails and the others
    // still go through; a copy with an unusable output folder fails all three.
    QTest::newRow("in place, second folder replaced by a regular file")
        << int(RenameInPlace) << "folder is a file" << QList<bool>{true, false, true};
    QTest::newRow("in place, second file gone")
        << int(RenameInPlace) << "file gone" << QList<bool>{true, false, true};
    QTest::newRow("copy, empty output folder")
        << int(RenameCopyToFolder) << "no output folder" << QList<bool>{false, false, false};
    QTest::newRow("copy, missing output folder")
        << int(RenameCopyToFolder) << "missing output folder" << QList<bool>{false, false, false};
    QTest::newRow("copy, output folder is a regular file")
        << int(RenameCopyToFolder) << "output folder is a file" << QList<bool>{false, false, false};
}

void TestRenameThread::failingStepsAlone()
{
    QFETCH(int, mode);
    QFETCH(QString, breakage);
    QFETCH(QList<bool>, expected);

    // One file per folder, so a single folder can be broken.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (int i = 1; i <= 3; ++i) {
        const QString folder = dir.filePath(QString("d%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(makeFile(folder, QString("pic%1.png").arg(i)));
        paths.append(folder + QString("/pic%1.png").arg(i));
    }
    QString outputFolder = dir.filePath("out");
    QVERIFY(QDir().mkpath(outputFolder));
    // d2 becomes a regular file, so d2/pic2.png cannot exist; its content "d2" is checked at the
    // end to show it was left alone.
    if (breakage == "folder is a file") {
        QVERIFY(QDir(dir.filePath("d2")).removeRecursively());
        QVERIFY(makeFile(dir.path(), "d2"));
    } else if (breakage == "file gone") {
        QVERIFY(QFile::remove(paths.at(1)));
    } else if (breakage == "no output folder") {
        outputFolder.clear();
    } else if (breakage == "missing output folder") {
        outputFolder = dir.filePath("nowhere");
    } else if (breakage == "output folder is a file") {
        QVERIFY(makeFile(dir.path(), "plain"));
        outputFolder = dir.filePath("plain");
    }

    IQConvertSettings settings;
    // A name nobody else uses: an empty output folder must not put it at the root.
    settings.renameNewName = "vellumix-rename-probe";
    IQRenameThread worker(paths, &settings, outputFolder, mode);
    RenameRun run;
    run.run(worker);

    QCOMPARE(run.results.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const RenameResult &result = run.results.at(i);
        QCOMPARE(result.success, expected.at(i));
        if (result.success)
            QCOMPARE(testsupport::fileBytes(result.target), QString("pic%1.png").arg(i + 1).toUtf8());
    }
    // None of the three numbered probe names may appear at the file system root.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!QFile::exists(QString("/vellumix-rename-probe_%1.png").arg(i)));
    if (breakage == "folder is a file")
        QCOMPARE(testsupport::fileBytes(dir.filePath("d2")), QByteArray("d2"));
}

void TestRenameThread::fallBacks_data()
{
    QTest::addColumn<bool>("noRenameFlag");
    QTest::addColumn<int>("linkError");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("taken"); // "free", "before the look" or "between the look and the move"
    QTest::addColumn<QString>("occupant");

    // Every row fakes a file system without the rename flag; linkError 0 keeps hard links working,
    // EPERM and EOPNOTSUPP make them fail with that error.
    const struct {
        const char *name;
        bool noRenameFlag;
        int linkError;
    } fileSystems[] = {
        {"no rename flag", true, 0},
        {"no hard links (EPERM)", true, EPERM},
        {"no hard links (EOPNOTSUPP)", true, EOPNOTSUPP},
    };
    const struct {
        const char *taken;
        const char *occupant;
    } names[] = {
        {"free", ""},
        {"before the look", "dangling link"},
        {"between the look and the move", "file"},
        {"between the look and the move", "dangling link"},
    };
    // Three file systems times two modes times four name cases give 24 rows.
    for (const auto &fileSystem : fileSystems) {
        for (const int mode : {int(RenameInPlace), int(RenameCopyToFolder)}) {
            for (const auto &name : names) {
                QTest::addRow("%s, %s, %s %s", fileSystem.name, mode == RenameInPlace ? "move" : "copy", name.taken,
                              name.occupant)
                    << fileSystem.noRenameFlag << fileSystem.linkError << mode << QString::fromLatin1(name.taken)
                    << QString::fromLatin1(name.occupant);
            }
        }
    }
}

// Where the file system lacks what the first way of moving needs, the next
// one takes over and still never replaces an entry: a name taken before the
// worker looks gives the next free name, and one taken after it looked (by
// another program, say) stays as it is while the step fails.
void TestRenameThread::fallBacks()
{
    QFETCH(bool, noRenameFlag);
    QFETCH(int, linkError);
    QFETCH(int, mode);
    QFETCH(QString, taken);
    QFETCH(QString, occupant);

    RenameFolders folders(mode);
    QVERIFY(folders.make());
    const QString firstName = folders.targetFolder + "/Trip_1.JPG";
    if (taken == "before the look")
        QVERIFY(testsupport::makeEntry(firstName, occupant, folders.outside));
    const bool plantLate = taken == "between the look and the move";
    int moves = 0;
    QString planted; // the state of what was planted, as it was
    // The plant hook counts each attempt to take a name and, only in the late case and only the
    // first time, plants the occupant at the target and records its state right after planting.
    const FileSystemSeam seam(noRenameFlag, linkError, [&](const QString &target) {
        ++moves;
        if (plantLate && planted.isEmpty() && testsupport::makeEntry(target, occupant, folders.outside))
            planted = testsupport::entryState(target);
    });
    const QStringList outsideBefore = testsupport::folderState(folders.outside);

    const QList<RenameResult> results = folders.renameToTrip();

    // Exactly one attempt to take a name, even when Trip_1.JPG was taken beforehand: that name is
    // passed over before any move, not tried and retried.
    QCOMPARE(moves, 1);
    QCOMPARE(!planted.isEmpty(), plantLate);
    QCOMPARE(results.size(), 1);
    const RenameResult &result = results.first();
    const QString contentState = "file " + QString::fromLatin1(QByteArray("IMG_1.JPG").toHex());
    QStringList expectedEntries{"Trip_1.JPG"};
    if (plantLate) {
        // When the name was taken late the step fails, reports the first name as its target,
        // leaves the planted entry as it was and the source with its content.
        QVERIFY(!result.success);
        QCOMPARE(result.target, firstName);
        QCOMPARE(testsupport::entryState(firstName), planted);
        QCOMPARE(testsupport::entryState(folders.source), contentState);
    } else {
        QVERIFY(result.success);
        QCOMPARE(result.target, folders.targetFolder + (taken == "free" ? "/Trip_1.JPG" : "/Trip_1_1.JPG"));
        QCOMPARE(testsupport::entryState(result.target), contentState);
        QCOMPARE(QFile::exists(folders.source), mode == RenameCopyToFolder);
        if (taken != "free")
            expectedEntries << "Trip_1_1.JPG";
    }
    // Nothing else in the folder: no claim, link or copy left on the way.
    if (mode == RenameInPlace && plantLate)
        expectedEntries << "IMG_1.JPG";
    expectedEntries.sort();
    // Hidden and System are included so dot-files and dangling links left behind would appear in
    // the listing.
    QCOMPARE(QDir(folders.targetFolder)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
             expectedEntries);
    QCOMPARE(testsupport::folderState(folders.outside), outsideBefore);
}

// A copy is on the disk before it takes its name, so that after a power cut
// the name holds the whole copy or nothing at all. Read from the kernel's page
// flags at the moment the copy is moved to its name.
void TestRenameThread::copyOnDiskBeforeItsName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    struct statfs fileSystem {};
    QVERIFY(::statfs(QFile::encodeName(dir.path()).constData(), &fileSystem) == 0);
    // On tmpfs and ramfs nothing is ever written out, so dirty pages would never reach zero.
    if (fileSystem.f_type == TMPFS_MAGIC || fileSystem.f_type == RAMFS_MAGIC)
        QSKIP("memory file systems keep every page unwritten");
    // The probe: written pages show as dirty until they are synced.
    const QByteArray content = QByteArray(1 << 20, 'c');
    QFile probe(dir.filePath("probe"));
    // 1 MiB is written and flushed to the kernel without syncing; its pages must show dirty, and
    // then none after fdatasync, before the measure is trusted.
    QVERIFY(probe.open(QIODevice::WriteOnly) && probe.write(content) == content.size() && probe.flush());
    if (dirtyPages(probe.fileName()) <= 0)
        QSKIP("the kernel's page flags cannot be read here, or writes reach the disk at once");
    QCOMPARE(::fdatasync(probe.handle()), 0);
    QCOMPARE(dirtyPages(probe.fileName()), 0);
    probe.close();

    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(fixtures::bytes::writeFile(dir.filePath("IMG_1.JPG"), content));
    // -2 stays only if the hook never saw exactly one temporary copy, which tells that case apart
    // from -1, unreadable flags.
    int dirtyAtMove = -2;
    const FileSystemSeam seam(false, 0, [&](const QString &) {
        // The temporary copy is the single hidden .vellumix-copy-* file in the output folder at
        // the moment its name is about to be taken.
        const QStringList waiting = QDir(out).entryList({".vellumix-copy-*"}, QDir::Files | QDir::Hidden);
        if (waiting.size() == 1)
            dirtyAtMove = dirtyPages(QDir(out).filePath(waiting.first()));
    });
    QVERIFY(copyToFreeName(dir.filePath("IMG_1.JPG"), out + "/Trip_1.JPG"));
    QCOMPARE(dirtyAtMove, 0);
    QCOMPARE(testsupport::fileBytes(out + "/Trip_1.JPG"), content);
}

void TestRenameThread::stopAfterSecondFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(makeFile(dir.path(), QString("IMG_%1.JPG").arg(i)));
        paths.append(dir.filePath(QString("IMG_%1.JPG").arg(i)));
    }
    IQConvertSettings settings;
    settings.renameNewName = "Trip";
    IQRenameThread worker(paths, &settings, QString(), RenameInPlace);
    RenameRun run;
    // Stop is called while the second file (index 1) is being handled; that file still finishes,
    // and no later file is touched.
    run.run(worker, 1);

    // renamesStarted still reports all five files. The default start number gives Trip_1 and
    // Trip_2, and the last three keep their names.
    QCOMPARE(run.started, QList<int>{5});
    QCOMPARE(run.renamed, paths.mid(0, 2));
    QCOMPARE(run.results.size(), 2);
    QVERIFY(run.results.at(0).success && run.results.at(1).success);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"IMG_3.JPG", "IMG_4.JPG", "IMG_5.JPG", "Trip_1.JPG", "Trip_2.JPG"}));
}

void TestRenameThread::emptyList()
{
    IQConvertSettings settings;
    IQRenameThread worker({}, &settings, QString(), RenameInPlace);
    RenameRun run;
    run.run(worker);
    // An empty list still reports a start with count 0 and one finished signal, which run already
    // waits for, with no results.
    QCOMPARE(run.started, QList<int>{0});
    QVERIFY(run.renamed.isEmpty());
    QVERIFY(run.results.isEmpty());
}

// The test class is declared in this .cpp, so its moc output must be included here.
VELLUMIX_TEST_MAIN(TestRenameThread)
#include "tst_renamethread.moc"
