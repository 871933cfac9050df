#pragma once

#include <array>

#include "host/canvas/canvas.h"
#include "platform/thread/critical_section.h"

namespace miravune {

class ISurface;

// Keeps the last two frames of a movie, and shows the earlier: the picture lags by one frame. The movie's
// thread delivers the frames and the application thread draws them.
class CTextureRenderer {
public:
    // Only frames of 24 bits are taken.
    static bool CheckMediaType(int bitCount);
    // Drops the frames held. False when there is no room for frames of that size.
    bool SetMediaType(SIZE size);
    // A sample of another size or depth is ignored.
    void DoRenderSample(const host::Canvas& sample);

    // Puts the frame into the bottom left corner, unscaled. Does nothing while there is none to show.
    void CopyToSurface(ISurface* surface);
    // A copy of that frame; empty while there is none.
    host::Canvas GetFrameBuffer();

private:
    struct Buffer {
        host::Canvas pixels;
        bool filled = false;
    };

    std::array<Buffer, 2> m_Buffers;
    size_t m_Shown = 0;
    CCriticalSection m_FrameLock;
};

}  // namespace miravune
