#include <gtest/gtest.h>
#include <signal.h>

#include "game/app/screen.h"
#include "game/app/store_items.h"
#include "graphics/draw/button.h"
#include "graphics/surface/surface_handle.h"
#include "platform/file/save_data.h"
#include "sample/art/catalogue.h"
#include "support/graphics/pictures.h"
#include "support/play/play_desktop.h"

namespace miravune::test {
namespace {

// A picture of the sample game and its place in the window.
struct Sight {
    std::string_view picture;
    POINT position;
};

constexpr Sight kTitleStart{"obj\\c_002_000.bmp", {329, 159}};
constexpr Sight kTitleLoad{"obj\\c_002_003.bmp", {329, 215}};
constexpr Sight kSettings{"obj\\h_001_000.bmp", {706, 439}};
constexpr Sight kExitTab{"obj\\i_000_000.bmp", {26, 6}};
constexpr Sight kSaveLoadTab{"obj\\i_000_005.bmp", {585, 5}};
constexpr Sight kSave{"obj\\i_007_000.bmp", {326, 184}};
constexpr Sight kQuit{"obj\\i_002_001.bmp", {285, 228}};
constexpr Sight kYes{"obj\\d_009_000.bmp", {328, 276}};
constexpr Sight kSecondPage{"obj\\d_003_002.bmp", {696 + 8, 101}};
constexpr Sight kThirdRowComment{"obj\\d_003_000.bmp", {590, 378}};
constexpr Sight kReturn{"obj\\d_003_008.bmp", {738, 545}};

constexpr Sight kClickIcon{"obj\\h_005_000.bmp", {592, 544}};
constexpr int kClickIconCells = 6;

constexpr POINT kThirdRow{340, 360};
constexpr POINT kNowhere{20, 300};
constexpr RECT kAboveTheMessageWindow{0, 0, 800, 400};
constexpr RECT kLeftOfTheClickIcon{0, 0, kClickIcon.position.x, 600};
constexpr RECT kThirdRowText{260, 412, 560, 432};

// Blending rounds, also where it is opaque.
constexpr int kTolerance = 3;
constexpr char kComment[] = "On the ferry, day 1";

// The real program, worked by what a player sees: it knows a screen by the sample's pictures.
class RealGame : public testing::Test {
protected:
    RealGame() { desktop.LinkSample(); }

    void TearDown() override {
        if (HasFailure()) DumpPicture(Window(), "real-game-failure");
    }

    host::Canvas Window(const RECT& part = kScreenRect) {
        return Cut(desktop.Screenshot(), Offset(part, origin));
    }

    // Whether all opaque pixels of that part of the picture stand at `at`.
    bool Shows(ISurface& picture, const RECT& part, POINT at) {
        const host::Canvas window = Window(MakeRect(at, part.Size()));
        int compared = 0;
        for (int y = 0; y < part.Height(); ++y) {
            for (int x = 0; x < part.Width(); ++x) {
                const POINT source = part.TopLeft() + POINT{x, y};
                if (picture.IsAlphaEnabled() && picture.GetAlpha(source.x, source.y) != 255) continue;
                const uint32_t color = picture.GetPixel(source.x, source.y) & 0xFFFFFF;
                if (color == kDefaultColorKey) continue;
                if (!IsNear(window.Pixel({x, y}), color, kTolerance)) return false;
                ++compared;
            }
        }
        return compared > 0;
    }

    bool Shows(const Sight& button, ButtonState state) {
        CSurface strip;
        if (!strip.Load(std::string(button.picture), 32)) return false;
        const SIZE cell{strip.GetSizeValue().cx, strip.GetSizeValue().cy / kButtonStateCount};
        return Shows(strip, MakeRect({0, cell.cy * static_cast<int>(state)}, cell), button.position);
    }

    bool Awaits(const Sight& button, ButtonState state) {
        return Eventually([&] { return Shows(button, state); });
    }

    // A button that shows its hover picture in full is alive, and no fade lies over it.
    bool Hover(const Sight& button) {
        desktop.MoveTo(origin + button.position + POINT{24, 20});
        return Awaits(button, ButtonState::Hover);
    }

    bool Press(const Sight& button) {
        if (!Hover(button)) return false;
        desktop.Click(origin + button.position + POINT{24, 20});
        return true;
    }

    // This goes through many fades, so it may take several times as long as other waits.
    bool ClickUntil(const std::function<bool()>& condition) {
        const auto lookOrClick = [&] {
            if (condition()) return true;
            desktop.Click(origin + kNowhere);
            return false;
        };
        for (int round = 0; round < 3; ++round) {
            if (Eventually(lookOrClick)) return true;
        }
        return false;
    }

    // The click icon shows once the line has been written out; it is all that moves then.
    bool AwaitWholeLine() {
        // A click that is still on its way would begin another line.
        if (!Hover(kSettings)) return false;
        desktop.MoveTo(origin + kNowhere);
        CSurface icon;
        if (!Awaits(kSettings, ButtonState::Normal) || !icon.Load(std::string(kClickIcon.picture), 32))
            return false;
        const RECT firstCell{0, 0, icon.GetSizeValue().cx / kClickIconCells, icon.GetSizeValue().cy};
        return Eventually([&] { return Shows(icon, firstCell, kClickIcon.position); });
    }

    void StartToTitle() {
        program = desktop.Start({GAME_PROGRAM});
        ASSERT_TRUE(desktop.AwaitWindow(*program)) << program->Errors();
        ASSERT_TRUE(Eventually([&] { return desktop.WindowArea().Size() == kScreenSize; }));
        ASSERT_TRUE(ClickUntil([&] {
            origin = desktop.WindowArea().TopLeft();
            return Shows(kTitleStart, ButtonState::Normal);
        }));
    }

    // Leaks and other findings of a sanitizer show in the exit code.
    void ExpectCleanEnd() {
        EXPECT_EQ(program->WaitForExit(), 0);
        EXPECT_EQ(program->Errors(), "");
    }

    PlayDesktop desktop;
    std::unique_ptr<Process> program;
    POINT origin;
};

TEST_F(RealGame, AGameSavedWithACommentLoadsInTheNextRunToItsLineAndPicture) {
    ASSERT_NO_FATAL_FAILURE(StartToTitle());
    ASSERT_TRUE(Press(kTitleStart));
    CSurface ferry;
    ASSERT_TRUE(ferry.Load(std::string(sample::event::kRuikaRowsByDay), 32));
    ASSERT_TRUE(ClickUntil([&] { return Shows(ferry, kAboveTheMessageWindow, {}); }));
    ASSERT_TRUE(AwaitWholeLine());
    const host::Canvas savedLine = Window(kLeftOfTheClickIcon);

    for (const Sight& button : {kSettings, kSaveLoadTab, kSave}) ASSERT_TRUE(Press(button)) << button.picture;
    ASSERT_TRUE(Hover(kReturn));
    desktop.Click(origin + kSecondPage.position + POINT{40, 16});
    ASSERT_TRUE(Awaits(kSecondPage, ButtonState::Pressed));
    const host::Canvas noComment = Window(kThirdRowText);
    desktop.Click(origin + kThirdRow);
    ASSERT_TRUE(Awaits(kThirdRowComment, ButtonState::Pressed));
    desktop.Type(kComment);
    desktop.TapKey("Return");
    ASSERT_TRUE(Awaits(kThirdRowComment, ButtonState::Normal));

    for (const Sight& button : {kReturn, kExitTab, kQuit, kYes}) ASSERT_TRUE(Press(button)) << button.picture;
    ExpectCleanEnd();
    CSaveData slot;
    slot.SetPath("save\\save07.sav");
    slot.SetValueCount(kGameStoreShape.valueCount);
    slot.SetStringCount(kGameStoreShape.stringCount);
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.GetString(static_cast<int>(GameString::SaveComment)), kComment);

    ASSERT_NO_FATAL_FAILURE(StartToTitle());
    ASSERT_TRUE(Press(kTitleLoad));
    ASSERT_TRUE(Hover(kReturn));
    EXPECT_TRUE(Shows(kSecondPage, ButtonState::Pressed));
    EXPECT_FALSE(SamePicture(Window(kThirdRowText), noComment, kTolerance));
    DumpPicture(Window(), "real-game-load");
    desktop.Click(origin + kThirdRow);
    ASSERT_TRUE(Eventually([&] { return Shows(ferry, kAboveTheMessageWindow, {}); }));
    ASSERT_TRUE(AwaitWholeLine());
    EXPECT_TRUE(SamePicture(Window(kLeftOfTheClickIcon), savedLine, kTolerance));

    desktop.ClickCloseBox();
    ASSERT_TRUE(Eventually([&] { return !Shows(ferry, kAboveTheMessageWindow, {}); }));
    desktop.TapKey("y");
    ExpectCleanEnd();
}

// A signal ends the game as its own Quit does, without the question, so that the stores are kept.
TEST_F(RealGame, ASignalEndsItAtOnceWithItsStoresSaved) {
    ASSERT_NO_FATAL_FAILURE(StartToTitle());
    EXPECT_FALSE(desktop.Folder().Exists("save/save00.sav"));
    program->Signal(SIGTERM);
    ExpectCleanEnd();
    for (const char* store : {"save/save00.sav", "save/global.sav", "save/cfg.sav"})
        EXPECT_TRUE(desktop.Folder().Exists(store)) << store;
}

}  // namespace
}  // namespace miravune::test
