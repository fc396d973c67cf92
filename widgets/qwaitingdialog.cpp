#include "qwaitingdialog.h"
#include "ui_qwaitingdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

QWaitingDialog::QWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::QWaitingDialog)
{
    ui->setupUi(this);
    ui->progressIndictor->setColor(Qt::white);
    ui->progressIndictor->startAnimation();
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog()
{
    ui->progressIndictor->stopAnimation();
    delete ui;
}

void QWaitingDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(34, 34, 34, 128));
    painter.setPen(Qt::transparent);
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12, Qt::AbsoluteSize);
    QWidget::paintEvent(event);
}

void QWaitingDialog::keyPressEvent(QKeyEvent *event)
{
    // The worker behind this dialog reads the page's settings without a lock;
    // Escape must not hand the page back to the user before it finishes.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QWaitingDialog::closeEvent(QCloseEvent *event)
{
    // Closing from the window system (title bar, Alt+F4) is refused for the
    // same reason; close() from the code that started the read still ends it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
