/*
 * Drives the editing page through a fixture wrapper and checks its file strip, its reads and its
 * live preview. Fixture files are written once into a temporary directory: a photo with
 * orientation data, small single-colour stills, unreadable files, animated GIFs and large PNGs. A
 * stored preset is also saved there. Most preview checks compare the page's shown image with what
 * a fresh preview engine renders from the same source using the page's current settings, so any
 * mismatch shows up. A pause of 350 ms often comes before an edit, because the page's previews are
 * throttled to that interval.
 */
#include "dialogtest.h"
#include "editingpage.h"
#include "imagecompare.h"
#include "optionframetest.h"
#include "testfiles.h"
#include "testsupport.h"

#include "animations.h"
#include "exifjpeg.h"
#include "fixturebytes.h"

#include "imageviewerwidget.h"
#include "iqeditingframe.h"
#include "iqimagefile.h"
#include "iqpresetmgr.h"
#include "iqrtconvertengine.h"
#include "qstdmovie.h"
#include "videoslider.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

namespace {

// The 1001 x 500 photo comes back from the read worker stretched to a width
// that is a multiple of 4.
const QSize photoSize(1001, 500);
// The size label for the unedited photo: (1001 + 3) / 4 * 4 gives 1004, by 500.
const char photoShown[] = "1004 x 500 Pix";
// Per-frame delay of the slow animations, long enough for checks to run between frame changes.
constexpr int frameMs = 1000;

// The still image as the read worker hands it to the page.
QImage displayImage(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage argb = reader.read().convertToFormat(QImage::Format_ARGB32);
    // Rounds the width up to a multiple of 4 and stretches to it, ignoring aspect ratio: 1001
    // becomes 1004 and the height stays 500.
    return argb.scaled((argb.width() + 3) / 4 * 4, argb.height(), Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

// Frame n of an animation as the viewer hands it to the page's frame filter.
QImage movieFrame(const QString &path, int frame)
{
    QStdMovie movie;
    movie.open(path, "gif");
    // Steps from frame 0 n times, so frame n here is what sequential playback reaches.
    movie.jumpToFrame(0);
    for (int i = 0; i < frame; ++i)
        movie.jumpToNextFrame();
    return movie.currentPixmap().toImage();
}

// What a fresh preview engine renders of the source with every step.
QImage freshRender(const QImage &source, IQConvertSettings settings)
{
    // The engine holds the address of the local copy of the settings, which lives until the
    // function returns.
    IQRTConvertEngine engine(&settings);
    engine.setSourceImage(source);
    return engine.render(30);
}

QImage iconPicture(const QIcon &icon)
{
    // Icons are compared by their 16 x 16 pictures, since QIcon has no equality operator.
    return icon.pixmap(16, 16).toImage();
}

bool writeGarbage(const QString &path)
{
    QFile file(path);
    // True only when the file opened, was truncated and received at least one byte.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write("this is not a picture, whatever its name says\n") > 0;
}

using Page = EditingPage;

} // namespace

class TestEditingFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void setItems_data();
    void setItems();
    void stripItems();
    void backWhileThumbnailsRead();
    void unreadableFile_data();
    void unreadableFile();
    void twoAnimations();
    void destroyWhilePlaying();

    void renameNeverRenders();
    void editAfterPauseRenders_data();
    void editAfterPauseRenders();
    void borderRightAfterTextIsDropped();
    void textRightAfterBorderRendersBoth();
    void editOnPausedAnimation();
    void presetResetsResize();
    void presetOnAnimation_data();
    void presetOnAnimation();
    void beforeAfterButton_data();
    void beforeAfterButton();
    void editWhilePlaying();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList paths(const QStringList &names) const;

    // These read the page's internal settings, file list and source image, so tests can check
    // state that never reaches the screen.
    static const IQConvertSettings &settingsOf(const IQEditingFrame &page) { return page.settings; }
    static const IQImageFile *fileOf(const IQEditingFrame &page, int row) { return page.files.at(row); }
    static const QImage &sourceOf(const IQEditingFrame &page) { return page.sourceImage; }

    QTemporaryDir dir;
    // The preset stored in initTestCase; preset tests expect the page's settings to equal it
    // exactly.
    IQConvertSettings turnPreset;
};

QStringList TestEditingFrame::paths(const QStringList &names) const
{
    QStringList out;
    for (const QString &name : names)
        out << path(name);
    return out;
}

void TestEditingFrame::initTestCase()
{
    QVERIFY(dir.isValid());
    // The photo carries orientation data, and the page reads it with auto-transform, as
    // displayImage does.
    QVERIFY(fixtures::exifJpegPicture(photoSize).save(path("photo.jpg"), "JPEG", 95));
    const struct {
        const char *name;
        QSize size;
        QColor color;
    } stills[] = {
        {"a.jpg", {64, 48}, Qt::red},   {"b.jpg", {48, 64}, Qt::green}, {"c.jpg", {40, 40}, Qt::blue},
        {"d.jpg", {72, 36}, Qt::cyan}, {"A.jpg", {36, 72}, Qt::yellow},
    };
    // Five stills of distinct sizes and colours; A.jpg differs from a.jpg only by case.
    for (const auto &still : stills) {
        QImage image(still.size, QImage::Format_RGB32);
        image.fill(still.color);
        QVERIFY(image.save(path(QLatin1String(still.name)), "JPEG"));
    }
    QVERIFY(writeGarbage(path("garbage.jpg")));
    // Canvases of which four copies pass the readers' allocation limit:
    // refused before any reader sees them.
    const QList<QRect> tinyFrames{QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
    // Each writes a 12000 x 12000 canvas holding two 2 x 2 frames.
    for (const auto format : {fixtures::CanvasFormat::Gif, fixtures::CanvasFormat::Webp}) {
        const QString name = format == fixtures::CanvasFormat::Gif ? "screen.gif" : "canvas.webp";
        QVERIFY(fixtures::bytes::writeFile(path(name),
                                           fixtures::animationOnCanvas(format, QSize(12000, 12000), tinyFrames)));
    }

    QVERIFY(fixtures::makeAnimatedGif(path("anim1.gif"),
                                      fixtures::animationFrames({120, 90}, {Qt::red, Qt::green, Qt::blue}),
                                      {frameMs, frameMs, frameMs}));
    QVERIFY(fixtures::makeAnimatedGif(
        path("anim2.gif"),
        fixtures::animationFrames({160, 100}, {Qt::yellow, Qt::cyan, Qt::magenta, Qt::gray}),
        {frameMs, frameMs, frameMs, frameMs}));
    QVERIFY(fixtures::makeAnimatedGif(path("fast.gif"),
                                      fixtures::animationFrames({200, 150}, {Qt::red, Qt::blue}), {40, 40}));

    // Large PNGs decode at full size whatever the tile: their thumbnails
    // take a while.
    QImage big(2400, 2400, QImage::Format_RGB32);
    // A varied pattern, so each big PNG is real work to decode.
    for (int y = 0; y < big.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 0xff, (x ^ y) & 0xff, (x * y) & 0xff);
    }
    QVERIFY(big.save(path("big0.png"), "PNG", 0));
    // Fourteen copies make big0 to big14, which keep the thumbnail worker busy.
    for (int i = 1; i < 15; ++i)
        QVERIFY(QFile::copy(path("big0.png"), path(QStringLiteral("big%1.png").arg(i))));

    // A stored preset that turns the picture: choosing it must reset a
    // resize set before, since presets carry no resize group.
    wipeAppDataFolder();
    turnPreset.rotateMode = RotateRight;
    turnPreset.borderWidth = 3;
    QVERIFY(IQPresetMgr::instance()->insert(QStringLiteral("Turn"), turnPreset));
}

void TestEditingFrame::init()
{
    // Any QObject connect or disconnect warning fails the test, which catches connections made
    // twice or to objects already gone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::(dis)?connect")));
}

// ---------------------------------------------------------------- list and loads

void TestEditingFrame::setItems_data()
{
    // calls holds one path list per setItems call, and indexes holds the index given with each.
    // rows is the expected strip, shownRow the expected current row, and loads how many times the
    // shown image changed.
    QTest::addColumn<QList<QStringList>>("calls");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("shownRow");
    QTest::addColumn<int>("loads");

    const QStringList abc{"a.jpg", "b.jpg", "c.jpg"};
    QTest::newRow("index 0") << QList<QStringList>{abc} << QList<int>{0} << abc << 0 << 1;
    QTest::newRow("index 2") << QList<QStringList>{abc} << QList<int>{2} << abc << 2 << 1;
    // An index past the end, or a negative one, falls back to row 0, and that file is read once.
    QTest::newRow("index 9 of 3") << QList<QStringList>{abc} << QList<int>{9} << abc << 0 << 1;
    QTest::newRow("index -1") << QList<QStringList>{abc} << QList<int>{-1} << abc << 0 << 1;
    // An empty list leaves no current row and reads nothing.
    QTest::newRow("empty list") << QList<QStringList>{{}} << QList<int>{0} << QStringList() << -1 << 0;
    // A second call appends d.jpg but keeps row 1 current, ignoring its own index, and reads
    // nothing more.
    QTest::newRow("appended") << QList<QStringList>{abc, {"d.jpg"}} << QList<int>{1, 0}
                              << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"} << 1 << 1;
    // A path already listed under another spelling is not added again, and the current row stays.
    QTest::newRow("listed path") << QList<QStringList>{abc, {"./b.jpg"}} << QList<int>{0, 1} << abc << 0 << 1;
    // A name differing only by case is listed as a new file.
    QTest::newRow("in other case") << QList<QStringList>{abc, {"A.jpg"}} << QList<int>{0, 3}
                                   << QStringList{"a.jpg", "b.jpg", "c.jpg", "A.jpg"} << 0 << 1;
    // Duplicates within one call are both listed, and the given index picks the second.
    QTest::newRow("twice in one call") << QList<QStringList>{{"a.jpg", "a.jpg"}} << QList<int>{1}
                                       << QStringList{"a.jpg", "a.jpg"} << 1 << 1;
}

void TestEditingFrame::setItems()
{
    QFETCH(QList<QStringList>, calls);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, rows);
    QFETCH(int, shownRow);
    QFETCH(int, loads);

    Page p;
    for (int i = 0; i < calls.size(); ++i)
        p.page.setItems(paths(calls.at(i)), indexes.at(i));

    QStringList listed;
    for (int row = 0; row < p.strip()->count(); ++row)
        listed << p.strip()->item(row)->data(Qt::UserRole + 2).toString();
    QCOMPARE(listed, paths(rows));
    QCOMPARE(p.strip()->currentRow(), shownRow);
    QCOMPARE(p.changed.count(), loads);
    if (loads > 0) {
        QCOMPARE(p.page.window()->windowTitle(), rows.at(shownRow));
        // The change signal carries a pointer to the page's own image, not a copy.
        QCOMPARE(p.changed.last().at(0).value<const QImage *>(), &p.page.image());
        // These stills' widths are already multiples of 4, so the shown size equals the file's
        // size.
        QCOMPARE(p.page.image().size(), QImageReader(path(rows.at(shownRow))).size());
    }

    // Showing the page and focusing the strip read nothing again.
    QVERIFY(p.show());
    p.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    p.strip()->setFocus();
    QTRY_VERIFY(p.strip()->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(p.changed.count(), loads);
    QCOMPARE(p.strip()->currentRow(), shownRow);
}

void TestEditingFrame::stripItems()
{
    Page p;
    QVERIFY(p.show());
    // Each row as it is appended: display text, tooltip, icon, size hint.
    QStringList appended;
    // Records each row as inserted, before any thumbnail arrives.
    connect(p.strip()->model(), &QAbstractItemModel::rowsInserted, &p.page,
            [&](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row) {
                    const QModelIndex index = p.strip()->model()->index(row, 0);
                    appended << QStringLiteral("%1|%2|%3|%4x%5")
                                    .arg(index.data(Qt::DisplayRole).toString(),
                                         index.data(Qt::ToolTipRole).toString(),
                                         index.data(Qt::DecorationRole).isNull() ? "no icon" : "icon")
                                    .arg(index.data(Qt::SizeHintRole).toSize().width())
                                    .arg(index.data(Qt::SizeHintRole).toSize().height());
                }
            });

    p.page.setItems(paths({"photo.jpg", "c.jpg"}), 0);
    // On insertion each row shows its name as text and tooltip, has no icon, and asks for 80 x 80.
    QCOMPARE(appended, QStringList({"photo.jpg|photo.jpg|no icon|80x80", "c.jpg|c.jpg|no icon|80x80"}));

    const auto hasThumbnail = [&p](int row) {
        return !p.strip()->item(row)->icon().isNull();
    };
    // Thumbnails come from a worker, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(hasThumbnail(0) && hasThumbnail(1), testsupport::kWorkWaitMs);
    const QListWidgetItem *photo = p.strip()->item(0);
    // Once the thumbnail arrives, the text is cleared, and the tooltip adds a CRLF and the file's
    // own size, unpadded.
    QCOMPARE(photo->text(), QString());
    QCOMPARE(photo->toolTip(), QStringLiteral("photo.jpg\r\n1001 x 500"));
    QCOMPARE(p.strip()->item(1)->toolTip(), QStringLiteral("c.jpg\r\n40 x 40"));
    QCOMPARE(photo->icon().availableSizes().value(0), QSize(240, 240));
    QCOMPARE(photo->data(Qt::UserRole + 2).toString(), path("photo.jpg"));
}

// Back waits for the thumbnails being read; what they hand back after
// that belongs to a list that is gone and must not reach the next one.
void TestEditingFrame::backWhileThumbnailsRead()
{
    Page p;
    QVERIFY(p.show());
    QSignalSpy finished(&p.page, &IQEditingFrame::editFinished);
    // A small file shown, so that the big ones are still being read.
    QStringList bigOnes{QStringLiteral("d.jpg")};
    for (int i = 0; i < 15; ++i)
        bigOnes << QStringLiteral("big%1.png").arg(i);
    p.page.setItems(paths(bigOnes), 0);

    // The click finishes at once: one editFinished, an empty strip, and no image anywhere.
    QTest::mouseClick(p.control<QPushButton>("backButton"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.strip()->count(), 0);
    QVERIFY(p.page.image().isNull());
    QVERIFY(!p.viewer()->hasImage());
    // No file, nothing to preview.
    p.edit("radioButton_3", Input::ClickIndicator, QString());
    QVERIFY(p.page.image().isNull());

    QStringList tooltips;
    // From here on, any tooltip update is recorded; a late result from the big files would show up
    // among them.
    connect(p.strip()->model(), &QAbstractItemModel::dataChanged, &p.page,
            [&](const QModelIndex &topLeft) { tooltips << topLeft.data(Qt::ToolTipRole).toString(); });
    p.page.setItems(paths({"a.jpg", "b.jpg", "c.jpg"}), 0);
    QTRY_VERIFY(!p.strip()->item(0)->icon().isNull() && !p.strip()->item(1)->icon().isNull()
                && !p.strip()->item(2)->icon().isNull());
    // Gives any stale worker results time to arrive.
    QTest::qWait(200);
    // The file name alone shows between the icon's and the tooltip's update.
    tooltips = tooltips.filter(QStringLiteral("\r\n"));
    tooltips.removeDuplicates();
    tooltips.sort();
    // Only the three new files' sizes appear.
    QCOMPARE(tooltips, QStringList({"a.jpg\r\n64 x 48", "b.jpg\r\n48 x 64", "c.jpg\r\n40 x 40"}));
    QCOMPARE(p.page.window()->windowTitle(), QStringLiteral("a.jpg"));
}

void TestEditingFrame::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("spoilAfterListing");

    QTest::newRow("garbage named .jpg") << "garbage.jpg" << false;
    // Listed as an animation, read as garbage: the reader opens, but its
    // first frame never decodes.
    QTest::newRow("GIF spoilt after listing") << "spoilt.gif" << true;
    QTest::newRow("GIF screen past the limit") << "screen.gif" << false;
    QTest::newRow("WebP canvas past the limit") << "canvas.webp" << false;
}

void TestEditingFrame::unreadableFile()
{
    QFETCH(QString, name);
    QFETCH(bool, spoilAfterListing);

    // Copied from a real GIF, so the file is listed as an animation before being overwritten.
    if (spoilAfterListing)
        QVERIFY(QFile::copy(path("anim1.gif"), path(name)));
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg", name, "anim2.gif"}), 0);
    if (spoilAfterListing)
        QVERIFY(writeGarbage(path(name)));
    QCOMPARE(p.text("sizeLabel"), QLatin1String(photoShown));

    p.strip()->setCurrentRow(1);
    // Selecting the unreadable file still emits a change, carrying a null image.
    QCOMPARE(p.changed.count(), 2);
    QCOMPARE(p.changed.last().at(0).value<const QImage *>(), &p.page.image());
    QVERIFY(p.page.image().isNull());
    QVERIFY(sourceOf(p.page).isNull());
    QVERIFY(!p.viewer()->hasImage());
    QCOMPARE(p.text("sizeLabel"), QString());
    QVERIFY(!p.enabled("iconButton"));
    QVERIFY(!p.enabled("exportButton"));
    QVERIFY(!p.frameControlsShown());

    // Nothing shown: an option change has nothing to render.
    p.edit("radioButton_3", Input::ClickIndicator, QString());
    QVERIFY(p.page.image().isNull());
    QVERIFY(!p.viewer()->hasImage());

    // An animation can be saved, not composed into an icon.
    p.strip()->setCurrentRow(2);
    QVERIFY(p.frameControlsShown());
    QVERIFY(p.enabled("exportButton"));
    QVERIFY(!p.enabled("iconButton"));

    // The photo again, read with the rotation set meanwhile.
    p.strip()->setCurrentRow(0);
    QVERIFY(p.enabled("exportButton"));
    QVERIFY(p.enabled("iconButton"));
    QVERIFY(!p.frameControlsShown());
    // The rotation chosen while nothing was shown applies to the reread photo, turning 1004 x 500
    // into 500 x 1004.
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("500 x 1004 Pix"));

    if (spoilAfterListing)
        QVERIFY(QFile::remove(path(name)));
}

// The frame controls are connected once however many animations follow
// each other: one click, one pause; one step, one frame.
void TestEditingFrame::twoAnimations()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"anim1.gif", "anim2.gif"}), 0);
    QVERIFY(p.frameControlsShown());
    // The duration label shows the frame count.
    QCOMPARE(p.text("durationLabel"), QStringLiteral("3"));
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("120 x 90 Pix"));

    // The delay as the reader tells it (the movie counts from its own clock).
    QSignalSpy durations(p.viewer(), SIGNAL(durationChanged(int,int)));
    p.strip()->setCurrentRow(1);
    QCOMPARE(p.changed.count(), 2);
    QCOMPARE(durations.count(), 1);
    QCOMPARE(p.text("positionLabel"), QString());
    QCOMPARE(p.text("durationLabel"), QStringLiteral("4"));
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("160 x 100 Pix"));
    QCOMPARE(fileOf(p.page, 1)->frameCount, 4);
    // The stored delay equals what the viewer reported, and it must exceed half of frameMs.
    QCOMPARE(fileOf(p.page, 1)->frameDelay, durations.at(0).at(0).toInt());
    QVERIFY(fileOf(p.page, 1)->frameDelay > frameMs / 2);
    // Four frames give slider positions 0 to 3.
    QCOMPARE(p.control<VideoSlider>("seekBar")->maximum(), 3);
    QVERIFY(p.enabled("exportButton"));
    QVERIFY(!p.enabled("iconButton"));

    // Frames going by while it plays are no pauses.
    const QString first = p.text("positionLabel");
    // A changing label proves playback, and the pause button still shows the pause icon.
    QTRY_VERIFY_WITH_TIMEOUT(p.text("positionLabel") != first, testsupport::kWorkWaitMs);
    QCOMPARE(iconPicture(p.control<QPushButton>("pauseButton")->icon()),
             iconPicture(QIcon(QStringLiteral(":/kv/icon/pause24.png"))));

    QSignalSpy paused(p.viewer(), SIGNAL(animationPaused(bool)));
    QTest::mouseClick(p.control<QPushButton>("pauseButton"), Qt::LeftButton);
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.at(0).at(0).toBool(), true);
    QCOMPARE(iconPicture(p.control<QPushButton>("pauseButton")->icon()),
             iconPicture(QIcon(QStringLiteral(":/kv/icon/play24.png"))));

    const QString before = p.text("positionLabel");
    // The label counts from 1, and an empty label means frame 0: a label of "2" gives frame 1.
    const int frame = before.isEmpty() ? 0 : before.toInt() - 1;
    QTest::mouseClick(p.control<QPushButton>("nextFrameButton"), Qt::LeftButton);
    // One step forward shows frame + 2 on the label and puts the slider at frame + 1.
    QCOMPARE(p.text("positionLabel"), QString::number(frame + 2));
    QCOMPARE(p.control<VideoSlider>("seekBar")->value(), frame + 1);
    QTest::mouseClick(p.control<QPushButton>("prevFrameButton"), Qt::LeftButton);
    QCOMPARE(p.text("positionLabel"), QString::number(frame + 1));
    // After stepping back, the page shows the original frame freshly rendered with the current
    // settings.
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(movieFrame(path("anim2.gif"), frame), settingsOf(p.page)), 0);
}

// Closing an animation signals the page; destroying the page while one
// plays must not reach a page half gone.
void TestEditingFrame::destroyWhilePlaying()
{
    // Held in a unique_ptr so the page can be destroyed while its animation runs.
    auto page = std::make_unique<IQEditingFrame>();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->setItems(paths({"fast.gif", "photo.jpg"}), 0);
    auto *position = page->findChild<QLabel *>(QStringLiteral("positionLabel"));
    // With 40 ms frames, seeing "2" and then "1" shows playback has wrapped around.
    QTRY_COMPARE_WITH_TIMEOUT(position->text(), QStringLiteral("2"), testsupport::kWorkWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(position->text(), QStringLiteral("1"), testsupport::kWorkWaitMs);
    // Destroying the page here must raise no connect warning, which init turned into failures.
    page.reset();
}

// ---------------------------------------------------------------- live preview

void TestEditingFrame::renameNeverRenders()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg"}), 0);
    // Lets the throttle interval pass after the read.
    QTest::qWait(350);
    const qint64 shown = p.page.image().cacheKey();

    p.edit("prefixEdit", Input::Type, QStringLiteral("x"));
    QCOMPARE(settingsOf(p.page).renamePrefix, QStringLiteral("x"));
    // An unchanged cache key means the rename did not replace the image.
    QCOMPARE(p.page.image().cacheKey(), shown);
}

void TestEditingFrame::editAfterPauseRenders_data()
{
    QTest::addColumn<bool>("renderFirst");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("argument");

    const struct {
        const char *name;
        const char *control;
        Input input;
        const char *argument;
    } edits[] = {
        {"rotate right", "radioButton_3", Input::ClickIndicator, ""},
        {"flip", "filpHChckBox", Input::ClickIndicator, ""},
        {"border width", "widthSpinBox", Input::Key, "Up"},
        {"resize width", "widthEdit", Input::Type, "500"},
        {"text", "plainTextEdit", Input::Type, "Hi"},
    };
    for (const auto &edit : edits) {
        for (bool renderFirst : {false, true}) {
            // Each edit runs twice: once as the first edit after the read, and once after a
            // previous render.
            QTest::addRow("%s, %s", edit.name, renderFirst ? "after a render" : "first after the read")
                << renderFirst << edit.control << edit.input << edit.argument;
        }
    }
}

// Every module renders when 350 ms have passed since the last rendering or
// since the read.
void TestEditingFrame::editAfterPauseRenders()
{
    QFETCH(bool, renderFirst);
    QFETCH(QString, control);
    QFETCH(Input, input);
    QFETCH(QString, argument);

    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg"}), 0);
    const QImage source = displayImage(path("photo.jpg"));
    QCOMPARE(sourceOf(p.page), source);
    if (renderFirst) {
        QTest::qWait(350);
        // This render opens a new throttle interval, which the wait below lets pass.
        p.edit("plainTextEdit", Input::Type, QStringLiteral("T"));
        VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(source, settingsOf(p.page)), 0);
    }
    QTest::qWait(350);
    const IQConvertSettings before = settingsOf(p.page);

    p.edit(qPrintable(control), input, argument);
    // The edit must really change a setting, or the comparison below would prove nothing.
    QVERIFY(!settingsDiff(before, settingsOf(p.page)).isEmpty());
    const QImage expected = freshRender(source, settingsOf(p.page));
    VELLUMIX_COMPARE_IMAGES(p.page.image(), expected, 0);
    // The size label follows the rendered size, not the source's size.
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("%1 x %2 Pix").arg(expected.width()).arg(expected.height()));
}

void TestEditingFrame::borderRightAfterTextIsDropped()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg"}), 0);
    const QImage source = displayImage(path("photo.jpg"));
    QTest::qWait(350);

    // Text, then border, within 250 ms: the border is stored, but the preview drops it, even 400
    // ms later.
    QElapsedTimer sinceText;
    sinceText.start();
    p.edit("plainTextEdit", Input::Type, QStringLiteral("A"));
    p.edit("widthSpinBox", Input::Key, QStringLiteral("Up"));
    if (sinceText.elapsed() >= 250)
        QSKIP("the two edits were too far apart on this machine to fall within the throttle");
    // Border width 1 means one Up key press from 0.
    QCOMPARE(settingsOf(p.page).borderWidth, 1);

    IQConvertSettings rendered = settingsOf(p.page);
    rendered.borderWidth = 0;
    const QImage withoutBorder = freshRender(source, rendered);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), withoutBorder, 0);
    QTest::qWait(400);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), withoutBorder, 0);
}

void TestEditingFrame::textRightAfterBorderRendersBoth()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg"}), 0);
    QTest::qWait(350);

    // In the opposite order, the preview must show both the border and the text.
    p.edit("widthSpinBox", Input::Key, QStringLiteral("Up"));
    p.edit("plainTextEdit", Input::Type, QStringLiteral("A"));
    QCOMPARE(settingsOf(p.page).borderWidth, 1);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(displayImage(path("photo.jpg")), settingsOf(p.page)), 0);
}

// On a paused animation the preview replaces the frame on screen and the
// animation stays open: the step buttons go on from there.
void TestEditingFrame::editOnPausedAnimation()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"anim1.gif"}), 0);
    QTest::mouseClick(p.control<QPushButton>("pauseButton"), Qt::LeftButton);
    const QString position = p.text("positionLabel");
    const int frame = position.isEmpty() ? 0 : position.toInt() - 1;

    p.edit("radioButton_3", Input::ClickIndicator, QString());
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(movieFrame(path("anim1.gif"), frame), settingsOf(p.page)), 0);
    // Rotation swaps the 120 x 90 frame to 90 x 120, both in the label and in the viewer.
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("90 x 120 Pix"));
    QCOMPARE(p.viewer()->currentImage().size(), QSize(90, 120));

    // Stepping renders the next frame with the same settings, and the controls stay.
    QTest::mouseClick(p.control<QPushButton>("nextFrameButton"), Qt::LeftButton);
    QCOMPARE(p.text("positionLabel"), QString::number(frame + 2));
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(movieFrame(path("anim1.gif"), frame + 1), settingsOf(p.page)), 0);
    QVERIFY(p.frameControlsShown());
}

void TestEditingFrame::presetResetsResize()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg"}), 0);
    const QImage source = displayImage(path("photo.jpg"));
    auto *widthEdit = p.control<QLineEdit>("widthEdit");
    p.edit("widthEdit", Input::Type, QStringLiteral("500"));
    // Typing 500 as the width makes the preview 500 wide.
    QCOMPARE(p.page.image().width(), 500);

    pickFromPopup(p.control<QComboBox>("presetComboBox"), QStringLiteral("Turn"));
    // Choosing the preset makes the settings match it exactly and clears the width field.
    QCOMPARE(settingsDiff(turnPreset, settingsOf(p.page)).join(QLatin1String("; ")), QString());
    QCOMPARE(widthEdit->text(), QString());
    QVERIFY(p.control<QRadioButton>("radioButton_3")->isChecked());
    const QImage turned = freshRender(source, turnPreset);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), turned, 0);
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("%1 x %2 Pix").arg(turned.width()).arg(turned.height()));

    // Waits past the throttle, so the flip renders at once.
    QTest::qWait(350);
    p.edit("filpHChckBox", Input::ClickIndicator, QString());
    QVERIFY(settingsOf(p.page).flipHorizontal);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(source, settingsOf(p.page)), 0);
}

void TestEditingFrame::presetOnAnimation_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("playing") << false;
    QTest::newRow("paused") << true;
}

// A preset changes the size of the frames here: the animation stays open
// under its controls either way. Paused, the frame on screen shows the
// preset at once; playing, the next frame does.
void TestEditingFrame::presetOnAnimation()
{
    QFETCH(bool, paused);

    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"anim1.gif"}), 0);
    if (paused)
        QTest::mouseClick(p.control<QPushButton>("pauseButton"), Qt::LeftButton);
    const QString position = p.text("positionLabel");
    const int frame = position.isEmpty() ? 0 : position.toInt() - 1;
    // The cache key shows whether a playing frame was re-rendered in place.
    const qint64 shown = p.page.image().cacheKey();

    pickFromPopup(p.control<QComboBox>("presetComboBox"), QStringLiteral("Turn"));
    QCOMPARE(settingsDiff(turnPreset, settingsOf(p.page)).join(QLatin1String("; ")), QString());
    if (paused) {
        const QImage turned = freshRender(movieFrame(path("anim1.gif"), frame), turnPreset);
        VELLUMIX_COMPARE_IMAGES(p.page.image(), turned, 0);
        QCOMPARE(p.text("sizeLabel"), QStringLiteral("%1 x %2 Pix").arg(turned.width()).arg(turned.height()));
        // Paused, the preset shows on the current frame, and one step moves playback on.
        QTest::mouseClick(p.control<QPushButton>("nextFrameButton"), Qt::LeftButton);
    } else if (p.text("positionLabel") == position) {
        // Playing and still on the same frame, the image must be left alone.
        QCOMPARE(p.page.image().cacheKey(), shown);
    }

    // Either way, the next frame shows the preset.
    QTRY_COMPARE_WITH_TIMEOUT(p.text("positionLabel"), QString::number(frame + 2), testsupport::kWorkWaitMs);
    QVERIFY(p.frameControlsShown());
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(movieFrame(path("anim1.gif"), frame + 1), turnPreset), 0);
}

void TestEditingFrame::beforeAfterButton_data()
{
    QTest::addColumn<bool>("releaseOutside");
    QTest::newRow("released over the button") << false;
    QTest::newRow("released outside the button") << true;
}

void TestEditingFrame::beforeAfterButton()
{
    QFETCH(bool, releaseOutside);

    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"photo.jpg"}), 0);
    const QImage source = displayImage(path("photo.jpg"));
    QTest::qWait(350);
    p.edit("radioButton_3", Input::ClickIndicator, QString());
    const QImage preview = freshRender(source, settingsOf(p.page));
    VELLUMIX_COMPARE_IMAGES(p.page.image(), preview, 0);

    auto *button = p.control<QPushButton>("baButn");
    // While pressed, the button shows the unedited source and its size, with the pressed icon.
    QTest::mousePress(button, Qt::LeftButton);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), source, 0);
    QCOMPARE(p.text("sizeLabel"), QLatin1String(photoShown));
    QCOMPARE(iconPicture(button->icon()), iconPicture(QIcon(QStringLiteral(":/kv/icon/icon_viewN.png"))));

    // Releasing, over the button or at (-40, -40) outside it, restores the preview and its rotated
    // size.
    QTest::mouseRelease(button, Qt::LeftButton, {}, releaseOutside ? QPoint(-40, -40) : button->rect().center());
    VELLUMIX_COMPARE_IMAGES(p.page.image(), preview, 0);
    QCOMPARE(p.text("sizeLabel"), QStringLiteral("500 x 1004 Pix"));
    QCOMPARE(iconPicture(button->icon()), iconPicture(QIcon(QStringLiteral(":/kv/icon/icon_view.png"))));
    // The button must not stay down after a release outside it.
    QVERIFY(!button->isDown());
}

// While an animation plays, an edit shows from the next frame on.
void TestEditingFrame::editWhilePlaying()
{
    Page p;
    QVERIFY(p.show());
    p.page.setItems(paths({"anim1.gif"}), 0);
    const qint64 shown = p.page.image().cacheKey();

    p.edit("plainTextEdit", Input::Type, QStringLiteral("Hi"));
    // If still on the first frame, the edit has not replaced the image.
    if (p.text("positionLabel").isEmpty())
        QCOMPARE(p.page.image().cacheKey(), shown);

    // The second frame, index 1, is the first to carry the text.
    QTRY_COMPARE_WITH_TIMEOUT(p.text("positionLabel"), QStringLiteral("2"), testsupport::kWorkWaitMs);
    VELLUMIX_COMPARE_IMAGES(p.page.image(), freshRender(movieFrame(path("anim1.gif"), 1), settingsOf(p.page)), 0);
    QCOMPARE(settingsOf(p.page).watermarkText, QStringLiteral("Hi"));
}

VELLUMIX_TEST_MAIN(TestEditingFrame)
#include "tst_editingframe.moc"
