/*
 * Tests the Downloader window: its size and remaining-time texts, the file names it accepts, its
 * fixed window setup, and whole downloads from a local test HTTP server into a temporary folder
 * made fresh for each test. Each download test sets up a Downloader, mostly through prepare, and
 * starts it on a server address. It then waits with QTRY macros on a QSignalSpy of
 * downloadFinished, or on the message boxes that MessageBoxAnswers records and answers. The quit
 * hook installed in initTestCase only counts quit requests in m_quits, which init resets together
 * with the folder before each test. The helpers at the top make repeatable random content, a body
 * generated on demand for a very large transfer, a resident-memory probe read from /proc, and a
 * small tmpfs mount for the full-disk case.
 */
#include "testsupport.h"

#include "downloader.h"
#include "filemodes.h"
#include "fixturebytes.h"
#include "messageboxanswers.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updatesupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

using testsupport::MessageBoxAnswers;
using testsupport::TestHttpServer;
using testsupport::TestHttpServerThread;

namespace {

// Lowercase hex, because QByteArray::toHex emits lowercase digits; this is the form prepare hands
// to setSha256.
QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray randomBytes(qsizetype size)
{
    // Left uninitialized because the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeded with the size, so a given size yields the same bytes on every run, and tests that ask
    // for the same size get the same content.
    QRandomGenerator generator(size);
    for (char &b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

template<typename T>
T *child(QWidget *window, const char *name)
{
    // Finds a child widget of the window by object name and type; returns null when there is none.
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Error text expected when a download is refused or fails on the network side: a wrong digest, a
// redirect loop, a file: or outside address, Not Found, a lost connection, or a file changed
// before it was started.
const QString cannotExecute = QStringLiteral("Cannot execute downloaded package!");
// Error text expected when the bytes cannot be written, or the finished file cannot take its name.
const QString cannotFind = QStringLiteral("Cannot find downloaded update!");

// Qt's network reply reports a transfer's progress at most every 100 ms:
// data that arrives sooner after a report goes unreported until more comes.
constexpr int progressReportGapMs = 200;

// splitmix64: the 8-byte word at index word of the stream below.
quint64 streamWord(quint64 word)
{
    // A pure function of word alone, so any range of the stream can be rebuilt without generating
    // what comes before it.
    quint64 z = (word + 1) * 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Bytes offset to offset + length of an endless stream that is the same at
// every call, for a body that is made as it is sent and never stored.
QByteArray streamBytes(qint64 offset, qint64 length)
{
    // first is the index of the word that holds byte offset. For offset 10 and length 5: first =
    // 1, words = (15 + 7) / 8 - 1 = 1, so covering holds bytes 8 to 15, and mid(2, 5) returns
    // bytes 10 to 14.
    const qint64 first = offset / 8;
    const qint64 words = (offset + length + 7) / 8 - first;
    QByteArray covering(words * 8, Qt::Uninitialized);
    for (qint64 i = 0; i < words; ++i) {
        // Stored little-endian so the byte order does not depend on the host, and the digest built
        // in the test matches the bytes the server sends.
        const quint64 word = qToLittleEndian(streamWord(quint64(first + i)));
        memcpy(covering.data() + i * 8, &word, 8);
    }
    return covering.mid(offset - first * 8, length);
}

// The resident size of this process in bytes, or -1.
qint64 residentBytes(const char *field = "VmRSS:")
{
    // Present only on Linux; -1 lets the caller skip.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// A small file system of its own, for a disk that runs full; unmounted with
// the object.
struct SmallDisk {
    // Mount point, also the folder the downloader writes into.
    QString path;
    // True only when mount exited with status 0; the destructor unmounts only in that case.
    bool mounted = false;

    SmallDisk(const QString &folder, const QByteArray &size)
        : path(folder)
    {
        // The mount point has to exist before mount is run.
        QDir().mkpath(folder);
        // The size text goes verbatim into the tmpfs size= option, e.g. "1m". mount usually needs
        // privileges, and without them mounted stays false and the caller skips.
        mounted = QProcess::execute(QStringLiteral("mount"),
                                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                     QStringLiteral("size=") + QString::fromLatin1(size), QStringLiteral("tmpfs"),
                                     folder})
            == 0;
    }
    // Unmounting drops everything written inside the mount. The object lives inside the test
    // function, so this runs before init replaces the temporary folder that holds the mount point.
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
};

} // namespace

// QtTest runs the private slots in order, with init before each test slot, and every *_data slot
// supplies rows to the slot of the same name.
class TestDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sizeTexts_data();
    void sizeTexts();
    void timeTexts_data();
    void timeTexts();
    void fileNames_data();
    void fileNames();
    void window();

    void download_data();
    void download();
    void partNeverOpenerThanDownload_data();
    void partNeverOpenerThanDownload();
    void downloadFails_data();
    void downloadFails();
    void halfwayThenMandatoryCancel_data();
    void halfwayThenMandatoryCancel();
    void cancelBeforeStart();
    void unfinishedLeavesNoPart_data();
    void unfinishedLeavesNoPart();
    void writeFails_data();
    void writeFails();
    void largeDownloadStaysOutOfMemory();
    void startInstaller_data();
    void startInstaller();

private:
    // A downloader set up for one file of the test folder.
    void prepare(Downloader &downloader, const QByteArray &expectedContent, bool mandatory = false);
    // The updates folder inside the current test's temporary directory; nothing here creates it.
    QString folder() const { return m_dir->filePath(QStringLiteral("updates")); }

    // The quit function in place before the suite, put back by cleanupTestCase.
    std::function<void()> m_previousQuit;
    // Quit requests made by the downloader during the current test; failed or cancelled mandatory
    // updates are expected to make exactly one.
    int m_quits = 0;
    // Held by pointer so init can swap in a new directory, which deletes the previous test's
    // directory and all it contains.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDownloader::initTestCase()
{
    // Quit requests from the downloader now only bump the counter instead of ending the test
    // program.
    m_previousQuit = setQuitFunction([this] { ++m_quits; });
}

void TestDownloader::cleanupTestCase()
{
    setQuitFunction(m_previousQuit);
}

void TestDownloader::init()
{
    m_quits = 0;
    // Assigning a new pointer destroys the old QTemporaryDir, which removes its folder, so no test
    // sees another's leftovers.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDownloader::prepare(Downloader &downloader, const QByteArray &expectedContent, bool mandatory)
{
    // Every test that uses prepare writes into the per-test updates folder under the name
    // setup.bin, so its partial file is setup.bin.part.
    downloader.setDownloadDir(folder());
    // This id comes back as the first argument of downloadFinished.
    downloader.setUrlId(QStringLiteral("manifest-address"));
    downloader.setFileName(QStringLiteral("setup.bin"));
    // The digest of expectedContent, not of what is served, so passing other bytes makes the check
    // fail, as downloadFails does.
    downloader.setSha256(sha256Hex(expectedContent));
    downloader.setMandatoryUpdate(mandatory);
}

void TestDownloader::sizeTexts_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    // Below 1024 the count is shown in bytes.
    QTest::newRow("bytes") << qint64(1023) << qint64(1023)
                           << QStringLiteral("Downloading updates (1023 bytes of 1023 bytes)");
    // 1048575 bytes is 1023.999 KB and shows as 1023 KB, so values are cut down to whole units,
    // not rounded.
    QTest::newRow("one KB") << qint64(1024) << qint64(1048575)
                            << QStringLiteral("Downloading updates (1 KB of 1023 KB)");
    // 3670016 bytes is 3.5 MB and shows as 3 MB.
    QTest::newRow("one MB") << qint64(1048576) << qint64(3670016)
                            << QStringLiteral("Downloading updates (1 MB of 3 MB)");
    // Each of the two numbers picks its own unit: 524288 in KB, 3145728 in MB.
    QTest::newRow("whole units") << qint64(524288) << qint64(3145728)
                                 << QStringLiteral("Downloading updates (512 KB of 3 MB)");
}

void TestDownloader::sizeTexts()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    // A static function, so no window is built.
    QCOMPARE(Downloader::downloadingText(received, total), text);
}

void TestDownloader::timeTexts_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("text");
    // received bytes in elapsed seconds give the rate; the rest at that rate
    // is the remaining time named in the row.
    QTest::newRow("90 s") << qint64(100) << qint64(1000) << qint64(10) << QStringLiteral("Time remaining: 2 minutes");
    // 610 bytes left at 10 bytes/s is 61 s, shown as 1 minute, while the 90 s of the row above
    // shows 2: minutes are rounded to the nearest, not up.
    QTest::newRow("61 s") << qint64(100) << qint64(710) << qint64(10) << QStringLiteral("Time remaining: 1 minute");
    // Exactly 60 s is still given in seconds.
    QTest::newRow("60 s") << qint64(100) << qint64(700) << qint64(10) << QStringLiteral("Time remaining: 60 seconds");
    // 12 bytes left at 10 bytes/s is 1.2 s, given as the singular "1 second".
    QTest::newRow("1.2 s") << qint64(1000) << qint64(1012) << qint64(100) << QStringLiteral("Time remaining: 1 second");
    // 1000000 bytes left at 100 bytes/s is 10000 s, about 2.8 hours, given in rounded hours with
    // "about".
    QTest::newRow("10000 s") << qint64(100) << qint64(1000100) << qint64(1) << QStringLiteral("Time remaining: about 3 hours");
    // No rate can be worked out from zero bytes.
    QTest::newRow("nothing received") << qint64(0) << qint64(1000) << qint64(30)
                                      << QStringLiteral("Time remaining: unknown");
}

void TestDownloader::timeTexts()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsed);
    QFETCH(QString, text);
    QCOMPARE(Downloader::timeRemainingText(received, total, elapsed), text);
}

void TestDownloader::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("used");
    // The name used whenever the given one cannot be used as it stands.
    const QString fallback = QStringLiteral("QSU_Update.bin");
    QTest::newRow("plain") << QStringLiteral("Vellumix-Setup-1.0.0.1.exe") << QStringLiteral("Vellumix-Setup-1.0.0.1.exe");
    // An empty name, as taken from an address that ends in a slash.
    QTest::newRow("address ended in /") << QString() << fallback;
    QTest::newRow("..") << QStringLiteral("..") << fallback;
    QTest::newRow(".") << QStringLiteral(".") << fallback;
    // A backslash is refused even though it is not a separator here.
    QTest::newRow("backslash") << QStringLiteral("a\\b") << fallback;
    QTest::newRow("slash") << QStringLiteral("../settings_v1.database") << fallback;
    QTest::newRow("control character") << QStringLiteral("setup\n.bin") << fallback;
    // 255 ASCII characters are 255 bytes, the largest name still accepted.
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('x')) << QString(255, QLatin1Char('x'));
    // 128 two-byte characters: 128 characters but 256 bytes.
    QTest::newRow("256 bytes") << QString(128, QChar(0xe9)) << fallback;
}

void TestDownloader::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, used);
    Downloader downloader;
    // setFileName does the checking; getFileName returns what it kept.
    downloader.setFileName(name);
    QCOMPARE(downloader.getFileName(), used);
}

void TestDownloader::window()
{
    Downloader downloader;
    QCOMPARE(downloader.objectName(), QStringLiteral("Downloader"));
    QCOMPARE(downloader.windowTitle(), QStringLiteral("Updater"));
    QCOMPARE(downloader.windowModality(), Qt::ApplicationModal);
    // Both hints are cleared, so the window offers no close button and no system menu.
    QVERIFY(!(downloader.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(downloader.windowFlags() & Qt::WindowSystemMenuHint));
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(downloader.minimumSize(), downloader.maximumSize());
    // The default folder is Downloads under the home folder, as an absolute path.
    QCOMPARE(downloader.downloadDirPath(), QDir(QDir::homePath() + QStringLiteral("/Downloads")).absolutePath());

    auto *open = child<QPushButton>(&downloader, "openButton");
    QVERIFY(open);
    // Hidden and disabled until a download finishes; startInstaller's Cancel row checks that it is
    // then shown and enabled.
    QVERIFY(open->isHidden());
    QVERIFY(!open->isEnabled());
    QCOMPARE(child<QPushButton>(&downloader, "stopButton")->text(), QStringLiteral("Stop"));
    // The time text before any progress has come in.
    QCOMPARE(child<QLabel>(&downloader, "timeLabel")->text(), QStringLiteral("Time remaining: 0 minutes"));
    auto *label = child<QLabel>(&downloader, "downloadLabel");
    QCOMPARE(label->text(), QStringLiteral("Downloading updates"));
    QVERIFY(label->font().bold());
    auto *icon = child<QLabel>(&downloader, "updater_icon");
    QCOMPARE(icon->pixmap().size(), QSize(96, 96));
    QVERIFY(child<QProgressBar>(&downloader, "progressBar")->minimumWidth() >= 320);
}

void TestDownloader::download_data()
{
    // The status the first address answers with; 0 means there is no first address and the file
    // itself is asked for.
    QTest::addColumn<int>("firstStatus");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("sendLength");
    // What an earlier attempt left at the download's name and at its part's:
    // "file", "private file" (mode 0600), "dangling link", "link to a file".
    QTest::addColumn<QString>("leftAtName");
    QTest::addColumn<QString>("leftAtPart");
    // 0: the first address serves the file itself.
    QTest::newRow("known size") << 0 << QByteArray() << true << "file" << "file";
    QTest::newRow("unknown size") << 0 << QByteArray() << false << "file" << "file";
    // The relative Location resolves against /files/start, giving /files/setup.bin.
    QTest::newRow("307 to a relative address") << 307 << QByteArray("setup.bin") << true << "file" << "file";
    QTest::newRow("302 to a path") << 302 << QByteArray("/files/setup.bin") << false << "file" << "file";
    // Even a 200 answer that carries a Location leads to the file at that path, and its own body
    // is not kept.
    QTest::newRow("200 with a Location header") << 200 << QByteArray("/files/setup.bin") << true << "file" << "file";
    // The download replaces a link; nothing is written where it points.
    QTest::newRow("a link to elsewhere at the name") << 0 << QByteArray() << true << "dangling link" << "file";
    QTest::newRow("a link to elsewhere at the part") << 0 << QByteArray() << true << "file" << "dangling link";
    QTest::newRow("a link to a file at the part") << 0 << QByteArray() << true << "file" << "link to a file";
    // The new file keeps the permissions of the one it replaces.
    QTest::newRow("a private file at the name") << 302 << QByteArray("/files/setup.bin") << true << "private file"
                                                << "file";
}

void TestDownloader::download()
{
    QFETCH(int, firstStatus);
    QFETCH(QByteArray, location);
    QFETCH(bool, sendLength);
    QFETCH(QString, leftAtName);
    QFETCH(QString, leftAtPart);

    // 300 KiB and 7 bytes, not a multiple of 1024.
    const QByteArray content = randomBytes(300 * 1024 + 7);
    TestHttpServer server;
    QVERIFY(server.isListening());
    TestHttpServer::Response file;
    file.body = content;
    file.sendLength = sendLength;
    server.serve("/files/setup.bin", file);
    QByteArray start = "/files/setup.bin";
    // With a status set, the download starts at /files/start, which answers with that status, the
    // Location and a body of its own.
    if (firstStatus) {
        start = "/files/start";
        TestHttpServer::Response first;
        first.status = firstStatus;
        first.headers.append({"Location", location});
        // Bytes that must not end up in the download.
        first.body = "stale";
        server.serve(start, first);
    }

    // Leftovers of an earlier attempt go away.
    QDir().mkpath(folder());
    // Links point into this separate folder, so anything written through a link would show up
    // here, which the checks after the download rule out.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString aFile = elsewhere.filePath(QStringLiteral("a file"));
    QVERIFY(fixtures::bytes::writeFile(aFile, "a file"));
    // Returns false when any step fails, which fails the QVERIFY that calls it. A dangling link
    // points at an installer file that does not exist; a private file is "old" with mode 0600.
    const auto leave = [&](const QString &name, const QString &what) {
        const QString path = folder() + QLatin1Char('/') + name;
        if (what == QLatin1String("dangling link"))
            return QFile::link(elsewhere.filePath(QStringLiteral("installer")), path);
        if (what == QLatin1String("link to a file"))
            return QFile::link(aFile, path);
        return fixtures::bytes::writeFile(path, "old")
            && (what != QLatin1String("private file")
                || QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    };
    QVERIFY(leave(QStringLiteral("setup.bin"), leftAtName));
    QVERIFY(leave(QStringLiteral("setup.bin.part"), leftAtPart));

    Downloader downloader;
    prepare(downloader, content);
    QSignalSpy finished(&downloader, &Downloader::downloadFinished);
    // The Cancel answer goes to the box that offers to start the update.
    MessageBoxAnswers boxes({QMessageBox::Cancel});
    downloader.startDownload(server.url(start));
    // The window shows as soon as startDownload is called.
    QVERIFY(downloader.isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    const QString path = folder() + QStringLiteral("/setup.bin");
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("manifest-address"));
    QCOMPARE(finished.at(0).at(1).toString(), path);
    // Only setup.bin is left: the partial file is gone, and any link at either name was replaced,
    // not followed.
    QCOMPARE(testsupport::folderEntries(folder()), QStringList{QStringLiteral("setup.bin")});
    QVERIFY(testsupport::fileBytes(path) == content);
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(testsupport::folderEntries(elsewhere.path()), QStringList{QStringLiteral("a file")});
    QCOMPARE(testsupport::fileBytes(aFile), QByteArray("a file"));
    // Exactly one request for the file: redirects lead to it once, and nothing is fetched twice.
    QCOMPARE(server.requestCount("/files/setup.bin"), 1);
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &written), 0);
    // The umask can only be read by setting it, so it is set to 0 and put straight back. With
    // umask 022 a new file gets 0666 & ~022 = 0644.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    // A replaced private file keeps 0600; otherwise the download gets what any new file gets under
    // the umask.
    QCOMPARE(written.st_mode & 0777, leftAtName == QLatin1String("private file") ? 0600 : 0666 & ~umask);

    // Offered to start; declined.
    QCOMPARE(boxes.texts(),
             QStringList{QStringLiteral("<h3>In order to install the update, you may need to quit the application.</h3>")});
    // Declining hides the window and does not quit.
    QVERIFY(!downloader.isVisible());
    QCOMPARE(m_quits, 0);
}

void TestDownloader::partNeverOpenerThanDownload_data()
{
    QTest::addColumn<bool>("privateFileAtName");
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("defaultAcl"); // see testsupport::giveDefaultAcl
    QTest::newRow("new file") << false << 022 << false;
    // With umask 077 a new file gets 0600, so the partial file may be no wider than that.
    QTest::newRow("new file, umask 077") << false << 077 << false;
    QTest::newRow("new file, folder with a default ACL") << false << 022 << true;
    QTest::newRow("a private file at the name") << true << 022 << false;
    QTest::newRow("a private file at the name, folder with a default ACL") << true << 022 << true;
}

// Caught halfway, the ".part" file lets nobody do more than the finished
// download will; that keeps a replaced file's permission bits, or gets what
// any program's new file in the folder gets.
void TestDownloader::partNeverOpenerThanDownload()
{
    QFETCH(bool, privateFileAtName);
    QFETCH(int, umask);
    QFETCH(bool, defaultAcl);

    QVERIFY(QDir().mkpath(folder()));
    // Rows that need a default ACL are skipped where the file system cannot take one.
    if (defaultAcl && !testsupport::giveDefaultAcl(folder()))
        QSKIP("the file system takes no ACLs");
    // The row's umask is in effect for the rest of this function.
    const testsupport::ScopedUmask mask{mode_t(umask)};
    const QString path = folder() + QStringLiteral("/setup.bin");
    if (privateFileAtName) {
        QVERIFY(fixtures::bytes::writeFile(path, "old"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }
    // The access the finished file is expected to allow: mode 0600 with no extra entries when it
    // replaces the private file, otherwise what a file newly made in the folder gets, as touchedIn
    // reports it.
    const testsupport::FileAccess finished =
        privateFileAtName ? testsupport::FileAccess{0600, {}} : testsupport::touchedIn(folder());

    const QByteArray content = randomBytes(300 * 1024 + 7);
    TestHttpServer server;
    TestHttpServer::Response file;
    file.body = content;
    // The server stops after half the body, so the partial file holds still at exactly half while
    // its access is read.
    file.pauseAt = content.size() / 2;
    server.serve("/setup.bin", file);
    Downloader downloader;
    prepare(downloader, content);
    QSignalSpy finishedSignal(&downloader, &Downloader::downloadFinished);
    MessageBoxAnswers boxes({QMessageBox::Cancel});
    downloader.startDownload(server.url("/setup.bin"));

    const QString part = folder() + QStringLiteral("/setup.bin.part");
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part).size(), qint64(content.size() / 2), 30000);
    const testsupport::FileAccess halfway = testsupport::accessOf(part);
    QVERIFY2(!halfway.allowsMoreThan(finished), qPrintable(halfway.text() + " against " + finished.text()));

    // Sends the rest of the body.
    server.release();
    QTRY_COMPARE_WITH_TIMEOUT(finishedSignal.size(), 1, 30000);
    QVERIFY(testsupport::fileBytes(path) == content);
    if (privateFileAtName)
        QCOMPARE(QString::number(testsupport::accessOf(path).mode, 8), QStringLiteral("600"));
    else
        QCOMPARE(testsupport::accessOf(path).text(), testsupport::touchedIn(folder()).text());
}

void TestDownloader::downloadFails_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("rightDigest");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<int>("requests");
    // start: "" the server's /start, which redirects to location when that is
    // set and otherwise serves the file.
    QTest::newRow("wrong digest") << QString() << QByteArray() << false << true << 1;
    // /start redirects to itself; six requests reach the server before the download gives up.
    QTest::newRow("redirection loop") << QString() << QByteArray("/start") << true << true << 6;
    // A redirect to a file: address is refused without being read; only the first request is made.
    QTest::newRow("redirection to file:") << QString() << QByteArray("file:///etc/hostname") << true << false << 1;
    // A redirect to a non-loopback address is not followed; the check below shows the outside
    // server got no request.
    QTest::newRow("redirection to remote http") << QString() << QByteArray("{outside}/setup.bin") << true << false
                                                << 1;
    // A file: start address is refused before any request is made.
    QTest::newRow("file: address") << QStringLiteral("file:///etc/hostname") << QByteArray() << true << true << 0;
    QTest::newRow("remote http address") << QStringLiteral("{outside}/setup.bin") << QByteArray() << true << false
                                         << 0;
}

void TestDownloader::downloadFails()
{
    QFETCH(QString, start);
    QFETCH(QByteArray, location);
    QFETCH(bool, rightDigest);
    QFETCH(bool, mandatory);
    QFETCH(int, requests);

    const QByteArray content = "#!/bin/sh\necho installed\n";
    TestHttpServer server;
    // {outside}: a server on another address of this machine, standing for a
    // remote one that nothing may reach.
    std::unique_ptr<TestHttpServer> outside;
    // Only rows that name {outside} need the second server.
    if ((start.toUtf8() + location).contains("{outside}")) {
        const QHostAddress address = TestHttpServer::outsideAddress();
        if (address.isNull())
            QSKIP("this machine has no address other than loopback");
        outside = std::make_unique<TestHttpServer>(address);
        outside->serve("/setup.bin", content);
        // The outside server's base address, put in place of {outside} in the start address and in
        // the Location.
        const QByteArray base = outside->url("").toString().toUtf8();
        start.replace(QLatin1String("{outside}"), QString::fromUtf8(base));
        location.replace("{outside}", base);
    }
    // With no Location, /start serves the script itself; otherwise it redirects.
    if (location.isEmpty())
        server.serve("/start", content);
    else
        server.redirect("/start", location);
    const QString path = folder() + QStringLiteral("/setup.bin");

    Downloader downloader;
    // The wrong-digest row gives the digest of other bytes, so the served script fails the check.
    prepare(downloader, rightDigest ? content : QByteArray("something else"), mandatory);
    QSignalSpy finished(&downloader, &Downloader::downloadFinished);
    MessageBoxAnswers boxes;
    downloader.startDownload(start.isEmpty() ? server.url("/start") : QUrl(start));

    // One box, the error, within 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 30000);
    QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Error"));
    QCOMPARE(boxes.seen.at(0).text, cannotExecute);
    QCOMPARE(finished.size(), 0);
    // Request count at the local server, matching the row's last column.
    QCOMPARE(server.requests().size(), requests);
    if (outside)
        QCOMPARE(outside->requests().size(), 0);
    // Checked with isFile, and the partial name with exists: neither file is left behind.
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
    // Only a mandatory update asks to quit after the error.
    QCOMPARE(m_quits, mandatory ? 1 : 0);
}

void TestDownloader::halfwayThenMandatoryCancel_data()
{
    QTest::addColumn<bool>("sendLength");
    QTest::addColumn<int>("barMaximum");
    QTest::addColumn<int>("barValue");
    QTest::addColumn<QString>("downloadText");
    QTest::addColumn<QString>("timeText");
    // The time label is not compared when the size is known: it changes with the clock.
    QTest::newRow("known size") << true << 100 << 50 << QStringLiteral("Downloading updates (1 MB of 3 MB)")
                                << QString();
    // With no length the bar has range 0 to 0, a busy indicator, and value -1, the QProgressBar
    // reset value for minimum 0. The texts differ in capitals from those of downloadingText.
    QTest::newRow("unknown size") << false << 0 << -1 << QStringLiteral("Downloading Updates...")
                                  << QStringLiteral("Time Remaining: Unknown");
}

void TestDownloader::halfwayThenMandatoryCancel()
{
    QFETCH(bool, sendLength);
    QFETCH(int, barMaximum);
    QFETCH(int, barValue);
    QFETCH(QString, downloadText);
    QFETCH(QString, timeText);

    // 3.5 MiB, so the known-size text reads "of 3 MB".
    const QByteArray content = randomBytes(3670016);
    const qint64 halfway = content.size() / 2;
    TestHttpServer server;
    TestHttpServer::Response file;
    file.body = content;
    file.sendLength = sendLength;
    // One byte short of half is held back, so the last byte of the half can be let through on its
    // own.
    file.pauseAt = halfway - 1;
    server.serve("/setup.bin", file);

    Downloader downloader;
    prepare(downloader, content, true);
    downloader.startDownload(server.url("/setup.bin"));

    // What arrived is on disk already, not held in memory. The bar follows
    // the reply's reports, which pass over data that comes too soon after
    // the last one: the byte that completes the half comes well after the
    // window has written all the others.
    const QString part = folder() + QStringLiteral("/setup.bin.part");
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part).size(), halfway - 1, testsupport::kWorkWaitMs);
    QTest::qWait(progressReportGapMs);
    // Lets one more byte through, which completes the half.
    server.release(1);
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part).size(), halfway, testsupport::kWorkWaitMs);
    auto *bar = child<QProgressBar>(&downloader, "progressBar");
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), barValue, testsupport::kWorkWaitMs);
    QCOMPARE(bar->maximum(), barMaximum);
    QCOMPARE(child<QLabel>(&downloader, "downloadLabel")->text(), downloadText);
    if (!timeText.isEmpty())
        QCOMPARE(child<QLabel>(&downloader, "timeLabel")->text(), timeText);

    QSignalSpy finished(&downloader, &Downloader::downloadFinished);
    // Yes confirms the cancel question.
    MessageBoxAnswers boxes({QMessageBox::Yes});
    // The question runs inside the click, so the box is already recorded on the next line.
    child<QPushButton>(&downloader, "stopButton")->click();

    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Updater"));
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("Are you sure you want to cancel the download? This is a mandatory "
                                                   "update, exiting now will close the application"));
    QVERIFY(!downloader.isVisible());
    // Cancelling a mandatory update asks to quit once.
    QCOMPARE(m_quits, 1);
    // Cancelled quietly: no error box after the question, nothing finished.
    QTest::qWait(200);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(finished.size(), 0);
    // Not even the finished name is left.
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/setup.bin")));
}

void TestDownloader::cancelBeforeStart()
{
    // Stop clicked before any download started: no question is asked, the window hides, and only
    // the mandatory case quits.
    for (const bool mandatory : {false, true}) {
        // Reset for each pass, since init runs only once for the whole loop.
        m_quits = 0;
        Downloader downloader;
        downloader.setMandatoryUpdate(mandatory);
        MessageBoxAnswers boxes;
        child<QPushButton>(&downloader, "stopButton")->click();
        QVERIFY(!downloader.isVisible());
        QCOMPARE(m_quits, mandatory ? 1 : 0);
        QVERIFY(boxes.seen.isEmpty());
    }
}

void TestDownloader::unfinishedLeavesNoPart_data()
{
    QTest::addColumn<QString>("ending");
    // /missing is not served, so the server answers Not Found at once.
    QTest::newRow("server answers Not Found") << "not found";
    QTest::newRow("connection lost halfway") << "lost";
    QTest::newRow("cancelled halfway") << "cancelled";
    // The program ends while the window downloads.
    QTest::newRow("window closed halfway") << "closed";
    // Put there by somebody else once the download had started.
    QTest::newRow("not found, another's file at the part name") << "not found, planted";
}

// A download that does not end complete leaves no ".part" file behind:
// nothing resumes one, and it would only fill the download folder. A file
// that was not this download's stays as it was.
void TestDownloader::unfinishedLeavesNoPart()
{
    QFETCH(QString, ending);

    const QByteArray content = randomBytes(3670016);
    // Held by pointer so the "lost" row can destroy the server halfway and drop the connection.
    auto server = std::make_unique<TestHttpServer>();
    TestHttpServer::Response file;
    file.body = content;
    file.pauseAt = content.size() / 2;
    server->serve("/setup.bin", file);

    // Held by pointer so the "closed" row can destroy the window in the middle of the download.
    auto downloader = std::make_unique<Downloader>();
    prepare(*downloader, content);
    QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
    const bool notFound = ending.startsWith(QLatin1String("not found"));
    downloader->startDownload(server->url(notFound ? "/missing" : "/setup.bin"));
    const QString part = folder() + QStringLiteral("/setup.bin.part");
    const bool planted = ending.endsWith(QLatin1String("planted"));
    // Written just after the download started, while the request is still on its way; this row's
    // download fails with Not Found.
    if (planted)
        QVERIFY(fixtures::bytes::writeFile(part, "somebody else's"));
    if (!notFound)
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part).size(), qint64(content.size() / 2), 30000);

    if (ending == QLatin1String("closed")) {
        // Destroying the window mid-transfer must remove its partial file, leaving the folder
        // empty.
        downloader.reset();
        QCOMPARE(testsupport::folderEntries(folder()), QStringList());
        return;
    }
    // Yes answers the cancel question in the "cancelled" row.
    MessageBoxAnswers boxes({QMessageBox::Yes});
    if (ending == QLatin1String("cancelled"))
        child<QPushButton>(downloader.get(), "stopButton")->click();
    else if (ending == QLatin1String("lost"))
        server.reset();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 30000);
    QCOMPARE(boxes.seen.at(0).text, ending == QLatin1String("cancelled")
                                        ? QStringLiteral("Are you sure you want to cancel the download?")
                                        : cannotExecute);
    QTest::qWait(200);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(finished.size(), 0);
    // Only a planted file stays, with its bytes unchanged.
    QCOMPARE(testsupport::folderEntries(folder()), planted ? QStringList{"setup.bin.part"} : QStringList());
    if (planted)
        QCOMPARE(testsupport::fileBytes(part), QByteArray("somebody else's"));
}

void TestDownloader::writeFails_data()
{
    QTest::addColumn<QString>("folderAt"); // the name a folder holds; empty: none
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("mandatory");
    // Mandatory, so the failure must also request one quit.
    QTest::newRow("part name taken by a folder") << "setup.bin.part" << false << true;
    QTest::newRow("final name taken by a folder") << "setup.bin" << false << false;
    // The 4 MiB download does not fit on a 1 MB file system.
    QTest::newRow("disk full") << QString() << true << false;
}

// Bytes that cannot be written fail the download at once: the transfer
// stops (it would otherwise have to wait in memory), the error says that
// the download is not there (not that it would not run) and no partial file
// is left. So does a whole download that cannot take its name.
void TestDownloader::writeFails()
{
    QFETCH(QString, folderAt);
    QFETCH(bool, diskFull);
    QFETCH(bool, mandatory);

    // Four times the size of the small disk.
    const QByteArray content = randomBytes(4 * 1024 * 1024);
    TestHttpServer server;
    server.serve("/setup.bin", content);
    std::unique_ptr<SmallDisk> disk;
    if (diskFull) {
        // Mounted over the updates folder itself, so every write of the download lands on the
        // small disk.
        disk = std::make_unique<SmallDisk>(folder(), "1m");
        if (!disk->mounted)
            QSKIP("cannot mount a small file system here");
    }
    if (!folderAt.isEmpty())
        QVERIFY(QDir().mkpath(folder() + QLatin1Char('/') + folderAt + QStringLiteral("/inside")));

    Downloader downloader;
    prepare(downloader, content, mandatory);
    QSignalSpy finished(&downloader, &Downloader::downloadFinished);
    MessageBoxAnswers boxes;
    downloader.startDownload(server.url("/setup.bin"));

    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 30000);
    QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Error"));
    // Write failures give cannotFind, not cannotExecute.
    QCOMPARE(boxes.seen.at(0).text, cannotFind);
    QCOMPARE(m_quits, mandatory ? 1 : 0);
    QTest::qWait(200);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(finished.size(), 0);
    // isFile, since the folder put there in advance may still stand.
    QVERIFY(!QFileInfo(folder() + QStringLiteral("/setup.bin")).isFile());
    QVERIFY(!QFileInfo(folder() + QStringLiteral("/setup.bin.part")).isFile());
}

// 512 MiB from a server on its own thread, which sends faster than the file
// is written: the download is complete and right, and this process's resident
// memory hardly grows meanwhile.
void TestDownloader::largeDownloadStaysOutOfMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory resident for a while: the bound cannot
    // be measured there, the transfer itself still can.
    constexpr qint64 size = 64LL * 1024 * 1024;
    // Not measured under the sanitizer.
    constexpr bool measured = false;
#else
    // 512 MiB, far more than the allowed growth, so holding the download in memory would fail the
    // bound.
    constexpr qint64 size = 512LL * 1024 * 1024;
    constexpr bool measured = true;
#endif
    // 64 MB in decimal units, the allowed rise of resident memory from just before the start to
    // the peak.
    constexpr qint64 allowedGrowth = 64LL * 1000 * 1000;
    if (residentBytes() < 0)
        QSKIP("no /proc/self/status here");

    // The expected digest, built from the same stream in 4 MiB chunks; size is a multiple of 4
    // MiB, so the chunks cover it exactly.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (qint64 offset = 0; offset < size; offset += 4 * 1024 * 1024)
        digest.addData(streamBytes(offset, 4 * 1024 * 1024));
    auto server = std::make_unique<TestHttpServer>();
    QVERIFY(server->isListening());
    TestHttpServer::Response big;
    // The body is made by streamBytes as it is sent, so the server never holds 512 MiB.
    big.generate = &streamBytes;
    big.generatedSize = size;
    server->serve("/big.bin", big);
    // The server moves to its own thread, so it keeps sending while this thread's event loop runs
    // the download.
    TestHttpServerThread running(std::move(server));

    Downloader downloader;
    downloader.setDownloadDir(folder());
    downloader.setUrlId(QStringLiteral("manifest-address"));
    downloader.setFileName(QStringLiteral("big.bin"));
    downloader.setSha256(QString::fromLatin1(digest.result().toHex()));
    // With this set, no message box at all is expected after the download.
    downloader.setUseCustomInstallProcedures(true);
    QSignalSpy finished(&downloader, &Downloader::downloadFinished);
    MessageBoxAnswers boxes;

    // The peak since now, as the kernel counts it where it lets it be reset,
    // and as sampled all along in any case.
    QFile peakReset(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" to clear_refs resets the peak resident size that VmHWM reports. Where
    // that write fails, only the 10 ms samples count.
    const bool peakCounted = peakReset.open(QIODevice::WriteOnly) && peakReset.write("5") == 1;
    peakReset.close();
    const qint64 before = residentBytes();
    qint64 peak = before;
    // Keeps the largest resident size seen.
    auto sample = [&peak] { peak = std::max(peak, residentBytes()); };
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, sample);
    sampler.start(10);
    downloader.startDownload(running.url("/big.bin"));

    // Stops waiting on either outcome, so an error box fails the checks below at once instead of
    // timing out.
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1 || !boxes.seen.isEmpty(), testsupport::kBatchWaitMs);
    sample();
    // The kernel's peak since the reset, which also catches rises between samples.
    if (peakCounted)
        peak = std::max(peak, residentBytes("VmHWM:"));
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(finished.size(), 1);
    const QString path = folder() + QStringLiteral("/big.bin");
    QCOMPARE(QFileInfo(path).size(), size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCryptographicHash written(QCryptographicHash::Sha256);
    // Hashed from the file as it is read, so the check does not load 512 MiB into memory.
    QVERIFY(written.addData(&file));
    QCOMPARE(written.result(), digest.result());
    // Reported in every case, even when the bound is not checked.
    qInfo("resident memory grew by %lld MB during the download", (peak - before) / 1000000);
    if (measured)
        QVERIFY2(peak - before < allowedGrowth,
                 qPrintable(QStringLiteral("grew by %1 bytes").arg(peak - before)));
}

void TestDownloader::startInstaller_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("changedBeforeStart");
    // Ok starts the script; Cancel leaves the Open button; the last row changes the file after it
    // has been checked but before it is started.
    QTest::newRow("Ok starts it") << int(QMessageBox::Ok) << false;
    QTest::newRow("Cancel leaves Open") << int(QMessageBox::Cancel) << false;
    QTest::newRow("changed before start") << int(QMessageBox::Ok) << true;
}

void TestDownloader::startInstaller()
{
    QFETCH(int, answer);
    QFETCH(bool, changedBeforeStart);

    const QString marker = m_dir->filePath(QStringLiteral("marker"));
    // The script writes "started" into the marker file, which proves it ran. The path is
    // single-quoted so the shell takes the spaces in it literally.
    const QByteArray script = "#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n";
    TestHttpServer server;
    // %20 is the encoded space of the file name.
    server.serve("/Vellumix%20Setup.sh", script);

    Downloader downloader;
    prepare(downloader, script);
    // Replaces the name prepare set; the digest prepare set is still that of the script.
    downloader.setFileName(QStringLiteral("Vellumix Setup.sh"));
    const QString path = folder() + QStringLiteral("/Vellumix Setup.sh");

    MessageBoxAnswers boxes({QMessageBox::StandardButton(answer)});
    if (changedBeforeStart) {
        // Someone swaps the file while the question is open.
        connect(&downloader, &Downloader::downloadFinished, this, [path] {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append))
                file.write("echo changed\n");
        });
    }
    downloader.startDownload(server.url("/Vellumix%20Setup.sh"));
    // Waits until a box has been seen and the window has hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.seen.isEmpty() && !downloader.isVisible(), 30000);

    auto *open = child<QPushButton>(&downloader, "openButton");
    auto *time = child<QLabel>(&downloader, "timeLabel");
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(open->isEnabled());
        QVERIFY(!open->isHidden());
        QCOMPARE(time->text(), QStringLiteral("Click the \"Open\" button to apply the update"));
        QCOMPARE(m_quits, 0);
        QVERIFY(QFile::exists(path));
    } else if (changedBeforeStart) {
        // The first box is the question; the second is the error.
        QCOMPARE(boxes.texts().value(1), cannotExecute);
        QCOMPARE(m_quits, 0);
        // The changed file is deleted rather than run.
        QVERIFY(!QFile::exists(path));
        // Half a second in which the script, had it been started, would have written the marker.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(marker));
    } else {
        QCOMPARE(boxes.seen.size(), 1);
        // The question's informative text says what OK does.
        QCOMPARE(boxes.seen.at(0).informativeText, QStringLiteral("Click \"OK\" to begin installing the update"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 30000);
        QCOMPARE(testsupport::fileBytes(marker), QByteArray("started\n"));
        // Starting the installer asks to quit once.
        QCOMPARE(m_quits, 1);
    }
}

VELLUMIX_TEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
