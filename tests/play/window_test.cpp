/*
 * Drives a probe program in a real window and checks it from outside. The probe prints lines about
 * its events and draws a picture with a different colour in each corner; the tests send clicks,
 * keys and signals, then compare the printed lines through Says and the screen through
 * ShowsPicture. Says remembers how far it has read, so the lines have to be asked for in the order
 * they were printed. The screen follows an event with some delay, which is why pixels and window
 * states are polled with Eventually.
 */
#include <gmock/gmock.h>
#include <signal.h>

#include "support/play/play_desktop.h"

namespace miravune::test {
namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFFF00;

// On this screen the picture is 1.5 times its size, between black borders 200 wide.
constexpr SIZE kScreen{1600, 900};
// Screen positions are the border's 200 plus 1.5 times the place in the picture: 1050 stands for
// 700 there, 1110 for 740 and 1170 for 780.
constexpr POINT kBarMinimize{200 + 1050, 20};
constexpr POINT kBarRestore{200 + 1110, 20};
constexpr POINT kBarClose{200 + 1170, 20};

class RealWindow : public testing::Test {
protected:
    // Uses up the probe's first line and fills window, so that a test starts with its own output
    // and InWindow has a position to add to.
    void SetUp() override {
        ASSERT_TRUE(desktop.AwaitWindow(*probe)) << probe->Errors();
        ASSERT_TRUE(Says("active\n"));
        ASSERT_TRUE(ShowsWindow());
    }

    // Leaks and other findings of a sanitizer show in the exit code.
    void TearDown() override {
        probe->Signal(SIGTERM);
        EXPECT_EQ(probe->WaitForExit(), 0);
        EXPECT_EQ(probe->Errors(), "");
    }

    // The probe's next lines are exactly these.
    testing::AssertionResult Says(const std::string& lines) {
        // A timeout needs no check here, since the text is then too short and the comparison
        // fails. After "active\n" m_Heard goes from 0 to 7; anything printed beyond the expected
        // lines is left for the next call.
        Eventually([&] { return probe->Output().size() >= m_Heard + lines.size(); });
        const std::string said = probe->Output().substr(m_Heard, lines.size());
        m_Heard += said.size();
        if (said == lines) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "all that it said:\n" << probe->Output();
    }

    bool ShowsPicture(const RECT& area) {
        // One screenshot serves all four corners, so they show the same moment. Right and bottom
        // lie just outside the area: for {200, 0, 1400, 900} the last pixel is 1399,899.
        const host::Canvas screen = desktop.Screenshot();
        return screen.Pixel(area.TopLeft()) == kRed && screen.Pixel({area.right - 1, area.top}) == kGreen &&
               screen.Pixel({area.left, area.bottom - 1}) == kBlue &&
               screen.Pixel({area.right - 1, area.bottom - 1}) == kYellow;
    }

    // Looks the window up again at each try, because it may still be moving, and leaves the latest
    // area in window for InWindow.
    bool ShowsWindow() {
        return Eventually([&] {
            window = desktop.WindowArea();
            return window.Size() == SIZE{800, 600} && ShowsPicture(window);
        });
    }

    bool ShowsFullScreen() {
        return Eventually([&] {
            // The picture of 800 by 600 becomes 1200 by 900, so it spans x from 200 to 1400, while
            // the window itself covers the whole screen.
            return ShowsPicture({200, 0, 1400, 900}) && desktop.WindowArea() == MakeRect(kScreen);
        });
    }

    void GoFullScreen() {
        desktop.ClickMaximizeBox();
        ASSERT_TRUE(Says("mode 32\n"));
        ASSERT_TRUE(ShowsFullScreen());
    }

    void ClickBar(POINT button) {
        // The pointer at the top edge calls up the bar. Until the pixel below it stops being red,
        // a click would still land on the picture.
        desktop.MoveTo({500, 0});
        ASSERT_TRUE(Eventually([&] { return desktop.Pixel({500, 2}) != kRed; }));
        desktop.Click(button);
    }

    POINT InWindow(int x, int y) const { return window.TopLeft() + POINT{x, y}; }

    // The desktop is declared first because the probe is started on it, and it is also the last to
    // be destroyed.
    PlayDesktop desktop{kScreen};
    std::unique_ptr<Process> probe = desktop.Start({PROBE_PROGRAM});
    RECT window;

private:
    size_t m_Heard = 0;
};

TEST_F(RealWindow, TakesQuickClicksAndKeys) {
    EXPECT_EQ(desktop.WindowTitle(), "試験！ Probe");
    for (int i = 1; i <= 3; ++i) {
        desktop.Click(InWindow(100 * i, 50));
        ASSERT_TRUE(Says("left " + std::to_string(100 * i) + ",50\n"));
        desktop.TapKey("space");
        ASSERT_TRUE(Says("down 32\nup 32\n"));
    }
    desktop.Click(InWindow(799, 599), 3);
    ASSERT_TRUE(Says("right 799,599\n"));
    // X counts a turn of the wheel upwards as button 4, and the probe reports that as -1.
    desktop.Click(InWindow(799, 599), 4);
    ASSERT_TRUE(Says("wheel -1\n"));
    desktop.TapKey("KP_Enter");
    ASSERT_TRUE(Says("down 13\nup 13\n"));
}

TEST_F(RealWindow, BothControlKeysAreOneKey) {
    // By their codes, since xdotool adds modifiers of its own to the names.
    const std::string left = "37";
    const std::string right = "105";
    desktop.PressKey(left);
    desktop.PressKey(right);
    desktop.ReleaseKey(left);
    // The pair counts as one key that is down while either is held. Had the second press or the
    // first release printed a line, the check for 65 below would meet that line instead.
    ASSERT_TRUE(Says("down 17\n"));
    desktop.TapKey("a");
    ASSERT_TRUE(Says("down 65\nup 65\n"));
    desktop.ReleaseKey(right);
    ASSERT_TRUE(Says("up 17\n"));
}

TEST_F(RealWindow, TypingIsTextOnlyWhileEntryIsOpen) {
    desktop.TapKey("a");
    ASSERT_TRUE(Says("down 65\nup 65\n"));
    // F2 makes the probe open text entry. From then on a letter gives its text before the key's
    // own lines.
    desktop.TapKey("F2");
    ASSERT_TRUE(Says("down 113\nup 113\n"));
    desktop.TapKey("b");
    ASSERT_TRUE(Says("text b\ndown 66\nup 66\n"));
}

TEST_F(RealWindow, FullScreenMapsThePointerAndTheBarLeadsBack) {
    // A copy, since ShowsWindow overwrites window and the old place is compared after the way
    // back.
    const RECT before = window;
    ASSERT_NO_FATAL_FAILURE(GoFullScreen());
    EXPECT_EQ(desktop.Pixel({199, 450}), 0u);
    // The border is taken off and the scale undone: (350 - 200) / 1.5 = 100 and 750 / 1.5 = 500.
    // The last pixel, 1399,899, gives 799.3 and 599.3, which are cut to 799,599.
    desktop.Click({200 + 150, 750});
    ASSERT_TRUE(Says("left 100,500\n"));
    desktop.Click({1399, 899}, 3);
    ASSERT_TRUE(Says("right 799,599\n"));

    ASSERT_NO_FATAL_FAILURE(ClickBar(kBarRestore));
    ASSERT_TRUE(Says("mode 0\n"));
    ASSERT_TRUE(ShowsWindow());
    EXPECT_TRUE(Eventually([&] { return desktop.WindowArea() == before; }));
    desktop.Click(before.TopLeft() + POINT{7, 9});
    ASSERT_TRUE(Says("left 7,9\n"));
    ASSERT_NO_FATAL_FAILURE(GoFullScreen());
}

TEST_F(RealWindow, MinimisedFromFullScreenItComesBackAtTheSameDepth) {
    desktop.TapKey("F3");
    ASSERT_TRUE(Says("down 114\nmode 16\nup 114\n"));
    ASSERT_TRUE(ShowsFullScreen());
    ASSERT_NO_FATAL_FAILURE(ClickBar(kBarMinimize));
    ASSERT_TRUE(Says("mode 0\ninactive\n"));
    // Waits for the window to be really hidden, or the activation below could come too early to
    // bring anything back.
    ASSERT_TRUE(Eventually([&] { return desktop.WindowHasState("HIDDEN"); }));

    desktop.ActivateWindow();
    ASSERT_TRUE(ShowsFullScreen());
    desktop.Click({800, 450});
    // Says would need one fixed order, but "active" may come before or after the new mode, so the
    // end and the middle of the output are matched apart.
    EXPECT_TRUE(Eventually([&] { return probe->Output().ends_with("left 400,300\n"); })) << probe->Output();
    EXPECT_THAT(probe->Output(), testing::ContainsRegex("inactive\n(active\n)?mode 16\n"));
}

TEST_F(RealWindow, LosingTheFocusLeavesFullScreenAndDoesNotTakeItBack) {
    ASSERT_NO_FATAL_FAILURE(GoFullScreen());
    const auto other = desktop.Start({"xev", "-name", "other", "-geometry", "50x50+0+0"});
    // The other window takes a while to appear, so the activation is repeated until wmctrl
    // succeeds.
    ASSERT_TRUE(Eventually([&] { return desktop.Start({"wmctrl", "-a", "other"})->WaitForExit() == 0; }));
    ASSERT_TRUE(Says("mode 0\ninactive\n"));
    ASSERT_TRUE(ShowsWindow());
    EXPECT_EQ(desktop.Run({"xdotool", "getactivewindow", "getwindowname"}), "other\n");
}

TEST_F(RealWindow, TheCloseQuestionIsAskedOnceAndAnsweredBothWays) {
    desktop.ClickCloseBox();
    ASSERT_TRUE(Says("asking\n"));
    // This point near the middle is red in the bare picture, so another colour means that the
    // question covers it.
    ASSERT_TRUE(Eventually([&] { return desktop.Pixel(InWindow(390, 290)) != kRed; }));
    desktop.TapKey("n");
    ASSERT_TRUE(Says("no\n"));
    ASSERT_TRUE(Eventually([&] { return desktop.Pixel(InWindow(390, 290)) == kRed; }));

    ASSERT_NO_FATAL_FAILURE(GoFullScreen());
    ASSERT_NO_FATAL_FAILURE(ClickBar(kBarClose));
    ASSERT_TRUE(Says("asking\n"));
    // In screen coordinates, for the question is scaled with the picture: 564 / 1.5 = 376 across
    // and 538 / 1.5 = 358 down.
    const POINT yesButton{200 + 564, 538};
    desktop.Click(yesButton);
    ASSERT_TRUE(Says("yes\nexit\n"));
    EXPECT_EQ(probe->WaitForExit(), 0);
}

TEST_F(RealWindow, ASecondInstanceLeavesQuietlyAndTheFirstEndsOnSigterm) {
    const auto second = desktop.Start({PROBE_PROGRAM});
    EXPECT_EQ(second->WaitForExit(), 0);
    EXPECT_EQ(second->Output() + second->Errors(), "");

    probe->Signal(SIGTERM);
    EXPECT_TRUE(Says("exit\n"));
}

TEST_F(RealWindow, SigintEndsItEvenWhileTheQuestionIsOpen) {
    desktop.ClickCloseBox();
    ASSERT_TRUE(Says("asking\n"));
    probe->Signal(SIGINT);
    // The open question is first answered with no, and the program then ends all the same.
    EXPECT_TRUE(Says("no\nexit\n"));
}

TEST(RealDisplay, AClosedTerminalEndsTheProgramInGoodOrder) {
    PlayDesktop desktop(kScreen);
    // The tests may themselves run under nohup.
    const auto before = signal(SIGHUP, SIG_DFL);
    const auto probe = desktop.Start({PROBE_PROGRAM});
    // An ignored signal stays ignored in a started program, so the default has to hold during the
    // start. Afterwards the tests get their own setting back.
    signal(SIGHUP, before);
    ASSERT_TRUE(desktop.AwaitWindow(*probe)) << probe->Errors();
    probe->Signal(SIGHUP);
    EXPECT_TRUE(Eventually([&] { return probe->Output().ends_with("exit\n"); }));
}

TEST(RealDisplay, FullScreenFromTheFirstFrameOnHolds) {
    PlayDesktop desktop(kScreen);
    const auto probe = desktop.Start({PROBE_PROGRAM, "full"});
    ASSERT_TRUE(desktop.AwaitWindow(*probe)) << probe->Errors();
    ASSERT_TRUE(Eventually([&] { return desktop.Pixel({200, 899}) == kBlue; }));
    desktop.Click({800, 450});
    // Only gives the click time to arrive. The comparison of the whole output then also shows that
    // no further change of mode took place.
    Eventually([&] { return probe->Output().find("left") != std::string::npos; });
    EXPECT_EQ(probe->Output(), "mode 32\nactive\nleft 400,300\n");
}

TEST(RealDisplay, OfSixteenBitsShowsTheRightColours) {
    PlayDesktop desktop({1024, 768}, 16);
    const auto probe = desktop.Start({PROBE_PROGRAM});
    ASSERT_TRUE(desktop.AwaitWindow(*probe)) << probe->Errors();
    // The screen dump widens 16-bit colours only roughly.
    constexpr uint32_t kKeptBits = 0xF0F0F0;
    // The mask keeps the upper four bits of each channel. Yellow becomes 0xF0F000, and so does a
    // widened 0xF8FC00.
    EXPECT_TRUE(Eventually([&] {
        return (desktop.Pixel(desktop.WindowArea().TopLeft() + POINT{799, 599}) & kKeptBits) ==
               (kYellow & kKeptBits);
    }));
}

// Copies whose paths share their first 300 bytes, in folders that the code page cannot name, are still
// two programs; a second start of either is not.
TEST(RealDisplay, EveryByteOfALongPathTellsCopiesApart) {
    PlayDesktop desktop(kScreen);
    // Linux allows 255 bytes for one name, so the long path is made of two folders.
    const std::filesystem::path shared =
        desktop.Folder().Path(std::string(200, 'a') + "é") / std::string(100, 'b');
    std::vector<std::unique_ptr<Process>> copies;
    for (const char* last : {"1", "2"}) {
        const std::filesystem::path copy = shared / last / "probe";
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(PROBE_PROGRAM, copy);
        copies.push_back(desktop.Start({copy.string()}));
        Process& started = *copies.back();
        // A copy that took itself for a second instance would leave at once, so the wait ends on
        // an exit too and the next check tells the two cases apart.
        ASSERT_TRUE(
            Eventually([&] { return !started.IsRunning() || started.Output().starts_with("active\n"); }));
        ASSERT_TRUE(started.IsRunning()) << started.Output() << started.Errors();
    }
    const auto again = desktop.Start({(shared / "2" / "probe").string()});
    EXPECT_EQ(again->WaitForExit(), 0);
    EXPECT_EQ(again->Output(), "");

    for (const auto& copy : copies) {
        copy->Signal(SIGTERM);
        EXPECT_EQ(copy->WaitForExit(), 0);
        EXPECT_THAT(copy->Output(), testing::EndsWith("exit\n"));
    }
}

TEST(RealDisplay, MissingIsAFailureWithAReason) {
    const TempFolder folder;
    // The offscreen driver could do without a display, yet the program has to give up with code 1
    // and one line of explanation.
    Process probe({PROBE_PROGRAM},
                  {{"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"SDL_VIDEODRIVER", "x11,offscreen"},
                   {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                   {"XDG_RUNTIME_DIR", folder.Path().string()}},
                  folder.Path());
    EXPECT_EQ(probe.WaitForExit(), 1);
    EXPECT_EQ(probe.Output(), "");
    EXPECT_EQ(probe.Errors(), "miravune: cannot open a window: no display\n");
}

}  // namespace
}  // namespace miravune::test
