/*
 * Provides the update helpers: a settings file opened once beside the executable, the manifest
 * address read from it, a fixed channel, the download folder, a replaceable quit action, and the
 * address and digest checks. appConfig and the quit action live in function-local statics. Each is
 * therefore built on its first call, with thread-safe construction under C++11, and then shared by
 * every caller for the rest of the run.
 */
#include "updatesupport.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

// Defines the category declared in the header; logging rules address it by the name
// "vellumix.update".
Q_LOGGING_CATEGORY(lcUpdate, "vellumix.update")

namespace {

// The static holds the current quit action, so setQuitFunction can swap it; it starts as
// QCoreApplication::quit.
std::function<void()> &quitFunction()
{
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QSettings *appConfig()
{
    static QSettings *settings = new QSettings(
        QCoreApplication::applicationDirPath() + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
    return settings;
}

QString updateManifestUrl()
{
    // The built-in address is used only when the key is absent from the file.
    return appConfig()
        ->value(QStringLiteral("checkupdate/url"),
                QStringLiteral("https://www.quillfern.invalid/update/update.json"))
        .toString();
}

int updateChannel()
{
    return 1;
}

QString updateDownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/updates");
}

void quitApplication()
{
    quitFunction()();
}

std::function<void()> setQuitFunction(std::function<void()> quit)
{
    // The move leaves the static in a valid but unspecified state, and the next line overwrites it
    // at once.
    std::function<void()> previous = std::move(quitFunction());
    quitFunction() = std::move(quit);
    return previous;
}

bool isAllowedRequestUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool isAllowedBrowserUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

QByteArray sha256FromHex(const QString &text)
{
    // The length and digit checks run first, so fromHex only ever receives 64 hex digits and
    // yields exactly 32 bytes.
    if (text.size() != 64)
        return {};
    for (const QChar c : text) {
        // QChar::toLatin1 gives 0 for characters outside Latin-1, and 0 fails the digit test.
        const char a = c.toLatin1();
        const bool hex = (a >= '0' && a <= '9') || (a >= 'a' && a <= 'f') || (a >= 'A' && a <= 'F');
        if (!hex)
            return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}
