#pragma once

#include <cstdint>
#include <string>

#include "platform/time/timer.h"

namespace miravune {

class CFrameRate;
class IDirtyRectList;
class ISurface;

// Times the phases of a frame, averages them over 16 frames and prints the figures in the top-left corner
// of a surface. Its owner brackets each phase and calls Draw once a frame. Application thread only.
class CFrameProfiler {
public:
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetShowDirtyRects(bool show) { m_bShowDirtyRects = show; }
    bool IsShowDirtyRects() const { return m_bShowDirtyRects; }

    // Neither is owned. Without a regulator Draw does nothing.
    void SetFrameRate(const CFrameRate* frameRate) { m_pFrameRate = frameRate; }
    // The presenter's list, to which Draw adds the area of the figures.
    void SetDirtyRectList(IDirtyRectList* dirtyRects) { m_pDirtyRects = dirtyRects; }

    void BeginMessage() { m_Message.Begin(); }
    void EndMessage() { m_Message.End(); }
    void BeginMove() { m_Move.Begin(); }
    void EndMove() { m_Move.End(); }
    void BeginDraw() { m_Draw.Begin(); }
    void EndDraw() { m_Draw.End(); }
    void BeginSleep() { m_Sleep.Begin(); }
    void EndSleep() { m_Sleep.End(); }

    // The surface needs a device context for the figures to show.
    void Draw(ISurface* surface);

private:
    // In milliseconds.
    struct Phase {
        void Begin() { timer.Start(); }
        void End() { sum += timer.GetTotal(); }

        CTimer timer;
        uint32_t sum = 0;
        uint32_t average = 0;
    };

    void _CloseGroup();
    std::string _Describe() const;

    bool m_bEnabled = true;
    bool m_bShowDirtyRects = false;
    const CFrameRate* m_pFrameRate = nullptr;
    IDirtyRectList* m_pDirtyRects = nullptr;
    Phase m_Frame;
    Phase m_Message;
    Phase m_Move;
    Phase m_Draw;
    Phase m_Sleep;
    int m_MeasuredFps = 0;
    uint32_t m_FramesInGroup = 0;
};

}  // namespace miravune
