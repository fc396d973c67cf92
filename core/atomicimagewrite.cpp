#include "atomicimagewrite.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

QByteArray suffixFormat(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

bool writeImageAtomically(const QString &path, const QByteArray &format,
                          const std::function<void(QImageWriter &)> &configure, const QImage &image)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    configure(writer);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
