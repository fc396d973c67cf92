#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <functional>

class QSettings;
class QUrl;

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

// "Settings.ini" beside the executable, read by the update check only. It is
// looked up beside the program rather than in the working folder, so that a
// file planted wherever the program happens to be started cannot choose the
// manifest (and with it what gets installed). Created on first use and kept
// for the whole run.
QSettings *appConfig();

// The manifest address: "checkupdate/url" of appConfig(), else the built-in one.
QString updateManifestUrl();

// The update channel the program looks for.
int updateChannel();

// Where downloaded updates go: a folder of their own inside the application
// data folder, so that a download can never replace the settings or presets.
QString updateDownloadFolder();

// Ends the program on behalf of the update windows. Both windows go through
// here; tests swap the function to see the request. setQuitFunction returns
// the one it replaces.
void quitApplication();
std::function<void()> setQuitFunction(std::function<void()> quit);

// Redirections followed per manifest check and per download; one more fails.
constexpr int maxUpdateRedirects = 5;

// Addresses the update windows fetch themselves (manifest, download, each
// redirection): https, or plain http to this machine (local mirrors, tests).
bool isAllowedRequestUrl(const QUrl &url);

// Pages handed to the desktop's browser: http or https, nothing a desktop
// handler would run.
bool isAllowedBrowserUrl(const QUrl &url);

// The 32 bytes of a SHA-256 digest written as exactly 64 hex digits (either
// case); empty for anything else.
QByteArray sha256FromHex(const QString &text);
