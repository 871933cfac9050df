#pragma once

#include <cstddef>
#include <cstdint>

// The display adapter that the DirectDraw and Direct3D devices stand on. All of it is software; a test
// can make it poorer, or make it lose its memory. Any thread.
namespace miravune::host {

struct DisplayAdapter {
    bool hasDirectDraw = true;
    bool hasDirect3D = true;
    // Without acceleration, only DirectDraw's emulation and Direct3D's software device can be had.
    bool isAccelerated = true;
    // Whether a 16-bit desktop is 5:5:5 rather than 5:6:5.
    bool is555 = false;
    size_t videoMemory = 64 << 20;
};

DisplayAdapter GetDisplayAdapter();
void SetDisplayAdapter(const DisplayAdapter& adapter);

// The layout of the desktop's pixels: its bit count, but 15 for 5:5:5.
int GetDesktopDepth();

// Every surface in video memory is lost until it is restored.
void LoseVideoMemory();

// A share of the video memory, given back on destruction. It is lost by `LoseVideoMemory`, and for as
// long as the desktop has another depth than when it was taken.
class VideoMemory {
public:
    explicit VideoMemory(size_t bytes);
    VideoMemory(const VideoMemory&) = delete;
    VideoMemory& operator=(const VideoMemory&) = delete;
    ~VideoMemory();

    // False when that much was not left.
    bool IsGranted() const { return m_bGranted; }
    bool IsLost() const;
    // False at another depth.
    bool Restore();

private:
    size_t m_Bytes;
    int m_Depth = GetDesktopDepth();
    uint32_t m_Losses = 0;
    bool m_bGranted = false;
};

}  // namespace miravune::host
