#include "game/random_play/play_watcher.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "game/app/editions.h"
#include "game/menus/save/save_load_scene.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "graphics/display/gdi_screen.h"
#include "host/window/display.h"
#include "platform/app/app_base.h"
#include "platform/window/window.h"
#include "support/graphics/pictures.h"

namespace miravune::test {
namespace {

// Nearly three times the staff roll, the longest that the player ever stays.
constexpr int kFramesOfADeadEnd = 30000;
constexpr int kFramesPerRedraw = 31;
// One frame notices a display change, and the next makes up for it.
constexpr int kFramesToRedraw = 3;

// The last pixels of a row are blended with other rounding, so a pixel depends on the clip: by up to 2, or a
// step of a 16-bit colour, for each of the three layers that the system bar stacks.
int ToleranceAt(int bitCount) { return 3 * (bitCount == 16 ? 8 : 2); }

Place Find(std::span<const ScenePlace> places, int id) {
    const auto found = std::ranges::find(places, id, &ScenePlace::id);
    return found == places.end() ? "nowhere" : found->place;
}

std::string PositionOf(const CSaveData& store) {
    return ItemOf(store, GameString::FlowFile) + ':' +
           std::to_string(ItemOf(store, GameVariable::FlowCommand)) + ' ' +
           ItemOf(store, GameString::ScenarioFile) + ':' +
           std::to_string(ItemOf(store, GameVariable::ScenarioCommand)) + ' ' +
           std::to_string(ItemOf(store, GameVariable::SubScene));
}

}  // namespace

void PlayWatcher::AfterFrame() {
    EXPECT_THAT(m_Trouble.Take(), testing::IsEmpty());
    _FollowPlace();
    _FollowSlots();
    _FollowStory();
    _FollowDrawing();
}

void PlayWatcher::AfterProgramEnd() {
    ++m_Visits[place::kProgramEnd];
    m_LineAfterLoad.clear();
    m_SteadyFrames = 0;
    for (const auto& [slot, saved] : m_Saved) {
        CSaveData file;
        file.SetPath((slot < 9 ? "save\\save0" : "save\\save") + std::to_string(slot + 1) + ".sav");
        file.SetValueCount(kGameStoreShape.valueCount);
        file.SetStringCount(kGameStoreShape.stringCount);
        EXPECT_TRUE(file.Load()) << file.GetPath();
        EXPECT_EQ(PositionOf(file), saved.position) << file.GetPath();
    }
    EXPECT_THAT(m_Trouble.Take(), testing::IsEmpty());
}

int PlayWatcher::CountVisits(Place place) const {
    const auto found = m_Visits.find(place);
    return found == m_Visits.end() ? 0 : found->second;
}

std::vector<Place> PlayWatcher::GetUnseenPlaces() const {
    std::vector<Place> places(std::begin(kDeeds), std::end(kDeeds));
    for (const ScenePlace& scene : kScenePlaces) places.push_back(scene.place);
    for (const ScenePlace& scene : kSubScenePlaces) places.push_back(scene.place);
    std::erase_if(places, [&](Place place) {
        return CountVisits(place) > 0 || (place == place::kAnimations && !IsAddOnInstalled());
    });
    return places;
}

void PlayWatcher::Report(std::ostream& out) const {
    for (const auto& [place, count] : m_Visits) {
        out << "  " << place << ": " << count << " times";
        if (m_FramesAt.contains(place)) out << ", " << m_FramesAt.at(place) << " frames";
        out << '\n';
    }
    out << "Frames drawn: " << m_DrawnFrames << ". Last seen at: " << m_Place << '\n';
}

void PlayWatcher::_FollowPlace() {
    const int scene = m_Game.GetSceneId();
    const Place place =
        scene == SceneId::Game
            ? Find(kSubScenePlaces, m_Game.App().m_pAdvScene->m_pSubSceneManager->GetSceneId())
            : Find(kScenePlaces, scene);
    if (std::exchange(m_Place, place) != place) {
        ++m_Visits[place];
        m_FramesAtPlace = 0;
    }
    ++m_FramesAt[place];
    EXPECT_LT(++m_FramesAtPlace, kFramesOfADeadEnd) << "no input leaves this screen";
    EXPECT_FALSE(m_Game.App().m_pSceneManager->IsFinished()) << "the last scene has returned to none";

    if (!std::exchange(m_bInDialog, m_Game.IsInInnerLoop()) && m_bInDialog) ++m_Visits[place::kDialog];
}

// A story may be stuck although its menus still open.
void PlayWatcher::_FollowStory() {
    if (m_Place == place::kTitle) m_LineAfterLoad.clear();
    if (m_Game.GetSceneId() != SceneId::Game) return;

    const std::string position = PositionOf(m_Game.App().m_GameVars);
    if (std::exchange(m_Position, position) != position) m_FramesAtPosition = 0;
    EXPECT_LT(++m_FramesAtPosition, kFramesOfADeadEnd) << "no input moves the story on from " << position;

    if (const std::string line = _GetLine(); !line.empty() && !m_LineAfterLoad.empty()) {
        EXPECT_EQ(line, std::exchange(m_LineAfterLoad, {})) << "a loaded game shows the saved line first";
    }
}

void PlayWatcher::_FollowSlots() {
    using State = CSaveLoadScene::State;
    CGameApp& app = m_Game.App();
    const auto* screen = dynamic_cast<CSaveLoadScene*>(app.m_pSceneManager->GetScene());
    const State state = screen ? screen->GetState() : State::Choose;
    if (std::exchange(m_SlotScreenState, static_cast<int>(state)) == static_cast<int>(state)) return;

    const std::string position = PositionOf(app.m_GameVars);
    if (state == State::AfterSave) {
        ++m_Visits[place::kSaved];
        const bool inText = app.Var(GameVariable::SubScene) == AdvSubSceneId::TextPlay;
        // A game saved again before it has shown its line still owes that line.
        const std::string line = m_LineAfterLoad.empty() && inText ? _GetLine() : "";
        m_Saved[app.Config(ConfigItem::LastSavedSlot)] = {position, line};
    } else if (state == State::LoadStarted) {
        ++m_Visits[place::kLoaded];
        const auto saved =
            std::ranges::find_if(m_Saved, [&](const auto& slot) { return slot.second.position == position; });
        ASSERT_TRUE(saved != m_Saved.end()) << "no game was saved at " << position;
        m_LineAfterLoad = saved->second.line;
    }
}

// The game draws nothing in the background or when it is late, and a dialog draws for itself. A new depth
// comes into force at the next drawn frame, which is lost, so the steady frames count from the back buffer's.
void PlayWatcher::_FollowDrawing() {
    CGameApp& app = m_Game.App();
    const int bitCount = app.m_pScreen->GetSurface()->GetBitCount();
    const std::pair mode{bitCount, app.IsFullScreen()};
    if (std::exchange(m_DisplayMode, mode) != mode || bitCount != host::GetDesktopBitCount() || m_bInDialog ||
        !app.GetAppBase()->GetWindow()->IsActive())
        m_SteadyFrames = 0;
    if (std::exchange(m_bSkipsNextFrame, app.m_FrameRate.IsSkipFrame())) return;
    ++m_DrawnFrames;
    if (++m_SteadyFrames > kFramesToRedraw && m_DrawnFrames % kFramesPerRedraw == 0) _CompareWithFullRedraw();
}

void PlayWatcher::_CompareWithFullRedraw() {
    CGameApp& app = m_Game.App();
    // Some of the stage's transitions are random, and a movie has moved on with the clock. The day card's
    // ripple leaves a pixel whose sample falls off the card as the screen held it, dark cover and all, so a
    // second drawing of the same frame darkens the edges once more.
    const bool inGame = m_Game.GetSceneId() == SceneId::Game;
    const bool showsMovie = app.Var(GameString::PictureName).starts_with("movie@");
    const bool showsDayCard = app.m_pAdvScene->m_pSubSceneManager->GetSceneId() == AdvSubSceneId::DayCard;
    if (app.m_pAdvScene->m_pStage->IsBusy() || (inGame && (showsMovie || showsDayCard))) return;
    const host::Canvas shown = m_Game.Screen();
    app.m_pSceneManager->Invalidate();
    app.DrawFrame();
    const testing::AssertionResult same =
        SamePicture(shown, m_Game.Screen(), ToleranceAt(m_DisplayMode.first));
    if (same) return;
    DumpPicture(shown, "random-play-stale");
    ADD_FAILURE() << "a full redraw changes the picture: " << same.message();
}

std::string PlayWatcher::_GetLine() const {
    const CMessageWindow& window = m_Game.App().m_pAdvScene->m_MessageWindow;
    return window.IsActive() ? window.GetMessage() : "";
}

}  // namespace miravune::test
