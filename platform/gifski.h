#pragma once

// The GIF encoder's C interface: quantises RGBA frames with libimagequant and
// writes them with giflib. One handle per encode; handles are not shared
// between threads and the library keeps no global state.

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct gifski gifski;

typedef struct GifskiSettings {
    // Canvas size; 0 takes the size of the first frame. Every frame must
    // have the canvas size.
    uint32_t width;
    uint32_t height;
    // 1-100: the quantisation target (100 = best the palette allows).
    uint8_t quality;
    // Faster quantisation at some cost in quality.
    bool fast;
    // Loop count of an animation: 0 forever, -1 play once, n repeat n times.
    int16_t repeat;
} GifskiSettings;

typedef enum GifskiError {
    GIFSKI_OK = 0,
    GIFSKI_NULL_ARG,
    GIFSKI_INVALID_STATE,
    GIFSKI_QUANT,
    GIFSKI_GIF,
    GIFSKI_THREAD_LOST,
    GIFSKI_NOT_FOUND,
    GIFSKI_PERMISSION_DENIED,
    GIFSKI_ALREADY_EXISTS,
    GIFSKI_INVALID_INPUT,
    GIFSKI_TIMED_OUT,
    GIFSKI_WRITE_ZERO,
    GIFSKI_INTERRUPTED,
    GIFSKI_UNEXPECTED_EOF,
    GIFSKI_ABORTED,
    GIFSKI_OTHER,
} GifskiError;

// A new encoder, or null for a null record, a quality outside 1-100 or a
// canvas larger than GIF allows.
gifski *gifski_new(const GifskiSettings *settings);

// Where finish puts the GIF. The folder is checked now; the file itself is
// written beside it under a temporary name (".gifski-<host>-<process id>-" and
// twelve letters and digits, the host as temporaryHostName gives it), locked
// while it exists (see LockedTemporary), and only replaces the target when
// finish succeeds: every byte written, none lost to a full disk, and synced.
// It replaces whatever entry holds the name, a link included (never what the
// link points to), keeping the permission bits of a file it replaces (see
// replacedPermissions), which the temporary has from the start; a folder there
// fails the output.
GifskiError gifski_set_file_output(gifski *handle, const char *destination_path);

// Adds a frame of width x height pixels, 4 bytes each (R, G, B, A, not
// premultiplied), rows packed. The pixels are copied before the call returns.
// presentation_timestamp is in seconds from the start; frames are taken in
// call order and one whose time does not advance is skipped.
GifskiError gifski_add_frame_rgba(gifski *handle, uint32_t frame_number, uint32_t width,
                                  uint32_t height, const unsigned char *pixels,
                                  double presentation_timestamp);

// Called after each frame is written; returning 0 aborts the encode, after
// which finish writes nothing.
GifskiError gifski_set_progress_callback(gifski *handle, int (*progress_callback)(void *user_data),
                                         void *user_data);

// Writes the last frame, puts the file in place and releases the handle (in
// every case, also on error).
GifskiError gifski_finish(gifski *handle);

#ifdef __cplusplus
}
#endif
