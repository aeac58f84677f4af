/*
 * Turns encoded image bytes into tightly packed RGBA rows and writes such rows back out as PNG.
 * Decoding wraps the bytes in a read-only SDL stream, lets SDL_image load a surface and hands it
 * to takeSurfaceAsImage, which owns it from then on. Encoding goes the other way: a surface
 * borrowing the image's pixels is saved through an SDL_RWops whose callbacks find their
 * VectorStream in `data1` and grow the caller's vector.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/SdlImage.h"
#include "engine/render/ImageFile.h"

namespace Keldo::Engine {
namespace {

// SDL has no growable memory stream; PNG output goes through this one.
struct VectorStream {
    std::vector<uint8_t>* out;
    size_t position = 0;
};

size_t streamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    // A write past the end grows the vector, while one after a seek back overwrites in place: at
    // position 8 of 10 bytes, 4 more make the size 12.
    if (s->out->size() < s->position + n) s->out->resize(s->position + n);
    std::memcpy(s->out->data() + s->position, data, n);
    s->position += n;
    return count;
}

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s->position) : Sint64(s->out->size());
    Sint64 to = from + offset;
    if (to < 0) return -1;
    s->position = size_t(to);
    return to;
}

Sint64 streamSize(SDL_RWops* rw) { return Sint64(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size()); }
size_t streamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int streamClose(SDL_RWops* rw) {
    // Only the SDL_RWops is freed; the VectorStream lives on encodePng's stack.
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

bool takeSurfaceAsImage(SDL_Surface* loaded, ImageFile& out) {
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(size_t(s->w) * size_t(s->h) * 4);
    SDL_LockSurface(s);
    // Rows are copied one by one because `pitch` may exceed width * 4, while the output has no
    // padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(s->w) * 4], static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool decodeImage(const std::vector<uint8_t>& bytes, ImageFile& out) {
    if (bytes.empty()) return false;
    return takeSurfaceAsImage(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), out);
}

bool encodePng(const ImageFile& image, std::vector<uint8_t>& out) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) {
        Log::error("an empty image cannot be encoded as PNG");
        return false;
    }
    // The surface borrows the image's pixels, so freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::error(str("PNG encoding failed: ", SDL_GetError()));
        return false;
    }
    out.clear();
    VectorStream stream{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        Log::error(str("PNG encoding failed: ", SDL_GetError()));
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    rw->write = streamWrite;
    rw->read = streamRead;
    rw->seek = streamSeek;
    rw->size = streamSize;
    rw->close = streamClose;
    // The last argument makes SDL_image close the stream, which runs streamClose, so `rw` must not
    // be used or freed afterwards.
    bool ok = IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::error(str("PNG encoding failed: ", IMG_GetError()));
    return ok;
}

} // namespace Keldo::Engine
