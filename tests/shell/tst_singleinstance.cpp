// The single-instance guard seen from outside: probe programs started as the
// guarded application, the shared record read straight from the block's file,
// and a client on the local socket that writes its bytes by hand.
#include "smalldisk.h"
#include "testfiles.h"
#include "testsupport.h"

#include "singleinstanceapplicationprivate.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Waits here catch hangs, not speed: the machine is shared with other builds.
constexpr int kWaitMs = 60000;
constexpr int kRecordSize = 152;
constexpr uid_t kNobody = 65534;
// A user that owns nothing else here; the planted block is theirs.
constexpr uid_t kStranger = 65533;

// CRC-16/X-25, the checksum of ISO 3309, bit by bit.
quint16 crcX25(const QByteArray &bytes)
{
    quint16 crc = 0xffff;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return quint16(~crc);
}

QString loginName(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The folder of the guard's files where the session names none: the
// toolkit's runtime folder for the user, in the temporary folder.
QString runtimeFolderIn(const QString &tmpFolder, uid_t uid)
{
    return tmpFolder + QStringLiteral("/runtime-") + loginName(uid);
}

// Where the case's probes keep the guard's files.
QString caseGuardFolder()
{
    return runtimeFolderIn(QDir::tempPath(), ::geteuid());
}

QString probeName()
{
    return QFileInfo(QStringLiteral(GUARD_PROBE)).fileName();
}

// The key as the guard must derive it for a probe (no organisation, no user
// data, per user).
QString guardKey(const QString &executable, const QString &version, const QString &user)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleInstanceApplication"));
    hash.addData(QFileInfo(executable).fileName().toUtf8());
    hash.addData(version.toUtf8());
    hash.addData(QFileInfo(executable).canonicalFilePath().toLower().toUtf8());
    hash.addData(user.toUtf8());
    QByteArray key = hash.result().toBase64();
    key.replace('/', '_');
    return QString::fromLatin1(key);
}

QString probeKey(const QString &executable = QStringLiteral(GUARD_PROBE),
                 const QString &version = QStringLiteral(PROBE_VERSION))
{
    return guardKey(executable, version, loginName(::geteuid()));
}

struct Record {
    quint8 primaryRunning = 0;
    quint32 secondaryCount = 0;
    qint64 primaryPid = 0;
    QByteArray primaryUserName;
    bool checksumValid = false;
    quint64 primaryTag = 0;
};

Record parseRecord(const QByteArray &bytes)
{
    Record r;
    if (bytes.size() != kRecordSize)
        return r;
    const char *data = bytes.constData();
    r.primaryRunning = quint8(data[0]);
    r.secondaryCount = qFromLittleEndian<quint32>(data + 4);
    r.primaryPid = qFromLittleEndian<qint64>(data + 8);
    r.primaryUserName = QByteArray(data + 16, int(qstrnlen(data + 16, 128)));
    r.checksumValid = qFromLittleEndian<quint16>(data + 144) == crcX25(bytes.left(144));
    for (int i = kRecordSize - 1; i >= 146; --i)
        r.primaryTag = (r.primaryTag << 8) | quint8(data[i]);
    return r;
}

// A whole block as a primary with these values leaves it in a new block.
QByteArray recordBytes(qint64 pid, const QByteArray &userName, quint64 tag = 0)
{
    QByteArray bytes(kRecordSize, '\0');
    bytes[0] = 1;
    qToLittleEndian<qint64>(pid, bytes.data() + 8);
    std::memcpy(bytes.data() + 16, userName.constData(), size_t(qMin(userName.size(), qsizetype(127))));
    qToLittleEndian<quint16>(crcX25(bytes.left(144)), bytes.data() + 144);
    for (int i = 146; i < kRecordSize; ++i, tag >>= 8)
        bytes[i] = char(tag & 0xff);
    return bytes;
}

// The guard's lock on a block's file, taken as a start takes it: an flock on
// the open file, which never follows a link at the name.
class BlockLock
{
public:
    explicit BlockLock(const QString &path, int flags = O_RDWR | O_CREAT)
        : m_fd(::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600))
    {
    }
    ~BlockLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BlockLock(const BlockLock &) = delete;
    BlockLock &operator=(const BlockLock &) = delete;

    bool lock(int patienceMs = kWaitMs)
    {
        return m_fd >= 0 && QTest::qWaitFor([&] { return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }, patienceMs);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The block's file under the guard's lock, or nothing when there is none; by
// default the one of the case's probes.
QByteArray readBlock(const QString &key, const QString &folder = caseGuardFolder())
{
    BlockLock lock(guardPaths(folder, key).block, O_RDONLY);
    QFile file;
    if (!lock.lock() || !file.open(lock.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    return file.readAll();
}

// A file with these bytes, made for its owner alone as the guard makes the
// block's file.
bool writeOwnFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           && file.write(bytes) == bytes.size() && file.flush();
}

// A folder of the user's alone, as the guard wants one.
bool makePrivateFolder(const QString &path)
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

// A running primary's entry for this pid in the case's block, under the
// guard's lock; the block is made where there is none.
bool plantRecord(const QString &key, qint64 pid)
{
    BlockLock lock(guardPaths(caseGuardFolder(), key).block);
    const QByteArray bytes = recordBytes(pid, loginName(::geteuid()).toUtf8());
    return lock.lock() && ::pwrite(lock.fd(), bytes.constData(), size_t(bytes.size()), 0) == bytes.size()
           && ::ftruncate(lock.fd(), bytes.size()) == 0;
}

// The name at which earlier versions kept the record's lock file. Nothing
// the guard does depends on what is there now.
QString oldLockPath(const QString &folder, const QString &key)
{
    return guardPaths(folder, key).server + QStringLiteral(".lock");
}

QByteArray frameHeader(qint64 length)
{
    QByteArray header(8, '\0');
    qToBigEndian<qint64>(length, header.data());
    return header;
}

// Length-prefixed key, kind, index, CRC over the bytes before it; big-endian.
QByteArray helloBytes(const QByteArray &key, quint8 kind, quint32 index = 0)
{
    QByteArray hello(4, '\0');
    qToBigEndian<quint32>(quint32(key.size()), hello.data());
    hello += key;
    hello += char(kind);
    QByteArray number(4, '\0');
    qToBigEndian<quint32>(index, number.data());
    hello += number;
    QByteArray checksum(2, '\0');
    qToBigEndian<quint16>(crcX25(hello), checksum.data());
    return hello + checksum;
}

QString copyProbeTo(const QString &folder)
{
    const QString target = folder + QLatin1Char('/') + probeName();
    if (!QDir().mkpath(folder) || (!QFile::exists(target) && !QFile::copy(QStringLiteral(GUARD_PROBE), target)))
        return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return target;
}

// Asks a process that still runs to end, and kills it when it does not.
void endProcess(QProcess &process, void (QProcess::*ask)())
{
    if (process.state() == QProcess::NotRunning)
        return;
    (process.*ask)();
    if (!process.waitForFinished(kWaitMs)) {
        process.kill();
        process.waitForFinished(kWaitMs);
    }
}

// One run of the probe program; killed if a test leaves it running. A
// launcher is a command that runs the probe's command line in its own way.
class Probe
{
public:
    Probe(const QString &executable, const QString &logPath, const QStringList &arguments = {},
          std::function<void()> childSetup = {},
          const QProcessEnvironment &environment = QProcessEnvironment(QProcessEnvironment::InheritFromParent),
          const QStringList &launcher = {})
        : m_log(logPath)
    {
        if (childSetup)
            m_process.setChildProcessModifier(childSetup);
        m_process.setProcessEnvironment(environment);
        const QStringList command = launcher + QStringList{executable, logPath} + arguments;
        m_process.start(command.first(), command.mid(1));
    }
    // Ends a probe still running the way the program ends, so that it takes
    // its entry and lock with it; kills it only when it does not listen.
    ~Probe() { endProcess(m_process, &QProcess::closeWriteChannel); }

    QByteArrayList log() const
    {
        QByteArrayList lines = testsupport::fileBytes(m_log).split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
    int count(const QByteArray &line) const { return int(log().count(line)); }
    // Until the line is there, or the process has ended without it.
    bool waitForLine(const QByteArray &line) const
    {
        return QTest::qWaitFor([&] { return log().contains(line) || m_process.state() == QProcess::NotRunning; },
                               kWaitMs)
               && log().contains(line);
    }
    qint64 pid() const { return m_process.processId(); }
    // The pid a primary wrote, as its own pid namespace numbers it; 0 when
    // the process ended without becoming the primary.
    qint64 waitLoggedPrimaryPid() const
    {
        const bool settled = QTest::qWaitFor(
            [&] { return loggedPrimaryPid() != 0 || m_process.state() == QProcess::NotRunning; }, kWaitMs);
        Q_UNUSED(settled); // the caller compares the pid
        return loggedPrimaryPid();
    }
    bool waitPrimary() const { return waitForLine("primary PID " + QByteArray::number(pid())); }
    bool isPrimary() const { return log().contains("primary PID " + QByteArray::number(pid())); }
    void command(const QByteArray &line) { m_process.write(line + '\n'); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
    // The exit code of a normal end, -1 for a crash or a hang.
    int waitForExit()
    {
        // One that a wait for its log saw end is not waited for again.
        const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(kWaitMs);
        if (!ended || m_process.error() == QProcess::FailedToStart || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }
    int quit()
    {
        command("quit");
        return waitForExit();
    }
    QProcess &process() { return m_process; }

private:
    qint64 loggedPrimaryPid() const
    {
        const QByteArray prefix("primary PID ");
        for (const QByteArray &line : log()) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).toLongLong();
        }
        return 0;
    }

    QString m_log;
    QProcess m_process;
};

// A client of the primary's local socket that counts the acknowledgements.
class RawClient
{
public:
    bool connectTo(const QString &path)
    {
        m_socket.connectToServer(path);
        return m_socket.waitForConnected(kWaitMs);
    }
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // Until an acknowledgement comes or the primary hangs up.
    void waitForAnswer() { waitForAcks(m_acks + 1); }
    void waitForAcks(int count)
    {
        const bool answered = QTest::qWaitFor(
            [&] {
                collect();
                if (m_acks >= count || m_socket.state() != QLocalSocket::ConnectedState)
                    return true;
                m_socket.waitForReadyRead(100);
                return false;
            },
            kWaitMs);
        Q_UNUSED(answered); // the caller compares what came
    }
    bool waitForHangUp()
    {
        const bool closed = m_socket.state() == QLocalSocket::UnconnectedState || m_socket.waitForDisconnected(kWaitMs);
        collect();
        return closed;
    }
    void close() { m_socket.close(); }
    bool connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    int acks() const { return m_acks; }
    QByteArray received() const { return m_received; }

private:
    void collect()
    {
        const QByteArray bytes = m_socket.readAll();
        m_received += bytes;
        m_acks += int(bytes.count('\n'));
    }

    QLocalSocket m_socket;
    QByteArray m_received;
    int m_acks = 0;
};

// In the child between fork and exec: only plain system calls.
void becomeNobody()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(99);
}

bool isSocketAt(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The guard's files in a folder (all named after the key), with any that the
// toolkit names itself.
QStringList guardFilesIn(const QString &folder, const QString &key)
{
    return QDir(folder).entryList({key + QLatin1Char('*'), QStringLiteral("qipc_*")}, QDir::Files | QDir::System,
                                  QDir::Name);
}

// The first lines a start that failed wrote, from the named one on.
bool failedWith(QProcess &process, const QByteArray &line)
{
    const QByteArrayList lines = process.readAllStandardError().split('\n');
    const qsizetype at = lines.indexOf(line);
    if (at < 0 || at + 1 >= lines.size() || !lines.at(at + 1).startsWith("SingleInstanceApplication: ")) {
        qWarning().noquote() << lines.join('\n');
        return false;
    }
    return true;
}

// A start that ended with status 1 for want of the block, and said so.
bool endedWithoutBlock(Probe &probe)
{
    return probe.waitForExit() == 1
           && failedWith(probe.process(), "SingleInstanceApplication: Unable to create block.");
}

// A block of another user under the name the key gives in a folder, readable
// and writable by its owner only, as a hostile local user would leave it for
// the next start to find.
class PlantedBlock
{
public:
    PlantedBlock(const QString &folder, const QString &key, uid_t owner)
    {
        const QString keyFile = guardPaths(folder, key).block;
        QFile file(keyFile);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.close();
        const key_t ipcKey = ::ftok(QFile::encodeName(keyFile).constData(), 'Q');
        m_id = ::shmget(ipcKey, size_t(kRecordSize), 0600 | IPC_CREAT | IPC_EXCL);
        shmid_ds info {};
        if (m_id < 0 || ::shmctl(m_id, IPC_STAT, &info) != 0)
            return;
        info.shm_perm.uid = owner;
        m_owned = ::shmctl(m_id, IPC_SET, &info) == 0;
    }
    ~PlantedBlock()
    {
        if (m_id >= 0)
            ::shmctl(m_id, IPC_RMID, nullptr);
    }
    PlantedBlock(const PlantedBlock &) = delete;
    PlantedBlock &operator=(const PlantedBlock &) = delete;
    bool isValid() const { return m_owned; }

private:
    int m_id = -1;
    bool m_owned = false;
};

// A client connection made with plain system calls, so that a thousand of
// them cost the test nothing but their descriptors.
class IdleConnection
{
public:
    explicit IdleConnection(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address {};
        if (size_t(name.size()) >= sizeof address.sun_path)
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A primary that stops accepting must not hang the test in connect.
        const timeval patience{5, 0};
        if (m_fd < 0 || ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) != 0
            || ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            close();
    }
    ~IdleConnection() { close(); }
    IdleConnection(IdleConnection &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    IdleConnection(const IdleConnection &) = delete;
    IdleConnection &operator=(const IdleConnection &) = delete;
    IdleConnection &operator=(IdleConnection &&) = delete;
    bool isConnected() const { return m_fd >= 0; }

private:
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
};

// This process's open-file limit raised for a while, back when it goes.
class RaisedFileLimit
{
public:
    explicit RaisedFileLimit(rlim_t wanted)
    {
        if (::getrlimit(RLIMIT_NOFILE, &m_old) != 0)
            return;
        if (m_old.rlim_cur >= wanted) {
            m_ok = true;
            return;
        }
        rlimit raised = m_old;
        raised.rlim_cur = wanted;
        m_changed = m_ok = ::setrlimit(RLIMIT_NOFILE, &raised) == 0;
    }
    ~RaisedFileLimit()
    {
        if (m_changed)
            ::setrlimit(RLIMIT_NOFILE, &m_old);
    }
    RaisedFileLimit(const RaisedFileLimit &) = delete;
    RaisedFileLimit &operator=(const RaisedFileLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old {};
    bool m_ok = false;
    bool m_changed = false;
};

// A virtual X server for as long as this lives; no display where none starts.
class VirtualScreen
{
public:
    VirtualScreen()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty())
            return;
        // The server picks a free display itself and writes its number once
        // it accepts clients.
        m_server.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")});
        while (!m_server.canReadLine() && m_server.waitForReadyRead(kWaitMs)) {
        }
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_display = QLatin1Char(':') + QString::fromLatin1(number);
    }
    ~VirtualScreen() { endProcess(m_server, &QProcess::terminate); }
    VirtualScreen(const VirtualScreen &) = delete;
    VirtualScreen &operator=(const VirtualScreen &) = delete;

    QString display() const { return m_display; }
    // A probe's environment on this screen, with every change of its process
    // environment noted in the watch file.
    QProcessEnvironment probeEnvironment(const QString &watchFile) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ENV_WATCH));
        environment.insert(QStringLiteral("VELLUMIX_ENVWATCH_LOG"), watchFile);
        // The watcher comes before a sanitizer's runtime; it replaces nothing
        // of the runtime's own.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
        return environment;
    }

private:
    QProcess m_server;
    QString m_display;
};

int threadCount(qint64 pid)
{
    return int(QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The environment changes a watch file noted while the process had more than
// one thread; empty when the watcher never ran.
QByteArrayList changesWithThreads(const QString &watchFile, bool *watched)
{
    QByteArrayList lines = testsupport::fileBytes(watchFile).split('\n');
    lines.removeAll(QByteArray());
    *watched = !lines.isEmpty() && lines.first().startsWith("watching ");
    QByteArrayList late;
    for (const QByteArray &line : std::as_const(lines)) {
        if (!line.startsWith("watching ") && line.mid(line.lastIndexOf(' ') + 1).toInt() != 1)
            late << line;
    }
    return late;
}

// A pid that no process here has, high in the range: the system hands out
// numbers upwards from its last one and does not get there while a test runs.
qint64 unusedPid()
{
    const qint64 max = testsupport::fileBytes(QStringLiteral("/proc/sys/kernel/pid_max")).trimmed().toLongLong();
    for (qint64 pid = max - 1; pid > max / 2; --pid) {
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return pid;
    }
    return 0;
}

// Runs a command in a new pid namespace, with a /proc of its own so that the
// toolkit reads the namespace's pid, as the process numbered pid there. What
// runs inside ends with the launcher.
QStringList pidNamespaceLauncher(qint64 pid)
{
    return {QStringLiteral("unshare"),
            QStringLiteral("--pid"),
            QStringLiteral("--fork"),
            QStringLiteral("--mount-proc"),
            QStringLiteral("--kill-child"),
            QStringLiteral("sh"),
            QStringLiteral("-c"),
            QStringLiteral("echo \"$1\" > /proc/sys/kernel/ns_last_pid || exit 97; shift; \"$@\"; exit $?"),
            QStringLiteral("sh"),
            QString::number(pid - 1)};
}

bool launcherWorks(const QStringList &launcher)
{
    QProcess process;
    process.start(launcher.first(), launcher.mid(1) + QStringList{QStringLiteral("true")});
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Fills the file system of a folder up to the given number of free pages,
// with a file that takes whole pages.
bool fillDisk(const QString &folder, int pagesFree)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(int(page), 'f');
    qint64 size = 0;
    while (::write(filler.handle(), chunk.constData(), size_t(chunk.size())) == chunk.size())
        size += chunk.size();
    return errno == ENOSPC && size >= pagesFree * page && ::ftruncate(filler.handle(), size - pagesFree * page) == 0;
}

// Runs a command under strace, which notes its flock calls in the trace
// file as each begins; with stopAt, the process stops (SIGSTOP) right after
// that flock call, as a start stopped with Ctrl-Z would, until it is sent
// SIGCONT.
QStringList tracingLauncher(const QString &trace, int stopAt = 0)
{
    QStringList launcher{QStringLiteral("strace"), QStringLiteral("-o"), trace, QStringLiteral("-e"),
                         QStringLiteral("trace=flock")};
    if (stopAt > 0)
        launcher << QStringLiteral("-e") << QStringLiteral("inject=flock:signal=SIGSTOP:when=%1").arg(stopAt);
    return launcher << QStringLiteral("--");
}

// The environment of a probe under strace. The leak checker stops every
// thread at exit through ptrace, which it cannot where strace is tracing,
// and then ends the process with status 1.
QProcessEnvironment tracedEnvironment()
{
    QProcessEnvironment traced = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = traced.value(QStringLiteral("ASAN_OPTIONS"));
    traced.insert(QStringLiteral("ASAN_OPTIONS"),
                  sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    return traced;
}

// Sends SIGCONT to the program a launcher runs.
void resumeChildrenOf(qint64 launcher)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QByteArray stat = testsupport::fileBytes(QStringLiteral("/proc/%1/stat").arg(entry));
        // The name in parentheses may hold blanks; the parent's pid follows the state.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == launcher)
            ::kill(pid_t(entry.toLongLong()), SIGCONT);
    }
}

// Runs a command once the file named go exists: starts held back this way
// all go within a few milliseconds. A shell whose test has gone ends.
QStringList heldBackLauncher(const QString &go)
{
    return {QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("until [ -e \"$0\" ]; do kill -0 $PPID || exit 1; sleep 0.005; done; exec \"$@\""), go};
}

// A folder below parent whose path is length bytes long; empty when parent
// is too long for it.
QString folderOfLength(const QString &parent, qsizetype length)
{
    const qsizetype name = length - QFile::encodeName(parent).size() - 1;
    return name > 0 ? parent + QLatin1Char('/') + QString(name, QLatin1Char('d')) : QString();
}

enum RuntimeFolderSetup {
    PrivateFolder,
    NotSet,
    RegularFile,
    FolderOpenToOthers,
    OtherUsersFolder,
    NoFolderAtAll,
    LongestSocketPath,
    SocketPathTooLong,
    TemporaryFolderTooLong,
};

// Where the guard's files go: the session's runtime folder, the toolkit's, or nowhere.
enum GuardPlace { SessionFolder, ToolkitFolder, NoGuard };

enum TakeOverSetup { KilledPrimary, ReusedPid, LivePidWithoutServer, SilentPrimary, ReleasedPrimary };

// What a start finds at the old lock's name in its own folder, or the block's
// lock held.
enum LockEntry {
    EmptyLock,
    RandomBytes,
    OldRandomBytes,
    LinkToNowhere,
    OldLockOfLiveCopy,
    HeldLock,
    LockFifo,
    LockFolder,
    HeldBlockLock,
};

// What another user leaves in the shared temporary folder.
enum Planted { PlantedBlockFile, PlantedLockFile, PlantedLink, PlantedRuntimeFolder, PlantedSegmentForOwnFile };

// What a start finds at the block's name in its own folder.
enum BlockEntry {
    EmptyBlockFile,
    ShortBlockFile,
    LongBlockFile,
    GarbageBlockFile,
    BlockLinkToNowhere,
    BlockLinkToOwnFile,
    BlockFolder,
    BlockOpenToOthers,
    EmptyWideBlockFile,
    BlockHardLink,
    BlockFifo,
    OtherUsersBlockFile,
};

} // namespace

Q_DECLARE_METATYPE(TakeOverSetup)
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(LockEntry)
Q_DECLARE_METATYPE(BlockEntry)
Q_DECLARE_METATYPE(RuntimeFolderSetup)
Q_DECLARE_METATYPE(GuardPlace)

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordAndSocket();
    void secondStart_data();
    void secondStart();
    void rawClient_data();
    void rawClient();
    void takeOver_data();
    void takeOver();
    void primaryInOtherPidNamespace_data();
    void primaryInOtherPidNamespace();
    void lockLeftovers_data();
    void lockLeftovers();
    void createdBlockIsValid();
    void listenAgain_data();
    void listenAgain();
    void otherUserBeside();
    void noTimeLeftNeverWaits_data();
    void noTimeLeftNeverWaits();
    void blockFile_data();
    void blockFile();
    void plantedBlock_data();
    void plantedBlock();
    void runtimeFolder_data();
    void runtimeFolder();
    void descriptorsRunOut();
    void silentClientClosed_data();
    void silentClientClosed();
    void fullDisk_data();
    void fullDisk();
    void stalledStart_data();
    void stalledStart();
    void startsAtOnce();
    void environmentUntouchedOnX();

private:
    QString tmp() const { return QString::fromLocal8Bit(qgetenv("TMPDIR")); }
    QString logPath(const QString &name) const { return m_base->path() + QLatin1Char('/') + name + ".log"; }
    void useTmp(const QString &folder) { qputenv("TMPDIR", QFile::encodeName(folder)); }
    QString makeSharedTmp();
    std::unique_ptr<Probe> startAsNobody(const QString &program, const QString &log);

    std::unique_ptr<QTemporaryDir> m_base;
    QByteArray m_oldTmp;
    bool m_hadTmp = false;
    QByteArray m_oldRuntime;
    bool m_hadRuntime = false;
};

void SingleInstanceTest::init()
{
    // Probes of this case meet only each other: their blocks, locks and
    // sockets all live in the private temporary folder.
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_oldTmp = qgetenv("TMPDIR");
    useTmp(m_base->path());
    // A runtime folder would take the guard's files away from the case's own.
    m_hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
}

void SingleInstanceTest::cleanup()
{
    if (m_hadRuntime)
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    if (m_hadTmp)
        qputenv("TMPDIR", m_oldTmp);
    else
        qunsetenv("TMPDIR");
    m_base.reset();
}

void SingleInstanceTest::recordAndSocket()
{
    QCOMPARE(crcX25("123456789"), quint16(0x906E));
    const QString key = probeKey();
    QCOMPARE(key.size(), 44);

    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"));
    QVERIFY(primary.waitPrimary());

    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(guardPaths(caseGuardFolder(), key).server).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0700));

    // The block's file is the user's alone, and no bigger than the record.
    QCOMPARE(::lstat(QFile::encodeName(guardPaths(caseGuardFolder(), key).block).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
    QCOMPARE(info.st_size, off_t(kRecordSize));
    // The primary's tag follows the checksum.
    const QByteArray live = readBlock(key);
    QCOMPARE(live.left(146).toHex(), recordBytes(primary.pid(), loginName(::geteuid()).toUtf8()).left(146).toHex());
    QVERIFY(parseRecord(live).primaryTag != 0);

    QCOMPARE(primary.quit(), 0);
    const Record left = parseRecord(readBlock(key));
    QVERIFY(left.checksumValid);
    QCOMPARE(left.primaryRunning, quint8(0));
    QCOMPARE(left.primaryPid, qint64(-1));
    QCOMPARE(left.primaryUserName, QByteArray());
    QCOMPARE(left.primaryTag, quint64(0));
}

void SingleInstanceTest::secondStart_data()
{
    // Folders are below the case's temporary folder; empty: the built probe.
    QTest::addColumn<QString>("firstFolder");
    QTest::addColumn<QString>("secondFolder");
    QTest::addColumn<QString>("secondVersion");
    QTest::addColumn<bool>("bothPrimary");

    QTest::newRow("same program") << QString() << QString() << QString() << false;
    QTest::newRow("other version") << QString() << QString() << QStringLiteral("2.0.0.0") << true;
    QTest::newRow("other folder") << QString() << QStringLiteral("other") << QString() << true;
    QTest::newRow("folder in another letter case")
        << QStringLiteral("Copy") << QStringLiteral("COPY") << QString() << false;
}

void SingleInstanceTest::secondStart()
{
    QFETCH(QString, firstFolder);
    QFETCH(QString, secondFolder);
    QFETCH(QString, secondVersion);
    QFETCH(bool, bothPrimary);

    auto executable = [&](const QString &folder) {
        return folder.isEmpty() ? QStringLiteral(GUARD_PROBE) : copyProbeTo(m_base->path() + QLatin1Char('/') + folder);
    };
    const QString firstProgram = executable(firstFolder);
    const QString secondProgram = executable(secondFolder);
    QVERIFY(!firstProgram.isEmpty() && !secondProgram.isEmpty());
    const QString firstKey = probeKey(firstProgram);

    Probe first(firstProgram, logPath("first"));
    QVERIFY(first.waitPrimary());
    const QStringList versionArguments =
        secondVersion.isEmpty() ? QStringList() : QStringList{QStringLiteral("--version"), secondVersion};
    Probe second(secondProgram, logPath("second"), versionArguments);

    if (bothPrimary) {
        QVERIFY(second.waitPrimary());
        QCOMPARE(first.process().state(), QProcess::Running);
        QCOMPARE(first.count("instanceStarted"), 0);
        return;
    }
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(!second.isPrimary());
    QVERIFY(first.waitForLine("instanceStarted"));
    QCOMPARE(first.count("instanceStarted"), 1);
    const Record record = parseRecord(readBlock(firstKey));
    QVERIFY(record.checksumValid);
    QCOMPARE(record.primaryPid, first.pid());
    QCOMPARE(record.secondaryCount, quint32(0));
}

void SingleInstanceTest::rawClient_data()
{
    QTest::addColumn<QByteArrayList>("frames"); // after each the client waits for an answer
    QTest::addColumn<bool>("hangUp");           // ... except after the last one: it closes at once
    QTest::addColumn<int>("acks");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArrayList>("logged");

    const QByteArray key = probeKey().toLatin1();
    QByteArray otherCase = key;
    for (char &c : otherCase) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            c = std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : char(std::toupper(c));
            break;
        }
    }
    const QByteArray hello = helloBytes(key, 1);
    QByteArray badChecksum = hello;
    badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 0x01);
    const QByteArray reconnect = helloBytes(key, 3, 7);
    const QByteArray header = frameHeader(hello.size());

    QTest::newRow("valid hello") << QByteArrayList{header, hello} << false << 2 << false
                                 << QByteArrayList{"instanceStarted"};
    QTest::newRow("key with one letter's case changed")
        << QByteArrayList{header, helloBytes(otherCase, 1)} << false << 1 << true << QByteArrayList{};
    QTest::newRow("bad checksum, more bytes behind it")
        << QByteArrayList{header, badChecksum + "stray"} << false << 1 << true << QByteArrayList{};
    // The bytes behind a refused frame are still unread when the connection closes.
    QTest::newRow("negative header, more bytes behind it")
        << QByteArrayList{frameHeader(-1) + "stray"} << false << 0 << true << QByteArrayList{};
    QTest::newRow("huge header") << QByteArrayList{frameHeader(qint64(1) << 40)} << false << 0 << true
                                 << QByteArrayList{};
    QTest::newRow("message header above 1 MiB")
        << QByteArrayList{header, reconnect, frameHeader((1 << 20) + 1)} << false << 2 << true << QByteArrayList{};
    QTest::newRow("reconnect hello, then a message")
        << QByteArrayList{header, reconnect, frameHeader(5), "hello"} << false << 4 << false
        << QByteArrayList{"receivedMessage 7 68656c6c6f"};
    // A client that does not wait for the acknowledgements: each frame is
    // exactly its announced length, the rest is the next frame.
    QTest::newRow("hello and message in one write")
        << QByteArrayList{header + reconnect + frameHeader(0) + frameHeader(3) + "abc"} << false << 6 << false
        << QByteArrayList{"receivedMessage 7 ", "receivedMessage 7 616263"};
    // Far more than the primary's socket holds at once: the rest waits in
    // the client's write until the primary has read its way down to it.
    QByteArray flood = header + reconnect;
    QByteArrayList floodLogged;
    for (int i = 0; i < 300; ++i) {
        const QByteArray message(4096, char('a' + i % 26));
        flood += frameHeader(message.size()) + message;
        floodLogged << "receivedMessage 7 " + message.toHex();
    }
    QTest::newRow("hello and 1.2 MB of messages in one write")
        << QByteArrayList{flood} << false << 2 + 2 * 300 << false << floodLogged;
    // A hello frame that the connection's close catches still in the buffer
    // is no message.
    QTest::newRow("half a hello, then close")
        << QByteArrayList{frameHeader(20) + hello.left(20)} << true << 0 << false << QByteArrayList{};
}

void SingleInstanceTest::rawClient()
{
    QFETCH(QByteArrayList, frames);
    QFETCH(bool, hangUp);
    QFETCH(int, acks);
    QFETCH(bool, refused);
    QFETCH(QByteArrayList, logged);

    const QString key = probeKey();
    const QString socketPath = guardPaths(caseGuardFolder(), key).server;
    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"));
    QVERIFY(primary.waitPrimary());

    RawClient client;
    QVERIFY(client.connectTo(socketPath));
    for (qsizetype i = 0; i < frames.size(); ++i) {
        client.send(frames.at(i));
        if (hangUp && i == frames.size() - 1)
            client.close();
        else
            client.waitForAnswer();
    }
    if (refused) {
        QVERIFY(client.waitForHangUp());
        QCOMPARE(client.acks(), acks);
    } else if (!hangUp) {
        client.waitForAcks(acks);
        QCOMPARE(client.acks(), acks);
        QVERIFY(client.connected());
    }
    QCOMPARE(client.received(), QByteArray(acks, '\n'));

    // The primary goes on serving.
    RawClient next;
    QVERIFY(next.connectTo(socketPath));
    const QByteArray hello = helloBytes(key.toLatin1(), 1);
    next.send(frameHeader(hello.size()));
    next.waitForAnswer();
    next.send(hello);
    next.waitForAcks(2);
    QCOMPARE(next.received(), QByteArray("\n\n"));

    const QByteArrayList expected = QByteArrayList{"primary PID " + QByteArray::number(primary.pid())} + logged
                                    + QByteArrayList{"instanceStarted"};
    QVERIFY(QTest::qWaitFor([&] { return primary.log().size() >= expected.size(); }, kWaitMs));
    QCOMPARE(primary.log(), expected);
}

void SingleInstanceTest::takeOver_data()
{
    QTest::addColumn<TakeOverSetup>("setup");
    QTest::addColumn<bool>("newIsPrimary");

    QTest::newRow("primary killed") << KilledPrimary << true;
    // The record and the socket a crash leaves, while the pid lives on in
    // another process of the user's.
    QTest::newRow("killed primary's pid taken by an unrelated process") << ReusedPid << true;
    QTest::newRow("live process without a server") << LivePidWithoutServer << true;
    QTest::newRow("primary that never acknowledges") << SilentPrimary << false;
    QTest::newRow("primary released") << ReleasedPrimary << true;
}

void SingleInstanceTest::takeOver()
{
    QFETCH(TakeOverSetup, setup);
    QFETCH(bool, newIsPrimary);

    const QString key = probeKey();
    const GuardPaths paths = guardPaths(caseGuardFolder(), key);
    std::unique_ptr<Probe> old;
    QLocalServer silent;
    // This test process stands in as the live process that has the pid.
    const qint64 livePid = QCoreApplication::applicationPid();

    switch (setup) {
    case KilledPrimary:
    case ReusedPid:
        old = std::make_unique<Probe>(QStringLiteral(GUARD_PROBE), logPath("old"));
        QVERIFY(old->waitPrimary());
        old->kill();
        if (setup == ReusedPid) {
            QVERIFY(isSocketAt(paths.server));
            QVERIFY(plantRecord(key, livePid));
        }
        break;
    case LivePidWithoutServer:
    case SilentPrimary:
        QVERIFY(makePrivateFolder(caseGuardFolder()));
        QVERIFY(plantRecord(key, livePid));
        if (setup == SilentPrimary) {
            silent.setSocketOptions(QLocalServer::UserAccessOption);
            QVERIFY(silent.listen(paths.server));
        }
        break;
    case ReleasedPrimary:
        old = std::make_unique<Probe>(QStringLiteral(GUARD_PROBE), logPath("old"));
        QVERIFY(old->waitPrimary());
        old->command("release");
        QVERIFY(old->waitForLine("released"));
        break;
    }

    // A silent primary keeps the start waiting to the end of its time-out.
    const QStringList timeout = setup == SilentPrimary ? QStringList{QStringLiteral("--answer-timeout"),
                                                                     QStringLiteral("1000")}
                                                       : QStringList();
    Probe next(QStringLiteral(GUARD_PROBE), logPath("next"), timeout);
    if (!newIsPrimary) {
        QCOMPARE(next.waitForExit(), 0);
        QVERIFY(!next.isPrimary());
        const Record record = parseRecord(readBlock(key));
        QVERIFY(record.checksumValid);
        QCOMPARE(record.primaryPid, livePid);
        if (setup == SilentPrimary)
            QVERIFY2(silent.waitForNewConnection(kWaitMs), "the new instance never knocked");
        return;
    }
    QVERIFY(next.waitPrimary());
    Record record = parseRecord(readBlock(key));
    QVERIFY(record.checksumValid);
    QCOMPARE(record.primaryRunning, quint8(1));
    QCOMPARE(record.primaryPid, next.pid());

    if (setup == ReleasedPrimary) {
        // The old process ends after the new one took over and leaves its entry alone.
        QCOMPARE(old->quit(), 0);
        record = parseRecord(readBlock(key));
        QCOMPARE(record.primaryRunning, quint8(1));
        QCOMPARE(record.primaryPid, next.pid());
    }
    // The new primary serves: the next start announces itself to it.
    Probe third(QStringLiteral(GUARD_PROBE), logPath("third"));
    QCOMPARE(third.waitForExit(), 0);
    QVERIFY(next.waitForLine("instanceStarted"));
}

void SingleInstanceTest::primaryInOtherPidNamespace_data()
{
    QTest::addColumn<bool>("primaryInside");
    QTest::addColumn<bool>("nextHasPrimarysPid");

    QTest::newRow("primary in a pid namespace, the next start outside") << true << false;
    QTest::newRow("primary outside, the next start in a pid namespace") << false << false;
    QTest::newRow("primary outside, the next start in a pid namespace with the primary's pid number")
        << false << true;
}

// The pid that a primary in another pid namespace recorded names another
// process on this side, or none at all, or a start there with the same
// number: the next starts must still reach the primary through its socket,
// leave its entry alone, and not become a second primary.
void SingleInstanceTest::primaryInOtherPidNamespace()
{
    QFETCH(bool, primaryInside);
    QFETCH(bool, nextHasPrimarysPid);
    const qint64 innerPid = unusedPid();
    if (innerPid == 0 || !launcherWorks(pidNamespaceLauncher(innerPid)))
        QSKIP("no pid namespace can be made here (unshare --pid --mount-proc, as root)");
    const QString key = probeKey();
    const QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);

    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"), {}, {}, environment,
                  primaryInside ? pidNamespaceLauncher(innerPid) : QStringList());
    const qint64 primaryPid = primary.waitLoggedPrimaryPid();
    QCOMPARE(primaryPid, primaryInside ? innerPid : primary.pid());

    const QStringList nextInside = pidNamespaceLauncher(nextHasPrimarysPid ? primaryPid : innerPid);
    Probe next(QStringLiteral(GUARD_PROBE), logPath("next"), {}, {}, environment,
               primaryInside ? QStringList() : nextInside);
    QCOMPARE(next.waitLoggedPrimaryPid(), qint64(0));
    QCOMPARE(next.waitForExit(), 0);
    QVERIFY(primary.waitForLine("instanceStarted"));
    const Record record = parseRecord(readBlock(key));
    QVERIFY(record.checksumValid);
    QCOMPARE(record.primaryRunning, quint8(1));
    QCOMPARE(record.primaryPid, primaryPid);

    Probe third(QStringLiteral(GUARD_PROBE), logPath("third"));
    QCOMPARE(third.waitLoggedPrimaryPid(), qint64(0));
    QCOMPARE(third.waitForExit(), 0);
    QVERIFY(QTest::qWaitFor([&] { return primary.count("instanceStarted") == 2; }, kWaitMs));
    QCOMPARE(primary.quit(), 0);
}

void SingleInstanceTest::lockLeftovers_data()
{
    QTest::addColumn<LockEntry>("entry");
    QTest::addColumn<bool>("runs");

    // What earlier versions, a crash or a stray program left at the name of
    // the old lock file: the start passes it by and leaves it as it is.
    QTest::newRow("empty") << EmptyLock << true;
    QTest::newRow("random bytes") << RandomBytes << true;
    QTest::newRow("random bytes, two days old") << OldRandomBytes << true;
    QTest::newRow("a link to nowhere") << LinkToNowhere << true;
    QTest::newRow("two days old, naming a live copy of the program") << OldLockOfLiveCopy << true;
    QTest::newRow("held by a live process") << HeldLock << true;
    QTest::newRow("a FIFO") << LockFifo << true;
    QTest::newRow("a folder") << LockFolder << true;
    // The block's own lock, kept by a live process far longer than any start
    // keeps it: the start waits a while, then fails.
    QTest::newRow("the block's lock held by a live process: status 1, no hang") << HeldBlockLock << false;
}

// Only a lock that a live process holds keeps a start waiting, and then not
// for ever; nothing else in the user's folder can keep a start out.
void SingleInstanceTest::lockLeftovers()
{
    QFETCH(LockEntry, entry);
    QFETCH(bool, runs);
    const QString key = probeKey();
    QVERIFY(makePrivateFolder(caseGuardFolder()));
    const GuardPaths paths = guardPaths(caseGuardFolder(), key);
    const QString lockPath = oldLockPath(caseGuardFolder(), key);
    const QByteArray lockName = QFile::encodeName(lockPath);
    auto plant = [&](const QByteArray &bytes, int daysOld) {
        QFile file(lockPath);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
               && file.setFileTime(QDateTime::currentDateTime().addDays(-daysOld), QFileDevice::FileModificationTime);
    };
    QByteArray junk;
    QRandomGenerator generator(7);
    for (int i = 0; i < 64; ++i)
        junk += char(generator.bounded(256));
    QLockFile held(lockPath);
    BlockLock heldBlock(paths.block);
    std::unique_ptr<Probe> liveCopy;

    switch (entry) {
    case EmptyLock:
        QVERIFY(plant({}, 0));
        break;
    case RandomBytes:
    case OldRandomBytes:
        QVERIFY(plant(junk, entry == OldRandomBytes ? 2 : 0));
        break;
    case LinkToNowhere:
        QVERIFY(QFile::link(m_base->path() + QStringLiteral("/nowhere"), lockPath));
        break;
    case OldLockOfLiveCopy: {
        // Another version runs as the primary of its own key.
        const QString version = QStringLiteral("9.9.9.9");
        liveCopy = std::make_unique<Probe>(QStringLiteral(GUARD_PROBE), logPath("copy"),
                                           QStringList{QStringLiteral("--version"), version});
        QVERIFY(liveCopy->waitPrimary());
        QVERIFY(plant(QByteArray::number(liveCopy->pid()) + '\n' + probeName().toUtf8() + '\n'
                          + QSysInfo::machineHostName().toUtf8() + '\n',
                      2));
        break;
    }
    case HeldLock:
        QVERIFY(held.tryLock(0));
        break;
    case LockFifo:
        QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
        break;
    case LockFolder:
        QVERIFY(QDir().mkpath(lockPath));
        break;
    case HeldBlockLock:
        QVERIFY(heldBlock.lock(0));
        break;
    }
    struct stat before {};
    const bool lockNameTaken = ::lstat(lockName.constData(), &before) == 0;

    Probe probe(QStringLiteral(GUARD_PROBE), logPath("probe"));
    if (!runs) {
        QVERIFY(endedWithoutBlock(probe));
        return;
    }
    QVERIFY(probe.waitPrimary());
    struct stat after {};
    QCOMPARE(::lstat(lockName.constData(), &after) == 0, lockNameTaken);
    if (lockNameTaken) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    // The next start finds the primary.
    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"));
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(probe.waitForLine("instanceStarted"));
}

// Another start that looks at a block its creator has just made must find a
// free record, not one that fails its checksum: it would wait for that to
// heal, then reset it itself, and the creator, coming late, would erase
// whatever had registered meanwhile.
void SingleInstanceTest::createdBlockIsValid()
{
    QVERIFY(makePrivateFolder(caseGuardFolder()));
    SingleInstanceApplicationPrivate creator(nullptr);
    creator.instanceKey = QStringLiteral("created-block");
    creator.paths = guardPaths(caseGuardFolder(), creator.instanceKey);
    QCOMPARE(creator.openBlock(), BlockOpening::Created);

    const Record record = parseRecord(readBlock(creator.instanceKey));
    QVERIFY(record.checksumValid);
    QCOMPARE(record.primaryRunning, quint8(0));
    QCOMPARE(record.primaryPid, qint64(-1));
}

void SingleInstanceTest::listenAgain_data()
{
    QTest::addColumn<bool>("ownPid");
    QTest::addColumn<bool>("stillRecorded");

    QTest::newRow("still the recorded primary: listens again") << true << true;
    QTest::newRow("another start has taken over: its socket stays") << false << false;
    // As one in another pid namespace may have.
    QTest::newRow("another start with the same pid number has taken over: its socket stays") << true << false;
}

// A primary whose server closed (it does when accept fails for want of
// descriptors) listens again only while the record names it: a start that
// found no socket meanwhile has become the primary, with a socket of its own.
void SingleInstanceTest::listenAgain()
{
    QFETCH(bool, ownPid);
    QFETCH(bool, stillRecorded);
    QVERIFY(makePrivateFolder(caseGuardFolder()));
    SingleInstanceApplicationPrivate old(nullptr);
    old.instanceKey = QStringLiteral("listen-again");
    old.paths = guardPaths(caseGuardFolder(), old.instanceKey);
    QCOMPARE(old.openBlock(), BlockOpening::Created);
    QVERIFY(old.lockRecord());
    // The parent of this test stands in for the start that took over.
    const qint64 recorded = ownPid ? QCoreApplication::applicationPid() : qint64(::getppid());
    old.primaryTag = 0x1234;
    const quint64 recordedTag = stillRecorded ? old.primaryTag : 0x5678;
    const QByteArray bytes = recordBytes(recorded, loginName(::geteuid()).toUtf8(), recordedTag);
    std::memcpy(old.record(), bytes.constData(), size_t(bytes.size()));
    old.unlockRecord();
    old.server = new QLocalServer();
    QLocalServer taker;
    if (!stillRecorded)
        QVERIFY(taker.listen(old.paths.server));

    old.ensureListening();
    QLocalSocket client;
    client.connectToServer(old.paths.server);
    QVERIFY(client.waitForConnected(kWaitMs));
    if (stillRecorded) {
        QVERIFY(old.server->waitForNewConnection(kWaitMs));
        return;
    }
    QVERIFY(taker.waitForNewConnection(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!old.server, kWaitMs);
}

// A folder everybody may write to, as /tmp is, below one they may enter.
QString SingleInstanceTest::makeSharedTmp()
{
    const QString shared = m_base->path() + QStringLiteral("/shared");
    if (::chmod(QFile::encodeName(m_base->path()).constData(), 0755) != 0 || !QDir().mkpath(shared)
        || ::chmod(QFile::encodeName(shared).constData(), 01777) != 0)
        return QString();
    return shared;
}

std::unique_ptr<Probe> SingleInstanceTest::startAsNobody(const QString &program, const QString &log)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(QFileInfo(program).path()));
    auto probe = std::make_unique<Probe>(program, log, QStringList(), becomeNobody);
    qputenv("HOME", home);
    return probe;
}

void SingleInstanceTest::otherUserBeside()
{
    if (!testsupport::runningAsRoot())
        QSKIP("starting a probe as another user needs root");
    const QString shared = makeSharedTmp();
    QVERIFY(!shared.isEmpty());
    const QString program = copyProbeTo(shared);
    QVERIFY(!program.isEmpty());
    useTmp(shared);
    const QString mine = guardKey(program, QStringLiteral(PROBE_VERSION), loginName(::geteuid()));
    const QString theirs = guardKey(program, QStringLiteral(PROBE_VERSION), loginName(kNobody));
    QVERIFY(!loginName(kNobody).isEmpty());

    Probe root(program, shared + QStringLiteral("/root.log"));
    QVERIFY(root.waitPrimary());
    const std::unique_ptr<Probe> nobodyProbe = startAsNobody(program, shared + QStringLiteral("/nobody.log"));
    Probe &nobody = *nobodyProbe;
    QVERIFY(nobody.waitPrimary());
    QCOMPARE(root.process().state(), QProcess::Running);

    // Each in a folder of its user's alone.
    for (const auto &[key, uid] : {std::pair{mine, ::geteuid()}, std::pair{theirs, kNobody}}) {
        const QString folder = runtimeFolderIn(shared, uid);
        for (const QString &path : {folder, guardPaths(folder, key).server}) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(info.st_uid, uid);
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
        }
        QVERIFY(isSocketAt(guardPaths(folder, key).server));
        QCOMPARE(guardFilesIn(shared, key), QStringList());
    }
    QCOMPARE(parseRecord(readBlock(theirs, runtimeFolderIn(shared, kNobody))).primaryUserName,
             loginName(kNobody).toUtf8());
}

void SingleInstanceTest::noTimeLeftNeverWaits_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("none left") << 0;
    QTest::newRow("overdrawn") << -1;
    QTest::newRow("long overdrawn") << -5000;
}

// A new instance whose time is used up must give up at once, not wait for
// ever on a primary that takes the connection but never answers (a negative
// wait means "no limit" to the socket).
void SingleInstanceTest::noTimeLeftNeverWaits()
{
    QFETCH(int, timeoutMs);
    QLocalServer silent;
    QVERIFY(silent.listen(tmp() + QStringLiteral("/silent")));

    SingleInstanceApplicationPrivate client(nullptr);
    client.paths.server = silent.fullServerName();
    QVERIFY(!client.connectToRunningInstance(timeoutMs, NewInstanceHello));
    QVERIFY(!client.writeFramedMessage(timeoutMs, "message"));
}

void SingleInstanceTest::blockFile_data()
{
    QTest::addColumn<BlockEntry>("entry");
    QTest::addColumn<QByteArray>("failure"); // the start's first error line; empty: it runs

    const QByteArray notCreated = "SingleInstanceApplication: Unable to create block.";
    const QByteArray notAttached = "SingleInstanceApplication: Unable to attach to shared memory block.";
    // A file of the user's alone, whatever its size or bytes, becomes the block.
    QTest::newRow("empty") << EmptyBlockFile << QByteArray();
    QTest::newRow("shorter than the record") << ShortBlockFile << QByteArray();
    QTest::newRow("longer than the record") << LongBlockFile << QByteArray();
    QTest::newRow("the record's size, random bytes") << GarbageBlockFile << QByteArray();
    // In the user's own closed folder nobody else can reach it to open it: it
    // is made the user's alone and taken.
    QTest::newRow("a file others may read and write") << BlockOpenToOthers << QByteArray();
    QTest::newRow("an empty file left 0644 by an earlier version") << EmptyWideBlockFile << QByteArray();
    // Anything else is never written to.
    QTest::newRow("a link to nowhere") << BlockLinkToNowhere << notCreated;
    QTest::newRow("a link to a file of the user's") << BlockLinkToOwnFile << notCreated;
    QTest::newRow("a folder") << BlockFolder << notCreated;
    QTest::newRow("a second name of another file of the user's") << BlockHardLink << notAttached;
    QTest::newRow("a FIFO") << BlockFifo << notAttached;
    QTest::newRow("another user's file, closed to others") << OtherUsersBlockFile << notAttached;
}

// What a start finds at the block's name in its own folder. A file of the
// user's with no other name is the block once it has the record's size and
// is the user's alone, and a record of no use is replaced; what another user
// could write behind the user's back, or what writes elsewhere, ends the
// start with status 1 and stays as it was.
void SingleInstanceTest::blockFile()
{
    QFETCH(BlockEntry, entry);
    QFETCH(QByteArray, failure);
    const QString key = probeKey();
    QVERIFY(makePrivateFolder(caseGuardFolder()));
    const QString path = guardPaths(caseGuardFolder(), key).block;
    const QByteArray name = QFile::encodeName(path);
    const QString target = m_base->path() + QStringLiteral("/target");
    const QByteArray targetBytes = "not a record";

    QByteArray junk;
    QRandomGenerator generator(11);
    for (int i = 0; i < 4096; ++i)
        junk += char(generator.bounded(256));
    // A free record of a primary that has ended leads a longer file: the
    // start need not wait for the record to be given up as broken.
    QByteArray freeRecord(kRecordSize, '\0');
    qToLittleEndian<qint64>(-1, freeRecord.data() + 8);
    qToLittleEndian<quint16>(crcX25(freeRecord.left(144)), freeRecord.data() + 144);

    switch (entry) {
    case EmptyBlockFile:
        QVERIFY(writeOwnFile(path, {}));
        break;
    case ShortBlockFile:
        QVERIFY(writeOwnFile(path, junk.left(10)));
        break;
    case LongBlockFile:
        QVERIFY(writeOwnFile(path, freeRecord + junk));
        break;
    case GarbageBlockFile:
        QVERIFY(!parseRecord(junk.left(kRecordSize)).checksumValid);
        QVERIFY(writeOwnFile(path, junk.left(kRecordSize)));
        break;
    case BlockLinkToNowhere:
        QVERIFY(QFile::link(m_base->path() + QStringLiteral("/nowhere"), path));
        break;
    case BlockLinkToOwnFile:
        QVERIFY(writeOwnFile(target, targetBytes));
        QVERIFY(QFile::link(target, path));
        break;
    case BlockFolder:
        QVERIFY(QDir().mkpath(path));
        break;
    case BlockOpenToOthers:
        QVERIFY(writeOwnFile(path, QByteArray(kRecordSize, '\0')));
        QCOMPARE(::chmod(name.constData(), 0666), 0);
        break;
    case EmptyWideBlockFile:
        QVERIFY(writeOwnFile(path, {}));
        QCOMPARE(::chmod(name.constData(), 0644), 0);
        break;
    case BlockHardLink:
        QVERIFY(writeOwnFile(target, targetBytes));
        QCOMPARE(::link(QFile::encodeName(target).constData(), name.constData()), 0);
        break;
    case BlockFifo:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case OtherUsersBlockFile:
        if (!testsupport::runningAsRoot())
            QSKIP("giving a file to another user needs root");
        QVERIFY(writeOwnFile(path, QByteArray(kRecordSize, '\0')));
        QCOMPARE(::chown(name.constData(), kStranger, kStranger), 0);
        break;
    }
    struct stat before {};
    QCOMPARE(::lstat(name.constData(), &before), 0);

    Probe probe(QStringLiteral(GUARD_PROBE), logPath("probe"));
    if (!failure.isEmpty()) {
        QCOMPARE(probe.waitForExit(), 1);
        QVERIFY(failedWith(probe.process(), failure));
        QVERIFY(probe.log().isEmpty());
        struct stat after {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        if (entry == BlockLinkToOwnFile || entry == BlockHardLink)
            QCOMPARE(testsupport::fileBytes(target), targetBytes);
        return;
    }

    QVERIFY(probe.waitPrimary());
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode & 0777, mode_t(0600));
    QCOMPARE(after.st_size, off_t(kRecordSize));
    const Record record = parseRecord(readBlock(key));
    QVERIFY(record.checksumValid);
    QCOMPARE(record.primaryPid, probe.pid());
    // The next start shares the record and finds the primary there.
    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"));
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(probe.waitForLine("instanceStarted"));
}

void SingleInstanceTest::plantedBlock_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("runtimeFolder"); // the session names a private runtime folder

    QTest::newRow("a block") << PlantedBlockFile << false;
    QTest::newRow("a lock file that never comes free") << PlantedLockFile << false;
    QTest::newRow("a link to nowhere at the lock's name") << PlantedLink << false;
    QTest::newRow("a block, and a private runtime folder") << PlantedBlockFile << true;
    // Anybody can compute the number that a block named by a file takes, and
    // make the block first, even where they cannot see the file.
    QTest::newRow("a block named by the block's file in the private folder") << PlantedSegmentForOwnFile << true;
    // No folder of the user's alone can be had: the program still starts.
    QTest::newRow("the runtime folder's name") << PlantedRuntimeFolder << false;
}

// Another user plants what the key names in the shared temporary folder, or
// takes the name of the toolkit's runtime folder there, or makes a System V
// block under the number the block's file would give it: the program still
// starts. Root may attach any block and remove any file, so the start runs as
// nobody.
void SingleInstanceTest::plantedBlock()
{
    QFETCH(Planted, planted);
    QFETCH(bool, runtimeFolder);
    if (!testsupport::runningAsRoot())
        QSKIP("planting another user's files and starting a probe as nobody need root");
    const QString shared = makeSharedTmp();
    QVERIFY(!shared.isEmpty());
    const QString program = copyProbeTo(shared);
    QVERIFY(!program.isEmpty());
    useTmp(shared);
    const QString key = guardKey(program, QStringLiteral(PROBE_VERSION), loginName(kNobody));
    const QString ownFolder = runtimeFolder ? m_base->path() + QStringLiteral("/runtime")
                                            : runtimeFolderIn(shared, kNobody);
    const GuardPaths inShared = guardPaths(shared, key);
    const QString lockInShared = oldLockPath(shared, key);
    auto giveToStranger = [](const QString &path) {
        return ::lchown(QFile::encodeName(path).constData(), kStranger, kStranger) == 0;
    };
    if (runtimeFolder) {
        QVERIFY(makePrivateFolder(ownFolder));
        const QByteArray path = QFile::encodeName(ownFolder);
        QCOMPARE(::chown(path.constData(), kNobody, kNobody), 0);
        qputenv("XDG_RUNTIME_DIR", path);
    }

    std::unique_ptr<PlantedBlock> block;
    switch (planted) {
    case PlantedBlockFile:
        block = std::make_unique<PlantedBlock>(shared, key, kStranger);
        QVERIFY(block->isValid());
        break;
    case PlantedLockFile: {
        // Held, by its own word, by a process that lives as long as the system.
        QFile file(lockInShared);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\nsystemd\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        file.close();
        QVERIFY(giveToStranger(lockInShared));
        break;
    }
    case PlantedLink:
        QVERIFY(QFile::link(shared + QStringLiteral("/nowhere"), lockInShared));
        QVERIFY(giveToStranger(lockInShared));
        break;
    case PlantedRuntimeFolder:
        QVERIFY(makePrivateFolder(ownFolder));
        QVERIFY(giveToStranger(ownFolder));
        break;
    case PlantedSegmentForOwnFile: {
        // The file itself is the one the guard would make.
        const QString keyFile = guardPaths(ownFolder, key).block;
        block = std::make_unique<PlantedBlock>(ownFolder, key, kStranger);
        QVERIFY(block->isValid());
        const QByteArray path = QFile::encodeName(keyFile);
        QVERIFY(::chown(path.constData(), kNobody, kNobody) == 0 && ::chmod(path.constData(), 0600) == 0);
        break;
    }
    }

    const std::unique_ptr<Probe> probe = startAsNobody(program, shared + QStringLiteral("/nobody.log"));
    QVERIFY(probe->waitPrimary());
    QVERIFY(!QFile::exists(inShared.server));
    if (planted != PlantedRuntimeFolder) {
        QVERIFY(isSocketAt(guardPaths(ownFolder, key).server));
        QCOMPARE(probe->quit(), 0);
        return;
    }
    // Without a folder for its files the guard stands aside: a second start
    // runs as well, and neither leaves a file.
    const std::unique_ptr<Probe> second = startAsNobody(program, shared + QStringLiteral("/second.log"));
    QVERIFY(second->waitPrimary());
    QCOMPARE(guardFilesIn(shared, key), QStringList());
    QCOMPARE(guardFilesIn(ownFolder, key), QStringList());
    QCOMPARE(second->quit(), 0);
    QCOMPARE(probe->quit(), 0);
}

void SingleInstanceTest::runtimeFolder_data()
{
    QTest::addColumn<RuntimeFolderSetup>("setup");
    QTest::addColumn<GuardPlace>("place");

    QTest::newRow("private folder") << PrivateFolder << SessionFolder;
    QTest::newRow("not set") << NotSet << ToolkitFolder;
    QTest::newRow("a regular file") << RegularFile << ToolkitFolder;
    QTest::newRow("folder others may enter and write") << FolderOpenToOthers << ToolkitFolder;
    QTest::newRow("another user's folder") << OtherUsersFolder << ToolkitFolder;
    QTest::newRow("not set, and no folder can be made in the temporary folder") << NoFolderAtAll << NoGuard;
    // The toolkit listens on, and connects to, socket paths of at most 106
    // bytes; the toolkit's runtime folder is the session's one here as well.
    QTest::newRow("private folder, socket path of 106 bytes") << LongestSocketPath << SessionFolder;
    QTest::newRow("private folder, socket path of 107 bytes") << SocketPathTooLong << NoGuard;
    QTest::newRow("not set, socket path of 107 bytes in the temporary folder") << TemporaryFolderTooLong << NoGuard;
}

// The guard's socket and files go to the session's runtime folder when only
// the user can enter it, else to the toolkit's runtime folder, made for the
// user alone; never to the shared temporary folder itself. A folder whose
// path leaves no room for the socket's name does not count. Where no such
// folder can be had, the program starts without the guard, and says so.
void SingleInstanceTest::runtimeFolder()
{
    QFETCH(RuntimeFolderSetup, setup);
    QFETCH(GuardPlace, place);

    const qsizetype keyName = probeKey().size() + 1;
    const QString toolkitPrefix = QStringLiteral("/runtime-") + loginName(::geteuid());
    QString runtime = m_base->path() + QStringLiteral("/runtime");
    if (setup == LongestSocketPath || setup == SocketPathTooLong)
        runtime = folderOfLength(m_base->path(), (setup == LongestSocketPath ? 106 : 107) - keyName);
    if (setup == TemporaryFolderTooLong) {
        const QString longTmp = folderOfLength(m_base->path(), 107 - keyName - toolkitPrefix.size());
        QVERIFY(!longTmp.isEmpty() && QDir().mkpath(longTmp));
        useTmp(longTmp);
    }
    QVERIFY2(!runtime.isEmpty(), "the temporary folder's path is too long for the case");
    const QByteArray path = QFile::encodeName(runtime);
    switch (setup) {
    case PrivateFolder:
    case LongestSocketPath:
    case SocketPathTooLong:
        QVERIFY(makePrivateFolder(runtime));
        break;
    case NotSet:
    case TemporaryFolderTooLong:
        break;
    case RegularFile: {
        QFile file(runtime);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case FolderOpenToOthers:
        QVERIFY(QDir().mkpath(runtime) && ::chmod(path.constData(), 0777) == 0);
        break;
    case OtherUsersFolder:
        if (!testsupport::runningAsRoot())
            QSKIP("giving a folder to another user needs root");
        QVERIFY(makePrivateFolder(runtime));
        QVERIFY(::chown(path.constData(), kNobody, kNobody) == 0);
        break;
    case NoFolderAtAll: {
        QFile file(caseGuardFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    }
    if (setup != NotSet && setup != NoFolderAtAll && setup != TemporaryFolderTooLong)
        qputenv("XDG_RUNTIME_DIR", path);
    const QString key = probeKey();

    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"));
    QVERIFY(primary.waitPrimary());
    QCOMPARE(guardFilesIn(tmp(), key), QStringList());
    if (place == NoGuard) {
        Probe second(QStringLiteral(GUARD_PROBE), logPath("second"));
        QVERIFY(second.waitPrimary());
        QCOMPARE(guardFilesIn(runtime, key), QStringList());
        QCOMPARE(guardFilesIn(caseGuardFolder(), key), QStringList());
        QCOMPARE(primary.quit(), 0);
        QVERIFY(primary.process().readAllStandardError().contains("starting without the guard"));
        return;
    }

    const QString inside = place == SessionFolder ? runtime : caseGuardFolder();
    const QString other = place == SessionFolder ? caseGuardFolder() : runtime;
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(inside).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    // The lock file is there only while a start holds it.
    const GuardPaths paths = guardPaths(inside, key);
    QVERIFY(isSocketAt(paths.server));
    QCOMPARE(guardFilesIn(inside, key),
             (QStringList{QFileInfo(paths.server).fileName(), QFileInfo(paths.block).fileName()}));
    if (QFileInfo(other).isDir())
        QCOMPARE(guardFilesIn(other, key), QStringList());

    // A second start looks in the same place.
    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"));
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(primary.waitForLine("instanceStarted"));
}

// A flood of idle connections uses up the primary's descriptors, and the
// server stops accepting; once they are closed it must serve again.
void SingleInstanceTest::descriptorsRunOut()
{
    constexpr rlim_t kPrimaryLimit = 1024;
    constexpr int kConnections = 1100;
    const RaisedFileLimit ownLimit(kConnections + 256);
    if (!ownLimit.ok())
        QSKIP("this process may not open enough files for the flood");
    const QString key = probeKey();
    const QString socketPath = guardPaths(caseGuardFolder(), key).server;

    // The idle connections must not simply be timed out here.
    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"), {QStringLiteral("--hello-timeout"), "600000"}, [] {
        const rlimit limit{kPrimaryLimit, kPrimaryLimit};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::_exit(98);
    });
    QVERIFY(primary.waitPrimary());

    std::vector<IdleConnection> idle;
    idle.reserve(kConnections);
    int failed = 0;
    for (int i = 0; i < kConnections; ++i) {
        IdleConnection connection(socketPath);
        if (connection.isConnected())
            idle.push_back(std::move(connection));
        else
            ++failed;
    }
    QVERIFY2(failed > 0, "the primary never ran out of descriptors");
    idle.clear();
    // A primary that died in the flood has no descriptors either, and leaves
    // its socket behind.
    const auto running = [&] { return primary.process().state() == QProcess::Running; };
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(primary.pid());
    QVERIFY2(QTest::qWaitFor([&] { return !running() || QDir(descriptors).count() < 100; }, kWaitMs) && running(),
             "the primary kept the connections, or died");

    QVERIFY2(QTest::qWaitFor([&] { return isSocketAt(socketPath); }, kWaitMs), "the primary never listened again");
    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"));
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(primary.waitForLine("instanceStarted"));
}

void SingleInstanceTest::silentClientClosed_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("closed");

    const QByteArray hello = helloBytes(probeKey().toLatin1(), 3);
    QTest::newRow("nothing") << QByteArray() << true;
    QTest::newRow("half a header") << frameHeader(hello.size()).left(4) << true;
    QTest::newRow("header and half a hello") << frameHeader(hello.size()) + hello.left(20) << true;
    QTest::newRow("whole hello") << frameHeader(hello.size()) + hello << false;
}

// A connection that never finishes its hello is closed after the hello
// time-out; one that said hello may stay as long as it likes.
void SingleInstanceTest::silentClientClosed()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, closed);
    // Far longer than a loaded primary takes to read a hello that is there;
    // each closed row waits it out once.
    constexpr int kHelloTimeoutMs = 3000;
    const QString key = probeKey();
    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"),
                  {QStringLiteral("--hello-timeout"), QString::number(kHelloTimeoutMs)});
    QVERIFY(primary.waitPrimary());

    RawClient client;
    QVERIFY(client.connectTo(guardPaths(caseGuardFolder(), key).server));
    if (!sent.isEmpty())
        client.send(sent);
    if (closed) {
        QVERIFY(client.waitForHangUp());
        return;
    }
    client.waitForAcks(2);
    QTest::qWait(2 * kHelloTimeoutMs);
    client.send(frameHeader(2) + "hi");
    client.waitForAcks(4);
    QCOMPARE(client.acks(), 4);
    QVERIFY(client.connected());
    QVERIFY(primary.waitForLine("receivedMessage 0 6869"));
}

void SingleInstanceTest::fullDisk_data()
{
    QTest::addColumn<int>("pagesFree");
    QTest::addColumn<bool>("earlierRun"); // a primary ran and ended before the disk filled
    QTest::addColumn<bool>("runs");

    QTest::newRow("one page free") << 1 << false << true;
    QTest::newRow("no page free: status 1") << 0 << false << false;
    QTest::newRow("no page free, the block of an earlier run there") << 0 << true << true;
}

// The runtime folder's file system full, or nearly: a start that cannot have
// the block's page says so and ends with status 1; it never dies of a signal
// at the first write to its mapping.
void SingleInstanceTest::fullDisk()
{
    QFETCH(int, pagesFree);
    QFETCH(bool, earlierRun);
    QFETCH(bool, runs);
    const testsupport::SmallDisk disk(256 * 1024);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root and a kernel that lets this process mount");
    const QByteArray runtime = QFile::encodeName(disk.path());
    QCOMPARE(::chmod(runtime.constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (earlierRun) {
        Probe earlier(QStringLiteral(GUARD_PROBE), logPath("earlier"));
        QVERIFY(earlier.waitPrimary());
        QCOMPARE(earlier.quit(), 0);
    }
    QVERIFY(fillDisk(disk.path(), pagesFree));

    Probe probe(QStringLiteral(GUARD_PROBE), logPath("probe"));
    if (!runs) {
        QVERIFY(endedWithoutBlock(probe));
        // A block left at the record's size, all zero, would fail its
        // checksum: the next start with room would wait for it to heal.
        QCOMPARE(QFileInfo(guardPaths(disk.path(), probeKey()).block).size(), qint64(0));
        return;
    }
    QVERIFY(probe.waitPrimary());
    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"));
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(probe.waitForLine("instanceStarted"));
    QCOMPARE(probe.quit(), 0);
}

void SingleInstanceTest::stalledStart_data()
{
    QTest::addColumn<int>("stopAt"); // the flock call after which the first start stops
    QTest::addColumn<bool>("holding");

    // Its first lock, taken to make the block.
    QTest::newRow("stopped holding the lock") << 1 << true;
    // The lock let go again once the block was made, before the next one.
    QTest::newRow("stopped between two locks") << 2 << false;
}

// A start that stalls (stopped with Ctrl-Z, swapped out, in a debugger) at
// the lock for as long as the next start takes loses nothing to that start
// and takes nothing from it: when both have gone on, one of them is the
// primary and the other has announced itself to it.
void SingleInstanceTest::stalledStart()
{
    QFETCH(int, stopAt);
    QFETCH(bool, holding);
    const QStringList probe = tracingLauncher(QStringLiteral("/dev/null"));
    if (QStandardPaths::findExecutable(probe.first()).isEmpty() || !launcherWorks(probe))
        QSKIP("strace cannot trace a process here (scripts/install-deps.sh installs it; ptrace may be barred)");
    const QString key = probeKey();
    const QString firstTrace = m_base->path() + QStringLiteral("/first.trace");
    const QString secondTrace = m_base->path() + QStringLiteral("/second.trace");

    Probe first(QStringLiteral(GUARD_PROBE), logPath("first"), {}, {}, tracedEnvironment(),
                tracingLauncher(firstTrace, stopAt));
    // A stopped process would outlive a failed row.
    const auto resume = qScopeGuard([&] { resumeChildrenOf(first.pid()); });
    QVERIFY2(QTest::qWaitFor([&] { return testsupport::fileBytes(firstTrace).contains("stopped by SIGSTOP"); },
                             kWaitMs),
             "the first start never stopped");
    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"), {}, {}, tracedEnvironment(),
                 tracingLauncher(secondTrace));
    if (holding) {
        // The second start waits for the lock; the first goes on.
        QVERIFY2(QTest::qWaitFor([&] { return testsupport::fileBytes(secondTrace).contains("flock("); }, kWaitMs),
                 "the second start never reached the lock");
    } else {
        QVERIFY(second.waitLoggedPrimaryPid() != 0);
    }
    resumeChildrenOf(first.pid());

    const qint64 firstPrimary = first.waitLoggedPrimaryPid();
    const qint64 secondPrimary = second.waitLoggedPrimaryPid();
    QCOMPARE(int(firstPrimary != 0) + int(secondPrimary != 0), 1);
    Probe &primary = firstPrimary != 0 ? first : second;
    Probe &announced = firstPrimary != 0 ? second : first;
    QCOMPARE(announced.waitForExit(), 0);
    QVERIFY(primary.waitForLine("instanceStarted"));
    const Record record = parseRecord(readBlock(key));
    QVERIFY(record.checksumValid);
    QCOMPARE(record.primaryPid, firstPrimary != 0 ? firstPrimary : secondPrimary);
    QCOMPARE(primary.quit(), 0);
}

// Starts let go within milliseconds of each other: one becomes the primary,
// every other one announces itself to it and ends with status 0.
void SingleInstanceTest::startsAtOnce()
{
    constexpr int kStarts = 8;
    const QString go = m_base->path() + QStringLiteral("/go");
    std::vector<std::unique_ptr<Probe>> starts;
    for (int i = 0; i < kStarts; ++i) {
        starts.push_back(std::make_unique<Probe>(QStringLiteral(GUARD_PROBE), logPath(QStringLiteral("start%1").arg(i)),
                                                 QStringList(), std::function<void()>(),
                                                 QProcessEnvironment(QProcessEnvironment::InheritFromParent),
                                                 heldBackLauncher(go)));
        QVERIFY(starts.back()->process().waitForStarted(kWaitMs));
    }
    QVERIFY(writeOwnFile(go, {}));

    std::vector<Probe *> primaries;
    for (const auto &start : starts) {
        if (start->waitLoggedPrimaryPid() != 0)
            primaries.push_back(start.get());
    }
    QCOMPARE(primaries.size(), size_t(1));
    for (const auto &start : starts) {
        if (start.get() != primaries.front())
            QCOMPARE(start->waitForExit(), 0);
    }
    QVERIFY(QTest::qWaitFor([&] { return primaries.front()->count("instanceStarted") == kStarts - 1; }, kWaitMs));
    QCOMPARE(primaries.front()->count("instanceStarted"), kStarts - 1);
    QCOMPARE(primaries.front()->quit(), 0);
}

// On a real window system the toolkit runs threads of its own from the moment
// the application object exists (the X connection's event reader, the
// theme's D-Bus): the guard must not change the process environment then,
// while a getenv in one of them may read it. A private runtime folder is the
// case where the guard's files go elsewhere than the temporary folder.
void SingleInstanceTest::environmentUntouchedOnX()
{
    const VirtualScreen screen;
    if (screen.display().isEmpty())
        QSKIP("no virtual X server starts here (Xvfb, scripts/install-deps.sh)");
    const QString runtime = m_base->path() + QStringLiteral("/runtime");
    QVERIFY(QDir().mkpath(runtime) && ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString key = probeKey();

    const QString primaryWatch = m_base->path() + QStringLiteral("/primary.env");
    const QString secondWatch = m_base->path() + QStringLiteral("/second.env");
    Probe primary(QStringLiteral(GUARD_PROBE), logPath("primary"), {QStringLiteral("--window")}, {},
                  screen.probeEnvironment(primaryWatch));
    QVERIFY(primary.waitPrimary());
    QVERIFY(primary.waitForLine("window shown"));
    QVERIFY2(threadCount(primary.pid()) > 1, "the toolkit runs no thread of its own here");
    QVERIFY(isSocketAt(guardPaths(runtime, key).server));

    Probe second(QStringLiteral(GUARD_PROBE), logPath("second"), {QStringLiteral("--window")}, {},
                 screen.probeEnvironment(secondWatch));
    QCOMPARE(second.waitForExit(), 0);
    QVERIFY(primary.waitForLine("instanceStarted"));
    QCOMPARE(second.count("window shown"), 0);
    QCOMPARE(primary.quit(), 0);

    for (const QString &watchFile : {primaryWatch, secondWatch}) {
        bool watched = false;
        const QByteArrayList late = changesWithThreads(watchFile, &watched);
        QVERIFY2(watched, qPrintable(watchFile + QStringLiteral(": the watcher never ran")));
        QVERIFY2(late.isEmpty(), late.join(", ").constData());
    }
}

VELLUMIX_TEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
