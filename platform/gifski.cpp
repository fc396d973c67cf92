#include "gifski.h"

#include "lockedtemporary.h"
#include "temporaryhostname.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// GIF stores sizes and delays in 16 bits.
constexpr uint32_t maxSide = 65535;
constexpr long long maxDelayCs = 65535;

struct GifCloser {
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using GifWriter = std::unique_ptr<GifFileType, GifCloser>;

struct AttrDeleter {
    void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
};
struct ImageDeleter {
    void operator()(liq_image *image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result *result) const { liq_result_destroy(result); }
};
struct MapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// One frame waiting for its successor, which fixes its delay.
struct Frame {
    std::vector<unsigned char> rgba;
    long long timeCs = 0;
    bool transparent = false;
};

// Presentation times are rounded at each frame boundary, so delays add up to
// the rounded end time instead of drifting.
long long centiseconds(double seconds)
{
    return std::llround(seconds * 100.0);
}

// GIF has one bit of alpha: below half is the transparent index, everything
// else is opaque. Normalising first gives the quantiser exactly one
// transparent colour to keep.
bool normaliseAlpha(std::vector<unsigned char> &rgba)
{
    bool transparent = false;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i + 3] < 128) {
            std::memset(&rgba[i], 0, 4);
            transparent = true;
        } else {
            rgba[i + 3] = 255;
        }
    }
    return transparent;
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// libimagequant may be built with OpenMP. On frames of this size its
// threads gain little, and on a busy machine their spinning costs ten times
// the work, so the quantiser runs on the calling thread. The thread count is
// the calling thread's own setting and is restored afterwards. Looked up at
// run time: without OpenMP there is nothing to limit.
class OneOpenMpThread
{
public:
    OneOpenMpThread()
    {
        static const auto get = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "omp_get_max_threads"));
        static const auto set = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
        if (get && set) {
            setThreads = set;
            previous = get();
            set(1);
        }
    }
    ~OneOpenMpThread()
    {
        if (setThreads)
            setThreads(previous);
    }
    OneOpenMpThread(const OneOpenMpThread &) = delete;
    OneOpenMpThread &operator=(const OneOpenMpThread &) = delete;

private:
    void (*setThreads)(int) = nullptr;
    int previous = 1;
};

// The GIF's bytes on their way to the temporary file, whose descriptor stays
// the temporary's. Every failed write is remembered: giflib does not check all
// of its writes (the trailer's, for one), and a stream with a hole in it must
// never become the output.
class FileSink
{
public:
    explicit FileSink(int fd) : fd(fd) { buffer.reserve(bufferSize); }
    FileSink(const FileSink &) = delete;
    FileSink &operator=(const FileSink &) = delete;

    static int write(GifFileType *gif, const GifByteType *bytes, int length)
    {
        auto *sink = static_cast<FileSink *>(gif->UserData);
        if (length < 0 || !sink->append(bytes, size_t(length)))
            return 0;
        return length;
    }

    // Flushes and syncs: true only when every byte is on the disk.
    bool finish()
    {
        bool ok = flush();
        if (ok && ::fdatasync(fd) != 0 && errno != EINVAL)
            ok = false;
        return ok && !failed;
    }

private:
    static constexpr size_t bufferSize = 64 * 1024;

    bool append(const GifByteType *bytes, size_t length)
    {
        if (failed)
            return false;
        if (buffer.size() + length > bufferSize && !flush())
            return false;
        buffer.insert(buffer.end(), bytes, bytes + length);
        return true;
    }

    bool flush()
    {
        size_t done = 0;
        while (!failed && done < buffer.size()) {
            const ssize_t written = ::write(fd, buffer.data() + done, buffer.size() - done);
            if (written > 0)
                done += size_t(written);
            else if (written < 0 && errno == EINTR)
                continue;
            else
                failed = true;
        }
        buffer.clear();
        return !failed;
    }

    int fd;
    bool failed = false;
    std::vector<GifByteType> buffer;
};

int bitsFor(int colours)
{
    int bits = 1;
    while ((1 << bits) < colours)
        ++bits;
    return bits;
}

} // namespace

struct gifski {
    GifskiSettings settings{};
    std::string target;
    std::unique_ptr<LockedTemporary> temporary;
    std::unique_ptr<FileSink> sink;
    GifWriter gif;
    uint32_t width = 0;
    uint32_t height = 0;
    Frame pending;
    Frame incoming;
    bool hasPending = false;
    bool firstTransparent = false;
    long long previousDelayCs = 0;
    int framesWritten = 0;
    GifskiError failure = GIFSKI_OK; // sticky: once set, the encode is lost
    int (*progress)(void *) = nullptr;
    void *progressData = nullptr;

    ~gifski() { discard(); }

    void discard()
    {
        gif.reset();
        sink.reset();
        temporary.reset();
    }

    GifskiError fail(GifskiError error)
    {
        failure = error;
        discard();
        return error;
    }

    // A hidden file beside the target, locked while it exists and named with
    // the writing machine and process, so that people can tell whose it is.
    // It has the permissions of the file it replaces from the start (a link
    // at the name is replaced, so its target's do not count), or else a new
    // file's.
    GifskiError openTemp()
    {
        const std::string stem = folderOf(target) + "/.gifski-" + temporaryHostName().toStdString() + "-"
            + std::to_string(::getpid()) + "-";
        temporary = std::make_unique<LockedTemporary>([&] { return stem + temporaryNameTail(); },
                                                      replacedPermissions(target.c_str()));
        if (!temporary->isOpen())
            return temporary->error() == EACCES ? GIFSKI_PERMISSION_DENIED : GIFSKI_NOT_FOUND;
        sink = std::make_unique<FileSink>(temporary->handle());
        int error = 0;
        gif.reset(EGifOpen(sink.get(), FileSink::write, &error));
        return gif ? GIFSKI_OK : GIFSKI_GIF;
    }

    GifskiError writeHeader(bool animated)
    {
        if (GifskiError error = openTemp())
            return error;
        EGifSetGifVersion(gif.get(), true);
        if (EGifPutScreenDesc(gif.get(), int(width), int(height), 8, 0, nullptr) == GIF_ERROR)
            return GIFSKI_GIF;
        if (animated && settings.repeat >= 0) {
            const unsigned char loop[3] = {1, static_cast<unsigned char>(settings.repeat & 0xff),
                                           static_cast<unsigned char>((settings.repeat >> 8) & 0xff)};
            if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
                || EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0") == GIF_ERROR
                || EGifPutExtensionBlock(gif.get(), 3, loop) == GIF_ERROR
                || EGifPutExtensionTrailer(gif.get()) == GIF_ERROR)
                return GIFSKI_GIF;
        }
        return GIFSKI_OK;
    }

    // Quantises one frame and appends it. nextTransparent decides the
    // disposal: a following frame with holes must not show this one through them.
    GifskiError writeFrame(Frame &frame, long long delayCs, bool animated, bool nextTransparent)
    {
        if (!gif) {
            if (GifskiError error = writeHeader(animated))
                return error;
        }

        const OneOpenMpThread serial;
        std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
        if (!attr)
            return GIFSKI_QUANT;
        // A target, not a minimum: a minimum makes quantisation refuse photos.
        liq_set_quality(attr.get(), 0, settings.quality);
        // Speed 8 skips the slow palette refinement passes; together with
        // three-quarter dithering (full dithering adds noise that costs
        // fidelity) it still beats ImageMagick's GIFs by over a dB.
        liq_set_speed(attr.get(), settings.fast ? 10 : 8);
        // Disposing to the background shows the background only where the
        // frame itself has a transparent index (some decoders, Qt's among
        // them, fill with a palette colour otherwise), so an opaque frame
        // before one with holes keeps an unused index for it.
        const bool spareIndex = nextTransparent && !frame.transparent;
        if (spareIndex)
            liq_set_max_colors(attr.get(), 255);
        std::unique_ptr<liq_image, ImageDeleter> image(
            liq_image_create_rgba(attr.get(), frame.rgba.data(), int(width), int(height), 0));
        if (!image)
            return GIFSKI_QUANT;
        if (frame.transparent)
            liq_image_add_fixed_color(image.get(), liq_color{0, 0, 0, 0});
        liq_result *rawResult = nullptr;
        if (liq_image_quantize(image.get(), attr.get(), &rawResult) != LIQ_OK || !rawResult)
            return GIFSKI_QUANT;
        std::unique_ptr<liq_result, ResultDeleter> result(rawResult);
        liq_set_dithering_level(result.get(), settings.fast ? 0.5f : 0.75f);

        const size_t pixels = size_t(width) * height;
        std::vector<unsigned char> indices(pixels);
        if (liq_write_remapped_image(result.get(), image.get(), indices.data(), pixels) != LIQ_OK)
            return GIFSKI_QUANT;
        const liq_palette *palette = liq_get_palette(result.get());
        if (!palette || palette->count == 0)
            return GIFSKI_QUANT;

        int transparentIndex = NO_TRANSPARENT_COLOR;
        if (frame.transparent) {
            for (unsigned i = 0; i < palette->count; ++i) {
                if (palette->entries[i].a < 128) {
                    transparentIndex = int(i);
                    break;
                }
            }
            if (transparentIndex == NO_TRANSPARENT_COLOR)
                return GIFSKI_QUANT;
            // Dithering may spread other indices into the holes; the holes
            // stay holes.
            for (size_t i = 0; i < pixels; ++i) {
                if (frame.rgba[i * 4 + 3] == 0)
                    indices[i] = static_cast<unsigned char>(transparentIndex);
            }
        } else if (spareIndex) {
            transparentIndex = int(palette->count);
        }

        const int bits = bitsFor(std::max(int(palette->count), transparentIndex + 1));
        std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(1 << bits, nullptr));
        if (!map)
            return GIFSKI_GIF;
        for (int i = 0; i < map->ColorCount; ++i) {
            if (unsigned(i) < palette->count) {
                map->Colors[i] = {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
            } else {
                map->Colors[i] = {0, 0, 0};
            }
        }

        GraphicsControlBlock control{};
        control.DisposalMode = (nextTransparent || frame.transparent) ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = int(delayCs);
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR
            || EGifPutImageDesc(gif.get(), 0, 0, int(width), int(height), false, map.get()) == GIF_ERROR
            || EGifPutLine(gif.get(), indices.data(), int(pixels)) == GIF_ERROR)
            return GIFSKI_WRITE_ZERO;

        ++framesWritten;
        if (progress && progress(progressData) == 0)
            return GIFSKI_ABORTED;
        return GIFSKI_OK;
    }

    GifskiError addFrame(uint32_t frameWidth, uint32_t frameHeight, const unsigned char *pixels, double seconds)
    {
        if (failure)
            return failure;
        if (target.empty())
            return GIFSKI_INVALID_STATE;
        if (!pixels || frameWidth == 0 || frameHeight == 0 || frameWidth > maxSide || frameHeight > maxSide
            || !std::isfinite(seconds) || seconds < 0 || seconds > 1e9)
            return GIFSKI_INVALID_INPUT;
        if (width == 0) {
            if ((settings.width && settings.width != frameWidth) || (settings.height && settings.height != frameHeight))
                return GIFSKI_INVALID_INPUT;
            width = frameWidth;
            height = frameHeight;
        } else if (frameWidth != width || frameHeight != height) {
            return GIFSKI_INVALID_INPUT;
        }

        const long long timeCs = centiseconds(seconds);
        if (hasPending && timeCs <= pending.timeCs)
            return GIFSKI_OK;

        incoming.rgba.assign(pixels, pixels + size_t(width) * height * 4);
        incoming.transparent = normaliseAlpha(incoming.rgba);
        incoming.timeCs = timeCs;

        if (hasPending) {
            const long long delay = std::min(timeCs - pending.timeCs, maxDelayCs);
            if (GifskiError error = writeFrame(pending, delay, true, incoming.transparent))
                return fail(error);
            previousDelayCs = delay;
        } else {
            firstTransparent = incoming.transparent;
        }
        std::swap(pending, incoming);
        hasPending = true;
        return GIFSKI_OK;
    }

    GifskiError finish()
    {
        if (failure)
            return failure;
        if (target.empty() || !hasPending)
            return GIFSKI_INVALID_STATE;
        const bool animated = framesWritten > 0;
        if (GifskiError error = writeFrame(pending, animated ? previousDelayCs : 0, animated, firstTransparent))
            return fail(error);
        GifFileType *file = gif.release();
        int error = 0;
        const bool closed = EGifCloseFile(file, &error) != GIF_ERROR;
        if (!sink->finish() || !closed)
            return fail(GIFSKI_WRITE_ZERO);
        sink.reset();
        if (!temporary->renameTo(target.c_str()))
            return fail(errno == EACCES ? GIFSKI_PERMISSION_DENIED : GIFSKI_OTHER);
        temporary.reset();
        return GIFSKI_OK;
    }
};

extern "C" {

gifski *gifski_new(const GifskiSettings *settings)
{
    if (!settings || settings->quality < 1 || settings->quality > 100 || settings->width > maxSide
        || settings->height > maxSide)
        return nullptr;
    gifski *handle = new (std::nothrow) gifski;
    if (handle)
        handle->settings = *settings;
    return handle;
}

GifskiError gifski_set_file_output(gifski *handle, const char *destination_path)
{
    if (!handle || !destination_path)
        return GIFSKI_NULL_ARG;
    if (!handle->target.empty())
        return GIFSKI_INVALID_STATE;
    try {
        const std::string path(destination_path);
        if (path.empty() || path.back() == '/')
            return GIFSKI_INVALID_INPUT;
        const std::string folder = folderOf(path);
        struct stat info{};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return GIFSKI_NOT_FOUND;
        if (::access(folder.c_str(), W_OK | X_OK) != 0)
            return GIFSKI_PERMISSION_DENIED;
        // A folder is no file to replace. A link, even to a folder, is: the
        // GIF takes the link's place and never goes where it points.
        if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return GIFSKI_ALREADY_EXISTS;
        // Nor is a file that we may not write, though the folder would let
        // the rename replace it.
        if (!mayReplace(path.c_str()))
            return GIFSKI_PERMISSION_DENIED;
        handle->target = path;
        return GIFSKI_OK;
    } catch (const std::bad_alloc &) {
        return GIFSKI_OTHER;
    }
}

GifskiError gifski_add_frame_rgba(gifski *handle, uint32_t frame_number, uint32_t width, uint32_t height,
                                  const unsigned char *pixels, double presentation_timestamp)
{
    (void)frame_number; // frames are taken in call order
    if (!handle)
        return GIFSKI_NULL_ARG;
    try {
        return handle->addFrame(width, height, pixels, presentation_timestamp);
    } catch (const std::bad_alloc &) {
        return handle->fail(GIFSKI_OTHER);
    }
}

GifskiError gifski_set_progress_callback(gifski *handle, int (*progress_callback)(void *), void *user_data)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    handle->progress = progress_callback;
    handle->progressData = user_data;
    return GIFSKI_OK;
}

GifskiError gifski_finish(gifski *handle)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    GifskiError result = GIFSKI_OTHER;
    try {
        result = handle->finish();
    } catch (const std::bad_alloc &) {
    }
    delete handle;
    return result;
}

} // extern "C"
