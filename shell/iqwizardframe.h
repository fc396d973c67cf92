#pragma once

#include <QFrame>

namespace Ui {
class IQWizardFrame;
}

// The start page: a large Import button above an invitation to drop photos.
// Import asks the main window for its Open command through select_file();
// drops are the main window's own, so nothing on the page accepts them.
class IQWizardFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQWizardFrame(QWidget *parent = nullptr);
    ~IQWizardFrame() override;

    void retranslate();

signals:
    void select_file();

private slots:
    // Connected by name when the form is built.
    void on_importButn_clicked();

private:
    Ui::IQWizardFrame *ui;
};
