#include "imagefiles.h"

#include "outputnaming.h"
#include "regularfile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

#include <iterator>

namespace {

const char *const kHeifSuffixes[] = {"heic", "heif", "heics", "heifs"};

const char *const kRawSuffixes[] = {"arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "crw",
                                    "cr2", "cr3", "raw", "rw2", "pef", "raf", "mrw"};

const char *const kCommonSuffixes[] = {"jpg", "jpeg", "bmp", "png", "tif", "tiff"};

template<std::size_t N>
bool suffixIn(const QString &path, const char *const (&table)[N])
{
    // A name without a dot has an empty suffix, which matches no entry.
    const QString suffix = QFileInfo(path).suffix();
    for (const char *entry : table) {
        if (QString::compare(suffix, QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool isSupportedImageFile(const QString &path)
{
    // A FIFO, socket, device or folder is nothing the program can read,
    // whatever its name says.
    if (isNonRegularFile(path))
        return false;
    // Name and content; a file that is missing gets the type its name suggests.
    RegularFile file(path);
    const QByteArray mime = QMimeDatabase().mimeTypeForFileNameAndData(path, &file).name().toUtf8();
    for (const QByteArray &entry : QImageReader::supportedMimeTypes()) {
        if (mime.size() == entry.size()
            && qstrnicmp(mime.constData(), mime.size(), entry.constData(), entry.size()) == 0)
            return true;
    }
    // HEIF and raw files often get no image MIME type of their own.
    return isHeifFile(path) || isRawFile(path);
}

bool isHeifFile(const QString &path)
{
    return suffixIn(path, kHeifSuffixes);
}

bool isRawFile(const QString &path)
{
    return suffixIn(path, kRawSuffixes);
}

bool isCommonImageFile(const QString &path)
{
    return suffixIn(path, kCommonSuffixes);
}

QString uniqueFilePath(const QString &fileName, const QString &folder)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Without a dot there is no extension, and no stray dot is added.
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);

    QString path = folder + QLatin1Char('/') + name + extension;
    for (int counter = 1; nameTaken(path); ++counter)
        path = QStringLiteral("%1/%2_%3%4").arg(folder, name, QString::number(counter), extension);
    return path;
}

QList<QByteArray> supportedImageFormats()
{
    return QImageReader::supportedImageFormats();
}

QList<QByteArray> supportedImageMimeTypes()
{
    return QImageReader::supportedMimeTypes();
}
