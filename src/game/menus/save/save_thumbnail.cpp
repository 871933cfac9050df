/*
 * Composes the small picture of a saved stage straight into the caller's surface: the background,
 * or black, then up to three figures over it.
 */
#include "game/menus/save/save_thumbnail.h"

#include "game/menus/common/small_image_name.h"
#include "game/menus/save/save_slots.h"
#include "game/stage/stage.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

void ComposeThumbnail(ISurface& thumbnail, const CSaveData& game, bool stillsForMovies) {
    const auto loadSmall = [&](ISurface& surface, int stageSlot) {
        if (ItemOf(game, GameVariable::PictureShown + stageSlot) == 0) return false;
        return surface.Load(
            GetSmallImageName(ItemOf(game, GameString::PictureName + stageSlot), stillsForMovies));
    };
    if (!loadSmall(thumbnail, CStage::kBackground)) {
        thumbnail.Create(kThumbnailSize.cx, kThumbnailSize.cy);
        thumbnail.Fill(0);
    }

    const int width = thumbnail.GetSizeValue().cx;
    int stageSlot = CStage::kBackground;
    // Centre, left, right. At width 145 the shifts are 0, -36 and 36, so figures 65 wide start at
    // 40, 4 and 76. The slot advances even when a figure is missing.
    for (const int shift : {0, -(width / 4), width / 4}) {
        CSurface figure;
        if (loadSmall(figure, ++stageSlot)) {
            thumbnail.Blt(&figure, (width - figure.GetSizeValue().cx) / 2 + shift, 0, kAlphaOpaque);
        }
    }
}

}  // namespace miravune
