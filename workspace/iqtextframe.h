#pragma once

#include "fieldtext.h"
#include "iqbatchmoduleframe.h"

#include <QColor>

namespace Ui {
class IQTextFrame;
}

// The Text Watermark section: the text, its font, style, colour and opacity,
// the size rule (a share of the image width or a pixel size), the angle and
// the place. The opacity lives in the alpha of textColor.
class IQTextFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQTextFrame(QWidget *parent = nullptr);
    ~IQTextFrame() override;

    void loadSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool on);

private slots:
    void on_plainTextEdit_textChanged();
    void on_fontComboBox_currentFontChanged(const QFont &f);
    void on_styleComboBox_currentIndexChanged(int index);
    void on_opacitySlider_valueChanged(int value);
    void on_sizeComboBox_currentIndexChanged(int index);
    void onFontSizeChanged(const QString &text);
    void on_textScaleSpinBox_valueChanged(int value);
    void on_angelSlider_valueChanged(int value);
    void on_positionComboBox_currentIndexChanged(int index);
    void on_xSpinBox_valueChanged(int value);
    void on_ySpinBox_valueChanged(int value);

private:
    void setupFrame();
    // Connected to the colour chooser by member pointer (a slot of that name
    // would send connectSlotsByName looking for an object called "color").
    void on_color_changed(QColor color);
    bool cutToField();
    void showOpacity(int value);
    void showSizeMode(int mode);

    // The alpha a colour picked in the chooser gets: the chooser knows no
    // opacity of its own.
    int opacity = 255;
    // What the text edit's latest change took the place of, as its document
    // told it.
    TextSpan lastReplaced;
    Ui::IQTextFrame *ui;
};
