// Temporary files left in an output folder by a run that was killed: the next
// batch or Save As into that folder removes those of processes that are gone,
// and nothing else.
#include "atomicimagewrite.h"
#include "batchoutputoptions.h"
#include "exportoptions.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqexportthread.h"
#include "iqgifskisavinghelper.h"
#include "iqimagefile.h"
#include "staletemporaries.h"
#include "temporaryhostname.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process that exists until the object goes (or, with exitAtOnce,
// one that has already exited and been reaped: its id names no process).
class ChildProcess
{
public:
    explicit ChildProcess(bool exitAtOnce)
    {
        pid = ::fork();
        if (pid == 0) {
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

enum class Entry { File, Folder, Link };

struct Fixture
{
    QString name;
    Entry kind;
    bool removed;
};

// The folder as a killed run and everybody else might leave it. "%dead" is
// the id of a process that has gone, "%live" that of one that is running;
// "%host" is this machine's name as our temporaries carry it, "%other" that
// of another machine writing into the same folder, on which "%dead" may well
// be running.
const QList<Fixture> &fixtures()
{
    static const QList<Fixture> list = {
        {".vellumix-%host-%dead-3fa9c01d-0-0.jpg", Entry::File, true},
        {".vellumix-%host-%dead-3fa9c01d-12-3.webp", Entry::File, true},
        {".vellumix-save-%host-%dead-AbCdEf", Entry::File, true},
        {".gifski-%host-%dead-Ab12Cd", Entry::File, true},
        {".vellumix-copy-%host-%dead-Xy34Zw", Entry::File, true},
        {".vellumix-%host-%live-3fa9c01d-0-0.jpg", Entry::File, false},
        {".vellumix-save-%host-%live-AbCdEf", Entry::File, false},
        {".gifski-%host-%live-Ab12Cd", Entry::File, false},
        {".vellumix-copy-%host-%live-Xy34Zw", Entry::File, false},
        {".vellumix-%host-%self-3fa9c01d-0-0.jpg", Entry::File, false},
        // Another machine's, whose process ids say nothing here.
        {".vellumix-%other-%dead-3fa9c01d-0-0.jpg", Entry::File, false},
        {".vellumix-save-%other-%dead-AbCdEf", Entry::File, false},
        {".gifski-%other-%dead-Ab12Cd", Entry::File, false},
        {".vellumix-copy-%other-%dead-Xy34Zw", Entry::File, false},
        // Names of older runs: without a machine, their process ids say nothing either.
        {".vellumix-%dead-3fa9c01d-0-0.jpg", Entry::File, false},
        {".vellumix-%dead-3fa9c01d-1-0.tif.AbCdEf", Entry::File, false},
        {".gifski-%dead-Ab12Cd", Entry::File, false},
        {".vellumix-copy-%dead-Xy34Zw", Entry::File, false},
        {".vellumix-3fa9c01d-0-0.jpg", Entry::File, false},
        {".gifski-Ab12Cd", Entry::File, false},
        {".vellumix-copy-Xy34Zw", Entry::File, false},
        // Almost ours.
        {".vellumix-%host-%dead-3fa9c01d-0-0.jpg.bak", Entry::File, false},
        {"x.vellumix-%host-%dead-3fa9c01d-0-0.jpg", Entry::File, false},
        {".vellumix-%host-%dead-3fa9c01d-0.jpg", Entry::File, false},
        {".gifski-%host-%dead-Ab12Cd7", Entry::File, false},
        {".vellumix-save-%host-%dead-AbCdEf.jpg", Entry::File, false},
        {".vellumix-%host-%dead-3fa9c01d-2-0.png", Entry::Folder, false},
        {".vellumix-%host-%dead-3fa9c01d-3-0.png", Entry::Link, false},
        {"photo.jpg", Entry::File, false},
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
        for (const Fixture &fixture : fixtures()) {
            const QString path = QDir(folder()).filePath(named(fixture.name));
            switch (fixture.kind) {
            case Entry::File:
                writeFile(path, "left over");
                break;
            case Entry::Folder:
                QDir().mkpath(path);
                break;
            case Entry::Link:
                QFile::link(outside, path);
                break;
            }
        }
    }

    QString folder() const { return root.filePath("out"); }
    QString outsideFile() const { return outside; }

    QString named(QString name) const
    {
        return name.replace("%dead", dead.id())
            .replace("%live", live.id())
            .replace("%self", QString::number(QCoreApplication::applicationPid()))
            .replace("%host", temporaryHostName())
            .replace("%other", otherHost());
    }

    // Every fixture that must stay, and the given outputs.
    QStringList expectedEntries(const QStringList &outputs) const
    {
        QStringList entries = outputs;
        for (const Fixture &fixture : fixtures()) {
            if (!fixture.removed)
                entries << named(fixture.name);
        }
        entries.sort();
        return entries;
    }

    QStringList entries() const
    {
        QStringList list = testsupport::folderEntries(folder());
        list.sort();
        return list;
    }

private:
    QTemporaryDir root;
    QString outside;
    ChildProcess dead;
    ChildProcess live;
};

QString writeSource(const QTemporaryDir &dir)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath("source.png");
    return image.save(path, "PNG") ? path : QString();
}

} // namespace

class TestStaleTemporaries : public QObject
{
    Q_OBJECT

private slots:
    void removedWhenWritingStarts_data();
    void removedWhenWritingStarts();
    void temporariesNameMachineAndProcess_data();
    void temporariesNameMachineAndProcess();
};

void TestStaleTemporaries::removedWhenWritingStarts_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("batch") << true;
    QTest::newRow("save as") << false;
}

void TestStaleTemporaries::removedWhenWritingStarts()
{
    QFETCH(bool, batch);
    TemporaryFolder folder;
    QTemporaryDir sources;
    const QString source = writeSource(sources);
    QVERIFY(!source.isEmpty());

    IQConvertSettings settings;
    if (batch) {
        BatchOutputOptions options;
        options.outputDir = folder.folder();
        options.format = OutputPng;
        options.overwrite = false;
        IQConvertThread worker({source}, &settings, &options, new IQConvertEngine(&settings));
        worker.setThreadCount(1);
        worker.run();
    } else {
        IQImageFile document(source);
        ExportOptions options;
        options.exportOption = ExportCurrentFrame;
        options.format = OutputPng;
        options.outputDir = folder.folder();
        options.name = "saved";
        IQExportThread worker(&document, &settings, QImage(), options);
        worker.run();
    }

    const QString output = batch ? "source.png" : "saved.png";
    QCOMPARE(folder.entries(), folder.expectedEntries({output}));
    QVERIFY(!QImage(QDir(folder.folder()).filePath(output)).isNull());
    QCOMPARE(testsupport::fileBytes(folder.outsideFile()), QByteArray("outside"));
    for (const Fixture &fixture : fixtures()) {
        if (fixture.kind == Entry::File && !fixture.removed)
            QCOMPARE(testsupport::fileBytes(QDir(folder.folder()).filePath(folder.named(fixture.name))),
                     QByteArray("left over"));
    }
}

void TestStaleTemporaries::temporariesNameMachineAndProcess_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("gif encoder") << "gif";
    QTest::newRow("atomic writer") << "atomic";
    QTest::newRow("batch output") << "batch";
    QTest::newRow("rename copy") << "copy";
}

// Every temporary of ours, caught while it is there: it carries this
// machine's name and this process's id, so it stays while we run and goes
// once its process is gone. A writer whose file went fails instead of
// putting out a file without it.
void TestStaleTemporaries::temporariesNameMachineAndProcess()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString owner = QLatin1Char('-') + temporaryHostName() + QLatin1Char('-');
    bool inspected = false;
    const auto inspect = [&] {
        inspected = true;
        const QStringList entries = testsupport::folderEntries(dir.path());
        QCOMPARE(entries.size(), 1);
        const QRegularExpression ours("^\\.(?:vellumix|vellumix-save|vellumix-copy|gifski)"
                                      + QRegularExpression::escape(owner + pid) + "-[0-9A-Za-z]");
        QVERIFY2(ours.match(entries[0]).hasMatch(), qPrintable(entries[0]));

        QCOMPARE(removeStaleTemporaries(dir.path()), 0);
        QCOMPARE(testsupport::folderEntries(dir.path()), entries);

        const ChildProcess gone(true);
        QString orphan = entries[0];
        orphan.replace(owner + pid + "-", owner + gone.id() + "-");
        QVERIFY(QFile::rename(dir.filePath(entries[0]), dir.filePath(orphan)));
        QCOMPARE(removeStaleTemporaries(dir.path()), 1);
        QVERIFY(testsupport::folderEntries(dir.path()).isEmpty());
    };

    if (writer == "gif") {
        QImage frame(20, 20, QImage::Format_RGB32);
        frame.fill(Qt::blue);
        IQGifSkiSavingHelper saver;
        QVERIFY(saver.open(20, 20, dir.filePath("anim.gif"), 100));
        QVERIFY(saver.addFrame(frame, 0));
        QVERIFY(saver.addFrame(frame, 100)); // the first frame is now written
        inspect();
        QVERIFY(!saver.finish());
    } else if (writer == "atomic") {
        QVERIFY(!writeFileAtomically(dir.filePath("icon.ico"), [&](QIODevice &device) {
            inspect();
            return device.write("icon") == 4;
        }));
    } else if (writer == "batch") {
        writeFile(batchTemporaryStem(dir.path()) + "-0-0.jpg", "output");
        inspect();
    } else {
        // Named, as the copy is when it moves to its own name.
        QTemporaryFile copy(copyTemporaryTemplate(dir.path()));
        QVERIFY(copy.open() && !copy.fileName().isEmpty());
        copy.setAutoRemove(false);
        copy.close();
        inspect();
    }
    QVERIFY(inspected);
    QVERIFY(testsupport::folderEntries(dir.path()).isEmpty());
}

VELLUMIX_TEST_MAIN(TestStaleTemporaries)
#include "tst_staletemporaries.moc"
