// The document record: what detection makes of a file (format, kind, MIME
// type, orientation, size) and the camera summary read through Exiv2.
#include "animations.h"
#include "exifjpeg.h"
#include "fixturebytes.h"
#include "heicmaker.h"
#include "iconfiles.h"
#include "iqdocumentinfo.h"
#include "iqimagefile.h"
#include "multipagetiff.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <functional>

using Maker = std::function<bool(const QString &path)>;
// Registers the callback type with QMetaType so a QTest data column can hold a Maker, letting each
// row carry the code that creates its file; a default-constructed, empty Maker means the row
// creates nothing, which the missing-file rows rely on.
Q_DECLARE_METATYPE(Maker)
using Summary = QMap<QString, QString>;

namespace {

// Wraps fixtures::bytes::appendBe32 on an empty array so its bytes can be concatenated inline when
// the icns rows assemble a file by hand.
QByteArray be32(quint32 value)
{
    QByteArray out;
    fixtures::bytes::appendBe32(out, value);
    return out;
}

// Succeeds only if the file opens for writing and every byte is written; an empty array writes an
// empty file and still counts as success, since write returns 0, which equals the size 0, and the
// empty .dng row depends on that.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Writes a flat 31x17 image in the named Qt format and returns false when Qt has no writer for it
// or the save fails, so a row fails at the make step rather than in detection.
bool saveImage(const QString &path, const char *format)
{
    QImage image(31, 17, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, format);
}

// The same three 24x16 frames in red, green and blue feed the GIF, WebP and APNG makers, so every
// animated fixture holds the same content.
QList<QImage> threeFrames()
{
    return fixtures::animationFrames(QSize(24, 16), {Qt::red, Qt::green, Qt::blue});
}

// A still WebP comes from Qt's own writer; an animated one comes from the fixture, with three 100
// ms frames.
bool makeWebp(const QString &path, bool animated)
{
    if (!animated)
        return saveImage(path, "WEBP");
    return fixtures::makeAnimatedWebp(path, threeFrames(), {100, 100, 100});
}

// An extended WebP whose header claims no animation: an animated file with
// the flag cleared, which is all detection reads.
bool makeWebpFlagCleared(const QString &path)
{
    // Starts from a real animated WebP so that everything except the header flag is still that of
    // an animated file.
    if (!makeWebp(path, true))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray content = file.readAll();
    // Clears one bit and keeps the length, so writing the whole buffer back from offset 0
    // overwrites the file exactly, with no stale tail.
    content[20] = char(content[20] & ~0x02);
    file.seek(0);
    return file.write(content) == content.size();
}

} // namespace

// Qt Test case for IQDocumentInfo and IQImageFile; every file lives in one temporary folder kept
// for the whole run, so each row needs a file name of its own.
class TestDocumentInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void detection_data();
    void detection();
    void orientation_data();
    void orientation();
    void pixelSize_data();
    void pixelSize();
    void summary_data();
    void summary();
    void damagedExif_data();
    void damagedExif();
    void summaryIsReadOnce();
    void imageFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A fresh file name for each data row (tags may hold slashes).
    QString rowPath(const char *suffix) { return path(QStringLiteral("row%1.%2").arg(++m_rows).arg(suffix)); }
    // Backs rowPath and only ever grows, so rows of different data-driven tests never reuse a
    // name: the first call gives row1.<suffix>, the third row3.<suffix>.
    int m_rows = 0;
    // Deleted with its contents when the test object is destroyed; initTestCase stops the run at
    // once if it could not be created.
    QTemporaryDir m_dir;
};

void TestDocumentInfo::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Each row gives a file name, the code that makes the file, and the format, kind and MIME name
// detection must report. The rows with a misleading suffix show that readable content decides the
// MIME type and, except for the icon row, the format; for content no image reader claims, the
// suffix decides the format.
void TestDocumentInfo::detection_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mime");

    // An animated PNG counts as apng only where Qt's reader lists that format; otherwise it is
    // expected as plain png with kind 1, so the row passes on either kind of system.
    const bool apng = QImageReader::supportedImageFormats().contains("apng");
    const auto image = [](const char *format) {
        return Maker([format](const QString &p) { return saveImage(p, format); });
    };
    const auto text = [](const QByteArray &content) {
        return Maker([content](const QString &p) { return writeText(p, content); });
    };
    const Maker gif = [](const QString &p) {
        return fixtures::makeAnimatedGif(p, threeFrames(), {100, 50, 0});
    };
    // One frame, plus a trailing -1 argument to the fixture; the row still expects kind 2, like
    // the three-frame GIF.
    const Maker oneFrameGif = [](const QString &p) {
        return fixtures::makeAnimatedGif(p, threeFrames().mid(0, 1), {100}, -1);
    };
    const Maker animatedPng = [](const QString &p) {
        return fixtures::makeAnimatedPng(p, threeFrames(), {100, 100, 100});
    };
    // Two entries, 16 and 32 pixels, so the icon files hold more than one image.
    const Maker ico = [](const QString &p) {
        return fixtures::makeIcoFile(p, {fixtures::iconImage(16, Qt::red), fixtures::iconImage(32, Qt::blue)});
    };
    const Maker icns = [](const QString &p) {
        return fixtures::makeIcnsFile(p, {fixtures::iconImage(16, Qt::red), fixtures::iconImage(32, Qt::blue)});
    };
    // Pages of two sizes, 16 and 8 pixels.
    const Maker tiff = [](const QString &p) {
        return fixtures::makeMultiPageTiff(p, {fixtures::iconImage(16, Qt::red), fixtures::iconImage(8, Qt::blue)});
    };
    // "RIFF", a size and a form that is not WEBP: no more than a generic RIFF
    // file, though with an extended header that flags an animation.
    const Maker riff = text(QByteArray("RIFF\x20\0\0\0ABCDVP8X\x0a\0\0\0\x02\0\0\0\0\0\0\0\0\0\0\0", 32));

    QTest::newRow("jpeg") << "photo.jpg" << image("JPEG") << "jpg" << 1 << "image/jpeg";
    QTest::newRow("png") << "plain.png" << image("PNG") << "png" << 1 << "image/png";
    QTest::newRow("bmp") << "plain.bmp" << image("BMP") << "bmp" << 1 << "image/bmp";
    QTest::newRow("animated gif") << "anim.gif" << gif << "gif" << 2 << "image/gif";
    QTest::newRow("gif with one frame") << "one.gif" << oneFrameGif << "gif" << 2 << "image/gif";
    QTest::newRow("animated webp") << "anim.webp" << Maker([](const QString &p) { return makeWebp(p, true); })
                                   << "webp" << 2 << "image/webp";
    QTest::newRow("simple webp") << "still.webp" << Maker([](const QString &p) { return makeWebp(p, false); })
                                 << "webp" << 1 << "image/webp";
    // With only the header flag cleared, the otherwise animated content is expected as kind 1, so
    // kind follows that flag here.
    QTest::newRow("extended webp without animation flag") << "flag.webp" << Maker(makeWebpFlagCleared)
                                                          << "webp" << 1 << "image/webp";
    // The same RIFF bytes give kind 2 only under a .WEBP suffix, matched whatever its case and
    // reported as webp; under .bin the suffix becomes the format and kind is 1. The MIME type
    // stays application/x-riff in both rows because it comes from the content.
    QTest::newRow("generic riff with upper-case webp suffix") << "riff.WEBP" << riff << "webp" << 2
                                                              << "application/x-riff";
    QTest::newRow("generic riff with another suffix") << "riff.bin" << riff << "bin" << 1
                                                      << "application/x-riff";
    QTest::newRow("animated png") << "anim.png" << animatedPng << (apng ? "apng" : "png") << (apng ? 2 : 1)
                                  << "image/png";
    QTest::newRow("ico") << "icon.ico" << ico << "ico" << 1 << "image/vnd.microsoft.icon";
    QTest::newRow("icns") << "icon.icns" << icns << "icns" << 1 << "image/x-icns";
    // The format is the suffix in lower case, so tif rather than tiff, and heic for .HEIC.
    QTest::newRow("tiff keeps its suffix") << "pages.TIF" << tiff << "tif" << 1 << "image/tiff";
    QTest::newRow("heic keeps its suffix") << "photo.HEIC" << Maker([](const QString &p) {
        return writeText(p, heicmaker::makeHeic({heicmaker::quadrantImage(QSize(64, 48))}));
    }) << "heic" << 1 << "image/heif";
    // Content outweighs the suffix for format and MIME type, and kind follows content too: the GIF
    // named .png is kind 2.
    QTest::newRow("png named jpg") << "liar.jpg" << image("PNG") << "png" << 1 << "image/png";
    QTest::newRow("gif named png") << "liar.png" << gif << "gif" << 2 << "image/gif";
    QTest::newRow("jpeg named bmp") << "liar.bmp" << image("JPEG") << "jpg" << 1 << "image/jpeg";
    // An ICO named .icns keeps icns as its format while the MIME type is the ICO one.
    QTest::newRow("ico named icns") << "liar.icns" << ico << "icns" << 1 << "image/vnd.microsoft.icon";
    // For text content the suffix maps the format: JFIF to jpg and CR2 or DNG to raw, while NRW
    // stays nrw; the MIME type comes from content, and an empty file gives application/x-zerosize.
    QTest::newRow("jfif suffix of unknown content") << "photo.JFIF" << text("hello") << "jpg" << 1 << "text/plain";
    QTest::newRow("nrw is no raw suffix") << "x.NRW" << text("hello") << "nrw" << 1 << "text/plain";
    QTest::newRow("raw suffix") << "camera.CR2" << text("hello") << "raw" << 1 << "text/plain";
    QTest::newRow("raw suffix on an empty file") << "empty.dng" << text("") << "raw" << 1
                                                 << "application/x-zerosize";
    // A missing file and a folder both give an empty format, kind 0 and an invalid MIME type whose
    // name is empty.
    QTest::newRow("missing file") << "missing.jpg" << Maker() << "" << 0 << "";
    QTest::newRow("folder") << "folder.png" << Maker([](const QString &p) { return QDir().mkpath(p); })
                            << "" << 0 << "";
}

// Creates the row's file under its fixed name only when a Maker is given, then checks a freshly
// built IQDocumentInfo; the last check ties MIME validity to a non-empty expected name.
void TestDocumentInfo::detection()
{
    QFETCH(QString, fileName);
    QFETCH(Maker, make);
    QFETCH(QString, format);
    QFETCH(int, kind);
    QFETCH(QString, mime);

    const QString file = path(fileName);
    if (make)
        QVERIFY(make(file));
    const IQDocumentInfo info(file);
    QCOMPARE(info.mimeType().name(), mime);
    QCOMPARE(info.format(), format);
    QCOMPARE(info.kind(), kind);
    QCOMPARE(info.mimeType().isValid(), !mime.isEmpty());
}

// Maps each EXIF orientation value 1 to 8 onto its QImageIOHandler transformation; 0 writes no tag
// at all and must read as no transformation.
void TestDocumentInfo::orientation_data()
{
    QTest::addColumn<int>("exifOrientation");
    QTest::addColumn<int>("transformation");

    QTest::newRow("no tag") << 0 << int(QImageIOHandler::TransformationNone);
    QTest::newRow("1 upright") << 1 << int(QImageIOHandler::TransformationNone);
    QTest::newRow("2 mirrored") << 2 << int(QImageIOHandler::TransformationMirror);
    QTest::newRow("3 rotated 180") << 3 << int(QImageIOHandler::TransformationRotate180);
    QTest::newRow("4 flipped") << 4 << int(QImageIOHandler::TransformationFlip);
    QTest::newRow("5 flipped, rotated 90") << 5 << int(QImageIOHandler::TransformationFlipAndRotate90);
    QTest::newRow("6 rotated 90") << 6 << int(QImageIOHandler::TransformationRotate90);
    QTest::newRow("7 mirrored, rotated 90") << 7 << int(QImageIOHandler::TransformationMirrorAndRotate90);
    QTest::newRow("8 rotated 270") << 8 << int(QImageIOHandler::TransformationRotate270);
}

void TestDocumentInfo::orientation()
{
    QFETCH(int, exifOrientation);
    QFETCH(int, transformation);

    // The suffix says nothing: the format found by detection selects the reader.
    const QString file = path(QStringLiteral("oriented%1.dat").arg(exifOrientation));
    QVERIFY(fixtures::writeExifJpeg(file, QSize(113, 157), exifOrientation));
    const IQDocumentInfo info(file);
    // Checked first, so a failed orientation comparison cannot simply be a format that was never
    // detected.
    QCOMPARE(info.format(), QStringLiteral("jpg"));
    QCOMPARE(int(info.orientation()), transformation);
}

// pixelSize reports the stored size without applying orientation, and for icon files the first
// entry rather than the largest; files that cannot be read give 0x0 rather than an invalid QSize.
void TestDocumentInfo::pixelSize_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QSize>("size");

    QTest::newRow("jpeg rotated 90 keeps its stored size") << Maker([](const QString &p) {
        return fixtures::writeExifJpeg(p, QSize(113, 157), 6);
    }) << QSize(113, 157);
    QTest::newRow("ico: the first entry") << Maker([](const QString &p) {
        return fixtures::makeIcoFile(p, {fixtures::iconImage(48, Qt::red), fixtures::iconImage(16, Qt::blue)});
    }) << QSize(48, 48);
    QTest::newRow("heic") << Maker([](const QString &p) {
        return writeText(p, heicmaker::makeHeic({heicmaker::quadrantImage(QSize(66, 42))}));
    }) << QSize(66, 42);
    QTest::newRow("icns") << Maker([](const QString &p) {
        return fixtures::makeIcnsFile(p, {fixtures::iconImage(32, Qt::red)});
    }) << QSize(32, 32);
    // Damaged icon files whose declared lengths made the reader ask for 4 GB.
    QTest::newRow("icns entry past the end") << Maker([](const QString &p) {
        QByteArray bytes = fixtures::icnsFileBytes({fixtures::iconImage(32, Qt::red)});
        // Cutting the last 10 bytes leaves the entry's declared length reaching past the end of
        // the file.
        bytes.chop(10);
        return writeText(p, bytes);
    }) << QSize(0, 0);
    QTest::newRow("icns table listing 4 GB") << Maker([](const QString &p) {
        // Skips the file's 8-byte header so that only the icon entry is left, with a table entry
        // to be put in front of it.
        const QByteArray icon = fixtures::icnsFileBytes({fixtures::iconImage(32, Qt::red)}).mid(8);
        // The table is 16 bytes, the length it declares: its tag, its length, the icon's own
        // four-byte type, then the entry length it lists.
        const QByteArray table = QByteArray("TOC ") + be32(16) + icon.left(4) + be32(0xff0a008d);
        // The outer length matches the real total (8 header bytes, plus 16 table bytes, plus the
        // icon), so only the length the table lists is wrong.
        return writeText(p, QByteArray("icns") + be32(quint32(8 + table.size() + icon.size())) + table + icon);
    }) << QSize(0, 0);
    QTest::newRow("not an image") << Maker([](const QString &p) { return writeText(p, "hello"); }) << QSize(0, 0);
    QTest::newRow("missing") << Maker() << QSize(0, 0);
}

void TestDocumentInfo::pixelSize()
{
    QFETCH(Maker, make);
    QFETCH(QSize, size);

    // The img suffix gives detection no format hint, so the size comes from reading the content.
    const QString file = rowPath("img");
    if (make)
        QVERIFY(make(file));
    QCOMPARE(IQDocumentInfo(file).pixelSize(), size);
}

// metadata() holds only the camera fields that are present, under display names, so an orientation
// tag alone yields an empty map.
void TestDocumentInfo::summary_data()
{
    QTest::addColumn<QList<fixtures::ExifTag>>("tags");
    QTest::addColumn<Summary>("expected");

    QTest::newRow("camera") << fixtures::cameraExifTags()
                            << Summary{{"Make", "Quillfern"},
                                       {"Model", "QF-1"},
                                       {"Date/Time", "2024:05:17 10:30:00"},
                                       {"ExposureTime", "1/125 sec"},
                                       {"F Number", "F/2.8"},
                                       {"ISO Speed ratings", "200"},
                                       {"Flash", "16"},
                                       {"Focal Length", "50 mm"}};
    QTest::newRow("no exif") << QList<fixtures::ExifTag>() << Summary();
    QTest::newRow("only an orientation") << QList<fixtures::ExifTag>{{"Exif.Image.Orientation", "6"}} << Summary();

    const auto one = [](const char *key, const char *value) {
        return QList<fixtures::ExifTag>{{key, QString::fromLatin1(value)}};
    };
    QTest::newRow("exposure 1/3") << one("Exif.Photo.ExposureTime", "1/3") << Summary{{"ExposureTime", "1/3 sec"}};
    // Exposures of a second or more are rounded to whole seconds: 10/4 = 2.5 gives 3 sec, as does
    // 5/2.
    QTest::newRow("exposure 10/4") << one("Exif.Photo.ExposureTime", "10/4") << Summary{{"ExposureTime", "3 sec"}};
    QTest::newRow("exposure 5/2") << one("Exif.Photo.ExposureTime", "5/2") << Summary{{"ExposureTime", "3 sec"}};
    // Below a second the text is 1/n, with n the inverse rounded: 3/2 = 1.5 rounds up to 2, so 2/3
    // reads 1/2 sec.
    QTest::newRow("exposure 2/3 rounds half up") << one("Exif.Photo.ExposureTime", "2/3")
                                                 << Summary{{"ExposureTime", "1/2 sec"}};
    QTest::newRow("exposure 30/1") << one("Exif.Photo.ExposureTime", "30/1") << Summary{{"ExposureTime", "30 sec"}};
    QTest::newRow("f-number 56/10") << one("Exif.Photo.FNumber", "56/10") << Summary{{"F Number", "F/5.6"}};
    // F-numbers keep one decimal: 14142/1000 = 14.142 prints as F/14.1.
    QTest::newRow("f-number 3 digits") << one("Exif.Photo.FNumber", "14142/1000") << Summary{{"F Number", "F/14.1"}};
    QTest::newRow("focal length 185/10") << one("Exif.Photo.FocalLength", "185/10")
                                         << Summary{{"Focal Length", "18.5 mm"}};
    // Zero or out-of-range parts have no sensible text: left out.
    QTest::newRow("exposure 1/0") << one("Exif.Photo.ExposureTime", "1/0") << Summary();
    QTest::newRow("exposure 0/1") << one("Exif.Photo.ExposureTime", "0/1") << Summary();
    // A denominator of 4294967295 does not fit a signed 32-bit value, so the field is dropped
    // rather than printed.
    QTest::newRow("exposure past the signed range") << one("Exif.Photo.ExposureTime", "1/4294967295") << Summary();
    QTest::newRow("f-number 0/0") << one("Exif.Photo.FNumber", "0/0") << Summary();
    QTest::newRow("focal length 50/0") << one("Exif.Photo.FocalLength", "50/0") << Summary();
    // A bad rational drops only its own field; the make and focal length beside it still appear.
    QTest::newRow("bad rational beside good values")
        << QList<fixtures::ExifTag>{{"Exif.Image.Make", "Quillfern"},
                                    {"Exif.Photo.ExposureTime", "1/0"},
                                    {"Exif.Photo.FocalLength", "35/1"}}
        << Summary{{"Make", "Quillfern"}, {"Focal Length", "35 mm"}};
}

// Each row writes its own .jpg with orientation 0 and compares the whole map, so any extra key
// fails the row too.
void TestDocumentInfo::summary()
{
    QFETCH(QList<fixtures::ExifTag>, tags);
    QFETCH(Summary, expected);

    const QString file = rowPath("jpg");
    QVERIFY(fixtures::writeExifJpeg(file, QSize(64, 48), 0, tags));
    IQDocumentInfo info(file);
    QCOMPARE(info.metadata(), expected);
}

void TestDocumentInfo::damagedExif_data()
{
    QTest::addColumn<QByteArray>("tiff");
    QTest::addColumn<Summary>("expected");

    // The empty rational makes Exiv2 throw std::out_of_range, which is not one
    // of its own errors; reading stops there and keeps the make.
    QTest::newRow("rational without components") << fixtures::emptyRationalExifTiff()
                                                 << Summary{{"Make", "Broken"}};
    QByteArray truncated = fixtures::emptyRationalExifTiff();
    // Cutting the block to 20 bytes breaks it inside its first directory, and not even the make
    // survives.
    truncated.truncate(20);
    QTest::newRow("truncated directory") << truncated << Summary();
    // 40 filler bytes with no TIFF structure at all.
    QTest::newRow("garbage") << QByteArray(40, '\xEE') << Summary();
    QTest::newRow("empty block") << QByteArray() << Summary();
}

void TestDocumentInfo::damagedExif()
{
    QFETCH(QByteArray, tiff);
    QFETCH(Summary, expected);

    const QString file = rowPath("jpg");
    QVERIFY(fixtures::writeJpegWithExifBlock(file, QSize(40, 30), tiff));
    IQDocumentInfo info(file);
    // A damaged Exif block must leave detection untouched; only the summary suffers.
    QCOMPARE(info.format(), QStringLiteral("jpg"));
    QCOMPARE(info.metadata(), expected);
}

void TestDocumentInfo::summaryIsReadOnce()
{
    const QString file = path(QStringLiteral("later.jpg"));
    QVERIFY(fixtures::writeExifJpeg(file, QSize(20, 20), 0));
    IQDocumentInfo info(file);
    // The first call finds no tags and returns an empty map, which the object keeps.
    QVERIFY(info.metadata().isEmpty());

    // Exif written after the first request is not seen: the file is read once.
    QVERIFY(fixtures::writeExifJpeg(file, QSize(20, 20), 0, fixtures::cameraExifTags()));
    QVERIFY(info.metadata().isEmpty());
    // A new object reads the rewritten file and does see the make.
    QCOMPARE(IQDocumentInfo(file).metadata().value("Make"), QStringLiteral("Quillfern"));

    // A file Exiv2 cannot open at all.
    QVERIFY(writeText(path("notes.txt"), "hello"));
    // A file Exiv2 cannot open yields an empty map rather than an error.
    QVERIFY(IQDocumentInfo(path("notes.txt")).metadata().isEmpty());
}

void TestDocumentInfo::imageFile()
{
    QVERIFY(saveImage(path("list.png"), "PNG"));
    const QString previous = QDir::currentPath();
    // The file is opened by a relative name, and the current folder is restored right after
    // construction, so the paths checked below must have been made absolute when the object was
    // built.
    QDir::setCurrent(m_dir.path());
    const IQImageFile file(QStringLiteral("list.png"));
    QDir::setCurrent(previous);

    // These are the values expected right after construction, before anything reads the frames.
    QCOMPARE(file.frameCount, 0);
    QCOMPARE(file.frameDelay, 100);
    QCOMPARE(file.kind(), 1);
    QCOMPARE(file.filePath(), QDir(m_dir.path()).absoluteFilePath("list.png"));
    QCOMPARE(file.folderPath(), QDir(m_dir.path()).absolutePath());
    QCOMPARE(file.fileSize(), QFileInfo(path("list.png")).size());
}

VELLUMIX_TEST_MAIN(TestDocumentInfo)
#include "tst_documentinfo.moc"
