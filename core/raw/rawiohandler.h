#pragma once

#include <QImageIOHandler>

#include <memory>

class RawIOHandlerPrivate;

// Reads camera raw files with LibRaw. Small reads (a scaled size below the
// camera's embedded preview) get the preview instead of a full raw decode,
// and the sensor data where the preview does not decode. A handler reads its
// file once; its probes (canRead, the Size option) answer without reading
// where an earlier load of the same file has answered them (RawProbeCache).
// Read-only; one handler per reader, used by one thread at a time.
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

    // Trial load of the device's content in a throw-away handler, unless an
    // earlier load of the same file answers. The device position is left
    // where it was.
    static bool canReadDevice(QIODevice *device);

private:
    std::unique_ptr<RawIOHandlerPrivate> d;
};
