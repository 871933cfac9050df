#pragma once

#include <array>
#include <optional>

#include "host/geometry.h"

namespace miravune {

// The areas that changed since the list was last cleared.
class IDirtyRectList {
public:
    virtual ~IDirtyRectList() = default;

    // Also brings a pending clip into force.
    virtual void Clear() = 0;
    virtual void AddRect(int left, int top, int right, int bottom) = 0;
    virtual void AddRect(RECT rect) = 0;
    virtual void AddRectXYWH(int x, int y, int width, int height) = 0;
    virtual int GetCount() const = 0;
    // All zeros for an index outside the list.
    virtual RECT GetRect(int index) const = 0;
    // Pending until the next `Clear`: rectangles added before that are not cut by it.
    virtual void SetClipRect(int left, int top, int right, int bottom) = 0;
    // All zeros while no clip is in force.
    virtual RECT GetClipRect() const = 0;
    virtual bool HasClipRect() const = 0;
};

// Holds at most four rectangles, of which no two overlap or touch, and never allocates. A fifth collapses
// the list to the clip or, without one, to the bounding box. Embedded by value in its owner, and used on
// the application thread only.
class CDirtyRectList final : public IDirtyRectList {
public:
    void Clear() override;
    void AddRect(int left, int top, int right, int bottom) override {
        AddRect(RECT{left, top, right, bottom});
    }
    void AddRect(RECT rect) override;
    void AddRectXYWH(int x, int y, int width, int height) override { AddRect(x, y, x + width, y + height); }
    int GetCount() const override { return m_Count; }
    RECT GetRect(int index) const override;
    void SetClipRect(int left, int top, int right, int bottom) override;
    RECT GetClipRect() const override { return m_Clip.value_or(RECT{}); }
    bool HasClipRect() const override { return m_Clip.has_value(); }

    const RECT* begin() const { return m_Rects.data(); }
    const RECT* end() const { return m_Rects.data() + m_Count; }

private:
    static constexpr int kCapacity = 5;

    void _ApplyPendingClip();
    void _BecomeFull();
    void _CheckFull();
    void _Collapse();
    void _Merge();
    void _Compact();

    // Within a merge, an entry that another has absorbed is empty.
    std::array<RECT, kCapacity> m_Rects{};
    int m_Count = 0;
    // The one entry is the clip, and nothing more is recorded.
    bool m_bFull = false;
    std::optional<RECT> m_Clip;
    std::optional<RECT> m_PendingClip;
};

}  // namespace miravune
