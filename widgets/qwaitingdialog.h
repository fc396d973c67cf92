#pragma once

#include <QDialog>

namespace Ui {
class QWaitingDialog;
}

// Frameless, modal, semi-transparent dialog with a white spinner on a dim
// rounded square. It covers a read running in a worker thread, so the user
// cannot dismiss it: only the code that started it closes it.
class QWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QWaitingDialog(QWidget *parent = nullptr);
    ~QWaitingDialog() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::QWaitingDialog *ui;
};
