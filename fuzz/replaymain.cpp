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
// which stretches the clock far more than the work an input costs. An input
// that hangs without working is named by the last "replaying" line when
// CTest's own time-out ends the program.
//
// The same input costs ten times more processor time on one machine than on
// another, so no number of seconds both holds everywhere and catches an
// input that turned slow; the limit is a multiple of what a fixed piece of
// reference work costs this process, here and now, measured at start
// (-timeout=TIMESx); -timeout=SECONDS sets a limit in seconds instead, and
// -timeout=0 none.
//
// Usage: replay_<target> [-timeout=SECONDS | -timeout=TIMESx] [FOLDER | FILE]...
#include "fuzzsupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QTemporaryDir>

#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

// The slowest committed input (a watermark text with characters that send
// the painter through every fallback font) costs 20 to 30 times the reference
// work, a picture whose declared canvas nothing refused 400 to 500 times, on
// an idle machine and with a dozen replays at once alike. A hundred times
// leaves the first four times its cost for a machine on which the fonts'
// work weighs more against the reference, and still catches the second.
// The sanitizer build runs our code unoptimised and records a whole stack at
// every allocation: the same inputs take thirty times as long there, other
// inputs four times, as their mix of allocation and arithmetic goes. A limit
// there would measure the sanitizers, so it is off, and the plain build, which
// CI runs as well, keeps the watch.
constexpr double referenceTimes = 100;
#ifdef VELLUMIX_FUZZ_ASAN
constexpr bool limitByDefault = false;
#else
constexpr bool limitByDefault = true;
#endif

// The limit as asked for: seconds, or times the reference work.
struct Limit
{
    double value = limitByDefault ? referenceTimes : 0; // 0: no limit
    bool timesReference = limitByDefault;
};

struct Replay
{
    double limitSeconds = 0; // 0: no limit
    int count = 0;
};

double processorSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A fixed piece of the work the inputs do: a picture in fresh memory, as a
// decoder writes one (each page faulted in by the system), drawn pixel by
// pixel, then scaled smoothly as a thumbnail read does. What it costs follows
// the processor, the memory and the system's page handling, as the inputs'
// work does. The memory is mapped here rather than allocated: the allocator
// would hand the pages of one run to the next, sometimes, and the cost with
// them.
void referenceWork()
{
    constexpr int width = 1600;
    constexpr int height = 1200;
    constexpr size_t bytes = size_t(width) * height * sizeof(QRgb);
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        std::exit(1);
    }
    QImage picture(static_cast<uchar *>(memory), width, height, width * int(sizeof(QRgb)), QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(x ^ y, (x * y) >> 5, x + 3 * y, 255 - (y & 127));
    }
    const QImage scaled = picture.scaled(width / 4, height / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    [[maybe_unused]] volatile QRgb kept = scaled.pixel(7, 5);
    picture = QImage();
    munmap(memory, bytes);
}

// The reference work's processor time: the middle one of a few runs, so that
// one run that a page cache flush or a migration to another core made dear
// does not count.
double referenceSeconds()
{
    constexpr int runs = 5;
    double seconds[runs];
    for (double &run : seconds) {
        const double start = processorSeconds();
        referenceWork();
        run = processorSeconds() - start;
    }
    std::sort(seconds, seconds + runs);
    return seconds[runs / 2];
}

void setLimit(const Limit &limit, Replay &replay)
{
    if (!limit.timesReference || limit.value == 0) {
        replay.limitSeconds = limit.value;
        return;
    }
    const double reference = referenceSeconds();
    replay.limitSeconds = limit.value * reference;
    std::fprintf(stderr, "limit: %.3g s of processor time per input (%g times the reference work's %.3g s)\n",
                 replay.limitSeconds, limit.value, reference);
}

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
                                     "%s: over the limit of %.3g s of processor time per input\nreplay failed\n",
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

// Takes "-timeout=SECONDS" or "-timeout=TIMESx" out of the arguments;
// false when it is malformed.
bool takeLimitOption(int &argc, char **argv, Limit &limit)
{
    static const char option[] = "-timeout=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, sizeof option - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        QByteArray value(argv[i] + sizeof option - 1);
        limit.timesReference = value.endsWith('x');
        if (limit.timesReference)
            value.chop(1);
        bool isNumber = false;
        limit.value = value.toDouble(&isNumber);
        if (!isNumber || limit.value < 0)
            return false;
    }
    argc = kept;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Limit limit;
    if (!takeLimitOption(argc, argv, limit)) {
        std::fprintf(stderr, "usage: %s [-timeout=SECONDS | -timeout=TIMESx] [FOLDER | FILE]...\n", argv[0]);
        return 2;
    }
    unsetenv("VELLUMIX_FUZZ_SEEDS");
    const auto seeds = targetSeeds(argc, argv);
    // After the seeds: the reference work starts Qt's pool threads, which a
    // child forked later would lose, and the leak checker report.
    Replay replay;
    setLimit(limit, replay);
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
