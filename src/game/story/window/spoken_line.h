#pragma once

#include <string_view>

#include "graphics/draw/layer_manager.h"
#include "graphics/text/message_text.h"
#include "graphics/text/text_sprite.h"

namespace miravune {

// A speaker's name with a line of text under it, in their places on the message frame: the part that the
// message window and the backlog have in common. Application thread only.
class CSpokenLine : public CDrawableWrapper<CLayerManager> {
public:
    bool IsClipEnabled() const override { return false; }
    bool IsLayerClipEnabled() const { return m_Content.IsClipEnabled(); }

protected:
    explicit CSpokenLine(COLORREF color);

    // The name shows at once; the text is laid out but waits to be revealed.
    void _SetLine(std::string_view name, std::string_view text);

    CTextSprite m_NamePlate;
    CMessageText m_Text;
};

}  // namespace miravune
