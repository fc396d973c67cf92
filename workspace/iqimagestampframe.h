#pragma once

#include "iqbatchmoduleframe.h"

class QImage;

namespace Ui {
class IQImageStampFrame;
}

// The Image Watermark section: the watermark picture with its preview, its
// opacity, its size (a share of the image's width or height, or of its own
// size), angle and place. The opacity is a field of its own, stampOpacity.
class IQImageStampFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQImageStampFrame(QWidget *parent = nullptr);
    ~IQImageStampFrame() override;

    void loadSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool on);

private slots:
    void on_selectButn_clicked();
    void on_removeButn_clicked();
    void on_opacitySlider_valueChanged(int value);
    void on_scaleModeComboBox_currentIndexChanged(int index);
    void on_scaleSpinBox_valueChanged(int value);
    void on_angelSlider_valueChanged(int value);
    void on_positionComboBox_currentIndexChanged(int index);
    void on_xSpinBox_valueChanged(int value);
    void on_ySpinBox_valueChanged(int value);

private:
    void setupFrame();
    void showPreview(const QImage &image);
    // The record's percentage that the scale box shows and edits in this
    // mode; null for an unknown mode.
    int *scaleField(int mode) const;
    void showScale(int mode);

    Ui::IQImageStampFrame *ui;
};
