#pragma once

#include <memory>

#include "host/canvas/canvas.h"
#include "support/host/temp_folder.h"
#include "support/play/process.h"

namespace miravune::test {

// A real desktop for one test: a private X server with a window manager, worked as a player would.
// Positions are the screen's. Things happen in real time, so check their effects with Eventually.
class PlayDesktop {
public:
    // Throws when the server or the window manager does not come up.
    explicit PlayDesktop(SIZE screen = {1280, 720}, int depth = 24);
    ~PlayDesktop();

    // The working folder of the programs; put their data there.
    const TempFolder& Folder() const { return m_Folder; }
    // Fills it with links to the sample game, without its saves.
    void LinkSample() const;

    // Starts a program that sees this display, a home and a runtime folder of the test's own.
    std::unique_ptr<Process> Start(const std::vector<std::string>& command,
                                   Process::Environment changes = {}) const;
    // Runs a tool such as xdotool or wmctrl to its end, and returns its output.
    std::string Run(const std::vector<std::string>& command) const;

    // Waits until the program shows a window and that has the focus. The operations below act on it.
    [[nodiscard]] bool AwaitWindow(const Process& program);
    // The client area.
    RECT WindowArea() const;
    std::string WindowTitle() const;
    // Such as "FULLSCREEN" or "HIDDEN".
    bool WindowHasState(const std::string& state) const;
    void ActivateWindow() const;
    void ClickMaximizeBox() const;
    void ClickCloseBox() const;

    void MoveTo(POINT at) const;
    // Down and up at once. 1 is left, 2 middle, 3 right, 4 the wheel away from the player, 5 toward.
    void Click(POINT at, int button = 1) const;
    // Keys have X's names: "space", "Return", "Control_R", "y".
    void TapKey(const std::string& key) const;
    void PressKey(const std::string& key) const;
    void ReleaseKey(const std::string& key) const;
    void Type(const std::string& text) const;

    // The whole screen, without the pointer.
    host::Canvas Screenshot() const;
    uint32_t Pixel(POINT at) const { return Screenshot().Pixel(at); }

private:
    TempFolder m_Private;
    TempFolder m_Folder;
    Process::Environment m_Environment;
    std::unique_ptr<Process> m_pServer;
    std::unique_ptr<Process> m_pWindowManager;
    std::string m_Window;
};

}  // namespace miravune::test
