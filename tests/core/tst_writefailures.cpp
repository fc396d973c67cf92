// Writes that fail part-way, as on a full disk: every output format returns
// false, an existing file stays byte for byte, and nothing of the failed
// write is left in the folder. And writes at a name that another entry
// holds: the output takes the entry's place, never writing where a link
// points, and a folder there fails the write.
//
// The failing device is the process's file size limit (RLIMIT_FSIZE): every
// write past the limit fails as a write to a full disk does, for every writer
// that goes through a file, and it needs neither a mount nor a special
// device. It is set only around the one save that must fail.
#include "actingasnobody.h"
#include "atomicimagewrite.h"
#include "iconwriters.h"
#include "iqgifskisavinghelper.h"
#include "iqimagesavinghelper.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"
#include "testfiles.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// While it lives, no file of this process grows beyond `bytes`: writes past
// it fail with EFBIG instead of raising SIGXFSZ, which would end the test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return active; }

private:
    rlimit previous{};
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;
};

enum class Writer { Image, Tiff, TiffLzw, Gif, GifAnimation, WebpAnimation, Ico, Icns };

// Random pixels compress badly, so every format makes a file far larger than
// the early cut below.
QImage noise(int side, quint32 seed)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// Each output the way its writer is used: the batch's and Save As's savers,
// and the icon composer's atomic write of an icon file.
bool save(Writer writer, const QString &path)
{
    const QImage first = noise(160, 1);
    const QImage second = noise(160, 2);
    switch (writer) {
    case Writer::Image: {
        IQImageSavingHelper saver;
        return saver.save(first, path);
    }
    case Writer::Tiff:
    case Writer::TiffLzw:
        return saveTiffImage(first, path, writer == Writer::TiffLzw);
    case Writer::Gif:
        return saveGifImage(first, path, 100);
    case Writer::GifAnimation: {
        IQGifSkiSavingHelper saver;
        return saver.open(160, 160, path, 100) && saver.addFrame(first, 0) && saver.addFrame(second, 100)
            && saver.finish();
    }
    case Writer::WebpAnimation: {
        IQWebpSavingHelper saver;
        return saver.open(160, 160, path) && saver.addFrame(first, 100, 0, 90)
            && saver.addFrame(second, 100, 0, 90) && saver.finish();
    }
    case Writer::Ico:
        return writeFileAtomically(path, [&](QIODevice &device) { return writeIcoFile(&device, {first}); });
    case Writer::Icns:
        return writeFileAtomically(path, [&](QIODevice &device) {
            return writeIcnsFile(&device, {first, noise(256, 3)}, {0x69633037, 0x69633038}); // ic07, ic08
        });
    }
    return false;
}

// Every output the savers and the icon composer write.
const struct {
    const char *tag;
    Writer writer;
    const char *name;
} outputs[] = {
    {"jpeg", Writer::Image, "photo.jpg"},
    {"png", Writer::Image, "photo.png"},
    {"bmp", Writer::Image, "photo.bmp"},
    {"webp still (Save As)", Writer::Image, "photo.webp"},
    {"tiff", Writer::Tiff, "photo.tif"},
    {"tiff lzw", Writer::TiffLzw, "photo.tif"},
    {"gif", Writer::Gif, "photo.gif"},
    {"gif animation", Writer::GifAnimation, "photo.gif"},
    {"webp animation", Writer::WebpAnimation, "photo.webp"},
    {"ico", Writer::Ico, "icon.ico"},
    {"icns", Writer::Icns, "icon.icns"},
};

} // namespace

class TestWriteFailures : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void iconWritersOnAFullFile_data();
    void iconWritersOnAFullFile();
    void takenName_data();
    void takenName();
    void unwritableFile_data();
    void unwritableFile();
};

void TestWriteFailures::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("early"); // else only the very last byte is lost

    for (const auto &output : outputs) {
        QTest::addRow("%s, early", output.tag) << output.writer << QString(output.name) << true;
        QTest::addRow("%s, last byte", output.tag) << output.writer << QString(output.name) << false;
    }
}

void TestWriteFailures::failedWriteKeepsOldFile()
{
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(bool, early);
#ifdef __SANITIZE_ADDRESS__
    // Qt 6.4's PNG writer loses its row buffer (about 1 KiB) when a write
    // fails in the middle of the rows; the leak checker would fail the run on
    // that, and the library frames carry no name to suppress it by.
    if (early && name.endsWith(QLatin1String(".png")))
        QSKIP("Qt's PNG writer leaks on this failure");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(name);

    // The same write with room enough succeeds, and tells the file's size.
    QVERIFY(save(writer, path));
    const qint64 fullSize = QFileInfo(path).size();
    QVERIFY(fullSize > 16 * 1024);

    const QByteArray old = QByteArray(20000, 'o');
    QFile oldFile(path);
    QVERIFY(oldFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(oldFile.write(old), old.size());
    oldFile.close();

    bool saved = true;
    {
        const FileSizeLimit limit(early ? 4096 : rlim_t(fullSize - 1));
        QVERIFY(limit.isActive());
        saved = save(writer, path);
    }
    QVERIFY(!saved);
    QCOMPARE(testsupport::fileBytes(path), old);
    QCOMPARE(testsupport::folderEntries(dir.path()), QStringList(name));
}

void TestWriteFailures::iconWritersOnAFullFile_data()
{
    QTest::addColumn<bool>("icns");
    QTest::newRow("ico") << false;
    QTest::newRow("icns") << true;
}

// Handed a plain file, the icon writers must not take a buffered write for a
// written one: the last bytes fail only when the buffer is flushed.
void TestWriteFailures::iconWritersOnAFullFile()
{
    QFETCH(bool, icns);
    QTemporaryDir dir;
    const QList<QImage> images = {noise(64, 4)};
    const auto write = [&](QFile &file) {
        return icns ? writeIcnsFile(&file, images, {0x69633132}) // ic12
                    : writeIcoFile(&file, images);
    };

    QFile probe(dir.filePath("probe"));
    QVERIFY(probe.open(QIODevice::WriteOnly));
    QVERIFY(write(probe));
    probe.close();
    const qint64 fullSize = probe.size();

    QFile file(dir.filePath("icon"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    bool written = true;
    {
        const FileSizeLimit limit(rlim_t(fullSize - 1));
        QVERIFY(limit.isActive());
        written = write(file);
    }
    QVERIFY(!written);
}

void TestWriteFailures::takenName_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("occupant");

    for (const auto &output : outputs) {
        for (const char *occupant : {"file", "folder", "link to a file", "dangling link", "link to a folder"})
            QTest::addRow("%s, %s", output.tag, occupant) << output.writer << QString(output.name) << QString(occupant);
    }
}

// Whatever holds the name is replaced by a regular file of its own (a file
// keeping its permissions, the rest with those of a new file), and nothing a
// link points to changes. No file replaces a folder: that write fails and
// leaves the folder as it was, its content included.
void TestWriteFailures::takenName()
{
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(QString, occupant);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("out");
    testsupport::TakenName taken;
    QVERIFY(taken.make(folder, name, occupant, dir.filePath("outside")));
    if (occupant == "file")
        QVERIFY(QFile::setPermissions(taken.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const mode_t umask = ::umask(0);
    ::umask(umask);

    const bool saved = save(writer, taken.path);

    QCOMPARE(testsupport::folderState(taken.outside), taken.outsideBefore);
    if (occupant == "folder") {
        QVERIFY(!saved);
        QCOMPARE(testsupport::folderState(folder), taken.folderBefore);
        return;
    }
    QVERIFY(saved);
    const QString state = testsupport::entryState(taken.path);
    QVERIFY2(state.startsWith("file "), qPrintable(state));
    QVERIFY(!QImage(taken.path).isNull());
    QCOMPARE(testsupport::folderEntries(folder), QStringList(name));
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(taken.path).constData(), &written), 0);
    QCOMPARE(int(written.st_mode & 0777), occupant == "file" ? 0640 : int(0666 & ~umask));
}

void TestWriteFailures::unwritableFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<testsupport::PlantedFor>("whose");
    QTest::addColumn<bool>("replaced");

    for (const auto &output : outputs) {
        // The same writer, as the same user, where it may write: it does.
        QTest::addRow("%s, own writable file", output.tag)
            << output.writer << QString(output.name) << 0644 << testsupport::PlantedFor::Own << true;
        QTest::addRow("%s, own read-only file", output.tag)
            << output.writer << QString(output.name) << 0444 << testsupport::PlantedFor::Own << false;
        QTest::addRow("%s, another user's private file", output.tag)
            << output.writer << QString(output.name) << 0600 << testsupport::PlantedFor::Other << false;
    }
}

// A file that the user may not write is not replaced, though its folder
// would let a rename do it: an editor saving in place would fail on it, and
// so does every writer here. Run as the user nobody where this runs as root,
// for whom every file is writable.
void TestWriteFailures::unwritableFile()
{
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(testsupport::PlantedFor, whose);
    QFETCH(bool, replaced);
    if (whose == testsupport::PlantedFor::Other && !testsupport::runningAsRoot())
        QSKIP("another user's file needs root to plant and another user to meet it");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath("out");
    QVERIFY(testsupport::plantFile(folder, name, "older", mode_t(mode), whose));

    bool saved = true;
    QVERIFY(testsupport::runAsNobodyWhereRoot([&] { saved = save(writer, folder + QLatin1Char('/') + name); }));
    QCOMPARE(saved, replaced);
    QCOMPARE(testsupport::fileBytes(folder + QLatin1Char('/') + name) != QByteArray("older"), replaced);
    QCOMPARE(testsupport::folderEntries(folder), QStringList(name));
}

VELLUMIX_TEST_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"
