#pragma once

#include "exifjpeg.h"

#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// Helpers for the properties panel's tests.
namespace testsupport {

// Title and value of each property row of the panel, top to bottom, as the
// user reads them.
inline QList<QPair<QString, QString>> propertyRows(const QWidget *panel)
{
    QList<QPair<QString, QString>> rows;
    const auto *grid = panel->findChild<QGridLayout *>();
    if (!grid)
        return rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem *item = grid->itemAtPosition(row, 0);
        QLayout *line = item ? item->layout() : nullptr;
        if (!line || line->count() < 2)
            continue;
        const auto *title = qobject_cast<QLabel *>(line->itemAt(0)->widget());
        const auto *value = qobject_cast<QLabel *>(line->itemAt(line->count() - 1)->widget());
        rows.append({title ? title->text() : QString(), value ? value->text() : QString()});
    }
    return rows;
}

inline QStringList propertyValues(const QWidget *panel)
{
    QStringList values;
    for (const auto &row : propertyRows(panel))
        values << row.second;
    return values;
}

// A 1200 x 800 photo with the fixtures' camera data, last modified on
// 5 March 2024 at 14:07 local time.
inline const QDateTime cameraPhotoModified()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7));
}

inline bool writeCameraPhoto(const QString &path)
{
    if (!fixtures::writeExifJpeg(path, QSize(1200, 800), 1, fixtures::cameraExifTags()))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(cameraPhotoModified(), QFileDevice::FileModificationTime);
}

} // namespace testsupport
