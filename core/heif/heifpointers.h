#pragma once

#include <libheif/heif.h>

#include <memory>

// Owning pointers for libheif's C handles: each one is released by the matching
// libheif function, so no early return can leak one.
struct HeifRelease
{
    void operator()(heif_context *context) const { heif_context_free(context); }
    void operator()(const heif_image_handle *handle) const { heif_image_handle_release(handle); }
    void operator()(const heif_image *image) const { heif_image_release(image); }
    void operator()(heif_encoder *encoder) const { heif_encoder_release(encoder); }
};

using HeifContextPtr = std::unique_ptr<heif_context, HeifRelease>;
using HeifImageHandlePtr = std::unique_ptr<const heif_image_handle, HeifRelease>;
using HeifImagePtr = std::unique_ptr<heif_image, HeifRelease>;
using HeifEncoderPtr = std::unique_ptr<heif_encoder, HeifRelease>;

// libheif wants heif_init() before first use; several threads may read at once,
// so everyone goes through this one guarded call. The matching heif_deinit() is
// left out on purpose: decoded images may outlive every reader.
inline void heifInitialiseOnce()
{
    static const bool initialised = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)initialised;
}
