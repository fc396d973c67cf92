// The program from end to end, in its own window: photos of every kind the
// program reads are dropped on the start page, opened on the editing page,
// converted there as one batch, and the user goes back to the browser.
#include "shelltestmain.h"
#include "shownwindow.h"

#include "imagecompare.h"
#include "modalanswer.h"
#include "optionframetest.h"
#include "testfiles.h"

#include "animations.h"
#include "dngmaker.h"
#include "exifjpeg.h"
#include "heicmaker.h"

#include "iqbatchdialog.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqsettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

const QString kDisplayName = QStringLiteral("Quillfern Vellumix");
const QList<QColor> kFrameColours = {Qt::red, Qt::green, Qt::blue};

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture of 8-bit palette entries, stored as a palette PNG.
bool writePalettePng(const QString &path)
{
    QImage image(220, 160, QImage::Format_Indexed8);
    image.setColorTable({qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(240, 240, 240)});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x / 55 + y / 40) % 4));
    }
    return image.save(path, "PNG");
}

// Four corner colours blended across the picture: a wrong turn shows at once,
// and without hard edges a JPEG decoded at a reduced scale stays close to the
// full decode, as photos do.
QImage cornerBlend(const QSize &size)
{
    const QColor corners[4] = {QColor(230, 40, 40), QColor(40, 200, 60), QColor(40, 60, 220), QColor(240, 220, 60)};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const double v = double(y) / (size.height() - 1);
        for (int x = 0; x < size.width(); ++x) {
            const double u = double(x) / (size.width() - 1);
            const double weights[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
            double r = 0, g = 0, b = 0;
            for (int i = 0; i < 4; ++i) {
                r += weights[i] * corners[i].red();
                g += weights[i] * corners[i].green();
                b += weights[i] * corners[i].blue();
            }
            image.setPixel(x, y, qRgb(int(r), int(g), int(b)));
        }
    }
    return image;
}

bool writeWebp(const QString &path)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    for (int y = 40; y < 120; ++y) {
        for (int x = 60; x < 180; ++x)
            image.setPixel(x, y, qRgb(250, 200, 40));
    }
    return image.save(path, "WEBP", 100);
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dropConvertAndGoBack();

private:
    void checkOutputs(const QString &folder) const;

    // Every fixture, in the order the browser lists them (by name), the text
    // file among them.
    QStringList m_dropped;
    QStringList m_photos;
    QTemporaryDir m_dir;
};

void EndToEndTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const auto path = [this](const char *name) { return m_dir.filePath(QLatin1String(name)); };

    QVERIFY(fixtures::makeAnimatedGif(path("anim.gif"), fixtures::animationFrames(QSize(200, 150), kFrameColours),
                                      {100, 100, 100}));
    dngmaker::DngOptions raw;
    raw.sensorSize = QSize(256, 192);
    QVERIFY(writeBytes(path("camera.dng"), dngmaker::makeDng(raw)));
    QVERIFY(writeBytes(path("notes.txt"), "not a picture\n"));
    QVERIFY(writePalettePng(path("palette.png")));
    const QByteArray heic = heicmaker::makeHeic({heicmaker::quadrantImage(QSize(256, 192))});
    if (heic.isEmpty())
        QSKIP("libheif cannot encode HEIC here");
    QVERIFY(writeBytes(path("photo.heic"), heic));
    // Stored 320 x 240 and turned a quarter by its Exif orientation.
    QVERIFY(fixtures::writeExifJpeg(path("rotated.jpg"), cornerBlend(QSize(320, 240)), 6));
    QVERIFY(writeWebp(path("still.webp")));

    for (const char *name : {"anim.gif", "camera.dng", "notes.txt", "palette.png", "photo.heic", "rotated.jpg",
                             "still.webp"}) {
        m_dropped << path(name);
        if (!QLatin1String(name).endsWith(QLatin1String(".txt")))
            m_photos << path(name);
    }
}

void EndToEndTest::checkOutputs(const QString &folder) const
{
    IQConvertSettings settings;
    settings.resizeEnabled = true;
    settings.resizeMode = ResizeByWidth;
    settings.resizeWidth = 100;
    const IQConvertEngine engine(&settings);

    QList<std::pair<QString, QImage>> expected;
    const QList<QImage> frames = readAllFrames(m_dir.filePath(QStringLiteral("anim.gif")));
    QCOMPARE(frames.size(), 3);
    for (int i = 0; i < frames.size(); ++i)
        expected.append({QStringLiteral("anim_%1.png").arg(i + 1), frames.at(i)});
    for (const char *name : {"camera.dng", "palette.png", "photo.heic", "rotated.jpg", "still.webp"}) {
        QImageReader reader(m_dir.filePath(QLatin1String(name)));
        reader.setAutoTransform(true);
        expected.append({QFileInfo(QLatin1String(name)).completeBaseName() + QStringLiteral(".png"), reader.read()});
    }

    for (const auto &[output, source] : expected) {
        QVERIFY2(!source.isNull(), qPrintable(output));
        const QImage written(QDir(folder).filePath(output));
        QCOMPARE(written.width(), 100);
        QString message;
        QVERIFY2(fuzzyCompare(written.convertToFormat(QImage::Format_ARGB32),
                              engine.process(source).convertToFormat(QImage::Format_ARGB32), 8, output, &message),
                 qPrintable(output + QStringLiteral(": ") + message));
    }
}

void EndToEndTest::dropConvertAndGoBack()
{
    ShownWindow shown;
    QVERIFY(shown.active);
    GrabOnFailure grab(&shown.window);

    // 1. Dropped on the start page: every photo is listed, the text file not.
    QVERIFY(shown.dropFiles(m_dropped));
    QCOMPARE(shown.pages(), QStringLiteral("browser"));
    QCOMPARE(shown.count(), QStringLiteral("6 Photo(s)"));
    QCOMPARE(shown.browser()->allFilePaths(), m_photos);

    // 2. Convert: the editing page lists them all and shows the first, fitted.
    shown.convert();
    QCOMPARE(shown.pages(), QStringLiteral("editing"));
    QCOMPARE(shown.stripRows(), 6);
    QCOMPARE(shown.window.windowTitle(), QStringLiteral("anim.gif"));
    QVERIFY(!shown.action(QStringLiteral("Open"))->isEnabled());
    QVERIFY(!shown.action(QStringLiteral("Fit In"))->isEnabled());
    QVERIFY(!shown.action(QStringLiteral("Zoom Out"))->isEnabled());
    QVERIFY(shown.action(QStringLiteral("Actual Size"))->isEnabled());

    // 3. Width 100 on the page, then Batch Convert to PNG into a folder
    // chosen through Select.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    applyInput(control(shown.editing(), "widthEdit"), Input::Type, QStringLiteral("100"));
    ChooserLook look;
    ModalAnswer<IQBatchDialog> batch([&](IQBatchDialog *dialog) {
        ModalAnswer<QFileDialog> folder(chooseIn(look, QString(), out.path()));
        QTest::mouseClick(control<QPushButton>(dialog, "selectButton"), Qt::LeftButton);
        pickFromPopup(control<QComboBox>(dialog, "formatComboBox"), QStringLiteral("PNG"));
        QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
        // Still open: the test went wrong; do not hang on it.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(control<QPushButton>(shown.editing(), "batchButn"), Qt::LeftButton);
    QVERIFY(batch.seen);
    QCOMPARE(shown.pages(), QStringLiteral("editing"));

    // 4. One PNG per still and per frame of the animation, nothing else, each
    // as the conversion engine makes it of its source.
    QCOMPARE(folderEntries(out.path()),
             (QStringList{"anim_1.png", "anim_2.png", "anim_3.png", "camera.png", "palette.png", "photo.png",
                          "rotated.png", "still.png"}));
    checkOutputs(out.path());

    // 5. Back: the browser with its list as it was, and the window's title.
    shown.back();
    QCOMPARE(shown.pages(), QStringLiteral("browser"));
    QCOMPARE(shown.count(), QStringLiteral("6 Photo(s)"));
    QCOMPARE(shown.window.windowTitle(), kDisplayName);
    QVERIFY(shown.action(QStringLiteral("Open"))->isEnabled());
    for (const char *entry : {"Actual Size", "Fit In", "Zoom In", "Zoom Out"})
        QVERIFY2(!shown.action(QLatin1String(entry))->isEnabled(), entry);
}

VELLUMIX_SHELL_TEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
