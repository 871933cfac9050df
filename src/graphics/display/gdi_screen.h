#pragma once

#include <span>

#include "graphics/display/back_buffer.h"
#include "graphics/display/software_cursor.h"

namespace miravune {

// Brings the frames to the window.
class IScreen {
public:
    virtual ~IScreen() = default;

    // Once for each drawn frame. After any result but `Presented` the caller refreshes its scenes, whose
    // surfaces may have been rebuilt, and draws everything again.
    virtual PresentResult Update() = 0;

    virtual IBackBuffer* GetBackBuffer() = 0;
    // Where the frame is drawn. The pointer stays valid when the back buffer is rebuilt.
    virtual ISurface* GetSurface() = 0;
    // Only what is listed here reaches the window.
    virtual IDirtyRectList* GetDirtyRectList() = 0;
    virtual ICursor* GetCursor() = 0;

    // Builds the back buffer anew at the desktop's depth, and has all of it presented next time.
    virtual void Rebuild() = 0;
};

// What the two screens share: a back buffer and a cursor for the constructing thread's window, whose
// messages they hear. The game owns its screen, and uses it on the application thread.
class CGdiScreenBase : public IScreen, public IMessageListener {
public:
    ~CGdiScreenBase() override;

    CGdiBackBuffer* GetBackBuffer() override { return &m_BackBuffer; }
    ISurface* GetSurface() override { return m_BackBuffer.GetSurface(); }
    CDirtyRectList* GetDirtyRectList() override { return m_BackBuffer.GetDirtyRectList(); }
    CSoftwareCursor* GetCursor() override { return &m_Cursor; }
    void Rebuild() override;

protected:
    CGdiScreenBase();

    // Shows the areas in the window, with the cursor drawn in for that long.
    PresentResult _Show(HWND window, std::span<const RECT> areas, POINT cursorAt);
    PresentResult _Paint(HWND window);

private:
    CGdiBackBuffer m_BackBuffer;
    CSoftwareCursor m_Cursor;
};

// Copies the dirty rectangles straight to the window.
class CGdiScreen final : public CGdiScreenBase {
public:
    PresentResult Update() override;
    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_bPaintFailed = false;
};

// Only invalidates the dirty rectangles; they reach the window with the next WM_PAINT.
class CGdiPaintScreen final : public CGdiScreenBase {
public:
    PresentResult Update() override;
    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    PresentResult m_LastPaint = PresentResult::Presented;
};

}  // namespace miravune
