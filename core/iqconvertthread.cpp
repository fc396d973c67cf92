#include "iqconvertthread.h"

#include "batchoutputoptions.h"
#include "iqconvertsettings.h"
#include "outputnaming.h"

#include <QFile>
#include <QFileInfo>

// Names are joined by concatenation (never chained arg() calls) so that user
// text such as "%2" stays literal, and every user-given part goes through
// cleanNamePart so that no output lands outside the output folder.

namespace {

QString outputName(const QString &base, bool keepBase, int number, const IQConvertSettings &settings)
{
    QString name;
    if (settings.renameEnabled)
        name = cleanNamePart(settings.renamePrefix) + cleanNamePart(base) + cleanNamePart(settings.renameSuffix);
    else
        name = cleanNamePart(base);
    if (!keepBase)
        name += QLatin1Char('_') + QString::number(number);
    return name;
}

QString joined(const QString &folder, const QString &name, const QString &extension)
{
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
}

// path, or the first of stem_1, stem_2 ... that does not exist yet.
QString firstFree(const QString &path, const QString &folder, const QString &stem, const QString &extension,
                  bool overwrite)
{
    if (overwrite)
        return path;
    QString free = path;
    for (int n = 1; QFile::exists(free); ++n)
        free = joined(folder, stem + QLatin1Char('_') + QString::number(n), extension);
    return free;
}

} // namespace

QString IQConvertThread::outputBaseName(const QString &sourcePath, const IQConvertSettings &settings, bool *keepBase)
{
    const QString newName = cleanNamePart(settings.renameNewName);
    const bool useNewName = settings.renameEnabled && !newName.isEmpty();
    if (keepBase)
        *keepBase = !useNewName;
    return useNewName ? newName : QFileInfo(sourcePath).completeBaseName();
}

QString IQConvertThread::outputPath(const QString &base, const QString &extension, bool keepBase, int number,
                                    const IQConvertSettings &settings, const BatchOutputOptions &options)
{
    const QString name = outputName(base, keepBase, number, settings);
    return firstFree(joined(options.outputDir, name, extension), options.outputDir, name, extension,
                     options.overwrite);
}

QString IQConvertThread::frameOutputPath(const QString &base, const QString &extension, bool keepBase, int number,
                                         int frame, const IQConvertSettings &settings,
                                         const BatchOutputOptions &options)
{
    const QString stem = outputName(base, keepBase, number, settings) + QLatin1Char('_') + QString::number(frame);
    return firstFree(joined(options.outputDir, stem, extension), options.outputDir, stem, extension,
                     options.overwrite);
}
