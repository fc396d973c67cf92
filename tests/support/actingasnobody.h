#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <grp.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// Debian's user nobody and its group nogroup.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// While it lives, every thread of this process touches files as the user
// nobody (group nogroup, no other groups), so that permission bits hold for
// it as for any user, which they never do for root. Only the effective ids
// change: the real ones stay root's, and the process goes back when the
// object goes. Only root can do this; elsewhere isActive() is false and the
// process stays who it was.
class ActingAsNobody
{
public:
    ActingAsNobody()
    {
        if (::geteuid() != 0)
            return;
        m_groups.resize(size_t(qMax(0, ::getgroups(0, nullptr))));
        if (::getgroups(int(m_groups.size()), m_groups.data()) < 0)
            return;
        m_group = ::getegid();
        m_active = ::setgroups(0, nullptr) == 0 && ::setegid(kNoGroup) == 0 && ::seteuid(kNobody) == 0;
        if (!m_active)
            restore();
    }
    ~ActingAsNobody()
    {
        if (m_active)
            restore();
    }
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

    bool isActive() const { return m_active; }

private:
    void restore()
    {
        // A test that cannot become root again must not go on as nobody.
        if (::seteuid(0) != 0 || ::setegid(m_group) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
            qFatal("cannot act as root again");
        // A change of ids makes the process undumpable, which the leak
        // checker's stop of every thread at exit does not survive.
        ::prctl(PR_SET_DUMPABLE, 1);
    }

    std::vector<gid_t> m_groups;
    gid_t m_group = 0;
    bool m_active = false;
};

// Runs work as the user nobody where this process is root, and as itself
// elsewhere; false, with work not run, where root could not become nobody.
template<typename Work>
bool runAsNobodyWhereRoot(Work &&work)
{
    const bool root = ::geteuid() == 0;
    const ActingAsNobody nobody;
    if (nobody.isActive() != root)
        return false;
    work();
    return true;
}

// Whose a planted file is, as the process meets it while ActingAsNobody.
enum class PlantedFor {
    Own,   // nobody's own file, in nobody's folder
    Other, // root's file, in root's folder that nobody's group may write
};

// Writes content at folder/name with the permission bits mode, the folder
// made first. As root, file and folder are given the owners `whose` names,
// and the folder opened as it says (0755 nobody's, 0775 with the group
// nogroup); elsewhere both stay the process's own, which only PlantedFor::Own
// stands for (false for Other). Every folder above must let nobody pass.
inline bool plantFile(const QString &folder, const QString &name, const QByteArray &content, mode_t mode,
                      PlantedFor whose)
{
    const bool root = ::geteuid() == 0;
    if (whose == PlantedFor::Other && !root)
        return false;
    const QByteArray folderPath = QFile::encodeName(folder);
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    QFile file(QFile::decodeName(path));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    if (::chmod(path.constData(), mode) != 0)
        return false;
    if (!root)
        return true;
    const bool own = whose == PlantedFor::Own;
    return ::chown(folderPath.constData(), own ? kNobody : 0, kNoGroup) == 0
        && ::chmod(folderPath.constData(), own ? 0755 : 0775) == 0
        && ::chown(path.constData(), own ? kNobody : 0, own ? kNoGroup : 0) == 0;
}

} // namespace testsupport
