#pragma once

#include "graphics/surface/surface_handle.h"
#include "platform/window/message_listener.h"

namespace miravune {

// A mouse cursor drawn from a vertical strip of equal frames, with its hot spot at the top left.
class ICursor {
public:
    virtual ~ICursor() = default;

    // Pure green is transparent.
    virtual bool Load(const std::string& path, int frameCount) = 0;
    virtual void Release() = 0;
    virtual void SetFrame(int index) = 0;
    // Nothing is drawn until the next `SetFrame`.
    virtual void ClearFrame() = 0;

    // 0 by 0 while the cursor is not visible.
    virtual SIZE GetSizeValue() const = 0;
    virtual void GetSize(int* width, int* height) const = 0;
    virtual bool IsLoaded() const = 0;

    // `Restore` puts back what the last `Draw` covered.
    virtual void Draw(ISurface* target, int x, int y) = 0;
    virtual void Restore(ISurface* target) = 0;
};

// While a picture is loaded it takes the place of the system's cursor, over the client area of the
// active window. Each screen owns one. Application thread only.
class CSoftwareCursor final : public ICursor, public IMessageListener {
public:
    CSoftwareCursor();
    ~CSoftwareCursor() override;

    bool Load(const std::string& path, int frameCount) override;
    void Release() override;
    void SetFrame(int index) override { m_Frame = index; }
    void ClearFrame() override { m_Frame = kNoFrame; }

    SIZE GetSizeValue() const override { return GetFrameRect(0).Size(); }
    void GetSize(int* width, int* height) const override;
    bool IsLoaded() const override { return m_Image.IsCreated(); }

    void Draw(ISurface* target, int x, int y) override;
    void Restore(ISurface* target) override;

    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

    // Both are empty while the cursor is not visible.
    RECT GetDrawRect(int x, int y) const;
    RECT GetFrameRect(int index) const;

    void HideSystemCursor() { _SetSystemCursorShown(false); }
    void ShowSystemCursor() { _SetSystemCursorShown(true); }
    bool IsSystemCursorShown() const { return m_bSystemCursorShown; }

private:
    static constexpr int kNoFrame = -1;

    bool _IsVisible() const;
    void _SetSystemCursorShown(bool shown);

    CSurface m_Image;
    CSurface m_SaveUnder;
    POINT m_DrawnAt;
    int m_FrameCount = 0;
    int m_Frame = kNoFrame;
    bool m_bSystemCursorShown = true;
    bool m_bWindowActive = true;
    bool m_bDrawn = false;
};

}  // namespace miravune
