/*
 * Add ties a picture to a button and places it, invisible, in the fader's own layer; Update then
 * moves each caption's opacity by one step.
 */
#include "game/menus/common/caption_fader.h"

#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

constexpr int kOpacityStep = 50;
constexpr int kFullOpacity = 255;

}  // namespace

void CCaptionFader::Add(const CButton& button, const std::string& picture, POINT position) {
    // The layer is given the sprite's address, and a deque's emplace_back leaves its existing
    // elements where they are.
    Caption& caption = m_Captions.emplace_back();
    caption.button = &button;
    LoadAt(caption.sprite, picture, position);
    caption.sprite.SetAlpha(0);
    m_Content.AddOnTop(&caption.sprite);
}

void CCaptionFader::Update() {
    bool found = false;
    for (Caption& caption : m_Captions) {
        const bool hovered = !found && m_Controls.IsCursorOver(caption.button);
        found |= hovered;
        // Six steps lead from 0 to 300, and six back to exactly 0.
        if (hovered && caption.opacity < kFullOpacity) caption.opacity += kOpacityStep;
        if (!hovered && caption.opacity > 0) caption.opacity -= kOpacityStep;
        caption.sprite.SetAlpha(caption.opacity);
    }
}

}  // namespace miravune
