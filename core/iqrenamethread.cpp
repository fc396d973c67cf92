#include "iqrenamethread.h"

#include "filemoves.h"
#include "iqconvertsettings.h"
#include "outputnaming.h"
#include "staletemporaries.h"

#include <QDir>
#include <QFileInfo>

IQRenameThread::IQRenameThread(const QStringList &files, IQConvertSettings *settings, const QString &outputDir,
                               int mode)
    : m_files(files)
    , m_settings(settings)
    , m_mode(mode)
    , m_outputDir(outputDir)
{
    setAutoDelete(true);
}

void IQRenameThread::stop()
{
    m_stop = true;
}

void IQRenameThread::run()
{
    emit renamesStarted(int(m_files.size()));
    // Copies of a run that was killed wait under a temporary name; ours go.
    if (m_mode == RenameCopyToFolder && QFileInfo(m_outputDir).isDir())
        removeStaleTemporaries(m_outputDir);
    QList<RenameResult> results;
    for (int i = 0; i < m_files.size() && !m_stop; ++i) {
        emit renaming(i, m_files.at(i));
        results.append(renameOne(i, m_files.at(i)));
    }
    emit renameFinished(results);
}

RenameResult IQRenameThread::renameOne(int index, const QString &file) const
{
    RenameResult result;
    result.source = file;
    result.mode = m_mode;

    const QFileInfo source(file);
    const QString newName = batchRenameTargetName(file, *m_settings, index);

    const bool inPlace = m_mode != RenameCopyToFolder;
    // Without a real folder the target would land at the file-system root.
    if (!inPlace && (m_outputDir.isEmpty() || !QFileInfo(m_outputDir).isDir()))
        return result;

    result.target = uniqueTargetPath(inPlace ? source.absolutePath() : m_outputDir, newName);
    // Paths compare as the file system does: case matters here, so a
    // case-only rename is a real rename.
    const bool sameFile = QDir::cleanPath(source.absoluteFilePath()) == QDir::cleanPath(QFileInfo(result.target).absoluteFilePath());
    bool done = sameFile;
    if (!sameFile)
        done = inPlace ? moveToFreeName(file, result.target) : copyToFreeName(file, result.target);
    // Neither replaces an entry, and the unique name avoided those already;
    // a step only counts when its target is there.
    result.success = done && nameTaken(result.target);
    return result;
}
