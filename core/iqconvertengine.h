#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QTransform>

#include <cstdlib>
#include <memory>
#include <optional>

#include "iqconvertsettings.h"

class QFont;
class QPainter;
class QRect;
class QString;

// Scales w and h in place to fit the box keeping the aspect ratio (enlarging as
// readily as shrinking) and returns the factor; 0.0 and no change when w or h is 0.
double fitSize(int &w, int &h, int boxW, int boxH);
// As fitSize, but covering the box; with enlarge off a factor of 1.0 or more
// leaves the size alone and returns 1.0.
double fillSize(int &w, int &h, int boxW, int boxH, bool enlarge);
// Fits size into the rectangle's inclusive extent, never enlarging. The outputs
// that are given receive the fitted size; returns the factor less 0.001 when the
// size had to shrink, else 1.0.
double fitSizeInRect(QSize size, const QRect &rect, double *w, double *h);
// True when every pixel of the image is fully opaque, whatever its format
// could hold.
bool isOpaqueImage(const QImage &image);

// Applies one IQConvertSettings record to an image: rotation and flips, resize
// (one smooth resampling for all three), then border, text and image watermark,
// and the output resolution.
//
// Threads: every member is const and the engine keeps no state of its own, so
// one engine may convert different images on several threads at once, as long
// as nobody writes the settings record meanwhile. Overlays are painted on
// images only (no pixmaps), which worker threads may do.
class IQConvertEngine : public QObject
{
    Q_OBJECT
public:
    // The record is not owned and is read afresh at every call.
    explicit IQConvertEngine(IQConvertSettings *settings);

    // A null source gives a null result; without a record the source comes back.
    QImage process(const QImage &source) const;
    // The same for a source that was decoded smaller than the file holds it:
    // fullSize is the file's own size (turned as the source is), and the
    // result has the size process() gives an image of fullSize. The overlays
    // are painted on that result as usual.
    QImage process(const QImage &source, const QSize &fullSize) const;

    // 270, 90 and 180 for RotateLeft, RotateRight and Rotate180, else 0;
    // rotateEnabled is not looked at.
    static double rotationAngle(const IQConvertSettings &settings);
    // The size the resize group asks for, never more than 65535 pixels a side or
    // 2^28 pixels in all, never less than 1 pixel a side.
    static QSize targetSize(int w, int h, const IQConvertSettings &settings);
    // The final pixel size process() gives an image of w x h.
    static QSize outputSize(int w, int h, const IQConvertSettings &settings);
    // True when a picture of w x h pixels stays within the limits targetSize()
    // keeps to (no lower bound is checked here).
    static bool fitsSizeLimits(qint64 w, qint64 h);
    // Grows the font (4 pixels at a time, at most 2000 times) until the text is as
    // wide as targetWidth; never shrinks it. Leaves the painter with the font.
    static void fitFontToWidth(QPainter &painter, const QRect &rect, int targetWidth,
                               const QString &text, QFont &font);

    // The watermark scaled for an image of that size; null for an unknown mode.
    QImage scaledStamp(int imageWidth, int imageHeight, const QImage &stamp) const;

    // Each paints one overlay onto the image the painter is open on; image gives
    // the width and height.
    void drawBorder(QPainter &painter, const QImage &image) const;
    void drawText(QPainter &painter, const QImage &image) const;
    void drawImageStamp(QPainter &painter, const QImage &image) const;

protected:
    IQConvertSettings *settings() const { return m_settings; }
    // The rotation, flips (when rotate) and resize (when resize) that process()
    // applies to a source of width x height, as one transform. With a valid
    // fullSize the source stands for an image of that size: the resize target
    // is computed from it, and the source is scaled to that image's result.
    QTransform geometryTransform(int width, int height, bool rotate, bool resize,
                                 const QSize &fullSize = QSize()) const;
    // The source transformed by geometryTransform() in one smooth resampling,
    // before any overlay. sourceOpaque, when given, keeps whether every
    // pixel of the source is opaque for the next call with the same source:
    // used when set, filled in when it had to be looked up.
    QImage geometryResult(const QImage &source, bool rotate, bool resize,
                          const QSize &fullSize = QSize(),
                          std::optional<bool> *sourceOpaque = nullptr) const;
    // A new image for a resampled picture, every byte 0.
    virtual QImage newImage(const QSize &size, QImage::Format format) const;
    // True when the settings ask for a border, text or image watermark.
    bool hasOverlays() const;
    // Border, text and image watermark as the settings ask. A palette image is
    // first converted to a format a painter can open; without overlays the
    // image is left untouched.
    void paintOverlays(QImage &image) const;

private:
    IQConvertSettings *m_settings;
};

// Raw 8-bit BGR pixels, rows padded to 4 bytes. Not copyable; clone() copies.
class IQBGRData
{
public:
    IQBGRData() = default;
    virtual ~IQBGRData() = default;
    IQBGRData(const IQBGRData &) = delete;
    IQBGRData &operator=(const IQBGRData &) = delete;

    virtual std::unique_ptr<IQBGRData> clone() const;

    // Replaces the pixel memory by width x height pixels (unset). False, and no
    // memory, for an empty or too large size or when allocation fails.
    bool create(int width, int height);

    unsigned char *data() const { return m_data.get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_stride; }

protected:
    bool allocate(int width, int height, qint64 stride);
    void copyInto(IQBGRData &copy) const;

private:
    struct FreeDeleter
    {
        void operator()(unsigned char *memory) const { std::free(memory); }
    };
    std::unique_ptr<unsigned char, FreeDeleter> m_data;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
};

// Raw 8-bit BGRA pixels, 4 bytes a pixel, rows without padding.
class IQBGRAData : public IQBGRData
{
public:
    std::unique_ptr<IQBGRData> clone() const override;
    bool create(int width, int height);
};
