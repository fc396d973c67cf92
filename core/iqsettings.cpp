#include "iqsettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The key names are the file format; keep them exactly as they are.
const QString kLanguage = QStringLiteral("/app/language");
const QString kLastOpenDir = QStringLiteral("/app/lastOpenDir");
const QString kLastStampDir = QStringLiteral("/app/lastStampDir");
const QString kLastSaveDir = QStringLiteral("/app/lastSaveDir");
const QString kShowGuide = QStringLiteral("/app/showGuide");
const QString kLastBatchDir = QStringLiteral("/batch/lastBatchDir");
const QString kLastBatchRenameDir = QStringLiteral("/batch/lastBatchRenameDir");
const QString kJpegQuality = QStringLiteral("/batch/jpegquality");
const QString kWebpQuality = QStringLiteral("/batch/webpquality");
const QString kGifQuality = QStringLiteral("/batch/gifquality");
const QString kTiffCompression = QStringLiteral("/batch/tiffcompression");
const QString kOverwrite = QStringLiteral("/batch/overwrite");
const QString kCombineAsGif = QStringLiteral("/batch/combineAsGif");

} // namespace

IQSettings *IQSettings::instance()
{
    // Deliberately never destroyed: callers may still ask during shutdown.
    static IQSettings *const store = new IQSettings(defaultFileName());
    return store;
}

QString IQSettings::defaultFileName()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A failure shows up later as a file that cannot be written, which the
    // store tolerates; there is nobody to tell here.
    if (!QDir(folder).exists())
        QDir(folder).mkdir(folder);
    return folder + QLatin1Char('/') + QStringLiteral("IQSettings.ini");
}

IQSettings::IQSettings(const QString &fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    // A sync replaces the whole file or nothing, so a crash mid-write never
    // leaves half a settings file behind.
    m_settings->setAtomicSyncRequired(true);
}

IQSettings::~IQSettings() = default;

QString IQSettings::defaultFolder()
{
    // Many Linux homes have no Pictures folder; never offer one that is missing.
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    for (const QString &location : pictures) {
        if (!location.isEmpty() && QDir(location).exists())
            return location;
    }
    const QString home = QDir::homePath();
    if (QDir(home).exists())
        return home;
    return QDir::currentPath();
}

int IQSettings::number(const QString &key, const QVariant &fallback) const
{
    // Text that is no number reads as 0.
    return m_settings->value(key, fallback).toInt();
}

void IQSettings::write(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

void IQSettings::setNumberText(const QString &key, int value)
{
    write(key, QString::number(value, 10));
}

QString IQSettings::folder(const QString &key) const
{
    const QString text = m_settings->value(key).toString();
    if (!text.isEmpty() && QDir(text).exists())
        return text;
    return defaultFolder();
}

int IQSettings::language() const { return number(kLanguage, 0); }
int IQSettings::jpegQuality() const { return number(kJpegQuality, QStringLiteral("90")); }
int IQSettings::webpQuality() const { return number(kWebpQuality, QStringLiteral("90")); }
int IQSettings::gifQuality() const { return number(kGifQuality, QStringLiteral("100")); }
int IQSettings::tiffCompression() const { return number(kTiffCompression, 0); }
int IQSettings::overwrite() const { return number(kOverwrite, QStringLiteral("1")); }
int IQSettings::showGuide() const { return number(kShowGuide, QStringLiteral("1")); }
int IQSettings::combineAsGif() const { return number(kCombineAsGif, QStringLiteral("1")); }

// The language is the one number kept as an integer value; the others are
// decimal text. Both look the same in the INI file.
void IQSettings::setLanguage(int value) { write(kLanguage, value); }
void IQSettings::setJpegQuality(int value) { setNumberText(kJpegQuality, value); }
void IQSettings::setWebpQuality(int value) { setNumberText(kWebpQuality, value); }
void IQSettings::setGifQuality(int value) { setNumberText(kGifQuality, value); }
void IQSettings::setTiffCompression(int value) { setNumberText(kTiffCompression, value); }
void IQSettings::setOverwrite(int value) { setNumberText(kOverwrite, value); }
void IQSettings::setShowGuide(int value) { setNumberText(kShowGuide, value); }
void IQSettings::setCombineAsGif(int value) { setNumberText(kCombineAsGif, value); }

QString IQSettings::lastOpenDir() const { return folder(kLastOpenDir); }
QString IQSettings::lastStampDir() const { return folder(kLastStampDir); }
QString IQSettings::lastSaveDir() const { return folder(kLastSaveDir); }
QString IQSettings::lastBatchDir() const { return folder(kLastBatchDir); }
QString IQSettings::lastBatchRenameDir() const { return folder(kLastBatchRenameDir); }

void IQSettings::setLastOpenDir(const QString &folder) { write(kLastOpenDir, folder); }
void IQSettings::setLastStampDir(const QString &folder) { write(kLastStampDir, folder); }
void IQSettings::setLastSaveDir(const QString &folder) { write(kLastSaveDir, folder); }
void IQSettings::setLastBatchDir(const QString &folder) { write(kLastBatchDir, folder); }
void IQSettings::setLastBatchRenameDir(const QString &folder) { write(kLastBatchRenameDir, folder); }
