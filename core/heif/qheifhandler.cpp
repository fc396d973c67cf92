#include "qheifhandler.h"

#include "heifboxreader.h"
#include "heifpointers.h"

#include <QDebug>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QVariant>

#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::is_same_v<heif_item_id, quint32>, "top-level image IDs are kept as quint32");

namespace {

// libheif's own default bound on either side of an image.
constexpr int libheifSizeLimit = 32768;

bool failed(const heif_error &error)
{
    return error.code != heif_error_Ok;
}

// The decoded libheif image lives exactly as long as the QImage data built on
// its plane.
void releaseDecodedImage(void *image)
{
    heif_image_release(static_cast<const heif_image *>(image));
}

// heif_writer callback: hands the encoded bytes to the QIODevice in userdata.
heif_error writeToDevice(heif_context *, const void *data, size_t size, void *userdata)
{
    auto *device = static_cast<QIODevice *>(userdata);
    if (size > size_t(std::numeric_limits<qint64>::max()))
        return {heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, "size too big"};
    if (device->write(static_cast<const char *>(data), qint64(size)) < qint64(size))
        return {heif_error_Encoding_error, heif_suberror_Cannot_write_output_data,
                "not all data written"};
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QHeifHandler::QHeifHandler()
{
    heifInitialiseOnce();
}

QHeifHandler::~QHeifHandler() = default;

int QHeifHandler::checkBrand(QIODevice *device)
{
    if (!device || !device->isReadable())
        return 0;
    return checkBrand(device->peek(12));
}

int QHeifHandler::checkBrand(const QByteArray &head)
{
    if (head.size() != 12 || head.mid(4, 4) != "ftyp")
        return 0;
    const QByteArray brand = head.mid(8, 4);
    if (brand == "mif1")
        return 1;
    if (brand == "msf1")
        return 2;
    if (brand == "heic" || brand == "heix")
        return 3;
    if (brand == "hevc" || brand == "hevx")
        return 4;
    return 0;
}

QByteArray QHeifHandler::formatForBrand(int brand)
{
    switch (brand) {
    case 1:
        return QByteArrayLiteral("heif");
    case 2:
        return QByteArrayLiteral("heifs");
    case 3:
        return QByteArrayLiteral("heic");
    case 4:
        return QByteArrayLiteral("heics");
    default:
        return QByteArray();
    }
}

bool QHeifHandler::canRead() const
{
    if (!device())
        return false;
    // Once the file is loaded the device stands at its end; its first bytes
    // are still at hand in the loaded data.
    const int brand = context ? checkBrand(context->data.left(12)) : checkBrand(device());
    if (brand == 0)
        return false;
    setFormat(formatForBrand(brand));
    return true;
}

void QHeifHandler::loadContext() const
{
    QIODevice *dev = device();
    if (!dev)
        return;
    if (context) {
        qDebug("QHeifHandler::loadContext() fcontext already loaded");
        return;
    }

    auto record = std::make_unique<LoadedContext>();
    record->data = dev->readAll();
    if (record->data.isEmpty()) {
        qDebug("QHeifHandler::loadContext() failed to read file data");
        return;
    }

    heif_context *raw = heif_context_alloc();
    if (!raw) {
        qDebug("QHeifHandler::loadContext() failed to alloc context");
        return;
    }
    record->context.reset(raw, HeifRelease());

    // The context reads the bytes in place: record->data must outlive it,
    // which the member order of LoadedContext guarantees.
    heif_error error = heif_context_read_from_memory_without_copy(
        raw, record->data.constData(), size_t(record->data.size()), nullptr);
    if (failed(error)) {
        qDebug("QHeifHandler::loadContext() failed to read context: %s", error.message);
        return;
    }

    const int count = qMax(0, heif_context_get_number_of_top_level_images(raw));
    record->ids.fill(0, count);
    const int listed = heif_context_get_list_of_top_level_image_IDs(raw, record->ids.data(), count);
    record->ids.resize(qBound(0, listed, count));

    heif_item_id primary = 0;
    error = heif_context_get_primary_image_ID(raw, &primary);
    if (failed(error)) {
        qDebug("QHeifHandler::loadContext() failed to get primary ID: %s", error.message);
        return;
    }
    const int primaryIndex = record->ids.indexOf(primary);
    if (primaryIndex < 0) {
        qDebug("QHeifHandler::loadContext() primary image not found in id list");
        return;
    }
    record->current = primaryIndex;
    context = std::move(record);
}

bool QHeifHandler::fitsAllocationLimit(qint64 pixels) const
{
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0)
        return true;
    // Decoded as 4 bytes per pixel; counted the way the toolkit's own handlers
    // do (whole megabytes past the limit), without multiplying a huge count.
    return pixels < (qint64(limitMegabytes) + 1) << 18;
}

bool QHeifHandler::decodeStaysBounded(quint32 id, const QSize &declared, qint64 declaredPixels,
                                      int sideLimit)
{
    if (!context->boxes)
        context->boxes = std::make_unique<HeifBoxReader>(context->data);
    HeifBoxReader::DecodeCost cost;
    const char *problem = "";
    if (!context->boxes->decodeCost(id, &cost, &problem)) {
        qWarning("QHeifHandler::read() cannot tell what the image decodes to: %s", problem);
        return false;
    }
    // An honest grid covers its declared extent with tiles that overhang it
    // by less than a tile, and a coded picture pads it to whole coding
    // blocks; four times the declared area leaves room for both, and tiny
    // images count as at least one 64 x 64 block.
    const qint64 allowed = 4 * qMax<qint64>(declaredPixels, 64 * 64);
    if (cost.canvasPixels > allowed || cost.tilePixels > allowed || cost.longestSide > sideLimit
        || !fitsAllocationLimit(cost.largestPicture)) {
        qWarning("QHeifHandler::read() image decodes far beyond its declared size: %d x %d", declared.width(),
                 declared.height());
        return false;
    }
    return true;
}

bool QHeifHandler::read(QImage *image)
{
    if (!image) {
        qWarning("QHeifHandler::read() QImage to read into is null");
        return false;
    }
    loadContext();
    if (!context) {
        qWarning("QHeifHandler::read() failed to create context");
        return false;
    }

    heif_image_handle *rawHandle = nullptr;
    heif_error error = heif_context_get_image_handle(context->context.get(),
                                                     context->ids.at(context->current), &rawHandle);
    const HeifImageHandlePtr handle(rawHandle);
    if (failed(error) || !handle) {
        qDebug("QHeifHandler::read() failed to get image handle: %s", error.message);
        return false;
    }

    // A file may declare any size; refuse what the reader may not allocate
    // before libheif allocates it.
    const int declaredWidth = heif_image_handle_get_width(handle.get());
    const int declaredHeight = heif_image_handle_get_height(handle.get());
    if (declaredWidth <= 0 || declaredHeight <= 0) {
        qWarning("QHeifHandler::read() invalid image size: %d x %d", declaredWidth, declaredHeight);
        return false;
    }
    if (!fitsAllocationLimit(qint64(declaredWidth) * declaredHeight)) {
        qWarning("QHeifHandler::read() image exceeds the allocation limit: %d x %d", declaredWidth,
                 declaredHeight);
        return false;
    }

    // A grid image builds its picture at the size its grid description gives,
    // not the declared one, and a coded stream may carry a larger picture than
    // declared too: a few hundred bytes can ask for gigabytes. An honest file
    // stays within its declared extent plus the coder's padding (to whole
    // coding blocks), so no side may pass twice the extent, and libheif gets
    // that as its limit too. The limit stays on the context: set it for every
    // image, the large ones too.
    const int ispeWidth = heif_image_handle_get_ispe_width(handle.get());
    const int ispeHeight = heif_image_handle_get_ispe_height(handle.get());
    const int extent = qMax(qMax(declaredWidth, declaredHeight), qMax(ispeWidth, ispeHeight));
    const int sideLimit = int(qMin<qint64>(2 * qint64(extent) + 64, libheifSizeLimit));
    // A crop makes the declared size smaller than the extent the picture is decoded at.
    const qint64 declaredPixels = qMax(qint64(declaredWidth) * declaredHeight, qint64(ispeWidth) * ispeHeight);
    if (!decodeStaysBounded(context->ids.at(context->current), QSize(declaredWidth, declaredHeight),
                            declaredPixels, sideLimit))
        return false;
    heif_context_set_maximum_image_size_limit(context->context.get(), sideLimit);

    heif_image *rawImage = nullptr;
    error = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                              heif_chroma_interleaved_RGBA, nullptr);
    HeifImagePtr decoded(rawImage);
    if (failed(error) || !decoded) {
        qDebug("QHeifHandler::read() failed to decode image: %s", error.message);
        return false;
    }

    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    // Zero counts as invalid too: a QImage of it would be null, not an image.
    if (width <= 0 || height <= 0) {
        qWarning("QHeifHandler::read() invalid image size: %d x %d", width, height);
        return false;
    }

    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!pixels) {
        qWarning("QHeifHandler::read() pixel data not found");
        return false;
    }
    const bool rgb = heif_image_get_chroma_format(decoded.get()) == heif_chroma_interleaved_RGB;
    const QImage::Format format = rgb ? QImage::Format_RGB888 : QImage::Format_RGBA8888;
    // A row shorter than the pixels it must hold would make the image read past the plane.
    if (stride <= 0 || qint64(stride) < qint64(width) * (rgb ? 3 : 4)) {
        qWarning("QHeifHandler::read() invalid stride: %d", stride);
        return false;
    }

    QImage result(pixels, width, height, stride, format, releaseDecodedImage, decoded.get());
    if (result.isNull())
        return false; // the QImage did not take the decoded image: the pointer still owns it
    decoded.release();
    *image = result;
    return true;
}

bool QHeifHandler::write(const QImage &image)
{
    QIODevice *dev = device();
    if (!dev) {
        qWarning("QHeifHandler::write() device null before write");
        return false;
    }
    if (image.isNull()) {
        qWarning("QHeifHandler::write() source image is null");
        return false;
    }
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888);
    if (source.isNull() || source.width() < 0 || source.height() < 0) {
        qWarning("QHeifHandler::write() source image format conversion failed");
        return false;
    }
    const int width = source.width();
    const int height = source.height();

    heif_image *rawImage = nullptr;
    heif_error error = heif_image_create(width, height, heif_colorspace_RGB,
                                         heif_chroma_interleaved_RGBA, &rawImage);
    const HeifImagePtr heifImage(rawImage);
    if (failed(error) || !heifImage) {
        qWarning("QHeifHandler::write() dest image creation failed: %s", error.message);
        return false;
    }
    error = heif_image_add_plane(heifImage.get(), heif_channel_interleaved, width, height, 32);
    if (failed(error)) {
        qDebug("QHeifHandler::write() failed to add image plane: %s", error.message);
        return false;
    }

    int destinationStride = 0;
    uint8_t *destination = heif_image_get_plane(heifImage.get(), heif_channel_interleaved,
                                                &destinationStride);
    const uchar *sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    if (!destination) {
        qWarning("QHeifHandler::write() could not get libheif image plane");
        return false;
    }
    if (destinationStride < 1) {
        qWarning("QHeifHandler::write() invalid destination stride: %d", destinationStride);
        return false;
    }
    if (!sourceBits) {
        qWarning("QHeifHandler::write() source image data is null");
        return false;
    }
    if (sourceStride < 1) {
        qWarning("QHeifHandler::write() invalid source image stride: %d", int(sourceStride));
        return false;
    }
    if (qsizetype(destinationStride) < sourceStride) {
        qWarning("QHeifHandler::write() source line larger than destination");
        return false;
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(destination + qsizetype(row) * destinationStride,
                    sourceBits + qsizetype(row) * sourceStride, size_t(sourceStride));

    heif_encoder *rawEncoder = nullptr;
    error = heif_context_get_encoder_for_format(nullptr, heif_compression_HEVC, &rawEncoder);
    const HeifEncoderPtr encoder(rawEncoder);
    if (failed(error) || !encoder) {
        qWarning("QHeifHandler::write() failed to get encoder: %s", error.message);
        return false;
    }
    error = heif_encoder_set_lossy_quality(encoder.get(), quality);
    if (failed(error)) {
        qWarning("QHeifHandler::write() failed to set quality: %s", error.message);
        return false;
    }
    const HeifContextPtr output(heif_context_alloc());
    if (!output) {
        qWarning("QHeifHandler::write() failed to alloc context");
        return false;
    }
    heif_image_handle *rawHandle = nullptr;
    error = heif_context_encode_image(output.get(), heifImage.get(), encoder.get(), nullptr, &rawHandle);
    const HeifImageHandlePtr handle(rawHandle);
    if (failed(error) || !handle) {
        qWarning("QHeifHandler::write() failed to encode image: %s", error.message);
        return false;
    }

    heif_writer writer;
    writer.writer_api_version = 1;
    writer.write = writeToDevice;
    error = heif_context_write(output.get(), &writer, dev);
    if (failed(error)) {
        qWarning("QHeifHandler::write() failed to write image: %s", error.message);
        return false;
    }
    return true;
}

QVariant QHeifHandler::option(ImageOption option) const
{
    if (!supportsOption(option) || option != Size)
        return QVariant();
    loadContext();
    if (!context) {
        qWarning("QHeifHandler::read() failed to create context");
        return QVariant();
    }
    heif_image_handle *rawHandle = nullptr;
    const heif_error error = heif_context_get_image_handle(
        context->context.get(), context->ids.at(context->current), &rawHandle);
    const HeifImageHandlePtr handle(rawHandle);
    if (failed(error) || !handle) {
        qDebug("QHeifHandler::read() failed to get image handle: %s", error.message);
        return QVariant();
    }
    return QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
}

void QHeifHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option != Quality)
        return;
    bool isInteger = false;
    const int requested = value.toInt(&isInteger);
    if (isInteger && requested >= 0 && requested <= 100)
        quality = requested;
}

bool QHeifHandler::supportsOption(ImageOption option) const
{
    // Size and the whole-file read need a device that can be read to the end
    // without losing its place.
    const QIODevice *dev = device();
    if (dev && !dev->isSequential())
        return option == Size || option == Quality || option == Animation;
    return option == Animation;
}

bool QHeifHandler::jumpToNextImage()
{
    if (!context) {
        qDebug("QHeifHandler::jumpToNextImage() failed to create context");
        return false;
    }
    return jumpToImage(context->current + 1);
}

bool QHeifHandler::jumpToImage(int imageNumber)
{
    loadContext();
    if (!context) {
        qDebug("QHeifHandler::jumpToImage() failed to create context");
        return false;
    }
    if (imageNumber < 0 || imageNumber >= context->ids.size()) {
        qDebug() << "QHeifHandler::jumpToImage() error" << imageNumber;
        return false;
    }
    context->current = imageNumber;
    return true;
}

int QHeifHandler::loopCount() const
{
    return -1;
}

int QHeifHandler::imageCount() const
{
    loadContext();
    if (!context) {
        qDebug("QHeifHandler::imageCount() error");
        return 0;
    }
    return int(context->ids.size());
}

int QHeifHandler::nextImageDelay() const
{
    return 100;
}

int QHeifHandler::currentImageNumber() const
{
    if (!context) {
        qDebug("QHeifHandler::currentImageNumber() error");
        return -1;
    }
    return context->current;
}
