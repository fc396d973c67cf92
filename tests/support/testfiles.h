#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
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

} // namespace testsupport
