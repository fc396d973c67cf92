#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

// An exFAT file system, a camera card's, of `bytes` on a loop device, mounted
// on a fresh temporary folder while it lives: there names that differ only in
// case are one name, and, taken through FUSE (exfat-fuse, where the kernel
// has no exFAT driver), each spelling of a name shows an inode number of its
// own. Needs root, a free loop device, mkfs.exfat (exfatprogs) and the
// kernel's driver or mount.exfat-fuse; where isMounted() is false the test
// skips.
class CaseInsensitiveDisk
{
public:
    explicit CaseInsensitiveDisk(qint64 bytes = qint64(64) << 20)
    {
        m_mounted = m_image.isValid() && m_point.isValid() && makeImage(bytes) && attach() && mountDevice()
            && foldsCase();
        // The mount holds the device now, and it goes with the mount.
        if (m_loop >= 0)
            ::close(m_loop);
    }
    ~CaseInsensitiveDisk()
    {
        // Detached: a file still open in a failed test must not keep it.
        if (m_tried)
            ::umount2(QFile::encodeName(m_point.path()).constData(), MNT_DETACH);
    }
    CaseInsensitiveDisk(const CaseInsensitiveDisk &) = delete;
    CaseInsensitiveDisk &operator=(const CaseInsensitiveDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_point.path(); }

private:
    static QString tool(const QString &name)
    {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
        return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }

    static bool run(const QString &name, const QStringList &arguments)
    {
        const QString program = tool(name);
        if (program.isEmpty())
            return false;
        QProcess process;
        // A FUSE daemon keeps what it inherits: nothing of this process's.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QString imagePath() const { return m_image.filePath(QStringLiteral("card.img")); }

    bool makeImage(qint64 bytes)
    {
        QFile image(imagePath());
        if (!image.open(QIODevice::WriteOnly) || !image.resize(bytes))
            return false;
        image.close();
        return run(QStringLiteral("mkfs.exfat"), {imagePath()});
    }

    // Binds the image to a free loop device that lets it go once nothing
    // holds it any more.
    bool attach()
    {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        const int image = ::open(QFile::encodeName(imagePath()).constData(), O_RDWR | O_CLOEXEC);
        // Another program may take the device found free first.
        for (int tries = 0; control >= 0 && image >= 0 && m_loop < 0 && tries < 10; ++tries) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0)
                break;
            m_device = QStringLiteral("/dev/loop%1").arg(number);
            const int loop = ::open(QFile::encodeName(m_device).constData(), O_RDWR | O_CLOEXEC);
            loop_config config{};
            config.fd = unsigned(image);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (loop >= 0 && ::ioctl(loop, LOOP_CONFIGURE, &config) == 0)
                m_loop = loop;
            else if (loop >= 0)
                ::close(loop);
        }
        if (image >= 0)
            ::close(image);
        if (control >= 0)
            ::close(control);
        return m_loop >= 0;
    }

    bool mountDevice()
    {
        m_tried = true;
        const QByteArray device = QFile::encodeName(m_device);
        const QByteArray point = QFile::encodeName(m_point.path());
        return ::mount(device.constData(), point.constData(), "exfat", MS_NOSUID | MS_NODEV, nullptr) == 0
            || run(QStringLiteral("mount.exfat-fuse"), {m_device, m_point.path()});
    }

    // What was mounted, if anything, takes two spellings for one name.
    bool foldsCase() const
    {
        QFile probe(m_point.filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        const bool folds = QFileInfo::exists(m_point.filePath(QStringLiteral("PROBE")));
        probe.remove();
        return folds;
    }

    QTemporaryDir m_image;
    QTemporaryDir m_point;
    QString m_device;
    int m_loop = -1;
    bool m_tried = false;
    bool m_mounted = false;
};

} // namespace testsupport
