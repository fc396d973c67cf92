#pragma once

#include "iqbatchmoduleframe.h"

#include <QColor>

namespace Ui {
class IQBorderFrame;
}

// The Border section: the band width, its colour and its opacity. The opacity
// lives in the alpha of borderColor.
class IQBorderFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQBorderFrame(QWidget *parent = nullptr);
    ~IQBorderFrame() override;

    void loadSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool on);

private slots:
    void on_widthSpinBox_valueChanged(int value);
    void on_opacitySlider_valueChanged(int value);

private:
    void setupFrame();
    // Connected to the colour chooser by member pointer (a slot of that name
    // would send connectSlotsByName looking for an object called "color").
    void on_color_changed(QColor color);
    void showOpacity(int value);

    // The alpha a colour picked in the chooser gets: the chooser knows no
    // opacity of its own.
    int opacity = 255;
    Ui::IQBorderFrame *ui;
};
