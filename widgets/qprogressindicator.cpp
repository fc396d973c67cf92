/*
 * Drives and paints a spinning busy indicator. A timer started by startAnimation() advances
 * `angle` by one bar's step on each tick and repaints. paintEvent() draws twelve rounded bars
 * around the centre, each one step further back and fainter than the one before. timerId also
 * serves as the running state, with −1 meaning stopped. When stopped, nothing is drawn unless
 * displayedWhenStopped is set.
 */
#include "qprogressindicator.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {
constexpr int barCount = 12;
// 30 degrees between neighbouring bars.
constexpr int degreesPerBar = 360 / barCount;
} // namespace

QProgressIndicator::QProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QProgressIndicator::~QProgressIndicator() = default;

bool QProgressIndicator::isAnimated() const
{
    return timerId != -1;
}

bool QProgressIndicator::isDisplayedWhenStopped() const
{
    return displayedWhenStopped;
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::startAnimation()
{
    angle = 0;
    // A running animation keeps its timer; only the leading bar starts over.
    if (timerId == -1)
        timerId = startTimer(delay);
}

void QProgressIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    // Repaints so that a stopped indicator disappears, or shows still, at once.
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    if (timerId != -1) {
        // A running timer is replaced so the new delay takes effect at once; when stopped, the
        // value is only stored for the next start.
        killTimer(timerId);
        this->delay = delay;
        timerId = startTimer(delay);
    } else {
        this->delay = delay;
    }
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(QColor color)
{
    m_color = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    // Steps through 0, 30, …, 330 and back to 0.
    angle = (angle + degreesPerBar) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!displayedWhenStopped && !isAnimated())
        return;

    const int side = std::min(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // For a 20-pixel side: outer is 9, inner is int(3.61) = 3, bar length 6, width int(2.1) = 2
    // and corner radius 1.
    const int outer = int((side - 1) * 0.5);
    const int inner = int((side - 1) * 0.5 * 0.38);
    const int barLength = outer - inner;
    // Small indicators get relatively wider bars so they stay visible.
    const int barWidth = side > 32 ? int(barLength * 0.23) : int(barLength * 0.35);
    const int barRadius = barWidth / 2;

    for (int i = 0; i < barCount; ++i) {
        QColor c = m_color;
        // Bar 0 is opaque and bar 11 keeps 1/12 of the alpha.
        c.setAlphaF(1.0f - float(i) / barCount);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        // Each later bar lies one step behind the leading bar, so the fading tail trails it.
        painter.rotate(angle - i * degreesPerBar);
        // The bar points up from the centre, from radius outer in to radius inner.
        painter.drawRoundedRect(QRectF(int(-barWidth * 0.5), -outer, barWidth, barLength),
                                barRadius, barRadius, Qt::AbsoluteSize);
        painter.restore();
    }
}
