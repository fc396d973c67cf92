/*
 * Runs Qt Test checks on BAImageViewerWidget, a before/after view whose layout holds two
 * GraphicsImageViewer children. The Comparison fixture builds the widget at a fixed size and picks
 * the viewers out of layout slots 0 and 1. Its splitWith helper turns split view on, hands the
 * widget two pictures and fits them. The tests then cover the viewers' geometry, which pixmaps the
 * widget keeps, replacing one side, and zoom and scroll carried from one viewer to the other. They
 * also check alignment when split view comes on, a hidden widget that syncs nothing, and zoom
 * commands under interaction toggled off and on.
 */
#include "testsupport.h"

#include "baimageviewerwidget.h"
#include "graphicsimageviewer.h"

#include <QLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSignalSpy>

namespace {

// Returns a new heap pixmap filled with one colour; each caller decides whether it deletes the
// pixmap or hands it to the widget.
QPixmap *picture(const QSize &size, const QColor &color)
{
    auto *image = new QPixmap(size);
    image->fill(color);
    return image;
}

// The scroll position as raw scroll-bar values, so two viewers can be compared point for point.
QPoint position(const GraphicsImageViewer *viewer)
{
    return QPoint(viewer->horizontalScrollBar()->value(), viewer->verticalScrollBar()->value());
}

// The widget at 801 x 401 (two viewers of 399 x 399) with its viewers as the layout holds them: the
// second on the left, the main one on the right.
struct Comparison
{
    // Declared before the two viewer pointers on purpose: members are initialised in declaration
    // order, and both pointers read this widget's layout.
    BAImageViewerWidget widget;
    // Taken from layout slot 0 through qobject_cast, so it is null if that item is not a
    // GraphicsImageViewer; layoutOfTheViewers checks both pointers.
    GraphicsImageViewer *second;
    GraphicsImageViewer *main;

    // Passing false leaves the widget never shown, which hiddenWidgetSyncsNothing relies on.
    explicit Comparison(bool show = true)
        : second(qobject_cast<GraphicsImageViewer *>(widget.layout()->itemAt(0)->widget()))
        , main(qobject_cast<GraphicsImageViewer *>(widget.layout()->itemAt(1)->widget()))
    {
        // The width works out as 1 + 399 + 1 + 399 + 1 = 801: a one-pixel margin, the second
        // viewer, a one-pixel gap, the main viewer and a margin, as layoutOfTheViewers asserts.
        widget.resize(801, 401);
        if (show)
            widget.show();
    }

    // Split view on, the same size of picture on both sides.
    bool splitWith(const QSize &before, const QSize &after)
    {
        // Returning false lets the caller's QVERIFY fail before any picture is created.
        if (!QTest::qWaitForWindowExposed(&widget))
            return false;
        widget.setSplitView(true);
        QPixmap *first = picture(before, Qt::blue);
        // The first pixmap stays the caller's and is deleted next; the second pointer is handed
        // over without being deleted here.
        const bool shown = widget.showImages(first, picture(after, Qt::red));
        delete first;
        // Both viewers at their final size, fitted there.
        QCoreApplication::processEvents();
        widget.setFitMode(FitWindow);
        // Also requires a visible second viewer of equal width, so a split layout that did not
        // settle fails the caller's QVERIFY.
        return shown && second->isVisible() && second->width() == main->width();
    }
};

} // namespace

class TestBeforeAfter : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfTheViewers();
    // Each _data slot fills the rows for the test slot of the same name.
    void ownership_data();
    void ownership();
    void oneSideTakesItsPixmap_data();
    void oneSideTakesItsPixmap();
    void zoomFollows_data();
    void zoomFollows();
    void scrollFollows_data();
    void scrollFollows();
    void splitViewAligns();
    void hiddenWidgetSyncsNothing();
    void commandsReachEachViewerOnce_data();
    void commandsReachEachViewerOnce();
};

void TestBeforeAfter::layoutOfTheViewers()
{
    Comparison comparison;
    QVERIFY(comparison.second && comparison.main);
    QVERIFY(comparison.splitWith(QSize(600, 400), QSize(600, 400)));
    QVERIFY(comparison.second->x() < comparison.main->x());
    // Exactly one pixel between the second viewer's right edge and the main viewer's left edge.
    QCOMPARE(comparison.main->x() - (comparison.second->x() + comparison.second->width()), 1);
    QCOMPARE(comparison.second->x(), 1);

    // Without split view the main viewer takes the whole row.
    comparison.widget.setSplitView(false);
    QVERIFY(!comparison.second->isVisible());
    QVERIFY(comparison.main->isVisible());
    // Polled, because the relayout after hiding arrives through events; 799 is 801 less a
    // one-pixel margin on each side.
    QTRY_COMPARE(comparison.main->width(), 799);
}

void TestBeforeAfter::ownership_data()
{
    QTest::addColumn<int>("firstKind");  // 0 null pointer, 1 empty pixmap, 2 picture
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<bool>("shown");

    // Only the row with two real pictures succeeds; a null pointer or an empty pixmap on either
    // side makes the whole call fail.
    QTest::newRow("both") << 2 << 2 << true;
    QTest::newRow("first null") << 0 << 2 << false;
    QTest::newRow("second null") << 2 << 0 << false;
    QTest::newRow("first empty") << 1 << 2 << false;
    QTest::newRow("second empty") << 2 << 1 << false;
}

// Under the sanitizers a pixmap taken twice or never freed shows here.
void TestBeforeAfter::ownership()
{
    QFETCH(int, firstKind);
    QFETCH(int, secondKind);
    QFETCH(bool, shown);

    const auto make = [](int kind, const QColor &color) -> QPixmap * {
        return kind == 0 ? nullptr : kind == 1 ? new QPixmap : picture(QSize(120, 80), color);
    };
    QPixmap *first = make(firstKind, Qt::blue);
    QPixmap *second = make(secondKind, Qt::red);
    {
        Comparison comparison;
        QVERIFY(QTest::qWaitForWindowExposed(&comparison.widget));
        QCOMPARE(comparison.widget.showImages(first, second), shown);
        // `first` stays the caller's, whatever the answer.
        delete first;
        // On failure the second pixmap is still the caller's, and neither side shows anything.
        if (!shown) {
            delete second;
            QVERIFY(comparison.widget.currentImage(true).isNull());
            QVERIFY(comparison.widget.currentImage(false).isNull());
            return;
        }
        // currentImage(true) is the picture passed second (red) and currentImage(false) the one
        // passed first (blue), as the pixel checks below confirm.
        const QImage after = comparison.widget.currentImage(true);
        const QImage before = comparison.widget.currentImage(false);
        QCOMPARE(after.size(), QSize(120, 80));
        QCOMPARE(before.size(), QSize(120, 80));
        QCOMPARE(after.pixelColor(60, 40), QColor(Qt::red));
        QCOMPARE(before.pixelColor(60, 40), QColor(Qt::blue));
        QCOMPARE(comparison.widget.sourceSize(), QSize(120, 80));
    }
}

void TestBeforeAfter::oneSideTakesItsPixmap_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("kind");  // 0 null pointer, 1 empty pixmap, 2 green picture
    QTest::addColumn<bool>("changes");

    // Only kind 2 changes the picture; the null and empty rows must leave the old one in place.
    QTest::newRow("main, shown") << true << true << 2 << true;
    QTest::newRow("second, updated") << false << false << 2 << true;
    QTest::newRow("main, empty pixmap") << true << true << 1 << false;
    QTest::newRow("second, empty pixmap updated") << false << false << 1 << false;
    QTest::newRow("second, null pointer") << false << true << 0 << false;
}

// The widget takes whatever pointer it is given: the test deletes nothing.
void TestBeforeAfter::oneSideTakesItsPixmap()
{
    QFETCH(bool, main);
    QFETCH(bool, show);
    QFETCH(int, kind);
    QFETCH(bool, changes);

    Comparison comparison;
    QVERIFY(comparison.splitWith(QSize(1000, 1000), QSize(1000, 1000)));
    // A zoom that differs from the fitted scale, so the last check can tell a refit from a kept
    // zoom.
    comparison.widget.slotZoom(1.5);
    QPixmap *image = kind == 0 ? nullptr : kind == 1 ? new QPixmap : picture(QSize(1000, 1000), Qt::green);
    const QColor before = comparison.widget.currentImage(main).pixelColor(500, 500);

    if (main)
        comparison.widget.showMainImage(image, show);
    else
        comparison.widget.showSecondImage(image, show);

    const QColor now = comparison.widget.currentImage(main).pixelColor(500, 500);
    QCOMPARE(now, changes ? QColor(Qt::green) : before);
    // Shown anew fits the picture; updated keeps the zoom.
    QCOMPARE((main ? comparison.main : comparison.second)->scale() == 1.5, !(changes && show));
}

void TestBeforeAfter::zoomFollows_data()
{
    QTest::addColumn<bool>("fromMain");

    QTest::newRow("main zoomed") << true;
    QTest::newRow("second zoomed") << false;
}

void TestBeforeAfter::zoomFollows()
{
    QFETCH(bool, fromMain);

    Comparison comparison;
    QVERIFY(comparison.splitWith(QSize(1000, 1000), QSize(1000, 1000)));
    GraphicsImageViewer *zoomed = fromMain ? comparison.main : comparison.second;
    GraphicsImageViewer *other = fromMain ? comparison.second : comparison.main;
    QSignalSpy scales(&comparison.widget, &BAImageViewerWidget::scaleChanged);
    QSignalSpy otherScales(other, &GraphicsImageViewer::scaleChanged);

    // As the wheel or a right drag on one viewer would.
    zoomed->zoom(1.5f);

    // zoom() sets an absolute scale here: starting from a fitted scale below 1, the result is
    // exactly 1.5, not a multiple of the fit.
    QCOMPARE(zoomed->scale(), 1.5);
    QCOMPARE(other->scale(), 1.5);
    QCOMPARE(scales.count(), 1);
    QCOMPARE(scales.at(0).at(0).toDouble(), 1.5);
    // The follower takes the new scale without emitting scaleChanged itself; only the widget
    // reports, once.
    QCOMPARE(otherScales.count(), 0);
    QCOMPARE(comparison.widget.scale(), 1.5);
}

void TestBeforeAfter::scrollFollows_data()
{
    QTest::addColumn<bool>("fromMain");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("otherReaches");

    // The after picture is twice the size of the before one: the second
    // viewer runs out of room first.
    QTest::newRow("main, within the second's room") << true << 40 << true;
    // At scale 1 the second viewer's range spans less than 600 - 399 = 201 pixels, the main
    // viewer's nearly 800: a 40-pixel move fits inside both, a 300-pixel one overruns the second.
    QTest::newRow("main, past the second's edge") << true << 300 << false;
    QTest::newRow("second") << false << 40 << true;
}

void TestBeforeAfter::scrollFollows()
{
    QFETCH(bool, fromMain);
    QFETCH(int, distance);
    QFETCH(bool, otherReaches);

    Comparison comparison;
    QVERIFY(comparison.splitWith(QSize(600, 600), QSize(1200, 1200)));
    comparison.widget.slotZoom(1.0);
    QCOMPARE(comparison.second->scale(), 1.0);
    GraphicsImageViewer *moved = fromMain ? comparison.main : comparison.second;
    GraphicsImageViewer *other = fromMain ? comparison.second : comparison.main;
    const QPoint target = position(moved) + QPoint(distance, distance);
    QSignalSpy movedReports(moved, &GraphicsImageViewer::positionChanged);

    moved->scrollToPosition(target.x(), target.y());

    QCOMPARE(position(moved), target);
    if (otherReaches) {
        QCOMPARE(position(other), target);
    } else {
        // Stopped at its own edge, which does not pull the main viewer back.
        QVERIFY(position(other).x() < target.x());
        QVERIFY(position(other).y() < target.y());
    }
    // The spy listens to the moved viewer only, and the single scrollToPosition call must produce
    // exactly two reports.
    QCOMPARE(movedReports.count(), 2);
}

void TestBeforeAfter::splitViewAligns()
{
    Comparison comparison;
    QVERIFY(QTest::qWaitForWindowExposed(&comparison.widget));
    QPixmap *first = picture(QSize(1000, 1000), Qt::blue);
    QVERIFY(comparison.widget.showImages(first, picture(QSize(1000, 1000), Qt::red)));
    delete first;
    // At scale 2 a 1000-pixel picture is larger than either viewport, so both viewers have room to
    // scroll apart.
    comparison.widget.slotZoom(2.0);
    // Moved while nothing listened, as a hidden viewer can be.
    {
        // Blocks the second viewer's signals until the end of the block, so its move reaches
        // nothing else and the positions are left apart.
        const QSignalBlocker quiet(comparison.second);
        comparison.second->scrollToPosition(position(comparison.main).x() - 200,
                                            position(comparison.main).y() + 150);
    }
    QVERIFY(position(comparison.second) != position(comparison.main));

    // Split view is still off at this point; turning it on must copy the main viewer's position
    // onto the second.
    comparison.widget.setSplitView(true);

    QVERIFY(comparison.widget.isSplitView());
    QVERIFY(comparison.second->isVisible());
    QCOMPARE(position(comparison.second), position(comparison.main));
}

void TestBeforeAfter::hiddenWidgetSyncsNothing()
{
    // Never shown, so the zoom and scroll below must not reach the second viewer or raise the
    // widget's signals.
    Comparison comparison(false);
    QPixmap *first = picture(QSize(1000, 1000), Qt::blue);
    QVERIFY(comparison.widget.showImages(first, picture(QSize(1000, 1000), Qt::red)));
    delete first;
    const double secondScale = comparison.second->scale();
    const QPoint secondPosition = position(comparison.second);
    QSignalSpy scales(&comparison.widget, &BAImageViewerWidget::scaleChanged);
    QSignalSpy ranges(&comparison.widget, &BAImageViewerWidget::scaleRangeChanged);

    comparison.main->zoom(3.0f);
    comparison.main->scrollToPosition(position(comparison.main).x() + 100, position(comparison.main).y() + 100);

    QCOMPARE(comparison.main->scale(), 3.0);
    QCOMPARE(comparison.second->scale(), secondScale);
    QCOMPARE(position(comparison.second), secondPosition);
    QCOMPARE(scales.count(), 0);
    QCOMPARE(ranges.count(), 0);
}

void TestBeforeAfter::commandsReachEachViewerOnce_data()
{
    QTest::addColumn<QString>("command");
    // 0 on, 1 off, 2 off and on twice.
    QTest::addColumn<int>("interaction");
    // Before the command: fitted, or zoomed to 2.
    QTest::addColumn<bool>("zoomedFirst");
    // "fit", "fit x 1.2" or "2".
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("emitted");

    QTest::newRow("zoom in") << "zoom in" << 0 << false << "fit x 1.2" << 1;
    QTest::newRow("zoom in, signal emitted directly") << "emit zoom in" << 0 << false << "fit x 1.2" << 1;
    QTest::newRow("zoom in, interaction on twice") << "zoom in" << 2 << false << "fit x 1.2" << 1;
    // With interaction off, zoom in is ignored: the scale stays at the fit and nothing is emitted.
    QTest::newRow("zoom in, interaction off") << "zoom in" << 1 << false << "fit" << 0;
    QTest::newRow("fit window") << "fit window" << 0 << true << "fit" << 1;
    QTest::newRow("fit window, interaction off") << "fit window" << 1 << true << "2" << 0;
    QTest::newRow("zoom to 2") << "zoom 2" << 0 << false << "2" << 1;
    // An explicit slotZoom is not gated by interaction: it still applies and emits once.
    QTest::newRow("zoom to 2, interaction off") << "zoom 2" << 1 << false << "2" << 1;
    QTest::newRow("zoom to 2, interaction on twice") << "zoom 2" << 2 << false << "2" << 1;
}

void TestBeforeAfter::commandsReachEachViewerOnce()
{
    QFETCH(QString, command);
    QFETCH(int, interaction);
    QFETCH(bool, zoomedFirst);
    QFETCH(QString, expected);
    QFETCH(int, emitted);

    Comparison comparison;
    QVERIFY(comparison.splitWith(QSize(1000, 1000), QSize(1000, 1000)));
    const double fit = comparison.main->scale();
    // 1000-pixel pictures in 399-pixel viewers fit below scale 1.
    QVERIFY(fit < 1.0);
    QCOMPARE(comparison.second->scale(), fit);
    if (zoomedFirst)
        comparison.widget.slotZoom(2.0);
    if (interaction > 0)
        comparison.widget.disableInteraction();
    // One disable followed by two enables must act like a single enable: the "on twice" rows
    // expect the same scale and a single scaleChanged as the plain rows.
    if (interaction > 1) {
        comparison.widget.enableInteraction();
        comparison.widget.enableInteraction();
    }
    QCOMPARE(comparison.widget.isInteractionEnabled(), interaction != 1);
    QSignalSpy scales(&comparison.widget, &BAImageViewerWidget::scaleChanged);

    if (command == QLatin1String("zoom in"))
        comparison.widget.slotZoomIn();
    else if (command == QLatin1String("emit zoom in"))
        emit comparison.widget.zoomIn();
    else if (command == QLatin1String("fit window"))
        comparison.widget.setFitMode(FitWindow);
    else
        comparison.widget.slotZoom(2.0);

    // Zoom in multiplies by 1.2 in float precision, so the expectation is rounded through float; a
    // fit of 0.5, for example, becomes float(0.6) for an exact QCOMPARE.
    const double scale = expected == QLatin1String("fit")         ? fit
                         : expected == QLatin1String("fit x 1.2") ? double(float(fit * 1.2))
                                                                   : 2.0;
    QCOMPARE(comparison.main->scale(), scale);
    QCOMPARE(comparison.second->scale(), scale);
    QCOMPARE(scales.count(), emitted);
    if (emitted > 0)
        QCOMPARE(scales.last().at(0).toDouble(), scale);
}

VELLUMIX_TEST_MAIN(TestBeforeAfter)
#include "tst_beforeafter.moc"
