/*
 * Paints drawables from the lowest z up and remembers which areas need painting again. Adding,
 * removing, hiding or changing z invalidates the drawable and copies its rectangles into
 * m_DirtyRects, or into m_DirtiedWhileDrawing during a paint; the next gathering outside a paint
 * merges the two. Drawables may call back into the manager, so a removal just marks the entry, and
 * the outermost _HoldEntries erases it. Sorting waits until the next paint and is stable.
 */
#include "graphics/draw/layer_manager.h"

#include <algorithm>
#include <utility>

namespace miravune {
namespace {

constexpr int kFirstZOnTop = -1000;
constexpr int kZStepOnTop = 10;

}  // namespace

// Runs `action`, which may call drawables and so re-enter the manager. No entry is erased meanwhile.
template <class Action>
void CLayerManager::_HoldEntries(Action action) {
    ++m_WalkDepth;
    action();
    // The depth is tested first, so an inner call leaves m_bPurgeDue set for the outermost one,
    // where no loop holds an entry any longer.
    if (--m_WalkDepth > 0 || !std::exchange(m_bPurgeDue, false)) return;
    std::erase_if(m_Entries, [](const Entry& entry) { return entry.removed; });
    for (Entry& entry : m_Entries) entry.addedDuringWalk = false;
}

// Visits the entries that are not removed, also those added on the way. Adding moves the entries, so a
// visitor must not use its entry after it has called a drawable.
template <class Visitor>
void CLayerManager::_Walk(Visitor visit) {
    _HoldEntries([&] {
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            if (!m_Entries[i].removed) visit(m_Entries[i]);
        }
    });
}

template <class Painter>
void CLayerManager::_Paint(ISurface* target, Painter paint) {
    if (target) {
        if (!std::ranges::is_sorted(m_Entries, {}, &Entry::z))
            std::ranges::stable_sort(m_Entries, {}, &Entry::z);
        // While this is set, AddDirtyRect writes to the other list, so the Clear below does not
        // lose what drawables report as they draw. A nested paint puts back the value of the outer
        // one.
        const bool wasDrawing = std::exchange(m_bDrawing, true);
        _HoldEntries(paint);
        m_bDrawing = wasDrawing;
    }
    m_DirtyRects.Clear();
    m_bCollected = false;
}

void CLayerManager::Add(IDrawable* drawable, int z) {
    if (!drawable || Contains(drawable)) return;
    const bool duringWalk = m_WalkDepth > 0;
    m_Entries.push_back({.drawable = drawable, .z = z, .addedDuringWalk = duringWalk});
    // Also brings on the clean-up that resets addedDuringWalk, even if nothing is removed.
    m_bPurgeDue |= duringWalk;
    _InvalidateChild(*drawable);
}

// In an empty list the first drawable gets -1000 and the next -990; above a highest z of 500 it
// gets 510.
void CLayerManager::AddOnTop(IDrawable* drawable) {
    Add(drawable,
        m_Entries.empty() ? kFirstZOnTop : std::ranges::max(m_Entries, {}, &Entry::z).z + kZStepOnTop);
}

void CLayerManager::Remove(IDrawable* drawable) {
    if (Entry* entry = _Find(drawable)) _Remove(*entry);
}

void CLayerManager::RemoveAll() {
    // The walk holds back the erasing until its end, and also reaches drawables that are added
    // meanwhile.
    _Walk([&](Entry& entry) { _Remove(entry); });
}

bool CLayerManager::Contains(const IDrawable* drawable) const { return _Find(drawable) != nullptr; }

void CLayerManager::SetZ(IDrawable* drawable, int z) {
    Entry* entry = _Find(drawable);
    if (!entry) return;
    entry->z = z;
    _InvalidateChild(*drawable);
}

int CLayerManager::GetZ(const IDrawable* drawable) const {
    const Entry* entry = _Find(drawable);
    return entry ? entry->z : 0;
}

void CLayerManager::SetPaused(IDrawable* drawable, bool paused) {
    if (Entry* entry = _Find(drawable)) entry->paused = paused;
}

void CLayerManager::SetPausedAll(bool paused) {
    for (Entry& entry : m_Entries) entry.paused = paused;
}

bool CLayerManager::IsPaused(const IDrawable* drawable) const {
    const Entry* entry = _Find(drawable);
    return entry && entry->paused;
}

void CLayerManager::SetHidden(IDrawable* drawable, bool hidden) {
    if (Entry* entry = _Find(drawable)) _SetHidden(*entry, hidden);
}

void CLayerManager::SetHiddenAll(bool hidden) {
    _Walk([&](Entry& entry) { _SetHidden(entry, hidden); });
}

bool CLayerManager::IsHidden(const IDrawable* drawable) const {
    const Entry* entry = _Find(drawable);
    return entry && entry->hidden;
}

// The lists have no clip of their own. One would come into force only after the next draw, and lose what a
// wider clip exposes before then.
void CLayerManager::AddDirtyRect(const RECT& rect) {
    (m_bDrawing ? m_DirtiedWhileDrawing : m_DirtyRects).AddRect(_Clip(rect));
}

void CLayerManager::DrawDirty(ISurface* target) {
    _Gather();
    // A copy, because a drawable that calls Draw on this manager clears m_DirtyRects under the
    // loop.
    const CDirtyRectList dirty = m_DirtyRects;
    _Paint(target, [&] {
        // Drawing nothing still lets every drawable forget its dirty rectangles.
        if (dirty.GetCount() == 0) _DrawEntries(target, {});
        for (const RECT& rect : dirty) _DrawEntries(target, _Clip(rect));
    });
}

void CLayerManager::Update() {
    _Walk([](const Entry& entry) {
        if (!entry.paused) entry.drawable->Update();
    });
}

void CLayerManager::Draw(ISurface* target, const RECT& area) {
    _Paint(target, [&] { _DrawEntries(target, _Clip(area)); });
}

void CLayerManager::Invalidate() {
    _Walk([&](const Entry& entry) { _InvalidateChild(*entry.drawable); });
}

void CLayerManager::Refresh() {
    _Walk([](const Entry& entry) { entry.drawable->Refresh(); });
}

// Always gathers: an outer manager may ask in the middle of a frame, and drawables go on changing after that.
int CLayerManager::GetDirtyRectCount() {
    _Gather();
    return m_DirtyRects.GetCount();
}

RECT CLayerManager::GetDirtyRect(int index) {
    // No second gathering after GetDirtyRectCount, so the indexes stay steady while a caller runs
    // through them.
    if (!m_bCollected) _Gather();
    return m_DirtyRects.GetRect(index);
}

void CLayerManager::SetClipRect(const RECT& clip) {
    // Once under the old clip and once under the new: going from x 0..100 to 50..150 marks both
    // ranges, so what the old clip showed is reported too.
    Invalidate();
    m_ClipRect = clip;
    m_bClipEnabled = true;
    Invalidate();
}

const CLayerManager::Entry* CLayerManager::_Find(const IDrawable* drawable) const {
    // Skipping marked entries lets a drawable be removed and added again within one walk: the new
    // entry is found while the old one waits to be erased.
    const auto found = std::ranges::find_if(
        m_Entries, [&](const Entry& entry) { return entry.drawable == drawable && !entry.removed; });
    return found == m_Entries.end() ? nullptr : &*found;
}

CLayerManager::Entry* CLayerManager::_Find(const IDrawable* drawable) {
    return const_cast<Entry*>(std::as_const(*this)._Find(drawable));
}

RECT CLayerManager::_Clip(const RECT& rect) const {
    return m_bClipEnabled ? Intersection(rect, m_ClipRect) : rect;
}

void CLayerManager::_Remove(Entry& entry) {
    entry.removed = true;
    // Set before the call below, whose _HoldEntries erases this entry if no walk is running.
    // `entry` must not be used after that call.
    m_bPurgeDue = true;
    _InvalidateChild(*entry.drawable);
}

void CLayerManager::_SetHidden(Entry& entry, bool hidden) {
    // _Gather passes over hidden entries, so the area that a drawable gives up has to be recorded
    // here, at the change.
    if (std::exchange(entry.hidden, hidden) != hidden) _InvalidateChild(*entry.drawable);
}

void CLayerManager::_InvalidateChild(IDrawable& drawable) {
    _HoldEntries([&] {
        drawable.Invalidate();
        _AddDirtyRectsOf(drawable);
    });
}

void CLayerManager::_AddDirtyRectsOf(IDrawable& drawable) {
    const int count = drawable.GetDirtyRectCount();
    for (int i = 0; i < count; ++i) AddDirtyRect(drawable.GetDirtyRect(i));
}

void CLayerManager::_Gather() {
    m_bCollected = true;
    if (!m_bDrawing) {
        for (const RECT& rect : m_DirtiedWhileDrawing) m_DirtyRects.AddRect(rect);
        m_DirtiedWhileDrawing.Clear();
    }
    _Walk([&](const Entry& entry) {
        if (!entry.hidden && !entry.addedDuringWalk) _AddDirtyRectsOf(*entry.drawable);
    });
}

void CLayerManager::_DrawEntries(ISurface* target, const RECT& area) {
    _Walk([&](const Entry& entry) {
        // A newcomer stands at the end of the list, not yet sorted, and could cover drawables of
        // higher z; Add has recorded its area. The empty rectangle gives a hidden drawable the
        // chance to drop its dirty rectangles.
        if (!entry.addedDuringWalk) entry.drawable->Draw(target, entry.hidden ? RECT{} : area);
    });
}

}  // namespace miravune
