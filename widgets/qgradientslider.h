/*
 * Declares the gradient slider, whose colour list drives both the painted bar and the
 * gradient-style properties.
 */
#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QSlider>

// A slider painted as a colour gradient: the colour chooser's hue bar.
class QGradientSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor lastColor READ lastColor WRITE setLastColor)

public:
    explicit QGradientSlider(QWidget *parent = nullptr);

    QBrush background() const { return m_background; }
    void setBackground(const QBrush &background);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    // Built fresh from m_colors on each call.
    QLinearGradient gradient() const;
    void setGradient(const QLinearGradient &gradient);
    QColor firstColor() const;
    void setFirstColor(const QColor &color);
    QColor lastColor() const;
    // Appends rather than replaces, so the result depends on the list already there.
    void setLastColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double fraction() const;
    void paintVertical(QPainter &painter, int w, int h);
    void paintHorizontal(QPainter &painter, int w, int h);

    // Gradient colours from minimum to maximum, black through white by default.
    QList<QColor> m_colors{Qt::black, Qt::white};
    // Drawn under the gradient and seen through any translucent colours.
    QBrush m_background{Qt::darkGray, Qt::DiagCrossPattern};
};
