// startup PROGRAM REFERENCE [--warm N] [--cold N]: how long the program takes
// from QProcess::start until its window is first exposed, against a reference
// window program, both driven by the smoke hook (VELLUMIX_SMOKE_SCREENSHOT=-,
// no delay). Needs an X display: run it under xvfb-run.
//
// One process at a time, the two programs taking turns. Warm: the median of N
// runs (default 15) after one run each to fill the caches, each program with
// a home folder of its own that it keeps between runs. Cold: the median of N
// runs (default 3), each in a fresh home, XDG and temporary folder, after the
// page cache was dropped, or, where that is not allowed, after the files the
// two programs map (executable, libraries, fonts, plug-ins) were evicted from
// it one by one.
#include "benchmodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int runTimeoutMs = 60000;

struct Options
{
    QString program;
    QString reference;
    int warm = 15;
    int cold = 3;
};

bool parse(const QStringList &args, Options *options)
{
    if (args.size() < 2)
        return false;
    options->program = QFileInfo(args[0]).absoluteFilePath();
    options->reference = QFileInfo(args[1]).absoluteFilePath();
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--warm"))
            options->warm = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--cold"))
            options->cold = args[i + 1].toInt();
        else
            return false;
    }
    return args.size() % 2 == 0 && options->warm > 0 && options->cold > 0;
}

// A home of its own: HOME, the XDG folders and TMPDIR (which also holds the
// single-instance record, so no running copy of the user's takes part).
class Home
{
public:
    Home()
    {
        const QDir root(m_dir.path());
        for (const char *folder : {"home/.config", "home/.local/share", "home/.cache", "tmp", "runtime"})
            root.mkpath(QLatin1String(folder));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        const QDir root(m_dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("home/.cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        // vellumix-bench itself runs offscreen; the programs need the display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VELLUMIX_SMOKE_SCREENSHOT"), QStringLiteral("-"));
        env.insert(QStringLiteral("VELLUMIX_SMOKE_DELAY_MS"), QStringLiteral("0"));
        return env;
    }

private:
    QTemporaryDir m_dir;
};

// The files a running process maps: what a cold start has to read.
QSet<QString> mappedFiles(qint64 pid)
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash > 0)
            files << QString::fromLocal8Bit(line.mid(slash).trimmed());
    }
    return files;
}

// Milliseconds from start to "shown", or nothing when the run failed. The
// process is seen to its end (the hook closes the window at once).
std::optional<double> timeStart(const QString &program, const Home &home, QSet<QString> *mapped = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    QByteArray output;
    std::optional<double> shownMs;
    while (!shownMs && timer.elapsed() < runTimeoutMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
        if (output.contains("vellumix-smoke: shown\n")) {
            shownMs = timer.nsecsElapsed() / 1e6;
            if (mapped)
                *mapped += mappedFiles(process.processId());
        }
    }
    if (!process.waitForFinished(runTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        QTextStream(stderr) << program << " did not end cleanly: " << process.readAllStandardError() << "\n";
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return shownMs;
}

// Drops the whole page cache when allowed ("dropped"); otherwise evicts the
// given files from it ("evicted").
QString emptyPageCache(const QSet<QString> &files)
{
    ::sync();
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    if (drop.open(QIODevice::WriteOnly) && drop.write("3\n") == 2 && drop.flush())
        return QStringLiteral("dropped");
    for (const QString &file : files) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    return QStringLiteral("evicted");
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString ms(double value)
{
    return QString::number(value, 'f', 1);
}

int startupMode(const QStringList &args)
{
    Options options;
    if (!parse(args, &options)) {
        QTextStream(stderr) << "usage: vellumix-bench startup PROGRAM REFERENCE [--warm N] [--cold N]\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "startup: needs an X display (run it under xvfb-run)\n";
        return 2;
    }
    const QStringList programs = {options.program, options.reference};

    // Fill the caches, and learn which files the programs read.
    QSet<QString> mapped;
    const Home warmHomes[2];
    for (int i = 0; i < 2; ++i) {
        if (!timeStart(programs[i], warmHomes[i], &mapped))
            return 1;
    }

    QList<double> cold[2];
    QString cache;
    for (int round = 0; round < options.cold; ++round) {
        for (int i = 0; i < 2; ++i) {
            const Home fresh;
            cache = emptyPageCache(mapped);
            const std::optional<double> time = timeStart(programs[i], fresh);
            if (!time)
                return 1;
            cold[i] << *time;
            QTextStream(stderr) << "cold " << QFileInfo(programs[i]).fileName() << " " << ms(*time) << " ms\n";
        }
    }

    QList<double> warm[2];
    for (int round = 0; round < options.warm; ++round) {
        for (int i = 0; i < 2; ++i) {
            const std::optional<double> time = timeStart(programs[i], warmHomes[i]);
            if (!time)
                return 1;
            warm[i] << *time;
        }
    }

    const double warmProgram = median(warm[0]);
    const double warmReference = median(warm[1]);
    const double coldProgram = median(cold[0]);
    const double coldReference = median(cold[1]);
    QTextStream(stdout) << "startup warm-ms=" << ms(warmProgram) << " warm-reference-ms=" << ms(warmReference)
                        << " warm-ratio=" << QString::number(warmProgram / warmReference, 'f', 2)
                        << " cold-ms=" << ms(coldProgram) << " cold-reference-ms=" << ms(coldReference)
                        << " cold-ratio=" << QString::number(coldProgram / coldReference, 'f', 2)
                        << " cache=" << cache << "\n";
    return 0;
}

const bench::Registration startup("startup", startupMode);

} // namespace
