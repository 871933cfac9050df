#pragma once

#include <SDL_surface.h>
#include <pixman.h>

#include <cstdint>
#include <memory>

#include "game/app/screen.h"
#include "graphics/surface/mem_surface.h"

namespace miravune::bench {

struct PeerDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PeerDeleter>;
using SdlSurface = std::unique_ptr<SDL_Surface, PeerDeleter>;

// A 32-bit picture of noise, in the form that each contender likes best. With an alpha plane every pixel is
// translucent, and the peers get alpha as the fourth byte, premultiplied for pixman.
class Frame {
public:
    explicit Frame(uint32_t seed, SIZE size = kScreenSize, TransparencyKind kind = TransparencyKind::Opaque);

    ISurface* Ours() { return &m_Surface; }
    pixman_image_t* Pixman() { return m_pPixman.get(); }
    SDL_Surface* Sdl() { return m_pSdl.get(); }

    // Draws over all of this frame; `mask` may be null.
    void Composite(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask);

private:
    CMemSurface m_Surface;
    // The peers' pixels lie in the same kind of memory as ours.
    host::PixelMemory m_PixmanPixels;
    host::PixelMemory m_SdlPixels;
    PixmanImage m_pPixman;
    SdlSurface m_pSdl;
};

// One alpha for every pixel, as a mask for pixman.
PixmanImage SolidMask(uint8_t alpha);

}  // namespace miravune::bench
