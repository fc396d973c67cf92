/*
 * Draws a colour plane in which one HSV or RGB component, chosen by `checked`, stays fixed while
 * the other two vary across and down, and turns mouse positions into a colour. The current colour
 * is kept as the HSV fractions m_hue, m_saturation and m_value. color() rebuilds it from them, and
 * every paint rebuilds the whole plane image from them through renderPlane() and planeColor().
 * Setters clamp their input and report colorChanged(). Mouse picks store the ring position in
 * markerX and markerY, rewrite the HSV fields from it, then report colorSelected() followed by
 * colorChanged().
 */
#include "qcolorsquare.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

QColorSquare::QColorSquare(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border:1px; border-style:solid;border-color:black;"));
}

QColor QColorSquare::color() const
{
    return QColor::fromHsvF(m_hue, m_saturation, m_value, 1.0);
}

void QColorSquare::setColor(QColor c)
{
    // Greys have no hue (-1); the plane then shows red's.
    m_hue = std::max(0.0, double(c.hueF()));
    m_saturation = c.saturationF();
    m_value = c.valueF();
    // The ring is placed at (saturation, value), which are the axes of the default hue plane.
    markerX = m_saturation;
    markerY = m_value;
    update();
    emit colorChanged(c);
}

void QColorSquare::setHue(double h)
{
    m_hue = qBound(0.0, h, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setSaturation(double s)
{
    m_saturation = qBound(0.0, s, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setValue(double v)
{
    m_value = qBound(0.0, v, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setCheckedColor(char checked)
{
    // Only repaints; no colour signal is emitted, because the colour itself is unchanged.
    this->checked = checked;
    update();
}

QColor QColorSquare::planeColor(float x, float y) const
{
    // Vertical quantities grow downward: the top row is 0.
    switch (checked) {
    case 'S':
        return QColor::fromHsvF(x, m_saturation, y);
    case 'V':
        return QColor::fromHsvF(x, y, m_value);
    case 'R':
        // In the RGB planes the fixed channel comes from the current colour, so each pixel calls
        // color() once.
        return QColor::fromRgbF(color().redF(), x, y);
    case 'G':
        return QColor::fromRgbF(x, color().greenF(), y);
    case 'B':
        return QColor::fromRgbF(x, y, color().blueF());
    default:
        return QColor::fromHsvF(m_hue, x, y);
    }
}

void QColorSquare::renderPlane()
{
    const int w = width();
    const int h = height();
    // The image is rebuilt at the widget's current size on each call, so a resize needs nothing
    // further.
    plane = QImage(w, h, QImage::Format_RGB32);
    for (int j = 0; j < h; ++j) {
        auto *line = reinterpret_cast<QRgb *>(plane.scanLine(j));
        // x and y are fractions in [0, 1): the last column of a 200-wide widget maps to 199/200.
        const float y = float(j) / h;
        for (int i = 0; i < w; ++i)
            line[i] = planeColor(float(i) / w, y).rgb();
    }
}

void QColorSquare::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    renderPlane();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRect(1, 1, w, h), plane);
    painter.setBrush(Qt::NoBrush);
    // A dark ring over bright colours and a light ring over dark ones keep the marker visible.
    painter.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1));
    painter.drawEllipse(QPointF(w * markerX, h * markerY), 6, 6);
}

void QColorSquare::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without a pressed button are ignored.
    if (event->buttons() != Qt::NoButton)
        pickAt(event->position());
}

void QColorSquare::mouseReleaseEvent(QMouseEvent *event)
{
    // Picking on release as well means a click without any drag still selects a colour.
    pickAt(event->position());
}

void QColorSquare::pickAt(const QPointF &position)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const int x = qRound(position.x());
    const int y = qRound(position.y());
    // For an even width this works out to x/w: with w = 200 and x = 50, (50 - 100)/200 + 0.5 =
    // 0.25. Positions outside the widget are held at 0 or 1.
    markerX = qBound(0.0, double(x - w / 2) / w + 0.5, 1.0);
    markerY = qBound(0.0, double(y - h / 2) / h + 0.5, 1.0);

    switch (checked) {
    case 'S':
        m_hue = markerX;
        m_value = markerY;
        break;
    case 'V':
        m_hue = markerX;
        m_saturation = markerY;
        break;
    case 'R':
    case 'G':
    case 'B': {
        // The fixed channel is read from the colour before the pick. The new colour is then
        // converted back to HSV, because the fields hold only HSV.
        const QColor current = color();
        QColor picked;
        if (checked == 'R')
            picked = QColor::fromRgbF(current.redF(), markerX, markerY);
        else if (checked == 'G')
            picked = QColor::fromRgbF(markerX, current.greenF(), markerY);
        else
            picked = QColor::fromRgbF(markerX, markerY, current.blueF());
        m_hue = picked.hueF();
        m_saturation = picked.saturationF();
        m_value = picked.valueF();
        break;
    }
    default:
        m_saturation = markerX;
        m_value = markerY;
        break;
    }
    const QColor c = color();
    emit colorSelected(c);
    emit colorChanged(c);
    update();
}
