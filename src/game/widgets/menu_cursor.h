#pragma once

#include <optional>
#include <vector>

#include "game/widgets/pulse_sprite.h"
#include "graphics/draw/layer_manager.h"
#include "platform/util/tween.h"

namespace miravune {

// A highlight that glides after the pointer from item to item, and freezes on the item that is clicked
// until its owner clears the selection. The owner calls LoadImages, adds the items and feeds it the mouse
// once a frame. Application thread only.
class CGlidingCursor : public CDrawableWrapper<CLayerManager> {
public:
    // The place for an item that keeps its number but cannot be chosen.
    static constexpr POINT kOutOfReach{-5000, -5000};

    virtual void LoadImages() = 0;
    void ReleaseImages();

    // An item is as large as the highlight.
    void AddItem(POINT topLeft) { m_Items.push_back(topLeft); }
    // Forgets the items and the selection.
    void Reset();

    void UpdateInput(POINT mouse, bool click);
    bool IsSelected() const { return m_bSelected; }
    int GetSelectedIndex() const { return m_SelectedIndex; }
    void ClearSelection();
    // Also puts the highlight on the item under the pointer at once.
    void ResetSelection(POINT mouse);

protected:
    struct Style {
        int glideFrames;
        int glowRise;  // a frame
        int lift;      // how far above its item the highlight stands
        // A list glides along this x only.
        std::optional<int> column;
    };

    explicit CGlidingCursor(const Style& style);

    void _CreateRectangles(SIZE size);
    void _FillAlphaPlanes();
    void _HideImagesAtHome();

    CPulseSprite m_HoverImage;
    CPulseSprite m_SelectedImage;

private:
    static constexpr int kNoItem = -1;

    POINT _PlaceOf(int item) const;
    int _ItemAt(POINT mouse) const;
    void _Latch(int item);
    void _Unlatch();
    void _Follow(int item);

    Style m_Style;
    std::vector<POINT> m_Items;
    bool m_bSelected = false;
    int m_SelectedIndex = 0;
    int m_HoverIndex = kNoItem;
    CQuadTween m_GlideX;
    CQuadTween m_GlideY;
    int m_Glow = 0;
};

// For the cells of a gallery.
class CMenuCursor : public CGlidingCursor {
public:
    CMenuCursor();
    void LoadImages() override;
    void Refresh() override;
};

// For the choices of the story.
class CListCursor : public CGlidingCursor {
public:
    CListCursor();
    void LoadImages() override;

protected:
    explicit CListCursor(int column);
};

// For the rows of the save and load screen.
class CSlotListCursor : public CListCursor {
public:
    CSlotListCursor();
    void LoadImages() override;
    void Refresh() override;
};

}  // namespace miravune
