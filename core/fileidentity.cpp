/*
 * Stats a path, following links, and reports whether stat answered, whether it is a regular file,
 * and its device and inode.
 */
#include "fileidentity.h"

#include <QFile>

#include <sys/stat.h>

FileLook lookAtFile(const QString &path)
{
    FileLook look;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return look;
    look.found = true;
    look.regular = S_ISREG(info.st_mode);
    look.identity = {quint64(info.st_dev), quint64(info.st_ino)};
    return look;
}
