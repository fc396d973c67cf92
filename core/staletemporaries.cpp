#include "staletemporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {

// The batch's outputs, with the suffix QSaveFile adds to its own temporary
// where the file system has no unnamed files; and the GIF encoder's file
// (mkstemp's six characters); and the rename worker's copy on its way in.
const QRegularExpression &temporaryName()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:\\.vellumix-([1-9][0-9]{0,9})-[0-9a-f]{1,16}-[0-9]+-[0-9]+\\.[a-z]+(?:\\.[A-Za-z0-9]{6})?"
        "|\\.gifski-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}"
        "|\\.vellumix-copy-([1-9][0-9]{0,9})-[A-Za-z0-9]{6})$"));
    return pattern;
}

// A process we may not signal still exists; only "no such process" means it
// is gone. A zombie counts as existing.
bool processGone(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == QCoreApplication::applicationPid())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(pid);
    return false;
#endif
}

} // namespace

QString batchTemporaryStem(const QString &folder)
{
    return folder + QStringLiteral("/.vellumix-") + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + QString::number(QRandomGenerator::system()->generate64(), 16);
}

QString copyTemporaryTemplate(const QString &folder)
{
    return folder + QStringLiteral("/.vellumix-copy-") + QString::number(QCoreApplication::applicationPid())
        + QStringLiteral("-XXXXXX");
}

int removeStaleTemporaries(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    // Links are left out here, and dangling ones are never listed without
    // QDir::System. The pattern below decides; the name filters only spare
    // looking at every file of a large folder.
    const QStringList names = dir.entryList({QStringLiteral(".vellumix-*"), QStringLiteral(".gifski-*")},
                                            QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    int removed = 0;
    for (const QString &name : names) {
        const QRegularExpressionMatch match = temporaryName().match(name);
        if (!match.hasMatch())
            continue;
        const QString pid = match.captured(1) + match.captured(2) + match.captured(3);
        if (processGone(pid.toLongLong()) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
