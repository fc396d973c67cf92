#pragma once

#include "iqbatchmoduleframe.h"

namespace Ui {
class IQRenameFrame;
}

// The Rename section: prefix, suffix, new name and the first running number
// of the batch output names.
class IQRenameFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQRenameFrame(QWidget *parent = nullptr);
    ~IQRenameFrame() override;

    void loadSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool on);

private slots:
    void on_prefixEdit_textChanged(const QString &text);
    void on_suffixEdit_textChanged(const QString &text);
    void on_newNameEdit_textChanged(const QString &text);
    void on_startSpinBox_valueChanged(int value);

private:
    void setupFrame();

    Ui::IQRenameFrame *ui;
};
