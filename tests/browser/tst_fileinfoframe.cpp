/*
 * Checks what FileInfoFrame shows for a series of files: the thirteen property rows, the preview's
 * picture and the histogram. initTestCase writes the fixture files once into a temporary
 * directory. Most tests show one file and then the file under test on a ShownPanel, so anything
 * the first file leaves behind makes a check fail. The animation tests listen to the preview's
 * frameChanged signal. They check that the histogram follows the frames, that playback stops after
 * another file or clear(), and that the panel keeps one connection at most. The remaining tests
 * expect unreadable or oversized pictures to leave the preview empty and the histogram blank,
 * while the name and type rows are still filled.
 */
#include "dialogtest.h"
#include "imagecompare.h"
#include "propertyrows.h"
#include "testsupport.h"

#include "animations.h"
#include "declaredsize.h"
#include "fixturebytes.h"
#include "lowdepthpng.h"

#include "fileinfoframe.h"
#include "imageallocationlimit.h"
#include "imageviewerwidget.h"
#include "qhistogramwidget.h"

#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

// The text of a property row with no value; a fresh or cleared panel is expected to show it in all
// 13 rows.
const QString kNone = QStringLiteral("---");
// A value the table does not check.
const QString kAny = QStringLiteral("*");
// histogramBlank compares every pixel of a grab with this colour, so a single pixel of any other
// colour counts as a drawn bar.
const QColor kHistogramGround(0x22, 0x22, 0x22);
// The delay of every frame in the generated GIFs; framesDuringAWhile waits five of these, which is
// long enough for an animation that still plays to report frames.
constexpr int kFrameDelay = 60; // milliseconds

// Counts the receivers of an object's signal from outside: receivers() is
// protected, but its member pointer may be taken through a derived class.
struct ReceiverCount : QObject {
    // The member pointer is formed inside the derived struct, where the protected receivers() is
    // accessible, and is then applied to any QObject; `signal` must be a SIGNAL() string.
    static int of(const QObject *sender, const char *signal)
    {
        return (sender->*(&ReceiverCount::receivers))(signal);
    }
};

// The number of connections made to the preview's frameChanged(int,QImage); oneFrameConnection
// expects 1 while an animation is shown and 0 after clear().
int frameReceivers(const ImageViewerWidget *preview)
{
    return ReceiverCount::of(preview, SIGNAL(frameChanged(int,QImage)));
}

// The panel shown on screen in US English, so that sizes and times read the
// same on every machine.
struct ShownPanel {
    // The locale is set before show() so that the first layout already uses it; findChild returns
    // the first matching child, or null if there is none.
    ShownPanel()
    {
        panel.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        panel.show();
        // Tests check `exposed` before they rely on grabs or playback, because an unexposed window
        // may paint nothing.
        exposed = QTest::qWaitForWindowExposed(&panel);
        preview = panel.findChild<ImageViewerWidget *>();
        histogram = panel.findChild<QHistogramWidget *>();
    }

    // No bar drawn: the histogram's ground only.
    bool histogramBlank() const
    {
        // Converting to RGB32 makes the opaque ground colour compare equal whatever format the
        // grab comes in; the scan stops at the first pixel that differs.
        const QImage picture = histogram->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) != kHistogramGround)
                    return false;
            }
        }
        return true;
    }

    // The raw grab, used to compare two frames or two panels for exact equality.
    QImage histogramPicture() const { return histogram->grab().toImage(); }

    // Shows the animation and waits until it has moved on from its first frame.
    bool play(const QString &path)
    {
        // The spy exists before setFile, so frames reported during the call are counted too; a
        // second report means the animation moved past its first frame. The function returns false
        // on timeout.
        QSignalSpy frames(preview, &ImageViewerWidget::frameChanged);
        panel.setFile(path);
        return QTest::qWaitFor([&frames] { return frames.size() >= 2; }, testsupport::kWorkWaitMs);
    }

    // The frames the preview reports while the next few frame delays pass.
    int framesDuringAWhile()
    {
        // 5 × 60 = 300 ms of waiting; a result of 0 means playback has stopped.
        QSignalSpy frames(preview, &ImageViewerWidget::frameChanged);
        QTest::qWait(5 * kFrameDelay);
        return int(frames.size());
    }

    FileInfoFrame panel;
    bool exposed = false;
    ImageViewerWidget *preview = nullptr;
    QHistogramWidget *histogram = nullptr;
};

// One distinct colour per frame, so each frame gives its own histogram;
// animationHistogramFollowsFrames waits for all four frame indices.
QList<QColor> frameColours()
{
    return {QColor(200, 30, 30), QColor(30, 200, 30), QColor(30, 30, 200), QColor(230, 230, 230)};
}

// Each colour becomes one 64 x 48 frame, and every frame gets the same delay.
bool makeGif(const QString &path, const QList<QColor> &colours, int delay)
{
    return fixtures::makeAnimatedGif(path, fixtures::animationFrames(QSize(64, 48), colours),
                                     QList<int>(colours.size(), delay));
}

// A single flat colour, written as PNG.
bool writePng(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image.save(path, "PNG");
}

// A small PNG padded with zeros behind its end to exactly `bytes`.
bool writePngOfBytes(const QString &path, qint64 bytes)
{
    // If the PNG is already longer than `bytes`, the function returns false instead of writing a
    // negative count. For small.png, 1536 bytes is expected to read as 1536 / 1024 = "1.50 KiB".
    if (!writePng(path, QSize(8, 8)))
        return false;
    QFile file(path);
    return file.open(QIODevice::Append) && file.size() <= bytes
        && file.write(QByteArray(bytes - file.size(), '\0')) >= 0;
}

} // namespace

// m_dir holds the fixtures for the whole run; QtTest calls the private slots in the order they are
// declared.
class TestFileInfoFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void texts();
    void files_data();
    void files();
    void lowDepthPng_data();
    void lowDepthPng();

    void animationHistogramFollowsFrames();
    void stillAfterAnimation();
    void clearAfterAnimation();
    void oneFrameConnection();
    void unreadablePreview_data();
    void unreadablePreview();

    void declaredHugeTiff();

private:
    // Resolves a fixture name inside the temporary directory.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// broken.jpg holds the 18 characters of its text, which the files row expects as "18 bytes";
// other.gif has two frames.
void TestFileInfoFrame::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeCameraPhoto(path("camera.jpg")));
    QVERIFY(writePng(path("panorama.png"), QSize(1000, 100)));
    QVERIFY(writePngOfBytes(path("small.png"), 1536));
    QVERIFY(fixtures::bytes::writeFile(path("broken.jpg"), "this is no picture"));
    QVERIFY(makeGif(path("colours.gif"), frameColours(), kFrameDelay));
    QVERIFY(makeGif(path("other.gif"), {Qt::yellow, Qt::cyan}, kFrameDelay));
}

// A fresh panel must list its titles in this order, with kNone as every value, and name its three
// sections.
void TestFileInfoFrame::texts()
{
    ShownPanel shown;
    QVERIFY(shown.exposed);
    const QStringList titles{"File name",  "Document type", "File size", "File creation", "File modification",
                             "Image size", "Maker",         "Model",     "Exposure Time", "F Number",
                             "ISO",        "Flash",         "Focal Length"};
    QStringList shownTitles;
    for (const auto &row : propertyRows(&shown.panel))
        shownTitles << row.first;
    QCOMPARE(shownTitles, titles);
    QCOMPARE(propertyValues(&shown.panel), QStringList(13, kNone));

    QStringList sections;
    // The section headings are the labels whose object name is "title", and they are compared in
    // the order findChildren returns them.
    for (QLabel *title : shown.panel.findChildren<QLabel *>(QStringLiteral("title")))
        sections << title->text();
    QCOMPARE(sections, (QStringList{"Preview", "Histogram", "Properties"}));
}

// Each row shows `before`, then `file`. Values are checked row by row, with kAny skipped, and
// `preview` is the expected picture size. For example, the 1200 x 800 photo is expected at 240 x
// 160, while the 1000 x 100 panorama comes whole. The type text is the suffix plus two spaces; for
// a missing file only the two spaces remain.
void TestFileInfoFrame::files_data()
{
    QTest::addColumn<QString>("before"); // shown first, so that nothing of it may stay
    QTest::addColumn<QString>("file");   // "removed" is a file deleted before it is shown
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QSize>("preview"); // empty: no picture

    QTest::newRow("camera photo, read scaled into the preview")
        << "panorama.png" << "camera.jpg"
        << QStringList{"camera.jpg", "JPG  ", kAny, kAny, "3/5/24 2:07 PM", "1200 x 800 Pix", "Quillfern",
                       "QF-1", "1/125 sec", "F/2.8", "200", "16", "50 mm"}
        << QSize(240, 160);
    QTest::newRow("panorama wider only, read whole")
        << "camera.jpg" << "panorama.png"
        << QStringList{"panorama.png", "PNG  ", kAny, kAny, kAny, "1000 x 100 Pix", kNone, kNone, kNone, kNone,
                       kNone, kNone, kNone}
        << QSize(1000, 100);
    QTest::newRow("1536 bytes")
        << "camera.jpg" << "small.png"
        << QStringList{"small.png", "PNG  ", "1.50 KiB", kAny, kAny, "8 x 8 Pix", kNone, kNone, kNone, kNone,
                       kNone, kNone, kNone}
        << QSize(8, 8);
    QTest::newRow("undecodable after a photo")
        << "camera.jpg" << "broken.jpg"
        << QStringList{"broken.jpg", "JPG  ", "18 bytes", kAny, kAny, "0 x 0 Pix", kNone, kNone, kNone, kNone,
                       kNone, kNone, kNone}
        << QSize();
    QTest::newRow("removed from disk after a photo")
        << "camera.jpg" << "removed"
        << QStringList{"removed.jpg", "  ", "0 bytes", kNone, kNone, "0 x 0 Pix", kNone, kNone, kNone, kNone,
                       kNone, kNone, kNone}
        << QSize();
}

void TestFileInfoFrame::files()
{
    QFETCH(QString, before);
    QFETCH(QString, file);
    QFETCH(QStringList, values);
    QFETCH(QSize, preview);

    // For "removed", removed.jpg is written and then deleted, so the panel gets a path whose file
    // no longer exists.
    QString target = path(file);
    if (file == QLatin1String("removed")) {
        target = path("removed.jpg");
        QVERIFY(writeCameraPhoto(target));
        QVERIFY(QFile::remove(target));
    }

    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);
    // At a ratio of 1 the preview sizes below are plain pixels.
    QCOMPARE(shown.panel.devicePixelRatioF(), 1.0);
    shown.panel.setFile(path(before));
    // The first file must give a picture; otherwise the test could not show that the second file
    // replaced it.
    QVERIFY(shown.preview->hasImage());
    shown.panel.setFile(target);

    const QStringList shownValues = propertyValues(&shown.panel);
    // The row count is compared first, so the loop below never indexes past the shown values.
    QCOMPARE(shownValues.size(), values.size());
    for (int row = 0; row < values.size(); ++row) {
        if (values.at(row) != kAny)
            QCOMPARE(shownValues.at(row), values.at(row));
    }
    // An empty expected size means no image, a 0 x 0 current image and a blank histogram; any
    // other size must match exactly, with a drawn histogram.
    QCOMPARE(shown.preview->hasImage(), !preview.isEmpty());
    QCOMPARE(shown.preview->currentImage().size(), preview.isEmpty() ? QSize(0, 0) : preview);
    QCOMPARE(shown.histogramBlank(), preview.isEmpty());
}

void TestFileInfoFrame::lowDepthPng_data()
{
    fixtures::addLowDepthPngRows();
}

void TestFileInfoFrame::lowDepthPng()
{
    // Read scaled into the preview, a picture of few colours keeps its
    // colours.
    const QString file = fixtures::writeCurrentLowDepthPng(m_dir.path(), QSize(1200, 800));
    QVERIFY(!file.isEmpty());
    // The full-size read straight from QImageReader is the reference the scaled preview is
    // compared with.
    const QImage full = QImageReader(file).read();
    QVERIFY(!full.isNull());

    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);
    shown.panel.setFile(file);
    QVERIFY(shown.preview->hasImage());
    const QImage preview = shown.preview->currentImage();
    // 1200 x 800 is expected at 240 x 160; only the centre pixels are compared, within
    // kScaledReadTolerance.
    QCOMPARE(preview.size(), QSize(240, 160));
    VELLUMIX_COMPARE_IMAGES(centrePixel(preview), centrePixel(full), kScaledReadTolerance);
}

void TestFileInfoFrame::animationHistogramFollowsFrames()
{
    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);

    // The histogram as each frame leaves it, grabbed right after the panel
    // handled that frame (connected after the panel, so called after it).
    QMap<int, QImage> pictures;
    // The grab made right after setFile stands for frame 0. Later reports of the same index
    // overwrite their entry, so the wait ends once four distinct indices have been seen.
    shown.panel.setFile(path("colours.gif"));
    pictures.insert(0, shown.histogramPicture());
    connect(shown.preview, &ImageViewerWidget::frameChanged, this,
            [&](int frame, const QImage &) { pictures.insert(frame, shown.histogramPicture()); });
    QTRY_VERIFY_WITH_TIMEOUT(pictures.size() == frameColours().size(), testsupport::kWorkWaitMs);

    // Row 1 is the type and row 5 the image size; the GIF's frames are 64 x 48.
    QCOMPARE(propertyValues(&shown.panel).at(1), QStringLiteral("GIF  (Animation)"));
    QCOMPARE(propertyValues(&shown.panel).at(5), QStringLiteral("64 x 48 Pix"));
    // Every pair of frame histograms must differ, because each frame has its own colour.
    for (int a = 0; a < pictures.size(); ++a) {
        for (int b = a + 1; b < pictures.size(); ++b)
            QVERIFY2(pictures.value(a) != pictures.value(b), qPrintable(QString("frames %1 and %2").arg(a).arg(b)));
    }
}

void TestFileInfoFrame::stillAfterAnimation()
{
    // What the photo's histogram looks like on a panel that never played anything.
    ShownPanel reference;
    QVERIFY(reference.exposed);
    reference.panel.setFile(path("camera.jpg"));

    // The photo is shown on a panel that has just played an animation; its histogram must equal
    // the reference exactly, so no frame may repaint it afterwards.
    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);
    QVERIFY(shown.play(path("colours.gif")));

    shown.panel.setFile(path("camera.jpg"));
    // Zero frames over 300 ms means the animation stopped when the still replaced it.
    QCOMPARE(shown.framesDuringAWhile(), 0);
    QCOMPARE(shown.preview->currentImage().size(), QSize(240, 160));
    QCOMPARE(shown.histogramPicture(), reference.histogramPicture());
    QCOMPARE(propertyValues(&shown.panel).at(1), QStringLiteral("JPG  "));
}

void TestFileInfoFrame::clearAfterAnimation()
{
    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);
    QVERIFY(shown.play(path("colours.gif")));

    // clear() must stop playback and empty the preview, the histogram and all 13 values.
    shown.panel.clear();
    QCOMPARE(shown.framesDuringAWhile(), 0);
    QVERIFY(!shown.preview->hasImage());
    QVERIFY(shown.histogramBlank());
    QCOMPARE(propertyValues(&shown.panel), QStringList(13, kNone));
}

void TestFileInfoFrame::oneFrameConnection()
{
    ShownPanel shown;
    QVERIFY(shown.exposed);
    // colours.gif is set twice, with other.gif between, so connections that pile up per file or
    // per animation would show as more than one receiver.
    for (const char *name : {"colours.gif", "other.gif", "colours.gif"})
        shown.panel.setFile(path(name));
    QCOMPARE(frameReceivers(shown.preview), 1);
    shown.panel.clear();
    QCOMPARE(frameReceivers(shown.preview), 0);
}

void TestFileInfoFrame::unreadablePreview_data()
{
    // Each row gives a file name, its bytes and the expected type row; the cases the rows cover
    // are described by their comments.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");

    using fixtures::CanvasFormat;
    // Four copies of it pass the readers' allocation limit.
    const QSize canvas(12000, 12000);
    const QList<QRect> frames{QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
    // The preview gets the movie all the same, and it yields no frame.
    QTest::newRow("GIF signature alone") << "cut.gif" << QByteArray("GIF89a") << "GIF  (Animation)";
    QTest::newRow("GIF screen past the limit")
        << "screen.gif" << fixtures::animationOnCanvas(CanvasFormat::Gif, canvas, frames) << "GIF  (Animation)";
    QTest::newRow("WebP canvas past the limit")
        << "canvas.webp" << fixtures::animationOnCanvas(CanvasFormat::Webp, canvas, frames) << "WEBP  (Animation)";
    // Told by its name, read as a still picture by its content, which is
    // refused.
    QTest::newRow("MNG named as HEIF")
        << "canvas.heic" << fixtures::animationOnCanvas(CanvasFormat::Mng, QSize(16, 16), frames) << "HEIC  ";
}

void TestFileInfoFrame::unreadablePreview()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);

    QVERIFY(fixtures::bytes::writeFile(path(file), content));
    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);
    // The photo comes first, so a preview or histogram left over from it would fail the checks
    // below.
    shown.panel.setFile(path("camera.jpg"));
    shown.panel.setFile(path(file));

    QVERIFY(!shown.preview->hasImage());
    QVERIFY(shown.histogramBlank());
    // The name and type rows are filled even though no picture could be read.
    QCOMPARE(propertyValues(&shown.panel).mid(0, 2), (QStringList{file, type}));
}

void TestFileInfoFrame::declaredHugeTiff()
{
    // Some other limit in force before: the panel sets the program's own.
    QImageReader::setAllocationLimit(128);
    QVERIFY(fixtures::writeTiffDeclaring(path("huge.tif"), QSize(60000, 60000)));
    ShownPanel shown;
    GrabOnFailure grab(&shown.panel);
    QVERIFY(shown.exposed);
    // The panel is built and has shown a photo, yet the 128 limit is set again right before the
    // TIFF. The check on the limit therefore shows that setFile itself restores
    // imageAllocationLimitMB.
    shown.panel.setFile(path("camera.jpg"));

    QImageReader::setAllocationLimit(128);
    fixtures::expectAllocationLimitRefusal();
    shown.panel.setFile(path("huge.tif"));

    QCOMPARE(QImageReader::allocationLimit(), imageAllocationLimitMB);
    QVERIFY(!shown.preview->hasImage());
    QVERIFY(shown.histogramBlank());
    const QStringList values = propertyValues(&shown.panel);
    QCOMPARE(values.at(0), QStringLiteral("huge.tif"));
    // The size row still reports the 60000 x 60000 the TIFF declares, while the preview stays
    // empty.
    QCOMPARE(values.at(5), QStringLiteral("60000 x 60000 Pix"));
}

VELLUMIX_TEST_MAIN(TestFileInfoFrame)
#include "tst_fileinfoframe.moc"
