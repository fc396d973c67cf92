// The live-preview engine: which stages resample the image and which only
// re-paint the overlays on the cached geometry result. The conversion engine's
// own process() is the reference for what a full rendering looks like.
#include "iqrtconvertengine.h"

#include "imagecompare.h"
#include "iqconvertsettings.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QPainter>

#include <functional>

namespace {

// Four differently coloured quadrants of unequal size, so every rotation and
// flip gives a different picture.
QImage quadrants(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(220, 30, 30));
    QPainter painter(&image);
    const int w = size.width() / 3;
    const int h = size.height() / 4;
    painter.fillRect(QRect(w, 0, size.width() - w, h), QColor(30, 200, 30));
    painter.fillRect(QRect(0, h, w, size.height() - h), QColor(30, 30, 220));
    painter.fillRect(QRect(w, h, size.width() - w, size.height() - h), QColor(230, 230, 40));
    return image;
}

// Rotated right, resized to 60 wide, a white border of 4 pixels; the
// resolution would be set by a conversion, never by the preview.
IQConvertSettings previewSettings()
{
    IQConvertSettings settings;
    settings.rotateEnabled = true;
    settings.rotateMode = RotateRight;
    settings.flipHorizontal = true;
    settings.resizeEnabled = true;
    settings.resizeMode = ResizeByWidth;
    settings.resizeWidth = 60;
    settings.resolutionDpi = 300;
    settings.borderEnabled = true;
    settings.borderWidth = 4;
    settings.borderColor = Qt::white;
    return settings;
}

QImage converted(const QImage &source, IQConvertSettings settings)
{
    return IQConvertEngine(&settings).process(source);
}

constexpr int dotsPerMeterAt300Dpi = 11811;

} // namespace

class TestRTConvertEngine : public QObject
{
    Q_OBJECT

private slots:
    void renderWithoutSource_data();
    void renderWithoutSource();
    void firstRenderIsFull_data();
    void firstRenderIsFull();
    void overlayStagesKeepGeometry_data();
    void overlayStagesKeepGeometry();
    void geometryStagesRerender_data();
    void geometryStagesRerender();
    void rendersLeaveEarlierResultsAlone();
};

void TestRTConvertEngine::renderWithoutSource_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("nullSourceSet");

    QTest::newRow("30, nothing set") << 30 << false;
    QTest::newRow("16, nothing set") << 16 << false;
    QTest::newRow("30, null source set") << 30 << true;
}

void TestRTConvertEngine::renderWithoutSource()
{
    QFETCH(int, stage);
    QFETCH(bool, nullSourceSet);
    IQConvertSettings settings = previewSettings();
    IQRTConvertEngine engine(&settings);
    if (nullSourceSet)
        engine.setSourceImage(QImage());
    QVERIFY(engine.render(stage).isNull());
    QVERIFY(engine.render(16).isNull());
}

void TestRTConvertEngine::firstRenderIsFull_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("earlierSource"); // the engine rendered another image before

    for (int stage : {2, 4, 8, 16, 30, 0, 3}) {
        QTest::addRow("stage %d on a new engine", stage) << stage << false;
        QTest::addRow("stage %d after another image", stage) << stage << true;
    }
}

// Whatever the stage, the first rendering after a source was set rotates,
// flips and resizes it, as a conversion would, but without the resolution.
void TestRTConvertEngine::firstRenderIsFull()
{
    QFETCH(int, stage);
    QFETCH(bool, earlierSource);
    IQConvertSettings settings = previewSettings();
    IQRTConvertEngine engine(&settings);
    if (earlierSource) {
        engine.setSourceImage(quadrants(QSize(50, 50)));
        QVERIFY(!engine.render(30).isNull());
    }
    const QImage source = quadrants(QSize(121, 80));
    engine.setSourceImage(source);

    const QImage preview = engine.render(stage);
    QCOMPARE(preview.size(), QSize(60, 91));
    VELLUMIX_COMPARE_IMAGES(preview, converted(source, settings), 1);
    QVERIFY(preview.dotsPerMeterX() != dotsPerMeterAt300Dpi);
    QVERIFY(preview.dotsPerMeterY() != dotsPerMeterAt300Dpi);
}

void TestRTConvertEngine::overlayStagesKeepGeometry_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("borderOn");

    for (int stage : {16, 8, 0, 3, 1000}) {
        QTest::addRow("stage %d, border recoloured", stage) << stage << true;
        QTest::addRow("stage %d, border switched off", stage) << stage << false;
    }
}

// After a full rendering, an overlay stage paints the new overlays on the
// cached geometry: a rotation changed in the record meanwhile (with no stage
// 4 rendering) does not show, and an overlay switched off is gone, not left
// over from the rendering before.
void TestRTConvertEngine::overlayStagesKeepGeometry()
{
    QFETCH(int, stage);
    QFETCH(bool, borderOn);
    IQConvertSettings settings = previewSettings();
    IQRTConvertEngine engine(&settings);
    const QImage source = quadrants(QSize(121, 80));
    engine.setSourceImage(source);
    QVERIFY(!engine.render(30).isNull());

    settings.borderEnabled = borderOn;
    settings.borderColor = QColor(255, 0, 0, 128);
    IQConvertSettings expectedSettings = settings;
    settings.rotateMode = RotateLeft;

    const QImage preview = engine.render(stage);
    VELLUMIX_COMPARE_IMAGES(preview, converted(source, expectedSettings), 1);
    // Rendered twice in a row, the overlays are not painted over each other.
    VELLUMIX_COMPARE_IMAGES(engine.render(stage), preview, 0);
}

void TestRTConvertEngine::geometryStagesRerender_data()
{
    QTest::addColumn<int>("stage");

    QTest::newRow("resize, 2") << 2;
    QTest::newRow("rotate or flip, 4") << 4;
    QTest::newRow("everything, 30") << 30;
}

// Stages 2, 4 and 30 start again from the source: a changed rotation shows,
// and a following overlay stage builds on that new geometry.
void TestRTConvertEngine::geometryStagesRerender()
{
    QFETCH(int, stage);
    IQConvertSettings settings = previewSettings();
    IQRTConvertEngine engine(&settings);
    const QImage source = quadrants(QSize(121, 80));
    engine.setSourceImage(source);
    QVERIFY(!engine.render(16).isNull());
    QVERIFY(!engine.render(16).isNull());

    settings.rotateMode = RotateLeft;
    settings.flipHorizontal = false;
    settings.resizeWidth = 40;
    const QImage expected = converted(source, settings);
    QCOMPARE(expected.size(), QSize(40, 61));
    VELLUMIX_COMPARE_IMAGES(engine.render(stage), expected, 1);

    settings.borderColor = Qt::black;
    VELLUMIX_COMPARE_IMAGES(engine.render(16), converted(source, settings), 1);
}

// A run of edits as on the editing page, on a picture large enough for the
// engine to recycle its buffers: every preview equals a conversion of the
// same settings, and no later render, nor the engine's end, changes a preview
// somebody still holds.
void TestRTConvertEngine::rendersLeaveEarlierResultsAlone()
{
    IQConvertSettings settings = previewSettings();
    settings.rotateMode = RotateNone;
    settings.resizeWidth = 800;
    settings.watermarkText = QStringLiteral("Vellumix");
    const QImage source = quadrants(QSize(1001, 701));

    const QList<QPair<int, std::function<void()>>> edits = {
        {30, [] {}},
        {16, [&] { settings.watermarkText = QStringLiteral("Vellumix 2"); }},
        {16, [&] { settings.borderColor = QColor(0, 0, 255, 128); }},
        {4, [&] { settings.rotateMode = RotateRight; }},
        {16, [&] { settings.textColor = Qt::red; }},
        {2, [&] { settings.resizeWidth = 900; }},
        {16, [&] { settings.borderWidth = 12; }},
        {16, [&] { settings.watermarkText = QStringLiteral("V"); }},
        {16, [&] { settings.borderEnabled = false; }},
    };
    // Every other preview with a copy made at once; the rest are let go,
    // as the page lets go of a preview it no longer shows.
    QList<QPair<QImage, QImage>> held;
    {
        IQRTConvertEngine engine(&settings);
        engine.setSourceImage(source);
        for (int i = 0; i < edits.size(); ++i) {
            edits[i].second();
            const QImage preview = engine.render(edits[i].first);
            VELLUMIX_COMPARE_IMAGES(preview, converted(source, settings), 0);
            for (const auto &[earlier, copy] : held)
                VELLUMIX_COMPARE_IMAGES(earlier, copy, 0);
            if (i % 2 == 0)
                held.append({preview, preview.copy()});
            // The engine's idle work between edits.
            QCoreApplication::processEvents();
        }
    }
    for (const auto &[earlier, copy] : held)
        VELLUMIX_COMPARE_IMAGES(earlier, copy, 0);
}

VELLUMIX_TEST_MAIN(TestRTConvertEngine)
#include "tst_rtconvertengine.moc"
