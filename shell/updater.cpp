/*
 * Checks one manifest address for a newer version and acts on the answer. checkForUpdates resets
 * the redirect count and sends a GET. onReply follows redirects by hand up to a limit and rejects
 * failures and oversized bodies. Then it either hands the raw bytes on (custom manifest) or parses
 * the manifest, copies the matching entry and sets updateAvailable. Setting that flag may open a
 * dialog: one offers the update (opening a page or downloading a file that has a digest), the
 * other says the version is current. Every path that ends a check emits checkingFinished.
 */
#include "updater.h"

#include "downloader.h"
#include "updatenetworkmanager.h"
#include "updatemanifest.h"
#include "updatesupport.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// A manifest is a few entries of text; anything bigger is not one.
constexpr qint64 maxManifestBytes = 1024 * 1024;

void openInBrowser(const QString &address)
{
    const QUrl page(address);
    if (!isAllowedBrowserUrl(page)) {
        qCWarning(lcUpdate) << "not opening" << address;
        return;
    }
    QDesktopServices::openUrl(page);
}

} // namespace

Updater::Updater(QObject *parent)
    : QObject(parent)
    , userAgentString(QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion()))
    , platformKey(QStringLiteral("windows"))
    , moduleName(QCoreApplication::applicationName())
    , moduleVersion(QCoreApplication::applicationVersion())
    , downloader(new Downloader)
    , manager(new UpdateNetworkManager(this))
{
    downloader->setUserAgentString(userAgentString);
    connect(downloader, SIGNAL(downloadFinished(QString,QString)), this, SIGNAL(downloadFinished(QString,QString)));
    // One manager serves every request, so every reply, redirected ones included, comes to
    // onReply.
    connect(manager, SIGNAL(finished(QNetworkReply*)), this, SLOT(onReply(QNetworkReply*)));
}

Updater::~Updater()
{
    // The downloader is created without a parent, so it is deleted here. The manager is a child
    // and goes with this object.
    delete downloader;
}

bool Updater::getUseCustomInstallProcedures() const
{
    return downloader->getUseCustomInstallProcedures();
}

void Updater::setUrl(QString url)
{
    this->url = url;
}

void Updater::setModuleName(QString name)
{
    moduleName = name;
}

void Updater::setNotifyOnUpdate(bool notify)
{
    notifyOnUpdate = notify;
}

void Updater::setNotifyOnFinish(bool notify)
{
    notifyOnFinish = notify;
}

void Updater::setUserAgentString(QString agent)
{
    userAgentString = agent;
    // The downloader keeps its own copy of the agent string, so it is passed on here too.
    downloader->setUserAgentString(agent);
}

void Updater::setModuleVersion(QString version)
{
    moduleVersion = version;
}

void Updater::setDownloaderEnabled(bool enabled)
{
    downloaderEnabled = enabled;
}

void Updater::setPlatformKey(QString platformKey)
{
    this->platformKey = platformKey;
}

void Updater::setUseCustomAppcast(bool customAppcast)
{
    useCustomAppcast = customAppcast;
}

void Updater::setUseCustomInstallProcedures(bool custom)
{
    downloader->setUseCustomInstallProcedures(custom);
}

void Updater::setMandatoryUpdate(bool mandatory_update)
{
    mandatoryUpdate = mandatory_update;
}

void Updater::setDownloadDir(QString downloadDir)
{
    downloader->setDownloadDir(downloadDir);
}

void Updater::setChannel(int channel)
{
    this->channel = channel;
}

bool Updater::isNewerVersion(const QString &x, const QString &y)
{
    return UpdateManifest::isNewerVersion(x, y);
}

void Updater::checkForUpdates()
{
    // A new check starts the redirect budget again; all redirects within one check share it.
    redirectCount = 0;
    sendRequest();
}

void Updater::sendRequest()
{
    QNetworkRequest request{QUrl(url)};
    // Redirect replies come back to onReply with a target instead of being followed. Each hop is
    // therefore counted and passes the manager's address check.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!userAgentString.isEmpty())
        request.setRawHeader("User-Agent", userAgentString.toUtf8());
    QNetworkReply *reply = manager->get(request);
    // The handler lives only as long as the reply. A declared total or a received count above 1
    // MiB aborts the transfer; the reply then finishes with an error and onReply ends the check
    // without an update.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maxManifestBytes || total > maxManifestBytes) {
            qCWarning(lcUpdate) << "manifest too large:" << reply->url().toDisplayString();
            reply->abort();
        }
    });
}

void Updater::onReply(QNetworkReply *reply)
{
    // Deferred deletion, because the reply is still read below.
    reply->deleteLater();

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        // The count rises before the comparison, so with a limit of n, n redirects are followed
        // and the next one ends the check.
        if (++redirectCount > maxUpdateRedirects) {
            qCWarning(lcUpdate) << "too many redirections for the manifest:" << url;
            finishWithoutUpdate();
            return;
        }
        // A relative target is resolved against the reply's address. url itself changes, so
        // checkingFinished and every later check use the address reached after redirection.
        url = reply->url().resolved(target).toString();
        sendRequest();
        return;
    }

    if (reply->error() != QNetworkReply::NoError) {
        finishWithoutUpdate();
        return;
    }

    // The transfer is stopped once it grows too large, but the last bytes can
    // arrive together with the end, too late to stop: the size decides here.
    if (reply->bytesAvailable() > maxManifestBytes) {
        qCWarning(lcUpdate) << "manifest too large:" << reply->url().toDisplayString();
        finishWithoutUpdate();
        return;
    }
    const QByteArray data = reply->readAll();
    // A custom manifest is handed on unparsed: updateAvailable keeps its earlier value and no
    // dialog appears.
    if (useCustomAppcast) {
        emit appcastDownloaded(url, data);
        emit checkingFinished(url);
        return;
    }

    UpdateManifest manifest;
    // A body that is not JSON ends the check as "no update". With notifyOnFinish set, that still
    // shows the up-to-date message.
    if (!manifest.read(data)) {
        finishWithoutUpdate();
        return;
    }
    takeEntry(manifest);
    // Without a version of our own every manifest would look newer.
    setUpdateAvailable(!moduleVersion.isEmpty() && isNewerVersion(latestVersion, moduleVersion));
    emit checkingFinished(url);
}

void Updater::finishWithoutUpdate()
{
    // Every failure path comes through here, so with notifyOnFinish set even a network failure
    // shows the "latest version" message.
    setUpdateAvailable(false);
    emit checkingFinished(url);
}

// Takes the first entry of this module and channel; without one, what an
// earlier check found stays.
void Updater::takeEntry(const UpdateManifest &manifest)
{
    UpdateManifestEntry entry;
    if (!manifest.findEntry(platformKey, moduleName, channel, &entry))
        return;
    openUrl = entry.openUrl;
    changelog = entry.changelog;
    downloadUrl = entry.downloadUrl;
    latestVersion = entry.latestVersion;
    sha256 = entry.sha256;
    if (entry.hasMandatoryUpdate)
        mandatoryUpdate = entry.mandatoryUpdate;
}

void Updater::setUpdateAvailable(bool available)
{
    updateAvailable = available;
    // With only notifyOnUpdate set, a dialog appears only when an update exists. notifyOnFinish
    // shows one either way.
    if (available && (notifyOnUpdate || notifyOnFinish))
        offerUpdate();
    else if (!available && notifyOnFinish)
        reportLatest();
}

void Updater::offerUpdate()
{
    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setIcon(QMessageBox::Information);
    // The version comes from the manifest: shown as text, never as markup.
    box.setText(QStringLiteral("<h3>")
                + tr("Version %1 of %2 has been released!")
                      .arg(latestVersion.toHtmlEscaped(), moduleName.toHtmlEscaped())
                + QStringLiteral("</h3>"));
    box.setInformativeText(mandatoryUpdate ? tr("Would you like to download the update now? This is a mandatory "
                                                "update, exiting now will close the application.")
                                           : tr("Would you like to download the update now?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);

    // Declining a mandatory update quits the application; declining an optional one only closes
    // the box.
    if (box.exec() == QMessageBox::Yes)
        startUpdate();
    else if (mandatoryUpdate)
        quitApplication();
}

// The user said Yes: a page to open, or a file to download. Only a file whose
// digest the manifest gives is downloaded and started; any other goes to the
// browser like any download from the web.
void Updater::startUpdate()
{
    // An open-url in the entry takes precedence over the download address.
    if (!openUrl.isEmpty()) {
        openInBrowser(openUrl);
        return;
    }
    // The download path needs the downloader enabled and a digest from which sha256FromHex yields
    // something non-empty. Otherwise the file's address goes to the browser.
    if (downloaderEnabled && !sha256FromHex(sha256).isEmpty()) {
        downloader->setUrlId(url);
        // The local file name is the last path segment of the address: ".../app-2.0.exe" gives
        // "app-2.0.exe", while an address ending in "/" gives an empty name.
        downloader->setFileName(downloadUrl.split(QLatin1Char('/')).last());
        downloader->setMandatoryUpdate(mandatoryUpdate);
        downloader->setSha256(sha256);
        downloader->startDownload(QUrl(downloadUrl));
        return;
    }
    openInBrowser(downloadUrl);
}

void Updater::reportLatest()
{
    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setIcon(QMessageBox::Information);
    box.setText(QStringLiteral("<h3>")
                + tr("Congratulations! You are running the latest version of %1").arg(moduleName.toHtmlEscaped())
                + QStringLiteral("</h3>"));
    box.setInformativeText(tr("No updates are available for the moment"));
    box.setStandardButtons(QMessageBox::Close);
    // exec is modal: it blocks this call in its own event loop until the box is closed.
    box.exec();
}
