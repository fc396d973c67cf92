#include "testsupport.h"

#include "desktopbrowser.h"
#include "downloader.h"
#include "messageboxanswers.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updatecenter.h"
#include "updater.h"
#include "updatesupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using testsupport::MessageBoxAnswers;
using testsupport::TestHttpServer;

namespace {

// Entries match on this exact name; the "other module" row shows that a lower-case spelling is not
// a match.
const QString product = QStringLiteral("Quillfern Vellumix");
// Served at both /dl/ paths; its SHA-256 goes into every default entry, and a finished download
// must equal these bytes.
const QByteArray installer = "#!/bin/sh\nexit 0\n";

QString sha256Hex(const QByteArray &bytes)
{
    // Lower-case hex, 64 digits for SHA-256, the form the "sha256" member is expected to take.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// An entry for this program on channel 1; members of extra replace or add.
QJsonObject entry(const QString &version, const QJsonObject &extra = {})
{
    // The defaults offer a download with a matching checksum; "{server}" stays literal until
    // fill() replaces it before the body is served.
    QJsonObject object{
        {QStringLiteral("module-name"), product},
        {QStringLiteral("channel"), 1},
        {QStringLiteral("latest-version"), version},
        {QStringLiteral("changelog"), QStringLiteral("Fixes")},
        {QStringLiteral("download-url"), QStringLiteral("{server}/dl/setup.bin")},
        {QStringLiteral("sha256"), sha256Hex(installer)},
    };
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        // A null value deletes the member, so passing {"sha256", QJsonValue()} gives an entry with
        // no checksum at all.
        if (it.value().isNull())
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return object;
}

QByteArray manifestOf(const QJsonArray &entries)
{
    // Entries sit under the "windows" key; the "no windows array" row shows that entries under
    // other keys are not read.
    return QJsonDocument(QJsonObject{{QStringLiteral("windows"), entries}}).toJson();
}

const QStringList browserSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                                 QStringLiteral("smb")};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void isNewerVersion_data();
    void isNewerVersion();
    void configuration();

    void manifest_data();
    void manifest();
    void manifestSize_data();
    void manifestSize();
    void addresses_data();
    void addresses();
    void noVersionOfOurOwn();

private:
    // The facade's Updater for a fresh address of the server, set up as the
    // main window sets up the program's one.
    QString registerAddress(const QUrl &url);
    QString fill(QByteArray text) const;

    // The quit function in place before the run; cleanupTestCase puts it back.
    std::function<void()> m_previousQuit;
    // Reset by init; only the mandatory row expects it to reach 1.
    int m_quits = 0;
    // Pages the program hands to the desktop's browser.
    std::unique_ptr<testsupport::DesktopBrowser> m_browser;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    // Stands for a server elsewhere: nothing may reach it.
    std::unique_ptr<TestHttpServer> m_outside;
};

void TestUpdater::initTestCase()
{
    // Every entry version is compared with this, and it is the version sent in the User-Agent
    // header.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    m_previousQuit = setQuitFunction([this] { ++m_quits; });
    m_browser = std::make_unique<testsupport::DesktopBrowser>(browserSchemes);
}

void TestUpdater::cleanupTestCase()
{
    // The browser goes first, then the original quit function is restored.
    m_browser.reset();
    setQuitFunction(m_previousQuit);
}

void TestUpdater::init()
{
    m_quits = 0;
    // The browser outlives the rows, so its record of opened pages must be emptied for each one.
    m_browser->opened.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->isListening());
    m_server->serve("/dl/setup.bin", installer);
    // Lets a download-url ending in "/" still fetch the installer bytes; the saved file then gets
    // the fallback name QSU_Update.bin.
    m_server->serve("/dl/", installer);
    const QHostAddress outside = TestHttpServer::outsideAddress();
    // A null address means the machine has only loopback; the tests that need this server then
    // skip.
    m_outside = outside.isNull() ? nullptr : std::make_unique<TestHttpServer>(outside);
}

QString TestUpdater::registerAddress(const QUrl &url)
{
    const QString address = url.toString();
    UpdateCenter *center = UpdateCenter::instance();
    // Registered the way the main window does it, but the download folder is kept inside the
    // temporary folder, so each row starts with no "updates" folder.
    center->setModuleName(address, product);
    center->setModuleChannel(address, updateChannel());
    center->setDownloadDir(address, m_dir->filePath(QStringLiteral("updates")));
    return address;
}

// The servers' and the test folder's addresses put in for {server},
// {outside} and {dir}.
QString TestUpdater::fill(QByteArray text) const
{
    // url("") is the server's base, so "{server}/dl/setup.bin" becomes that base followed by
    // /dl/setup.bin.
    text.replace("{server}", m_server->url("").toString().toUtf8());
    // Without an outside server "{outside}" is left in place; addresses() skips every row that
    // would use it.
    if (m_outside)
        text.replace("{outside}", m_outside->url("").toString().toUtf8());
    text.replace("{dir}", QUrl::fromLocalFile(m_dir->path()).toString().toUtf8());
    return QString::fromUtf8(text);
}

void TestUpdater::isNewerVersion_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("newer");
    QTest::newRow("higher third part") << "2.4.1" << "2.4.0.17" << true;
    QTest::newRow("one more part") << "2.4.0.17.1" << "2.4.0.17" << true;
    QTest::newRow("fewer parts") << "2.4" << "2.4.0.17" << false;
    QTest::newRow("empty against 1") << "" << "1.0.0.0" << false;
    QTest::newRow("same") << "1.0.0.0" << "1.0.0.0" << false;
    QTest::newRow("numbers, not text") << "1.10" << "1.9" << true;
    // "beta" counts as 0, so 1.beta equals 1.0 and is not newer.
    QTest::newRow("no number counts 0") << "1.beta" << "1.0" << false;
}

void TestUpdater::isNewerVersion()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, newer);
    // The candidate version comes first and the running version second.
    QCOMPARE(Updater::isNewerVersion(x, y), newer);
}

void TestUpdater::configuration()
{
    // A "Settings.ini" in the working folder is not the program's.
    QFile planted(m_dir->filePath(QStringLiteral("Settings.ini")));
    // Writes a Settings.ini into the folder that becomes the working directory, holding a manifest
    // url of its own.
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("[checkupdate]\nurl=file:///tmp/evil.json\n");
    planted.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const QString url = updateManifestUrl();
    const QString configFile = appConfig()->fileName();
    // Restored before any QCOMPARE, since a failed comparison returns at once and would leave the
    // working directory changed.
    QDir::setCurrent(before);

    // The default address is used, so the planted url was not read.
    QCOMPARE(url, QStringLiteral("https://www.quillfern.invalid/update/update.json"));
    QCOMPARE(configFile, QCoreApplication::applicationDirPath() + QStringLiteral("/Settings.ini"));
    QCOMPARE(updateDownloadFolder(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/updates"));
}

void TestUpdater::manifest_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("downloaded");

    // Kept as int in the table and cast back to StandardButton when the answers are set up.
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const QString released = QStringLiteral("<h3>Version 1.0.0.1 of Quillfern Vellumix has been released!</h3>");
    const QJsonValue none;

    // An empty text means no box may appear; an empty downloaded means no request may reach either
    // /dl/ path.
    QTest::newRow("same version") << manifestOf({entry("1.0.0.0")}) << no << QString() << false << QStringList()
                                  << QString();
    QTest::newRow("newer, No") << manifestOf({entry("1.0.0.1")}) << no << released << false << QStringList()
                               << QString();
    // Only the first matching entry counts: it equals the running version, so the later 2.0 is
    // never offered.
    QTest::newRow("two matches: the first") << manifestOf({entry("1.0.0.0"), entry("2.0")}) << no << QString()
                                            << false << QStringList() << QString();
    // A channel given as the string "1" does not match channel 1.
    QTest::newRow("channel as text") << manifestOf({entry("2.0", {{"channel", "1"}})}) << no << QString() << false
                                     << QStringList() << QString();
    QTest::newRow("other module") << manifestOf({entry("2.0", {{"module-name", "quillfern vellumix"}})}) << no
                                  << QString() << false << QStringList() << QString();
    QTest::newRow("no windows array")
        << QJsonDocument(QJsonObject{{"linux", QJsonArray{entry("2.0")}}}).toJson() << no << QString() << false
        << QStringList() << QString();
    QTest::newRow("not JSON") << QByteArray("<html>update</html>") << no << QString() << false << QStringList()
                              << QString();
    // The version is escaped before it goes into the rich text of the question.
    QTest::newRow("version as markup")
        << manifestOf({entry("1.0.0.2.<b>x</b>")}) << no
        << QStringLiteral("<h3>Version 1.0.0.2.&lt;b&gt;x&lt;/b&gt; of Quillfern Vellumix has been released!</h3>")
        << false << QStringList() << QString();
    // Declining a mandatory update makes the program quit.
    QTest::newRow("mandatory, No") << manifestOf({entry("1.0.0.1", {{"mandatory-update", true}})}) << no << released
                                   << true << QStringList() << QString();
    QTest::newRow("open-url, Yes")
        << manifestOf({entry("1.0.0.1", {{"open-url", "https://www.quillfern.invalid/news"}})}) << yes << released
        << false << QStringList{"https://www.quillfern.invalid/news"} << QString();
    QTest::newRow("open-url http") << manifestOf({entry("1.0.0.1", {{"open-url", "http://quillfern.invalid/news"}})})
                                   << yes << released << false << QStringList{"http://quillfern.invalid/news"}
                                   << QString();
    // Even after Yes, file: and smb: pages are not passed to the browser.
    QTest::newRow("open-url file:") << manifestOf({entry("1.0.0.1", {{"open-url", "file:///usr/bin/xterm"}})}) << yes
                                    << released << false << QStringList() << QString();
    QTest::newRow("open-url smb:") << manifestOf({entry("1.0.0.1", {{"open-url", "smb://host/share/setup.exe"}})})
                                   << yes << released << false << QStringList() << QString();
    // Without a usable checksum, Yes opens download-url in the browser instead of downloading it.
    QTest::newRow("no sha256, Yes") << manifestOf({entry("1.0.0.1", {{"sha256", none}})}) << yes << released << false
                                    << QStringList{"{server}/dl/setup.bin"} << QString();
    // Still 64 characters, but "g" is not a hex digit, so this is handled like a missing checksum.
    QTest::newRow("sha256 not 64 hex digits")
        << manifestOf({entry("1.0.0.1", {{"sha256", sha256Hex(installer).left(63) + "g"}})}) << yes << released
        << false << QStringList{"{server}/dl/setup.bin"} << QString();
    // With a valid checksum, the installer is saved under the last segment of its path.
    QTest::newRow("sha256, Yes") << manifestOf({entry("1.0.0.1")}) << yes << released << false << QStringList()
                                 << QStringLiteral("setup.bin");
    QTest::newRow("download-url ends in /") << manifestOf({entry("1.0.0.1", {{"download-url", "{server}/dl/"}})})
                                            << yes << released << false << QStringList()
                                            << QStringLiteral("QSU_Update.bin");
}

void TestUpdater::manifest()
{
    QFETCH(QByteArray, body);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, quits);
    QFETCH(QStringList, opened);
    QFETCH(QString, downloaded);

    // Each row gets its own path, so no address is registered twice with the singleton, which
    // outlives the rows.
    static int serial = 0;
    const QByteArray path = "/m" + QByteArray::number(++serial) + "/update.json";
    m_server->serve(path, fill(body).toUtf8());
    const QString address = registerAddress(m_server->url(path));

    // The question, then (after a download) the offer to start the installer.
    MessageBoxAnswers boxes({QMessageBox::StandardButton(answer), QMessageBox::Cancel});
    QSignalSpy checked(UpdateCenter::instance(), &UpdateCenter::checkingFinished);
    UpdateCenter::instance()->checkForUpdates(address);
    // Waits up to 30 s; the signal's first argument names the address the check finished at.
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
    QCOMPARE(checked.at(0).at(0).toString(), address);

    if (text.isEmpty()) {
        // If a box did appear, its text is printed with the failure.
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    } else {
        QVERIFY(!boxes.seen.isEmpty());
        QCOMPARE(boxes.seen.at(0).text, text);
    }
    QCOMPARE(m_quits, quits ? 1 : 0);
    for (QString &page : opened)
        page = fill(page.toUtf8());
    QStringList pages;
    for (const QUrl &page : std::as_const(m_browser->opened))
        pages << page.toString();
    QCOMPARE(pages, opened);

    const QString folder = m_dir->filePath(QStringLiteral("updates"));
    if (downloaded.isEmpty()) {
        // A short wait so that a late download request would still be counted.
        QTest::qWait(100);
        QCOMPARE(m_server->requestCount("/dl/setup.bin") + m_server->requestCount("/dl/"), 0);
    } else {
        // The second box, the offer to run the installer, comes only after the download is done.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 2, 30000);
        QCOMPARE(testsupport::folderEntries(folder), QStringList{downloaded});
        QVERIFY(testsupport::fileBytes(folder + QLatin1Char('/') + downloaded) == installer);
    }
    // Whatever the outcome, the download window is not left showing.
    QVERIFY(!UpdateCenter::instance()->updaterFor(address)->getDownloader()->isVisible());
}

void TestUpdater::manifestSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sendLength");
    QTest::addColumn<bool>("offered");
    // Exactly 1 MiB is accepted; one byte more is refused, whether the length is announced or not.
    QTest::newRow("1 MiB") << 1024 * 1024 << true << true;
    QTest::newRow("over 1 MiB") << 1024 * 1024 + 1 << true << false;
    QTest::newRow("over 1 MiB, size unknown") << 1024 * 1024 + 1 << false << false;
    QTest::newRow("far over, size unknown") << 8 * 1024 * 1024 << false << false;
}

void TestUpdater::manifestSize()
{
    QFETCH(int, size);
    QFETCH(bool, sendLength);
    QFETCH(bool, offered);

    // A valid manifest offering an update, padded with blanks to the size.
    TestHttpServer::Response response;
    response.body = manifestOf({entry("1.0.0.1")});
    // Trailing blanks keep the JSON valid, so only the size differs between rows.
    response.body.append(QByteArray(size - response.body.size(), ' '));
    // Without Content-Length the size limit can only be applied while the body arrives.
    response.sendLength = sendLength;
    static int serial = 0;
    const QByteArray path = "/size" + QByteArray::number(++serial) + "/update.json";
    m_server->serve(path, response);
    const QString address = registerAddress(m_server->url(path));

    MessageBoxAnswers boxes({QMessageBox::No});
    QSignalSpy checked(UpdateCenter::instance(), &UpdateCenter::checkingFinished);
    UpdateCenter::instance()->checkForUpdates(address);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
    QCOMPARE(boxes.seen.size(), offered ? 1 : 0);
}

void TestUpdater::addresses_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QList<QPair<QByteArray, QByteArray>>>("redirects");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QByteArray>("finishedAt");
    // start: a path of the server or a whole address. The manifest offering an
    // update is at the server's /update.json and in the test folder.
    using Hops = QList<QPair<QByteArray, QByteArray>>;
    // The relative target is resolved against /old/, giving /update.json. That is two requests,
    // and the check finishes at the final address.
    QTest::newRow("redirected, relative") << QByteArray("/old/update.json")
                                          << Hops{{"/old/update.json", "../update.json"}} << true << 2
                                          << QByteArray("{server}/update.json");
    // Five hops are still followed: six requests in all.
    QTest::newRow("five redirections")
        << QByteArray("/r1") << Hops{{"/r1", "/r2"}, {"/r2", "/r3"}, {"/r3", "/r4"}, {"/r4", "/r5"}, {"/r5", "/update.json"}}
        << true << 6 << QByteArray("{server}/update.json");
    // The loop stops after six requests without an offer, and the check finishes at the looping
    // address.
    QTest::newRow("redirection loop") << QByteArray("/loop") << Hops{{"/loop", "/loop"}} << false << 6
                                      << QByteArray("{server}/loop");
    // A file: manifest and a non-loopback server are not fetched at all.
    QTest::newRow("file: manifest") << QByteArray("{dir}/update.json") << Hops() << false << 0
                                    << QByteArray("{dir}/update.json");
    QTest::newRow("remote http manifest") << QByteArray("{outside}/update.json") << Hops() << false << 0
                                          << QByteArray("{outside}/update.json");
    // A redirection to file: is not followed after the first request; the reported address is the
    // refused target.
    QTest::newRow("redirection to file:") << QByteArray("/tofile") << Hops{{"/tofile", "{dir}/update.json"}}
                                          << false << 1 << QByteArray("{dir}/update.json");
    QTest::newRow("redirection to remote http") << QByteArray("/away")
                                                << Hops{{"/away", "{outside}/update.json"}} << false << 1
                                                << QByteArray("{outside}/update.json");
}

void TestUpdater::addresses()
{
    using Hops = QList<QPair<QByteArray, QByteArray>>;
    QFETCH(QByteArray, start);
    QFETCH(Hops, redirects);
    QFETCH(bool, offered);
    QFETCH(int, requests);
    QFETCH(QByteArray, finishedAt);

    if (!m_outside && (start + finishedAt).contains("{outside}"))
        QSKIP("this machine has no address other than loopback");
    const QByteArray body = manifestOf({entry("1.0.0.1")});
    // The same offering manifest is at every reachable place, so a missing offer can only mean the
    // address was refused.
    m_server->serve("/update.json", body);
    if (m_outside)
        m_outside->serve("/update.json", body);
    QFile local(m_dir->filePath(QStringLiteral("update.json")));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write(body);
    local.close();
    for (const auto &hop : redirects)
        m_server->redirect(hop.first, fill(hop.second).toUtf8(), 301);

    // A start beginning with "/" is a path on the local server; anything else is a whole address
    // with placeholders.
    const QString address = start.startsWith('/') ? m_server->url(start).toString() : fill(start);
    registerAddress(QUrl(address));
    MessageBoxAnswers boxes({QMessageBox::No});
    QSignalSpy checked(UpdateCenter::instance(), &UpdateCenter::checkingFinished);
    UpdateCenter::instance()->checkForUpdates(address);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);

    QCOMPARE(checked.at(0).at(0).toString(), fill(finishedAt));
    QCOMPARE(boxes.seen.size(), offered ? 1 : 0);
    const auto seenByServer = m_server->requests();
    QCOMPARE(seenByServer.size(), requests);
    if (m_outside)
        QCOMPARE(m_outside->requests().size(), 0);
    // Every request, redirections included, says who asks.
    for (const auto &request : seenByServer)
        QCOMPARE(request.header("User-Agent"), QCoreApplication::applicationName().toUtf8() + "/1.0.0.0");
}

void TestUpdater::noVersionOfOurOwn()
{
    m_server->serve("/empty/update.json", manifestOf({entry("1.0")}));
    const QString address = registerAddress(m_server->url("/empty/update.json"));
    // Clears the program's own version for this address.
    UpdateCenter::instance()->setModuleVersion(address, QString());
    MessageBoxAnswers boxes({QMessageBox::No});
    QSignalSpy checked(UpdateCenter::instance(), &UpdateCenter::checkingFinished);
    UpdateCenter::instance()->checkForUpdates(address);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
    QVERIFY(boxes.seen.isEmpty());
    // isNewerVersion would rate 1.0 above an empty string, yet with no version of its own nothing
    // is offered or flagged.
    QVERIFY(!UpdateCenter::instance()->getUpdateAvailable(address));
}

VELLUMIX_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
