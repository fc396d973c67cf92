// Application start: the version, the start steps, the readers' meta types,
// the image plug-ins, what the update check says of the program and where the
// window is centred.
#include "shelltestmain.h"

#include "applicationstart.h"
#include "messageboxanswers.h"
#include "testhttpserver.h"
#include "updatecenter.h"
#include "qheicmovie.h"
#include "qheifplugin.h"
#include "qicnsmovie.h"
#include "qicomovie.h"
#include "qrawplugin.h"
#include "qstdmovie.h"

#include <QFontInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMetaType>
#include <QPluginLoader>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>

class AppStartTest : public QObject
{
    Q_OBJECT

private slots:
    void version();
    void startSteps();
    void readerMetaTypes_data();
    void readerMetaTypes();
    void imagePlugins();
    void updateCheck_data();
    void updateCheck();
    void centredPosition_data();
    void centredPosition();
    void centreOnPrimaryScreen();
};

// The version is set before the application object and survives it; the
// single-instance key, the User-Agent and the update comparison read it.
void AppStartTest::version()
{
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PROJECT_VERSION));
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 4);
    for (const QString &part : parts) {
        bool number = false;
        part.toUInt(&number);
        QVERIFY2(number, qPrintable(part));
    }
}

void AppStartTest::startSteps()
{
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quillfern Vellumix"));
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    QCOMPARE(QCoreApplication::translate("IQWizardFrame", "IDS_DARGDROP"), QStringLiteral("Drag your photos here"));

    // "Arial" is asked for by name and this system draws it with Liberation
    // Sans, at 13 pixels whatever the screen's resolution.
    QLabel label(QStringLiteral("Photo"));
    QCOMPARE(label.font().family(), QStringLiteral("Arial"));
    QCOMPARE(label.font().pixelSize(), 13);
    const QFontInfo shown(label.font());
    QCOMPARE(shown.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(shown.pixelSize(), 13);
}

void AppStartTest::readerMetaTypes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QMetaType>("type");

    QTest::newRow("HEIF") << QByteArray("QHEICMovie") << QMetaType::fromType<QHEICMovie>();
    QTest::newRow("animation") << QByteArray("QStdMovie") << QMetaType::fromType<QStdMovie>();
    QTest::newRow("ICNS") << QByteArray("QIcnsMovie") << QMetaType::fromType<QIcnsMovie>();
    QTest::newRow("ICO") << QByteArray("QIcoMovie") << QMetaType::fromType<QIcoMovie>();
}

// Known by name (nothing but the start registers them), as values: the
// registered type makes and destroys a reader.
void AppStartTest::readerMetaTypes()
{
    QFETCH(QByteArray, name);
    QFETCH(QMetaType, type);

    const QMetaType byName = QMetaType::fromName(name);
    QVERIFY(byName.isValid());
    QCOMPARE(byName, type);
    QCOMPARE(QByteArray(byName.name()), name);
    QVERIFY(!(byName.flags() & QMetaType::IsPointer));
    void *reader = byName.create();
    QVERIFY(reader);
    byName.destroy(reader);
}

// The build links the HEIF and raw plug-ins statically, each registered once;
// WebP is the system's shared plug-in.
void AppStartTest::imagePlugins()
{
    int heif = 0;
    int raw = 0;
    const QObjectList instances = QPluginLoader::staticInstances();
    for (QObject *instance : instances) {
        heif += qobject_cast<QHeifPlugin *>(instance) != nullptr;
        raw += qobject_cast<QRawPlugin *>(instance) != nullptr;
    }
    QCOMPARE(heif, 1);
    QCOMPARE(raw, 1);

    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray format : {"heic", "dng", "webp"})
        QVERIFY2(formats.contains(format), format.constData());
}

void AppStartTest::updateCheck_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("offered");

    QStringList newer = programVersion().split(QLatin1Char('.'));
    newer.last() = QString::number(newer.last().toInt() + 1);
    QTest::newRow("the same version: nothing to offer") << programVersion() << false;
    QTest::newRow("a newer version is offered") << newer.join(QLatin1Char('.')) << true;
}

// Registered as the main window registers it, the program tells the server
// who it is and compares the manifest's version with its own.
void AppStartTest::updateCheck()
{
    QFETCH(QString, latest);
    QFETCH(bool, offered);

    testsupport::TestHttpServer server;
    QVERIFY(server.isListening());
    const QJsonObject entry{{QStringLiteral("module-name"), productDisplayName()},
                            {QStringLiteral("channel"), 1},
                            {QStringLiteral("latest-version"), latest},
                            {QStringLiteral("changelog"), QStringLiteral("Fixes")},
                            {QStringLiteral("download-url"), server.url("/setup.bin").toString()}};
    server.serve("/update.json",
                 QJsonDocument(QJsonObject{{QStringLiteral("windows"), QJsonArray{entry}}}).toJson());
    const QString address = server.url("/update.json").toString();
    UpdateCenter *updater = UpdateCenter::instance();
    registerForUpdates(updater, address);

    testsupport::MessageBoxAnswers boxes({QMessageBox::No});
    QSignalSpy checked(updater, &UpdateCenter::checkingFinished);
    updater->checkForUpdates(address);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);

    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().header("User-Agent"),
             (QCoreApplication::applicationName() + QLatin1Char('/') + programVersion()).toUtf8());
    QCOMPARE(boxes.seen.size(), offered ? 1 : 0);
    QCOMPARE(updater->getUpdateAvailable(address), offered);
}

void AppStartTest::centredPosition_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QSize(1171, 644) << QPoint(54, 190);
    QTest::newRow("screen smaller than the window") << QSize(1024, 600) << QSize(1171, 644) << QPoint(-73, -22);
    QTest::newRow("one pixel too large: truncated to 0, not -1")
        << QSize(1024, 600) << QSize(1025, 601) << QPoint(0, 0);
    QTest::newRow("same size") << QSize(800, 560) << QSize(800, 560) << QPoint(0, 0);
}

void AppStartTest::centredPosition()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    QCOMPARE(centredWindowPosition(screen, window), position);
}

// The whole screen and the window's own size count, and a window larger than
// the screen is moved to negative offsets.
void AppStartTest::centreOnPrimaryScreen()
{
    QWidget window;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.resize(screen.width() + 371, screen.height() + 44);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ::centreOnPrimaryScreen(&window);
    QCOMPARE(window.pos(), QPoint(-185, -22));
}

VELLUMIX_SHELL_TEST_MAIN(AppStartTest)
#include "tst_appstart.moc"
