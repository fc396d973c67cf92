// The permissions of files written through a temporary (Save As, the icon
// composer and every saver through the atomic writer; GIF files through the
// GIF encoder's layer): caught while the content is written, the temporary
// never lets anybody do more than the finished file will; the finished file
// keeps the permission bits of the file it replaces, and a new one gets what
// any program's new file in that folder gets, whatever the umask and a
// default ACL of the folder decide.
#include "atomicimagewrite.h"
#include "filemodes.h"
#include "iqgifskisavinghelper.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace testsupport;

namespace {

// What the temporaries in folder allow, each checked against finished.
// Entries that are no hidden file of ours (the file being replaced) are left
// out.
QStringList allowingMore(const QString &folder, const QString &target, FileAccess finished)
{
    QStringList found;
    for (const QString &entry : folderEntries(folder)) {
        const QString path = QDir(folder).filePath(entry);
        const FileAccess access = accessOf(path);
        if (path != target && access.allowsMoreThan(finished))
            found << entry + QLatin1Char(' ') + access.text();
    }
    return found;
}

} // namespace

class TestFileModes : public QObject
{
    Q_OBJECT

private slots:
    void whileWrittenAndAfter_data();
    void whileWrittenAndAfter();
};

void TestFileModes::whileWrittenAndAfter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("before"); // the mode of the file replaced; -1 none
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("defaultAcl"); // see giveDefaultAcl

    const QList<std::tuple<const char *, int, int, bool>> cases{
        {"new file", -1, 022, false},
        {"new file, umask 077", -1, 077, false},
        {"new file, umask 002", -1, 002, false},
        {"new file, folder with a default ACL", -1, 022, true},
        {"private file replaced", 0600, 022, false},
        {"group's file replaced, umask 077", 0640, 077, false},
        {"private file replaced, folder with a default ACL", 0600, 022, true},
    };
    for (const char *writer : {"atomic writer", "gif encoder"}) {
        for (const auto &[name, before, umask, defaultAcl] : cases)
            QTest::addRow("%s, %s", writer, name) << QString(writer) << before << umask << defaultAcl;
    }
}

void TestFileModes::whileWrittenAndAfter()
{
    QFETCH(QString, writer);
    QFETCH(int, before);
    QFETCH(int, umask);
    QFETCH(bool, defaultAcl);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("out");
    QVERIFY(QDir().mkpath(folder));
    if (defaultAcl && !giveDefaultAcl(folder))
        QSKIP("the file system takes no ACLs");
    const ScopedUmask mask{mode_t(umask)};
    const QString target = QDir(folder).filePath("picture.gif");
    if (before >= 0) {
        QFile older(target);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        older.close();
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(before)), 0);
    }
    // What the finished file is to have.
    FileAccess finished = touchedIn(folder);
    if (before >= 0)
        finished = FileAccess{before, {}};

    QStringList exposed;
    int temporaries = 0;
    const auto look = [&] {
        temporaries = folderEntries(folder).filter(QRegularExpression("^\\.")).size();
        exposed << allowingMore(folder, target, finished);
    };
    QImage frame(20, 20, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    bool written = false;
    if (writer == "atomic writer") {
        written = writeFileAtomically(target, [&](QIODevice &device) {
            look();
            return device.write("GIF89a") == 6;
        });
    } else {
        IQGifSkiSavingHelper saver;
        QVERIFY(saver.open(20, 20, target, 100));
        QVERIFY(saver.addFrame(frame, 0));
        QVERIFY(saver.addFrame(frame, 100)); // the first frame is now written
        look();
        written = saver.finish();
    }

    QCOMPARE(temporaries, 1);
    QVERIFY(written);
    QCOMPARE(exposed, QStringList());
    QCOMPARE(folderEntries(folder), QStringList{"picture.gif"});
    if (before >= 0)
        QCOMPARE(QString::number(accessOf(target).mode, 8), QString::number(before, 8));
    else
        QCOMPARE(accessOf(target).text(), touchedIn(folder).text());
}

VELLUMIX_TEST_MAIN(TestFileModes)
#include "tst_filemodes.moc"
