// Replays a fuzz target without libFuzzer: the seeds the target makes itself
// and every input named on the command line (a folder stands for its files,
// the committed corpus of past findings) go through LLVMFuzzerTestOneInput
// once each. A fault that comes back crashes this program, or trips the
// sanitizers in their build.
//
// A past finding may also have been slow, and nothing crashes when it turns
// slow again; so each input has a limit on the processor time it may use,
// like libFuzzer's -timeout in the fuzz runs, and one that passes it ends the
// replay, which names it and fails. Processor time, not time on the clock:
// CTest runs several tests at once on a machine shared with other builds,
// which stretches the clock but not the work an input costs. An input that
// hangs without working is named by the last "replaying" line when CTest's
// own time-out ends the program.
//
// Usage: replay_<target> [-timeout=SECONDS] [FOLDER | FILE]...
#include "fuzzsupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

// The slowest committed inputs use a quarter of a second of processor time
// in the plain build (a watermark font's first fallback lookup); eight times
// that still catches an input that turns slow on the scale the fuzz runs
// report. The sanitizer build runs our code unoptimised and records a whole
// stack at every allocation: the same inputs take thirty times as long there,
// other inputs four times, as their mix of allocation and arithmetic goes.
// A limit there would measure the sanitizers, so it is off, and the plain
// build, which CI runs as well, keeps the watch.
#ifdef VELLUMIX_FUZZ_ASAN
constexpr double defaultLimitSeconds = 0;
#else
constexpr double defaultLimitSeconds = 2;
#endif

struct Replay
{
    double limitSeconds = defaultLimitSeconds; // 0: no limit
    int count = 0;
};

// A target writes its seeds when VELLUMIX_FUZZ_SEEDS names a folder and then
// exits, so that happens in a child process of its own.
bool writeSeeds(const QString &folder, int argc, char **argv)
{
    if (!LLVMFuzzerInitialize)
        return true;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        setenv("VELLUMIX_FUZZ_SEEDS", QFile::encodeName(folder).constData(), 1);
        LLVMFuzzerInitialize(&argc, &argv);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the watchdog writes when the input under way passes the limit, made
// before the input starts: a signal handler may not format text.
char overLimitMessage[4096];
size_t overLimitLength = 0;

void reportOverLimit(int)
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, overLimitMessage, overLimitLength);
    _exit(1);
}

// The processor-time timer counts the time of every thread of the process,
// so an input that works on several threads spends its limit faster.
void setWatchdog(double seconds)
{
    itimerval timer = {};
    timer.it_value.tv_sec = time_t(seconds);
    timer.it_value.tv_usec = suseconds_t((seconds - double(timer.it_value.tv_sec)) * 1e6);
    if (seconds > 0 && timer.it_value.tv_sec == 0 && timer.it_value.tv_usec == 0)
        timer.it_value.tv_usec = 1;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

void startWatchdog(const QString &name, const Replay &replay)
{
    if (replay.limitSeconds <= 0)
        return;
    const int length = std::snprintf(overLimitMessage, sizeof overLimitMessage,
                                     "%s: over the limit of %g s of processor time per input\nreplay failed\n",
                                     qPrintable(name), replay.limitSeconds);
    overLimitLength = size_t(qBound(0, length, int(sizeof overLimitMessage) - 1));
    setWatchdog(replay.limitSeconds);
}

void installWatchdog()
{
    struct sigaction action = {};
    action.sa_handler = reportOverLimit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

// Feeds one input to the target under the watchdog.
void replayInput(const QString &name, const QByteArray &bytes, Replay &replay)
{
    std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(name), static_cast<long long>(bytes.size()));
    startWatchdog(name, replay);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    setWatchdog(0);
    ++replay.count;
}

QFileInfoList filesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name);
}

// Feeds a file, or every file of a folder in name order. A target without
// committed findings has no corpus folder: nothing to feed.
void replayPath(const QString &path, Replay &replay)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    if (!info.isDir()) {
        replayInput(path, readFile(path), replay);
        return;
    }
    for (const QFileInfo &entry : filesOf(path))
        replayInput(entry.filePath(), readFile(entry.filePath()), replay);
}

// The seeds the target writes, read before any is replayed, so that their
// temporary folder is gone even when the watchdog ends the replay.
QList<std::pair<QString, QByteArray>> targetSeeds(int argc, char **argv)
{
    QList<std::pair<QString, QByteArray>> seeds;
    QTemporaryDir folder;
    if (!folder.isValid() || !writeSeeds(folder.path(), argc, argv)) {
        std::fprintf(stderr, "the target could not write its seeds\n");
        std::exit(1);
    }
    for (const QFileInfo &entry : filesOf(folder.path()))
        seeds.append({QStringLiteral("the target's seed ") + entry.fileName(), readFile(entry.filePath())});
    return seeds;
}

// Takes "-timeout=SECONDS" out of the arguments; false when it is malformed.
bool takeLimitOption(int &argc, char **argv, Replay &replay)
{
    static const char option[] = "-timeout=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, sizeof option - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        bool isNumber = false;
        replay.limitSeconds = QByteArray(argv[i] + sizeof option - 1).toDouble(&isNumber);
        if (!isNumber || replay.limitSeconds < 0)
            return false;
    }
    argc = kept;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Replay replay;
    if (!takeLimitOption(argc, argv, replay)) {
        std::fprintf(stderr, "usage: %s [-timeout=SECONDS] [FOLDER | FILE]...\n", argv[0]);
        return 2;
    }
    unsetenv("VELLUMIX_FUZZ_SEEDS");
    const auto seeds = targetSeeds(argc, argv);
    // The target runs as under libFuzzer, which gets its options here.
    int fuzzArgc = 1;
    char **fuzzArgv = argv;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&fuzzArgc, &fuzzArgv);

    installWatchdog();
    for (const auto &[name, bytes] : seeds)
        replayInput(name, bytes, replay);
    for (int i = 1; i < argc; ++i)
        replayPath(QString::fromLocal8Bit(argv[i]), replay);
    std::fprintf(stderr, "replayed %d inputs\n", replay.count);
    // A target without a single input would pass without testing anything.
    return replay.count > 0 ? 0 : 1;
}
