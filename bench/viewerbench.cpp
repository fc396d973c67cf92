// The image frame's viewer on a 100-megapixel picture (show, 13 zoom-ins, fit
// to window, actual size; one grab of the window after each step), against
// the plainest drawing of the same steps: one pixmap, one smooth drawPixmap
// per step at the same scale. Each runs in a process of its own, so that the
// peak memory of one does not hide in the other's.
#include "benchmodes.h"

#include "iqimageframe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

using bench::secondsOf;

const QSize pictureSize(12000, 8400);
const QSize windowSize(1600, 1000);
const QColor background(0x22, 0x22, 0x22);
constexpr int zoomIns = 13;

// Opaque, but stored with an alpha channel, with some structure to sample.
QImage makePicture()
{
    QImage picture(pictureSize, QImage::Format_ARGB32);
    picture.fill(QColor(90, 130, 200));
    QPainter painter(&picture);
    for (int y = 0; y < pictureSize.height(); y += 600)
        for (int x = (y / 600 % 2) * 600; x < pictureSize.width(); x += 1200)
            painter.fillRect(x, y, 600, 600, QColor(230, 200, 60));
    return picture;
}

// Peak resident memory of the process in megabytes.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

struct Figures
{
    double show = 0;
    double zoom = 0;
};

Figures measureViewer(const QImage &picture)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new IQImageFrame;
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frame->createViewer(frameLayout);
    layout->addWidget(frame);
    window.resize(windowSize);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle()->isExposed())
        return {};

    Figures figures;
    figures.show = secondsOf([&] {
        frame->showImage(picture);
        window.grab();
    });
    figures.zoom = secondsOf([&] {
        for (int i = 0; i < zoomIns; ++i) {
            frame->zoomIn();
            window.grab();
        }
        frame->fitToWindow();
        window.grab();
        frame->showActualSize();
        window.grab();
    });
    return figures;
}

// The window's picture at one scale, centred, as the viewer places it.
void drawAt(const QPixmap &pixmap, float scale)
{
    QPixmap canvas(windowSize);
    QPainter painter(&canvas);
    painter.fillRect(canvas.rect(), background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(windowSize.width() / 2.0, windowSize.height() / 2.0);
    painter.scale(scale, scale);
    painter.drawPixmap(QPointF(-pixmap.width() / 2.0, -pixmap.height() / 2.0), pixmap);
}

Figures measureBaseline(const QImage &picture)
{
    const float fit = std::min(float(double(windowSize.width()) / pictureSize.width()),
                               float(double(windowSize.height()) / pictureSize.height()));
    QPixmap pixmap;
    Figures figures;
    figures.show = secondsOf([&] {
        pixmap = QPixmap::fromImage(picture);
        drawAt(pixmap, fit);
    });
    figures.zoom = secondsOf([&] {
        float scale = fit;
        for (int i = 0; i < zoomIns; ++i) {
            scale = std::min(float(scale * 1.2), 10.0f);
            drawAt(pixmap, scale);
        }
        drawAt(pixmap, fit);
        drawAt(pixmap, 1.0f);
    });
    return figures;
}

// viewer [--baseline]
int viewerMode(const QStringList &args)
{
    QTextStream out(stdout);
    const bool baseline = args.contains(QStringLiteral("--baseline"));
    const QImage picture = makePicture();
    const Figures figures = baseline ? measureBaseline(picture) : measureViewer(picture);
    if (figures.show <= 0) {
        QTextStream(stderr) << "the window did not show\n";
        return 1;
    }
    out << (baseline ? "viewer-baseline" : "viewer")
        << " megapixels=" << QString::number(pictureSize.width() * double(pictureSize.height()) / 1e6, 'f', 1)
        << " show=" << QString::number(figures.show, 'f', 3) << " zoom=" << QString::number(figures.zoom, 'f', 3)
        << " peak_mb=" << QString::number(peakMegabytes(), 'f', 0) << "\n";
    return 0;
}

const bench::Registration viewer("viewer", viewerMode);

} // namespace
