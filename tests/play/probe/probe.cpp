// The smallest program on the application framework. It shows four coloured quarters and prints a line
// for everything that its frames see. F2 switches text entry on and off, and F3 full screen.
// With the argument "full" it starts in full screen.

#include <cstdio>

#include "host/canvas/canvas.h"
#include "host/code_page.h"
#include "host/system/program.h"
#include "host/window/message_box.h"
#include "platform/app/app_base.h"
#include "platform/app/app_instance.h"
#include "platform/app/app_manager.h"
#include "platform/app/main_loop_base.h"
#include "platform/app/single_instance.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/thread/thread_list.h"
#include "platform/time/frame_rate.h"
#include "platform/window/window.h"

namespace miravune {
namespace {

// Flushes each line, because output to a pipe is otherwise held back and a reader waiting for a
// line would not get it in time.
void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

// Listens to the application's messages for exactly as long as it lives; the destructor must take
// it out again, or messages would go to a dead object.
class CProbeLoop final : public CMainLoopBase, public IMessageListener {
public:
    CProbeLoop() { CAppManager::AddMessageListener(this); }
    ~CProbeLoop() override { CAppManager::RemoveMessageListener(this); }

    int MainLoop() override {
        // The canvas keeps its picture, so painting once before the loop is enough.
        _Paint();
        if (GetCommandArg(1) == "full") SetFullScreen(32);
        CFrameRateSkip frameRate;
        while (IsActive()) {
            // Both updates come first in a frame, since the reports and the key checks below read
            // the state they take.
            m_Keyboard.Update();
            m_Mouse.Update();
            _ReportKeys();
            _ReportMouse();
            host::TextEntry& entry = GetHWnd()->GetTextEntry();
            if (m_Keyboard.IsTrigger(VK_F2)) entry.SetOpen(!entry.IsOpen());
            // F3 goes to 16 bits while the "full" argument uses 32, so the printed mode tells the
            // two apart.
            if (m_Keyboard.IsTrigger(VK_F3)) SetFullScreen(IsFullScreen() ? 0 : 16);
            frameRate.WaitNextFrame();
        }
        return 0;
    }

    // Only watches: the 0 leaves each message to whoever comes next. The entered text is in the
    // game's code page and is turned into UTF-8 for printing.
    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM) override {
        if (message == WM_ACTIVATEAPP) Say(wParam ? "active" : "inactive");
        if (message == WM_IME_ENDCOMPOSITION) Say("text " + host::ToUtf8(window->GetTextEntry().GetResult()));
        return 0;
    }

private:
    void _Paint() {
        HDC picture = GetHWnd()->GetDC();
        picture->Fill({0, 0, 400, 300}, 0xFF0000);
        picture->Fill({400, 0, 800, 300}, 0x00FF00);
        picture->Fill({0, 300, 400, 600}, 0x0000FF);
        picture->Fill({400, 300, 800, 600}, 0xFFFF00);
        GetHWnd()->MarkChanged(picture->Bounds());
    }

    void _ReportKeys() {
        // Starts at VK_BACK because the codes below it belong to the mouse buttons, which
        // _ReportMouse covers.
        for (int key = VK_BACK; key < kKeyCount; ++key) {
            if (m_Keyboard.IsTrigger(key)) Say("down " + std::to_string(key));
            if (m_Keyboard.IsRelease(key)) Say("up " + std::to_string(key));
        }
    }

    void _ReportMouse() {
        const std::string at = std::to_string(m_Mouse.GetPos().x) + "," + std::to_string(m_Mouse.GetPos().y);
        if (m_Mouse.IsLeftTrigger()) Say("left " + at);
        if (m_Mouse.IsRightTrigger()) Say("right " + at);
        if (m_Mouse.GetWheel() != 0) Say("wheel " + std::to_string(m_Mouse.GetWheel()));
    }

    CKeyboard m_Keyboard;
    CMouse m_Mouse;
};

class CProbeApp final : public CFullScreenAppBase {
    void MainLoop() override { CProbeLoop().Run(); }
    void OnExit() override { Say("exit"); }
    void OnScreenModeChanged(int bitCount) override { Say("mode " + std::to_string(bitCount)); }

    void OnSetupWindow(CWindowCreateParam& param) override {
        param.title = host::ToCodePage("試験！ Probe");
        param.style |= WS_MAXIMIZEBOX;
    }

    // Prints "asking" before the box opens and blocks, so a reader knows when to answer. Only a
    // Yes lets the window close.
    bool OnCloseQuery() override {
        Say("asking");
        const bool yes =
            host::ShowMessageBox(GetHWnd(), host::ToCodePage("ゲームを終了します。\nよろしいですか？"),
                                 host::ToCodePage("終了確認"), host::MessageButtons::YesNo,
                                 host::MessageIcon::Information) == host::MessageAnswer::Yes;
        Say(yes ? "yes" : "no");
        return yes;
    }
};

}  // namespace
}  // namespace miravune

int main(int argumentCount, char** arguments) {
    using namespace miravune;
    // Has to exist before the application runs, as the loop reads its argument from this command
    // line.
    const CAppInstance instance(host::JoinCommandLine(argumentCount, arguments));
    const CSingleInstance single;
    // A second copy ends quietly with 0 and opens no window.
    if (!single.IsFirstInstance()) return 0;

    CProbeApp app;
    app.Run();
    // Waits for the remaining threads while the application object still exists.
    CThreadList::GetInstance().WaitEmpty();
    return app.HasFailed() ? 1 : 0;
}
