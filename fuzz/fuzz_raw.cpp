// Feeds arbitrary bytes through a QBuffer to the camera-raw plug-in as the
// program's readers use it: the content probe of a reader without a format,
// the size query, then one read at a size some caller of the program asks
// for: the whole picture (editing page), or scaled into a thumbnail or
// preview box, where the plug-in itself stops at the camera's embedded
// preview when that is big enough.
//
// What each input costs under ASan is not the decode but LibRaw's processor
// object (750 KB, and more beside it): the sanitizer's allocator maps every
// block of that size afresh and unmaps it on release, so each processor paid
// hundreds of fresh page faults, some 8 ms, while the decode of a small
// sensor takes well under one. Blocks of that size are therefore kept for
// reuse below (poisoned while kept, so a use after release is still caught),
// and LibRaw's OpenMP threads are kept from spinning between inputs.
#include "dngmaker.h"
#include "fuzzsupport.h"
#include "qrawplugin.h"

#include <QBuffer>
#include <QImage>
#include <QImageIOHandler>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

#ifdef _OPENMP
#include <omp.h>
#endif

// Only under clang's ASan: the replacement operators below rely on its
// allocator interface and on its operators giving way to the program's own.
#if defined(VELLUMIX_FUZZ_ASAN) && defined(__clang__)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>

namespace {

// A few large blocks, by exact size, kept instead of given back.
class LargeBlockCache
{
public:
    void *take(std::size_t size)
    {
        if (size < minimumSize)
            return nullptr;
        const std::lock_guard<std::mutex> lock(mutex);
        for (int i = 0; i < count; ++i) {
            if (blocks[i].size != size)
                continue;
            void *block = blocks[i].pointer;
            blocks[i] = blocks[--count];
            ASAN_UNPOISON_MEMORY_REGION(block, size);
            return block;
        }
        return nullptr;
    }

    bool keep(void *block)
    {
        if (!block)
            return true;
        const std::size_t size = __sanitizer_get_allocated_size(block);
        if (size < minimumSize || size > maximumSize)
            return false;
        const std::lock_guard<std::mutex> lock(mutex);
        if (count == capacity)
            return false;
        ASAN_POISON_MEMORY_REGION(block, size);
        blocks[count++] = {block, size};
        return true;
    }

private:
    // Below this the sanitizer's allocator reuses memory by itself.
    static constexpr std::size_t minimumSize = 128 * 1024;
    static constexpr std::size_t maximumSize = 16 * 1024 * 1024;
    static constexpr int capacity = 16;
    struct Block
    {
        void *pointer;
        std::size_t size;
    };
    std::mutex mutex;
    Block blocks[capacity] = {};
    int count = 0;
};

// Initialised before anything runs (constant initialisation): operator new
// reaches it from the very first allocation of the process.
LargeBlockCache largeBlockCache;

LargeBlockCache &largeBlocks()
{
    return largeBlockCache;
}

void *allocate(std::size_t size)
{
    if (void *block = largeBlocks().take(size))
        return block;
    return std::malloc(size == 0 ? 1 : size);
}

void release(void *block) noexcept
{
    if (!largeBlocks().keep(block))
        std::free(block);
}

void *allocateOrThrow(std::size_t size)
{
    if (void *block = allocate(size))
        return block;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size) { return allocateOrThrow(size); }
void *operator new[](std::size_t size) { return allocateOrThrow(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return allocate(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return allocate(size); }
void operator delete(void *block) noexcept { release(block); }
void operator delete[](void *block) noexcept { release(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { release(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { release(block); }
void operator delete(void *block, std::size_t) noexcept { release(block); }
void operator delete[](void *block, std::size_t) noexcept { release(block); }
#endif

namespace {

// The read sizes the program's callers ask for.
enum class ReadSize { Whole, ThumbnailTile, BrowserTile, Tiny };

QSize scaledSize(ReadSize read, const QSize &size)
{
    switch (read) {
    case ReadSize::Whole: return QSize();
    case ReadSize::ThumbnailTile: return size.scaled(QSize(220, 220), Qt::KeepAspectRatio);
    case ReadSize::BrowserTile: return size.scaled(QSize(100, 100), Qt::KeepAspectRatio);
    case ReadSize::Tiny: return QSize(16, 16);
    }
    return QSize();
}

// LibRaw's parallel loops on pictures this small only wake threads that then
// spin between inputs, taking the processor from the fuzzer. The OpenMP
// runtime reads OMP_NUM_THREADS once, when it is loaded with LibRaw, before
// any code of ours runs; from here on only its own call changes the count.
// Parallel loops use the count of the thread that starts them, and libFuzzer
// runs every input on the thread that runs this.
void keepLibRawOnOneThread()
{
#ifdef _OPENMP
    omp_set_num_threads(1);
    const int threads = omp_get_max_threads();
    std::fprintf(stderr, "fuzz_raw: LibRaw decodes on %d OpenMP thread(s)\n", threads);
    if (threads != 1)
        std::abort();
#else
    std::fprintf(stderr, "fuzz_raw: built without OpenMP, LibRaw's thread count is its own\n");
#endif
}

void writeSeeds(const QDir &dir)
{
    const struct
    {
        dngmaker::Preview preview;
        const char *name;
    } previews[] = {{dngmaker::Preview::Jpeg, "jpeg"},
                    {dngmaker::Preview::Rgb, "rgb"},
                    {dngmaker::Preview::None, "none"}};
    // Small files keep each run short; LibRaw wants at least 22 pixels a side.
    for (const auto &preview : previews) {
        for (int orientation : {1, 3, 6, 8}) {
            dngmaker::DngOptions options;
            options.sensorSize = QSize(48, 32);
            options.preview = preview.preview;
            options.previewPicture = dngmaker::markedPicture(QSize(32, 24));
            options.orientation = orientation;
            fuzzsupport::write(dir, QStringLiteral("dng-%1-%2").arg(QLatin1String(preview.name)).arg(orientation),
                               dngmaker::makeDng(options) + char(orientation));
        }
    }
    fuzzsupport::write(dir, QStringLiteral("nokia"), dngmaker::makeNokiaRaw(QSize(32, 24)) + char(4));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceMessages();
    fuzzsupport::writeWhenAsked(writeSeeds);
    keepLibRawOnOneThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The last byte picks the read; the file is the bytes before it.
    const uint8_t choice = data[size - 1];
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    static QRawPlugin plugin;
    // A reader given no format probes the content first.
    if (choice & 4)
        plugin.capabilities(&buffer, QByteArray());
    const std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "dng"));
    const QSize fullSize = handler->option(QImageIOHandler::Size).toSize();
    const QSize scaled = scaledSize(ReadSize(choice & 3), fullSize);
    if (scaled.isValid())
        handler->setOption(QImageIOHandler::ScaledSize, scaled);
    QImage image;
    handler->read(&image);
    return 0;
}
