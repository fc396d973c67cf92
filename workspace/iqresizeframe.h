#pragma once

#include "iqbatchmoduleframe.h"

namespace Ui {
class IQResizeFrame;
}

// The Resize section: mode, one value edit whose field follows the mode, the
// height edit of the free mode, the resolution and the enlarge switch.
class IQResizeFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQResizeFrame(QWidget *parent = nullptr);
    ~IQResizeFrame() override;

    void loadSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool on);

private slots:
    void on_modeComboBox_currentIndexChanged(int index);
    void on_widthEdit_textChanged(const QString &text);
    void on_heightEdit_textChanged(const QString &text);
    void on_resolutionEdit_textChanged(const QString &text);
    void on_enlargeCheck_stateChanged(int state);

private:
    void setupFrame();
    void updateModeWidgets(int mode);
    int *valueField() const;
    void clearStaleValue();
    void showHeight();

    Ui::IQResizeFrame *ui;
};
