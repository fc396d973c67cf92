#pragma once

#include <QByteArray>
#include <QImageIOHandler>
#include <QSize>
#include <QVector>

#include <memory>

class HeifBoxReader;
class QIODevice;
struct heif_context;

// Reads HEIF/HEIC files (single images and collections of top-level images)
// through libheif and writes one image as HEVC-coded HEIC.
class QHeifHandler : public QImageIOHandler
{
public:
    QHeifHandler();
    ~QHeifHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    // The brand test on the first 12 bytes of a file (peeked from a device, so
    // they stay unread): 1 "mif1", 2 "msf1", 3 "heic"/"heix", 4 "hevc"/"hevx",
    // 0 anything else, "avif" included.
    static int checkBrand(QIODevice *device);
    static int checkBrand(const QByteArray &head);
    // The format name of a non-zero brand result.
    static QByteArray formatForBrand(int brand);

private:
    // The whole file and the libheif context that reads it in place.
    struct LoadedContext
    {
        QByteArray data;
        std::shared_ptr<heif_context> context;
        QVector<quint32> ids;
        int current = 0;
        // The file's item boxes, read at the first decode.
        std::unique_ptr<HeifBoxReader> boxes;
    };

    // Reads the device once and parses it; leaves `context` null on failure.
    // The option/count queries are const to the toolkit but load lazily.
    void loadContext() const;
    bool fitsAllocationLimit(qint64 pixels) const;
    // Reads from the file's boxes what decoding image `id` builds and refuses
    // (with a warning) what far exceeds its declared size or the limits.
    bool decodeStaysBounded(quint32 id, const QSize &declared, qint64 declaredPixels, int sideLimit);

    mutable std::unique_ptr<LoadedContext> context;
    int quality = 50;
};
