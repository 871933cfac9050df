/*
 * Measures the phases of a frame and prints their averages. Each phase adds its elapsed time to a
 * sum; every 16th Draw turns the sums into averages, which stay on display until the next group is
 * full. m_Frame is stopped on entering Draw and restarted at its end, so the cost of printing is
 * not counted.
 */
#include "graphics/frame_profiler.h"

#include <algorithm>
#include <cstdio>

#include "graphics/text/font.h"
#include "platform/time/frame_rate.h"
#include "surface/dirty_rect_list.h"
#include "surface/surface.h"

namespace miravune {
namespace {

constexpr uint32_t kFramesPerGroup = 16;
constexpr uint32_t kAverageMask = 0xFFF;
constexpr int kDirtyRectLines = 5;
constexpr int kFontHeight = 10;

}  // namespace

void CFrameProfiler::Draw(ISurface* surface) {
    if (!m_bEnabled || !surface || !m_pFrameRate) return;
    m_Frame.End();
    if (++m_FramesInGroup == kFramesPerGroup) _CloseGroup();

    CFont font;
    font.SetSize(kFontHeight, 0);
    font.SetBkColor(RGB(0, 0, 0));
    font.SetTextColor(RGB(255, 255, 255));
    const std::string text = _Describe();
    font.DrawText(surface->GetDC(), 0, 0, text);
    surface->ReleaseDC();
    if (m_pDirtyRects) m_pDirtyRects->AddRect(MakeRect(font.GetTextExtentValue(text)));
    m_Frame.Begin();
}

void CFrameProfiler::_CloseGroup() {
    for (Phase* phase : {&m_Frame, &m_Message, &m_Move, &m_Draw, &m_Sleep}) {
        phase->average = phase->sum / kFramesPerGroup & kAverageMask;
        phase->sum = 0;
    }
    // The average is cut to whole milliseconds: a sum of 267 gives 16, hence 62 frames per second,
    // which the next line lowers to 60 if the regulator says 60. An average of 0 is shown as 0.
    const int fps = m_Frame.average == 0 ? 0 : static_cast<int>(1000 / m_Frame.average);
    m_MeasuredFps = std::min(fps, m_pFrameRate->GetFps());
    m_FramesInGroup = 0;
}

std::string CFrameProfiler::_Describe() const {
    char part[256];
    std::snprintf(part, sizeof part,
                  "FPS : %2d / %2d\nMSG   : %5umSec\nMOVE  : %5umSec\nDRAW  : %5umSec\nSLEEP : "
                  "%5umSec\nFRAME : %5umSec",
                  m_MeasuredFps, m_pFrameRate->GetFps(), m_Message.average, m_Move.average, m_Draw.average,
                  m_Sleep.average, m_Frame.average);
    std::string text = part;
    if (!m_bShowDirtyRects || !m_pDirtyRects) return text;
    // Asks for five rectangles whatever the list holds, so the printed block keeps its height.
    for (int i = 0; i < kDirtyRectLines; ++i) {
        const RECT rect = m_pDirtyRects->GetRect(i);
        std::snprintf(part, sizeof part, "\nDIRTY_RECT : Left=%3d Top=%3d Right=%3d Botton=%3d", rect.left,
                      rect.top, rect.right, rect.bottom);
        text += part;
    }
    return text;
}

}  // namespace miravune
