#pragma once

#include <QFontComboBox>

class QWheelEvent;

// Drop-in replacement for QFontComboBox that leaves the mouse wheel to its parent, so
// the scrolling side panel scrolls instead of changing a value by accident.
class QNoMouseWheelFontCombo : public QFontComboBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelFontCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
