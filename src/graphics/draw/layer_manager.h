#pragma once

#include <vector>

#include "graphics/draw/drawable.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

// Composes a scene: gathers the areas its drawables changed and draws those again, from the lowest z up.
// It is a drawable itself, so managers nest. It never owns a drawable, and its destructor touches none.
// The list may be changed at any time, also from a drawable's Update or Draw. An operation on a null or
// unlisted drawable does nothing and returns 0 or false. Application thread only.
class CLayerManager : public IDrawable {
public:
    // Among equal z the drawable added first lies underneath. Adding a listed drawable changes nothing.
    void Add(IDrawable* drawable, int z);
    void AddOnTop(IDrawable* drawable);
    void Remove(IDrawable* drawable);
    void RemoveAll();
    bool Contains(const IDrawable* drawable) const;

    void SetZ(IDrawable* drawable, int z);
    int GetZ(const IDrawable* drawable) const;

    // A paused drawable gets no Update.
    void SetPaused(IDrawable* drawable, bool paused);
    void SetPausedAll(bool paused);
    bool IsPaused(const IDrawable* drawable) const;

    // A hidden drawable is still updated, and is asked to draw the empty rectangle.
    void SetHidden(IDrawable* drawable, bool hidden);
    void SetHiddenAll(bool hidden);
    bool IsHidden(const IDrawable* drawable) const;

    void AddDirtyRect(const RECT& rect);
    // Draws what has changed since the last draw. What changes meanwhile is left for the next one.
    void DrawDirty(ISurface* target);

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override;
    int GetDirtyRectCount() override;
    RECT GetDirtyRect(int index) override;
    // Clipping cannot be turned off again.
    void SetClipRect(const RECT& clip) override;
    RECT GetClipRect() const override { return m_ClipRect; }
    bool IsClipEnabled() const override { return m_bClipEnabled; }
    bool IsValid() const override { return true; }

private:
    struct Entry {
        IDrawable* drawable = nullptr;
        int z = 0;
        bool paused = false;
        bool hidden = false;
        bool addedDuringWalk = false;
        bool removed = false;
    };

    template <class Visitor>
    void _Walk(Visitor visit);
    template <class Action>
    void _HoldEntries(Action action);
    template <class Painter>
    void _Paint(ISurface* target, Painter paint);

    const Entry* _Find(const IDrawable* drawable) const;
    Entry* _Find(const IDrawable* drawable);
    RECT _Clip(const RECT& rect) const;
    void _Remove(Entry& entry);
    void _SetHidden(Entry& entry, bool hidden);
    void _InvalidateChild(IDrawable& drawable);
    void _AddDirtyRectsOf(IDrawable& drawable);
    void _Gather();
    void _DrawEntries(ISurface* target, const RECT& area);

    std::vector<Entry> m_Entries;
    CDirtyRectList m_DirtyRects;
    CDirtyRectList m_DirtiedWhileDrawing;
    RECT m_ClipRect;
    int m_WalkDepth = 0;
    bool m_bClipEnabled = false;
    bool m_bCollected = false;
    bool m_bDrawing = false;
    bool m_bPurgeDue = false;
};

}  // namespace miravune
