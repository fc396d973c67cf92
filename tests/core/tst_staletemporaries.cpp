// Temporary files left in an output folder by a run that was killed: the next
// batch or Save As into that folder removes those of processes that are gone,
// and nothing else.
#include "batchoutputoptions.h"
#include "exportoptions.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqexportthread.h"
#include "iqgifskisavinghelper.h"
#include "iqimagefile.h"
#include "staletemporaries.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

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
// the id of a process that has gone, "%live" that of one that is running.
const QList<Fixture> &fixtures()
{
    static const QList<Fixture> list = {
        {".vellumix-%dead-3fa9c01d-0-0.jpg", Entry::File, true},
        {".vellumix-%dead-3fa9c01d-12-3.webp", Entry::File, true},
        // QSaveFile's own temporary where the file system has no unnamed files.
        {".vellumix-%dead-3fa9c01d-1-0.tif.AbCdEf", Entry::File, true},
        {".gifski-%dead-Ab12Cd", Entry::File, true},
        {".vellumix-%live-3fa9c01d-0-0.jpg", Entry::File, false},
        {".gifski-%live-Ab12Cd", Entry::File, false},
        {".vellumix-copy-%dead-Xy34Zw", Entry::File, true},
        {".vellumix-copy-%live-Xy34Zw", Entry::File, false},
        {".vellumix-%self-3fa9c01d-0-0.jpg", Entry::File, false},
        // Names of an older run, which say nothing about their process.
        {".vellumix-3fa9c01d-0-0.jpg", Entry::File, false},
        {".gifski-Ab12Cd", Entry::File, false},
        {".vellumix-copy-Xy34Zw", Entry::File, false},
        // Almost ours.
        {".vellumix-%dead-3fa9c01d-0-0.jpg.bak", Entry::File, false},
        {"x.vellumix-%dead-3fa9c01d-0-0.jpg", Entry::File, false},
        {".vellumix-%dead-3fa9c01d-0.jpg", Entry::File, false},
        {".gifski-%dead-Ab12Cd7", Entry::File, false},
        {".vellumix-%dead-3fa9c01d-2-0.png", Entry::Folder, false},
        {".vellumix-%dead-3fa9c01d-3-0.png", Entry::Link, false},
        {"photo.jpg", Entry::File, false},
    };
    return list;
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
            .replace("%self", QString::number(QCoreApplication::applicationPid()));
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
    void gifEncoderNamesItsFile();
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

// The GIF encoder's file, caught while an animation is being written: it
// carries this process's id, so it stays while we run and goes once its
// process is gone.
void TestStaleTemporaries::gifEncoderNamesItsFile()
{
    QTemporaryDir dir;
    QImage frame(20, 20, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    IQGifSkiSavingHelper saver;
    QVERIFY(saver.open(20, 20, dir.filePath("anim.gif"), 100));
    QVERIFY(saver.addFrame(frame, 0));
    QVERIFY(saver.addFrame(frame, 100)); // the first frame is now written
    const QStringList entries = testsupport::folderEntries(dir.path());
    QCOMPARE(entries.size(), 1);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QVERIFY2(QRegularExpression("^\\.gifski-" + pid + "-[A-Za-z0-9]{6}$").match(entries[0]).hasMatch(),
             qPrintable(entries[0]));

    QCOMPARE(removeStaleTemporaries(dir.path()), 0);
    QCOMPARE(testsupport::folderEntries(dir.path()), entries);

    const ChildProcess gone(true);
    QString orphan = entries[0];
    orphan.replace(pid, gone.id());
    QVERIFY(QFile::rename(dir.filePath(entries[0]), dir.filePath(orphan)));
    QCOMPARE(removeStaleTemporaries(dir.path()), 1);
    QVERIFY(testsupport::folderEntries(dir.path()).isEmpty());
    // The encoder whose file went fails instead of writing a GIF without it.
    QVERIFY(!saver.finish());
    QVERIFY(testsupport::folderEntries(dir.path()).isEmpty());
}

VELLUMIX_TEST_MAIN(TestStaleTemporaries)
#include "tst_staletemporaries.moc"
