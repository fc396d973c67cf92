#include "qtoast.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int fadeOutMs = 1000;
constexpr int fadeInMs = 200;

// A fraction of the area: negative means "not placed", and nothing lies past
// the far edge.
double clampedFraction(double f)
{
    if (f < 0)
        return -1.0;
    return f > 1 ? 1.0 : f;
}

} // namespace

QToast::QToast(QWidget *parent)
    : QDialog(parent)
{
    // With a parent the toast is a child widget drawn over it; alone it is a
    // tool window of its own.
    setWindowFlags(parent ? Qt::FramelessWindowHint : Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TranslucentBackground);

    // Starts invisible: show() alone shows nothing, StartShowAnimation fades in.
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);

    hideAnimation = new QPropertyAnimation(effect, "opacity", this);
    hideAnimation->setEasingCurve(QEasingCurve::Linear);
    hideAnimation->setDuration(fadeOutMs);
    hideAnimation->setEndValue(0.0);
    connect(hideAnimation, SIGNAL(finished()), this, SLOT(hide()));

    showAnimation = new QPropertyAnimation(effect, "opacity", this);
    showAnimation->setEasingCurve(QEasingCurve::Linear);
    showAnimation->setDuration(fadeInMs);
    showAnimation->setEndValue(1.0);
}

QToast::~QToast()
{
    if (content) {
        content->setParent(nullptr);
        content->deleteLater();
    }
}

void QToast::setContentWidget(QWidget *widget)
{
    // Handing in the current content again must not schedule its deletion.
    if (!widget || widget == content)
        return;
    if (content) {
        content->setParent(nullptr);
        content->deleteLater();
    }
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    box->addWidget(widget);
    content = widget;
}

void QToast::setTimeout(int ms)
{
    timeout = ms;
}

void QToast::setFadeOut(bool fadeOut)
{
    this->fadeOut = fadeOut;
}

void QToast::setDeleteOnHide(bool deleteOnHide)
{
    this->deleteOnHide = deleteOnHide;
}

void QToast::setCentered()
{
    xFraction = 0.5;
    yFraction = 0.5;
}

void QToast::setPosition(double x, double y)
{
    xFraction = clampedFraction(x);
    yFraction = clampedFraction(y);
}

void QToast::hideAfter(int ms)
{
    if (ms <= 0)
        return;
    QTimer::singleShot(ms, this, [this] {
        if (fadeOut)
            StartHideAnimation();
        else
            hide();
    });
}

void QToast::StartShowAnimation()
{
    // A fade-out still running would hide the toast again at its end.
    hideAnimation->stop();
    show();
    showAnimation->start();
}

void QToast::StartHideAnimation()
{
    showAnimation->stop();
    hideAnimation->start();
}

void QToast::applyPosition()
{
    if (xFraction == -1.0 || yFraction == -1.0)
        return;
    QSize area;
    if (parentWidget())
        area = parentWidget()->size();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->size();
    else
        return;
    move(int(area.width() * xFraction - width() * 0.5), int(area.height() * yFraction - height() * 0.5));
}

void QToast::showEvent(QShowEvent *event)
{
    applyPosition();
    QDialog::showEvent(event);
    hideAfter(timeout);
}

void QToast::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (deleteOnHide)
        deleteLater();
}
