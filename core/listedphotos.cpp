#include "listedphotos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using EntryId = std::pair<quint64, quint64>;

EntryId idOf(const struct stat &entry)
{
    return {quint64(entry.st_dev), quint64(entry.st_ino)};
}

// An entry that resolving a path meets, and the path of its name, without
// links.
struct Met
{
    EntryId id;
    QByteArray name;
};

// What resolving a path meets: the links on the way and the entry it ends at,
// or the name where it finds nothing.
struct Resolution
{
    std::vector<Met> entries;
    QByteArray emptyName;
};

QByteArray linkTarget(const QByteArray &link)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    // A target as long as the buffer may be cut: no use following it.
    if (length <= 0 || length >= target.size())
        return QByteArray();
    target.truncate(qsizetype(length));
    return target;
}

// Components still to resolve, the next one last.
void pushComponents(std::vector<QByteArray> &ahead, const QByteArray &path)
{
    const QByteArrayList parts = path.split('/');
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (!part->isEmpty() && *part != ".")
            ahead.push_back(*part);
    }
}

// Resolves an absolute path component by component, as the system does: a
// link is read and its target resolved in its place, ".." goes up from the
// folder reached (which holds no link, so cutting its last component is the
// system's answer). The system's own bound on links in one path ends a loop.
Resolution resolve(const QByteArray &path)
{
    constexpr int mostLinks = 40;
    Resolution found;
    std::vector<QByteArray> ahead;
    pushComponents(ahead, path);
    QByteArray here; // the folder reached, without links; empty: the root
    int links = 0;
    while (!ahead.empty()) {
        const QByteArray name = ahead.back();
        ahead.pop_back();
        if (name == "..") {
            here.truncate(qMax(qsizetype(0), here.lastIndexOf('/')));
            continue;
        }
        const QByteArray entryPath = here + '/' + name;
        struct stat entry {};
        if (::lstat(entryPath.constData(), &entry) != 0) {
            // Only a missing last name can be filled by a file: a missing
            // folder on the way leaves the path unresolvable whatever comes.
            if (errno == ENOENT && ahead.empty())
                found.emptyName = entryPath;
            return found;
        }
        if (!S_ISLNK(entry.st_mode)) {
            here = entryPath;
            if (ahead.empty())
                found.entries.push_back({idOf(entry), entryPath});
            continue;
        }
        found.entries.push_back({idOf(entry), entryPath});
        const QByteArray target = linkTarget(entryPath);
        if (target.isEmpty() || ++links > mostLinks)
            return found;
        if (target.startsWith('/'))
            here.clear();
        pushComponents(ahead, target);
    }
    return found;
}

QByteArray absolutePath(const QString &file)
{
    // Not QFileInfo::absoluteFilePath: it drops "name/.." by spelling, where
    // the system goes up from wherever a link led.
    const QString path = QDir::isRelativePath(file) ? QDir::currentPath() + QLatin1Char('/') + file : file;
    return QFile::encodeName(path);
}

} // namespace

ListedPhotos::ListedPhotos(const QStringList &files, const QString &outputFolder)
{
    const QString folder = QFileInfo(outputFolder).canonicalFilePath();
    struct stat info {};
    if (!folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &info) == 0) {
        m_outputFolder = QFile::encodeName(folder);
        m_outputFolderId = idOf(info);
    }
    for (int i = 0; i < files.size(); ++i)
        note(absolutePath(files[i]), i);
}

void ListedPhotos::note(const QByteArray &path, int index)
{
    const Resolution found = resolve(path);
    for (const Met &met : found.entries) {
        const auto known = m_entries.constFind(met.id);
        if (known == m_entries.cend())
            m_entries.insert(met.id, index);
        else if (known.value() != index)
            m_entries.insert(met.id, severalFiles);
        noteName(met.name, index);
    }
    if (!found.emptyName.isEmpty())
        noteName(found.emptyName, index);
}

void ListedPhotos::noteName(const QByteArray &path, int index)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray("/");
    if (isOutputFolder(folder))
        m_outputFolderNames.append({QFile::decodeName(path.mid(slash + 1)), index});
}

bool ListedPhotos::isOutputFolder(const QByteArray &folder)
{
    if (m_outputFolder.isEmpty())
        return false;
    if (folder == m_outputFolder)
        return true;
    // Another spelling of the same folder: a bind mount, or another case
    // where the file system folds it.
    const auto looked = m_folderLooks.constFind(folder);
    if (looked != m_folderLooks.cend())
        return looked.value();
    struct stat info {};
    const bool same = ::stat(folder.constData(), &info) == 0 && idOf(info) == m_outputFolderId;
    m_folderLooks.insert(folder, same);
    return same;
}

bool ListedPhotos::showsAnotherPhoto(const QString &path, int own) const
{
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return false;
    const auto owner = m_entries.constFind(idOf(entry));
    return owner != m_entries.cend() && owner.value() != own;
}
