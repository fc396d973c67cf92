#pragma once

#include <QColor>
#include <QWidget>

namespace Ui {
class QColorWidget;
}

// Compact colour chooser of the border and text watermark frames: a swatch and
// red, green and blue boxes above a colour square and a hue bar. Every user
// edit reports colorChanged() once; setColor() reports nothing.
class QColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QColorWidget(QWidget *parent = nullptr);
    ~QColorWidget() override;

    void setColor(const QColor &color);
    QColor color() const;
    void setDescription(const QString &text);

signals:
    void colorChanged(QColor color);

public slots:
    void onRGBChanged();
    void onHSVChanged();
    void onColorChanged();

private:
    void blockAllSignals(bool block);

    Ui::QColorWidget *ui;
};
