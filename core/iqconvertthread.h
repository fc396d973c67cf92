#pragma once

#include <QString>

class BatchOutputOptions;
class IQConvertSettings;

// The batch conversion worker. The naming rules are static so that the batch
// dialog's preview can use them too.
class IQConvertThread
{
public:
    // The base name of a source's output: the rename option's new name (with
    // keepBase false, so a number follows) or the source's name up to its
    // last dot (keepBase true).
    static QString outputBaseName(const QString &sourcePath, const IQConvertSettings &settings, bool *keepBase);

    // The path of a single-file output; unless overwrite is on, the first free
    // name of the series name.ext, name_1.ext, name_2.ext ...
    static QString outputPath(const QString &base, const QString &extension, bool keepBase, int number,
                              const IQConvertSettings &settings, const BatchOutputOptions &options);

    // The path of frame `frame` (from 1) of a source saved frame by frame:
    // name_F.ext, then name_F_1.ext ... unless overwrite is on.
    static QString frameOutputPath(const QString &base, const QString &extension, bool keepBase, int number,
                                   int frame, const IQConvertSettings &settings,
                                   const BatchOutputOptions &options);
};
