#include "iqpresetmgr.h"

#include "regularfile.h"
#include "scaledimageread.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

namespace {

Q_LOGGING_CATEGORY(lcPresets, "vellumix.workspace.presets")

const QString kTable = QStringLiteral("preset_entity");
// Older databases were made by exactly this statement; keep it as it is
// (the two blanks included) so that every database has the same schema.
const QString kCreate = QStringLiteral(
    "CREATE table preset_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(128),"
    "settings  TEXT,stampPath TEXT)");
const QString kSelectByName = QStringLiteral("SELECT * FROM preset_entity WHERE name = ?");
const QString kStampsByName = QStringLiteral("SELECT stampPath FROM preset_entity WHERE name = ?");
const QString kDelete = QStringLiteral("DELETE FROM preset_entity WHERE name = ?");
const QString kInsert =
    QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)");
const QString kNames = QStringLiteral("SELECT name FROM preset_entity ORDER BY id DESC");
const QString kAll = QStringLiteral("SELECT * FROM preset_entity ORDER BY id DESC");

// Stored payloads were written in this stream version. Fonts and colours
// change their stream form between versions, so it is fixed here rather
// than left to whichever toolkit runs.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

// A few fresh names are enough: a clash of two random ids is all but
// impossible, and any other failure repeats itself on every try.
constexpr int kStampNameTries = 4;

QByteArray payload(const IQConvertSettings &settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << settings;
    return bytes;
}

// The record of the query's current row; false when its options cannot be
// read, leaving the record untouched.
bool readRow(const QSqlQuery &query, bool loadStamp, PresetRecord &record)
{
    IQConvertSettings settings;
    QDataStream in(query.value(QStringLiteral("settings")).toByteArray());
    in.setVersion(kStreamVersion);
    in >> settings;
    if (in.status() != QDataStream::Ok)
        return false;
    record.name = query.value(QStringLiteral("name")).toString();
    record.stampPath = query.value(QStringLiteral("stampPath")).toString();
    record.settings = settings;
    if (loadStamp && !record.stampPath.isEmpty()) {
        RegularFile stamp(record.stampPath);
        QImageReader reader(&stamp);
        record.settings.stampImage = readImage(reader);
    }
    return true;
}

bool prepare(QSqlQuery &query, const QString &statement)
{
    if (query.prepare(statement))
        return true;
    qCWarning(lcPresets) << "cannot prepare" << statement << query.lastError().text();
    return false;
}

bool execute(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qCWarning(lcPresets) << "statement failed:" << query.lastError().text();
    return false;
}

} // namespace

IQPresetMgr *IQPresetMgr::instance()
{
    // Never deleted: the selector may ask until the very end.
    static IQPresetMgr *const store =
        new IQPresetMgr(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                        QLatin1String(QSqlDatabase::defaultConnection));
    return store;
}

IQPresetMgr::IQPresetMgr(const QString &folder, const QString &connectionName)
{
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // A fresh account may lack the parents of the data folder too.
    const QString dataFolder = QDir(folder).absolutePath();
    if (!QDir().mkpath(dataFolder))
        qCWarning(lcPresets) << "cannot create" << dataFolder;
    database.setDatabaseName(dataFolder + QStringLiteral("/settings_v1.database"));
    if (database.open())
        ensureTable();
    else
        qCWarning(lcPresets) << "cannot open the presets:" << database.lastError().text();

    stampFolder = dataFolder + QStringLiteral("/imageStamp");
    if (!QDir().mkpath(stampFolder))
        qCWarning(lcPresets) << "cannot create" << stampFolder;
}

IQPresetMgr::~IQPresetMgr()
{
    const QString connectionName = database.connectionName();
    database.close();
    // removeDatabase wants no handle left on the connection.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

void IQPresetMgr::openDatabase()
{
    database.open();
}

void IQPresetMgr::closeDatabase()
{
    database.close();
}

QString IQPresetMgr::databaseFile() const
{
    return database.databaseName();
}

void IQPresetMgr::ensureTable()
{
    if (database.tables(QSql::Tables).contains(kTable))
        return;
    QSqlQuery query(database);
    if (prepare(query, kCreate))
        execute(query);
}

PresetRecord IQPresetMgr::load(const QString &name, bool loadStamp)
{
    PresetRecord record;
    QSqlQuery query(database);
    if (!prepare(query, kSelectByName))
        return record;
    query.addBindValue(name);
    if (execute(query) && query.next() && !readRow(query, loadStamp, record))
        qCWarning(lcPresets) << "the stored options of" << name << "are damaged";
    return record;
}

bool IQPresetMgr::insert(const QString &name, const IQConvertSettings &settings)
{
    // Stored as '' rather than NULL when there is no picture.
    QString stampPath = QStringLiteral("");
    if (!settings.stampImage.isNull()) {
        stampPath = writeStamp(settings.stampImage);
        if (stampPath.isEmpty())
            return false;
    }

    QSqlQuery query(database);
    bool written = prepare(query, kInsert);
    if (written) {
        query.addBindValue(name);
        query.addBindValue(payload(settings));
        query.addBindValue(stampPath);
        written = execute(query);
    }
    if (!written && !stampPath.isEmpty())
        QFile::remove(stampPath);
    return written;
}

bool IQPresetMgr::remove(const QString &name)
{
    // The picture paths are read on their own, so that a preset whose
    // options are damaged can still be removed with its pictures.
    QStringList stampPaths;
    {
        QSqlQuery query(database);
        if (!prepare(query, kStampsByName))
            return false;
        query.addBindValue(name);
        if (!execute(query))
            return false;
        while (query.next())
            stampPaths << query.value(0).toString();
    }
    if (stampPaths.isEmpty())
        return false;

    QSqlQuery query(database);
    if (!prepare(query, kDelete))
        return false;
    query.addBindValue(name);
    if (!execute(query))
        return false;
    for (const QString &path : std::as_const(stampPaths))
        removeStamp(path);
    return true;
}

QStringList IQPresetMgr::names()
{
    QStringList list;
    QSqlQuery query(database);
    if (!prepare(query, kNames) || !execute(query))
        return list;
    while (query.next())
        list << query.value(QStringLiteral("name")).toString();
    return list;
}

QList<PresetRecord> IQPresetMgr::allPresets(bool loadStamp)
{
    QList<PresetRecord> list;
    QSqlQuery query(database);
    if (!prepare(query, kAll) || !execute(query))
        return list;
    while (query.next()) {
        PresetRecord record;
        if (readRow(query, loadStamp, record))
            list << record;
    }
    return list;
}

// The picture gets a name of its own making: a preset name may hold
// separators, "..", characters or lengths a file name cannot take, or differ
// from another only in case. An existing file is never replaced.
QString IQPresetMgr::writeStamp(const QImage &image) const
{
    for (int attempt = 0; attempt < kStampNameTries; ++attempt) {
        const QString path = stampFolder + QStringLiteral("/stamp-")
                             + QUuid::createUuid().toString(QUuid::WithoutBraces)
                             + QStringLiteral(".png");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        if (image.save(&file, "PNG") && file.flush()) {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return path;
        }
        file.close();
        file.remove();
        qCWarning(lcPresets) << "cannot write the watermark" << path;
        return QString();
    }
    qCWarning(lcPresets) << "cannot create a watermark file in" << stampFolder;
    return QString();
}

// Deletes a stored picture path only when it leads into the stamp folder: the
// path comes from the database, which anybody may have edited.
void IQPresetMgr::removeStamp(const QString &path) const
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString folder = QDir(stampFolder).canonicalPath();
    if (folder.isEmpty() || info.canonicalPath() != folder)
        return;
    QFile::remove(info.canonicalFilePath());
}
