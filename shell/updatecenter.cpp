/*
 * A process-wide registry, created on first use, that gives each manifest address its own Updater.
 * It keeps two parallel lists, where the same index names an address and its Updater. Every getter
 * and setter goes through updaterFor, so asking about or configuring a new address first creates
 * and wires its Updater. The Updaters' signals are re-emitted unchanged as the center's own, and
 * each carries the address so listeners can tell modules apart. A post routine deletes the
 * instance while the application object is torn down.
 */
#include "updatecenter.h"

#include "updater.h"

#include <QCoreApplication>

namespace {

// The single instance. It is null before the first instance() call and again after
// destroyInstance.
UpdateCenter *center = nullptr;

} // namespace

UpdateCenter *UpdateCenter::instance()
{
    if (!center) {
        center = new UpdateCenter;
        // The Updaters own windows and network managers: they go while the
        // application object still exists, not among the static destructors.
        qAddPostRoutine(&UpdateCenter::destroyInstance);
    }
    return center;
}

void UpdateCenter::destroyInstance()
{
    delete center;
    // Reset so that instance() never hands out the deleted object; a later call would build a new
    // one.
    center = nullptr;
}

UpdateCenter::~UpdateCenter()
{
    // Both lists are cleared together so the index pairing never falls out of step. qDeleteAll
    // deletes each Updater, and deleting a QObject drops its connections to this one.
    moduleUrls.clear();
    qDeleteAll(updaters);
    updaters.clear();
}

Updater *UpdateCenter::updaterFor(const QString &url)
{
    // Lookup is by exact string, so two spellings of one address, such as with and without a
    // trailing slash, get two separate Updaters.
    if (!moduleUrls.contains(url)) {
        auto *updater = new Updater;
        updater->setUrl(url);
        // The address and its Updater are appended at the same position in both lists. That
        // pairing is what lets indexOf below find the matching Updater.
        moduleUrls.append(url);
        updaters.append(updater);
        // Signal-to-signal connections: the center re-emits each Updater's signal with the same
        // arguments, so callers need to connect only to the center.
        connect(updater, SIGNAL(checkingFinished(QString)), this, SIGNAL(checkingFinished(QString)));
        connect(updater, SIGNAL(downloadFinished(QString,QString)), this, SIGNAL(downloadFinished(QString,QString)));
        connect(updater, SIGNAL(appcastDownloaded(QString,QByteArray)), this,
                SIGNAL(appcastDownloaded(QString,QByteArray)));
    }
    // After the branch the address is always present, so indexOf never returns -1 here. Example: a
    // first call with "a" appends at index 0 and a later "b" at index 1, so updaterFor("b")
    // returns updaters.at(1).
    return updaters.at(moduleUrls.indexOf(url));
}

// Every getter, even a read-only one, creates the Updater when the address is new. A query about
// an unknown address therefore returns that Updater's defaults rather than failing.
bool UpdateCenter::getUseCustomAppcast(const QString &url) { return updaterFor(url)->getUseCustomAppcast(); }
bool UpdateCenter::getNotifyOnUpdate(const QString &url) { return updaterFor(url)->getNotifyOnUpdate(); }
bool UpdateCenter::getNotifyOnFinish(const QString &url) { return updaterFor(url)->getNotifyOnFinish(); }
bool UpdateCenter::getDownloaderEnabled(const QString &url) { return updaterFor(url)->getDownloaderEnabled(); }
bool UpdateCenter::getUseCustomInstallProcedures(const QString &url)
{
    return updaterFor(url)->getUseCustomInstallProcedures();
}
bool UpdateCenter::getUpdateAvailable(const QString &url) { return updaterFor(url)->getUpdateAvailable(); }
QString UpdateCenter::getOpenUrl(const QString &url) { return updaterFor(url)->getOpenUrl(); }
QString UpdateCenter::getChangelog(const QString &url) { return updaterFor(url)->getChangelog(); }
QString UpdateCenter::getModuleName(const QString &url) { return updaterFor(url)->getModuleName(); }
QString UpdateCenter::getDownloadUrl(const QString &url) { return updaterFor(url)->getDownloadUrl(); }
QString UpdateCenter::getPlatformKey(const QString &url) { return updaterFor(url)->getPlatformKey(); }
QString UpdateCenter::getLatestVersion(const QString &url) { return updaterFor(url)->getLatestVersion(); }
QString UpdateCenter::getModuleVersion(const QString &url) { return updaterFor(url)->getModuleVersion(); }
QString UpdateCenter::getUserAgentString(const QString &url) { return updaterFor(url)->getUserAgentString(); }

// The setters are declared as slots. Each one forwards to its address's Updater, creating it on
// first use just as the getters do.
void UpdateCenter::checkForUpdates(QString url) { updaterFor(url)->checkForUpdates(); }
void UpdateCenter::setModuleName(QString url, QString name) { updaterFor(url)->setModuleName(name); }
// The center's name differs from the Updater's: this sets the channel number that findEntry must
// match in the manifest.
void UpdateCenter::setModuleChannel(QString url, int channel) { updaterFor(url)->setChannel(channel); }
void UpdateCenter::setNotifyOnUpdate(QString url, bool notify) { updaterFor(url)->setNotifyOnUpdate(notify); }
void UpdateCenter::setNotifyOnFinish(QString url, bool notify) { updaterFor(url)->setNotifyOnFinish(notify); }
void UpdateCenter::setPlatformKey(QString url, QString platform) { updaterFor(url)->setPlatformKey(platform); }
void UpdateCenter::setModuleVersion(QString url, QString version) { updaterFor(url)->setModuleVersion(version); }
void UpdateCenter::setDownloaderEnabled(QString url, bool enabled) { updaterFor(url)->setDownloaderEnabled(enabled); }
void UpdateCenter::setUserAgentString(QString url, QString agent) { updaterFor(url)->setUserAgentString(agent); }
void UpdateCenter::setUseCustomAppcast(QString url, bool customAppcast)
{
    updaterFor(url)->setUseCustomAppcast(customAppcast);
}
void UpdateCenter::setUseCustomInstallProcedures(QString url, bool custom)
{
    updaterFor(url)->setUseCustomInstallProcedures(custom);
}
void UpdateCenter::setMandatoryUpdate(QString url, bool mandatory_update)
{
    updaterFor(url)->setMandatoryUpdate(mandatory_update);
}
void UpdateCenter::setDownloadDir(QString url, QString downloadDir) { updaterFor(url)->setDownloadDir(downloadDir); }
