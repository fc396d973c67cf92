#pragma once

#include "fileidentity.h"
#include "iqthumbnailitem.h"

#include <optional>

// An item that stands for one file. Name, suffix and times are worked out
// from the path at every call, so they follow setFilePath() at once.
class IQFileItem : public IQThumbnailItem
{
public:
    explicit IQFileItem(const QString &path);

    QString suffix() const override;
    QDateTime fileTime() const override;
    QDateTime addedTime() const override;
    QString id() const override;
    QString fileName() const override;

    virtual void setFilePath(const QString &path);
    // The whole picture; a plain file item has none.
    virtual QImage image() const;
    virtual QString filePath() const;

    // The file the path led to when the item was listed; none when it could
    // not be looked at. A rename in place keeps it.
    std::optional<FileIdentity> listedIdentity() const;
    void setListedIdentity(const FileIdentity &identity);
    // Where the path led, links followed, when the item was listed or last
    // renamed; empty when it led nowhere.
    QString listedCanonicalPath() const;
    void setListedCanonicalPath(const QString &path);

private:
    QString itemId;
    QString itemPath;
    QDateTime itemAdded;
    std::optional<FileIdentity> identity;
    QString canonicalPath;
};
