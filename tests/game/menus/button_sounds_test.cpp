/*
 * Presses the buttons of a menu screen in turn and checks which of them make the hover and the
 * click sound. For each one the pointer first rests away from it, then arrives, then clicks, and
 * `Starts` tells after either step whether its player has begun. The presses are real: they change
 * pages, open questions and start music, so the order of the buttons in a screen matters.
 */
#include "game/records/gallery_tables.h"
#include "support/game/test_game.h"

namespace miravune {
namespace {

// Both is the click at the press and the hover sound when the cursor arrives.
enum class Sounds { Neither, Click, Both };

struct Button {
    const char* name;
    POINT corner;
    Sounds sounds;
};

// Its buttons are pressed one after the other, so one may bring up the next.
struct Screen {
    const char* name;
    SceneId::Value scene;
    std::vector<Button> buttons;
    // Sets the replay mode before the screen opens, for the button that ends a replay.
    bool replaying = false;
};

// For the list of tests.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

using enum Sounds;

// The same button can differ with the state that earlier presses have left: on the music screen,
// choosing a track clicks while nothing plays and is silent over music or in a pause, and after
// the stop the return clicks. The disabled save and the settings tabs make no sound, apart from
// the last tab, which clicks.
const Screen kScreens[] = {
    {"Title",
     SceneId::Title,
     {{"quit", {317, 383}, Both},
      {"no", {408, 276}, Both},
      {"extras", {348, 272}, Both},
      {"pictures", {334, 156}, Both}}},
    {"Configuration",
     SceneId::ConfigFromTitle,
     {{"text tab", {366, 6}, Neither},
      {"slow", {333, 184}, Both},
      {"volume tab", {253, 10}, Neither},
      {"quieter", {261, 191}, Both},
      {"save and load tab", {585, 5}, Neither},
      {"save, which is disabled", {326, 184}, Neither},
      {"close", {326, 272}, Both}}},
    {"ConfigurationClosing", SceneId::ConfigFromTitle, {{"last tab", {700, 6}, Click}}},
    {"ConfigurationInReplay", SceneId::ConfigInGame, {{"end replay", {718, 403}, Neither}}, true},
    {"SaveAndLoad",
     SceneId::SaveInGame,
     {{"page", {716, 101}, Neither},
      {"slot", {300, 100}, Neither},
      {"end of the comment", {20, 300}, Neither},
      {"comment", {590, 126}, Neither},
      {"end of the comment", {20, 300}, Neither},
      {"load", {738, 480}, Click},
      {"save", {738, 434}, Click},
      {"return", {738, 545}, Click}}},
    {"Galleries",
     SceneId::PictureGallery,
     {{"last tab", {448, 545}, Both},
      {"second page", {532, 560}, Both},
      {"replays", {628, 545}, Both},
      {"return", {738, 545}, Both}}},
    {"Music",
     SceneId::SoundGallery,
     {{"track", {24, 152}, Click},
      {"next", {472, 528}, Click},
      {"previous", {304, 528}, Click},
      {"knob, at its usual 80 percent", {636, 536}, Neither},
      {"play", {416, 528}, Neither},
      {"track over music", {24, 104}, Neither},
      {"next over music", {472, 528}, Neither},
      {"pause", {416, 528}, Neither},
      {"previous in a pause", {304, 528}, Neither},
      {"stop", {360, 528}, Neither},
      {"return", {744, 528}, Click}}},
};

class ButtonSoundsTest : public testing::TestWithParam<Screen> {
protected:
    // Longer than any fade or slide of a menu.
    static constexpr int kSettleFrames = 52;

    // Whether the step starts that sound.
    bool Starts(size_t player, const std::function<void()>& step) {
        CFadeSound& sound = m_Game.App().m_Se[player];
        // A sound left over from the step before would pass for a new one.
        sound.Stop();
        step();
        return sound.IsPlaying();
    }

    test::TestGame m_Game{test::GameData::BaseSample};
};

TEST_P(ButtonSoundsTest, EachButtonMakesItsOwn) {
    m_Game.Start(SceneId::LogoA);
    CGameApp& app = m_Game.App();
    // Every row of the table is unlocked, so that the tracks can be chosen.
    for (const MusicRow& row : ReadMusicTable()) app.Config(ConfigItem::MusicHeard + row.number) = 1;
    app.Var(GameVariable::ReplayMode) = GetParam().replaying;
    m_Game.RunFrames();
    app.m_pSceneManager->RequestCallKeep(GetParam().scene);

    for (const auto& [name, corner, sounds] : GetParam().buttons) {
        // The screen has to come to rest first: the last press may have opened a page or a
        // question that holds the next button.
        m_Game.RunFrames(kSettleFrames);
        m_Game.MoveTo({10, 300});
        const POINT at = corner + POINT{9, 11};
        EXPECT_EQ(Starts(CGameApp::kHoverPlayer, [&] { m_Game.MoveTo(at); }), sounds == Both) << name;
        EXPECT_EQ(Starts(CGameApp::kClickPlayer, [&] { m_Game.Click(at); }), sounds != Neither) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, ButtonSoundsTest, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return screen.param.name; });

}  // namespace
}  // namespace miravune
