// Replays a fuzz target without libFuzzer: the seeds the target makes itself
// and every file of the folders on the command line (the committed corpus of
// past findings) go through LLVMFuzzerTestOneInput once each. A fault that
// comes back crashes this program, or trips the sanitizers in their build.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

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

// Feeds every file of the folder, in name order; returns how many.
int replayFolder(const QString &path)
{
    const QDir folder(path);
    int count = 0;
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(info.filePath()));
            std::exit(1);
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(info.filePath()),
                     static_cast<long long>(bytes.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()));
        ++count;
    }
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    unsetenv("VELLUMIX_FUZZ_SEEDS");
    QTemporaryDir seeds;
    if (!seeds.isValid() || !writeSeeds(seeds.path(), argc, argv)) {
        std::fprintf(stderr, "the target could not write its seeds\n");
        return 1;
    }
    // The target runs as under libFuzzer, which gets its options here.
    int fuzzArgc = 1;
    char **fuzzArgv = argv;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&fuzzArgc, &fuzzArgv);

    int count = replayFolder(seeds.path());
    for (int i = 1; i < argc; ++i)
        count += replayFolder(QString::fromLocal8Bit(argv[i]));
    std::fprintf(stderr, "replayed %d inputs\n", count);
    // A target without a single input would pass without testing anything.
    return count > 0 ? 0 : 1;
}
