#include "staletemporaries.h"

#include "temporaryhostname.h"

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

// "-<host>-<pid>" as our temporaries carry it, the pid captured.
QString ownerPattern()
{
    return QLatin1Char('-') + QRegularExpression::escape(temporaryHostName()) + QStringLiteral("-([1-9][0-9]{0,9})");
}

// The batch's outputs; the GIF encoder's file (mkstemp's six characters); the
// atomic writer's file and the rename worker's copy on their way in. Only
// those of this machine: the host is part of the pattern.
const QRegularExpression &temporaryName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\.vellumix") + ownerPattern() + QStringLiteral("-[0-9a-f]{1,16}-[0-9]+-[0-9]+\\.[a-z]+")
        + QStringLiteral("|\\.gifski") + ownerPattern() + QStringLiteral("-[A-Za-z0-9]{6}")
        + QStringLiteral("|\\.vellumix-(?:copy|save)") + ownerPattern() + QStringLiteral("-[A-Za-z0-9]{6})$"));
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

// "-<host>-<pid>" of this process.
QString ownerPart()
{
    return QLatin1Char('-') + temporaryHostName() + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

QString randomLettersAndDigits(int count)
{
    static const QLatin1String alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text;
    for (int i = 0; i < count; ++i)
        text += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return text;
}

} // namespace

QString batchTemporaryStem(const QString &folder)
{
    return folder + QStringLiteral("/.vellumix") + ownerPart() + QLatin1Char('-')
        + QString::number(QRandomGenerator::system()->generate64(), 16);
}

QString copyTemporaryTemplate(const QString &folder)
{
    return folder + QStringLiteral("/.vellumix-copy") + ownerPart() + QStringLiteral("-XXXXXX");
}

QString saveTemporaryPath(const QString &folder)
{
    return folder + QStringLiteral("/.vellumix-save") + ownerPart() + QLatin1Char('-') + randomLettersAndDigits(6);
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
