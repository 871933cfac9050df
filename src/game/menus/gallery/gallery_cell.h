#pragma once

#include <optional>
#include <string>

#include "game/menus/common/digit_pictures.h"
#include "graphics/draw/sprite.h"

namespace miravune {

// The pictures with which a cell writes "03/12".
struct GalleryBadge {
    CDigitPictures digits;
    CSurface slash;
};

// One cell of a gallery, composed once into a surface of its own: the frame, a thumbnail on it, and for a
// group of pictures how many of them have been seen. The grid owns it; application thread only.
class CGalleryCell : public CDrawableWrapper<CSprite, IDrawableObject> {
public:
    static constexpr POINT kThumbnailOffset{8, 18};

    // The cell owns neither. The frame gives it its size.
    void SetFrame(ISurface* frame);
    void SetBadge(GalleryBadge* badge) { m_pBadge = badge; }

    // `file` is the small picture itself. A locked cell shows it as a mosaic, and no count.
    void SetThumbnail(const std::string& file, bool locked);
    void SetThumbnailEx(const std::string& file, bool locked, int seen, int total);
    // Back to the bare frame.
    void Redraw();

    // Whether the point is on the thumbnail of an open cell.
    bool HitTest(POINT point) const;
    // Null without a frame. The address stays the same whatever the cell shows.
    ISurface* GetSurface() const { return m_Content.GetSurface(); }

    void Refresh() override { _Compose(); }
    bool IsValid() const override { return !m_bLocked; }
    void SetPosition(POINT topLeft) override;
    POINT GetPositionValue() const override { return m_Position; }
    SIZE GetSizeValue() const override { return m_Content.GetSizeValue(); }
    void SetAlpha(int alpha) override;
    int GetAlpha() const override { return m_Alpha; }

private:
    struct Count {
        int seen;
        int total;
    };

    void _Show(const std::string& file, bool locked, std::optional<Count> count);
    void _Compose();
    void _DrawOverlays(ISurface& surface);

    ISurface* m_pFrame = nullptr;
    GalleryBadge* m_pBadge = nullptr;
    CSurface m_Thumbnail;
    std::optional<Count> m_Count;
    bool m_bLocked = false;
    int m_Alpha = 0;
    POINT m_Position;
};

}  // namespace miravune
