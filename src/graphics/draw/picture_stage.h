#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "graphics/draw/color_box.h"
#include "graphics/draw/layer_manager.h"
#include "graphics/draw/sprite.h"
#include "graphics/transition/fade_drawable.h"

namespace miravune {

// The story's pictures: a background with three characters before it, ten freely placed images and ten extra
// drawables. Images and extras 0 to 4 lie above the pictures, 5 to 9 below them.
//
// Setting or clearing a slot only records a request, of which the last one holds; Commit carries them all out
// in one transition. A request for a slot that does not exist is ignored. Drawables handed in are not owned,
// and must live until a commit has replaced them. Application thread only.
class CPictureStage : public CDrawableWrapper<CFadeDrawable> {
public:
    static constexpr int kBackground = 0;
    static constexpr int kCenter = 1;
    static constexpr int kLeft = 2;
    static constexpr int kRight = 3;
    static constexpr int kPictureCount = 4;
    static constexpr int kImageCount = 10;
    static constexpr int kExtraCount = 10;

    // Needed once before use. Commits a black stage.
    void Create(int width, int height);
    // Empties every slot and commits at once.
    void ClearAll();

    // A background that is cleared or cannot be loaded is black.
    void SetPictureFile(int slot, const std::string& path);
    // Pictures are drawn once, at the commit: a drawable shown as a picture does not animate.
    void SetPictureDrawable(int slot, IDrawableObject* drawable);
    void SetFillColor(COLORREF color);
    void ClearPicture(int slot);

    void SetImageFile(int slot, const std::string& path, POINT position);
    void SetImageDrawable(int slot, IDrawableObject* drawable, POINT position);
    void ClearImage(int slot);

    // Null empties the slot.
    void SetExtra(int slot, IDrawableObject* drawable);
    // For an extra that is about to change its content. If it is in that slot already, transitions start from
    // a still of how it looks now, until the background's file is set or the background is cleared.
    void SetExtraFrozen(int slot, IDrawableObject* drawable);

    void Commit(TransitionMode mode, int frames);
    bool IsBusy() const { return m_Content.IsActive(); }

    void Draw(ISurface* target, const RECT& area) override;
    void Refresh() override;
    void SetClipRect(const RECT& clip) override { m_Layers.SetClipRect(clip); }
    RECT GetClipRect() const override { return m_Layers.GetClipRect(); }
    bool IsLayerClipEnabled() const { return m_Layers.IsClipEnabled(); }

private:
    // A file to load, a drawable to show (null clears the slot) or a colour to fill with.
    using Request = std::variant<std::string, IDrawableObject*, COLORREF>;

    struct ExtraSlot {
        IDrawableObject* shown = nullptr;
        std::optional<IDrawableObject*> request;
    };
    struct FileSlot {
        IDrawableObject* shown = nullptr;
        std::optional<Request> request;
        CSprite sprite;
    };
    struct ImageSlot : FileSlot {
        POINT position;  // of the request, which is the shown image's too once committed
    };

    void _RequestPicture(int slot, Request request);
    void _RequestImage(int slot, Request request, POINT position);
    void _CaptureOldLook(TransitionMode mode, int frames);
    void _ApplyRequest(FileSlot& slot);
    IDrawableObject* _FillBackground(COLORREF color);
    void _ComposePictures();

    SIZE m_Size;
    CLayerManager m_Layers;
    std::array<FileSlot, kPictureCount> m_Pictures;
    std::array<ImageSlot, kImageCount> m_Images;
    std::array<ExtraSlot, kExtraCount> m_Extras;
    CColorBox m_BackgroundBox;
    CSprite m_Composed;
    CSprite m_Snapshot;
    bool m_bSnapshotOn = false;
};

}  // namespace miravune
