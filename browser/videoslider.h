#pragma once

#include <QSlider>

// The frame-position slider of the animation controls: a click or a drag
// puts the handle right under the mouse and reports the position with
// sliderMovedX().
class VideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit VideoSlider(QWidget *parent = nullptr);

    void setValueSilently(int value);

signals:
    void sliderMovedX(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void moveToMouse(const QPointF &position);
};
