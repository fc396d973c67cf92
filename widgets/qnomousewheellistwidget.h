#pragma once

#include <QListWidget>

class QWheelEvent;

// Drop-in replacement for QListWidget that leaves the mouse wheel to its parent:
// the list itself does not scroll, the panel around it does.
class QNoMouseWheelListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit QNoMouseWheelListWidget(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
