#pragma once

#include <gmock/gmock.h>

#include "game/story/adv_scene.h"
#include "pack/script_builder.h"
#include "support/game/test_game.h"

namespace miravune::test {

// A game in an empty folder, for stories of a few lines. The test writes its files, fills `scenario` or
// `flow`, and plays them. Paths are the engine's.
class StoryTest : public testing::Test, public TestGame {
protected:
    static constexpr uint32_t kRed = 0xF00000;
    static constexpr uint32_t kGreen = 0x00C000;
    static constexpr uint32_t kBlue = 0x0000F0;
    static constexpr uint32_t kFrameColor = 0x203040;
    static constexpr POINT kOnStage{20, 20};
    static constexpr POINT kOnFrame{14, 430};
    static constexpr std::string_view kScenarioFile = "scr\\a.txt";
    static constexpr std::string_view kFlowFile = "cfg\\flow\\0.txt";

    // The five cells of a button are shades of blue, by this rule.
    static constexpr uint32_t CellColor(int cell) { return 48 * (cell + 1); }
    static void WriteButton(const std::string& path);
    // The message frame, the click icon, and the system buttons with their captions.
    static void WriteSystemBar();
    static POINT PlaceOf(SystemButton button);
    // A tone that peaks at kLoud.
    static constexpr int kLoud = 10000;
    static void WriteSound(const std::string& path, int milliseconds = 200);
    // A scenario of one line.
    static void WriteLine(std::string_view path, std::string_view text);

    // Starts the game on `flow`, which plays `scenario` if the test has left it empty. No frame runs.
    void StartStory();
    // The same, and on to the first line.
    void Play();
    // Enters the game as a loaded one.
    void Restore(const CSaveData& saved);

    CAdvScene& Story() const { return *App().m_pAdvScene; }
    int SubScene() const { return Story().m_pSubSceneManager->GetSceneId(); }
    int32_t& Var(GameVariable item) const { return App().Var(item); }
    // Empty while no line stands.
    std::string Line() const;
    bool IsRevealing() const { return Story().m_MessageWindow.IsRevealing(); }

    [[nodiscard]] testing::AssertionResult RunUntilLine(std::string_view text);
    [[nodiscard]] testing::AssertionResult RunUntilSubScene(AdvSubSceneId::Value id);
    // Completes and dismisses the line, and runs until another stands complete.
    void NextLine();
    // Clicks, and waits for the button to spring back.
    void Press(SystemButton button);

    // The peaks of what is audible now.
    struct Loudness {
        int left;
        int right;
    };
    Loudness Listen();

    pack::ScenarioBuilder scenario;
    pack::FlowBuilder flow;
};

// Whether no channel of a colour differs by more than 2.
testing::Matcher<uint32_t> NearColor(uint32_t color);

}  // namespace miravune::test
