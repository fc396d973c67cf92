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
// hundreds of fresh page faults, some 2 ms, while the decode of a small
// sensor takes well under one. Blocks of that size are therefore kept for
// reuse below (see LargeBlockCache for what that still catches), and
// LibRaw's OpenMP threads are kept from spinning between inputs.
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

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// Only under clang's ASan: the replacement operators below rely on its
// allocator interface and on its operators giving way to the program's own.
#if defined(VELLUMIX_FUZZ_ASAN) && defined(__clang__)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstring>

namespace {

// Bytes of every block released since the start: those freed through ASan
// (counted by the free hook below) and those kept here instead, which
// without the cache would have gone into ASan's quarantine as well.
std::atomic<unsigned long long> releasedBytes{0};

// ASan's quarantine: 256 MB unless ASAN_OPTIONS asks for another size.
unsigned long long quarantineBytes()
{
    static const unsigned long long bytes = [] {
        static const char option[] = "quarantine_size_mb=";
        const char *options = std::getenv("ASAN_OPTIONS");
        const char *found = options ? std::strstr(options, option) : nullptr;
        return (found ? std::strtoull(found + sizeof option - 1, nullptr, 10) : 256ULL) << 20;
    }();
    return bytes;
}

// Large blocks released through operator delete, kept poisoned in the order
// they were released, and handed out again by exact size only once they have
// served the time ASan's quarantine would have kept them: until a
// quarantine's worth of other blocks has been released after them (ASan
// recycles a block a little earlier, once the blocks after it and the block
// itself pass its quarantine's size). What that catches:
// - a read or write through a stale pointer into a kept block, reported as
//   "use-after-poison" (ASan sees the block as allocated, so its report
//   names the block's first allocation, not where it was released);
// - a second delete of a kept block (reported here, then abort).
// What it does not catch:
// - a stale pointer used after its block was handed out again (ASan misses
//   that too, once a block has left its quarantine);
// - new and delete mixed with malloc and free, or new[] with delete: every
//   block here comes from malloc, so ASan sees no mismatch.
// Blocks outside the size range below are ASan's alone, as usual.
class LargeBlockCache
{
public:
    // Below this the sanitizer's allocator reuses memory by itself.
    static constexpr std::size_t minimumSize = 128 * 1024;

    void *take(std::size_t size)
    {
        if (size < minimumSize || size > maximumSize)
            return nullptr;
        const std::lock_guard<std::mutex> lock(mutex);
        const unsigned long long released = releasedBytes.load(std::memory_order_relaxed);
        // The oldest come first: once a block has not served its time, no
        // later one has.
        for (int i = 0; i < count && released - at(i).releasedAfter >= quarantineBytes(); ++i) {
            if (at(i).size != size)
                continue;
            void *block = at(i).pointer;
            keptBytes -= size;
            removeAt(i);
            ASAN_UNPOISON_MEMORY_REGION(block, size);
            return block;
        }
        return nullptr;
    }

    bool keep(void *block)
    {
        if (!block || !__sanitizer_get_ownership(block))
            return false;
        const std::size_t size = __sanitizer_get_allocated_size(block);
        if (size < minimumSize || size > maximumSize)
            return false;
        const std::lock_guard<std::mutex> lock(mutex);
        reportIfKept(block);
        // The blocks kept while one serves its time count towards it, so
        // they stay below a quarantine's worth: beyond that, the oldest block
        // has served its time, and when nobody has asked for it, it goes on
        // to ASan's quarantine.
        while (count == capacity || (count > 0 && keptBytes + size > quarantineBytes() + maximumSize))
            freeOldest();
        ASAN_POISON_MEMORY_REGION(block, size);
        keptBytes += size;
        const unsigned long long released = releasedBytes.fetch_add(size, std::memory_order_relaxed) + size;
        at(count++) = {block, size, released};
        return true;
    }

private:
    static constexpr std::size_t maximumSize = 16 * 1024 * 1024;
    // Enough for the default quarantine in blocks of the smallest size kept.
    static constexpr int capacity = 4096;
    struct Block
    {
        void *pointer;
        std::size_t size;
        unsigned long long releasedAfter; // releasedBytes once it was kept
    };

    Block &at(int i) { return blocks[(first + i) % capacity]; }

    // Closes the gap from the front: the block taken is almost always the
    // first.
    void removeAt(int i)
    {
        for (; i > 0; --i)
            at(i) = at(i - 1);
        first = (first + 1) % capacity;
        --count;
    }

    // The block was counted as released when it was kept: its free must
    // not count again.
    void freeOldest()
    {
        const Block oldest = at(0);
        keptBytes -= oldest.size;
        removeAt(0);
        std::free(oldest.pointer);
        releasedBytes.fetch_sub(oldest.size, std::memory_order_relaxed);
    }

    void reportIfKept(void *block)
    {
        for (int i = 0; i < count; ++i) {
            if (at(i).pointer != block)
                continue;
            std::fprintf(stderr, "ERROR: fuzz_raw: delete of %p, which was deleted before\n", block);
            __sanitizer_print_stack_trace();
            std::abort();
        }
    }

    std::mutex mutex;
    Block blocks[capacity] = {};
    int first = 0;
    int count = 0;
    unsigned long long keptBytes = 0;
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

// A block handed straight back out would hide every use of a stale pointer
// into it: checked once, at start. The operators are called by name, since
// the compiler may leave out the pair of a new and a delete expression.
void checkReleasedBlocksWait()
{
    void *released = ::operator new(LargeBlockCache::minimumSize);
    const auto releasedAddress = reinterpret_cast<std::uintptr_t>(released);
    ::operator delete(released);
    void *next = ::operator new(LargeBlockCache::minimumSize);
    const bool same = reinterpret_cast<std::uintptr_t>(next) == releasedAddress;
    ::operator delete(next);
    if (same) {
        std::fprintf(stderr, "fuzz_raw: a released block was handed straight back out\n");
        std::abort();
    }
}

} // namespace

// ASan calls this at every free, before the block is released.
extern "C" void __sanitizer_free_hook(const volatile void *block)
{
    // A block ASan does not own (a double or stray free) is its to report.
    const void *owned = const_cast<const void *>(block);
    if (__sanitizer_get_ownership(owned))
        releasedBytes.fetch_add(__sanitizer_get_allocated_size(owned), std::memory_order_relaxed);
}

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
#else
namespace {
void checkReleasedBlocksWait() {}
} // namespace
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

// The threads of this process at the moment.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// How many threads work() started, counted while it ran and once more when
// it is done (OpenMP keeps its threads waiting for the next parallel loop).
template<typename Work>
int threadsStartedBy(Work work)
{
    const int before = threadCount();
    std::atomic<bool> done{false};
    int most = before;
    std::thread counter([&] {
        for (; !done.load(); std::this_thread::sleep_for(std::chrono::microseconds(200)))
            most = std::max(most, threadCount() - 1);
    });
    work();
    done.store(true);
    counter.join();
    return std::max(most, threadCount()) - before;
}

// Decodes a sensor big enough for LibRaw to share its demosaicing loop out
// among its threads.
void decodeSensor()
{
    dngmaker::DngOptions options;
    options.sensorSize = QSize(512, 384);
    options.preview = dngmaker::Preview::None;
    QByteArray bytes = dngmaker::makeDng(options);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QRawPlugin plugin;
    const std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "dng"));
    QImage image;
    handler->read(&image);
}

// LibRaw's parallel loops on pictures this small only wake threads that then
// spin between inputs, taking the processor from the fuzzer. Its OpenMP
// runtime (libgomp, for Debian's libraw_r) reads OMP_NUM_THREADS once, when
// it is loaded with LibRaw, before any code of ours runs; from here on only
// its own call changes the count. That call is looked up in the runtime
// LibRaw loaded, and none other is linked: a second runtime (clang's libomp
// under -fopenmp) would take the call, and LibRaw would honour it only while
// the link order let that runtime serve LibRaw's loops too. Parallel loops use
// the count of the thread that starts them, and libFuzzer runs every input on
// the thread that runs this. What LibRaw does with the setting is counted,
// not read back: a decode must start no thread.
void keepLibRawOnOneThread()
{
    using SetThreads = void (*)(int);
    if (const auto setThreads = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        setThreads(1);
    else
        std::fprintf(stderr, "fuzz_raw: LibRaw came without an OpenMP runtime\n");
    const int threads = 1 + threadsStartedBy(decodeSensor);
    std::fprintf(stderr, "fuzz_raw: LibRaw decodes on %d thread(s)\n", threads);
    if (threads != 1)
        std::abort();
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
    checkReleasedBlocksWait();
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
