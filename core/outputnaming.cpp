#include "outputnaming.h"

#include "iqconvertsettings.h"

#include <QDir>
#include <QFileInfo>

// Names are joined by plain concatenation, never by chained arg() calls, so
// a "%2" typed by the user stays literal text.

QString outputFormatExtension(int format)
{
    switch (format) {
    case OutputPng:
        return QStringLiteral("png");
    case OutputBmp:
        return QStringLiteral("bmp");
    case OutputTiff:
        return QStringLiteral("tif");
    case OutputGif:
        return QStringLiteral("gif");
    case OutputWebp:
        return QStringLiteral("webp");
    default:
        return QStringLiteral("jpg");
    }
}

QString cleanNamePart(const QString &part)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    QString clean;
    clean.reserve(part.size());
    for (const QChar c : part) {
        if (!refused.contains(c))
            clean += c;
    }
    if (clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QString();
    return clean;
}

QString batchRenameFileName(const QString &name, const QString &prefix, const QString &suffix,
                            const QString &extension, int number)
{
    // A file without an extension keeps none: Windows drops a trailing dot by
    // itself, here it would stay in the name.
    const QString dotExtension = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    return cleanNamePart(prefix) + name + cleanNamePart(suffix) + QLatin1Char('_') + QString::number(number)
        + dotExtension;
}

QString batchRenameTargetName(const QString &file, const IQConvertSettings &settings, int index)
{
    const QFileInfo source(file);
    // A new name that cleans down to nothing (".." or only separators) falls
    // back to the file's own name.
    const QString newBase = cleanNamePart(settings.renameNewName);
    const QString name = newBase.isEmpty() ? source.completeBaseName() : newBase;
    // The number counts list positions, so a failed file still uses up its
    // number. Wrapped rather than overflowing for a start number near the limit.
    const int number = int(qint64(index) + settings.renameStartNumber);
    return batchRenameFileName(name, settings.renamePrefix, settings.renameSuffix, source.suffix(), number);
}

bool nameTaken(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

QString uniqueTargetPath(const QString &folder, const QString &fileName)
{
    // The user's parts were cleaned when the name was built; what is left is
    // the source's own name, which may hold any character a file name can.
    // Only a separator could lead out of the folder.
    QString name = fileName;
    name.remove(QLatin1Char('/')).remove(QDir::separator());
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    QString path = folder + QLatin1Char('/') + name;
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    const QString dotSuffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; nameTaken(path); ++n)
        path = folder + QLatin1Char('/') + base + QLatin1Char('_') + QString::number(n) + dotSuffix;
    return path;
}
