#include "staletemporaries.h"

#include "batchnames.h"
#include "lockedtemporary.h"
#include "temporaryhostname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "-<host>-<pid>" as our temporaries carry it. Only this machine's names are
// ever removed: a network file system mounted without shared locks (nolock)
// locks on each machine alone, so another machine's lock would not show here.
QString ownerPattern()
{
    return QLatin1Char('-') + QRegularExpression::escape(temporaryHostName()) + QStringLiteral("-[1-9][0-9]{0,9}");
}

// A batch's stem, which is also the name of the file it locks.
QString stemPattern()
{
    return QStringLiteral("\\.vellumix") + ownerPattern() + QStringLiteral("-[0-9a-f]{1,16}");
}

const QRegularExpression &batchStemName()
{
    static const QRegularExpression pattern(QLatin1Char('^') + stemPattern() + QLatin1Char('$'));
    return pattern;
}

// A batch output, its stem captured.
const QRegularExpression &batchOutputName()
{
    static const QRegularExpression pattern(QStringLiteral("^(") + stemPattern()
                                            + QStringLiteral(")-[0-9]+-[0-9]+\\.[a-z]+$"));
    return pattern;
}

// The GIF encoder's file, the atomic writer's and the rename worker's copy on
// their way in, each locked by itself.
const QRegularExpression &lockedTemporaryName()
{
    static const QRegularExpression pattern(QStringLiteral("^\\.(?:gifski|vellumix-save|vellumix-copy)")
                                            + ownerPattern() + QStringLiteral("-[A-Za-z0-9]{12}$"));
    return pattern;
}

// "-<host>-<pid>" of this process.
QString ownerPart()
{
    return QLatin1Char('-') + temporaryHostName() + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

QString lockedTemporaryPath(const QString &folder, const QString &kind)
{
    return folder + QStringLiteral("/.") + kind + ownerPart() + QLatin1Char('-')
        + QString::fromLatin1(temporaryNameTail().c_str());
}

// The names of our temporaries in one folder, by how they are judged.
struct FolderTemporaries
{
    QStringList batchStems;
    QMultiHash<QString, QString> batchOutputs; // by stem
    QStringList locked;
};

FolderTemporaries temporariesIn(const QDir &dir)
{
    // Links are left out here, and dangling ones are never listed without
    // QDir::System. The patterns decide; the name filters only spare looking
    // at every file of a large folder.
    const QStringList names = dir.entryList({QStringLiteral(".vellumix-*"), QStringLiteral(".gifski-*")},
                                            QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    FolderTemporaries found;
    for (const QString &name : names) {
        const QRegularExpressionMatch output = batchOutputName().match(name);
        if (output.hasMatch())
            found.batchOutputs.insert(output.captured(1), name);
        else if (batchStemName().match(name).hasMatch())
            found.batchStems << name;
        else if (lockedTemporaryName().match(name).hasMatch())
            found.locked << name;
    }
    return found;
}

std::string nativePath(const QDir &dir, const QString &name)
{
    return QFile::encodeName(dir.filePath(name)).toStdString();
}

// What one look at a locked file gave.
struct Sweep
{
    int removed = 0;
    bool noLocks = false;
};

// A batch that is gone: its outputs first, its stem's file last, so that
// outputs never stay without it, whenever the clean-up stops.
void sweepBatch(const QDir &dir, const QString &stem, const QStringList &outputs, Sweep &sweep)
{
    LeftTemporary batch(nativePath(dir, stem));
    sweep.noLocks = batch.writer() == TemporaryWriter::NoLocks;
    if (batch.writer() != TemporaryWriter::Gone)
        return;
    for (const QString &output : outputs) {
        if (::unlink(nativePath(dir, output).c_str()) == 0)
            ++sweep.removed;
    }
    removeBatchNames(dir.filePath(stem));
    if (batch.remove())
        ++sweep.removed;
}

void sweepLocked(const QDir &dir, const QString &name, Sweep &sweep)
{
    LeftTemporary temporary(nativePath(dir, name));
    sweep.noLocks = temporary.writer() == TemporaryWriter::NoLocks;
    if (temporary.remove())
        ++sweep.removed;
}

} // namespace

bool mistakableForTemporary(const QString &fileName)
{
    // Every generation of batch outputs began so and ended in two numbers
    // and an extension; the other temporaries have no extension at all.
    static const QRegularExpression batchOutput(QStringLiteral("^\\.vellumix-.*-[0-9]+-[0-9]+\\.[^.]+$"));
    static const QRegularExpression otherTemporary(
        QStringLiteral("^\\.(?:gifski|vellumix-save|vellumix-copy)-[^.]*$"));
    return batchOutput.match(fileName).hasMatch() || otherTemporary.match(fileName).hasMatch();
}

QString batchTemporaryStem(const QString &folder)
{
    return folder + QStringLiteral("/.vellumix") + ownerPart() + QLatin1Char('-')
        + QString::number(QRandomGenerator::system()->generate64(), 16);
}

QString batchNamesFolder(const QString &stem)
{
    return stem + QStringLiteral("-names");
}

QString copyTemporaryPath(const QString &folder)
{
    return lockedTemporaryPath(folder, QStringLiteral("vellumix-copy"));
}

QString saveTemporaryPath(const QString &folder)
{
    return lockedTemporaryPath(folder, QStringLiteral("vellumix-save"));
}

BatchTemporaries::BatchTemporaries(const QString &folder)
    : m_lock(std::make_unique<LockedTemporary>(
        [&] { return QFile::encodeName(batchTemporaryStem(folder)).toStdString(); }, -1))
{
    // A folder that takes no file takes no outputs either: they fail as
    // they would have. (A lock that failed fails the batch: see lockFailed.)
    m_stem = m_lock->isOpen() ? QFile::decodeName(QByteArray::fromStdString(m_lock->path()))
                              : batchTemporaryStem(folder);
    struct stat made {};
    if (m_lock->isOpen() && ::fstat(m_lock->handle(), &made) == 0)
        m_newFilePermissions = made.st_mode & 0777;
}

BatchTemporaries::~BatchTemporaries() = default;

bool BatchTemporaries::lockFailed() const
{
    return m_lock->lockFailed();
}

int removeStaleTemporaries(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    const FolderTemporaries found = temporariesIn(dir);
    // A folder lies on one file system: the first file that cannot be locked
    // says that none can.
    Sweep sweep;
    for (const QString &stem : found.batchStems) {
        sweepBatch(dir, stem, found.batchOutputs.values(stem), sweep);
        if (sweep.noLocks)
            return sweep.removed;
    }
    for (const QString &name : found.locked) {
        sweepLocked(dir, name, sweep);
        if (sweep.noLocks)
            return sweep.removed;
    }
    return sweep.removed;
}
