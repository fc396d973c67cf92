// Temporary files left in an output folder by a run that was killed: the next
// batch, Save As or icon composing into that folder removes those that no
// writer holds locked any more, and nothing else, whatever process ids their
// names carry.
#include "atomicimagewrite.h"
#include "batchoutputoptions.h"
#include "dialogtest.h"
#include "exportoptions.h"
#include "filemoves.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqexportthread.h"
#include "iqgifskisavinghelper.h"
#include "iqiconcomposerdialog.h"
#include "iqimagefile.h"
#include "lockedtemporary.h"
#include "messageboxanswers.h"
#include "onefilebatch.h"
#include "staletemporaries.h"
#include "temporaryhostname.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace testsupport;

namespace {

// A child process that exists until the object goes (or, with exitAtOnce,
// one that has already exited and been reaped: its id names no process).
// It keeps every descriptor this process had open when it was made, and so
// the locks on them.
class ChildProcess
{
public:
    explicit ChildProcess(bool exitAtOnce)
    {
        const pid_t parent = ::getpid();
        pid = ::fork();
        if (pid == 0) {
            // It holds this process's output pipes: were it to outlive a
            // test that crashed, CTest would wait on them for ever.
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
                ::_exit(0);
            if (!exitAtOnce)
                ::pause();
            ::_exit(0);
        }
        if (pid > 0 && exitAtOnce)
            reap();
    }
    ~ChildProcess()
    {
        if (pid > 0 && !reaped) {
            ::kill(pid, SIGKILL);
            reap();
        }
    }
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    QString id() const { return QString::number(pid); }

private:
    void reap()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        reaped = true;
    }

    pid_t pid = -1;
    bool reaped = false;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A writer's lock on a file, as our writers take it; -1 when it cannot be had.
int lockAsWriter(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (handle >= 0 && ::fcntl(handle, F_OFD_SETLK, &lock) == 0)
        return handle;
    if (handle >= 0)
        ::close(handle);
    return -1;
}

// Names: a batch's folder of names (see BatchNames), with two of them.
enum class Entry { File, Folder, Link, Names };

struct Fixture
{
    QString name;
    Entry kind;
    bool locked; // a writer in another process holds its lock
    bool removed;
};

// The folder as killed runs, running writers and everybody else might leave
// it. "%dead" is the id of a process that has gone, "%live" that of one that
// is running (neither of them the writer); "%host" is this machine's name as
// our temporaries carry it, "%other" that of another machine writing into
// the same folder.
const QList<Fixture> &fixtures()
{
    static const QList<Fixture> list = {
        // Writers gone, whatever their ids name now.
        {".vellumix-save-%host-%dead-AbCdEfGh1234", Entry::File, false, true},
        {".gifski-%host-%dead-Ab12Cd34Ef56", Entry::File, false, true},
        {".vellumix-copy-%host-%dead-Xy34Zw56Uv78", Entry::File, false, true},
        {".vellumix-save-%host-%live-AbCdEfGh1234", Entry::File, false, true},
        {".gifski-%host-%self-Ab12Cd34Ef56", Entry::File, false, true},
        // A batch that is gone: its file, its outputs and its names.
        {".vellumix-%host-%dead-3fa9c01d", Entry::File, false, true},
        {".vellumix-%host-%dead-3fa9c01d-0-0.jpg", Entry::File, false, true},
        {".vellumix-%host-%dead-3fa9c01d-12-3.webp", Entry::File, false, true},
        {".vellumix-%host-%dead-3fa9c01d-names", Entry::Names, false, true},
        // Writers still at work, in a pid namespace of their own or whose
        // ids were taken since: their ids say nothing.
        {".vellumix-save-%host-%dead-LiveLiveLive", Entry::File, true, false},
        {".gifski-%host-%dead-LiveLiveLive", Entry::File, true, false},
        {".vellumix-copy-%host-%live-LiveLiveLive", Entry::File, true, false},
        {".vellumix-%host-%dead-77aa", Entry::File, true, false},
        {".vellumix-%host-%dead-77aa-0-0.jpg", Entry::File, false, false},
        {".vellumix-%host-%dead-77aa-names", Entry::Names, false, false},
        // Another machine's, gone or not: its lock need not show here.
        {".vellumix-%other-%dead-3fa9c01d", Entry::File, false, false},
        {".vellumix-%other-%dead-3fa9c01d-0-0.jpg", Entry::File, false, false},
        {".vellumix-%other-%dead-3fa9c01d-names", Entry::Names, false, false},
        {".vellumix-save-%other-%dead-AbCdEfGh1234", Entry::File, false, false},
        {".gifski-%other-%dead-Ab12Cd34Ef56", Entry::File, false, false},
        {".vellumix-copy-%other-%dead-Xy34Zw56Uv78", Entry::File, false, false},
        // Names of older versions, which held no lock: nothing tells.
        {".vellumix-%host-%dead-5eed-0-0.jpg", Entry::File, false, false},
        {".vellumix-save-%host-%dead-AbCdEf", Entry::File, false, false},
        {".gifski-%host-%dead-Ab12Cd", Entry::File, false, false},
        {".vellumix-copy-%host-%dead-Xy34Zw", Entry::File, false, false},
        {".vellumix-%dead-3fa9c01d-0-0.jpg", Entry::File, false, false},
        {".vellumix-%dead-3fa9c01d-1-0.tif.AbCdEf", Entry::File, false, false},
        {".gifski-%dead-Ab12Cd", Entry::File, false, false},
        {".vellumix-3fa9c01d-0-0.jpg", Entry::File, false, false},
        {".vellumix-copy-Xy34Zw", Entry::File, false, false},
        {".vellumix-%host-%dead-5eed-names", Entry::Names, false, false},
        // Almost ours.
        {".vellumix-%host-%dead-3fa9c01d-0-0.jpg.bak", Entry::File, false, false},
        {"x.vellumix-%host-%dead-3fa9c01d-0-0.jpg", Entry::File, false, false},
        {".vellumix-%host-%dead-3fa9c01d-0.jpg", Entry::File, false, false},
        {".gifski-%host-%dead-Ab12Cd34Ef567", Entry::File, false, false},
        {".vellumix-save-%host-%dead-AbCdEfGh1234.jpg", Entry::File, false, false},
        {".vellumix-%host-%dead-3fa9c01d-2-0.png", Entry::Folder, false, false},
        {".vellumix-%host-%dead-3fa9c01d-3-0.png", Entry::Link, false, false},
        {".vellumix-save-%host-%dead-LinkLinkLink", Entry::Link, false, false},
        {"photo.jpg", Entry::File, false, false},
    };
    return list;
}

// Another machine's name, as its temporaries carry it.
QString otherHost()
{
    return temporaryHostName() == QLatin1String("darkroom") ? QStringLiteral("studio") : QStringLiteral("darkroom");
}

class TemporaryFolder
{
public:
    TemporaryFolder() : dead(true), live(false)
    {
        outside = root.filePath("outside.png");
        writeFile(outside, "outside");
        QDir().mkpath(root.filePath("out"));
        std::vector<int> locks;
        for (const Fixture &fixture : fixtures()) {
            const QString path = QDir(folder()).filePath(named(fixture.name));
            make(path, fixture.kind);
            if (fixture.locked)
                locks.push_back(lockAsWriter(path));
        }
        // From here the locks are the holder's alone.
        holder = std::make_unique<ChildProcess>(false);
        for (const int handle : locks) {
            allLocked = allLocked && handle >= 0;
            ::close(handle);
        }
    }

    QString folder() const { return root.filePath("out"); }
    QString outsideFile() const { return outside; }
    bool locksHeld() const { return allLocked; }

    QString named(QString name) const
    {
        return name.replace("%dead", dead.id())
            .replace("%live", live.id())
            .replace("%self", QString::number(QCoreApplication::applicationPid()))
            .replace("%host", temporaryHostName())
            .replace("%other", otherHost());
    }

    // Every fixture that must stay, and the given outputs.
    QStringList expectedEntries(const QStringList &outputs, bool anyRemoved) const
    {
        QStringList entries = outputs;
        for (const Fixture &fixture : fixtures()) {
            if (!fixture.removed || !anyRemoved)
                entries << named(fixture.name);
        }
        entries.sort();
        return entries;
    }

    QStringList entries() const
    {
        QStringList list = folderEntries(folder());
        list.sort();
        return list;
    }

private:
    void make(const QString &path, Entry kind)
    {
        switch (kind) {
        case Entry::File:
            writeFile(path, "left over");
            break;
        case Entry::Folder:
            QDir().mkpath(path);
            break;
        case Entry::Link:
            QFile::link(outside, path);
            break;
        case Entry::Names:
            QDir().mkpath(path);
            writeFile(path + "/x.png", "");
            writeFile(path + "/X.JPG", "3");
            break;
        }
    }

    QTemporaryDir root;
    QString outside;
    ChildProcess dead;
    ChildProcess live;
    std::unique_ptr<ChildProcess> holder;
    bool allLocked = true;
};

QString writeSource(const QTemporaryDir &dir)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath("source.png");
    return image.save(path, "PNG") ? path : QString();
}

// A Save As of the current frame into folder, under name.png.
bool saveAs(const QString &source, const QString &folder, const QString &name)
{
    IQConvertSettings settings;
    IQImageFile document(source);
    ExportOptions options;
    options.exportOption = ExportCurrentFrame;
    options.format = OutputPng;
    options.outputDir = folder;
    options.name = name;
    IQExportThread worker(&document, &settings, QImage(), options);
    bool saved = false;
    QObject::connect(&worker, &IQExportThread::saveFinished, &worker,
                     [&](IQImageFile *, const QString &, bool result) { saved = result; }, Qt::DirectConnection);
    worker.run();
    return saved;
}

bool batch(const QString &source, const QString &folder)
{
    BatchOutputOptions options;
    options.outputDir = folder;
    options.format = OutputPng;
    options.overwrite = false;
    return convertOneFile(source, options);
}

// The icon composer's Save, answered with name in folder.
bool composeIcon(const QString &folder, const QString &name)
{
    QImage square(64, 64, QImage::Format_ARGB32);
    square.fill(Qt::blue);
    IQIconComposerDialog dialog(square, 0);
    dialog.show();
    ChooserLook look;
    ModalAnswer<QFileDialog> chooser(chooseIn(look, folder, name));
    MessageBoxAnswers boxes;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("convertButton")), Qt::LeftButton);
    return chooser.seen && boxes.seen.isEmpty();
}

// The hidden entries of a folder: our temporaries while a write runs.
QStringList hiddenEntries(const QString &folder)
{
    return folderEntries(folder).filter(QRegularExpression(QStringLiteral("^\\.")));
}

// Gives every entry the pid part `to` where it has `from`; false when one
// cannot be renamed.
bool renamePid(const QString &folder, const QStringList &entries, const QString &from, const QString &to)
{
    for (const QString &entry : entries) {
        QString renamed = entry;
        renamed.replace(from, to);
        if (!QFile::rename(QDir(folder).filePath(entry), QDir(folder).filePath(renamed)))
            return false;
    }
    return true;
}

// Restores the lock seam however the test ends.
struct LockFailure
{
    explicit LockFailure(int error) : previous(setTemporaryLockFailure(error)) {}
    ~LockFailure() { setTemporaryLockFailure(previous); }
    const int previous;
};

// The same for the writer's first lock alone: a batch's lock on its stem's
// file, a Save As's on its temporary.
struct FirstLockFailure
{
    explicit FirstLockFailure(int error) { failNextWriterLock(error); }
    ~FirstLockFailure() { failNextWriterLock(0); }
};

// The first line the process says, or an empty one once it has ended
// without a word.
QByteArray firstLine(QProcess &process)
{
    QElapsedTimer waited;
    waited.start();
    // A bound for a stuck writer only; it says "ready" in well under a second.
    while (!process.canReadLine() && process.state() != QProcess::NotRunning && waited.elapsed() < 120000)
        process.waitForReadyRead(1000);
    return process.readLine().trimmed();
}

// Who runs a clean-up that mode bits must stop: this process's user, or,
// where that is root, whom they stop nothing, a user of no rights.
struct Cleaner
{
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    bool found = true;
};

Cleaner cleaner()
{
    Cleaner who;
    if (!runningAsRoot())
        return who;
    const passwd *nobody = ::getpwnam("nobody");
    who.found = nobody != nullptr;
    if (nobody) {
        who.uid = nobody->pw_uid;
        who.gid = nobody->pw_gid;
    }
    return who;
}

// A new file of `who` that its owner may write and nobody read, as the
// temporary of a write taking the place of such a file is made. Returns the
// descriptor it was made with, open for reading and writing as its writer
// holds it, or -1.
int makeWriteOnly(const QString &path, const Cleaner &who)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0200);
    if (handle >= 0 && (::fchown(handle, who.uid, who.gid) != 0 || ::fchmod(handle, 0200) != 0)) {
        ::close(handle);
        return -1;
    }
    return handle;
}

// Locks the whole file as a writer does; false when it cannot.
bool holdAsWriter(int handle)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return handle >= 0 && ::fcntl(handle, F_OFD_SETLK, &lock) == 0;
}

} // namespace

class TestStaleTemporaries : public QObject
{
    Q_OBJECT

private slots:
    void removedWhenWritingStarts_data();
    void removedWhenWritingStarts();
    void outputNamedLikeTemporary_data();
    void outputNamedLikeTemporary();
    void everyTemporaryIsLocked_data();
    void everyTemporaryIsLocked();
    void writerInAnotherPidNamespace_data();
    void writerInAnotherPidNamespace();
    void unreadableTemporaries_data();
    void unreadableTemporaries();
};

void TestStaleTemporaries::removedWhenWritingStarts_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("lockError"); // what the locks fail with; 0: none
    QTest::addColumn<bool>("everyLock"); // or the writer's first alone
    QTest::newRow("batch") << "batch" << 0 << true;
    QTest::newRow("save as") << "save as" << 0 << true;
    QTest::newRow("icon composer") << "icon" << 0 << true;
    // Nothing tells a live writer's file there: nothing goes, and the file
    // is written unlocked.
    QTest::newRow("save as, file system without locks") << "save as" << ENOLCK << true;
    QTest::newRow("save as, file system without a lock operation") << "save as" << EOPNOTSUPP << true;
    QTest::newRow("batch, its own lock without locks") << "batch" << ENOLCK << false;
    // Locks work there, but this one could not be had: an unlocked file
    // would look left behind to another run, so nothing is written.
    QTest::newRow("batch, lock failing otherwise") << "batch" << EIO << true;
    QTest::newRow("save as, lock failing otherwise") << "save as" << EIO << true;
    QTest::newRow("icon composer, lock failing otherwise") << "icon" << EIO << true;
    // The batch's outputs are its stem's: they are not written without it,
    // even when the savers' own locks work.
    QTest::newRow("batch, its own lock failing otherwise") << "batch" << EIO << false;
}

void TestStaleTemporaries::removedWhenWritingStarts()
{
    QFETCH(QString, writer);
    QFETCH(int, lockError);
    QFETCH(bool, everyLock);
    TemporaryFolder folder;
    QVERIFY(folder.locksHeld());
    QTemporaryDir sources;
    const QString source = writeSource(sources);
    QVERIFY(!source.isEmpty());

    QString output;
    bool written = false;
    {
        const LockFailure lockFailure(everyLock ? lockError : 0);
        const FirstLockFailure firstLockFailure(everyLock ? 0 : lockError);
        if (writer == "batch") {
            written = batch(source, folder.folder());
            output = "source.png";
        } else if (writer == "save as") {
            written = saveAs(source, folder.folder(), "saved");
            output = "saved.png";
        } else {
            written = composeIcon(folder.folder(), "icon");
            output = "icon.ico";
        }
    }

    const bool writes = lockError != EIO;
    const bool cleanedUp = lockError == 0 || !everyLock;
    QCOMPARE(written, writes);
    QCOMPARE(folder.entries(), folder.expectedEntries(writes ? QStringList{output} : QStringList(), cleanedUp));
    if (writes)
        QVERIFY(!QImage(QDir(folder.folder()).filePath(output)).isNull());
    QCOMPARE(fileBytes(folder.outsideFile()), QByteArray("outside"));
    for (const Fixture &fixture : fixtures()) {
        if (fixture.kind == Entry::File && !(fixture.removed && cleanedUp))
            QCOMPARE(fileBytes(QDir(folder.folder()).filePath(folder.named(fixture.name))), QByteArray("left over"));
    }
}

void TestStaleTemporaries::outputNamedLikeTemporary_data()
{
    QTest::addColumn<QString>("source"); // the photo's name
    QTest::addColumn<QString>("prefix"); // the rename prefix; none: no renaming
    // %stem is a batch's stem, as the batch that wrote it names its file.
    QTest::newRow("from the photo's own name") << "%stem-0-0.png" << QString();
    QTest::newRow("from the prefix") << "0-0.png" << "%stem-";
}

// A batch output whose name would look like a temporary of another batch
// (one that runs while it is written, and is killed later) is a finished
// file all the same: the clean-up of a later Save As leaves it.
void TestStaleTemporaries::outputNamedLikeTemporary()
{
    QFETCH(QString, source);
    QFETCH(QString, prefix);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const ChildProcess gone(true);
    const QString stem = ".vellumix-" + temporaryHostName() + "-" + gone.id() + "-3fa9c01d";
    const QString stemPath = QDir(out).filePath(stem);
    writeFile(stemPath, QByteArray());
    const int otherBatch = lockAsWriter(stemPath);
    QVERIFY(otherBatch >= 0);
    const QString photo = dir.filePath("src/" + source.replace("%stem", stem));
    QVERIFY(QDir().mkpath(dir.filePath("src")));
    QVERIFY(QFile::copy(writeSource(dir), photo));

    IQConvertSettings settings;
    settings.renameEnabled = !prefix.isEmpty();
    settings.renamePrefix = prefix.replace("%stem", stem);
    BatchOutputOptions options;
    options.outputDir = out;
    options.format = OutputPng;
    IQConvertThread worker({photo}, &settings, &options, new IQConvertEngine(&settings));
    worker.setThreadCount(1);
    worker.run();
    QStringList outputs = folderEntries(out);
    outputs.removeOne(stem);
    QCOMPARE(outputs.size(), 1);

    ::close(otherBatch); // that batch is killed
    QVERIFY(saveAs(photo, out, "saved"));
    QVERIFY(!QImage(QDir(out).filePath(outputs.first())).isNull());
    QStringList expected = outputs + QStringList{"saved.png"};
    expected.sort();
    QStringList entries = folderEntries(out);
    entries.sort();
    QCOMPARE(entries, expected);
}

void TestStaleTemporaries::everyTemporaryIsLocked_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("gif encoder") << "gif";
    QTest::newRow("atomic writer") << "atomic";
    QTest::newRow("batch output") << "batch";
    QTest::newRow("rename copy") << "copy";
}

// Every temporary of ours, caught while it is there: it carries this
// machine's name and this process's id, and it stays while its writer runs
// even when its name says that the writer is gone, for the writer holds its
// lock. The writer then puts out its file as if nothing had happened.
void TestStaleTemporaries::everyTemporaryIsLocked()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTemporaryDir sources;
    const QString source = writeSource(sources);
    const QString owner = QLatin1Char('-') + temporaryHostName() + QLatin1Char('-');
    const QString ours = owner + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
    const ChildProcess gone(true);
    const QString theirs = owner + gone.id() + QLatin1Char('-');
    bool inspected = false;
    const auto inspect = [&] {
        const QStringList entries = hiddenEntries(dir.path());
        QVERIFY(!entries.isEmpty());
        const QRegularExpression named("^\\.(?:vellumix|vellumix-save|vellumix-copy|gifski)"
                                       + QRegularExpression::escape(ours) + "[0-9A-Za-z]");
        for (const QString &entry : entries)
            QVERIFY2(named.match(entry).hasMatch(), qPrintable(entry));

        QVERIFY(renamePid(dir.path(), entries, ours, theirs));
        QCOMPARE(removeStaleTemporaries(dir.path()), 0);
        QCOMPARE(hiddenEntries(dir.path()).size(), entries.size());
        QVERIFY(renamePid(dir.path(), hiddenEntries(dir.path()), theirs, ours));
        inspected = true;
    };

    QString output;
    bool written = false;
    if (writer == "gif") {
        QImage frame(20, 20, QImage::Format_RGB32);
        frame.fill(Qt::blue);
        IQGifSkiSavingHelper saver;
        output = "anim.gif";
        QVERIFY(saver.open(20, 20, dir.filePath(output), 100));
        QVERIFY(saver.addFrame(frame, 0));
        QVERIFY(saver.addFrame(frame, 100)); // the first frame is now written
        inspect();
        written = saver.finish();
    } else if (writer == "atomic") {
        output = "icon.ico";
        written = writeFileAtomically(dir.filePath(output), [&](QIODevice &device) {
            inspect();
            return device.write("icon") == 4;
        });
    } else if (writer == "batch") {
        output = "source.png";
        IQConvertThread::setPlacingHook([&](const QString &) { inspect(); });
        written = batch(source, dir.path());
        IQConvertThread::setPlacingHook({});
    } else {
        output = "copy.png";
        FileMoveSeam seam;
        seam.beforeTakingName = [&](const QString &) { inspect(); };
        const FileMoveSeam previous = setFileMoveSeam(seam);
        written = copyToFreeName(source, dir.filePath(output));
        setFileMoveSeam(previous);
    }
    QVERIFY(inspected);
    QVERIFY(written);
    QCOMPARE(folderEntries(dir.path()), QStringList{output});
}

void TestStaleTemporaries::writerInAnotherPidNamespace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("output");
    QTest::newRow("gif encoder") << "gif" << "anim.gif";
    QTest::newRow("atomic writer") << "save" << "saved.png";
    QTest::newRow("batch to gif") << "batch" << "source.gif";
    QTest::newRow("rename copy") << "copy" << "copy.png";
}

// A writer in a pid namespace of its own, whose process id there names no
// process here: a Save As from here into its folder leaves its temporaries
// alone, and the writer finishes its file.
void TestStaleTemporaries::writerInAnotherPidNamespace()
{
#ifndef TEMPORARY_WRITER
    QSKIP("the temporary writer is not built");
#else
    QFETCH(QString, kind);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    QVERIFY(QDir().mkpath(folder));
    QTemporaryDir sources;
    const QString source = writeSource(sources);
    const ChildProcess gone(true);

    // Without root, a user namespace of its own gives the rights a pid
    // namespace needs, where the system allows one.
    QStringList namespaces{"--pid", "--fork", "--mount-proc"};
    if (!runningAsRoot())
        namespaces << "--map-root-user";
    QProcess writer;
    writer.start(QStringLiteral("unshare"), namespaces + QStringList{TEMPORARY_WRITER, gone.id(), kind, folder, source});
    if (!writer.waitForStarted())
        QSKIP("no unshare here");
    const QByteArray said = firstLine(writer);
    if (said != "ready") {
        writer.kill();
        writer.waitForFinished();
        const QByteArray errors = writer.readAllStandardError();
        if (said == "no pid" || (said.isEmpty() && errors.startsWith("unshare")))
            QSKIP(qPrintable("no writer in a pid namespace of its own here: " + said + errors));
        QFAIL(qPrintable("the writer said " + said + errors));
    }
    const QStringList temporaries = hiddenEntries(folder);
    QVERIFY(!temporaries.isEmpty());
    for (const QString &name : temporaries)
        QVERIFY2(name.contains(QLatin1Char('-') + temporaryHostName() + QLatin1Char('-') + gone.id() + QLatin1Char('-')),
                 qPrintable(name));

    QVERIFY(saveAs(source, folder, "outside"));
    QCOMPARE(hiddenEntries(folder), temporaries);

    writer.write("go on\n");
    QVERIFY(writer.waitForFinished(120000));
    QCOMPARE(firstLine(writer), QByteArray("written"));
    QCOMPARE(writer.exitCode(), 0);
    QStringList expected{output, "outside.png"};
    expected.sort();
    QCOMPARE(folderEntries(folder), expected);
#endif
}

void TestStaleTemporaries::unreadableTemporaries_data()
{
    QTest::addColumn<QString>("gone"); // a killed writer's, in "%dead"'s name like the next
    QTest::addColumn<QString>("held"); // one whose writer holds its lock
    QTest::addColumn<QString>("output"); // the end of a batch output's name beside each; empty: none
    QTest::newRow("save as over a write-only file")
        << ".vellumix-save-%host-%dead-AbCdEfGh1234" << ".vellumix-save-%host-%dead-LiveLiveLive" << QString();
    QTest::newRow("GIF encoder over a write-only file")
        << ".gifski-%host-%dead-Ab12Cd34Ef56" << ".gifski-%host-%dead-LiveLiveLive" << QString();
    QTest::newRow("batch in a folder whose new files are write-only")
        << ".vellumix-%host-%dead-3fa9c01d" << ".vellumix-%host-%dead-77aa" << "-0-0.jpg";
}

// A temporary that its owner may write but not read, left by a killed run,
// goes like any other; one whose writer still holds it stays.
void TestStaleTemporaries::unreadableTemporaries()
{
#ifndef TEMPORARY_CLEANUP
    QSKIP("the clean-up program is not built");
#else
    QFETCH(QString, gone);
    QFETCH(QString, held);
    QFETCH(QString, output);
    const Cleaner who = cleaner();
    if (!who.found)
        QSKIP("no user of no rights here to run the clean-up as");
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &path : {dir.path(), folder})
        QCOMPARE(::chown(QFile::encodeName(path).constData(), who.uid, who.gid), 0);
    const ChildProcess writer(true);
    const auto inFolder = [&](QString name) {
        return QDir(folder).filePath(name.replace("%host", temporaryHostName()).replace("%dead", writer.id()));
    };
    const int goneHandle = makeWriteOnly(inFolder(gone), who);
    QVERIFY(goneHandle >= 0);
    ::close(goneHandle);
    const int heldHandle = makeWriteOnly(inFolder(held), who);
    const auto release = qScopeGuard([heldHandle] { ::close(heldHandle); });
    QVERIFY(holdAsWriter(heldHandle));
    QStringList stay{QFileInfo(inFolder(held)).fileName()};
    if (!output.isEmpty()) {
        for (const QString &stem : {gone, held}) {
            const int handle = makeWriteOnly(inFolder(stem + output), who);
            QVERIFY(handle >= 0);
            ::close(handle);
        }
        stay << QFileInfo(inFolder(held + output)).fileName();
    }

    QProcess cleanup;
    if (runningAsRoot()) {
        cleanup.setChildProcessModifier([uid = who.uid, gid = who.gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(126);
        });
    }
    cleanup.start(QStringLiteral(TEMPORARY_CLEANUP), {folder});
    QVERIFY(cleanup.waitForFinished(kWorkWaitMs));
    if (cleanup.exitCode() == 126)
        QSKIP("the clean-up cannot run as a user of no rights here");
    QCOMPARE(cleanup.exitCode(), 0);
    QCOMPARE(cleanup.readAllStandardOutput().trimmed(), QByteArray::number(output.isEmpty() ? 1 : 2));
    stay.sort();
    QCOMPARE(folderEntries(folder), stay);
#endif
}

VELLUMIX_TEST_MAIN(TestStaleTemporaries)
#include "tst_staletemporaries.moc"
