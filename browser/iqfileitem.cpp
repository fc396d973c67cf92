/*
 * Holds a path, a random id and the creation time. Name, suffix and birth time are read from the
 * current path on each call. The listed identity and canonical path are kept only as set.
 */
#include "iqfileitem.h"

#include <QFileInfo>
#include <QUuid>

// The id is a fresh UUID without braces, so two items for one path still differ; the added time is
// fixed here.
IQFileItem::IQFileItem(const QString &path)
    : itemId(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , itemPath(path)
    , itemAdded(QDateTime::currentDateTime())
{
}

QString IQFileItem::suffix() const
{
    return QFileInfo(itemPath).suffix();
}

QDateTime IQFileItem::fileTime() const
{
    // QFileInfo gives an invalid QDateTime where the file system records no birth time.
    return QFileInfo(itemPath).fileTime(QFileDevice::FileBirthTime);
}

QDateTime IQFileItem::addedTime() const
{
    return itemAdded;
}

QString IQFileItem::id() const
{
    return itemId;
}

QString IQFileItem::fileName() const
{
    return QFileInfo(itemPath).fileName();
}

void IQFileItem::setFilePath(const QString &path)
{
    itemPath = path;
}

QImage IQFileItem::image() const
{
    return QImage();
}

QString IQFileItem::filePath() const
{
    return itemPath;
}

std::optional<FileIdentity> IQFileItem::listedIdentity() const
{
    return identity;
}

void IQFileItem::setListedIdentity(const FileIdentity &listed)
{
    identity = listed;
}

QString IQFileItem::listedCanonicalPath() const
{
    return canonicalPath;
}

void IQFileItem::setListedCanonicalPath(const QString &path)
{
    canonicalPath = path;
}
