/*
 * Reduces an image to a small copy and counts its pixels into 256 luminance bins, scaled so the
 * fullest bin is 1. Each bin is painted as a light bar rising from the bottom over the background
 * colour. setImage() does the counting once per image and stores the bins. paintEvent() only draws
 * them, and fills the whole widget with background when there are none.
 */
#include "qhistogramwidget.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int binCount = 256;
constexpr int reducedWidth = 256;
// A very tall, narrow image scaled to 256 pixels of width would ask for an
// enormous copy; such images are scaled to this height instead.
constexpr int maximumReducedHeight = 4096;
const QColor barColor(0xf4, 0xf4, 0xf4);

QImage reducedCopy(const QImage &image)
{
    // For example, a 4000×3000 image gives 192, so it is scaled to width 256. A 1000×100000 image
    // gives 25600, so it is scaled to height 4096 instead, about 41 pixels wide.
    const double scaledHeight = double(image.height()) * reducedWidth / image.width();
    if (scaledHeight > maximumReducedHeight)
        return image.scaledToHeight(maximumReducedHeight, Qt::FastTransformation);
    return image.scaledToWidth(reducedWidth, Qt::FastTransformation);
}

} // namespace

QHistogramWidget::QHistogramWidget(QWidget *parent)
    : QWidget(parent)
{
}

void QHistogramWidget::setImage(const QImage &image)
{
    bins.clear();
    if (!image.isNull()) {
        // A side that scales down to nothing leaves the histogram empty.
        const QImage reduced = reducedCopy(image);
        if (!reduced.isNull())
            bins = computeHistogram(reduced.convertToFormat(QImage::Format_RGB32));
    }
    update();
}

void QHistogramWidget::setBackgroundColor(const QColor &color)
{
    backgroundColor = color;
    update();
}

QList<double> QHistogramWidget::computeHistogram(const QImage &image)
{
    const QImage rgb = image.format() == QImage::Format_RGB32
        ? image : image.convertToFormat(QImage::Format_RGB32);
    // Allocated even for an image with no pixels; then every bin stays 0 and the normalisation
    // below is skipped.
    QList<double> counts(binCount, 0.0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Luminance weights 11/32, 16/32 and 5/32; the sum stays below 256.
            const QRgb px = line[x];
            // The weights sum to 32, so white gives 8160 >> 5 = 255, the last bin, and pure red
            // gives 2805 >> 5 = 87.
            const int index = (qRed(px) * 11 + qGreen(px) * 16 + qBlue(px) * 5) >> 5;
            counts[index] += 1.0;
        }
    }
    const double largest = *std::max_element(counts.cbegin(), counts.cend());
    if (largest > 0) {
        for (double &c : counts)
            c /= largest;
    }
    return counts;
}

void QHistogramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (bins.isEmpty()) {
        painter.fillRect(rect(), backgroundColor);
        return;
    }
    const int n = int(bins.size());
    // Bin width in pixels: a 512-pixel widget gives 2 per bin. With fewer pixels than bins, bins
    // that round to zero width are skipped.
    const double g = double(w) / n;
    for (int i = 0; i < n; ++i) {
        const int left = int(i * g);
        // The last bin stretches to the right edge, so rounding leaves no column unpainted.
        const int right = i == n - 1 ? w : int((i + 1) * g);
        if (right <= left)
            continue;
        // A bin of 1 gives top 0 and a full-height bar; a bin of 0 leaves the column all
        // background.
        const int top = int(h - bins.at(i) * h);
        painter.fillRect(QRect(left, 0, right - left, top), backgroundColor);
        painter.fillRect(QRect(left, top, right - left, h - top), barColor);
    }
}
