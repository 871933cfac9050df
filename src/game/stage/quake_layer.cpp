/*
 * Shakes the child's picture by drawing it into a surface of its own and copying that surface to
 * the target at a changing offset. Start fills the surface, Update moves the offset on every
 * second call, and DrawChild or Draw bring the surface up to date before they copy it. The surface
 * is also the mark of shaking, so releasing it in Stop hands the drawing straight back to the
 * child.
 */
#include "game/stage/quake_layer.h"

#include <utility>

#include "platform/util/sin_table.h"

namespace miravune {
namespace {

constexpr int kTremble = 2;
constexpr int kSway = 32;
constexpr uint32_t kSwayPhaseStep = 32;

}  // namespace

void CQuakeLayer::Start(QuakeType type) {
    if (!_Capture()) return;
    m_Type = type;
    m_Phase = 0;
    m_StopRequested = false;
    // Update flips this flag before it looks at it, so the first Update after Start moves nothing
    // and the second makes the first move.
    m_Moved = true;
    m_Offset = {};
}

bool CQuakeLayer::_Capture() {
    if (!m_Child || !m_Surface.Create(m_Size.cx, m_Size.cy)) {
        Invalidate();
        Stop();
        return false;
    }
    m_Child->Invalidate();
    m_Child->DrawDirty(&m_Surface);
    return true;
}

void CQuakeLayer::Stop() {
    // This must come before the release, which ends IsShaking. The picture was last shown shifted
    // and has to be redrawn whole in its own place.
    if (IsShaking()) Invalidate();
    m_Surface.Release();
    m_StopRequested = false;
    m_Offset = {};
}

void CQuakeLayer::Update() {
    if (IsShaking()) {
        m_Moved = !m_Moved;
        if (m_Moved) {
            Invalidate();
            _Move();
        }
        // Phase 0 is the end of a cycle, which for a tremble is two moves. A type that _Move does
        // not know stays at phase 0, so its stop takes effect at the next Update.
        if (m_StopRequested && m_Phase == 0) Stop();
    }
    if (m_Child) m_Child->Update();
    m_Redraw = true;
}

void CQuakeLayer::_Move() {
    int& offset =
        m_Type == QuakeType::TrembleSideways || m_Type == QuakeType::SwaySideways ? m_Offset.x : m_Offset.y;
    switch (m_Type) {
        case QuakeType::TrembleSideways:
        case QuakeType::TrembleUpright:
            offset = m_Phase == 0 ? kTremble : -kTremble;
            m_Phase ^= 1;
            break;
        case QuakeType::SwaySideways:
        case QuakeType::SwayUpright:
            // The sine is scaled by 65536: a half is 32768, and 32768 * 32 >> 16 gives an offset
            // of 16 pixels.
            offset = (Sin512(m_Phase) * kSway) >> 16;
            m_Phase = (m_Phase + kSwayPhaseStep) % CSinTable::kSteps;
            break;
    }
}

void CQuakeLayer::DrawChild(ISurface* target) {
    if (!m_Child) return;
    if (!IsShaking()) return m_Child->DrawDirty(target);

    CDirtyRectList changed;
    changed.AddRect(GetDirtyRect(0));
    for (int i = 0; i < m_Child->GetDirtyRectCount(); ++i) {
        // The change shows at its shifted place; its own place covers the border when all is redrawn.
        const RECT rect = m_Child->GetDirtyRect(i);
        changed.AddRect(Union(rect, Offset(rect, m_Offset)));
    }
    m_Child->DrawDirty(&m_Surface);
    m_Redraw = false;
    for (const RECT& rect : changed) _DrawShifted(*target, rect);
}

void CQuakeLayer::Draw(ISurface* target, const RECT& area) {
    if (!m_Child) return;
    if (!IsShaking()) return m_Child->Draw(target, area);
    if (std::exchange(m_Redraw, false)) m_Child->DrawDirty(&m_Surface);
    // Drawables above this one are drawn again only within the area, so nothing outside it may be touched.
    if (target) _DrawShifted(*target, area);
}

void CQuakeLayer::_DrawShifted(ISurface& target, const RECT& area) {
    const RECT clip = Intersection(area, target.GetBounds());
    // The shift bares a strip at the edge, so the area is filled first: an offset of 2 to the
    // right leaves the 2 leftmost columns without picture.
    target.Fill(0, clip.left, clip.top, clip.right, clip.bottom);
    target.Blt(&m_Surface, m_Offset.x, m_Offset.y, m_Surface.GetBounds(), clip, kAlphaOpaque);
}

void CQuakeLayer::Invalidate() {
    if (m_Child) m_Child->Invalidate();
}

void CQuakeLayer::Refresh() {
    if (m_Child) m_Child->Refresh();
    // The phase and the offset are kept, so the shake goes on from where it was.
    if (IsShaking()) _Capture();
}

int CQuakeLayer::GetDirtyRectCount() {
    if (IsShaking()) return m_Moved ? 1 : 0;
    return m_Child ? m_Child->GetDirtyRectCount() : 0;
}

RECT CQuakeLayer::GetDirtyRect(int index) {
    if (IsShaking()) return m_Moved ? MakeRect(m_Size) : RECT{};
    return m_Child ? m_Child->GetDirtyRect(index) : RECT{};
}

}  // namespace miravune
