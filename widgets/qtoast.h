#pragma once

#include <QDialog>
#include <QPointer>

class QPropertyAnimation;

// A frameless, translucent pop-up around one content widget: it fades in, and
// after its time-out fades out or hides at once. It can centre itself at a
// fraction of its parent's size, or of the primary screen's without a parent.
class QToast : public QDialog
{
    Q_OBJECT

public:
    explicit QToast(QWidget *parent = nullptr);
    ~QToast() override;

    void setContentWidget(QWidget *widget);
    void setTimeout(int ms);
    void setFadeOut(bool fadeOut);
    void setDeleteOnHide(bool deleteOnHide);
    void setCentered();
    void setPosition(double x, double y);
    void hideAfter(int ms);

public slots:
    void StartShowAnimation();
    void StartHideAnimation();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyPosition();

    QPointer<QWidget> content;
    double xFraction = -1.0;
    double yFraction = -1.0;
    int timeout = -1;
    bool fadeOut = true;
    bool deleteOnHide = false;
    QPropertyAnimation *hideAnimation = nullptr;
    QPropertyAnimation *showAnimation = nullptr;
};
