#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// Luminance histogram of an image: light bars on a dark ground. It counts a
// copy reduced to 256 pixels of width, so the cost does not grow with the
// source image.
class QHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QHistogramWidget(QWidget *parent = nullptr);

    // A null image clears the histogram.
    void setImage(const QImage &image);
    void setBackgroundColor(const QColor &color);

    // The 256 bins of an RGB32 image, normalised so the fullest is 1.
    static QList<double> computeHistogram(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> bins;
    QColor backgroundColor = QColor(0x22, 0x22, 0x22);
};
