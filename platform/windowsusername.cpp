/*
 * Looks up the effective user's login name with the reentrant getpwuid_r, doubling its buffer
 * while the entry does not fit, and falls back to the USER environment variable when no name comes
 * back.
 */
#include "windowsusername.h"

#include <QByteArray>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

QString windowsUserName()
{
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<size_t>(hint) : 1024);
    passwd entry{};
    passwd *found = nullptr;
    int error = 0;
    // Some account sources (LDAP, long group lists) need more than the hint.
    while ((error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error == 0 && found && found->pw_name && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}
