#include "iqrenamethread.h"

#include "iqconvertsettings.h"
#include "outputnaming.h"

#include <QDir>
#include <QFile>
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
    // A new name that cleans down to nothing (".." or only separators) falls
    // back to the file's own name.
    const QString newBase = cleanNamePart(m_settings->renameNewName);
    const QString name = newBase.isEmpty() ? source.completeBaseName() : newBase;
    // The number counts list positions, so a failed file still uses up its
    // number. Wrapped rather than overflowing for a start number near the limit.
    const int number = int(qint64(index) + m_settings->renameStartNumber);
    const QString newName
        = batchRenameFileName(name, m_settings->renamePrefix, m_settings->renameSuffix, source.suffix(), number);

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
        done = inPlace ? QFile::rename(file, result.target) : QFile::copy(file, result.target);
    // Neither call replaces an existing file, and the unique name avoided
    // those already; a step only counts when its target is there.
    result.success = done && QFileInfo::exists(result.target);
    return result;
}
