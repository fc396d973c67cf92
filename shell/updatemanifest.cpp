/*
 * Parses an update manifest once and answers questions about it. read keeps the parsed document.
 * findEntry searches the platform's array for one module and channel, and isNewerVersion compares
 * dotted version strings.
 */
#include "updatemanifest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

bool UpdateManifest::read(const QByteArray &data)
{
    m_document = QJsonDocument::fromJson(data);
    // A top-level JSON array also counts as read. findEntry then finds nothing, because object()
    // of an array document is empty.
    return !m_document.isNull();
}

bool UpdateManifest::findEntry(const QString &platformKey, const QString &moduleName, int channel,
                               UpdateManifestEntry *entry) const
{
    // A missing key, or a value that is not an array, gives an empty array, so the loop finds
    // nothing.
    const QJsonArray entries = m_document.object().value(platformKey).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("module-name")).toString() != moduleName
            || object.value(QLatin1String("channel")).toInt() != channel)
            continue;
        entry->openUrl = object.value(QLatin1String("open-url")).toString();
        entry->changelog = object.value(QLatin1String("changelog")).toString();
        entry->downloadUrl = object.value(QLatin1String("download-url")).toString();
        entry->latestVersion = object.value(QLatin1String("latest-version")).toString();
        entry->sha256 = object.value(QLatin1String("sha256")).toString();
        // Presence is recorded separately, because a missing flag and an explicit false both read
        // as false from toBool.
        entry->hasMandatoryUpdate = object.contains(QLatin1String("mandatory-update"));
        entry->mandatoryUpdate = object.value(QLatin1String("mandatory-update")).toBool();
        return true;
    }
    return false;
}

bool UpdateManifest::isNewerVersion(const QString &x, const QString &y)
{
    const QStringList xs = x.split(QLatin1Char('.'));
    const QStringList ys = y.split(QLatin1Char('.'));
    const qsizetype n = std::min(xs.size(), ys.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Parts that are not plain integers read as 0. Example: "1.10" against "1.9" compares 10 >
        // 9 and is newer. "1.2.0" counts as newer than "1.2", but "1.2" is not newer than "1.2.0".
        const int a = xs.at(i).toInt();
        const int b = ys.at(i).toInt();
        if (a > b)
            return true;
        if (a < b)
            return false;
    }
    return xs.size() > ys.size();
}
