#pragma once

#include <QList>
#include <QMetaType>
#include <QRunnable>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class IQConvertSettings;

// Where a batch rename puts each file.
enum RenameMode : int {
    RenameInPlace = 0,    // a new name in the file's own folder
    RenameCopyToFolder = 1, // a copy under the new name in the output folder
};

// The outcome of one file of a batch rename.
struct RenameResult {
    QString source;
    QString target;
    int mode = RenameInPlace;
    bool success = false;
};

Q_DECLARE_METATYPE(RenameResult)

// Renames (or copies under new names) a list of files with the rename fields
// of a settings record. One worker per batch, started once with
// QThread::start; the caller deletes it when its thread finishes.
//
// Threads: the settings record is read without a lock while the GUI waits in
// the progress dialog; stop() may be called from any thread.
class IQRenameThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    IQRenameThread(const QStringList &files, IQConvertSettings *settings, const QString &outputDir, int mode);

    void run() override;

signals:
    void renamesStarted(int count);
    void renaming(int index, QString file);
    void renameFinished(QList<RenameResult> resultList);

public slots:
    // Takes effect after the file being handled.
    void stop();

private:
    RenameResult renameOne(int index, const QString &file) const;

    QStringList m_files;
    IQConvertSettings *m_settings;
    int m_mode;
    QString m_outputDir;
    std::atomic_bool m_stop{false};
};
