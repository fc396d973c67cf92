#pragma once

#include <QGraphicsScene>
#include <QMetaObject>
#include <QPointer>

class IQImageDisplayController;
class QGraphicsView;

// The scene of IQImageDisplayController: it sets itself on the view, reports
// every scroll of the view, and pans the view while the left button drags
// over no item that takes the press.
class IQImageScene : public QGraphicsScene
{
    Q_OBJECT

public:
    IQImageScene(QObject *parent, QGraphicsView *view, IQImageDisplayController *controller);
    ~IQImageScene() override;

signals:
    void scrollValueChanged(IQImageScene *imageScene, int x, int y);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void reportScroll();

    // Last mouse position of a pan, in view coordinates.
    double lastX = 0;
    double lastY = 0;
    QPointer<QGraphicsView> view;
    IQImageDisplayController *controller;
    bool dragging = false;
    QMetaObject::Connection horizontalConnection;
    QMetaObject::Connection verticalConnection;
};
