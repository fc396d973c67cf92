#pragma once

#include <QSlider>

class QWheelEvent;

// Drop-in replacement for QSlider that leaves the mouse wheel to its parent, so
// the scrolling side panel scrolls instead of changing a value by accident.
class QNoMouseWheelSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QNoMouseWheelSlider(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
