#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class QFile;
class QNetworkAccessManager;

namespace Ui {
class Downloader;
}

// The small application-modal window that downloads an update: progress with
// sizes and time left, the data appended to "<name>.part" in the download
// folder and renamed when complete, then the offer to start it. The file is
// only kept, and only started, when its SHA-256 digest matches the one the
// manifest announced. The data goes to disk as it arrives: the transfer holds
// at most a few MiB in memory, however fast or large the server's answer.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    explicit Downloader(QWidget *parent = nullptr);
    ~Downloader() override;

    void setDownloadDir(const QString &folder);
    QString downloadDirPath() const;
    // The digest the finished file must have, as 64 hex digits. Anything else
    // leaves none, and then no download is kept.
    void setSha256(const QString &hex);

    QString getFileName() const { return fileName; }
    bool getUseCustomInstallProcedures() const { return useCustomInstallProcedures; }

    // The label texts, for a transfer of received of total bytes that has run
    // elapsedSeconds so far.
    static QString sizeText(qint64 bytes);
    static QString downloadingText(qint64 received, qint64 total);
    static QString timeRemainingText(qint64 received, qint64 total, qint64 elapsedSeconds);

    static float roundToHundredths(float value);

signals:
    void downloadFinished(QString url, QString filepath);

public slots:
    void setUrlId(QString url);
    void startDownload(QUrl url);
    void setFileName(QString file);
    void setUserAgentString(QString agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);

    void finished();
    bool openDownload();
    void installUpdate();
    void cancelDownload();
    void writeFile(qint64 received, qint64 total);
    void calculateSizes(qint64 received, qint64 total);
    void updateProgress(qint64 received, qint64 total);
    void calculateTimeRemaining(qint64 received, qint64 total);
    void onReadyRead();
    void onError(QNetworkReply::NetworkError error);
    void clearUp();

private:
    QString partPath() const;
    QString finalPath() const;
    void beginDownload(const QUrl &url);
    void writeAvailable();
    bool openPartFile();
    void failWrite();
    void followRedirect();
    bool storeDownload();
    bool matchesSha256(const QString &path) const;
    static void removeEntry(const QString &path);
    void removePartFile();
    void removeFiles();
    // Why a download did not become the update: the transfer failed or
    // brought something else than announced, or its bytes could not be
    // written to the download folder.
    enum class Failure { Download, Write };
    void reportFailure(Failure failure);

    QString urlId;
    qint64 startTime = 0;
    QDir downloadDir;
    QString fileName;
    Ui::Downloader *ui;
    QNetworkReply *reply = nullptr;
    QString userAgentString;
    bool useCustomInstallProcedures = false;
    bool mandatoryUpdate = false;
    QNetworkAccessManager *manager;

    QByteArray expectedSha256;
    int redirectCount = 0;
    // Bytes of this transfer could not be written, or the written file not
    // closed or given its name.
    bool writeFailed = false;
    // The ".part" file, open for the whole transfer once data has come, and
    // the digest of everything written to it.
    std::unique_ptr<QFile> partFile;
    // The ".part" file at its name was made by this transfer: an unfinished
    // transfer removes it, and only then (an entry there that was not ours
    // stays).
    bool partFileOurs = false;
    // The permission bits of the file an earlier download left at the name,
    // which the new one keeps; -1 for a new file's.
    int keptPermissions = -1;
    QCryptographicHash writtenSha256{QCryptographicHash::Sha256};
};
