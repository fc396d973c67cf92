#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// The hook the smoke test and the start-up benchmark drive the program by.
// With VELLUMIX_SMOKE_SCREENSHOT set (a PNG path, or "-" for no picture) the
// window prints "vellumix-smoke: shown" when it is first exposed; after
// VELLUMIX_SMOKE_DELAY_MS (500 by default) it saves a grab of its whole screen,
// prints "vellumix-smoke: window X Y W H" (position and size) and closes, as
// File > Exit does. Without the variable nothing happens. GUI thread only.
class SmokeScreenshot : public QObject
{
    Q_OBJECT

public:
    // Arms the hook for window (before it is shown) when the environment asks
    // for it; the hook lives as the window's child.
    static void armFromEnvironment(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SmokeScreenshot(QWidget *window, const QString &path, int delayMs);
    void finish();

    QPointer<QWidget> window;
    QString path;
    int delayMs = 0;
};
