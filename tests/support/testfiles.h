#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// What an entry is, a link not followed: "link to <target>", "folder",
// "file <content in hex>", or "none" when nothing is there.
inline QString entryState(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isSymLink())
        return QStringLiteral("link to ") + entry.symLinkTarget();
    if (entry.isDir())
        return QStringLiteral("folder");
    if (entry.exists())
        return QStringLiteral("file ") + QString::fromLatin1(fileBytes(path).toHex());
    return QStringLiteral("none");
}

// Every entry below a folder with its state, links not followed: the same
// before and after when nothing in the folder changed.
inline QStringList folderState(const QString &folder)
{
    QStringList state;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        state << QDir(folder).relativeFilePath(path) + QStringLiteral(": ") + entryState(path);
    }
    state.sort();
    return state;
}

// Puts an entry of one kind at path, for tests of names that are taken:
// "free" (nothing), "file", "folder", "link to a file", "dangling link" or
// "link to a folder". Links point into the folder outside, which holds the
// file victim.jpg.
inline bool makeEntry(const QString &path, const QString &kind, const QString &outside)
{
    if (kind == QLatin1String("free"))
        return true;
    if (kind == QLatin1String("file")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("occupant") == 8;
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("link to a file"))
        return QFile::link(outside + QStringLiteral("/victim.jpg"), path);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(outside + QStringLiteral("/missing.jpg"), path);
    if (kind == QLatin1String("link to a folder"))
        return QFile::link(outside, path);
    return false;
}

// The folder outside that makeEntry's links point into.
inline bool makeOutsideFolder(const QString &outside)
{
    QFile victim(outside + QStringLiteral("/victim.jpg"));
    return QDir().mkpath(outside) && victim.open(QIODevice::WriteOnly) && victim.write("outside") == 7;
}

// A name taken for a write under test: an entry of one of makeEntry's kinds
// at folder/name (a folder there holds a file of its own), the folder
// outside that the links point into, and what both held before the write.
struct TakenName {
    QString path;
    QString outside;
    QStringList folderBefore;
    QStringList outsideBefore;

    bool make(const QString &folder, const QString &name, const QString &kind, const QString &outsideFolder)
    {
        path = folder + QLatin1Char('/') + name;
        outside = outsideFolder;
        if (!QDir().mkpath(folder) || !makeOutsideFolder(outside) || !makeEntry(path, kind, outside))
            return false;
        if (kind == QLatin1String("folder") && !makeOutsideFolder(path))
            return false;
        folderBefore = folderState(folder);
        outsideBefore = folderState(outside);
        return true;
    }
};

} // namespace testsupport
