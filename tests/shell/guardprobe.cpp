// Started by the single-instance tests in place of the program: builds the
// guard the way main does and writes what the guard reports to a log file.
//
//   vellumix-guardprobe <log file> [--version <version>] [--hello-timeout <ms>]
//                       [--answer-timeout <ms>] [--window]
//
// A new instance gives the primary 20 s to answer (the program gives it one):
// a primary on a loaded machine may take far longer than usual, and a test
// that waits for its answer must not see the start give up first.
//
// With --window a primary shows a small window and writes "window shown" once
// the window system has drawn it.
//
// Commands on standard input, one per line: "release" gives up the primary
// role, "quit" ends the run; the end of input ends it too.
#include "singleinstanceapplication.h"
#include "singleinstanceapplicationprivate.h"

#include <QFile>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

QString g_logPath;

void writeLog(const QByteArray &line)
{
    QFile log(g_logPath);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(line + '\n');
}

// Says once that the window system drew it: from then on the window is on
// the screen, whatever the platform.
class ProbeWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_shown)
            writeLog("window shown");
        m_shown = true;
    }

private:
    bool m_shown = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_logPath = QString::fromLocal8Bit(argv[1]);
    QString version = QStringLiteral(PROBE_VERSION);
    int answerTimeoutMs = 20000;
    bool window = false;
    for (int i = 2; i < argc; ++i)
        window = window || std::strcmp(argv[i], "--window") == 0;
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            version = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--hello-timeout") == 0)
            setHelloTimeoutMs(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--answer-timeout") == 0)
            answerTimeoutMs = std::atoi(argv[i + 1]);
    }
    // As in main: the version is part of the key and must be set first.
    QCoreApplication::setApplicationVersion(version);

    SingleInstanceApplication app(argc, argv, false, SingleInstanceApplication::PerUser, answerTimeoutMs);
    QObject::connect(&app, &SingleInstanceApplication::instanceStarted, &app,
                     [] { writeLog("instanceStarted"); });
    QObject::connect(&app, &SingleInstanceApplication::receivedMessage, &app,
                     [](uint instanceId, const QByteArray &message) {
                         writeLog("receivedMessage " + QByteArray::number(instanceId) + ' ' + message.toHex());
                     });
    if (app.isPrimaryInstance())
        writeLog("primary PID " + QByteArray::number(QCoreApplication::applicationPid()));
    ProbeWindow probeWindow;
    if (window) {
        probeWindow.resize(200, 100);
        probeWindow.show();
    }

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (command == "release") {
                app.releasePrimary();
                writeLog("released");
            } else if (command == "quit") {
                QCoreApplication::quit();
            }
        }
    });
    return app.exec();
}
