#include "batchnames.h"

#include "staletemporaries.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What an output's name holds: nothing, which no index of the list reads as.
constexpr int outputsName = -2;
// A name through which more than one file of the list shows its photo.
constexpr int severalFiles = -1;

bool readOwner(int handle, int &owner)
{
    char text[16] = {};
    const ssize_t length = ::pread(handle, text, sizeof text - 1, 0);
    if (length < 0)
        return false;
    if (length == 0) {
        owner = outputsName;
        return true;
    }
    bool number = false;
    owner = QByteArray(text, length).toInt(&number);
    return number;
}

bool writeOwner(int handle, int owner)
{
    const QByteArray text = QByteArray::number(owner);
    return ::ftruncate(handle, 0) == 0 && ::pwrite(handle, text.constData(), size_t(text.size()), 0) == text.size();
}

// A new file at name in folder, only where the file system finds no entry of
// that name by its own rule; -1 with errno EEXIST where it does.
int createName(int folder, const QString &name)
{
    return ::openat(folder, QFile::encodeName(name).constData(),
                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The file that already holds name, whichever spelling it was made under.
int openName(int folder, const QString &name)
{
    return ::openat(folder, QFile::encodeName(name).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

BatchNames::BatchNames(const QString &stem) : m_stem(stem)
{
    const QByteArray path = QFile::encodeName(batchNamesFolder(stem));
    m_made = ::mkdir(path.constData(), 0700) == 0;
    if (m_made)
        m_folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

BatchNames::~BatchNames()
{
    if (m_folder >= 0)
        ::close(m_folder);
    if (m_made)
        removeBatchNames(m_stem);
}

void BatchNames::noteListed(const QString &fileName, int owner)
{
    if (m_folder < 0)
        return;
    bool noted = false;
    int handle = createName(m_folder, fileName);
    if (handle >= 0) {
        noted = writeOwner(handle, owner);
    } else if (errno == EEXIST && (handle = openName(m_folder, fileName)) >= 0) {
        int before = 0;
        noted = readOwner(handle, before) && (before == owner || writeOwner(handle, severalFiles));
    }
    if (handle >= 0)
        ::close(handle);
    m_complete = m_complete && noted;
}

BatchNames::Claim BatchNames::claim(const QString &fileName, int own)
{
    if (m_folder < 0)
        return Claim::Failed;
    int handle = createName(m_folder, fileName);
    if (handle >= 0) {
        ::close(handle);
        return Claim::Claimed;
    }
    if (errno != EEXIST || (handle = openName(m_folder, fileName)) < 0)
        return Claim::Failed;
    // Its own photo's name becomes an output's like any other.
    int owner = 0;
    Claim claim = Claim::Failed;
    if (readOwner(handle, owner))
        claim = owner != own ? Claim::Taken : ::ftruncate(handle, 0) == 0 ? Claim::Claimed : Claim::Failed;
    ::close(handle);
    return claim;
}

void removeBatchNames(const QString &stem)
{
    const QByteArray path = QFile::encodeName(batchNamesFolder(stem));
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    // Listed first, removed after: not every file system lists on steadily
    // while its entries go.
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(listing))
        names.emplace_back(entry->d_name);
    for (const std::string &name : names) {
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(listing);
    ::rmdir(path.constData());
}
