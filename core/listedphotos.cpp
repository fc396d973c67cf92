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

// What resolving a path meets: the links on the way and the entry it ends at,
// or the name where it finds nothing.
struct Resolution
{
    std::vector<EntryId> entries;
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
                found.entries.push_back(idOf(entry));
            continue;
        }
        found.entries.push_back(idOf(entry));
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
    if (!folder.isEmpty())
        m_outputPrefix = QFile::encodeName(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    for (int i = 0; i < files.size(); ++i)
        note(absolutePath(files[i]), i);
}

void ListedPhotos::note(const QByteArray &path, int index)
{
    const Resolution found = resolve(path);
    for (const EntryId &entry : found.entries)
        noteOwner(m_entries, entry, index);
    if (!found.emptyName.isEmpty())
        noteOwner(m_emptyNames, found.emptyName, index);
}

template<typename Key>
void ListedPhotos::noteOwner(QHash<Key, int> &owners, const Key &key, int index)
{
    const auto known = owners.constFind(key);
    if (known == owners.cend())
        owners.insert(key, index);
    else if (known.value() != index)
        owners.insert(key, severalFiles);
}

bool ListedPhotos::showsAnotherPhoto(const QString &path, int own) const
{
    const auto another = [own](int owner) { return owner != own; };
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) == 0) {
        const auto owner = m_entries.constFind(idOf(entry));
        if (owner != m_entries.cend() && another(owner.value()))
            return true;
    }
    if (m_outputPrefix.isEmpty())
        return false;
    const QByteArray name = m_outputPrefix + QFile::encodeName(QFileInfo(path).fileName());
    const auto owner = m_emptyNames.constFind(name);
    return owner != m_emptyNames.cend() && another(owner.value());
}
