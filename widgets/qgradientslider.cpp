/*
 * Paints a slider as a bar filled with an evenly spaced gradient of m_colors over a patterned
 * background, with a white handle placed at the value's fraction of the range. The gradient
 * accessors convert between the colour list and a QLinearGradient. paintEvent() chooses a vertical
 * or horizontal layout from the orientation.
 */
#include "qgradientslider.h"

#include <QPainter>
#include <QPolygonF>

namespace {
// The width a vertical slider is fixed to when it paints.
constexpr int verticalWidth = 24;
}

QGradientSlider::QGradientSlider(QWidget *parent)
    : QSlider(parent)
{
    setOrientation(Qt::Horizontal);
}

void QGradientSlider::setBackground(const QBrush &background)
{
    m_background = background;
    update();
}

void QGradientSlider::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

QLinearGradient QGradientSlider::gradient() const
{
    QLinearGradient g(0, 0, orientation() == Qt::Horizontal ? 1 : 0, orientation() == Qt::Horizontal ? 0 : 1);
    // Coordinates 0..1 span the filled rectangle, so the same gradient fits any bar size.
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    const qsizetype n = m_colors.size();
    for (qsizetype i = 0; i < n; ++i)
        g.setColorAt(n > 1 ? double(i) / (n - 1) : 0.0, m_colors.at(i));
    return g;
}

void QGradientSlider::setGradient(const QLinearGradient &gradient)
{
    m_colors.clear();
    // Only the colours are kept; the stop positions are dropped, and gradient() spaces the colours
    // evenly again.
    for (const QGradientStop &stop : gradient.stops())
        m_colors.append(stop.second);
    update();
}

QColor QGradientSlider::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

void QGradientSlider::setFirstColor(const QColor &color)
{
    // Replaces the whole list, so setting firstColor and then lastColor builds a two-colour
    // gradient.
    m_colors = {color};
    update();
}

QColor QGradientSlider::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void QGradientSlider::setLastColor(const QColor &color)
{
    m_colors.append(color);
    update();
}

double QGradientSlider::fraction() const
{
    const int span = maximum() - minimum();
    // An empty range gives 0; with a range of 0..359 and value 180 the result is about 0.501.
    return span > 0 ? double(value() - minimum()) / span : 0.0;
}

void QGradientSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width() - 1;
    const int h = height() - 1;
    if (orientation() == Qt::Vertical)
        paintVertical(painter, w, h);
    else
        paintHorizontal(painter, w, h);
}

void QGradientSlider::paintVertical(QPainter &painter, int w, int h)
{
    // setFixedWidth is only called when the width is not already fixed at 24.
    if (minimumWidth() != verticalWidth || maximumWidth() != verticalWidth)
        setFixedWidth(verticalWidth);

    const QRect bar(QPoint(5, 5), QPoint(w - 6, h - 6));
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(m_background);
    // The background is painted first so that translucent colours show its pattern through the
    // gradient.
    painter.drawRect(bar);
    // The maximum sits at the top, so the gradient runs from the last colour
    // at the top to the first at the bottom: the colour beside the handle is
    // the one its value stands for.
    QLinearGradient upward = gradient();
    upward.setStart(0, 1);
    upward.setFinalStop(0, 0);
    painter.setBrush(upward);
    painter.drawRect(bar);

    // Inverted so the maximum sits at the top; the handle is 5 pixels tall, starting at p + 3.
    const int p = int((1.0 - fraction()) * (h - 9));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(4, p + 3), QPoint(w - 5, p + 7)));
}

void QGradientSlider::paintHorizontal(QPainter &painter, int w, int h)
{
    // For a height of 21, h is 20 and the bar runs from y = 0 to 15 - 8 = 7, leaving the lower
    // part for the handle.
    const QRect bar(QPoint(5, 0), QPoint(w - 5, (h - 5) - (h - 4) / 2));
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(m_background);
    painter.drawRect(bar);
    painter.setBrush(gradient());
    painter.drawRect(bar);

    const int p = int(fraction() * (w - 9));
    // The handle is a triangle 10 pixels wide with its tip just under the bar, centred on p + 5,
    // so p up to w - 9 keeps it inside.
    const QPolygonF handle({QPointF(p + 5, bar.bottom() + 1), QPointF(p, h - 6), QPointF(p + 10, h - 6)});
    painter.setBrush(Qt::white);
    painter.drawPolygon(handle);
}
