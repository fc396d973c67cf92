#include "iqconvertthread.h"

#include "batchfilejob.h"
#include "batchnames.h"
#include "batchoutputoptions.h"
#include "filemoves.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "imageallocationlimit.h"
#include "listedphotos.h"
#include "lockedtemporary.h"
#include "outputnaming.h"
#include "staletemporaries.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <cstdio>
#include <vector>

// Names are joined by concatenation (never chained arg() calls) so that user
// text such as "%2" stays literal, and every user-given part goes through
// cleanNamePart so that no output lands outside the output folder. The base
// is either the cleaned new name or the source's own file name, which is
// kept as it stands (it cannot hold a separator).

namespace {

QString outputName(const QString &base, bool keepBase, int number, const IQConvertSettings &settings)
{
    QString name;
    if (settings.renameEnabled)
        name = cleanNamePart(settings.renamePrefix) + base + cleanNamePart(settings.renameSuffix);
    else
        name = base;
    if (!keepBase)
        name += QLatin1Char('_') + QString::number(number);
    return name;
}

QString joined(const QString &folder, const QString &name, const QString &extension)
{
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
}

// Whether an output may not go to this name. Without overwrite every entry
// there counts, links that point nowhere included (see nameTaken). With
// overwrite a file or a link is replaced as an entry, never written through,
// but a folder cannot be replaced by a file at all.
bool outputNameTaken(const QString &path, bool overwrite)
{
    if (!overwrite)
        return nameTaken(path);
    const QFileInfo entry(path);
    return entry.isDir() && !entry.isSymLink();
}

// What a batch output passes over besides the entries outputNameTaken counts:
// the names this batch has given its outputs, and every entry or name that
// shows a listed photo other than the output's own source. Such a photo may
// not be read yet, and even once read it is the user's file, not a file that
// was there before to be replaced. A name found free is claimed for the
// output there and then (see BatchNames).
struct NamesInUse
{
    const ListedPhotos &listed;
    BatchNames &names;
    int source;
    // The file system would not say whether a name is free: no name is.
    bool failed = false;

    bool contains(const QString &path)
    {
        if (listed.showsAnotherPhoto(path, source))
            return true;
        switch (names.claim(QFileInfo(path).fileName(), source)) {
        case BatchNames::Claim::Claimed:
            return false;
        case BatchNames::Claim::Taken:
            return true;
        case BatchNames::Claim::Failed:
            break;
        }
        failed = true;
        return false;
    }
};

// path, or the first of stem_1, stem_2 ... that is free: not taken (see
// outputNameTaken), not a name that a later clean-up could take for a
// temporary and remove, finished output and all, and not in use by the
// batch, which then claims it.
QString firstFree(const QString &path, const QString &folder, const QString &stem, const QString &extension,
                  bool overwrite, NamesInUse *inUse)
{
    const auto taken = [&](const QString &candidate) {
        return outputNameTaken(candidate, overwrite) || mistakableForTemporary(QFileInfo(candidate).fileName())
            || (inUse && inUse->contains(candidate));
    };
    QString free = path;
    for (int n = 1; taken(free); ++n)
        free = joined(folder, stem + QLatin1Char('_') + QString::number(n), extension);
    return free;
}

QString outputPathAvoiding(const QString &base, const QString &extension, bool keepBase, int number,
                         const IQConvertSettings &settings, const BatchOutputOptions &options, NamesInUse *inUse)
{
    const QString name = outputName(base, keepBase, number, settings);
    return firstFree(joined(options.outputDir, name, extension), options.outputDir, name, extension,
                     options.overwrite, inUse);
}

QString frameOutputPathAvoiding(const QString &base, const QString &extension, bool keepBase, int number,
                                int frame, const IQConvertSettings &settings, const BatchOutputOptions &options,
                                NamesInUse *inUse)
{
    const QString stem = outputName(base, keepBase, number, settings) + QLatin1Char('_') + QString::number(frame);
    return firstFree(joined(options.outputDir, stem, extension), options.outputDir, stem, extension,
                     options.overwrite, inUse);
}

IQConvertThread::PlacingHook &placingHook()
{
    static IQConvertThread::PlacingHook hook;
    return hook;
}

enum class Placing { Placed, NameTaken, Failed };

// Moves a finished temporary output to its final name, in one step, so that
// nobody ever sees half of it. The name was free a moment ago, but another
// program may have made an entry there since. Without overwrite that entry
// stays whatever it is (the move never replaces one) and the name counts as
// taken. With overwrite a file or a link there is replaced as an entry, never
// written through; a folder cannot be replaced, and counts as taken; a file
// that the user may not write is not replaced either, and the output fails
// (see mayReplace). The output, private until now, takes the permissions of
// the file it replaces, or those of a new file of the folder; where it cannot
// (a file system that refuses the mode), it is not put in place at all, for
// it would stand there private and nobody told: that write fails, and the
// name keeps what it held.
Placing putInPlace(const QString &temporary, const QString &path, bool overwrite, mode_t newFilePermissions)
{
    if (placingHook())
        placingHook()(path);
    const QByteArray target = QFile::encodeName(path);
    if (overwrite && !mayReplace(target.constData()))
        return Placing::Failed;
    if (!takePermissionsFor(QFile::encodeName(temporary).constData(), target.constData(), newFilePermissions))
        return Placing::Failed;
    const bool moved = overwrite
        ? std::rename(QFile::encodeName(temporary).constData(), target.constData()) == 0
        : moveToFreeName(temporary, path);
    if (moved)
        return Placing::Placed;
    return outputNameTaken(path, overwrite) ? Placing::NameTaken : Placing::Failed;
}

} // namespace

QString IQConvertThread::outputBaseName(const QString &sourcePath, const IQConvertSettings &settings, bool *keepBase)
{
    const QString newName = cleanNamePart(settings.renameNewName);
    const bool useNewName = settings.renameEnabled && !newName.isEmpty();
    if (keepBase)
        *keepBase = !useNewName;
    return useNewName ? newName : QFileInfo(sourcePath).completeBaseName();
}

QString IQConvertThread::outputPath(const QString &base, const QString &extension, bool keepBase, int number,
                                    const IQConvertSettings &settings, const BatchOutputOptions &options)
{
    return outputPathAvoiding(base, extension, keepBase, number, settings, options, nullptr);
}

QString IQConvertThread::frameOutputPath(const QString &base, const QString &extension, bool keepBase, int number,
                                         int frame, const IQConvertSettings &settings,
                                         const BatchOutputOptions &options)
{
    return frameOutputPathAvoiding(base, extension, keepBase, number, frame, settings, options, nullptr);
}

// Hands out the jobs of a batch in list order. With one thread each job runs
// on the worker's own thread when its turn comes; otherwise jobs run ahead on
// a pool of that many threads, at most twice as many jobs started as threads.
// Memory is bounded by the batch's budget, not by the thread count: a job
// holds its share from before its first decode until its outputs are written
// (the share of its largest image, as its pages convert one at a time), and
// waits while the budget is spent; finished jobs wait with their results on
// disk and hold nothing.
class IQConvertThread::Scheduler
{
public:
    Scheduler(const BatchJobContext &context, const QStringList &files, int threads)
        : m_context(context), m_files(files), m_jobs(size_t(files.size())), m_window(2 * threads),
          m_inline(threads <= 1)
    {
        m_pool.setMaxThreadCount(qMax(1, threads));
    }

    ~Scheduler()
    {
        // Jobs not yet begun are dropped; running ones notice the stop flag.
        m_pool.clear();
        m_pool.waitForDone();
    }

    // The job of file i with its first image read.
    BatchFileJob &firstRead(int i)
    {
        if (m_inline) {
            m_jobs[size_t(i)] = std::make_shared<BatchFileJob>(m_context, i, m_files[i]);
            m_jobs[size_t(i)]->readFirst();
        } else {
            submitFrom(i);
            m_jobs[size_t(i)]->waitFirstRead();
        }
        return *m_jobs[size_t(i)];
    }

    void finish(int i)
    {
        if (m_inline)
            m_jobs[size_t(i)]->convert();
        else
            m_jobs[size_t(i)]->waitDone();
    }

    // File i is placed (or skipped): its leftovers go.
    void release(int i) { m_jobs[size_t(i)].reset(); }

private:
    // Starts the jobs that may run ahead of file `current`, the files before
    // it being placed already. Reading ahead is safe: no output replaces an
    // entry that shows another listed photo (see NamesInUse).
    void submitFrom(int current)
    {
        while (m_next < m_files.size() && m_next < current + m_window) {
            // The pool's copy keeps the job alive until its run has returned.
            std::shared_ptr<BatchFileJob> job = std::make_shared<BatchFileJob>(m_context, m_next, m_files[m_next]);
            m_jobs[size_t(m_next)] = job;
            m_pool.start([job] { job->run(); });
            ++m_next;
        }
    }

    const BatchJobContext &m_context;
    const QStringList &m_files;
    std::vector<std::shared_ptr<BatchFileJob>> m_jobs;
    const int m_window;
    const bool m_inline;
    int m_next = 0;
    QThreadPool m_pool;
};

IQConvertThread::IQConvertThread(QStringList files, IQConvertSettings *settings, BatchOutputOptions *options,
                                 IQConvertEngine *engine)
    : m_files(std::move(files)), m_settings(settings), m_options(options), m_engine(engine),
      m_threadCount(QThread::idealThreadCount()),
      m_memory(std::make_unique<BatchMemoryBudget>(BatchMemoryBudget::defaultBytes()))
{
}

IQConvertThread::~IQConvertThread()
{
    stop();
    wait();
}

void IQConvertThread::setThreadCount(int count)
{
    m_threadCount = qMax(1, count);
}

void IQConvertThread::setMemoryBudget(qint64 bytes)
{
    m_memory = std::make_unique<BatchMemoryBudget>(bytes);
}

void IQConvertThread::stop()
{
    m_stop.store(true);
    // A job waiting for memory gives up now, rather than when others finish.
    m_memory->stop();
}

void IQConvertThread::run()
{
    applyImageAllocationLimit();
    if (m_settings && m_options && m_engine)
        convertFiles();
    emit convertFinished(m_files);
}

void IQConvertThread::convertFiles()
{
    BatchJobContext context(*m_options);
    context.engine = m_engine.get();
    context.settings = m_settings;
    context.extension = outputFormatExtension(m_options->format);
    // What a killed run left in the folder goes before this one adds its own.
    removeStaleTemporaries(m_options->outputDir);
    // Outlives the scheduler, so that it is held until every output of the
    // batch is placed or gone.
    const BatchTemporaries temporaries(m_options->outputDir);
    if (temporaries.lockFailed()) {
        // Where locks work, outputs without their stem's lock would look
        // left behind to the clean-up of another run.
        failEveryFile();
        return;
    }
    // Taken before any output is placed: what the listed paths show now.
    m_listed = std::make_unique<ListedPhotos>(m_files, m_options->outputDir);
    BatchNames names(temporaries.stem());
    for (const ListedPhotos::Name &name : m_listed->outputFolderNames())
        names.noteListed(name.fileName, name.owner);
    if (!names.isReady()) {
        // Outputs whose names cannot be kept could take each other's, or a
        // photo's.
        failEveryFile();
        return;
    }
    context.temporaryStem = temporaries.stem();
    m_newFilePermissions = temporaries.newFilePermissions();
    context.stop = &m_stop;
    // Outlives the scheduler: jobs still holding a share give it back as
    // they are destroyed.
    context.memory = m_memory.get();

    int number = m_settings->renameEnabled ? m_settings->renameStartNumber : 1;
    Scheduler scheduler(context, m_files, m_threadCount);
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_stop.load())
            break;
        emit converting(i, m_files[i]);
        bool keepBase = true;
        const QString base = outputBaseName(m_files[i], *m_settings, &keepBase);
        BatchFileJob &job = scheduler.firstRead(i);
        if (!job.readable()) {
            // Unreadable: nothing written, and the number stays free.
            scheduler.release(i);
            if (!m_stop.load())
                emit convertFailed(i, m_files[i]);
            continue;
        }
        // Live before the stop test, so that a job seeing a stop after it
        // still writes a still whose turn has come.
        job.setLive();
        if (m_stop.load())
            break;
        scheduler.finish(i);
        const bool whole = placeOutputs(job, i, base, keepBase, number, names) && !job.imagesLost();
        scheduler.release(i);
        // What was placed stays, but a file with any output missing (a page
        // unread or lost to damage, a write that failed) is reported.
        if (!whole && !m_stop.load())
            emit convertFailed(i, m_files[i]);
        ++number;
        if (m_stop.load())
            break;
    }
}

void IQConvertThread::failEveryFile()
{
    // None is written, nor any file read.
    for (int i = 0; i < m_files.size() && !m_stop.load(); ++i) {
        emit converting(i, m_files[i]);
        emit convertFailed(i, m_files[i]);
    }
}

bool IQConvertThread::placeOutputs(BatchFileJob &job, int index, const QString &base, bool keepBase, int number,
                                   BatchNames &names)
{
    const QString extension = outputFormatExtension(m_options->format);
    // The names the batch's outputs took, and those of the listed photos:
    // even with overwrite on, a second source with the same name, however
    // spelled, must not replace the first one's output.
    NamesInUse inUse{*m_listed, names, index};
    const bool frames = job.framesAsFiles();
    bool whole = job.outputCount() > 0;
    for (int k = 0; k < job.outputCount(); ++k) {
        if (frames && m_stop.load())
            return false;
        const QString temporary = job.output(k);
        const auto freeName = [&] {
            const QString path = frames ? frameOutputPathAvoiding(base, extension, keepBase, number, k + 1,
                                                                  *m_settings, *m_options, &inUse)
                                        : outputPathAvoiding(base, extension, keepBase, number, *m_settings,
                                                             *m_options, &inUse);
            return inUse.failed ? QString() : path;
        };
        if (!temporary.isEmpty() && placeUnderFreeName(temporary, freeName))
            job.released(k);
        else
            whole = false;
    }
    return whole;
}

bool IQConvertThread::placeUnderFreeName(const QString &temporary, const std::function<QString()> &freeName)
{
    // Names taken between the look and the move come one at a time, by
    // chance; a folder where every name we pick is taken at once (or a move
    // that fails and leaves its own entry behind) is not waited out.
    constexpr int mostNamesTakenMeanwhile = 100;
    // A name that freeName() gave is claimed: whether written or taken
    // meanwhile, no later try and no later output of the batch goes there.
    for (int tries = 0; tries <= mostNamesTakenMeanwhile; ++tries) {
        const QString path = freeName();
        if (path.isEmpty())
            return false;
        const Placing placing = putInPlace(temporary, path, m_options->overwrite, m_newFilePermissions);
        if (placing != Placing::NameTaken)
            return placing == Placing::Placed;
    }
    return false;
}

void IQConvertThread::setPlacingHook(PlacingHook hook)
{
    placingHook() = std::move(hook);
}
