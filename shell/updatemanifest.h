#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

// The one entry of an update manifest that concerns this module and channel.
// Members the entry lacks read as empty text; the mandatory flag only counts
// when the entry has one.
struct UpdateManifestEntry
{
    QString openUrl;
    QString changelog;
    QString downloadUrl;
    QString latestVersion;
    QString sha256;
    bool hasMandatoryUpdate = false;
    bool mandatoryUpdate = false;
};

// What a manifest says to one module: the bytes come from the network, so
// reading them is kept apart from fetching them (the fuzz target feeds it).
class UpdateManifest
{
public:
    // Reads a manifest document. False when the bytes are no JSON document.
    bool read(const QByteArray &data);

    // The first entry of moduleName and channel in the platform's array, or
    // false when there is none (also when the array is missing).
    bool findEntry(const QString &platformKey, const QString &moduleName, int channel,
                   UpdateManifestEntry *entry) const;

    // Whether dotted version x is newer than y, part by part as integers; with
    // all shared parts equal, the one with more parts is newer.
    static bool isNewerVersion(const QString &x, const QString &y);

private:
    QJsonDocument m_document;
};
