/*
 * Checks the window layer from input to picture on a simulated desktop. Tests queue input on the
 * ManualDesktop; PumpMessages delivers it to the window procedure, which notes selected messages
 * as short texts in a list that Pump returns and empties. In the other direction, painting marks
 * areas as changed and Present or a pump brings them to the desktop, where pixels can be read. The
 * text entry and message box tests follow the same path, and FocusFilter is tested alone with
 * plain times.
 */
#include "host/window/window.h"

#include <gmock/gmock.h>

#include <thread>

#include "host/code_page.h"
#include "host/window/display.h"
#include "host/window/message_queue.h"
#include "host/window/sdl/focus_filter.h"
#include "support/host/manual_desktop.h"
#include "support/host/trouble_capture.h"

namespace miravune::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = DesktopEvent::Kind;

class HostWindow : public testing::Test {
protected:
    // Showing the window causes messages and a first picture. Both are cleared away before the
    // recording procedure is set, so each test starts with an empty list and no presented pixels.
    HostWindow() {
        window->SetVisible(true);
        PumpMessages();
        desktop.TakePresentedPixels();
        window->SetProcedure([this](HWND self, uint32_t message, WPARAM wParam, LPARAM lParam) {
            _Record(message, wParam, lParam);
            return Window::DefaultProcedure(self, message, wParam, lParam);
        });
    }

    std::vector<std::string> Pump() {
        PumpMessages();
        return std::exchange(heard, {});
    }

    // Drawing alone does not reach the desktop; the area must also be marked as changed.
    void Paint(const RECT& area, uint32_t color) {
        window->GetDC()->Fill(area, color);
        window->MarkChanged(area);
    }

    MessageAnswer Ask(MessageButtons buttons = MessageButtons::YesNo) {
        return ShowMessageBox(window.get(), "Sure?", "Question", buttons, MessageIcon::Information);
    }

    test::ManualDesktop desktop{{1600, 1400}};
    std::vector<std::string> heard;
    // Declared after the desktop and the list, so it is created on an existing desktop and
    // destroyed while both are still there. The entry below refers into it and must follow.
    std::unique_ptr<Window> window = Window::Create({.clientSize = {800, 600}});
    TextEntry& entry = window->GetTextEntry();

private:
    void _Record(uint32_t message, WPARAM wParam, LPARAM lParam) {
        const std::string number = std::to_string(wParam);
        switch (message) {
            case WM_KEYDOWN: return heard.push_back("down " + number);
            case WM_KEYUP: return heard.push_back("up " + number);
            case WM_LBUTTONDOWN: return heard.push_back("click");
            case WM_ACTIVATE: return heard.push_back("activate " + number);
            case WM_COMMAND: return heard.push_back("command " + number);
            case WM_IME_STARTCOMPOSITION: return heard.push_back("start");
            case WM_IME_ENDCOMPOSITION: return heard.push_back("end " + ToUtf8(entry.GetResult()));
            // The cursor is noted as the entry gives it, in code-page bytes: after one か it stands
            // at 2.
            case WM_IME_COMPOSITION:
                if (lParam & GCS_COMPSTR)
                    heard.push_back(ToUtf8(entry.GetComposition()) + "|" + std::to_string(entry.GetCursor()));
        }
    }
};

TEST_F(HostWindow, PresentsEachChangeOnceAndNothingWhenIdle) {
    // Deliberately not marked as changed, so it stays unseen until the Exposed event below has the
    // whole picture presented.
    window->GetDC()->Fill(window->GetClientRect(), 0x111111);
    Paint({10, 10, 20, 20}, 0xFF0000);
    Paint({0, 0, 30, 30}, 0x00FF00);
    Paint({5, 5, 6, 6}, 0x0000FF);
    Paint({790, 590, 900, 900}, 0xFFFFFF);
    EXPECT_EQ(desktop.TakePresentedPixels(), 0);
    window->Present();
    // The 30 x 30 area covers the first and third ones, which must not count again. The last is
    // cut off at 800 x 600 and leaves 10 x 10.
    EXPECT_EQ(desktop.TakePresentedPixels(), 30 * 30 + 10 * 10);
    EXPECT_EQ(desktop.Pixel({5, 5}), 0x0000FFu);
    EXPECT_EQ(desktop.Pixel({400, 300}), 0u);
    Pump();
    EXPECT_EQ(desktop.TakePresentedPixels(), 0);

    desktop.Send({Kind::Exposed});
    Pump();
    EXPECT_EQ(desktop.Pixel({400, 300}), 0x111111u);
}

TEST_F(HostWindow, ManySmallChangesAllArrive) {
    for (int i = 0; i < 50; ++i) Paint(MakeRect({i * 15, i * 11}, {1, 1}), 0xABCDEF);
    window->Present();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(desktop.Pixel({i * 15, i * 11}), 0xABCDEFu) << i;
}

TEST_F(HostWindow, AModeScalesPicturePointerAndCaretAlikeAndSetsTheDepth) {
    Paint(window->GetClientRect(), 0x204060);
    entry.SetOpen(true);
    entry.SetCaret({10, 20, 12, 44});
    EXPECT_FALSE(ChangeDisplayMode({800, 600}, 15));
    // A mode of 800 x 600 doubles the picture on the 1600 x 1400 desktop and leaves bars of 100
    // above and below. The pointer at (21, 141) becomes (10, 20), since 41 / 2 is rounded down,
    // and the caret's top moves to 20 * 2 + 100 = 140.
    ASSERT_TRUE(ChangeDisplayMode({800, 600}, 24));
    desktop.MoveTo({21, 141});
    Pump();
    EXPECT_EQ(GetDesktopBitCount(), 24);
    EXPECT_EQ(desktop.Pixel({0, 99}), 0u);
    EXPECT_EQ(desktop.Pixel({0, 100}), 0x204060u);
    EXPECT_EQ(desktop.Pixel({1599, 1299}), 0x204060u);
    EXPECT_EQ(window->GetCursorPos(), (POINT{10, 20}));
    EXPECT_EQ(desktop.GetWindowState().caret, (RECT{20, 140, 24, 188}));

    ASSERT_TRUE(RestoreDisplayMode());
    Pump();
    EXPECT_EQ(GetDesktopBitCount(), 32);
    EXPECT_EQ(desktop.Pixel({0, 0}), 0x204060u);
}

// A program that looks at the pointer once a frame must find a quick click where it was made.
TEST_F(HostWindow, AfterAClickThePointerMovesOnOnlyInTheNextPump) {
    constexpr POINT kClicked{100, 120};
    constexpr POINT kMovedOn{500, 400};
    desktop.Click(kClicked);
    desktop.Click(kClicked);
    desktop.MoveTo(kMovedOn);
    desktop.TapKey('A');
    // The move after the clicks ends this pump, and the key queued behind it waits too, so the
    // order of input is kept.
    EXPECT_THAT(Pump(), ElementsAre("click", "click"));
    EXPECT_EQ(window->GetCursorPos(), kClicked);
    EXPECT_THAT(Pump(), ElementsAre("down 65", "up 65"));
    EXPECT_EQ(window->GetCursorPos(), kMovedOn);

    // Without a click, both moves pass in one pump and the last one counts.
    desktop.MoveTo(kClicked);
    desktop.MoveTo(kMovedOn);
    Pump();
    EXPECT_EQ(window->GetCursorPos(), kMovedOn);
}

TEST_F(HostWindow, PostedMessagesReachOnlyTheWindowsThreadAndNeverADeadWindow) {
    HWND handle = window.get();
    std::thread([&] {
        EXPECT_TRUE(PostMessage(handle, WM_COMMAND, 1));
        EXPECT_TRUE(PostMessage(handle, WM_COMMAND, 2));
        // Run on a foreign thread, this must not deliver the messages just posted.
        PumpMessages();
    }).join();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Pump(), ElementsAre("command 1", "command 2"));

    int calls = 0;
    // Destroys the window from inside its own procedure. WM_DESTROY arrives during that reset and
    // has to return early, or it would start a second one. The other message and the key still
    // queued must then be dropped.
    window->SetProcedure([&](HWND, uint32_t message, WPARAM, LPARAM) {
        if (message == WM_DESTROY) return 0;
        window.reset();
        return ++calls;
    });
    PostMessage(handle, WM_COMMAND);
    PostMessage(handle, WM_COMMAND);
    desktop.TapKey('A');
    Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PostMessage(handle, WM_COMMAND));
}

TEST_F(HostWindow, PlainTypingIsAFinishedCompositionOfWhatTheCodePageHas) {
    desktop.Type("a");
    EXPECT_THAT(Pump(), IsEmpty());
    entry.SetOpen(true);
    EXPECT_TRUE(desktop.GetWindowState().textInput);
    // The emoji and the tab are left out of the result, and the emoji alone starts no composition
    // at all. Enter still arrives as a key.
    desktop.Type("a😀\tあ");
    desktop.Type("😀");
    desktop.TapKey(VK_RETURN);
    EXPECT_THAT(Pump(), ElementsAre("start", "end aあ", "down 13", "up 13"));
}

TEST_F(HostWindow, ACompositionReportsItsTextAndCursorAndMayBeAbandoned) {
    entry.SetOpen(true);
    desktop.Compose("か");
    // The cursor is given as 3 characters, past か, the emoji and n. With the emoji dropped that
    // makes 2 + 1 = 3 bytes.
    desktop.Compose("か😀nじ", 3);
    desktop.Type("漢字");
    desktop.Compose("");
    EXPECT_THAT(Pump(), ElementsAre("start", "か|2", "かnじ|3", "end 漢字"));
    desktop.Compose("あ");
    // Emptying a composition that was not committed ends it with an empty result, whereas the same
    // call after a commit, above, adds nothing.
    desktop.Compose("");
    desktop.Compose("い");
    EXPECT_THAT(Pump(), ElementsAre("start", "あ|2", "end ", "start", "い|2"));
    // Closing the entry drops the open composition without an end message, and keys come through
    // again.
    entry.SetOpen(false);
    desktop.TapKey(VK_SPACE);
    EXPECT_THAT(Pump(), ElementsAre("down 32", "up 32"));
}

TEST_F(HostWindow, TheEnterThatCommitsIsNoKeyWhetherItComesBeforeOrAfterTheResult) {
    entry.SetOpen(true);
    for (const bool keyFirst : {true, false}) {
        desktop.Compose("あ");
        Pump();
        // An Enter pressed in the same pump as the result belongs to the commit, in either order.
        // Its repeats and its release are swallowed too, and it must not show as held down.
        if (keyFirst) desktop.PressKey(VK_RETURN);
        desktop.Type("亜");
        if (!keyFirst) desktop.PressKey(VK_RETURN);
        Pump();
        desktop.Send({Kind::KeyRepeat, VK_RETURN});
        desktop.ReleaseKey(VK_RETURN);
        EXPECT_THAT(Pump(), IsEmpty());
        EXPECT_FALSE(window->PollKeys()[VK_RETURN]);
    }
    desktop.Compose("あ");
    desktop.Type("亜");
    Pump();
    // Here a pump lies between the commit and the key, so this Enter is an ordinary one.
    desktop.TapKey(VK_RETURN);
    EXPECT_THAT(Pump(), ElementsAre("down 13", "up 13"));
}

TEST_F(HostWindow, TheBoxIsAnsweredByKeys) {
    using enum MessageAnswer;
    const std::tuple<MessageButtons, std::vector<int>, MessageAnswer> cases[] = {
        {MessageButtons::YesNo, {VK_RETURN}, Yes}, {MessageButtons::YesNo, {'Q', 'Y'}, Yes},
        {MessageButtons::YesNo, {'N', 'Y'}, No},   {MessageButtons::YesNo, {VK_TAB, VK_RETURN}, No},
        {MessageButtons::YesNo, {VK_ESCAPE}, No},  {MessageButtons::Ok, {VK_RETURN}, Ok},
    };
    for (const auto& [buttons, keys, answer] : cases) {
        // The callback runs once the box is up, so these keys go to the box and not to the window.
        desktop.OnNextBox([&] {
            for (const int key : keys) desktop.TapKey(key);
        });
        EXPECT_EQ(Ask(buttons), answer) << keys[0];
    }
}

TEST_F(HostWindow, TheBoxTakesAllInputAndLeavesThePictureAsItWas) {
    constexpr POINT kYes{376, 355};
    constexpr POINT kNo{488, 355};
    Paint(window->GetClientRect(), 0x204060);
    entry.SetOpen(true);
    // Held down before the box opens. Its repeat inside the box must not press the default button,
    // and the window is told of a release so that the key does not seem stuck.
    desktop.PressKey(VK_RETURN);
    Pump();

    desktop.OnNextBox([&] {
        EXPECT_NE(desktop.Pixel({400, 300}), 0x204060u);
        EXPECT_FALSE(desktop.GetWindowState().textInput);
        desktop.Send({Kind::KeyRepeat, VK_RETURN});
        desktop.Click({5, 5});
        // Pressing on one button and letting go on another answers nothing, so the box is still
        // open for the click of the second callback.
        desktop.MoveTo(kNo);
        desktop.Press();
        desktop.MoveTo(kYes);
        desktop.Release();
        PostMessage(window.get(), WM_COMMAND, 7);
    });
    desktop.OnNextBox([&] { desktop.Click(kNo); });
    EXPECT_EQ(Ask(), MessageAnswer::No);
    // The release comes before the loss of activation, and the message posted during the box is
    // held back until it has closed.
    EXPECT_THAT(Pump(), ElementsAre("up 13", "activate 0", "command 7", "activate 1"));
    EXPECT_TRUE(window->PollKeys().none());
    EXPECT_EQ(desktop.Pixel({400, 300}), 0x204060u);
    EXPECT_TRUE(desktop.GetWindowState().textInput);
}

TEST_F(HostWindow, ABoxWithoutAnOwnerHasItsOwnWindowOrElseALineOfText) {
    const auto show = [](const std::string& text) {
        return ShowMessageBox(nullptr, text, "Error", MessageButtons::Ok, MessageIcon::Error);
    };
    // Even 3000 wide letters must not make the box as large as 800 x 600.
    desktop.OnNextBox([&] {
        const SIZE size = desktop.GetWindowState().size;
        EXPECT_TRUE(size.cx < 800 && size.cy < 600);
        desktop.TapKey(VK_RETURN);
    });
    EXPECT_EQ(show(std::string(3000, 'W')), MessageAnswer::Ok);
    desktop.OnNextBox([&] { desktop.ClickCloseBox(); });
    EXPECT_EQ(show("bad"), MessageAnswer::None);

    test::TroubleCapture trouble;
    // With no window to be had, the text goes out as a trouble line and the answer is None.
    desktop.RefuseWindows();
    EXPECT_EQ(show("bad"), MessageAnswer::None);
    EXPECT_THAT(trouble.Take(), testing::Contains("miravune: Error: bad"));
}

TEST(FocusFilter, ForgetsAFlickerAfterASwitchButReportsALossThatLasts) {
    FocusFilter filter;
    filter.OnFocus(true);
    EXPECT_EQ(filter.TakeChange(0), true);
    // A loss of focus after a switch is held back for 500 ticks: at 1499 it is still unreported,
    // at 1500 it is reported. One that is undone before then leaves no trace.
    filter.OnSwitch(1000);
    filter.OnFocus(false);
    EXPECT_EQ(filter.TakeChange(1010), std::nullopt);
    filter.OnFocus(true);
    EXPECT_EQ(filter.TakeChange(1020), std::nullopt);
    filter.OnFocus(false);
    EXPECT_EQ(filter.TakeChange(1499), std::nullopt);
    EXPECT_EQ(filter.TakeChange(1500), false);
}

}  // namespace
}  // namespace miravune::host
