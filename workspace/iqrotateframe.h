#pragma once

#include "iqbatchmoduleframe.h"

class QButtonGroup;

namespace Ui {
class IQRotateFrame;
}

// The Rotate & Flip section: four exclusive rotation buttons and the two
// flips. A rotation reports Rotate, a flip reports Flip.
class IQRotateFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQRotateFrame(QWidget *parent = nullptr);
    ~IQRotateFrame() override;

    void loadSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool on);

private slots:
    void on_mode_toggled(int id, bool status);
    void on_filpHChckBox_stateChanged(int state);
    void on_filpVChckBox_stateChanged(int state);

private:
    void setupFrame();

    Ui::IQRotateFrame *ui;
    // The four rotation buttons under their RotateMode ids.
    QButtonGroup *modeGroup = nullptr;
};
