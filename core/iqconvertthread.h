#pragma once

#include "batchmemorybudget.h"

#include <QRunnable>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <sys/types.h>

class BatchFileJob;
class BatchNames;
class BatchOutputOptions;
class IQConvertEngine;
class IQConvertSettings;
class ListedPhotos;

// The batch conversion worker: reads every file of the list, converts each
// frame with one engine and writes it with the saver of the output format.
// Start it with QThread::start; it reports progress with converting() and
// shows nothing itself.
//
// Several files are read, converted and encoded at once on a pool of helper
// threads, into hidden temporary files of the output folder; this thread then
// names and puts the results in place strictly in list order, so names,
// running numbers and the stop behave as if the files were done one after
// another. The naming rules are static so that the batch dialog's preview can
// use them too.
//
// With overwrite on, an output replaces what was at its name before the
// batch, and a source's own output replaces that source once it has been
// read (a folder converted in place); it never replaces an entry that shows
// another listed photo, however that one is spelled, nor what stands at such
// a photo's name or at another output's by the folder's own rule on names,
// and takes the next free name instead, as without overwrite. So no listed
// photo is lost and every output comes from its own source, whichever file
// is read first. Nor does it replace a file the user may not write: that
// output fails.
class IQConvertThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // Takes the list by value; settings and options are not owned and must not
    // change while the batch runs; the engine is owned.
    IQConvertThread(QStringList files, IQConvertSettings *settings, BatchOutputOptions *options,
                    IQConvertEngine *engine);
    // Stops and waits for a batch that still runs, then deletes the engine.
    ~IQConvertThread() override;

    // How many files are worked on at once: 1 does them one after another on
    // this thread. The machine's core count unless set before start.
    void setThreadCount(int count);

    // The bytes of pixels the batch's jobs may hold at once (see
    // BatchMemoryBudget); BatchMemoryBudget::defaultBytes() unless set before
    // start.
    void setMemoryBudget(qint64 bytes);
    // What the run held: complete once the thread has finished.
    BatchMemoryBudget::Use memoryUse() const { return m_memory->use(); }

    void run() override;

    // The base name of a source's output: the rename option's new name (with
    // keepBase false, so a number follows) or the source's name up to its
    // last dot (keepBase true).
    static QString outputBaseName(const QString &sourcePath, const IQConvertSettings &settings, bool *keepBase);

    // The path of a single-file output; unless overwrite is on, the first free
    // name of the series name.ext, name_1.ext, name_2.ext ...
    static QString outputPath(const QString &base, const QString &extension, bool keepBase, int number,
                              const IQConvertSettings &settings, const BatchOutputOptions &options);

    // The path of frame `frame` (from 1) of a source saved frame by frame:
    // name_F.ext, then name_F_1.ext ... unless overwrite is on.
    static QString frameOutputPath(const QString &base, const QString &extension, bool keepBase, int number,
                                   int frame, const IQConvertSettings &settings,
                                   const BatchOutputOptions &options);

    // Called on the worker's thread with each final name right before an
    // output is moved there, so that a test can take the name in between;
    // an empty hook restores the plain move. Set it only while no batch runs.
    using PlacingHook = std::function<void(const QString &path)>;
    static void setPlacingHook(PlacingHook hook);

public slots:
    void stop();

signals:
    void converting(int index, const QString &file);
    // The file at index gave no output: it could not be read, decoded or
    // written. Not emitted for a file that a stop cut short.
    void convertFailed(int index, const QString &file);
    void convertFinished(const QStringList &files);

private:
    class Scheduler;

    // The batch itself, once it has everything it needs.
    void convertFiles();
    // Names every file as not converted, for a batch that may write nothing.
    void failEveryFile();
    // Puts the results of file `index` in place under their final names,
    // claimed in names; true when every output the file should give was
    // written and placed.
    bool placeOutputs(BatchFileJob &job, int index, const QString &base, bool keepBase, int number,
                      BatchNames &names);
    // Moves a temporary output to the name freeName() gives, asking again
    // while the name turns out taken at the move; false when it cannot be
    // moved at all.
    bool placeUnderFreeName(const QString &temporary, const std::function<QString()> &freeName);

    QStringList m_files;
    IQConvertSettings *m_settings;
    BatchOutputOptions *m_options;
    std::unique_ptr<IQConvertEngine> m_engine;
    std::atomic<bool> m_stop{false};
    int m_threadCount;
    // Lives as long as the worker, so that stop() can always reach it.
    std::unique_ptr<BatchMemoryBudget> m_memory;
    // The entries that show the listed photos, taken as the batch starts: no
    // output goes over another source's, in whatever order files are read.
    std::unique_ptr<const ListedPhotos> m_listed;
    // What a new file of the output folder gets (see BatchTemporaries).
    mode_t m_newFilePermissions = 0600;
};
