/*
 * Runs programs on a private X display and works them from outside with command-line tools. The
 * constructor prepares the environment, starts the server, reads the display number from its
 * output and only then starts the window manager, which needs that number. Later operations each
 * start a tool through `Run` and wait for its end. `AwaitWindow` must succeed before any operation
 * on a window, because it finds the id that they pass on.
 */
#include "support/play/play_desktop.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <stdexcept>

namespace miravune::test {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

int NumberAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    // `stoi` skips the blanks after the label and stops at the first character that is no digit:
    // "Width: 640" gives 640. A missing label gives 0.
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + label.size()));
}

// The header of an X window dump is a row of big-endian words. A colour table and the pixels follow.
host::Canvas DecodeDump(std::string dump) {
    enum Word {
        HeaderSize = 0,
        Width = 4,
        Height = 5,
        BitsPerPixel = 11,
        Pitch = 12,
        ColorCount = 19,
        Count = 25
    };
    constexpr size_t kColorSize = 12;
    if (dump.size() < Count * 4) return {};
    const auto word = [&](Word index) {
        int value = 0;
        // The bytes 0, 0, 5, 0 give 5 * 256 = 1280. They are read as unsigned because a negative
        // char would set the upper bits of the word.
        for (const unsigned char byte : dump.substr(index * 4, 4)) value = value << 8 | byte;
        return value;
    };
    // With a header of 104 bytes and 256 colours the pixels start at 104 + 256 * 12 = 3176.
    const size_t pixels = word(HeaderSize) + word(ColorCount) * kColorSize;
    const SIZE size{word(Width), word(Height)};
    if (dump.size() < pixels + static_cast<size_t>(word(Pitch)) * size.cy) return {};
    const host::Canvas source(reinterpret_cast<uint8_t*>(dump.data()) + pixels, word(Pitch), size,
                              word(BitsPerPixel));
    // The source lies in `dump`, which ends with this function, so the result needs pixels of its
    // own.
    host::Canvas picture(size, 32);
    picture.Copy({}, source, source.Bounds());
    return picture;
}

}  // namespace

PlayDesktop::PlayDesktop(SIZE screen, int depth) {
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        m_Environment[name] = m_Private.Path().string();
    }
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XMODIFIERS", "SESSION_MANAGER"}) {
        m_Environment[name] = std::nullopt;
    }
    m_Environment["DBUS_SESSION_BUS_ADDRESS"] = "disabled:";
    m_Environment["SDL_AUDIODRIVER"] = "dummy";
    m_Environment["LC_ALL"] = "C.UTF-8";

    const std::string mode =
        std::to_string(screen.cx) + "x" + std::to_string(screen.cy) + "x" + std::to_string(depth);
    // With `-displayfd 1` the server picks a free display number and prints it on its standard
    // output, so servers can run side by side. `-noreset` keeps it from resetting whenever its
    // last client leaves, as the short-lived tools do.
    m_pServer = Start({"Xvfb", "-displayfd", "1", "-screen", "0", mode, "-nolisten", "tcp", "-noreset"});
    // Also ends when the server has exited, so a failed start is reported without the full wait.
    Eventually([&] { return m_pServer->Output().ends_with('\n') || !m_pServer->IsRunning(); });
    if (m_pServer->Output().empty()) throw std::runtime_error("No X server: " + m_pServer->Errors());
    m_Environment["DISPLAY"] = ":" + FirstLine(m_pServer->Output());

    // The startup command's output is the sign that the window manager is up.
    m_pWindowManager = Start({"openbox", "--sm-disable", "--startup", "echo ready"});
    Eventually(
        [&] { return m_pWindowManager->Output().ends_with("ready\n") || !m_pWindowManager->IsRunning(); });
    if (!m_pWindowManager->IsRunning())
        throw std::runtime_error("No window manager: " + m_pWindowManager->Errors());
    MoveTo({0, screen.cy - 1});
}

void PlayDesktop::LinkSample() const {
    for (const auto& entry : std::filesystem::directory_iterator(MIRAVUNE_SAMPLE_FOLDER)) {
        const std::string name = entry.path().filename();
        // Programs write through a link into its target, so a linked `save` would let them change
        // the sample's own saves.
        if (name != "save") std::filesystem::create_symlink(entry.path(), m_Folder.Path(name));
    }
}

// Asked nicely, the server removes its socket.
PlayDesktop::~PlayDesktop() {
    // The window manager is a client of the server, so it goes first.
    m_pWindowManager.reset();
    m_pServer->Signal(SIGTERM);
    m_pServer->WaitForExit();
}

std::unique_ptr<Process> PlayDesktop::Start(const std::vector<std::string>& command,
                                            Process::Environment changes) const {
    // Inserting keeps entries that are already there, so the caller's changes win over the
    // desktop's settings.
    changes.insert(m_Environment.begin(), m_Environment.end());
    return std::make_unique<Process>(command, changes, m_Folder.Path());
}

std::string PlayDesktop::Run(const std::vector<std::string>& command) const {
    const std::unique_ptr<Process> tool = Start(command);
    // A failed tool fails the test but does not stop it; the output so far is still returned.
    EXPECT_EQ(tool->WaitForExit(), 0) << command[0] << ": " << tool->Errors();
    return tool->Output();
}

bool PlayDesktop::AwaitWindow(const Process& program) {
    return Eventually([&] {
        // Uses `Start` because the tool may well fail while no window is active yet, and `Run`
        // would count that as a test failure.
        const std::unique_ptr<Process> tool = Start({"xdotool", "getactivewindow", "getwindowpid"});
        if (tool->WaitForExit() != 0 || FirstLine(tool->Output()) != std::to_string(program.Id()))
            return false;
        m_Window = FirstLine(Run({"xdotool", "getactivewindow"}));
        return true;
    });
}

RECT PlayDesktop::WindowArea() const {
    const std::string info = Run({"xwininfo", "-id", m_Window});
    return MakeRect(
        {NumberAfter(info, "Absolute upper-left X:"), NumberAfter(info, "Absolute upper-left Y:")},
        {NumberAfter(info, "Width:"), NumberAfter(info, "Height:")});
}

std::string PlayDesktop::WindowTitle() const {
    return FirstLine(Run({"xdotool", "getwindowname", m_Window}));
}

bool PlayDesktop::WindowHasState(const std::string& state) const {
    // "FULLSCREEN" is looked up as "_NET_WM_STATE_FULLSCREEN". The property's own name in the
    // output does not match, as no underscore follows it.
    return Run({"xprop", "-id", m_Window, "_NET_WM_STATE"}).find("_NET_WM_STATE_" + state) !=
           std::string::npos;
}

void PlayDesktop::ActivateWindow() const { Run({"wmctrl", "-i", "-a", m_Window}); }

void PlayDesktop::ClickMaximizeBox() const {
    Run({"wmctrl", "-i", "-r", m_Window, "-b", "add,maximized_vert,maximized_horz"});
}

void PlayDesktop::ClickCloseBox() const { Run({"wmctrl", "-i", "-c", m_Window}); }

void PlayDesktop::MoveTo(POINT at) const {
    Run({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y)});
}

void PlayDesktop::Click(POINT at, int button) const {
    MoveTo(at);
    Run({"xdotool", "click", "--delay", "0", std::to_string(button)});
}

void PlayDesktop::TapKey(const std::string& key) const { Run({"xdotool", "key", "--delay", "0", key}); }

void PlayDesktop::PressKey(const std::string& key) const { Run({"xdotool", "keydown", key}); }

void PlayDesktop::ReleaseKey(const std::string& key) const { Run({"xdotool", "keyup", key}); }

// The "--" ends the options, so a text that begins with a hyphen is typed too.
void PlayDesktop::Type(const std::string& text) const { Run({"xdotool", "type", "--", text}); }

host::Canvas PlayDesktop::Screenshot() const { return DecodeDump(Run({"xwd", "-root", "-silent"})); }

}  // namespace miravune::test
