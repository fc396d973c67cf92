#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QEventLoop;
class QWidget;

// What the GUI thread goes through while the program works on it: the
// longest wait of a 5 ms timer there, and the browser's list run to its end.
namespace bench {

constexpr int beatMs = 5;

// The longest wait between beats of a timer on the GUI thread.
class StallMeter
{
public:
    StallMeter();
    void start();
    // In milliseconds, less the beat.
    double stop();

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

bool waitExposed(QWidget *widget);

struct GuiRun
{
    double seconds = -1;
    double stallMs = 0;
};

// Runs the event loop until the work is done (the handlers quit the loop) or
// ten minutes pass; the seconds stay -1 when it was not done.
GuiRun waitUntil(QEventLoop &loop, const std::function<bool()> &done, const QElapsedTimer &timer, StallMeter &meter);

// The browser's list: a shown 960 x 600 IQThumbsViewer given the files,
// scrolled a page whenever the rows in view are loaded, until every row is.
GuiRun listRun(const QStringList &files);

} // namespace bench
