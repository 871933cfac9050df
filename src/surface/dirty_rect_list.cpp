/*
 * Records changed areas as a few separate rectangles. AddRect cuts a rectangle to the clip, drops
 * it if one entry already covers it, and otherwise appends it and merges whatever touches. Once
 * the list is full it ignores additions until Clear, which also puts a pending clip into force.
 */
#include "surface/dirty_rect_list.h"

#include <algorithm>
#include <numeric>

namespace miravune {
namespace {

int64_t Area(const RECT& r) { return int64_t{r.Width()} * r.Height(); }

// Grows `into` around `other` and empties that, when the two overlap or share an edge or a corner.
bool Absorb(RECT& into, RECT& other) {
    // The scan in _Merge also meets the growing entry itself, which must not be emptied. Absorbed
    // entries are all zeros and would seem to touch a rectangle at the origin again and again, so
    // that scan would never end.
    if (&into == &other || into.IsEmpty() || other.IsEmpty()) return false;
    if (into.left > other.right || other.left > into.right) return false;
    if (into.top > other.bottom || other.top > into.bottom) return false;
    into = Union(into, other);
    other = {};
    return true;
}

}  // namespace

void CDirtyRectList::Clear() {
    m_Count = 0;
    m_bFull = false;
    _ApplyPendingClip();
}

void CDirtyRectList::AddRect(RECT rect) {
    if (m_bFull) return;
    if (m_Clip) rect = Intersection(rect, *m_Clip);
    if (rect.IsEmpty()) return;
    if (std::any_of(begin(), end(), [&](const RECT& entry) { return Union(entry, rect) == entry; })) return;

    m_Rects[m_Count++] = rect;
    // The fifth slot is only used in passing: the list collapses even if the new rectangle would
    // have merged, which leaves room for the next append.
    if (m_Count == kCapacity) _Collapse();
    _Merge();
}

RECT CDirtyRectList::GetRect(int index) const {
    return index >= 0 && index < m_Count ? m_Rects[index] : RECT{};
}

void CDirtyRectList::SetClipRect(int left, int top, int right, int bottom) {
    m_PendingClip = RECT{left, top, right, bottom};
}

void CDirtyRectList::_ApplyPendingClip() {
    if (m_PendingClip) m_Clip = m_PendingClip;
    m_PendingClip.reset();
}

void CDirtyRectList::_BecomeFull() {
    m_bFull = true;
    m_Count = 1;
    m_Rects[0] = *m_Clip;
}

void CDirtyRectList::_CheckFull() {
    if (!m_Clip) return;
    int64_t covered = 0;
    // Entries do not overlap after a merge, so no area is counted twice.
    for (const RECT& entry : *this) covered += Area(entry);
    if (covered >= Area(*m_Clip)) _BecomeFull();
}

void CDirtyRectList::_Collapse() {
    if (m_Clip) return _BecomeFull();
    const RECT box = std::accumulate(begin(), end(), RECT{}, Union);
    Clear();
    m_Rects[m_Count++] = box;
}

void CDirtyRectList::_Merge() {
    if (m_bFull) return;
    // With {0,0,10,10} and {20,0,30,10} listed, adding {10,0,20,10} grows the first to
    // {0,0,20,10}. That now touches the second, and one entry of {0,0,30,10} is left.
    for (int i = 0; i < m_Count; ++i) {
        for (int j = i + 1; j < m_Count; ++j) {
            if (!Absorb(m_Rects[i], m_Rects[j])) continue;
            // The grown entry may now reach any other, an earlier one included.
            int k = 0;
            while (k < m_Count) k = Absorb(m_Rects[i], m_Rects[k]) ? 0 : k + 1;
        }
    }
    _Compact();
    _CheckFull();
}

void CDirtyRectList::_Compact() {
    const auto first = m_Rects.begin();
    const auto last = std::remove_if(first, first + m_Count, [](const RECT& r) { return r.IsEmpty(); });
    m_Count = static_cast<int>(last - first);
}

}  // namespace miravune
