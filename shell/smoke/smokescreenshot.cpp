/*
 * Turns the smoke variables into a one-shot hook on a window. armFromEnvironment reads the
 * variables and creates the hook. The hook's application-wide event filter waits for the first
 * expose of the window's native window, then removes itself and starts a single timer. When the
 * timer fires, finish grabs the screen, prints the window's geometry and closes the window. Every
 * line is written and flushed whole.
 */
#include "smokescreenshot.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int defaultDelayMs = 500;

// One whole line at once: the test and the benchmark read the output as it comes.
void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

void SmokeScreenshot::armFromEnvironment(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("VELLUMIX_SMOKE_SCREENSHOT"))
        return;
    const QString path = qEnvironmentVariable("VELLUMIX_SMOKE_SCREENSHOT");
    bool valid = false;
    // A value that does not parse, or a negative one, falls back to 500 ms. Zero is kept, so
    // finish runs on the first event-loop pass after the expose.
    int delayMs = qEnvironmentVariableIntValue("VELLUMIX_SMOKE_DELAY_MS", &valid);
    if (!valid || delayMs < 0)
        delayMs = defaultDelayMs;
    // The constructor makes the hook a child of window, so it is deleted together with the window.
    new SmokeScreenshot(window, path, delayMs);
}

SmokeScreenshot::SmokeScreenshot(QWidget *window, const QString &path, int delayMs)
    : QObject(window)
    , window(window)
    , path(path)
    , delayMs(delayMs)
{
    // The window's native window does not exist before it is shown, so the
    // expose is caught on its way through the application.
    QCoreApplication::instance()->installEventFilter(this);
}

bool SmokeScreenshot::eventFilter(QObject *watched, QEvent *event)
{
    // Only an expose that leaves the window exposed counts. The filter is removed at once, so a
    // later expose can never start a second timer.
    if (event->type() == QEvent::Expose && window && watched == window->windowHandle()
        && window->windowHandle()->isExposed()) {
        QCoreApplication::instance()->removeEventFilter(this);
        say("vellumix-smoke: shown");
        QTimer::singleShot(delayMs, this, &SmokeScreenshot::finish);
    }
    return QObject::eventFilter(watched, event);
}

void SmokeScreenshot::finish()
{
    // window is a QPointer: if the window is deleted during the delay, nothing is saved or
    // printed.
    if (!window)
        return;
    if (path != QLatin1String("-")) {
        QScreen *screen = window->screen();
        // Window id 0 asks for the whole screen the window is on. A null screen or a failed save
        // is only logged, and the geometry line still follows.
        const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        if (shot.isNull() || !shot.save(path, "PNG"))
            std::fprintf(stderr, "vellumix-smoke: could not save %s\n", qPrintable(path));
    }
    say(QStringLiteral("vellumix-smoke: window %1 %2 %3 %4")
            .arg(window->x())
            .arg(window->y())
            .arg(window->width())
            .arg(window->height())
            .toLatin1());
    window->close();
}
