#pragma once

#include <QComboBox>

class QWheelEvent;

// Drop-in replacement for QComboBox that leaves the mouse wheel to its parent, so
// the scrolling side panel scrolls instead of changing a value by accident.
class QNoMouseWheelCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
