/*
 * Measures how long the GUI thread goes without serving events while the thumbnail list loads.
 * StallMeter's precise timer beats every beatMs; each beat records the gap since the previous one.
 * listRun shows a viewer and adds the items, and a driver timer on the same beat scrolls a page
 * whenever the rows in view are loaded, quitting the loop once every row is. waitUntil then runs
 * that loop, with a time cap, and reads the elapsed time and the meter.
 */
#include "guistall.h"

#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QStandardItem>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace bench {

namespace {

// Ten minutes, the cap waitUntil puts on the loop.
constexpr qint64 timeLimitMs = 600000;

bool allLoaded(const IQThumbsViewer &list, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (!list.standardItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool())
            return false;
    }
    return true;
}

} // namespace

StallMeter::StallMeter()
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(beatMs);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        longest = std::max(longest, clock.nsecsElapsed());
        clock.restart();
    });
}

void StallMeter::start()
{
    longest = 0;
    clock.start();
    timer.start();
}

double StallMeter::stop()
{
    timer.stop();
    // The stretch after the last beat counts too, so a stall at the very end is not lost.
    longest = std::max(longest, clock.nsecsElapsed());
    // Only the time beyond one beat is a stall: a longest gap of 23 ms gives 18 ms; less than a
    // beat gives 0.
    return std::max(0.0, longest / 1e6 - beatMs);
}

bool waitExposed(QWidget *widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!widget->windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return widget->windowHandle()->isExposed();
}

GuiRun waitUntil(QEventLoop &loop, const std::function<bool()> &done, const QElapsedTimer &timer, StallMeter &meter)
{
    QTimer::singleShot(timeLimitMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    GuiRun run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.stallMs = meter.stop();
    // The loop may have quit on the time limit, so done is checked again.
    if (!done())
        run.seconds = -1;
    return run;
}

GuiRun listRun(const QStringList &files)
{
    IQThumbsViewer list;
    list.setFixedSize(960, 600);
    list.show();
    if (!waitExposed(&list))
        return {};
    list.loadVisibleThumbs(0); // from the top, whatever an earlier list left behind
    IQThumbnailItemList items;
    for (const QString &path : files)
        items << std::make_shared<IQImageFileItem>(path);

    StallMeter meter;
    QEventLoop loop;
    int checkedUpTo = 0; // rows before it are known to be loaded
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &list, [&] {
        // Rows already found loaded are not checked again on later beats.
        while (checkedUpTo < list.sourceRowCount() && allLoaded(list, checkedUpTo, checkedUpTo))
            ++checkedUpTo;
        if (checkedUpTo == list.sourceRowCount()) {
            loop.quit();
            return;
        }
        const int first = list.firstVisibleRow();
        const int last = list.lastVisibleRow();
        if (first >= 0 && allLoaded(list, first, last)) {
            QScrollBar *bar = list.verticalScrollBar();
            if (bar->value() < bar->maximum())
                bar->setValue(bar->value() + bar->pageStep());
            else
                list.loadVisibleThumbs(bar->value()); // nothing further to show: load what is left
        }
    });

    QElapsedTimer timer;
    meter.start();
    // The meter and clock start before addItems, so the work addItems does itself counts in both
    // figures.
    timer.start();
    driver.start(beatMs);
    list.addItems(items);
    return waitUntil(loop, [&] { return allLoaded(list, 0, list.sourceRowCount() - 1); }, timer, meter);
}

} // namespace bench
