/*
 * Declares the singleton front over per-address Updaters. Its constructor and destructor are
 * private, so an instance comes only from instance() and goes only through destroyInstance.
 * Getters read one Updater's state and the setter slots change it, each keyed by the manifest
 * address.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class Updater;

// The program's one entry to the update check: one Updater per manifest
// address, each set and started by that address. Lives until the application
// object goes away.
class UpdateCenter : public QObject
{
    Q_OBJECT

public:
    // Creates the center on the first call and registers its deletion among the application's post
    // routines.
    static UpdateCenter *instance();
    // The Updater of url, created on first use.
    Updater *updaterFor(const QString &url);

    bool getUseCustomAppcast(const QString &url);
    bool getNotifyOnUpdate(const QString &url);
    bool getNotifyOnFinish(const QString &url);
    bool getDownloaderEnabled(const QString &url);
    bool getUseCustomInstallProcedures(const QString &url);
    bool getUpdateAvailable(const QString &url);
    QString getOpenUrl(const QString &url);
    QString getChangelog(const QString &url);
    QString getModuleName(const QString &url);
    QString getDownloadUrl(const QString &url);
    QString getPlatformKey(const QString &url);
    QString getLatestVersion(const QString &url);
    QString getModuleVersion(const QString &url);
    QString getUserAgentString(const QString &url);

signals:
    // Emitted once a check for url ends, whether or not an update was found.
    void checkingFinished(QString url);
    // Carries the raw manifest bytes when the Updater is set to a custom manifest and parses
    // nothing itself. It is emitted just before checkingFinished.
    void appcastDownloaded(QString url, QByteArray data);
    void downloadFinished(QString url, QString filepath);

public slots:
    void checkForUpdates(QString url);
    void setModuleName(QString url, QString name);
    void setModuleChannel(QString url, int channel);
    void setNotifyOnUpdate(QString url, bool notify);
    void setNotifyOnFinish(QString url, bool notify);
    void setPlatformKey(QString url, QString platform);
    void setModuleVersion(QString url, QString version);
    void setDownloaderEnabled(QString url, bool enabled);
    void setUserAgentString(QString url, QString agent);
    void setUseCustomAppcast(QString url, bool customAppcast);
    void setUseCustomInstallProcedures(QString url, bool custom);
    void setMandatoryUpdate(QString url, bool mandatory_update);
    void setDownloadDir(QString url, QString downloadDir);

private:
    UpdateCenter() = default;
    ~UpdateCenter() override;
    static void destroyInstance();

    // Runs parallel to updaters: index i in each list belongs to the same module.
    QStringList moduleUrls;
    QList<Updater *> updaters;
};
