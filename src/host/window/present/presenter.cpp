/*
 * Collects changed areas of a window's picture and shows them on the desktop through a scaler.
 * Until Present runs, m_Changed holds rectangles of the sheet; MarkChanged shifts picture areas by
 * m_Origin to get there. Present lets _Compose lay overlays over a copy of the picture, draws the
 * changed parts and hands the frame rectangles to the target. Exposure overrides the list and
 * redraws the whole frame.
 */
#include "host/window/present/presenter.h"

#include <numeric>
#include <utility>

#include "host/window/desktop.h"
#include "host/window/overlay/overlay.h"

namespace miravune::host {
namespace {

// Beyond this many rectangles, one around them all is cheaper.
constexpr size_t kMaxChanged = 16;

}  // namespace

bool Presenter::Resize(SIZE size) {
    if (size == m_Picture.Size()) return true;
    // The new canvas is built first, so a failed allocation leaves the old picture in place.
    Canvas resized(size, 32);
    if (resized.IsEmpty()) return false;
    resized.Copy({}, m_Picture, m_Picture.Bounds());
    m_Picture = std::move(resized);
    MarkExposed();
    return true;
}

void Presenter::SetHeadroom(int height) {
    if (std::exchange(m_Origin.y, height) != height) MarkExposed();
}

Letterbox Presenter::GetLetterbox() const { return {GetSheetSize(), m_Target.GetSize()}; }

void Presenter::MarkChanged(const RECT& inPicture) {
    MarkSheetChanged(Offset(Intersection(inPicture, m_Picture.Bounds()), m_Origin));
}

void Presenter::MarkSheetChanged(const RECT& area) {
    const RECT changed = Intersection(area, MakeRect(GetSheetSize()));
    if (changed.IsEmpty()) return;
    // An area inside a listed one adds nothing, and a larger one replaces those that it covers.
    if (std::ranges::any_of(m_Changed, [&](const RECT& old) { return Union(old, changed) == old; })) return;
    std::erase_if(m_Changed, [&](const RECT& old) { return Union(old, changed) == changed; });
    m_Changed.push_back(changed);
    if (m_Changed.size() > kMaxChanged) {
        m_Changed = {std::accumulate(m_Changed.begin(), m_Changed.end(), RECT{}, Union)};
    }
}

void Presenter::Present() {
    if (m_Changed.empty() && !m_bExposed) return;
    Canvas frame = m_Target.GetFrame();
    // Returning here or below keeps the marks, so the next call tries again.
    if (frame.IsEmpty()) return;
    const Canvas& sheet = _Compose();
    if (sheet.IsEmpty()) return;

    const Letterbox letterbox(sheet.Size(), frame.Size());
    if (!m_Scaler || m_Scaler->GetLetterbox() != letterbox) {
        m_Scaler.emplace(letterbox);
        // The picture now lies elsewhere in the frame, so old pixels and borders must go too.
        m_bExposed = true;
    }
    if (m_bExposed) {
        frame.Fill(frame.Bounds(), 0);
        m_Scaler->Draw(frame, sheet, sheet.Bounds());
        m_Changed = {frame.Bounds()};
    } else {
        // Each entry turns from sheet to frame coordinates, which the target expects.
        for (RECT& area : m_Changed) area = m_Scaler->Draw(frame, sheet, area);
    }
    m_Target.Present(m_Changed);
    m_Changed.clear();
    m_bExposed = false;
}

void Presenter::AddOverlay(const Overlay& overlay) {
    // Only the address is kept, so the overlay must live until RemoveOverlay.
    m_Overlays.push_back(&overlay);
    MarkSheetChanged(overlay.GetArea());
}

void Presenter::RemoveOverlay(const Overlay& overlay) {
    std::erase(m_Overlays, &overlay);
    MarkSheetChanged(overlay.GetArea());
}

const Canvas& Presenter::_Compose() {
    if (m_Overlays.empty()) return m_Picture;
    if (m_Composed.Size() != GetSheetSize()) m_Composed = Canvas(GetSheetSize(), 32);
    m_Composed.Copy(m_Origin, m_Picture, m_Picture.Bounds());
    for (const Overlay* overlay : m_Overlays) overlay->Draw(m_Composed);
    return m_Composed;
}

}  // namespace miravune::host
