// One writer of temporaries for tst_staletemporaries, to be run as the first
// process of a pid namespace of its own:
//
//     vellumix-temporarywriter PID KIND FOLDER SOURCE
//
// It forks the writer so that the writer's process id in the namespace is
// PID, one the test knows to name no process outside. The writer starts one
// write into FOLDER (KIND: "gif" the GIF encoder, "save" the atomic writer,
// "batch" a batch of SOURCE to GIF, "copy" a rename copy of SOURCE) and stops
// with its temporaries in the folder: it says "ready" and waits for a line on
// its input. Then it finishes the write and says "written" or "failed".
// "no pid" (exit 2) says that the process id could not be chosen.
#include "atomicimagewrite.h"
#include "batchoutputoptions.h"
#include "filemoves.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqgifskisavinghelper.h"
#include "iqimagesavinghelper.h"
#include "onefilebatch.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <unistd.h>

namespace {

void say(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

// Stops the writer where its temporaries are in the folder, once.
void waitHere()
{
    static bool waited = false;
    if (std::exchange(waited, true))
        return;
    say("ready");
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(3);
}

// The next process made in this namespace has the id `pid`. Forks it and
// returns in the child; the parent passes on its end.
bool forkAsPid(long pid)
{
    FILE *last = std::fopen("/proc/sys/kernel/ns_last_pid", "we");
    if (!last)
        return false;
    const bool set = std::fprintf(last, "%ld", pid - 1) > 0;
    if (std::fclose(last) != 0 || !set)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 4);
    }
    return ::getpid() == pid;
}

QImage frame(QColor colour)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool writeGif(const QDir &folder)
{
    IQGifSkiSavingHelper saver;
    // The first frame is written once the second is added.
    const bool added = saver.open(32, 32, folder.filePath("anim.gif"), 100) && saver.addFrame(frame(Qt::red), 0)
        && saver.addFrame(frame(Qt::blue), 100);
    waitHere();
    return saver.finish() && added;
}

bool writeSave(const QDir &folder)
{
    return writeFileAtomically(folder.filePath("saved.png"), [](QIODevice &device) {
        waitHere();
        return frame(Qt::red).save(&device, "PNG");
    });
}

bool writeBatch(const QDir &folder, const QString &source)
{
    BatchOutputOptions options;
    options.outputDir = folder.path();
    options.format = OutputGif;
    options.gifQuality = 100;
    options.overwrite = false;
    IQConvertThread::setPlacingHook([](const QString &) { waitHere(); });
    return convertOneFile(source, options)
        && QFileInfo(folder.filePath(QFileInfo(source).completeBaseName() + ".gif")).isFile();
}

bool writeCopy(const QDir &folder, const QString &source)
{
    FileMoveSeam seam;
    seam.beforeTakingName = [](const QString &) { waitHere(); };
    setFileMoveSeam(seam);
    return copyToFreeName(source, folder.filePath("copy.png"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        return 64;
    // Before Qt starts a thread: the fork must find this process alone.
    if (!forkAsPid(std::strtol(argv[1], nullptr, 10))) {
        say("no pid");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings the batch reads are the test's, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    const std::string kind = argv[2];
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    const QString source = QString::fromLocal8Bit(argv[4]);
    bool written = false;
    if (kind == "gif")
        written = writeGif(folder);
    else if (kind == "save")
        written = writeSave(folder);
    else if (kind == "batch")
        written = writeBatch(folder, source);
    else if (kind == "copy")
        written = writeCopy(folder, source);
    say(written ? "written" : "failed");
    return written ? 0 : 1;
}
