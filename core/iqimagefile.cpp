/*
 * Document record with frame fields; filePath gives the absolute path.
 */
#include "iqimagefile.h"

IQImageFile::IQImageFile(const QString &path)
    : IQDocumentInfo(path)
{
}

IQImageFile::~IQImageFile() = default;

QString IQImageFile::filePath() const
{
    return IQDocumentInfo::filePath();
}
