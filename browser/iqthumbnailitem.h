#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

// One entry of the thumbnail list: the list shows items, not files. Items are
// always held through std::shared_ptr (the list's map and the lists the
// browser page passes around share them) and used on the GUI thread only.
class IQThumbnailItem
{
public:
    // The picture fitted into box, keeping its aspect; null when it cannot be read.
    virtual QImage thumbnail(const QSize &box) const = 0;
    virtual QString displayName() const = 0;
    virtual QString suffix() const = 0;
    virtual QDateTime fileTime() const = 0;
    virtual QDateTime addedTime() const = 0;
    virtual QString id() const = 0;
    virtual QString fileName() const = 0;
    virtual ~IQThumbnailItem() = default;

protected:
    IQThumbnailItem() = default;

private:
    // A copy would carry the same id: the list's map could not tell them apart.
    Q_DISABLE_COPY_MOVE(IQThumbnailItem)
};

using IQThumbnailItemList = QList<std::shared_ptr<IQThumbnailItem>>;
