#pragma once

#include <QSlider>

class QMouseEvent;
class QWheelEvent;

// The option frames' slider: a click away from the handle moves the handle
// there at once, a drag reports its position through valueChanging(), and the
// mouse wheel is left to the scrolling panel.
class QContinuesSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QContinuesSlider(QWidget *parent = nullptr);

signals:
    void valueChanging(int value);

public slots:
    // Moves the handle; with BlockSignals the change is not reported, which is
    // how the frames load a record without it looking like a user edit.
    void setValue(int Value, bool BlockSignals);
    void setValue(int Value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool signalsWhileDragging = true;
    bool pressed = false;
    bool jumped = false;
};
