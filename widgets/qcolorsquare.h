/*
 * Declares the colour plane widget. Its colour is held as three HSV fractions that the setters,
 * mouse picks and painting all read and write, and `checked` chooses which component stays fixed.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The colour chooser's plane: one HSV or RGB component fixed, the other two
// across and down, with a ring marking the current colour.
class QColorSquare : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue WRITE setHue)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation)
    Q_PROPERTY(double value READ value WRITE setValue)

public:
    explicit QColorSquare(QWidget *parent = nullptr);

    QColor color() const;
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }

signals:
    // Emitted by every setter and every pick, with the new colour.
    void colorChanged(QColor color);
    // Emitted only from mouse picks, always before colorChanged().
    void colorSelected(QColor color);

public slots:
    void setColor(QColor c);
    void setHue(double h);
    void setSaturation(double s);
    void setValue(double v);
    void setCheckedColor(char checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor planeColor(float x, float y) const;
    void renderPlane();
    void pickAt(const QPointF &position);

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    // Ring position as fractions of the width and height, from 0 to 1.
    double markerX = 0;
    double markerY = 0;
    QImage plane;
    // 'S', 'V', 'R', 'G' and 'B' fix that component; 'H' and any other value fix the hue.
    char checked = 'H';
};
