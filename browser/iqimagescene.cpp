#include "iqimagescene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QScrollBar>

#include <cmath>

namespace {

// A pan moves the view by this many pixels per mouse move, whatever the
// distance the mouse went.
constexpr int panStep = 10;

// The scroll value after one move along an axis: the content follows the
// mouse by one step.
int panned(int value, double *last, int now)
{
    const double rounded = std::round(*last);
    if (rounded == now)
        return value;
    *last = now;
    return rounded < now ? value - panStep : value + panStep;
}

} // namespace

IQImageScene::IQImageScene(QObject *parent, QGraphicsView *view, IQImageDisplayController *controller)
    : QGraphicsScene(parent)
    , view(view)
    , controller(controller)
{
    view->setScene(this);
    verticalConnection = connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &IQImageScene::reportScroll);
    horizontalConnection =
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &IQImageScene::reportScroll);
}

IQImageScene::~IQImageScene()
{
    // Leaving the view moves its scroll bars, and this scene can no longer
    // report that.
    disconnect(verticalConnection);
    disconnect(horizontalConnection);
}

void IQImageScene::reportScroll()
{
    if (view)
        emit scrollValueChanged(this, view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
}

void IQImageScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton || !view)
        return;
    dragging = true;
    const QPoint at = view->mapFromScene(event->scenePos());
    lastX = at.x();
    lastY = at.y();
    event->accept();
}

void IQImageScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (dragging && view) {
        const QPoint at = view->mapFromScene(event->scenePos());
        QScrollBar *horizontal = view->horizontalScrollBar();
        QScrollBar *vertical = view->verticalScrollBar();
        const int x = panned(horizontal->value(), &lastX, at.x());
        const int y = panned(vertical->value(), &lastY, at.y());
        horizontal->setValue(x);
        vertical->setValue(y);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void IQImageScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void IQImageScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsScene::wheelEvent(event);
}
