#pragma once

#include <QSpinBox>

class QWheelEvent;

// A spin box that swallows the mouse wheel: the value never changes by
// accident, and the scrolling panel around it does not move either.
class QNoMouseWheelSpinbox : public QSpinBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelSpinbox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
