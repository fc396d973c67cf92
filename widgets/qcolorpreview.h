/*
 * Declares a small colour swatch widget, 24 by 24 pixels by its size hint. Its colour, alpha mode
 * and background brush are exposed as Qt properties, and setColor() is also a slot.
 */
#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// The colour chooser's swatch.
class QColorPreview : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Alpha_Mode alpha_mode READ alphaMode WRITE setAlphaMode)
    Q_PROPERTY(QBrush background READ background WRITE setBackground)

public:
    // Registered with Q_ENUM so the alpha_mode property can be read and written by its value
    // names.
    enum Alpha_Mode { NoAlpha, SplitAlpha };
    Q_ENUM(Alpha_Mode)

    explicit QColorPreview(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    Alpha_Mode alphaMode() const { return m_alphaMode; }
    void setAlphaMode(Alpha_Mode mode) { m_alphaMode = mode; }
    QBrush background() const { return m_background; }
    void setBackground(const QBrush &background) { m_background = background; }

    QSize sizeHint() const override;

signals:
    void colorChanged(QColor color);

public slots:
    void setColor(QColor c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Red until the first setColor().
    QColor m_color = Qt::red;
    // This default brush is replaced by the texture that the constructor sets.
    QBrush m_background{Qt::darkGray, Qt::DiagCrossPattern};
    Alpha_Mode m_alphaMode = NoAlpha;
};
