// Feeds arbitrary bytes to the multi-frame readers the way the read worker
// and the viewer use them: a reader opened on the file, stepped through every
// frame, jumped about at random (also outside its frames), then closed. The
// last input byte picks the reader and the file's format and seeds the jumps;
// it is not written to the file.
#include "animations.h"
#include "fuzzsupport.h"
#include "heicmaker.h"
#include "iconfiles.h"
#include "imageallocationlimit.h"
#include "qheicmovie.h"
#include "qicnsmovie.h"
#include "qicomovie.h"
#include "qstdmovie.h"


#include <cstdint>
#include <memory>
#include <random>

namespace {

enum class Reader { Std, Ico, Icns, Heic };

struct Kind
{
    Reader reader;
    const char *format; // the document's format name, handed to the reader
    const char *suffix;
};

const Kind kinds[] = {
    {Reader::Std, "gif", "gif"},   {Reader::Std, "webp", "webp"}, {Reader::Std, "apng", "png"},
    {Reader::Ico, "ico", "ico"},   {Reader::Icns, "icns", "icns"}, {Reader::Heic, "heic", "heic"},
};
constexpr int kindCount = int(sizeof kinds / sizeof *kinds);
// Past this many steps a long animation only repeats the same code.
constexpr int maxSteps = 48;

void writeSeeds(const QDir &dir)
{
    const QList<QImage> frames = fixtures::animationFrames(QSize(16, 12), {Qt::red, Qt::green, Qt::blue});
    const QString made = dir.filePath(QStringLiteral("made"));
    if (fixtures::makeAnimatedGif(made, frames, {40, 0, 80}))
        fuzzsupport::write(dir, QStringLiteral("animated-gif"), fuzzsupport::withChoice(made, 0));
    if (fixtures::makeAnimatedWebp(made, frames, {40, 60, 80}))
        fuzzsupport::write(dir, QStringLiteral("animated-webp"), fuzzsupport::withChoice(made, 1));
    if (fixtures::makeAnimatedPng(made, frames, {40, 60, 80}))
        fuzzsupport::write(dir, QStringLiteral("animated-png"), fuzzsupport::withChoice(made, 2));
    const QList<QImage> icons = {fixtures::iconImage(16, Qt::red), fixtures::iconImage(32, Qt::green),
                                 fixtures::iconImage(24, Qt::blue)};
    fuzzsupport::write(dir, QStringLiteral("icons-ico"), fixtures::icoFileBytes(icons) + char(3));
    fuzzsupport::write(dir, QStringLiteral("cursor-ico"), fixtures::icoFileBytes(icons, true, 1) + char(3));
    fuzzsupport::write(dir, QStringLiteral("icons-icns"),
                     fixtures::icnsFileBytes({fixtures::iconImage(16, Qt::red), fixtures::iconImage(32, Qt::blue)})
                         + char(4));
    const QByteArray heic = heicmaker::makeHeic({heicmaker::quadrantImage(QSize(32, 24)),
                                                 heicmaker::quadrantImage(QSize(24, 16))},
                                                1, 30);
    if (!heic.isEmpty())
        fuzzsupport::write(dir, QStringLiteral("collection-heic"), heic + char(5));
}

std::unique_ptr<QMovieProxy> openReader(const Kind &kind, const QString &path)
{
    switch (kind.reader) {
    case Reader::Std: {
        auto movie = std::make_unique<QStdMovie>();
        movie->open(path, kind.format);
        return movie;
    }
    case Reader::Ico: {
        auto movie = std::make_unique<QIcoMovie>();
        movie->open(path);
        return movie;
    }
    case Reader::Icns: {
        auto movie = std::make_unique<QIcnsMovie>();
        movie->open(path, kind.format);
        return movie;
    }
    case Reader::Heic: {
        auto movie = std::make_unique<QHEICMovie>();
        movie->open(path);
        movie->jumpToFrame(0);
        return movie;
    }
    }
    return nullptr;
}

// What the viewer asks of each frame it shows.
void showFrame(QMovieProxy &movie)
{
    movie.frameRect();
    movie.currentPixmap();
    movie.currentFrameNumber();
    movie.nextFrameDelay();
}

void play(QMovieProxy &movie, quint32 seed)
{
    movie.isValid();
    movie.loopCount();
    movie.lastErrorString();
    const int frames = movie.frameCount();
    showFrame(movie);
    const int steps = qBound(1, frames, maxSteps);
    for (int i = 0; i < steps && movie.jumpToNextFrame(); ++i)
        showFrame(movie);
    std::minstd_rand random(seed);
    for (int i = 0; i < 4; ++i) {
        // Frames from one before the first to one past the last.
        const int frame = int(random() % quint32(qMin(frames, maxSteps) + 2)) - 1;
        if (movie.jumpToFrame(frame))
            movie.currentImage();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    fuzzsupport::silenceMessages();
    // Pixmaps need the GUI application, as in the viewer.
    fuzzsupport::startGuiApplication((*argv)[0]);
    fuzzsupport::writeWhenAsked(writeSeeds);
    applyImageAllocationLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[size - 1];
    const Kind &kind = kinds[choice % kindCount];
    const QString path = fuzzsupport::writeInputFile(data, size, kind.suffix);
    if (path.isEmpty())
        return 0;
    std::unique_ptr<QMovieProxy> movie = openReader(kind, path);
    play(*movie, quint32(choice / kindCount) * 2654435761u + quint32(size));
    movie.reset();
    QFile::remove(path);
    return 0;
}
