#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Small file helpers the tests share.
namespace testsupport {

// The whole file, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of a folder by name, hidden ones (temporary files) included.
inline QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Every image of a file, in order, as the image reader delivers them.
inline QList<QImage> readAllFrames(const QString &path)
{
    QList<QImage> frames;
    QImageReader reader(path);
    QImage frame;
    while (reader.read(&frame))
        frames << frame;
    return frames;
}

// Empties the application data folder of this test program (test-mode
// paths only, never the user's), so that its stores start fresh.
inline bool wipeAppDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.contains(QLatin1String(".qttest")) && QDir(folder).removeRecursively();
}

} // namespace testsupport
