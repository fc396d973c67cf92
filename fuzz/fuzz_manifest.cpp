// Feeds arbitrary bytes to the update manifest reader as the update check
// does: parse, pick this module's entry on its channel, compare its version
// with the running one. The comparison is checked to be a strict order on
// what the manifest offers, since the update offer relies on it.
#include "fuzzsupport.h"
#include "updatemanifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

namespace {

const QString platformKey = QStringLiteral("windows");
const QString moduleName = QStringLiteral("Quillfern Vellumix");
constexpr int channel = 1;
const QString runningVersions[] = {QStringLiteral("1.0.0.0"), QStringLiteral("2.4.0.17"),
                                   QStringLiteral("")};

QJsonObject entry(const QString &version, int entryChannel)
{
    return QJsonObject{{QStringLiteral("module-name"), moduleName},
                       {QStringLiteral("channel"), entryChannel},
                       {QStringLiteral("latest-version"), version},
                       {QStringLiteral("download-url"), QStringLiteral("https://example.org/get/setup.exe")},
                       {QStringLiteral("changelog"), QStringLiteral("Fixes")},
                       {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))},
                       {QStringLiteral("mandatory-update"), false}};
}

void writeSeed(const QDir &dir, const QString &name, const QJsonObject &manifest)
{
    fuzzsupport::write(dir, name, QJsonDocument(manifest).toJson(QJsonDocument::Compact));
}

void writeSeeds(const QDir &dir)
{
    writeSeed(dir, QStringLiteral("newer"), {{platformKey, QJsonArray{entry(QStringLiteral("2.4.1"), 1)}}});
    writeSeed(dir, QStringLiteral("two-entries"),
              {{platformKey, QJsonArray{entry(QStringLiteral("1.0"), 0), entry(QStringLiteral("1.0.0.0.1"), 1),
                                        entry(QStringLiteral("9"), 1)}}});
    QJsonObject opens = entry(QStringLiteral(" 3 .x.-1.99999999999"), 1);
    opens.insert(QStringLiteral("open-url"), QStringLiteral("https://example.org/news"));
    opens.insert(QStringLiteral("mandatory-update"), true);
    writeSeed(dir, QStringLiteral("open-url"),
              {{QStringLiteral("linux"), QJsonArray{}}, {platformKey, QJsonArray{opens}}});
    writeSeed(dir, QStringLiteral("channel-text"),
              {{platformKey, QJsonArray{QJsonObject{{QStringLiteral("module-name"), moduleName},
                                                    {QStringLiteral("channel"), QStringLiteral("1")}}}}});
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// No version is newer than itself, and of two versions at most one is newer.
void checkOrder(const QString &a, const QString &b)
{
    check(!UpdateManifest::isNewerVersion(a, a));
    check(!(UpdateManifest::isNewerVersion(a, b) && UpdateManifest::isNewerVersion(b, a)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::writeWhenAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    UpdateManifest manifest;
    if (!manifest.read(bytes)) {
        // Not a manifest: the bytes as text still make a version to compare.
        const QString text = QString::fromUtf8(bytes);
        for (const QString &running : runningVersions)
            checkOrder(text, running);
        return 0;
    }
    UpdateManifestEntry found;
    if (!manifest.findEntry(platformKey, moduleName, channel, &found))
        return 0;
    for (const QString &running : runningVersions)
        checkOrder(found.latestVersion, running);
    checkOrder(found.latestVersion, found.changelog);
    return 0;
}
