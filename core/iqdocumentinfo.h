#pragma once

#include <QFileInfo>
#include <QImageIOHandler>
#include <QMap>
#include <QMimeType>
#include <QSize>
#include <QString>
#include <QStringList>

// What kind of document a file holds, as far as detection could tell.
enum DocumentKind {
    DocumentUnknown = 0,
    DocumentStill = 1,
    DocumentAnimated = 2, // animated or multi-frame
};

// The file record of one image document: the file information plus what is
// detected about its content when it is built, and a camera (Exif) summary
// read on first request.
class IQDocumentInfo : public QFileInfo
{
public:
    explicit IQDocumentInfo(const QString &path);

    int kind() const { return m_kind; }
    // The read worker raises the kind to 2 when an icon or HEIF file holds
    // several images.
    void setKind(int kind) { m_kind = kind; }

    QString format() const { return m_format; }
    QMimeType mimeType() const { return m_mimeType; }
    QImageIOHandler::Transformations orientation() const { return m_orientation; }

    QString filePath() const;
    QString folderPath() const;
    qint64 fileSize() const;

    // Size of the stored image, without its orientation applied.
    QSize pixelSize() const;

    // Camera summary: label -> text. Read once, on the first call.
    QMap<QString, QString> metadata();

private:
    void detect();
    void readOrientation();
    void loadMetadata();
    bool isAnimatedPng() const;
    bool isAnimatedWebp() const;
    static const QStringList &rawMimeTypes();

    int m_kind = DocumentUnknown;
    QImageIOHandler::Transformations m_orientation = QImageIOHandler::TransformationNone;
    QString m_format;
    bool m_metadataLoaded = false;
    QMap<QString, QString> m_metadata;
    QMimeType m_mimeType;
};
