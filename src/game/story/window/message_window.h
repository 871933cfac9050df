#pragma once

#include <optional>
#include <string>

#include "game/story/window/spoken_line.h"
#include "graphics/draw/cell_sprite.h"

namespace miravune {

// The line that is being read, and the icon that waits for a click once it stands complete. The frame
// behind it belongs to the system bar. The game scene owns it. Application thread only.
class CMessageWindow : public CSpokenLine {
public:
    CMessageWindow();

    // The new line is hidden until Reveal or Show.
    void SetMessage(std::string_view name, std::string_view text);
    // The whole text, even if it did not fit.
    const std::string& GetMessage() const { return m_Message; }

    void Reveal();
    // Completes the line at once.
    void Show();
    // Dismisses the line at once; Clear also forgets its text.
    void Hide();
    void Clear();

    void SetRevealWait(int frames) { m_Text.SetRevealWait(frames); }
    void SetRevealDuration(int frames) { m_Text.SetRevealDuration(frames); }
    bool IsActive() const { return m_Text.IsActive(); }
    bool IsAnimating() const { return m_Text.IsAnimating(); }
    bool IsRevealing() const { return m_Text.IsRevealing(); }
    bool IsHiding() const { return m_Text.IsHiding(); }

    void StartClickIcon();
    void StopClickIcon();

    void Update() override;

private:
    std::string m_Message;
    CCellSprite m_ClickIcon;
    std::optional<int> m_IconFrame;  // within its loop, while it runs
};

}  // namespace miravune
