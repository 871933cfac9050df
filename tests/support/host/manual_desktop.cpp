/*
 * Gives a test both ends of a desktop. Input from the test goes through `Send` into the queue of
 * the newest window, where the engine collects it with `PollEvent`. Requests from the engine go
 * through `_Set`, which records them in the window's state and queues the events that follow from
 * them. Drawing happens in one canvas and becomes visible to `Pixel` and `Screenshot` only when
 * `Present` copies it to another. The windows have no lock of their own but borrow the desktop's,
 * which is recursive because the methods call one another while holding it.
 */
#include "support/host/manual_desktop.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/code_page.h"

namespace miravune::test {

// The desktop lists its windows by raw pointer, and whoever called `OpenWindow` owns them. The
// constructor enters the list without locking because `OpenWindow` already holds the lock; the
// destructor has to take it.
class ManualDesktop::ManualWindow final : public host::DesktopWindow {
public:
    ManualWindow(ManualDesktop& desktop, const host::WindowSetup& setup)
        : state{.title = host::ToUtf8(setup.title), .size = setup.clientSize, .position = setup.position},
          m_Desktop(desktop) {
        m_Desktop.m_Windows.push_back(this);
    }

    ~ManualWindow() override {
        const auto guard = _Lock();
        std::erase(m_Desktop.m_Windows, this);
    }

    std::optional<host::DesktopEvent> PollEvent() override {
        const auto guard = _Lock();
        if (events.empty()) return std::nullopt;
        host::DesktopEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }

    void AwaitAnswer(const host::Question& question) override { m_Desktop._React(question); }

    SIZE GetSize() const override { return state.fullScreen ? m_Desktop.m_Screen : state.size; }
    RECT GetScreenRect() const override { return MakeRect(m_Desktop.m_Screen); }

    host::Canvas GetFrame() override {
        // Any change of size, going full screen included, replaces the buffer here, so pixels from
        // an earlier `GetFrame` must not be used after it.
        if (m_Frame.Size() != GetSize()) m_Frame = host::Canvas(GetSize(), 32);
        return {m_Frame.Row(0), m_Frame.Pitch(), m_Frame.Size(), 32};
    }

    void Present(std::span<const RECT> areas) override {
        const auto guard = _Lock();
        if (shown.Size() != m_Frame.Size()) shown = host::Canvas(m_Frame.Size(), 32);
        for (const RECT& area : areas) {
            shown.Copy(area.TopLeft(), m_Frame, area);
            // Widened before multiplying. Areas are counted one by one: 100x50 and 10x10 add 5100,
            // and overlapping areas count twice.
            m_Desktop.m_PresentedPixels += int64_t{area.Width()} * area.Height();
        }
    }

    void SetPosition(POINT onScreen) override { _Set(state.position, onScreen); }
    void SetSize(SIZE size) override { _Set(state.size, size, {Kind::Exposed}); }
    void SetVisible(bool visible) override {
        _Set(state.visible, visible, {visible ? Kind::FocusGained : Kind::FocusLost});
    }
    void Minimize() override { _Set(state.minimized, true, {Kind::Minimized, Kind::FocusLost}); }
    void Restore() override { _Set(state.minimized, false, {Kind::Restored, Kind::FocusGained}); }

    bool SetFullScreen(bool fullScreen) override {
        const auto guard = _Lock();
        // A refusal leaves the state and the queue untouched. Leaving full screen is not refused.
        if (fullScreen && m_Desktop.m_bRefuseFullScreen) return false;
        _Set(state.fullScreen, fullScreen, {Kind::Exposed});
        return true;
    }

    // Unlike the desktop's own `WarpPointer`, this also queues a `PointerMove`, and it goes to the
    // newest window even if that is another one.
    void WarpPointer(POINT at) override { m_Desktop.MoveTo(at); }
    void ShowPointer(bool pointerShown) override { _Set(state.pointerShown, pointerShown); }
    void SetTextInput(bool on) override { _Set(state.textInput, on); }
    void SetTextCaret(const RECT& caret) override { _Set(state.caret, caret); }

    WindowState state;
    std::deque<host::DesktopEvent> events;
    host::Canvas shown;

private:
    std::unique_lock<std::recursive_mutex> _Lock() const { return std::unique_lock(m_Desktop.m_Lock); }

    // Value and events change under one hold of the lock, so a thread that locks sees both or
    // neither. The events are queued even if the value stays the same: minimizing twice gives
    // four.
    template <class Value>
    void _Set(Value& field, Value value, std::initializer_list<Kind> consequences = {}) {
        const auto guard = _Lock();
        field = value;
        for (const Kind kind : consequences) events.push_back({kind});
    }

    ManualDesktop& m_Desktop;
    host::Canvas m_Frame;
};

ManualDesktop::ManualDesktop(SIZE screen) : m_Screen(screen) { host::ReplaceDesktop(this); }

ManualDesktop::~ManualDesktop() { host::ReplaceDesktop(nullptr); }

void ManualDesktop::Send(host::DesktopEvent event) {
    const std::scoped_lock guard(m_Lock);
    // Without a window the input is dropped, not kept for the next one.
    if (!m_Windows.empty()) m_Windows.back()->events.push_back(std::move(event));
}

void ManualDesktop::TapKey(int key) {
    PressKey(key);
    ReleaseKey(key);
}

void ManualDesktop::MoveTo(POINT at) {
    const std::scoped_lock guard(m_Lock);
    // Stored even when no window takes the event, since `Press` and `Release` read their position
    // from here.
    m_Pointer = at;
    Send({Kind::PointerMove, 0, at});
}

void ManualDesktop::Click(POINT at, int button) {
    MoveTo(at);
    Press(button);
    Release(button);
}

void ManualDesktop::AnswerNextBox(host::MessageAnswer answer) {
    using enum host::MessageAnswer;
    // The key is tapped only when the box is already waiting, so it lands in the queue behind
    // earlier input. Answers other than Yes and No press Return.
    OnNextBox([this, answer] { TapKey(answer == Yes ? 'Y' : answer == No ? 'N' : VK_RETURN); });
}

void ManualDesktop::OnNextBox(std::function<void()> reaction) {
    const std::scoped_lock guard(m_Lock);
    m_Reactions.push_back(std::move(reaction));
}

std::vector<host::Question> ManualDesktop::GetQuestions() const {
    const std::scoped_lock guard(m_Lock);
    return m_Questions;
}

void ManualDesktop::_React(const host::Question& question) {
    std::unique_lock guard(m_Lock);
    m_Questions.push_back(question);
    if (m_Reactions.empty()) {
        ADD_FAILURE() << "Nobody answers the message box: " << host::ToUtf8(question.text);
        // After the failure is noted, Escape is sent so that the box does not keep the test
        // waiting.
        TapKey(VK_ESCAPE);
        return;
    }
    const std::function<void()> reaction = std::move(m_Reactions.front());
    m_Reactions.pop_front();
    // The reaction runs unlocked, as it may wait for another thread that needs the desktop. A
    // recursive lock helps only the thread that holds it.
    guard.unlock();
    reaction();
}

void ManualDesktop::SetBitCount(int bitCount) {
    const std::scoped_lock guard(m_Lock);
    m_BitCount = bitCount;
}

void ManualDesktop::RefuseWindows() {
    const std::scoped_lock guard(m_Lock);
    m_bRefuseWindows = true;
}

void ManualDesktop::RefuseFullScreen() {
    const std::scoped_lock guard(m_Lock);
    m_bRefuseFullScreen = true;
}

uint32_t ManualDesktop::Pixel(POINT at) const {
    const std::scoped_lock guard(m_Lock);
    // Without a window this is 0, the same as a black pixel.
    return m_Windows.empty() ? 0 : m_Windows.back()->shown.Pixel(at);
}

host::Canvas ManualDesktop::Screenshot() const {
    const std::scoped_lock guard(m_Lock);
    if (m_Windows.empty()) return {};
    const host::Canvas& shown = m_Windows.back()->shown;
    // The caller gets pixels of its own, which a later `Present` does not change.
    host::Canvas copy(shown.Size(), 32);
    copy.Copy({}, shown, shown.Bounds());
    return copy;
}

int64_t ManualDesktop::TakePresentedPixels() {
    const std::scoped_lock guard(m_Lock);
    return std::exchange(m_PresentedPixels, 0);
}

ManualDesktop::WindowState ManualDesktop::GetWindowState() const {
    const std::scoped_lock guard(m_Lock);
    return m_Windows.empty() ? WindowState{} : m_Windows.back()->state;
}

std::unique_ptr<host::DesktopWindow> ManualDesktop::OpenWindow(const host::WindowSetup& setup,
                                                               std::string& reason) {
    const std::scoped_lock guard(m_Lock);
    // The lock is held during construction, which the window's constructor relies on.
    if (!m_bRefuseWindows) return std::make_unique<ManualWindow>(*this, setup);
    reason = "no display";
    return nullptr;
}

int ManualDesktop::GetBitCount() {
    const std::scoped_lock guard(m_Lock);
    return m_BitCount;
}

POINT ManualDesktop::GetPointer() {
    const std::scoped_lock guard(m_Lock);
    return m_Pointer;
}

bool ManualDesktop::WarpPointer(POINT at) {
    const std::scoped_lock guard(m_Lock);
    m_Pointer = at;
    return true;
}

}  // namespace miravune::test
