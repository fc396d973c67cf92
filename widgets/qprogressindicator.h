/*
 * Declares the busy indicator and the animation settings it exposes as properties.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A small spinning busy indicator: twelve rounded bars in a circle that fade
// behind a leading bar stepping round on a timer.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QProgressIndicator(QWidget *parent = nullptr);
    ~QProgressIndicator() override;

    int animationDelay() const { return delay; }
    bool isAnimated() const;
    bool isDisplayedWhenStopped() const;
    const QColor &color() const { return m_color; }

    QSize sizeHint() const override;
    // Returns the width, so the indicator stays square.
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(QColor color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Rotation of the leading bar in degrees, always a multiple of 30 below 360.
    int angle = 0;
    int timerId = -1;
    // Timer interval in milliseconds; at 40, a full turn of twelve steps takes 480 ms.
    int delay = 40;
    // Off by default, so an idle indicator paints nothing.
    bool displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
