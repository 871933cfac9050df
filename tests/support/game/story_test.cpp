/*
 * Lets a test write a tiny story, with its pictures and sounds, and play it in the real game. The
 * files come first, then StartStory saves the scenario and flow and starts the game, and Play goes
 * on to the first complete line. After that the test moves by lines, sub-scenes or button presses,
 * and the waiting is done by RunUntil with conditions on the message window.
 */
#include "support/game/story_test.h"

#include <algorithm>

#include "game/widgets/picture_names.h"
#include "pack/sound_writer.h"
#include "platform/file/disk_file.h"
#include "support/graphics/pictures.h"

namespace miravune::test {
namespace {

constexpr int kButtonSide = 20;

// Needs at least one sample, since the maximum of an empty range is undefined.
int Peak(const std::vector<int16_t>& samples) { return std::ranges::max(samples); }

MATCHER_P(IsNearColor, color, "") {
    *result_listener << "0x" << std::hex << arg << " against 0x" << color;
    return IsNear(arg, color, 2);
}

}  // namespace

testing::Matcher<uint32_t> NearColor(uint32_t color) { return IsNearColor(color); }

void StoryTest::WriteButton(const std::string& path) {
    // The cells are stacked downwards: y = 45 falls in cell 2, which is blue 144.
    WritePicture(path, {kButtonSide, 5 * kButtonSide}, [](int, int y) { return CellColor(y / kButtonSide); });
}

void StoryTest::WriteSystemBar() {
    WritePicture("obj\\h_000_000.bmp", {776, 160}, kFrameColor);
    // Six cells side by side, with red rising by 40: x = 25 is in cell 2 and gets red 120. The
    // last reaches 240, which still fits the channel.
    WritePicture("obj\\h_005_000.bmp", {60, 10}, [](int x, int) { return 0x010000u * 40 * (x / 10 + 1); });
    for (int i = 0; i < 7; ++i) WriteButton(NumberedPicture("obj\\h_001_", i));
    // Neighbouring captions differ by 16 in blue, well beyond the tolerance of NearColor.
    for (int i = 0; i < 6; ++i) WritePicture(NumberedPicture("obj\\h_002_", i), {20, 10}, 0xF00000 + 16 * i);
}

POINT StoryTest::PlaceOf(SystemButton button) {
    constexpr POINT kCorners[] = {{706, 439}, {730, 484}, {706, 529}, {655, 529},
                                  {631, 484}, {655, 439}, {755, 439}};
    // The table is indexed by the enumerator's value, so its order has to follow SystemButton.
    return kCorners[static_cast<int>(button)];
}

void StoryTest::WriteSound(const std::string& path, int milliseconds) {
    constexpr uint32_t kRate = 44100;
    const auto samples = Tone(450, kRate, size_t{kRate} * milliseconds / 1000, 1, kLoud);
    ASSERT_TRUE(SaveDiskFile(path, pack::EncodeWave(samples, 1, kRate)));
}

void StoryTest::WriteLine(std::string_view path, std::string_view text) {
    pack::ScenarioBuilder file;
    file.Text("", text);
    ASSERT_TRUE(file.Save(path));
}

void StoryTest::StartStory() {
    // Comparing with a fresh builder tells whether the test has added anything to the flow.
    if (flow.Bytes() == pack::FlowBuilder().Bytes()) flow.Scenario(kScenarioFile);
    ASSERT_TRUE(scenario.Save(kScenarioFile));
    ASSERT_TRUE(flow.Save(kFlowFile));
    Start(SceneId::Game);
}

void StoryTest::Play() {
    StartStory();
    ASSERT_TRUE(RunUntil([&] { return !Line().empty() && !IsRevealing(); }));
}

void StoryTest::Restore(const CSaveData& saved) {
    App().m_GameVars = saved;
    Var(GameVariable::IsSavedGame) = 1;
    // Requested last, so that the new scene finds the saved variables and the flag in place.
    App().m_pSceneManager->RequestChange(SceneId::Game);
    RunFrames();
}

std::string StoryTest::Line() const {
    const CMessageWindow& window = Story().m_MessageWindow;
    // The text is not converted to UTF-8 as in StoryReader::GetLine, so RunUntilLine compares it
    // in the window's own encoding.
    return window.IsActive() ? window.GetMessage() : "";
}

testing::AssertionResult StoryTest::RunUntilLine(std::string_view text) {
    return RunUntil([&] { return Line() == text && !IsRevealing(); }) << ", waiting for " << text;
}

testing::AssertionResult StoryTest::RunUntilSubScene(AdvSubSceneId::Value id) {
    return RunUntil([&] { return SubScene() == id; });
}

void StoryTest::NextLine() {
    // Only a line still being written needs this extra tap; on a complete one it would already
    // dismiss it.
    if (IsRevealing()) TapKey(VK_SPACE);
    TapKey(VK_SPACE);
    ASSERT_TRUE(RunUntil([&] { return !Line().empty() && !IsRevealing(); }));
}

void StoryTest::Press(SystemButton button) {
    Click(PlaceOf(button));
    RunFrames(6);
}

StoryTest::Loudness StoryTest::Listen() {
    // What has just been cut off is still dying away in the first samples.
    Audio().Pull(1024);
    // At 44100 samples a second, a period of the 450 Hz tone is 98 samples, so 200 contain a crest
    // wherever they begin.
    const Recording heard = Audio().Pull(200);
    return {Peak(heard.left), Peak(heard.right)};
}

}  // namespace miravune::test
