#include "rawiohandler.h"

#include "cfapatterncheck.h"
#include "rawprobecache.h"

#include <QDebug>
#include <QIODevice>
#include <QImage>
#include <QTransform>
#include <QVariant>
#include <QtEndian>

#include <libraw.h>

#include <cstring>
#include <mutex>
#include <optional>

namespace {

// A raw file that LibRaw could open needs at least a header; anything above
// 1 GiB is not a camera file (the largest are a few hundred MB).
constexpr qint64 kMinFileSize = 16;
constexpr qint64 kMaxFileSize = qint64(1) << 30;
// Sensors beyond this (250 MP) are not made; a file claiming more is corrupt.
constexpr qint64 kMaxPixels = qint64(250) * 1000 * 1000;
// Even lossy raw compression stays far below 64 pixels per byte of file; a
// header declaring more is lying, and believing it costs gigabytes.
constexpr qint64 kMaxPixelsPerByte = 64;

// LibRaw names headerless camera files by their byte count alone, so a PNG
// or BMP of an unlucky length would pass for raw. The toolkit's own formats
// are told apart by their signatures first (this also keeps the content
// probe cheap for them: no read of the whole file).
bool foreignSignature(const QByteArray &head, qint64 fileSize)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n") || head.startsWith("GIF87a")
        || head.startsWith("GIF89a"))
        return true;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return true;
    // BMP: "BM" and the file's own length.
    if (head.size() >= 6 && head.startsWith("BM")
        && qFromLittleEndian<quint32>(head.constData() + 2) == fileSize)
        return true;
    // PBM, PGM, PPM: "P1" to "P6" and white space.
    return head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6'
        && QByteArray(" \t\r\n").contains(head[2]);
}

using ProcessedImage = std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t *)>;

ProcessedImage processedImage(libraw_processed_image_t *image)
{
    return ProcessedImage(image, &LibRaw::dcraw_clear_mem);
}

// The image LibRaw delivers in memory, as an RGB32 picture.
QImage imageFromBitmap(const libraw_processed_image_t &bitmap)
{
    const int width = bitmap.width;
    const int height = bitmap.height;
    const int colors = bitmap.colors;
    const int bytesPerComponent = bitmap.bits / 8;
    if (width <= 0 || height <= 0 || colors <= 0
        || (bytesPerComponent != 1 && bytesPerComponent != 2))
        return {};
    const qint64 step = qint64(bytesPerComponent) * colors;
    if (qint64(bitmap.data_size) < step * width * height)
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // For 16-bit components the significant byte is the high one (host order).
    auto component = [bytesPerComponent](const unsigned char *pixel, int index) -> int {
        if (bytesPerComponent == 1)
            return pixel[index];
        quint16 value;
        std::memcpy(&value, pixel + 2 * index, sizeof value);
        return value >> 8;
    };
    const unsigned char *source = bitmap.data;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += step) {
            if (colors == 3) {
                line[x] = qRgb(component(source, 0), component(source, 1), component(source, 2));
            } else {
                const int grey = component(source, 0);
                line[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return image;
}

// LibRaw's flip codes: 3 upside down, 5 turned left, 6 turned right.
QImage applyFlip(const QImage &image, int flip)
{
    qreal degrees = 0;
    switch (flip) {
    case 3: degrees = 180; break;
    case 5: degrees = -90; break;
    case 6: degrees = 90; break;
    default: return image;
    }
    return image.transformed(QTransform().rotate(degrees, Qt::ZAxis), Qt::FastTransformation);
}

// LibRaw with a look at which loader it chose for the embedded preview. The
// JPEG and plain RGB loaders read exactly the preview's length; the others
// (layered and vendor previews) trust sizes from the file, and one of them
// writes past its buffer on a DNG preview that lacks its compression tag.
class PreviewCheckingLibRaw : public LibRaw
{
public:
    using LibRaw::LibRaw;

    bool previewLoaderTrusted() const
    {
        return write_thumb == &PreviewCheckingLibRaw::jpeg_thumb || write_thumb == &PreviewCheckingLibRaw::ppm_thumb;
    }
};

// LibRaw 0.20's VNG interpolation, which every full decode of a Bayer sensor
// goes through with four-colour RGB on, walks its table with a static
// pointer: two decodes interpolating at once move each other's pointer past
// the table and write outside the image. The interpolation stage is taken
// one decode at a time, told by LibRaw's progress reports; the other stages
// (unpacking, scaling, colour conversion) still run side by side.
class InterpolationTurn
{
public:
    explicit InterpolationTurn(LibRaw &raw) : m_raw(raw)
    {
        m_raw.set_progress_handler(&InterpolationTurn::progress, this);
    }
    ~InterpolationTurn()
    {
        m_raw.set_progress_handler(nullptr, nullptr);
    }
    InterpolationTurn(const InterpolationTurn &) = delete;
    InterpolationTurn &operator=(const InterpolationTurn &) = delete;

private:
    static std::mutex &interpolation()
    {
        static std::mutex mutex;
        return mutex;
    }

    static int progress(void *context, enum LibRaw_progress stage, int, int)
    {
        auto *turn = static_cast<InterpolationTurn *>(context);
        if (stage == LIBRAW_PROGRESS_INTERPOLATE) {
            if (!turn->m_lock.owns_lock())
                turn->m_lock = std::unique_lock<std::mutex>(interpolation());
        } else if (stage > LIBRAW_PROGRESS_INTERPOLATE && turn->m_lock.owns_lock()) {
            turn->m_lock.unlock();
        }
        return 0; // never cancel
    }

    LibRaw &m_raw;
    std::unique_lock<std::mutex> m_lock;
};

// The picture LibRaw delivered, as an RGB32 image; null when there is none
// or its JPEG data does not decode.
QImage imageFrom(const libraw_processed_image_t *processed)
{
    QImage image;
    if (!processed)
        return image;
    if (processed->type == LIBRAW_IMAGE_JPEG)
        image.loadFromData(processed->data, int(processed->data_size), "JPEG");
    else if (processed->type == LIBRAW_IMAGE_BITMAP)
        image = imageFromBitmap(*processed);
    return image;
}

} // namespace

class RawIOHandlerPrivate
{
public:
    explicit RawIOHandlerPrivate(RawIOHandler *handler) : q(handler) {}
    ~RawIOHandlerPrivate() { release(); }

    bool load();
    bool readAndOpen(QIODevice *device);
    bool open();
    void release();
    bool plausibleSizes() const;
    QSize reportedSize() const;
    std::optional<RawProbeCache::Verdict> known() const;
    bool previewCovers(const QSize &target) const;
    QImage previewImage();
    QImage sensorImage(const QSize &target);
    bool process();

    std::unique_ptr<PreviewCheckingLibRaw> raw;
    std::unique_ptr<LibRaw_buffer_datastream> stream;
    QByteArray data; // the stream reads from here
    QSize defaultSize{-1, -1};
    QSize scaledSize{-1, -1};
    RawIOHandler *q;
};

void RawIOHandlerPrivate::release()
{
    // The processor uses the stream and the stream reads data: drop in that order.
    raw.reset();
    stream.reset();
    data.clear();
}

bool RawIOHandlerPrivate::plausibleSizes() const
{
    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    if (sizes.width == 0 || sizes.height == 0)
        return false;
    const qint64 rawPixels = qMax(qint64(sizes.raw_width) * sizes.raw_height,
                                  qint64(sizes.width) * sizes.height);
    return rawPixels <= kMaxPixels && rawPixels <= qint64(data.size()) * kMaxPixelsPerByte;
}

// The picture's size as LibRaw delivers it: portrait files turned.
QSize RawIOHandlerPrivate::reportedSize() const
{
    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    QSize size(sizes.width, sizes.height);
    if (sizes.flip == 5 || sizes.flip == 6)
        size.transpose();
    return size;
}

bool RawIOHandlerPrivate::load()
{
    QIODevice *device = q->device();
    // LibRaw jumps around in the file, and we must be able to give the
    // position back, so sockets and pipes are out.
    if (!device || device->isSequential())
        return false;
    const qint64 start = device->pos();
    if (!device->seek(0))
        return false;
    if (raw)
        return true;
    if (!readAndOpen(device)) {
        release();
        device->seek(start);
        return false;
    }
    defaultSize = reportedSize();
    return true;
}

// The whole content read, searched for what overruns LibRaw and opened by
// it. What this found out about the file is kept for the probes of the same
// file that follow.
bool RawIOHandlerPrivate::readAndOpen(QIODevice *device)
{
    const qint64 size = device->size();
    if (size < kMinFileSize || size > kMaxFileSize || foreignSignature(device->peek(16), size))
        return false;
    const std::optional<RawProbeCache::FileKey> key = RawProbeCache::keyOf(device);
    bool opened = false;
    try {
        data = device->readAll();
        opened = data.size() >= kMinFileSize && !cfaPatternOverrunsLibRaw(data) && open();
    } catch (...) {
        return false; // out of memory: nothing learnt about the file
    }
    // Only a verdict on the bytes the key names: the file did not change
    // while it was read.
    if (key && data.size() == key->size && key == RawProbeCache::keyOf(device))
        RawProbeCache::remember(*key, {opened, opened ? reportedSize() : QSize()});
    return opened;
}

// A LibRaw processor with our parameters over the file content in data.
bool RawIOHandlerPrivate::open()
{
    stream = std::make_unique<LibRaw_buffer_datastream>(data.data(), size_t(data.size()));
    raw = std::make_unique<PreviewCheckingLibRaw>(LIBRAW_OPTIONS_NONE);
    // Corrupt files are expected here; LibRaw's own complaints go nowhere.
    raw->set_dataerror_handler(nullptr, nullptr);
    libraw_output_params_t &params = raw->imgdata.params;
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1; // sRGB
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;
    return raw->open_datastream(stream.get()) == LIBRAW_SUCCESS && plausibleSizes();
}

// What this handler, or an earlier load of the same file, found out.
std::optional<RawProbeCache::Verdict> RawIOHandlerPrivate::known() const
{
    if (raw)
        return RawProbeCache::Verdict{true, defaultSize};
    return RawProbeCache::known(q->device());
}

// Whether the embedded preview is larger than the target. A preview that
// LibRaw would load with an untrusted loader is passed over: the sensor data
// gives the picture instead.
bool RawIOHandlerPrivate::previewCovers(const QSize &target) const
{
    const libraw_thumbnail_t &thumbnail = raw->imgdata.thumbnail;
    return (thumbnail.twidth > target.width() || thumbnail.theight > target.height())
        && raw->previewLoaderTrusted();
}

// The embedded preview, turned as the camera was held; null when it cannot
// be unpacked or decoded.
QImage RawIOHandlerPrivate::previewImage()
{
    qDebug() << "Using thumbnail";
    const libraw_thumbnail_t &thumbnail = raw->imgdata.thumbnail;
    // A preview longer than the file it came from is a corrupt header.
    if (thumbnail.tlength > quint64(data.size()) || qint64(thumbnail.twidth) * thumbnail.theight > kMaxPixels)
        return {};
    if (raw->unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    int error = LIBRAW_SUCCESS;
    const ProcessedImage processed = processedImage(raw->dcraw_make_mem_thumb(&error));
    // LibRaw turns what it decodes itself; previews come as stored.
    return applyFlip(imageFrom(processed.get()), raw->imgdata.sizes.flip);
}

// The picture demosaiced from the sensor data.
QImage RawIOHandlerPrivate::sensorImage(const QSize &target)
{
    qDebug() << "Decoding raw data";
    // A target at most half the picture's size on both sides is made from
    // the half-size decode, which takes each 2 x 2 block of photosites as one
    // pixel instead of interpolating them all: some fifteen times faster for
    // a 24-megapixel sensor, and nothing of it is lost in the shrinking.
    raw->imgdata.params.half_size = target.width() * 2 <= defaultSize.width()
        && target.height() * 2 <= defaultSize.height();
    if (raw->unpack() != LIBRAW_SUCCESS || !process())
        return {};
    int error = LIBRAW_SUCCESS;
    const ProcessedImage processed = processedImage(raw->dcraw_make_mem_image(&error));
    return imageFrom(processed.get());
}

bool RawIOHandlerPrivate::process()
{
    // Not const: LibRaw's progress reports take and let go of its lock.
    InterpolationTurn turn(*raw);
    return raw->dcraw_process() == LIBRAW_SUCCESS;
}

RawIOHandler::RawIOHandler() : d(std::make_unique<RawIOHandlerPrivate>(this)) {}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::canReadDevice(QIODevice *device)
{
    if (!device)
        return false;
    if (const std::optional<RawProbeCache::Verdict> known = RawProbeCache::known(device))
        return known->readable;
    const qint64 start = device->pos();
    RawIOHandler trial;
    trial.setDevice(device);
    const bool loaded = trial.d->load();
    // A successful load leaves the device at its end; a probe must not move it.
    if (loaded)
        device->seek(start);
    return loaded;
}

bool RawIOHandler::canRead() const
{
    QIODevice *device = this->device();
    if (!device)
        return false;
    // Without a verdict on the file this handler loads it, so that the read
    // that usually follows need not read the file again.
    const std::optional<RawProbeCache::Verdict> known = d->known();
    bool readable = known && known->readable;
    if (!known) {
        const qint64 start = device->pos();
        readable = d->load();
        if (readable)
            device->seek(start);
    }
    if (readable)
        setFormat("raw");
    return readable;
}

bool RawIOHandler::read(QImage *image)
{
    if (!image || !d->load())
        return false;
    const QSize target = d->scaledSize.width() >= 0 && d->scaledSize.height() >= 0
        ? d->scaledSize
        : d->defaultSize;
    // The caller's size is allocated below; refuse what no picture needs.
    if (qint64(target.width()) * target.height() > kMaxPixels)
        return false;

    QImage result;
    try {
        if (d->previewCovers(target))
            result = d->previewImage();
        // A damaged preview, or one in a form Qt cannot decode: the sensor
        // data holds the picture too.
        if (result.isNull())
            result = d->sensorImage(target);
    } catch (...) {
        // LibRaw reports through return codes; anything thrown is out of memory.
        return false;
    }
    if (result.isNull())
        return false;
    if (result.size() != target)
        result = result.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result.isNull())
        return false;
    *image = result;
    return true;
}

QVariant RawIOHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        // A size found out before is answered without reading the file.
        if (const std::optional<RawProbeCache::Verdict> known = d->known())
            return known->readable ? known->size : d->defaultSize;
        d->load();
        return d->defaultSize;
    case ScaledSize:
        return d->scaledSize;
    case ImageFormat:
        return int(QImage::Format_RGB32);
    default:
        return {};
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        d->scaledSize = value.toSize();
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat;
}
