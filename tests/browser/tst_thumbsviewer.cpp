#include "testsupport.h"

#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"

#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

// What the items of one list have read, in order, by their number.
struct Reads
{
    QList<int> rows;
    std::function<void(int)> onRead; // runs inside the read
};

// An item that reads no file: it counts its reads and hands back a plain 4:3
// picture fitted into the box, or nothing when broken.
class CountingItem : public IQFileItem
{
public:
    CountingItem(int number, std::shared_ptr<Reads> reads, bool broken = false)
        : IQFileItem(QStringLiteral("/nowhere/item%1.png").arg(number, 4, 10, QLatin1Char('0')))
        , number(number)
        , reads(std::move(reads))
        , broken(broken)
    {
    }

    QImage thumbnail(const QSize &box) const override
    {
        reads->rows << number;
        if (reads->onRead)
            reads->onRead(number);
        if (broken)
            return QImage();
        QImage picture(QSize(400, 300).scaled(box, Qt::KeepAspectRatio), QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        return picture;
    }
    QString displayName() const override { return fileName(); }

    const int number;

private:
    std::shared_ptr<Reads> reads;
    bool broken;
};

QList<int> range(int first, int last, int step = 1)
{
    QList<int> rows;
    for (int row = first; step > 0 ? row <= last : row >= last; row += step)
        rows << row;
    return rows;
}

QStringList names(const IQThumbnailItemList &items)
{
    QStringList list;
    for (const auto &item : items)
        list << item->displayName();
    return list;
}

QImage decoration(const QStandardItem *row)
{
    const QIcon icon = qvariant_cast<QIcon>(row->data(Qt::DecorationRole));
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage();
}

// The first pixel, in reading order, whose alpha differs from "opaque inside
// the rectangle, transparent elsewhere"; empty when there is none.
QString alphaMismatch(const QImage &tile, const QRect &opaque)
{
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const int expected = opaque.contains(x, y) ? 255 : 0;
            if (qAlpha(tile.pixel(x, y)) != expected)
                return QStringLiteral("alpha %1 at (%2, %3)").arg(qAlpha(tile.pixel(x, y))).arg(x).arg(y);
        }
    }
    return QString();
}

// A shown list of counting items, 960 pixels wide, so high that three lines
// of tiles show whole and the fourth only in part.
struct ShownList
{
    IQThumbsViewer list;
    std::shared_ptr<Reads> reads = std::make_shared<Reads>();
    IQThumbnailItemList items;
    int columns = 0;
    int pitch = 0; // from one line of tiles to the next

    explicit ShownList(int count)
    {
        const int spacing = list.fontMetrics().height();
        const int rowHeight = IQThumbsViewer::defaultIconSide + int(1.5 * spacing);
        pitch = rowHeight + spacing;
        const int viewportHeight = spacing + 3 * pitch + pitch / 2;
        list.setFixedSize(960, viewportHeight + 2 * list.frameWidth());
        list.show();
        // The direction of loading follows the previous scroll value, which
        // every list shares: start from the top.
        list.loadVisibleThumbs(0);
        for (int i = 0; i < count; ++i)
            items << std::make_shared<CountingItem>(i, reads);
    }

    bool add()
    {
        if (!QTest::qWaitForWindowExposed(&list))
            return false;
        list.addItems(items);
        QCoreApplication::processEvents();
        const QRect first = list.visualRect(list.model()->index(0, 0));
        while (columns < list.model()->rowCount() && list.visualRect(list.model()->index(columns, 0)).y() == first.y())
            ++columns;
        // The layout the tests count lines by.
        const bool oneLine = columns == list.model()->rowCount();
        return list.viewport()->height() > 3 * pitch
            && (oneLine || list.visualRect(list.model()->index(columns, 0)).y() - first.y() == pitch);
    }

    // Scrolls so that line `line` is cut in half at the top.
    void scrollToLine(int line)
    {
        list.verticalScrollBar()->setValue(line * pitch + pitch / 2);
        QCoreApplication::processEvents();
    }

    bool loaded(int row) const { return list.standardItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool(); }
};

} // namespace

class TestThumbsViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsNearTheViewport();
    void scrollingInsideAPassRestartsIt();
    void tiles();
    void firstRowSelectedAfterAdding();
    void doubleClick_data();
    void doubleClick();
    void wheel_data();
    void wheel();
    void removeSelected_data();
    void removeSelected();
    void removalInsideARemoval();
    void rowWithoutItem();
    void emptyList();
    void filterAndOrder();

private:
    QTemporaryDir dir;
};

void TestThumbsViewer::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(30, 110, 200));
    QVERIFY(photo.save(dir.filePath("photo.png")));
    QImage loading(40, 40, QImage::Format_ARGB32);
    loading.fill(Qt::yellow);
    QVERIFY(loading.save(dir.filePath("loading.png")));
    QImage error(40, 40, QImage::Format_ARGB32);
    error.fill(Qt::magenta);
    QVERIFY(error.save(dir.filePath("error.png")));
    QFile garbage(dir.filePath("garbage.jpg"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(500, 'x'));
}

// Three whole lines of c tiles are shown: rows 0 to 3c - 1, then three times
// that span ahead going down; going up the span above and ten rows below.
void TestThumbsViewer::loadsNearTheViewport()
{
    ShownList shown(1000);
    QVERIFY(shown.add());
    const int c = shown.columns;
    QCOMPARE(shown.list.firstVisibleRow(), 0);
    QCOMPARE(shown.list.lastVisibleRow(), 3 * c - 1); // the fourth line is cut off: not counted
    QCOMPARE(shown.reads->rows, range(0, 3 * c - 1 + 3 * (3 * c - 1)));

    // Down to line 20, cut at the top (counted), to line 23.
    shown.reads->rows.clear();
    shown.scrollToLine(20);
    QCOMPARE(shown.list.firstVisibleRow(), 20 * c);
    QCOMPARE(shown.list.lastVisibleRow(), 24 * c - 1);
    QCOMPARE(shown.reads->rows, range(20 * c, 24 * c - 1 + 3 * (4 * c - 1)));

    // Up to lines 14 to 17: from ten rows below them up to the span above,
    // skipping what the first pass read.
    shown.reads->rows.clear();
    shown.scrollToLine(14);
    const int first = 14 * c;
    const int last = 18 * c - 1;
    const int loadedAtStart = 3 * c - 1 + 3 * (3 * c - 1);
    QCOMPARE(shown.reads->rows, range(last + 10, std::max(first - 3 * (last - first), loadedAtStart + 1), -1));
    for (int row = 0; row < 1000; ++row) {
        const bool read = row <= loadedAtStart || (row >= first - 3 * (last - first) && row <= last + 10)
            || (row >= 20 * c && row <= 24 * c - 1 + 3 * (4 * c - 1));
        QCOMPARE(shown.loaded(row), read);
    }
}

// A read that scrolls the list ends the running pass after that row; the newly
// shown rows are read later from the event loop, the rest of the old range
// never.
void TestThumbsViewer::scrollingInsideAPassRestartsIt()
{
    ShownList shown(1000);
    QVERIFY(shown.add());
    const int c = shown.columns;
    shown.reads->rows.clear();
    const int trigger = 20 * c + 5;
    QList<int> readWhenScrolled;
    shown.reads->onRead = [&](int row) {
        if (row != trigger)
            return;
        shown.scrollToLine(40);
        readWhenScrolled = shown.reads->rows;
    };
    shown.scrollToLine(20);
    QCOMPARE(readWhenScrolled, range(20 * c, trigger));

    const int newLast = 44 * c - 1 + 3 * (4 * c - 1);
    QTRY_VERIFY_WITH_TIMEOUT(shown.loaded(newLast), testsupport::kWorkWaitMs);
    QCOMPARE(shown.reads->rows, range(20 * c, trigger) + range(40 * c, newLast));
    QVERIFY(!shown.loaded(trigger + 1));
    QVERIFY(!shown.loaded(24 * c - 1));
}

// Tiles: the picture centred in the top 100 x 100 of the 120 tile, reduced to
// fit and never enlarged; an unreadable file gets the error tile and counts as
// loaded; the tool tip names the file.
void TestThumbsViewer::tiles()
{
    IQThumbsViewer list;
    list.setLoadingIcon(dir.filePath("loading.png"));
    list.setErrorIcon(dir.filePath("error.png"));
    list.setFixedSize(960, 600);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto reads = std::make_shared<Reads>();
    IQThumbnailItemList items{std::make_shared<IQImageFileItem>(dir.filePath("photo.png")),
                              std::make_shared<IQImageFileItem>(dir.filePath("garbage.jpg"))};
    for (int i = 0; i < 200; ++i)
        items << std::make_shared<CountingItem>(i, reads);
    list.addItems(items);

    const QStandardItem *photo = list.standardItem(0);
    QVERIFY(photo->data(IQThumbsViewer::ThumbLoadedRole).toBool());
    QCOMPARE(photo->data(Qt::ToolTipRole).toString(), QStringLiteral("photo.png"));
    QCOMPARE(photo->data(Qt::DisplayRole).toString(), QStringLiteral("photo.png"));
    const QImage tile = decoration(photo);
    QCOMPARE(tile.size(), QSize(120, 120));
    // Read at 120 x 90, painted at 100 x 75.
    const QString mismatch = alphaMismatch(tile, QRect(QPoint(10, 13), QPoint(109, 87)));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    const QStandardItem *garbage = list.standardItem(1);
    QVERIFY(garbage->data(IQThumbsViewer::ThumbLoadedRole).toBool());
    QCOMPARE(garbage->data(Qt::ToolTipRole).toString(), QStringLiteral("garbage.jpg"));
    const QImage errorTile = decoration(garbage);
    QCOMPARE(errorTile.pixelColor(60, 50), QColor(Qt::magenta));
    QVERIFY2(alphaMismatch(errorTile, QRect(40, 30, 40, 40)).isEmpty(), "the error picture, centred, not enlarged");

    // Far below the view: still the loading tile, no tool tip yet. The page
    // reads the rows by the role numbers 257 to 262.
    const QStandardItem *waiting = list.standardItem(201);
    QCOMPARE(waiting->data(262), QVariant(false));
    QVERIFY(waiting->data(Qt::ToolTipRole).isNull());
    QCOMPARE(decoration(waiting).pixelColor(60, 50), QColor(Qt::yellow));
    QCOMPARE(waiting->data(257).toString(), items.last()->id());
    QCOMPARE(waiting->data(258).toString(), QStringLiteral("item0199.png"));
    QCOMPARE(waiting->data(259).toString(), QStringLiteral("png"));
    QCOMPARE(waiting->data(260).toDateTime(), QDateTime()); // no such file
    QCOMPARE(waiting->data(261).toDateTime(), items.last()->addedTime());
}

void TestThumbsViewer::firstRowSelectedAfterAdding()
{
    ShownList shown(30);
    QSignalSpy selection(&shown.list, &IQThumbsViewer::selectionCountChanged);
    QSignalSpy count(&shown.list, &IQThumbsViewer::countChanged);
    QVERIFY(shown.add());
    QCOMPARE(shown.list.currentIndex().row(), 0);
    QCOMPARE(shown.list.selectedSourceIndexes(), QModelIndexList{shown.list.standardItem(0)->index()});
    QCOMPARE(selection.last().first().toInt(), 1);
    QCOMPARE(count.size(), 1);
    QCOMPARE(count.first().first().toInt(), 30);

    // Added to a list that has a selection: the selection stays.
    shown.list.selectionModel()->select(shown.list.model()->index(4, 0), QItemSelectionModel::ClearAndSelect);
    shown.list.addItems({std::make_shared<CountingItem>(30, shown.reads)});
    QCOMPARE(shown.list.selectedSourceIndexes(), QModelIndexList{shown.list.standardItem(4)->index()});
}

void TestThumbsViewer::doubleClick_data()
{
    QTest::addColumn<int>("row"); // -1: empty space
    QTest::newRow("on a tile") << 3;
    QTest::newRow("on empty space") << -1;
}

// A double click selects the tile alone and reports its row in the list's own
// model; over empty space it clears the selection and reports nothing.
void TestThumbsViewer::doubleClick()
{
    QFETCH(int, row);
    ShownList shown(5);
    QVERIFY(shown.add());
    shown.list.selectAll();
    QSignalSpy clicked(&shown.list, &QAbstractItemView::doubleClicked);
    const QPoint point = row >= 0 ? shown.list.visualRect(shown.list.model()->index(row, 0)).center()
                                  : QPoint(shown.list.viewport()->width() - 5, shown.list.viewport()->height() - 5);
    // What a window system delivers: press, release, double click, release.
    QWidget *viewport = shown.list.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
    if (row < 0) {
        QVERIFY(shown.list.selectedSourceIndexes().isEmpty());
        QCOMPARE(clicked.size(), 0);
        return;
    }
    const QModelIndex source = shown.list.standardItem(row)->index();
    QCOMPARE(shown.list.selectedSourceIndexes(), QModelIndexList{source});
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().value<QModelIndex>(), source);
}

void TestThumbsViewer::wheel_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<int>("move");
    QTest::newRow("one notch down") << QPoint(0, -120) << 120;
    QTest::newRow("one notch up") << QPoint(0, 120) << -120;
    QTest::newRow("four notches down") << QPoint(0, -480) << 120;
    QTest::newRow("a touch down") << QPoint(0, -1) << 120;
    QTest::newRow("sideways only") << QPoint(-120, 0) << -120;
}

// One wheel event moves one tile, whatever its size.
void TestThumbsViewer::wheel()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(int, move);
    ShownList shown(200);
    QVERIFY(shown.add());
    QScrollBar *bar = shown.list.verticalScrollBar();
    bar->setValue(1000);
    const QPointF position(100, 100);
    QWheelEvent event(position, shown.list.viewport()->mapToGlobal(position), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.list.viewport(), &event);
    QCOMPARE(bar->value(), 1000 + move);
}

void TestThumbsViewer::removeSelected_data()
{
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QList<int>>("asked"); // the rows the callback saw, in order
    QTest::addColumn<QList<int>>("removed");
    QTest::newRow("no callback") << "" << QList<int>() << QList<int>{9, 5, 2};
    QTest::newRow("callback agrees") << "yes" << QList<int>{9, 5, 2} << QList<int>{9, 5, 2};
    QTest::newRow("callback refuses the second") << "refuse" << QList<int>{9, 5} << QList<int>{9};
    QTest::newRow("callback stops at the second") << "stop" << QList<int>{9, 5} << QList<int>{9, 5};
}

// Selected rows go from the last up; the counts are reported once, at the end.
void TestThumbsViewer::removeSelected()
{
    QFETCH(QString, callback);
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, removed);
    ShownList shown(12);
    QVERIFY(shown.add());
    shown.list.clearSelection();
    for (int row : {5, 9, 2})
        shown.list.selectionModel()->select(shown.list.model()->index(row, 0), QItemSelectionModel::Select);
    QSignalSpy count(&shown.list, &IQThumbsViewer::countChanged);
    QSignalSpy selection(&shown.list, &IQThumbsViewer::selectionCountChanged);

    QList<int> seen;
    QList<int> counts;
    IQThumbsViewer::RemoveCallback ask;
    if (!callback.isEmpty()) {
        ask = [&](std::shared_ptr<IQThumbnailItem> item, int removedSoFar, bool *stop) {
            seen << static_cast<CountingItem *>(item.get())->number;
            counts << removedSoFar;
            if (seen.size() == 2 && callback == QLatin1String("stop"))
                *stop = true;
            return !(seen.size() == 2 && callback == QLatin1String("refuse"));
        };
    }
    shown.list.removeSelected(ask);

    QCOMPARE(seen, asked);
    QCOMPARE(counts, range(0, int(asked.size()) - 1));
    QList<int> left;
    for (int row = 0; row < 12; ++row) {
        if (!removed.contains(row))
            left << row;
    }
    QList<int> listed;
    for (const auto &item : shown.list.items(false))
        listed << static_cast<CountingItem *>(item.get())->number;
    QCOMPARE(listed, left);
    QCOMPARE(shown.list.sourceRowCount(), int(left.size()));
    QCOMPARE(count.size(), 1);
    QCOMPARE(count.first().first().toInt(), int(left.size()));
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.first().first().toInt(), 3 - int(removed.size()));
    QVERIFY(!shown.list.signalsBlocked());
}

// Rows go one by one with events processed between them: a second removal run
// from there (here a queued call that also selects row 0) must leave exactly
// the rows nobody selected, and the list's items must match them.
void TestThumbsViewer::removalInsideARemoval()
{
    ShownList shown(12);
    QVERIFY(shown.add());
    shown.list.clearSelection();
    for (int row : {2, 5, 9})
        shown.list.selectionModel()->select(shown.list.model()->index(row, 0), QItemSelectionModel::Select);
    bool nested = false;
    QMetaObject::invokeMethod(
        &shown.list,
        [&] {
            nested = true;
            shown.list.selectionModel()->select(shown.list.model()->index(0, 0), QItemSelectionModel::Select);
            shown.list.removeSelected();
        },
        Qt::QueuedConnection);
    QSignalSpy count(&shown.list, &IQThumbsViewer::countChanged);
    shown.list.blockSignals(true); // a caller's own blocking outlasts both removals
    shown.list.removeSelected();
    QVERIFY(nested);
    QVERIFY(shown.list.signalsBlocked());
    shown.list.blockSignals(false);
    QCOMPARE(count.size(), 0);

    const QList<int> left{1, 3, 4, 6, 7, 8, 10, 11};
    QList<int> rows;
    for (int row = 0; row < shown.list.sourceRowCount(); ++row)
        rows << shown.list.standardItem(row)->data(Qt::DisplayRole).toString().mid(4, 4).toInt();
    QCOMPARE(rows, left);
    QList<int> listed;
    for (const auto &item : shown.list.items(false))
        listed << static_cast<CountingItem *>(item.get())->number;
    QCOMPARE(listed, left);
}

// One item listed twice shares one id: once one of its rows goes, the other
// has no item. It loads as the error tile and is passed over by the lists and
// the removal's callback, and an unknown id adds nothing.
void TestThumbsViewer::rowWithoutItem()
{
    ShownList shown(100);
    shown.list.setErrorIcon(dir.filePath("error.png"));
    const std::shared_ptr<IQThumbnailItem> twice = shown.items.last();
    shown.items << twice;
    QVERIFY(shown.add());
    QVERIFY(!shown.list.itemForId(QStringLiteral("no such id")));
    QCOMPARE(shown.list.items(false).size(), 101);

    shown.list.selectionModel()->select(shown.list.model()->index(99, 0), QItemSelectionModel::ClearAndSelect);
    shown.list.removeSelected();
    QCOMPARE(shown.list.sourceRowCount(), 100);
    QCOMPARE(shown.list.items(false).size(), 99);

    shown.list.scrollToBottom();
    QTRY_VERIFY_WITH_TIMEOUT(shown.loaded(99), testsupport::kWorkWaitMs);
    QCOMPARE(decoration(shown.list.standardItem(99)).pixelColor(60, 50), QColor(Qt::magenta));

    shown.list.selectionModel()->select(shown.list.model()->index(98, 0), QItemSelectionModel::ClearAndSelect);
    shown.list.selectionModel()->select(shown.list.model()->index(99, 0), QItemSelectionModel::Select);
    QCOMPARE(shown.list.selectedItems().size(), 1);
    QList<int> seen;
    shown.list.removeSelected([&](std::shared_ptr<IQThumbnailItem> item, int, bool *) {
        seen << static_cast<CountingItem *>(item.get())->number;
        return true;
    });
    QCOMPARE(seen, QList<int>{98});
    QCOMPARE(shown.list.sourceRowCount(), 98);
    QCOMPARE(shown.list.items(false).size(), 98);
}

void TestThumbsViewer::emptyList()
{
    IQThumbsViewer list;
    list.show();
    QCOMPARE(list.randomRow(), -1);
    QCOMPARE(list.firstVisibleRow(), -1);
    QCOMPARE(list.lastVisibleRow(), -1);
    list.removeSelected();
    QCOMPARE(list.sourceRowCount(), 0);
}

// Nothing in the program filters or sorts, but the proxy can: the filter in
// any case, the names in exact case order.
void TestThumbsViewer::filterAndOrder()
{
    IQThumbsViewer list;
    list.addItems({std::make_shared<IQImageFileItem>(QStringLiteral("/x/b.png")),
                   std::make_shared<IQImageFileItem>(QStringLiteral("/x/a.png")),
                   std::make_shared<IQImageFileItem>(QStringLiteral("/x/B.jpg"))});
    QSignalSpy count(&list, &IQThumbsViewer::countChanged);
    list.applyFilter(QStringLiteral("B."));
    QCOMPARE(count.last().first().toInt(), 2);
    QCOMPARE(names(list.items(true)), (QStringList{"b.png", "B.jpg"}));
    list.applyFilter(QString());
    list.model()->sort(0);
    QCOMPARE(names(list.items(true)), (QStringList{"B.jpg", "a.png", "b.png"}));
    QCOMPARE(names(list.items(false)), (QStringList{"b.png", "a.png", "B.jpg"}));

}

VELLUMIX_TEST_MAIN(TestThumbsViewer)
#include "tst_thumbsviewer.moc"
