/*
 * Keeps the list of changed picture areas and brings them to the desktop, scaled through a
 * letterbox. MarkChanged clips and merges the areas, and Present draws them from the picture that
 * _Compose returns, with the overlays on it. After an exposure or a new letterbox, the whole frame
 * is drawn instead. The marks are cleared only once the target has been given the frame.
 */
#include "host/window/presenter.h"

#include <numeric>

#include "host/window/desktop.h"
#include "host/window/overlay.h"

namespace miravune::host {
namespace {

// Beyond this many rectangles, one around them all is cheaper.
constexpr size_t kMaxChanged = 16;

}  // namespace

bool Presenter::Resize(SIZE size) {
    if (size == m_Picture.Size()) return true;
    Canvas resized(size, 32);
    if (resized.IsEmpty()) return false;
    resized.Copy({}, m_Picture, m_Picture.Bounds());
    // The old picture is replaced only after the copy, so a failed resize changes nothing.
    m_Picture = std::move(resized);
    MarkExposed();
    return true;
}

Letterbox Presenter::GetLetterbox() const { return {m_Picture.Size(), m_Target.GetSize()}; }

void Presenter::MarkChanged(const RECT& area) {
    const RECT changed = Intersection(area, m_Picture.Bounds());
    if (changed.IsEmpty()) return;
    if (std::ranges::any_of(m_Changed, [&](const RECT& old) { return Union(old, changed) == old; })) return;
    std::erase_if(m_Changed, [&](const RECT& old) { return Union(old, changed) == changed; });
    m_Changed.push_back(changed);
    // The seventeenth separate rectangle folds the list into a single one.
    if (m_Changed.size() > kMaxChanged) {
        m_Changed = {std::accumulate(m_Changed.begin(), m_Changed.end(), RECT{}, Union)};
    }
}

void Presenter::Present() {
    if (m_Changed.empty() && !m_bExposed) return;
    Canvas frame = m_Target.GetFrame();
    // Without a frame the marks stay for a later call.
    if (frame.IsEmpty()) return;

    const Letterbox letterbox(m_Picture.Size(), frame.Size());
    if (!m_Scaler || m_Scaler->GetLetterbox() != letterbox) {
        m_Scaler.emplace(letterbox);
        m_bExposed = true;
    }
    const Canvas& picture = _Compose();
    if (m_bExposed) {
        // Clearing the whole frame blackens the borders, which the scaler does not draw.
        frame.Fill(frame.Bounds(), 0);
        m_Scaler->Draw(frame, picture, picture.Bounds());
        m_Changed = {frame.Bounds()};
    } else {
        for (RECT& area : m_Changed) area = m_Scaler->Draw(frame, picture, area);
    }
    m_Target.Present(m_Changed);
    m_Changed.clear();
    m_bExposed = false;
}

void Presenter::AddOverlay(const Overlay& overlay) {
    m_Overlays.push_back(&overlay);
    MarkChanged(overlay.GetArea());
}

void Presenter::RemoveOverlay(const Overlay& overlay) {
    std::erase(m_Overlays, &overlay);
    // Marks the area so that the picture underneath is drawn again.
    MarkChanged(overlay.GetArea());
}

const Canvas& Presenter::_Compose() {
    if (m_Overlays.empty()) return m_Picture;
    if (m_Composed.Size() != m_Picture.Size()) m_Composed = Canvas(m_Picture.Size(), 32);
    // Without memory for the composition, the picture is shown without its overlays.
    if (m_Composed.IsEmpty()) return m_Picture;
    m_Composed.Copy({}, m_Picture, m_Picture.Bounds());
    for (const Overlay* overlay : m_Overlays) overlay->Draw(m_Composed);
    return m_Composed;
}

}  // namespace miravune::host
