/*
 * Plays through the story on its own by repeating three steps: run frames until a line or choice
 * has settled, call the test's callback, then dismiss the line or click a choice. The choices to
 * take wait in a queue that shrinks as they are clicked, so any left over at the end show that the
 * story took another course. State is read straight from the game's scene objects, so sub-scene
 * and line may be asked for only while the game scene exists.
 */
#include "support/game/story_reader.h"

#include <algorithm>

#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/story/text_play_scene.h"
#include "host/code_page.h"
#include "platform/app/scene_manager.h"

namespace miravune::test {
namespace {

// Bounds the stops of one reading, so that a story running in circles fails instead of hanging;
// the 1001st stop is the failure.
constexpr int kMostRests = 1000;
// Enough for a whole staff roll.
constexpr int kMostSteps = 20'000;
constexpr int kChoiceOpeningFrames = 20;
constexpr POINT kOverNothing{10, 10};

// The middle choice of three, index 1, is clicked at (400, 200).
POINT ChoiceAt(int index) { return {400, 162 + 38 * index}; }

}  // namespace

testing::AssertionResult StoryReader::ReadToTheEnd(const std::function<void()>& atRest) {
    for (int rests = 0; ComeToRest(); ++rests) {
        if (rests == kMostRests) return testing::AssertionFailure() << "the story does not end";
        atRest();
        if (!GoOn()) return testing::AssertionFailure() << "a choice cannot be taken";
    }
    // ComeToRest also returns false when its steps run out, and then the game is still in its
    // scene. IsRunning is asked first because GetSceneId needs a living game object.
    if (m_Game.IsRunning() && m_Game.GetSceneId() == SceneId::Game) {
        return testing::AssertionFailure()
               << "stuck in sub-scene " << GetSubScene() << " after: " << GetLine();
    }
    if (!m_Choices.empty())
        return testing::AssertionFailure() << m_Choices.size() << " choices were never offered";
    return testing::AssertionSuccess();
}

bool StoryReader::ComeToRest() {
    m_Game.MoveTo(kOverNothing);
    for (int step = 0; step < kMostSteps && m_Game.IsRunning() && m_Game.GetSceneId() == SceneId::Game;
         ++step) {
        CGameApp& app = m_Game.App();
        CAdvScene& story = *app.m_pAdvScene;
        const int subScene = GetSubScene();
        // A shake whose variable is not 0 may go on under the line, so waiting for it could last
        // forever. One whose variable is back at 0 is about to stop and counts as a change.
        const bool shakeEnds = story.m_pTextPlay->GetQuake().IsShaking() && app.Var(GameVariable::Quake) == 0;
        const bool changing = app.m_Transition.IsActive() || story.m_pStage->IsBusy() || shakeEnds;
        const bool hasLine = subScene == AdvSubSceneId::TextPlay && story.m_MessageWindow.IsActive();

        if (subScene == AdvSubSceneId::Choice && !app.m_Transition.IsActive()) {
            m_Game.RunFrames(kChoiceOpeningFrames);
            return true;
        }
        if (hasLine && !changing && !story.m_MessageWindow.IsRevealing()) {
            m_Game.RunFrames();
            return true;
        }
        if (m_Pace == Pace::Brisk) {
            m_Game.RunFrames();
        } else if (subScene == AdvSubSceneId::StaffRoll && !app.m_Transition.IsActive()) {
            // The roll itself is long, so it is taken as seen, which allows leaving it.
            app.Config(ConfigItem::StaffRollSeen) = 1;
            m_Game.TapKey(VK_ESCAPE);
        } else if (subScene == AdvSubSceneId::DayCard) {
            m_Game.TapKey(VK_SPACE);
        } else {
            if (hasLine) story.m_MessageWindow.Show();
            story.m_nWait = 0;
            m_Game.RunFrames();
        }
    }
    return false;
}

bool StoryReader::GoOn() {
    if (GetSubScene() != AdvSubSceneId::Choice) {
        m_Game.TapKey(VK_SPACE);
        return true;
    }
    m_Game.Click(ChoiceAt(m_Choices.empty() ? 0 : m_Choices.front()));
    m_Game.RunFrames();
    if (!m_Choices.empty()) m_Choices.pop_front();
    // Still being in the choice means that the click took nothing, for instance because the index
    // lies beyond the rows on offer.
    return GetSubScene() != AdvSubSceneId::Choice;
}

int StoryReader::GetSubScene() const { return m_Game.App().m_pAdvScene->m_pSubSceneManager->GetSceneId(); }

std::string StoryReader::GetLine() const {
    std::string line = host::ToUtf8(m_Game.App().m_pAdvScene->m_MessageWindow.GetMessage());
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace miravune::test
