/*
 * Builds a scene from numbered slots and fades from one scene to the next. The setters store
 * requests; Commit hands the old scene to the fade, empties m_Layers and fills it again from the
 * slots. Background and characters are first blended into m_Composed, which then counts as a
 * single layer between the images. Create has to run first, as it sets the size that composing
 * uses and connects m_Content to m_Layers.
 */
#include "graphics/draw/picture_stage.h"

#include <utility>

namespace miravune {
namespace {

constexpr SIZE kSnapshotSize{800, 600};
constexpr IDrawableObject* kNothing = nullptr;

// Images 5 to 9 get z 115 to 155 and images 0 to 4 get 405 to 445, with extras 5 higher. The
// pictures at 300 thus lie between the two groups, and the snapshot at 500 above both.
constexpr int kPicturesZ = 300;
constexpr int kSnapshotZ = 500;

// The first five images lie above the pictures, the others below.
constexpr int ImageZ(int slot) { return 65 + 10 * slot + (slot < 5 ? 340 : 0); }
// Each extra lies just above the image of its number.
constexpr int ExtraZ(int slot) { return ImageZ(slot) + 5; }

constexpr bool IsSlot(int slot, int count) { return slot >= 0 && slot < count; }

// Position and opacity are set before Add, so that the area Add records is the new one. Whatever
// the drawable had before is overwritten.
void Place(CLayerManager& layers, IDrawableObject* drawable, POINT position, int z) {
    if (!drawable) return;
    drawable->SetPosition(position);
    drawable->SetAlpha(kAlphaOpaque);
    layers.Add(drawable, z);
}

}  // namespace

void CPictureStage::Create(int width, int height) {
    m_Size = {width, height};
    m_Layers.SetClipRect(MakeRect(m_Size));
    m_Content.SetDrawable(&m_Layers);
    m_Content.SetSize(m_Size);
    SetFillColor(0);
    Commit(TransitionMode::None, 0);
}

void CPictureStage::ClearAll() {
    for (int slot = 0; slot < kPictureCount; ++slot) ClearPicture(slot);
    for (int slot = 0; slot < kImageCount; ++slot) ClearImage(slot);
    for (int slot = 0; slot < kExtraCount; ++slot) SetExtra(slot, nullptr);
    Commit(TransitionMode::None, 0);
}

void CPictureStage::SetPictureFile(int slot, const std::string& path) {
    _RequestPicture(slot, path);
    if (slot == kBackground) m_bSnapshotOn = false;
}

void CPictureStage::SetPictureDrawable(int slot, IDrawableObject* drawable) {
    _RequestPicture(slot, drawable);
}

void CPictureStage::SetFillColor(COLORREF color) { _RequestPicture(kBackground, color); }

void CPictureStage::ClearPicture(int slot) {
    _RequestPicture(slot, kNothing);
    if (slot == kBackground) m_bSnapshotOn = false;
}

void CPictureStage::SetImageFile(int slot, const std::string& path, POINT position) {
    _RequestImage(slot, path, position);
}

void CPictureStage::SetImageDrawable(int slot, IDrawableObject* drawable, POINT position) {
    _RequestImage(slot, drawable, position);
}

void CPictureStage::ClearImage(int slot) { _RequestImage(slot, kNothing, {}); }

void CPictureStage::SetExtra(int slot, IDrawableObject* drawable) {
    if (IsSlot(slot, kExtraCount)) m_Extras[slot].request = drawable;
}

void CPictureStage::SetExtraFrozen(int slot, IDrawableObject* drawable) {
    if (!IsSlot(slot, kExtraCount)) return;
    SetExtra(slot, drawable);
    // `shown` is still the committed drawable here, because SetExtra just records. If another one
    // is shown, or the surface cannot be made, an earlier snapshot is switched off as well.
    m_bSnapshotOn =
        drawable && drawable == m_Extras[slot].shown && m_Snapshot.Create(kSnapshotSize.cx, kSnapshotSize.cy);
    if (m_bSnapshotOn) drawable->Draw(m_Snapshot.GetSurface(), MakeRect(kSnapshotSize));
}

void CPictureStage::Commit(TransitionMode mode, int frames) {
    _CaptureOldLook(mode, frames);
    // Has to follow the capture, which needs the old entries. The hidden flags and the snapshot
    // layer set up for it go away with them.
    m_Layers.RemoveAll();

    for (FileSlot& picture : m_Pictures) _ApplyRequest(picture);
    if (!m_Pictures[kBackground].shown) m_Pictures[kBackground].shown = _FillBackground(0);
    _ComposePictures();
    m_Layers.Add(&m_Composed, kPicturesZ);

    for (int slot = 0; slot < kImageCount; ++slot) {
        ImageSlot& image = m_Images[slot];
        _ApplyRequest(image);
        Place(m_Layers, image.shown, image.position, ImageZ(slot));
    }
    for (int slot = 0; slot < kExtraCount; ++slot) {
        ExtraSlot& extra = m_Extras[slot];
        // An absent request keeps what is shown, while a request holding null empties the slot.
        // The exchange uses the request up, so the next commit does not repeat it.
        extra.shown = std::exchange(extra.request, std::nullopt).value_or(extra.shown);
        Place(m_Layers, extra.shown, {0, 0}, ExtraZ(slot));
    }
}

void CPictureStage::Draw(ISurface* target, const RECT& area) {
    if (target) m_Content.Draw(target, area);
}

void CPictureStage::Refresh() {
    // First, because a running fade captures the composed pictures.
    _ComposePictures();
    m_Content.Refresh();
}

void CPictureStage::_RequestPicture(int slot, Request request) {
    if (IsSlot(slot, kPictureCount)) m_Pictures[slot].request = std::move(request);
}

void CPictureStage::_RequestImage(int slot, Request request, POINT position) {
    if (!IsSlot(slot, kImageCount)) return;
    m_Images[slot].request = std::move(request);
    // Read by Commit alone, so an image on show stays where it is until then.
    m_Images[slot].position = position;
}

void CPictureStage::_CaptureOldLook(TransitionMode mode, int frames) {
    // An extra without a request stays on show after the commit, so it is left out of the look
    // that the fade starts from.
    for (const ExtraSlot& extra : m_Extras) {
        if (!extra.request) m_Layers.SetHidden(extra.shown, true);
    }
    // Lies over the live extra, whose content may have changed since the still was taken.
    if (m_bSnapshotOn) Place(m_Layers, &m_Snapshot, {0, 0}, kSnapshotZ);
    m_Content.StartFade(mode, frames);
}

void CPictureStage::_ApplyRequest(FileSlot& slot) {
    if (!slot.request) return;
    slot.sprite.Release();
    if (const auto* path = std::get_if<std::string>(&*slot.request)) {
        slot.shown = slot.sprite.Load(*path) ? &slot.sprite : nullptr;
    } else if (const auto* color = std::get_if<COLORREF>(&*slot.request)) {
        slot.shown = _FillBackground(*color);
    } else {
        slot.shown = std::get<IDrawableObject*>(*slot.request);
    }
    // Comes last, because `path` and `color` point into the request.
    slot.request.reset();
}

IDrawableObject* CPictureStage::_FillBackground(COLORREF color) {
    m_BackgroundBox.SetRect(MakeRect(m_Size));
    m_BackgroundBox.SetColor(color);
    return &m_BackgroundBox;
}

// Blending the characters once here makes every later redraw of the stage a plain copy.
void CPictureStage::_ComposePictures() {
    if (!m_Composed.Create(m_Size.cx, m_Size.cy)) return;

    struct Character {
        int slot;
        int quartersFromCenter;
    };
    constexpr Character kBackToFront[] = {{kLeft, -1}, {kRight, +1}, {kCenter, 0}};

    // Everything goes in at z 0, where the order of adding decides, so kBackToFront puts the
    // center character in front. The manager owns nothing and can be dropped after the draw.
    CLayerManager pictures;
    Place(pictures, m_Pictures[kBackground].shown, {0, 0}, 0);
    for (const auto [slot, quarters] : kBackToFront) {
        IDrawableObject* picture = m_Pictures[slot].shown;
        if (!picture) continue;
        // On a stage 800 wide, a picture 300 wide gets x 250 in the center, 50 on the left and 450
        // on the right. One wider than the stage starts at a negative x and is cut.
        const int x = (m_Size.cx - picture->GetSizeValue().cx) / 2 + quarters * (m_Size.cx / 4);
        Place(pictures, picture, {x, 0}, 0);
    }
    pictures.Draw(m_Composed.GetSurface(), MakeRect(m_Size));
}

}  // namespace miravune
