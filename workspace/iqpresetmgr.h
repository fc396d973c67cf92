#pragma once

#include "iqconvertsettings.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One stored preset as the store hands it out. An empty name means that no
// preset was found (or that its stored options were unreadable).
struct PresetRecord
{
    explicit PresetRecord(const QString &name = QString())
        : name(name)
    {
    }

    QString name;
    QString stampPath;           // the watermark PNG; empty when there is none
    IQConvertSettings settings;  // the resize group is never stored: always the defaults
};

// The user's named presets: one row per preset in "settings_v1.database" (SQLite)
// in the application data folder, the watermark picture as a PNG of its own in
// the "imageStamp" folder beside it. GUI thread only; every call runs its
// statement synchronously and reports failure as false, an empty record or an
// empty list.
class IQPresetMgr : public QObject
{
    Q_OBJECT

public:
    // The one store of the program, on the default connection over the
    // application data folder. Created on the first call, never deleted.
    static IQPresetMgr *instance();

    // A store over a folder of its own, on a named connection, which the
    // destructor removes again. The folder and its "imageStamp" folder are
    // created when missing.
    IQPresetMgr(const QString &folder, const QString &connectionName);
    ~IQPresetMgr() override;

    PresetRecord load(const QString &name, bool loadStamp);
    bool insert(const QString &name, const IQConvertSettings &settings);
    bool remove(const QString &name);
    // Newest first; also the names whose stored options are unreadable, so
    // that they can still be removed.
    QStringList names();
    // Newest first; presets whose stored options are unreadable are left out.
    QList<PresetRecord> allPresets(bool loadStamp);

    void openDatabase();
    void closeDatabase();
    // The database file, to name it to the user when it cannot be used.
    QString databaseFile() const;

private:
    void ensureTable();
    QString writeStamp(const QImage &image) const;
    void removeStamp(const QString &path) const;

    QSqlDatabase database;
    QString stampFolder;
};
