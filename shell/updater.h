/*
 * Declares Updater as a QObject whose settings are plain fields, read through const getters and
 * written through public slots, so a signal can set them as well as a direct call. A check starts
 * with checkForUpdates. Its results leave through three signals, each carrying a url, with either
 * a file path or the raw manifest bytes. The private step methods, the network manager and the
 * downloader pointer make up the object's own working state between those calls.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Forward declarations are enough here, because these types appear only as pointers or as a
// reference parameter.
class Downloader;
class QNetworkAccessManager;
class QNetworkReply;
class UpdateManifest;

// Checks one update manifest: fetches it, picks the entry of this module and
// channel, compares versions and offers a newer one to the user, who then gets
// a web page in the browser or the download window.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    // Whether dotted version x is newer than y (UpdateManifest's comparison).
    static bool isNewerVersion(const QString &x, const QString &y);

    QString getUrl() const { return url; }
    QString getUserAgentString() const { return userAgentString; }
    bool getUseCustomAppcast() const { return useCustomAppcast; }
    bool getNotifyOnUpdate() const { return notifyOnUpdate; }
    bool getNotifyOnFinish() const { return notifyOnFinish; }
    bool getUpdateAvailable() const { return updateAvailable; }
    bool getDownloaderEnabled() const { return downloaderEnabled; }
    // This one is declared without a body and has no field of this class behind it, unlike the
    // getters around it.
    bool getUseCustomInstallProcedures() const;
    bool getMandatoryUpdate() const { return mandatoryUpdate; }
    int getChannel() const { return channel; }
    QString getOpenUrl() const { return openUrl; }
    QString getPlatformKey() const { return platformKey; }
    QString getChangelog() const { return changelog; }
    QString getModuleName() const { return moduleName; }
    QString getDownloadUrl() const { return downloadUrl; }
    QString getModuleVersion() const { return moduleVersion; }
    QString getLatestVersion() const { return latestVersion; }
    Downloader *getDownloader() const { return downloader; }

signals:
    void checkingFinished(QString url);
    void downloadFinished(QString url, QString filepath);
    void appcastDownloaded(QString url, QByteArray data);

public slots:
    void checkForUpdates();
    void setUrl(QString url);
    void setModuleName(QString name);
    void setNotifyOnUpdate(bool notify);
    void setNotifyOnFinish(bool notify);
    void setUserAgentString(QString agent);
    void setModuleVersion(QString version);
    void setDownloaderEnabled(bool enabled);
    void setPlatformKey(QString platformKey);
    void setUseCustomAppcast(bool customAppcast);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadDir(QString downloadDir);
    void setChannel(int channel);
    void onReply(QNetworkReply *reply);
    void setUpdateAvailable(bool available);

private:
    void sendRequest();
    void finishWithoutUpdate();
    void takeEntry(const UpdateManifest &manifest);
    void offerUpdate();
    void reportLatest();
    void startUpdate();

    // The in-class defaults are: notifyOnUpdate on, notifyOnFinish off, the downloader enabled and
    // channel 0. A constructor that does not set these fields keeps them.
    QString url;
    QString userAgentString;
    bool useCustomAppcast = false;
    bool notifyOnUpdate = true;
    bool notifyOnFinish = false;
    bool updateAvailable = false;
    bool downloaderEnabled = true;
    bool mandatoryUpdate = false;
    int channel = 0;
    QString openUrl;
    QString platformKey;
    QString changelog;
    QString moduleName;
    QString downloadUrl;
    QString moduleVersion;
    QString latestVersion;
    // These two raw pointers have no in-class initializer, so their values come only from the
    // constructor; getDownloader returns the stored pointer itself.
    Downloader *downloader;
    QNetworkAccessManager *manager;

    // The entry's "sha256": the digest the downloaded file must have.
    QString sha256;
    // Starts at zero for every Updater.
    int redirectCount = 0;
};
